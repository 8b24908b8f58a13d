/*
 * Routes confirm questions to the registered panel, or holds their callbacks until Answer is
 * called. All of it works on one shared state. With a panel set, nothing is stored here, so
 * HasPendingQuestion does not report questions the panel is showing.
 */
#include "ui/ConfirmPanel.h"

#include "engine/PlatformLog.h"

#include <utility>
#include <vector>

namespace Velmora::UI {

namespace {

struct PanelState {
    IConfirmPanel* panel = nullptr;
    std::vector<std::function<void(bool)>> waiting;
    std::string message;
};

PanelState& State() {
    static PanelState state;
    return state;
}

}  // namespace

void ConfirmPanel::Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                           std::string_view _dismissText, std::function<void(bool)> _onClosed) {
    PanelState& state = State();
    if (state.panel != nullptr) {
        state.panel->Display(_title, _message, _confirmText, _dismissText, std::move(_onClosed));
        return;
    }
    // Only the newest message is kept while callbacks pile up: after two questions, one Answer
    // closes both, but PendingMessage gives the second. Title and button texts are dropped.
    state.message = std::string(_message);
    state.waiting.push_back(std::move(_onClosed));
}

// Questions already waiting are not passed on to a new panel; they still need Answer.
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
    // Cleared before the handlers run, so that the message of a question asked by a handler
    // survives.
    state.message.clear();
    for (const auto& onClosed : closing) {
        if (onClosed) onClosed(_confirmed);
    }
}

// Waiting callbacks are dropped without being called.
void ConfirmPanel::Reset() {
    PanelState& state = State();
    state.panel = nullptr;
    state.waiting.clear();
    state.message.clear();
}

}  // namespace Velmora::UI
