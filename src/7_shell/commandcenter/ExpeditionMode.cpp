/*
 * Runs the expedition as one mode of the command center hub and serves the expedition screens as
 * their host. Entering builds the screen, hides the previous mode, darkens the view unless its
 * glass is broken, and then sends the event that enters the screen's graph. The host calls go on
 * to the bridge's figures, the dialog controller, the outcome panel and the hub. Several of them
 * finish in callbacks that run later, so these hold handles or look objects up again.
 */
#include "7_shell/commandcenter/ExpeditionMode.h"

#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/ExpeditionScreenLayout.h"
#include "7_shell/commandcenter/ExpeditionSituationLayout.h"

#include "6_screens/expedition/view/ExpeditionGround.h"
#include "6_screens/expedition/view/ExpeditionGroundSurface.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionPathViz.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSceneFsmListener.h"
#include "6_screens/expedition/view/TransmissionModuleUI.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/events/view/OutcomeResultUI.h"

#include <optional>

namespace Velmora::CommandCenter {

namespace {

// Looked up afresh at each call and null without a bridge crew, so callers have to test the
// result.
AllCharactersController* Figures() {
    BridgeCrew* crew = BridgeCrew::Instance();
    return crew != nullptr ? crew->Characters() : nullptr;
}

}  // namespace

void ExpeditionMode::Register() {
    Expedition::ExpeditionSceneController::Register();
    Expedition::ExpeditionSceneFsmListener::Register();
    Expedition::ExpeditionPathViz::Register();
    ExpeditionGround::Register();
    Expedition::ExpeditionGroundSurface::Register();
    Expedition::ExpeditionOfficerChoiceScreen::Register();
    Expedition::TransmissionModuleUI::Register();
    RegisterExpeditionSituationViews();
}

// --- Mode

void ExpeditionMode::Enter(Callback _onShown) {
    // Built before the switch, so the widgets exist when the enter event reaches the graph. With
    // no active controller the mode is still entered.
    if (auto* screen = Engine::SceneManager::FindFirstActive<Expedition::ExpeditionSceneController>())
        BuildExpeditionScreen(*screen);
    // Read before the current scene is overwritten, because HidePrevious is told which scene is
    // being left.
    const SceneName previous = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Expedition);
    const Callback end = [callback = std::move(_onShown)] {
        if (callback) callback();
        // The screen shows itself once its graph is entered.
        if (auto* listener = Engine::SceneManager::FindFirstActive<Expedition::ExpeditionSceneFsmListener>())
            listener->SendEvent(Expedition::ExpeditionSceneFsmListener::EVENT_NAME_EXPEDITION_ENTER);
    };
    hub.PlayerHudDockVisibility(false);
    if (CommandCenterView* view = hub.View()) {
        if (UI::UIGroupManager* anomaly = view->AnomalyIndicatorUIGroup()) anomaly->Hide(0.0f);
    }
    // The steps below may run after this method has returned, so they reach the controller through
    // a handle. If it is gone when the previous mode is hidden, the switch stops there: input is
    // not enabled and the enter event is not sent.
    Engine::ObjectHandle<CommandCenterController> self(hub);
    hub.Modes().HidePrevious(previous, [self, end] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        CommandCenterView* view = controller->View();
        if (view != nullptr) view->SetHolopodCameraState(true);
        // Without a view, or with broken glass, darkening is skipped, and input and the enter
        // event follow at once. Otherwise both wait for the darkening to finish.
        if (view == nullptr || view->State() == GlassState::broken) {
            controller->Modes().EnableInput();
            end();
            return;
        }
        view->DarkenCommandCenter([self, end] {
            if (CommandCenterController* owner = self.Get()) owner->Modes().EnableInput();
            end();
        });
    });
    hub.RefreshToggleStarMap();
}

void ExpeditionMode::Hide(Callback _continuation) {
    // Input is still off when this returns. For this mode it is Enter that turns it on, once the
    // previous mode is hidden.
    hub.Modes().DisableInput();
    if (CommandCenterView* view = hub.View()) view->RefreshAnomalyIndicator(true);
    _continuation();
}

// --- Expedition host

void ExpeditionMode::SetExpeditionMode(Callback _callback) {
    hub.Modes().SwitchTo(HubMode::Expedition, std::move(_callback));
}

void ExpeditionMode::SetSystemViewModeFromExpedition() {
    hub.Modes().SwitchTo(HubMode::SystemView);
}

void ExpeditionMode::EnableOfficerSelection(bool _showSelector, bool _isClickable) {
    if (AllCharactersController* figures = Figures())
        figures->EnableOfficerSelection(_showSelector, _isClickable);
}

void ExpeditionMode::DisableOfficerSelection() {
    if (AllCharactersController* figures = Figures()) figures->DisableOfficerSelection();
}

// Without figures the returned subscription is empty and the callback is not heard from. A null
// figure is passed on as a null officer.
Engine::Subscription ExpeditionMode::ListenToOfficerHovered(OfficerHoveredCallback _callback) {
    AllCharactersController* figures = Figures();
    if (figures == nullptr) return {};
    return figures->OnCharacterHovered.Subscribe(
        [callback = std::move(_callback)](CommandCenterOfficerVizPrefab* _figure) {
            callback(_figure != nullptr ? _figure->LinkedOfficer() : nullptr);
        });
}

// Gives the callback the officer and the index of its figure. The figures are looked up again when
// the event fires, and the index comes from walking them until an empty slot. No figure, or one
// without an officer, gives a null officer and -1.
Engine::Subscription ExpeditionMode::ListenToOfficerSelected(OfficerSelectedCallback _callback) {
    AllCharactersController* figures = Figures();
    if (figures == nullptr) return {};
    return figures->OnCharacterSelected.Subscribe(
        [callback = std::move(_callback)](CommandCenterOfficerVizPrefab* _figure) {
            std::shared_ptr<PlayerStatus::OfficerState> officer =
                _figure != nullptr ? _figure->LinkedOfficer() : nullptr;
            AllCharactersController* all = Figures();
            int index = -1;
            if (all != nullptr && officer != nullptr) {
                for (std::size_t i = 0; all->GetOfficerVizAt(i) != nullptr; ++i)
                    if (all->GetOfficerVizAt(i) == _figure) index = static_cast<int>(i);
            }
            callback(std::move(officer), index);
        });
}

// Matches by the address of the officer state, not by its content. A null slot ends the walk, so
// the figures must be numbered without gaps. An officer on the third figure gives 2, which
// SelectOfficerFigure takes as it is; it ignores the -1 that stands for not found.
int ExpeditionMode::FigureIndexOf(const PlayerStatus::OfficerState* _officer) const {
    AllCharactersController* figures = Figures();
    if (figures == nullptr || _officer == nullptr) return -1;
    for (std::size_t i = 0; figures->GetOfficerVizAt(i) != nullptr; ++i)
        if (figures->GetOfficerVizAt(i)->LinkedOfficerState() == _officer) return static_cast<int>(i);
    return -1;
}

int ExpeditionMode::FigureCount() const {
    AllCharactersController* figures = Figures();
    int count = 0;
    while (figures != nullptr && figures->GetOfficerVizAt(static_cast<std::size_t>(count)) != nullptr)
        ++count;
    return count;
}

void ExpeditionMode::SelectOfficerFigure(int _index) {
    AllCharactersController* figures = Figures();
    if (figures == nullptr || _index < 0) return;
    if (CommandCenterOfficerVizPrefab* figure = figures->GetOfficerVizAt(static_cast<std::size_t>(_index)))
        figures->SetSelectedCharacter(figure);
}

void ExpeditionMode::ShowOfficer(const PlayerStatus::OfficerState* _officer) {
    if (AllCharactersController* figures = Figures(); figures != nullptr && _officer != nullptr)
        figures->ShowOfficer(_officer);
}

void ExpeditionMode::HideOfficer(const PlayerStatus::OfficerState* _officer) {
    if (AllCharactersController* figures = Figures(); figures != nullptr && _officer != nullptr)
        figures->HideOfficer(_officer);
}

// False is ignored: this call can activate the panel but does not turn it off.
void ExpeditionMode::ActivateOfficerHoverPanel(bool _active) {
    if (!_active) return;
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->ActivateOfficerHoverPanel();
}

void ExpeditionMode::DarkenCommandCenter(Callback _onDone) {
    hub.DarkenCommandCenter(std::move(_onDone));
}

void ExpeditionMode::LightenCommandCenter(Callback _onDone) {
    hub.LightenCommandCenter(std::move(_onDone));
}

Dialogs::IDialogFadeEffect* ExpeditionMode::FadeEffect() {
    const std::vector<Dialogs::IDialogFadeEffect*>& effects = Dialogs::DialogFadeEffects::All();
    return effects.empty() ? nullptr : effects.front();
}

// Returns false before anything is changed when the controller or the dialog's definition is
// missing. _onCompleted is then not called, and the caller has to go on by itself. True means the
// dialog was started and the callback waits for its end.
bool ExpeditionMode::PlayBriefDialog(const std::string& _dialogId, const PlayerStatus::OfficerState* _leader,
                                     Callback _onCompleted) {
    Dialogs::DialogChoiceController* dialog = hub.DialogController();
    const Velmora::Definitions* definitions = GameConfig::Definitions();
    if (dialog == nullptr || definitions == nullptr || definitions->Dialogs() == nullptr ||
        definitions->Dialogs()->GetGenericDefinition(_dialogId) == nullptr)
        return false;
    // The leader speaks the briefing from its figure.
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // The officers are searched for the shared pointer that belongs to the raw _leader. With no
    // match the dialog still starts, but no officer is selected for it.
    if (player != nullptr && player->Battleship() != nullptr && _leader != nullptr) {
        for (const std::shared_ptr<PlayerStatus::OfficerState>& officer : player->Battleship()->Officers()) {
            if (officer.get() != _leader) continue;
            if (BridgeCrew* crew = BridgeCrew::Instance()) crew->SelectOfficerForDialog(officer);
            break;
        }
    }
    // Cleared before the subscription is made, so the end of an earlier dialog can't be taken for
    // this one's. Subscribing in turn comes before the start, so a dialog that completes at once
    // is still heard.
    dialog->ClearDialogInProgress();
    // The briefing's end is heard once.
    auto pending = std::make_shared<Engine::Subscription>();
    *pending =
        dialog->OnDialogCompletedEvent().Subscribe([pending, completed = std::move(_onCompleted)]() mutable {
            // Moved to a local first, because Reset can destroy this lambda together with its
            // captures. Reset also breaks the ring in which the subscription holds the lambda and
            // the lambda holds the subscription.
            const Callback callback = std::move(completed);
            pending->Reset();
            if (callback) callback();
        });
    dialog->StartWithDialogId(_dialogId);
    return true;
}

// With a panel, nothing is applied here: the outcome goes to Init, along with the one to display
// if there is one. Without a panel, _displayed is not used.
void ExpeditionMode::ShowExpeditionOutcome(const Outcomes::OutcomeResult& _toApply,
                                           const Outcomes::OutcomeResult* _displayed,
                                           Callback _acknowledged) {
    Outcomes::OutcomeResultUI* panel = hub.OutcomeResultUI();
    if (panel == nullptr) {
        // Without the panel the outcome is applied as acknowledged.
        if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_toApply);
        // Called even if there was no current run to apply the outcome to, so the expedition can
        // go on.
        if (_acknowledged) _acknowledged();
        return;
    }
    // The wait is set up before Init fills the panel, so an acknowledgement can't come ahead of
    // it.
    hub.AwaitOutcomeAcknowledged(*panel, std::move(_acknowledged));
    std::optional<Outcomes::OutcomeResult> shown;
    // A null _displayed leaves the optional empty; otherwise the panel gets a copy.
    if (_displayed != nullptr) shown = *_displayed;
    panel->Init(_toApply, _toApply.OutcomeResultContext(), shown);
}

void ExpeditionMode::SetDirectFromExpedition() {
    hub.Music().SetDirectFromExpedition();
}

}  // namespace Velmora::CommandCenter
