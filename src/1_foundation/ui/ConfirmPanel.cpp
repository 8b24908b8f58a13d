/*
 * Routes yes-or-no questions through one shared PanelState. The three display calls all end in
 * Show, which tries the automatic answer first, then the registered panel, then the waiting list.
 * A waiting question is closed by Answer, or by Dismiss if it has no confirm button. Where this
 * code closes a question itself, it raises onPanelClosed before it runs the callers' callbacks.
 */
#include "1_foundation/ui/ConfirmPanel.h"

#include "1_foundation/ui/ConfinedMode.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"

#include <utility>
#include <vector>

namespace Velmora::UI {

namespace {

// The panel pointer is not owned. The waiting list, the message and the dismissal flag are filled
// only while no panel is registered.
struct PanelState {
    IConfirmPanel* panel = nullptr;
    std::vector<std::function<void(bool)>> waiting;
    std::string message;
    bool waitingCanBeDismissed = false;
    Engine::Event<bool> onPanelClosed;
    Engine::Event<> onPanelShown;
};

// Built on first use, so it is ready even for a call made while other statics are being
// initialised.
PanelState& State() {
    static PanelState state;
    return state;
}

// Confined mode skips the question only where a developer runs one screen alone.
bool AnswersByItself() {
    return ConfinedMode::IsOn() && Engine::Device::IsDevelopmentBuild();
}

}  // namespace

void ConfirmPanel::Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                           std::string_view _dismissText, std::function<void(bool)> _onClosed,
                           std::shared_ptr<const Engine::Sprite> _icon) {
    Show(_title, _message, _confirmText, _dismissText, std::move(_onClosed), std::move(_icon), false);
}

void ConfirmPanel::DisplayConsent(std::string_view _title, std::string_view _message,
                                  std::string_view _confirmText, std::string_view _dismissText,
                                  std::function<void(bool)> _onClosed) {
    Show(_title, _message, _confirmText, _dismissText, std::move(_onClosed), nullptr, true);
}

void ConfirmPanel::DisplayWithoutControl(std::string_view _title, std::string_view _message,
                                         float _minimumSeconds, std::shared_ptr<const Engine::Sprite> _icon,
                                         std::function<void(bool)> _onClosed) {
    // Set before Show, so the panel already knows its minimum time when the display begins.
    // Without a panel the minimum is dropped.
    if (IConfirmPanel* panel = State().panel) panel->SetMinimumDuration(_minimumSeconds);
    Show(_title, _message, {}, {}, std::move(_onClosed), std::move(_icon), false);
}

void ConfirmPanel::Show(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                        std::string_view _dismissText, std::function<void(bool)> _onClosed,
                        std::shared_ptr<const Engine::Sprite> _icon, bool _consent) {
    PanelState& state = State();
    // A question without a confirm button is not answered here, even in confined mode: it stays up
    // until code calls Dismiss.
    if (!_confirmText.empty() && !_consent && AnswersByItself()) {
        Engine::PlatformLog::Write(
            Engine::LogType::Warning,
            "CONFINED MODE - Popups with a confirm button are automatically validated");
        state.onPanelClosed.Raise(true);
        if (_onClosed) _onClosed(true);
        return;
    }
    // A registered panel takes over the callback and the reporting of the answer, so nothing is
    // queued here.
    if (state.panel != nullptr) {
        state.panel->Display(_title, _message, _confirmText, _dismissText, std::move(_onClosed),
                             std::move(_icon));
        return;
    }
    state.message = std::string(_message);
    // Message and flag describe the newest question only, while the callbacks of all waiting
    // questions accumulate.
    state.waitingCanBeDismissed = _confirmText.empty();
    // An empty callback is queued too, because HasPendingQuestion and Answer judge by the length
    // of the list.
    state.waiting.push_back(std::move(_onClosed));
}

void ConfirmPanel::Dismiss() {
    PanelState& state = State();
    // With no panel and nothing waiting, a self-answering game still raises the closed event, so
    // listeners to it hear of the dismissal. No callback is left to run.
    if (AnswersByItself() && state.panel == nullptr && state.waiting.empty()) {
        state.onPanelClosed.Raise(true);
        return;
    }
    if (state.panel != nullptr) {
        state.panel->Dismiss();
        return;
    }
    // Dismissal counts as a confirmation and closes every waiting question; it does nothing if the
    // newest one has a confirm button.
    if (!state.waiting.empty() && state.waitingCanBeDismissed) Answer(true);
}

bool ConfirmPanel::IsActive() {
    const PanelState& state = State();
    return state.panel != nullptr && state.panel->IsActive();
}

void ConfirmPanel::SetCurrentPanelBgColor(Engine::Color _color) {
    if (IConfirmPanel* panel = State().panel) panel->SetCurrentPanelBgColor(_color);
}

Engine::Event<bool>& ConfirmPanel::OnPanelClosed() {
    return State().onPanelClosed;
}

Engine::Event<>& ConfirmPanel::OnPanelShown() {
    return State().onPanelShown;
}

// Null unregisters. Questions already waiting are not passed to the new panel; they stay until
// answered.
void ConfirmPanel::Set(IConfirmPanel* _panel) {
    State().panel = _panel;
}

IConfirmPanel* ConfirmPanel::Get() {
    return State().panel;
}

bool ConfirmPanel::HasPendingQuestion() {
    return !State().waiting.empty();
}

const std::string& ConfirmPanel::PendingMessage() {
    return State().message;
}

void ConfirmPanel::Answer(bool _confirmed) {
    PanelState& state = State();
    if (state.waiting.empty()) {
        Engine::PlatformLog::Assert("A confirm panel was answered while no question was waiting");
        return;
    }
    // A handler may ask again: the questions asked from here on wait for the next answer.
    std::vector<std::function<void(bool)>> closing = std::exchange(state.waiting, {});
    // Cleared before any handler runs, so the message of a question asked by a handler survives.
    state.message.clear();
    state.onPanelClosed.Raise(_confirmed);
    for (const auto& onClosed : closing) {
        if (onClosed) onClosed(_confirmed);
    }
}

// Waiting callbacks are dropped without being called. Confined mode is switched off as well, since
// it decides whether questions answer themselves.
void ConfirmPanel::Reset() {
    PanelState& state = State();
    state.panel = nullptr;
    state.waiting.clear();
    state.message.clear();
    state.waitingCanBeDismissed = false;
    state.onPanelClosed.Clear();
    state.onPanelShown.Clear();
    ConfinedMode::Set(false);
}

}  // namespace Velmora::UI
