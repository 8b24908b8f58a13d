/*
 * Loads eleven scene layouts and four state machine graphs from the content directory in a single
 * test. The content root and the component registrations come first, because the loads that follow
 * depend on that process-wide setup. Each layout has to load and report an empty problem list,
 * while a graph only has to yield a value. The shared state is reset at the end.
 */
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/ui/InputToolkitComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootComponents.h"
#include "4_game/root/RootScene.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "5_kit/rootview/RootViewComponents.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/navigation/view/StarMapScreen.h"
#include "7_shell/commandcenter/BridgeBehaviours.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/cutscenes/CutsceneProps.h"
#include "7_shell/frontend/FrontEndComponents.h"
#include "7_shell/frontend/debug/DebugComponents.h"
#include "7_shell/frontend/options/OptionsComponents.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::FrontEnd {
namespace {

// Every screen layout of the game and its graphs load without a skipped entry, with the
// components the executable registers.
TEST(GameLayouts, EveryScreenAndGraphLoadsCleanly) {
    TestSupport::LogCapture log;
    // Allowed up front, before any registration or load has a chance to log either text.
    log.Allow("Confined mode detected").Allow("RootScene instance does not exists");
    // The names loaded below, such as "scenes/Root", are relative, so the root has to be set
    // before the first load.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Tools::RegisterToolsComponents();
    Engine::RenderComponents::Register();
    Engine::UIComponents::Register();
    Engine::AnimationComponents::Register();
    UI::RegisterInputToolkitComponents();
    UI::RegisterUIToolkitComponents();
    Engine::StateMachineComponent::Register();
    // Empties the registry ahead of the screen and controller registrations below; placed after
    // them, it would drop whatever actions they had added.
    Engine::FsmActionRegistry::Reset();
    ConfigurationHolder::Register();
    Root::RootComponents::Register();
    RootView::RootViewComponents::Register();
    FrontEndComponents::Register();
    Platform::DebugComponents::Register();
    Frontend::OptionsComponents::Register();
    Navigation::StarMapScreen::Register();
    CommandCenter::CommandCenterController::Register();
    CommandCenter::BridgeCrew::Register();
    CommandCenter::BridgeBehaviours::Register();
    Cutscenes::CutsceneProps::Register();
    Dialogs::EventsViewComponents::Register();
    Fight::FightController::Register();
    InfoPanels::SceneBehaviours::Register();
    for (const char* layout :
         {"scenes/Root", "scenes/Menu", "scenes/ReloadingScreen", "scenes/RunCustomization",
          "scenes/CommandCenter", "scenes/Credits", "scenes/Defeat", "scenes/StartDisclaimer",
          "scenes/EndDisclaimer", "scenes/Dialog", "scenes/Fight"}) {
        // Names the layout in a failure message, since every pass of the loop shares the same
        // assertions.
        SCOPED_TRACE(layout);
        const Engine::SceneLoadResult result = Engine::SceneManager::LoadScene(layout);
        // A layout that fails to load ends the test here, whereas a reported problem or a bad
        // graph lets the remaining names run.
        ASSERT_TRUE(result.Ok()) << result.error;
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    }
    for (const char* graph : {"fsm/Root", "fsm/Menu", "fsm/StarMap", "fsm/Fight"}) {
        std::string error;
        EXPECT_TRUE(Engine::StateMachineGraph::Load(graph, &error).has_value()) << error;
    }
    // These are statics that outlive the test body, so they are reset for the tests that run after
    // it in the same process.
    Engine::SceneManager::Reset();
    Root::RootScene::Reset();
    GameState::Reset();
    GameConfig::Reset();
    Engine::FsmActionRegistry::Reset();
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::FrontEnd
