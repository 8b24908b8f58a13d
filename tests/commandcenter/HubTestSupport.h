#pragma once

#include "core/gamestate/RunTestSupport.h"
#include "engine/EngineFixture.h"

#include "commandcenter/CommandCenterView.h"
#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/profile/SaveState.h"
#include "core/profile/StoryProgression.h"
#include "definitions/DatabaseType.h"
#include "definitions/DialogDefinition.h"
#include "definitions/GameConfig.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/StoryConfiguration.h"
#include "engine/EngineSystems.h"
#include "engine/RenderComponents.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachines.h"
#include "engine/Tweens.h"
#include "engine/UIComponents.h"
#include "fight/flow/FightSideFactory.h"
#include "exploration/view/ISystemViewHost.h"
#include "exploration/view/SystemViewController.h"
#include "navigation/NavigationContext.h"
#include "navigation/NavigationSystem.h"
#include "navigation/POI.h"
#include "navigation/view/StarMapHost.h"
#include "playerstatus/BattleshipState.h"
#include "tools/PlatformOverride.h"
#include "tools/SeededRandomizer.h"
#include "tools/Tag.h"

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
            if (Navigation::POI* sun = system->Sun(); sun != nullptr && sun->HasEvent()) sun->EventProcessed();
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
            screens.systemView = &scene.CreateGameObject("SystemView").AddComponent<Exploration::SystemViewController>();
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
        const Fight::OfficerDefinition* generated =
            GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "officer-procedural-1");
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
    static Dialogs::DialogDefinition DialogTagged(const std::string& _id, const std::vector<std::string>& _tags) {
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
