#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/ui/InputReaction.h"

namespace Velmora::UI {

// Adds one reaction to the input context on the same object. Its triggers let scene data send
// the reaction from UI events.
class InputReactionComponent : public Engine::ComponentOf<InputReactionComponent> {
public:
    InputReaction inputReaction;

    InputReaction GetInputReaction() const { return inputReaction; }
    void InitWith(const InputReaction& reaction) { inputReaction = reaction; }
    void TriggerDownThisFrame() { inputReaction.SendReaction(InputButtonState::DownAtThisFrame); }
    void TriggerDown() { inputReaction.SendReaction(InputButtonState::Down); }
    void TriggerUpThisFrame() { inputReaction.SendReaction(InputButtonState::UpAtThisFrame); }
    void Trigger() { inputReaction.SendReaction(InputButtonState::Up); }
};

}  // namespace Velmora::UI
