#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/ui/InputDispatcher.h"
#include "1_foundation/ui/InputReaction.h"

#include <vector>

namespace Velmora::UI {

// Registers its reactions with the dispatcher while enabled, and performs those of the action
// the dispatcher reports whose click mapping answers the reported state.
class InputReceiver : public Engine::ComponentOf<InputReceiver> {
public:
    std::vector<InputReaction> inputReactions;

    void OnRegisteredInputSent(const InputDispatcher::RegisteredInputCallbackData& data) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    InputDispatcher::Callback MakeCallback() const;
};

}  // namespace Velmora::UI
