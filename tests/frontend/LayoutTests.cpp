/*
 * Checks the shipped content against the code: it registers the component types, then loads eleven
 * scene layouts and four state machine graphs by path. A layout fails the test when it does not
 * load or when its load reports problems, and an unexpected error line in the log fails it too.
 * Registration has to come before the first load, since the layouts are built from the registered
 * components. The resets at the end clear static state that other tests in the same process share.
 */
#include "core/gamestate/GameState.h"
#include "core/root/RootComponents.h"
#include "core/root/RootScene.h"
#include "core/view/RootViewComponents.h"
#include "definitions/ConfigurationHolder.h"
#include "definitions/GameConfig.h"
#include "engine/AnimationComponents.h"
#include "engine/ContentPaths.h"
#include "events/view/EventsViewComponents.h"
#include "fight/flow/FightController.h"
#include "engine/FsmActionRegistry.h"
#include "engine/RenderComponents.h"
#include "engine/SceneManager.h"
#include "engine/StateMachineComponent.h"
#include "engine/StateMachineGraph.h"
#include "engine/UIComponents.h"
#include "frontend/FrontEndComponents.h"
#include "frontend/debug/DebugComponents.h"
#include "frontend/options/OptionsComponents.h"
#include "tools/ToolsComponents.h"
#include "ui/InputToolkitComponents.h"
#include "ui/UIToolkitComponents.h"
#include "support/LogCapture.h"
#include "commandcenter/BridgeBehaviours.h"
#include "commandcenter/BridgeCrew.h"
#include "commandcenter/CommandCenterController.h"
#include "commandcenter/cutscenes/CutsceneProps.h"
#include "navigation/view/StarMapScreen.h"

#include <gtest/gtest.h>

namespace Velmora::FrontEnd {
namespace {

// Every screen layout of the game and its graphs load without a skipped entry, with the
// components the executable registers.
TEST(GameLayouts, EveryScreenAndGraphLoadsCleanly) {
    // Declared first, so it is destroyed last: its final check also covers lines logged by the
    // resets at the end of the test.
    TestSupport::LogCapture log;
    log.Allow("Confined mode detected").Allow("RootScene instance does not exists");
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Tools::RegisterToolsComponents();
    Engine::RenderComponents::Register();
    Engine::UIComponents::Register();
    Engine::AnimationComponents::Register();
    UI::RegisterInputToolkitComponents();
    UI::RegisterUIToolkitComponents();
    Engine::StateMachineComponent::Register();
    // Emptied before the game's modules register; a reset further down would drop any actions they
    // had added by then.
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
    // The list is written by hand, so a new screen is covered only once its path is added here,
    // and a component it needs must be registered above.
    for (const char* layout : {"scenes/Root", "scenes/Menu", "scenes/ReloadingScreen", "scenes/RunCustomization",
                               "scenes/CommandCenter", "scenes/Credits", "scenes/Defeat", "scenes/StartDisclaimer",
                               "scenes/EndDisclaimer", "scenes/Dialog", "scenes/Fight"}) {
        // Adds the layout's path to each failure message inside the loop, which would otherwise
        // not say which screen failed.
        SCOPED_TRACE(layout);
        const Engine::SceneLoadResult result = Engine::SceneManager::LoadScene(layout);
        ASSERT_TRUE(result.Ok()) << result.error;
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list. EXPECT, unlike the ASSERT above, lets the loop go on to the remaining
        // layouts.
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    }
    for (const char* graph : {"fsm/Root", "fsm/Menu", "fsm/StarMap", "fsm/Fight"}) {
        // Declared inside the loop so that a message from one graph cannot show up in the failure
        // of the next.
        std::string error;
        EXPECT_TRUE(Engine::StateMachineGraph::Load(graph, &error).has_value()) << error;
    }
    Engine::SceneManager::Reset();
    Root::RootScene::Reset();
    GameState::Reset();
    GameConfig::Reset();
    Engine::FsmActionRegistry::Reset();
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::FrontEnd
