/*
 * Makes the game's component types known to the engine and starts the services that run beside the
 * scenes. RegisterGameComponents gives each subsystem its turn to register. StartGameServices then
 * initialises logging, settings and platform helpers, installs the input, surrender, music and
 * fight-scene links, and returns the subscriptions, which the caller must keep for as long as
 * those links should work.
 */
#include "GameComponents.h"

#include "FightSceneViews.h"
#include "StartupWiring.h"

#include "commandcenter/BridgeBehaviours.h"
#include "commandcenter/BridgeCrew.h"
#include "commandcenter/CommandCenterController.h"
#include "commandcenter/cutscenes/CutsceneProps.h"
#include "core/GlobalGameSettings.h"
#include "core/root/RootComponents.h"
#include "core/view/RootViewComponents.h"
#include "definitions/ConfigurationHolder.h"
#include "definitions/UIConfigurationLinks.h"
#include "engine/AnimationComponents.h"
#include "engine/PhysicsComponents.h"
#include "engine/RenderComponents.h"
#include "engine/Sprite.h"
#include "engine/StateMachineComponent.h"
#include "engine/UIComponents.h"
#include "events/view/EventsViewComponents.h"
#include "fight/flow/FightController.h"
#include "fight/hud/BattleshipTopVizRig.h"
#include "fight/view/WeaponViz.h"
#include "frontend/FrontEndComponents.h"
#include "frontend/debug/DebugComponents.h"
#include "frontend/debug/DebugShortcuts.h"
#include "frontend/options/OptionsComponents.h"
#include "infopanels/behaviours/SceneBehaviours.h"
#include "navigation/view/StarMapScreen.h"
#include "platform/GooglePlayGamesAchievementHandler.h"
#include "platform/PlatformComponents.h"
#include "tools/LogSpy.h"
#include "tools/ToolsComponents.h"
#include "ui/InputToolkitComponents.h"
#include "ui/UIToolkitComponents.h"

namespace Velmora::App {

// Binds component names to types, so it has to run before a scene that uses those names is loaded.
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
    // Also registers the bridge view and the system view, tutorial, cutscene and stellar system
    // components, which is why they have no line here.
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
    // Holds the two links that are subscriptions; the others made here are sources and queries
    // stored by their own modules and give back no handle.
    std::vector<Engine::Subscription> kept;
    kept.push_back(WireFightMusicState());
    // The fight scene gets its views, the player's HUD and the player's input as it loads.
    FightSceneViews::SetHostSource([]() -> Fight::IFightSceneHost* {
        // The hub is looked up when the source is called, not when it is set, so this may be
        // installed before a hub exists; until then the answer is null.
        CommandCenter::CommandCenterController* commandCenter = CommandCenter::CommandCenterController::Instance();
        return commandCenter != nullptr ? &commandCenter->GetFightMode() : nullptr;
    });
    kept.push_back(FightSceneViews::Install());
    Core::GlobalGameSettings::InitVersionId();
    Platform::DebugShortcuts::InitDebug();
    return kept;
}

}  // namespace Velmora::App
