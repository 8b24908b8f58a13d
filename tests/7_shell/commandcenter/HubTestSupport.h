#pragma once

#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter::Testing {

// A new run of the shipped content in the system view, with the engine's systems running and no
// root scene: what the hub's tests build their hub on. StartRun and EndRun are the shared halves
// of a fixture's SetUp and TearDown.
class HubRunFixture : public Engine::Testing::EngineFixture {
protected:
    // `_beforeRun` runs on the profile before the run starts.
    template <class BeforeRun>
    void StartRun(BeforeRun&& _beforeRun) {
        Engine::StateMachines::Reset();
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        logCapture.Allow("RootScene instance does not exists").Allow("StartNewRun");
        logCapture.Allow("Time span between two immediate saves");
        _beforeRun();
        GameState::StartNewRun(2024, true);
        game.Run().ResetPlayerPosition(true);
    }
    void StartRun() {
        StartRun([] {});
    }
    // A new run past the story's opening, in the system view, with the launch point's sun event
    // played: the system view's flow goes straight to waiting at the sun.
    void StartRunWaitingAtTheSun() {
        StartRun([this] {
            const std::string& last = game.Config().StoryConfiguration().LastStoryPremiseEventId();
            if (!last.empty()) {
                game.Profile().StoryProgression().EventStarted(last);
                game.Profile().StoryProgression().EventEnded(last);
            }
        });
        if (Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem()) {
            if (Navigation::POI* sun = system->Sun(); sun != nullptr && sun->HasEvent())
                sun->EventProcessed();
        }
        GameState::SetCurrentScene(SceneName::Exploration, false);
    }
    // The hub's view over a new run of the shipped content on the desktop, with the player's
    // battleship: what the hub's screen tests (shop, forge, upgrades) draw on. With a system view,
    // the view is linked to it as the hub links them.
    struct HubScreens {
        CommandCenterView* view = nullptr;
        Exploration::SystemViewController* systemView = nullptr;
    };
    HubScreens StartRunWithHubView(bool _withSystemView) {
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Fight::FightSideFactory::Register();
        Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
        StartRun();
        game.Run().SetBattleShip("player-empire", {});
        logCapture.Allow("Unable to find");
        GameState::SetCurrentScene(SceneName::Exploration, false);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        HubScreens screens;
        if (_withSystemView)
            screens.systemView =
                &scene.CreateGameObject("SystemView").AddComponent<Exploration::SystemViewController>();
        screens.view = &scene.CreateGameObject("Hub").AddComponent<CommandCenterView>();
        StepFrames(2);
        if (screens.systemView != nullptr) screens.view->LinkSystemView(*screens.systemView);
        return screens;
    }
    // The run's player battleship with the bridge tests' crew: the story officer "mara-voss" and
    // `_generated` officers of the one definition "officer-procedural-1", drawn by a fixed
    // randomizer; null (with a failure) when the content lacks either.
    std::shared_ptr<PlayerStatus::BattleshipState> BattleshipWithCrew(int _generated) {
        const Fight::OfficerDefinition* story =
            GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "mara-voss");
        const Fight::OfficerDefinition* generated = GameConfig::GetDefinition<Fight::OfficerDefinition>(
            DatabaseType::Officers, "officer-procedural-1");
        EXPECT_NE(story, nullptr);
        EXPECT_NE(generated, nullptr);
        if (story == nullptr || generated == nullptr) return nullptr;
        const Fight::OfficerDefinition* crewDefinitions[] = {story};
        GameState::CurrentRunState()->SetBattleShip("player-empire", crewDefinitions);
        std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
        EXPECT_NE(battleship, nullptr);
        if (battleship == nullptr) return nullptr;
        Tools::SeededRandomizer randomizer(5, 0);
        for (int i = 0; i < _generated; ++i) battleship->AddOfficerFromDefKey(generated->Id(), randomizer);
        return battleship;
    }
    // A dialog definition with only its id and tags, as the hub's dialog hooks read them.
    static Dialogs::DialogDefinition DialogTagged(const std::string& _id,
                                                  const std::vector<std::string>& _tags) {
        std::vector<Tools::Tag> tags(_tags.begin(), _tags.end());
        Dialogs::DialogDefinition dialog;
        dialog.Init(_id, tags);
        return dialog;
    }
    void EndRun() {
        Engine::SceneManager::Reset();
        Navigation::StarMapHost::Reset();
        Exploration::SystemViewHost::Reset();
        Exploration::SystemViewController::ResetInstance();
        GameState::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        Engine::StateMachines::Reset();
    }

    Velmora::TestSupport::RunGame game;
    std::vector<Engine::Subscription> systems;
};

}  // namespace Velmora::CommandCenter::Testing
