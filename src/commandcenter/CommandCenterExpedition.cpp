// The command centre as host of the expedition screen: its mode, the officers' figures it lends
// to the officer choice, the glass, the fade and the outcome panel.

#include "commandcenter/CommandCenterController.h"

#include "commandcenter/AllCharactersController.h"
#include "commandcenter/BridgeCrew.h"
#include "commandcenter/CommandCenterOfficerVizPrefab.h"
#include "commandcenter/CommandCenterView.h"
#include "commandcenter/ExpeditionScreenLayout.h"
#include "commandcenter/ExpeditionSituationLayout.h"

#include "expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "expedition/view/ExpeditionPathViz.h"
#include "expedition/view/ExpeditionSceneController.h"
#include "expedition/view/ExpeditionSceneFsmListener.h"
#include "expedition/view/TransmissionModuleUI.h"

#include "core/SceneName.h"
#include "definitions/CharacterBehaviour.h"
#include "definitions/Definitions.h"
#include "definitions/DialogDatabase.h"
#include "definitions/GameConfig.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneManager.h"
#include "engine/StateMachine.h"
#include "events/DialogChoiceController.h"
#include "events/IDialogFadeEffect.h"
#include "events/view/OutcomeResultUI.h"
#include "fight/hud/BattleshipStateUI.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/player/PlayerState.h"
#include "ui/UIGroupManager.h"

#include <optional>

namespace Velmora::CommandCenter {

namespace {

// Looks the figures up anew on every call, by way of the bridge crew. The result is null while
// there is no crew or the crew has no characters, so callers check it before use.
AllCharactersController* Figures() {
    BridgeCrew* crew = BridgeCrew::Instance();
    return crew != nullptr ? crew->Characters() : nullptr;
}

}  // namespace

void CommandCenterController::RegisterExpeditionScreen() {
    Expedition::ExpeditionSceneController::Register();
    Expedition::ExpeditionSceneFsmListener::Register();
    Expedition::ExpeditionPathViz::Register();
    Expedition::ExpeditionOfficerChoiceScreen::Register();
    Expedition::TransmissionModuleUI::Register();
    RegisterExpeditionSituationViews();
}

// Builds the screen if its scene is active, records the new scene, hides the old mode and then
// darkens the glass. The caller's callback runs at the end of that chain, which may be after this
// method has returned.
void CommandCenterController::SetExpeditionMode(Callback _callback) {
    if (auto* screen = Engine::SceneManager::FindFirstActive<Expedition::ExpeditionSceneController>())
        BuildExpeditionScreen(*screen);
    // Read before the current scene is changed, so that HidePrevious is told which mode is being
    // left and not the one being entered.
    const SceneName previous = GameState::MainScene();
    GameState::SetCurrentScene(SceneName::Expedition);
    // Shared ending of both glass paths below. The caller's callback runs first and the enter
    // event follows, so whatever the callback prepares is in place when the screen's graph starts.
    // The listener is looked up at that moment, not when the mode change begins.
    const Callback end = [callback = std::move(_callback)] {
        if (callback) callback();
        // The screen shows itself once its graph is entered.
        if (auto* listener = Engine::SceneManager::FindFirstActive<Expedition::ExpeditionSceneFsmListener>())
            listener->SendEvent(Expedition::ExpeditionSceneFsmListener::EVENT_NAME_EXPEDITION_ENTER);
    };
    PlayerHudDockVisibility(false);
    if (CommandCenterView* view = View()) {
        if (UI::UIGroupManager* anomaly = view->AnomalyIndicatorUIGroup()) anomaly->Hide(0.0f);
    }
    // The hide and the darkening may finish later, so the lambdas hold a handle instead of this.
    // If the controller is gone when the hide ends, the chain stops there and the ending is not
    // run.
    Engine::ObjectHandle<CommandCenterController> self(*this);
    HidePrevious(previous, [self, end] {
        CommandCenterController* controller = self.Get();
        if (controller == nullptr) return;
        CommandCenterView* view = controller->View();
        // Broken glass is not darkened, and without a view there is no glass. Both cases go
        // straight to the ending, so the expedition does not wait for a fade. Input is enabled
        // before the ending on this path as on the other.
        if (view == nullptr || view->State() == GlassState::broken) {
            controller->EnableInput();
            end();
            return;
        }
        view->DarkenCommandCenter([self, end] {
            if (CommandCenterController* owner = self.Get()) owner->EnableInput();
            end();
        });
    });
    // Runs as soon as HidePrevious returns, without waiting for its continuation.
    RefreshToggleStarMap();
}

void CommandCenterController::EnableOfficerSelection(bool _showSelector, bool _isClickable) {
    if (AllCharactersController* figures = Figures()) figures->EnableOfficerSelection(_showSelector, _isClickable);
}

void CommandCenterController::DisableOfficerSelection() {
    if (AllCharactersController* figures = Figures()) figures->DisableOfficerSelection();
}

// The caller must keep the returned subscription for as long as it wants to hear hovers. Without
// figures it is empty, and figures that appear later are not picked up by it.
Engine::Subscription CommandCenterController::ListenToOfficerHovered(OfficerHoveredCallback _callback) {
    AllCharactersController* figures = Figures();
    if (figures == nullptr) return {};
    return figures->OnCharacterHovered.Subscribe([callback = std::move(_callback)](CommandCenterOfficerVizPrefab* _figure) {
        // A null figure is passed on as a null officer, so the callback has to accept null.
        callback(_figure != nullptr ? _figure->LinkedOfficer() : nullptr);
    });
}

// Reports the officer together with the figure's position, the same index that SelectOfficerFigure
// accepts.
Engine::Subscription CommandCenterController::ListenToOfficerSelected(OfficerSelectedCallback _callback) {
    AllCharactersController* figures = Figures();
    if (figures == nullptr) return {};
    return figures->OnCharacterSelected.Subscribe(
        [callback = std::move(_callback)](CommandCenterOfficerVizPrefab* _figure) {
            std::shared_ptr<PlayerStatus::OfficerState> officer =
                _figure != nullptr ? _figure->LinkedOfficer() : nullptr;
            AllCharactersController* all = Figures();
            int index = -1;
            // The index stays -1 unless the figure has a linked officer. With figures at 0, 1 and
            // 2, choosing the last gives 2, but the same figure without an officer gives a null
            // officer and -1.
            if (all != nullptr && officer != nullptr) {
                for (std::size_t i = 0; all->GetOfficerVizAt(i) != nullptr; ++i)
                    if (all->GetOfficerVizAt(i) == _figure) index = static_cast<int>(i);
            }
            callback(std::move(officer), index);
        });
}

// Compares officers by address, so a copy of an officer's state is not found. The answer is -1 for
// a null officer, for one without a figure and when there are no figures.
int CommandCenterController::FigureIndexOf(const PlayerStatus::OfficerState* _officer) const {
    AllCharactersController* figures = Figures();
    if (figures == nullptr || _officer == nullptr) return -1;
    // The first null slot ends the list, here and in FigureCount, so figures must be stored
    // without gaps: one placed after an empty slot would not be reached.
    for (std::size_t i = 0; figures->GetOfficerVizAt(i) != nullptr; ++i)
        if (figures->GetOfficerVizAt(i)->LinkedOfficerState() == _officer) return static_cast<int>(i);
    return -1;
}

// Steps forward until a slot is null: figures at 0 to 3 and null at 4 give 4. Without figures the
// count is 0.
int CommandCenterController::FigureCount() const {
    AllCharactersController* figures = Figures();
    int count = 0;
    while (figures != nullptr && figures->GetOfficerVizAt(static_cast<std::size_t>(count)) != nullptr) ++count;
    return count;
}

void CommandCenterController::SelectOfficerFigure(int _index) {
    AllCharactersController* figures = Figures();
    // The negative check comes before the cast, since -1 as std::size_t becomes the largest index.
    // A "not found" result from FigureIndexOf can therefore be passed in and does nothing.
    if (figures == nullptr || _index < 0) return;
    if (CommandCenterOfficerVizPrefab* figure = figures->GetOfficerVizAt(static_cast<std::size_t>(_index)))
        figures->SetSelectedCharacter(figure);
}

void CommandCenterController::ShowOfficer(const PlayerStatus::OfficerState* _officer) {
    if (AllCharactersController* figures = Figures(); figures != nullptr && _officer != nullptr)
        figures->ShowOfficer(_officer);
}

void CommandCenterController::HideOfficer(const PlayerStatus::OfficerState* _officer) {
    if (AllCharactersController* figures = Figures(); figures != nullptr && _officer != nullptr)
        figures->HideOfficer(_officer);
}

void CommandCenterController::ActivateOfficerHoverPanel(bool _active) {
    if (_active) ActivateOfficerHoverPanel();
}

// The callback runs inside this call when there is no view or the glass is broken. Otherwise it is
// handed to the view's darkening.
void CommandCenterController::DarkenCommandCenter(Expedition::IExpeditionHost::Callback _onDone) {
    CommandCenterView* view = View();
    if (view == nullptr || view->State() == GlassState::broken) {
        if (_onDone) _onDone();
        return;
    }
    view->DarkenCommandCenter(std::move(_onDone));
}

// Takes the first registered effect; the result is null when none is registered.
Dialogs::IDialogFadeEffect* CommandCenterController::FadeEffect() {
    const std::vector<Dialogs::IDialogFadeEffect*>& effects = Dialogs::DialogFadeEffects::All();
    return effects.empty() ? nullptr : effects.front();
}

// Returns false before changing anything if the dialog cannot be played. _onCompleted is not
// called in that case, so the caller must carry on by itself.
bool CommandCenterController::PlayBriefDialog(const std::string& _dialogId, const PlayerStatus::OfficerState* _leader,
                                              Expedition::IExpeditionHost::Callback _onCompleted) {
    Dialogs::DialogChoiceController* dialog = DialogController();
    const Velmora::Definitions* definitions = GameConfig::Definitions();
    if (dialog == nullptr || definitions == nullptr || definitions->Dialogs() == nullptr ||
        definitions->Dialogs()->GetGenericDefinition(_dialogId) == nullptr)
        return false;
    // The leader speaks the briefing from its figure.
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player != nullptr && player->Battleship() != nullptr && _leader != nullptr) {
        // The crew is given the shared pointer, while the leader arrives as a raw one, so the
        // matching entry is searched for among the ship's officers. If the leader is not aboard,
        // nobody is selected and the briefing still plays.
        for (const std::shared_ptr<PlayerStatus::OfficerState>& officer : player->Battleship()->Officers()) {
            if (officer.get() != _leader) continue;
            if (BridgeCrew* crew = BridgeCrew::Instance()) crew->SelectOfficerForDialog(officer);
            break;
        }
    }
    dialog->ClearDialogInProgress();
    // The briefing's end is heard once.
    auto pending = std::make_shared<Engine::Subscription>();
    *pending = dialog->OnDialogCompletedEvent().Subscribe([pending, completed = std::move(_onCompleted)]() mutable {
        // The closure holds the shared subscription that in turn holds the closure, and Reset
        // breaks that ring. Since Reset may destroy the closure, the callback is first moved to a
        // local, which stays valid for the call below.
        const Expedition::IExpeditionHost::Callback callback = std::move(completed);
        pending->Reset();
        if (callback) callback();
    });
    // Started after subscribing, so a dialog that completes within this call is still heard.
    dialog->StartWithDialogId(_dialogId);
    return true;
}

// Takes two results because the one applied may differ from the one shown. _displayed may be null,
// and the panel then gets an empty optional.
void CommandCenterController::ShowExpeditionOutcome(const Outcomes::OutcomeResult& _toApply,
                                                    const Outcomes::OutcomeResult* _displayed,
                                                    Expedition::IExpeditionHost::Callback _acknowledged) {
    Outcomes::OutcomeResultUI* panel = OutcomeResultUI();
    if (panel == nullptr) {
        // Without the panel the outcome is applied as acknowledged.
        if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_toApply);
        if (_acknowledged) _acknowledged();
        return;
    }
    outcomeAcknowledged = panel->OnOutcomeAcknowledged.Subscribe(
        [this, acknowledged = std::move(_acknowledged)](const Outcomes::OutcomeResult&) {
            outcomeAcknowledged.Reset();
            if (acknowledged) acknowledged();
        });
    std::optional<Outcomes::OutcomeResult> shown;
    if (_displayed != nullptr) shown = *_displayed;
    // Comes after the subscription, so an acknowledgement raised during Init would not be missed.
    panel->Init(_toApply, _toApply.OutcomeResultContext(), shown);
}

}  // namespace Velmora::CommandCenter
