#pragma once

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/ui/ClickMapping.h"
#include "1_foundation/ui/InputActionName.h"

#include <memory>
#include <string>

namespace Velmora::UI {

class InputContext;

// What one action does while a context listens: click a button, raise an event, switch another
// context. A value record, copied wherever it is kept; copies share the same event. A dummy
// reaction is listed, inherited and counted like any other but does nothing.
struct InputReaction {
    bool isDummy = false;
    InputActionName actionName = InputActionName::None;
    ClickMapping clickMapping = ClickMapping::Down;
    InputChannel inputChannel = InputChannel::None;
    Engine::ObjectHandle<InputContext> inheritedFrom;
    Engine::ObjectHandle<Engine::Button> reactionButton;
    std::shared_ptr<Engine::Event<>> reactionEvent;
    Engine::ObjectHandle<InputContext> inputContext;
    ActionOnInputContext actionOnContext = ActionOnInputContext::None;

    InputActionName ActionName() const { return actionName; }
    ClickMapping GetClickMapping() const { return clickMapping; }
    InputChannel GetInputChannel() const { return inputChannel; }
    Engine::Button* ReactionButton() const { return reactionButton.Get(); }
    Engine::Event<>* ReactionEvent() const { return reactionEvent.get(); }
    bool IsInherited() const;

    // Performs the reaction for a button state (callers test CanReact first for Down and Up).
    void SendReaction(InputButtonState state) const;
    // Raises the event; then, when asked, enables or disables the target context.
    void TerminateReaction(bool actOnInputContext) const;
    void SendDown() const;
    void SendUp() const;
    void SendClick() const;
    // A one-line summary for lists of reactions.
    std::string GetEditorLabel() const;

    bool operator==(const InputReaction& other) const;
};

}  // namespace Velmora::UI
