/*
 * Holds the shared ground of the input tests: it resets the static input, mapping and time state
 * around each test, builds events, and sets up the mapping from inline JSON. A test that needs
 * actions calls Configure first, then passes events from the static builders to Frame and reads
 * Input or player 0. Since the state is static, a test that skipped the resets would hand its held
 * keys and maps to the next one.
 */
#pragma once

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputConfigurationReader.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine::Testing {

// Input state and mapping on their own, stepped one frame at a time without a loop: each Frame
// pushes its events and ticks the input as the frame's early phase does.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        InputMapper::Reset();
    }
    void TearDown() override {
        Input::Reset();
        InputMapper::Reset();
        Time::Reset();
        ContentPaths::Reset();
        // The expected lines are checked after the state resets and before the log itself is
        // reset.
        logCapture.Verify();
        PlatformLog::Reset();
    }

    void Frame(std::initializer_list<InputEvent> events = {}, float dt = 0.125f) {
        // Events are pushed before the ticks, so those a test pushed itself beforehand join the
        // same frame. The mapper ticks last because it works from the state Input has just
        // settled. The default step of 0.125 is exact in binary, so four frames make exactly 0.5
        // s.
        for (const InputEvent& e : events) Input::Push(e);
        Time::BeginFrame(dt, dt);
        Input::Tick();
        InputMapper::Tick();
    }

    static InputEvent Key(KeyCode key, bool pressed) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.code = static_cast<int>(key);
        e.pressed = pressed;
        return e;
    }
    static InputEvent Mouse(MouseButton button, bool pressed) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseButton;
        e.code = static_cast<int>(button);
        e.pressed = pressed;
        return e;
    }
    static InputEvent Move(float x, float y) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseMove;
        e.position = {x, y};
        return e;
    }
    static InputEvent PadAxis(GamepadAxis axis, float value, int device = 0) {
        InputEvent e;
        e.kind = InputEvent::Kind::GamepadAxis;
        e.code = static_cast<int>(axis);
        e.value = value;
        e.device = device;
        return e;
    }
    static InputEvent PadButton(GamepadButton button, bool pressed, int device = 0) {
        InputEvent e;
        e.kind = InputEvent::Kind::GamepadButton;
        e.code = static_cast<int>(button);
        e.pressed = pressed;
        e.device = device;
        return e;
    }
    static InputEvent Touch(InputEvent::Kind kind, int finger, float x, float y) {
        InputEvent e;
        e.kind = kind;
        // The finger id travels in code, the field that holds the key or button in other events.
        e.code = finger;
        e.position = {x, y};
        return e;
    }

    // Configures the mapping from a configuration without players (`config`), the controller
    // maps given inline and player 0's rule sets. Reading faults fail the test.
    void Configure(std::string_view config, std::initializer_list<std::string_view> maps,
                   std::string_view ruleSets = "[]") {
        // Gathers the faults of the readers below, checked once at the end.
        std::vector<std::string> errors;
        // The inline text has to be well-formed JSON, as the parse result is dereferenced at once.
        // The maps are read against c.actions, so this comes before them.
        InputConfiguration c =
            InputConfigurationReader::FromJson(*ParseJson(config, "config.json"), "config.json", errors);
        InputPlayerDefinition player{0, "Player0", {}, {}};
        int n = 0;
        for (std::string_view map : maps) {
            const std::string name = "map" + std::to_string(n++) + ".json";
            if (auto m =
                    InputConfigurationReader::MapFromJson(*ParseJson(map, name), name, c.actions, errors)) {
                player.maps.push_back(std::move(*m));
            }
        }
        // Rule sets are read as part of a player, so the bare array is wrapped in a one-player
        // configuration and copied out again.
        const std::string withRules =
            "{\"players\": [{\"name\": \"Player0\", \"ruleSets\": " + std::string(ruleSets) + "}]}";
        const InputConfiguration rules =
            InputConfigurationReader::FromJson(*ParseJson(withRules, "rules.json"), "rules.json", errors);
        if (!rules.players.empty()) player.ruleSets = rules.players[0].ruleSets;
        c.players.push_back(std::move(player));
        // On a fault this returns from Configure before the mapper is given anything.
        ASSERT_TRUE(errors.empty()) << errors.front();
        InputMapper::Configure(c);
    }

    InputPlayer& Player() { return *InputMapper::GetPlayer(0); }

    // Fails the test on an error or assertion line it does not expect.
    TestSupport::LogCapture logCapture;
    // Refers into logCapture, so it has to be declared after it.
    std::vector<std::string>& messages = logCapture.texts;
};

}  // namespace Velmora::Engine::Testing
