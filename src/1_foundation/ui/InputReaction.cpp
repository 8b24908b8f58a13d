/*
 * Carries out one reaction to an input action: SendReaction passes the input to a button according
 * to clickMapping, then TerminateReaction raises the event and may enable or disable an
 * InputContext. Button, event and context are each optional and skipped when absent. SendReaction
 * takes the input's state from its caller and reads it only for MirrorClick. A text label and a
 * field-by-field comparison complete the type.
 */
#include "1_foundation/ui/InputReaction.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/ui/ButtonFromCode.h"
#include "1_foundation/ui/InputActionNameExtensions.h"
#include "1_foundation/ui/InputContext.h"

namespace Velmora::UI {

void InputReaction::SendReaction(InputButtonState state) const {
    if (isDummy) return;
    Engine::Button* button = reactionButton.Get();
    // Having no button counts as allowed. The value is read before the click, whose handlers may
    // change the button, and it governs only the context switch: the event is raised either way.
    const bool allowed = button == nullptr || (button->IsInteractable() && button->IsActiveAndEnabled());
    switch (clickMapping) {
        case ClickMapping::Down:
        case ClickMapping::Up:
            if (button != nullptr) ButtonFromCode::ClickOnlyFromCode(*button);
            TerminateReaction(allowed);
            return;
        // The button sees the press in two calls: down in the frame of the press, then up and
        // click in the frame of the release, which alone ends the reaction. Other states do
        // nothing.
        case ClickMapping::MirrorClick:
            if (state == InputButtonState::UpAtThisFrame) {
                SendUp();
                SendClick();
                TerminateReaction(allowed);
            } else if (state == InputButtonState::DownAtThisFrame) {
                SendDown();
            }
            return;
        // The button is not clicked, and its state cannot hold back the context switch.
        case ClickMapping::Hold:
            TerminateReaction(true);
            return;
    }
    Engine::PlatformLog::Assert("clickMapping not implemented in SendReaction: " +
                                std::to_string(static_cast<int>(clickMapping)));
}

bool InputReaction::IsInherited() const {
    return inheritedFrom.Get() != nullptr;
}

void InputReaction::TerminateReaction(bool actOnInputContext) const {
    // The event may switch contexts; keep what it needs before raising.
    const std::shared_ptr<Engine::Event<>> event = reactionEvent;
    if (event) event->Raise();
    InputContext* target = inputContext.Get();
    if (target == nullptr || !actOnInputContext) return;
    if (actionOnContext == ActionOnInputContext::Enable) target->SetEnabled(true);
    if (actionOnContext == ActionOnInputContext::Disable) target->SetEnabled(false);
}

void InputReaction::SendDown() const {
    if (Engine::Button* button = reactionButton.Get()) ButtonFromCode::DownFromCode(*button);
}

void InputReaction::SendUp() const {
    if (Engine::Button* button = reactionButton.Get()) ButtonFromCode::UpFromCode(*button);
}

void InputReaction::SendClick() const {
    if (Engine::Button* button = reactionButton.Get()) ButtonFromCode::ClickFromCode(*button);
}

// An inherited Hold reaction on an action named "Back", with a button object called "Play" and no
// channel, event or context, reads "i[x1] Back (Hold) -> Play".
std::string InputReaction::GetEditorLabel() const {
    const std::string inherited = IsInherited() ? "i" : "";
    const std::string channels = inputChannel == InputChannel::None
                                     ? ""
                                     : " " + std::to_string(static_cast<std::uint32_t>(inputChannel));
    if (isDummy) return inherited + "[x0] Dummy" + channels;
    std::size_t effects = reactionButton.Get() != nullptr ? 1 : 0;
    // A context whose action is None adds nothing to the count, though its name still appears in
    // the label below.
    if (inputContext.Get() != nullptr && actionOnContext != ActionOnInputContext::None) ++effects;
    if (reactionEvent) effects += reactionEvent->HandlerCount();
    // The order must follow the values of ClickMapping, which index it; the range check below
    // keeps an unknown value out, and Down is left unnamed.
    static constexpr const char* kMappings[] = {"Down", "Up", "MirrorClick", "Hold"};
    const auto mapping = static_cast<int>(clickMapping);
    const std::string mappingText = clickMapping == ClickMapping::Down || mapping < 0 || mapping > 3
                                        ? ""
                                        : " (" + std::string(kMappings[mapping]) + ")";
    std::string label = inherited + "[x" + std::to_string(effects) + "] " +
                        std::string(InputActionNameExtensions::Name(actionName)) + mappingText + channels +
                        " -> ";
    bool any = false;
    if (Engine::Button* button = reactionButton.Get()) {
        label += button->gameObject().Name();
        any = true;
    }
    if (InputContext* target = inputContext.Get()) {
        if (any) label += " | ";
        label += actionOnContext == ActionOnInputContext::Enable    ? "Enable "
                 : actionOnContext == ActionOnInputContext::Disable ? "Disable "
                                                                    : "None ";
        label += target->gameObject().Name();
    }
    return label;
}

// The event is compared by pointer, so two separate events with the same handlers differ. A new
// field has to be added here to count in comparisons.
bool InputReaction::operator==(const InputReaction& other) const {
    return isDummy == other.isDummy && actionName == other.actionName && clickMapping == other.clickMapping &&
           inputChannel == other.inputChannel && inheritedFrom == other.inheritedFrom &&
           reactionButton == other.reactionButton && reactionEvent == other.reactionEvent &&
           inputContext == other.inputContext && actionOnContext == other.actionOnContext;
}

}  // namespace Velmora::UI
