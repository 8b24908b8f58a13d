/*
 * Holds the two start-up steps that tie the game's layers together. The first makes types known to
 * the scene layouts and runs before any of those layouts load; the second starts services once the
 * root scene has its configuration. The second step's links fall into two kinds: those made by
 * plain calls, and those that last only as long as the subscriptions handed back to the caller.
 */
#include "8_program/app/GameComponents.h"

#include "6_screens/fight/screen/FightSceneViews.h"
#include "8_program/app/StartupWiring.h"

#include "1_foundation/core/GlobalGameSettings.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/UIConfigurationLinks.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/PhysicsComponents.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/LogSpy.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/ui/InputToolkitComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "3_services/platform/GooglePlayGamesAchievementHandler.h"
#include "3_services/platform/PlatformComponents.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/root/RootComponents.h"
#include "5_kit/behaviours/SceneBehaviours.h"
#include "5_kit/rootview/RootViewComponents.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/fight/view/WeaponViz.h"
#include "6_screens/navigation/view/StarMapScreen.h"
#include "7_shell/commandcenter/BridgeBehaviours.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/cutscenes/CutsceneProps.h"
#include "7_shell/frontend/FrontEndComponents.h"
#include "7_shell/frontend/debug/DebugComponents.h"
#include "7_shell/frontend/debug/DebugShortcuts.h"
#include "7_shell/frontend/options/OptionsComponents.h"

namespace Velmora::App {

// Keeps no record of having run, so calling it once is the caller's duty. A new component that a
// layout names needs its Register reached from here, either directly or through a group class:
// OptionsComponents, for example, passes the call on to GameOptionsMenu.
void RegisterGameComponents() {
    Tools::RegisterToolsComponents();
    Engine::RenderComponents::Register();
    Engine::UIComponents::Register();
    UI::RegisterInputToolkitComponents();
    Engine::PhysicsComponents::Register();
    Engine::AnimationComponents::Register();
    Engine::StateMachineComponent::Register();
    Engine::Sprite::RegisterLoader();
    UI::RegisterUIToolkitComponents();
    ConfigurationHolder::Register();
    UIConfigurationLinks::Install();
    Root::RootComponents::Register();
    RootView::RootViewComponents::Register();
    Frontend::OptionsComponents::Register();
    Platform::PlatformComponents::Register();
    Navigation::StarMapScreen::Register();
    CommandCenter::CommandCenterController::Register();
    CommandCenter::BridgeCrew::Register();
    CommandCenter::BridgeBehaviours::Register();
    Cutscenes::CutsceneProps::Register();
    FrontEnd::FrontEndComponents::Register();
    Platform::DebugComponents::Register();
    Dialogs::EventsViewComponents::Register();
    Fight::FightController::Register();
    Fight::BattleshipTopVizRig::Register();
    Fight::WeaponViz::Register();
    InfoPanels::SceneBehaviours::Register();
}

std::vector<Engine::Subscription> StartGameServices() {
    // The log spy keeps the history of errors for bug reports from the first scene on.
    Log::LogSpy::Init();
    // The start-time initialisers: the language and the tween capacities.
    Core::GlobalGameSettings::GlobalSettingsInitializer();
    Platform::GooglePlayGamesAchievementHandler::InitAchievementManager();
    WireInputToolkit();
    WireSurrenderPermission();
    WireSoundObjects();
    std::vector<Engine::Subscription> kept;
    // Held because the fight's music link ends with its subscription; the three calls above give
    // back nothing that is kept here.
    kept.push_back(WireFightMusicState());
    // The fight scene gets its views, the player's HUD and the player's input as it loads.
    FightScreen::FightSceneViews::SetHostSource([]() -> Fight::IFightSceneHost* {
        // Looked up each time the source is asked, not captured once, so the answer follows
        // whichever command centre exists at that moment.
        CommandCenter::CommandCenterController* commandCenter =
            CommandCenter::CommandCenterController::Instance();
        // Null tells the asker that there is no host, as when no command centre exists. Otherwise
        // the pointer refers to the controller's own fight mode and passes no ownership.
        return commandCenter != nullptr ? &commandCenter->GetFightMode() : nullptr;
    });
    // Joins the music subscription in the result, so a caller that drops the vector ends both
    // together.
    kept.push_back(FightScreen::FightSceneViews::Install());
    Core::GlobalGameSettings::InitVersionId();
    Platform::DebugShortcuts::InitDebug();
    return kept;
}

}  // namespace Velmora::App
