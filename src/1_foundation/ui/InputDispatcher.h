#pragma once

#include "1_foundation/ui/AbstractInputDispatcher.h"
#include "1_foundation/ui/InputActionName.h"

namespace Velmora::UI {

// The game's dispatcher over InputActionName: one per process, found in the loaded scenes or made
// on first use on an object "InputDispatcher" of the scene kept across loads. A second one that
// wakes while the first is known destroys its own object.
class InputDispatcher
    : public Engine::ComponentOf<InputDispatcher, AbstractInputDispatcher<InputActionName>> {
public:
    InputDispatcher() = default;
    InputDispatcher(const InputDispatcher& other) : ComponentOf(other) {}
    ~InputDispatcher() override;

    static InputDispatcher& Instance();
    static void EnsureInstanceExistence();
    // Whether an instance is known (tests).
    static bool HasInstance();

    std::span<const std::string_view> InputActionNames() const override;
    InputActionName ToInputAction(std::string_view name) const override;

protected:
    void Awake() override;
    const Engine::InputActionState& ActionState(int index, std::string_view name) const override;
};

}  // namespace Velmora::UI
