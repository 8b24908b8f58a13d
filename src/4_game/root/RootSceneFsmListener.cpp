/*
 * Ties states of the root state machine to handlers that run when a state is entered, and answers
 * the start state with a chain of checks ending in an event sent back to that machine. The chain
 * is asynchronous: where a question is needed, the method returns at once and the panel's callback
 * resumes the next step. No progress is stored in the component, so the position in the chain
 * lives in the pending callback alone. The other handlers are one-step reactions that act through
 * the static operations of the root scene and the game state.
 */
#include "4_game/root/RootSceneFsmListener.h"

#include "4_game/root/RootScene.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PlayMode.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Root {

namespace {

using Core::FsmListenerPhase;
using Tools::Internationalization::i18n;

}  // namespace

// The base class adds its own entries first. Each entry pairs a listener name with a method and
// the state and phase that call it, so renaming a state in the state machine means changing the
// string here too.
void RootSceneFsmListener::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    const FsmListenerPhase entered = FsmListenerPhase::OnEntered;
    _methods.Add("OnEnterStart", &RootSceneFsmListener::OnEnterStart, {{"Start", entered}});
    _methods.Add("OnEnterMenu", &RootSceneFsmListener::OnEnterMenu, {{"Menu", entered}});
    _methods.Add("OnEnterRun", &RootSceneFsmListener::OnEnterRun, {{"RunCustomization", entered}});
    // The credits and the five cutscene states share one method but keep distinct listener names.
    _methods.Add("OnEnterCredits", &RootSceneFsmListener::OnEnterCutscene, {{"Credits", entered}});
    _methods.Add("OnEnterMasterNodeCutscene", &RootSceneFsmListener::OnEnterCutscene,
                 {{"MasterNodeCutscene", entered}});
    _methods.Add("OnEnterMasterNode2Cutscene", &RootSceneFsmListener::OnEnterCutscene,
                 {{"MasterNode2Cutscene", entered}});
    _methods.Add("OnEnterEarthEndingCutscene", &RootSceneFsmListener::OnEnterCutscene,
                 {{"EarthEndingCutscene", entered}});
    _methods.Add("OnEnterVidizaEndingCutscene", &RootSceneFsmListener::OnEnterCutscene,
                 {{"VidizaEndingCutscene", entered}});
    _methods.Add("OnEnterDedirirCutscene", &RootSceneFsmListener::OnEnterCutscene,
                 {{"DedirirCutscene", entered}});
    _methods.Add("OnExplorationEnter", &RootSceneFsmListener::OnExplorationEnter, {{"Exploration", entered}});
    _methods.Add("OnEnterFightToNavigation", &RootSceneFsmListener::OnEnterFightToNavigation,
                 {{"FightToNavigation", entered}});
}

void RootSceneFsmListener::OnEnterStart(FsmListenerPhase, std::string_view, std::string_view) {
    const Configuration* configuration = GameConfig::Configuration();
    // A missing configuration counts as normal play and goes straight on to the start-up steps.
    // Any other mode sends its event and returns, so no consent question is raised from this call.
    if (configuration != nullptr && configuration->PlayMode() != PlayMode::Normal) {
        SendEvent("displayStartDisclaimer");
        return;
    }
    LoadFonts();
}

void RootSceneFsmListener::OnEnterMenu(FsmListenerPhase, std::string_view, std::string_view) {
    RootScene::ActivateGameMenu(false);
}

void RootSceneFsmListener::OnEnterRun(FsmListenerPhase, std::string_view, std::string_view) {
    RootScene::ActivateGameMenu(true);
}

void RootSceneFsmListener::OnEnterCutscene(FsmListenerPhase, std::string_view, std::string_view) {
    RootScene::ActivateGameMenu(false);
}

// Entering a cutscene state switched the menu off, so coming from one it has to be switched on
// again here.
void RootSceneFsmListener::OnExplorationEnter(FsmListenerPhase, std::string_view, std::string_view) {
    RootScene::ActivateGameMenu(true);
    // A pending cutscene dialog is started by the command centre's dialog controller once that
    // screen exists; until then the dialog id stays on the run.
}

void RootSceneFsmListener::OnEnterFightToNavigation(FsmListenerPhase, std::string_view, std::string_view) {
    GameState::SetCurrentScene(SceneName::Navigation, true);
}

void RootSceneFsmListener::LoadFonts() {
    // The font table's fallbacks are in place as soon as a text is drawn: nothing to wait for.
    AskForDataProcessing();
}

void RootSceneFsmListener::AskForDataProcessing() {
    // The test is whether an answer exists, not what it was: a stored 0 (declined) skips the
    // question just as a stored 1 does. Consoles skip it without storing anything.
    if (Engine::StoredSettings::HasKey(DATA_PROCESSING_SETTING) || Tools::PlatformOverride::IsConsole()) {
        CheckBetaSaves();
        return;
    }
    std::string message = i18n::t("velx.dataProcessing.content");
    if (Tools::PlatformOverride::IsMobile() && i18n::Instance().LanguageKey() == "JA")
        message = "<size=83%>" + message + "</size>";
    // The answer arrives later, when this component may be gone. The handle then yields null: the
    // choice is still saved, but the chain stops there.
    Engine::ObjectHandle<RootSceneFsmListener> self(this);
    UI::ConfirmPanel::Display(i18n::t("velx.dataProcessing.title"), message,
                              i18n::t("velx.dataProcessing.agree"), i18n::t("velx.dataProcessing.decline"),
                              [self](bool _confirmed) {
                                  // Declining does not block start-up; both answers are written
                                  // out before the next step begins.
                                  Engine::StoredSettings::SetInt(DATA_PROCESSING_SETTING, _confirmed ? 1 : 0);
                                  Engine::StoredSettings::Save();
                                  if (RootSceneFsmListener* listener = self.Get()) listener->CheckBetaSaves();
                              });
}

void RootSceneFsmListener::CheckBetaSaves() {
    if (!GameState::HasBetaSaves()) {
        GoToMenu();
        return;
    }
    // The menu event waits for the warning's callback, again through a handle in case the
    // component has been destroyed meanwhile.
    Engine::ObjectHandle<RootSceneFsmListener> self(this);
    RootScene::PromptBetaSaveWarning([self] {
        if (RootSceneFsmListener* listener = self.Get()) listener->GoToMenu();
    });
}

void RootSceneFsmListener::GoToMenu() {
    SendEvent("goToMenu");
}

void RootSceneFsmListener::Register() {
    Engine::ComponentRegistry::Register<RootSceneFsmListener>("RootSceneFsmListener");
}

}  // namespace Velmora::Root
