#pragma once

#include "support/LogCapture.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/BattlefieldNotifications.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TestSupport {

// A definition read from a JSON text; a text that does not read fails the test.
template <class T>
std::shared_ptr<T> DefinitionFromJson(std::string_view _text) {
    auto definition = std::make_shared<T>();
    std::string error;
    const auto json = Engine::ParseJson(_text, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    if (json) {
        std::vector<std::string> errors;
        EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *definition, &errors))
            << ::testing::PrintToString(errors);
    }
    return definition;
}

// Stands for the command centre's tutorials: records every request and answers yes.
class RecordingTutorialStarter : public CommandCenter::ITutorialStarter {
public:
    struct Request {
        std::string key;
        float delay = 0.0f;
        bool force = false;
        bool operator==(const Request&) const = default;
    };

    RecordingTutorialStarter() { CommandCenter::TutorialController::SetStarter(this); }
    ~RecordingTutorialStarter() override { CommandCenter::TutorialController::Reset(); }

    bool TryStartTutorial(std::string_view _key, float _delay, bool _force) override {
        requests.push_back({std::string(_key), _delay, _force});
        return true;
    }

    std::vector<Request> requests;
};

// Stands for the battlefield of a fight in progress: records the notifications asked of it.
class RecordingBattlefield : public Fight::IBattlefieldNotifications {
public:
    RecordingBattlefield() { Fight::BattlefieldNotifications::SetInstance(this); }
    ~RecordingBattlefield() override { Fight::BattlefieldNotifications::Reset(); }

    void RequireNotification(Fight::NotificationType _type) override { notifications.push_back(_type); }

    std::vector<Fight::NotificationType> notifications;
};

// Every process-wide thing the fleet model reads starts and ends a test clean.
class FleetTest : public ::testing::Test {
protected:
    FleetTest() { ResetAll(); }
    ~FleetTest() override { ResetAll(); }

    static void ResetAll() {
        Engine::Time::Reset();
        GameState::Reset();
        CommandCenter::TutorialController::Reset();
        Fight::BattlefieldNotifications::Reset();
        PlayerStatus::TeamExtensions::Reset();
    }

    // Steps the game clock by `_seconds` in frames of `_step`, calling `_each` with each frame's delta.
    template <class F>
    static void Advance(float _seconds, float _step, F&& _each) {
        const int frames = static_cast<int>(_seconds / _step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Engine::Time::BeginFrame(_step, _step);
            _each(Engine::Time::DeltaTime());
        }
    }
};

}  // namespace Velmora::TestSupport
