#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "1_foundation/engine/FilesTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/AchievementManager.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::TestSupport {

// A test that plays runs and saves them: the saves in the form the shipped game writes and a fixed
// clock for their stamps, both undone at the end of the test.
class SavedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFileContainer::SetDevelopmentFormOverride(false);
        Engine::DateTime::SetNowOverride(*Engine::DateTime::FromParts({2026, 3, 1, 20, 0, 0, 0}));
    }
    void TearDown() override {
        SaveFiles::Reset();
        SaveFileContainer::Reset();
        Engine::DateTime::Reset();
    }
};

// The shipped configuration and definitions, a fresh profile held by the game state and a 16:9
// screen; everything is forgotten at the end of the test.
class RunGame {
public:
    RunGame() {
        // Runs start and end with a save: it goes to a scratch data directory, never the player's.
        Engine::DataDirectories::SetOverride(dataDirectory.Path());
        ConfiguredGame::Reset();
        GameState::Reset();
        Achievements::AchievementManager::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        EXPECT_NE(configuration, nullptr);
        game = std::make_unique<ConfiguredGame>(configuration);
        Engine::Device::SetScreenSize(1920, 1080);
        GameState::NewSaveState();
    }
    ~RunGame() {
        GameState::Reset();
        Achievements::AchievementManager::Reset();
        game.reset();
        Engine::Device::Reset();
        Engine::ContentPaths::Reset();
        Engine::DataDirectories::Reset();
    }
    RunGame(const RunGame&) = delete;
    RunGame& operator=(const RunGame&) = delete;

    Configuration& Config() { return *configuration; }
    SaveState& Profile() { return *GameState::CurrentSaveState(); }
    RunState& Run() { return *GameState::CurrentRunState(); }

private:
    Engine::Testing::ScratchDir dataDirectory;
    std::shared_ptr<Configuration> configuration;
    std::unique_ptr<ConfiguredGame> game;
};

// What the command centre does with a generated fight: it becomes the player's pending fight and
// the game switches to the fight. For fight set-ups that run without the hub.
inline Engine::Subscription LaunchGeneratedFightsAsTheHubDoes() {
    return GameState::CurrentRunState()->OnFightGenerated.Subscribe([](const std::string& _data) {
        Tools::SeededRandomizer randomizer =
            GameState::CurrentRunState()->CurrentRunRandomizer().CreateChild();
        GameState::PlayerState()->SetCurrentFightDescriptor(
            std::make_shared<PlayerStatus::FightDescriptor>(randomizer, _data));
        GameState::SetCurrentScene(SceneName::Fight);
    });
}

}  // namespace Velmora::TestSupport
