/*
 * Ties a list of reactions to the input dispatcher for as long as the component is enabled.
 * Enabling registers each reaction's action and click mapping, disabling removes the same pairs,
 * and an input the dispatcher reports is matched against the list again to find what to perform.
 */
#include "1_foundation/ui/InputReceiver.h"

namespace Velmora::UI {

InputDispatcher::Callback InputReceiver::MakeCallback() const {
    return InputDispatcher::Callback{
        this, 0,
        [this](const InputDispatcher::RegisteredInputCallbackData& data) { OnRegisteredInputSent(data); }};
}

void InputReceiver::OnEnable() {
    InputDispatcher& dispatcher = InputDispatcher::Instance();
    for (const InputReaction& reaction : inputReactions)
        dispatcher.RegisterAsync(reaction.actionName, reaction.clickMapping, MakeCallback(), this, 0);
}

void InputReceiver::OnDisable() {
    // Without a dispatcher there is nothing to unregister from.
    if (!InputDispatcher::HasInstance()) return;
    InputDispatcher& dispatcher = InputDispatcher::Instance();
    for (const InputReaction& reaction : inputReactions)
        dispatcher.Unregister(reaction.actionName, reaction.clickMapping, MakeCallback(), this, 0);
}

void InputReceiver::OnRegisteredInputSent(const InputDispatcher::RegisteredInputCallbackData& data) const {
    // Only reactions whose own mapping answers the state: two reactions of one action with
    // different mappings must not fire on each other's states.
    const std::vector<InputReaction> reactions = inputReactions;
    // Runs over a copy, so a reaction that changes inputReactions while being performed cannot
    // invalidate the loop.
    for (const InputReaction& reaction : reactions) {
        if (reaction.actionName != data.inputActionType) continue;
        if (!ClickMappingExtensions::CanReact(reaction.clickMapping, data.inputButtonState)) continue;
        reaction.SendReaction(data.inputButtonState);
    }
}

}  // namespace Velmora::UI
