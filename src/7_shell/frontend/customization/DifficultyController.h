#pragma once

#include "1_foundation/definitions/Difficulty.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Toggle.h"

#include <vector>

namespace Velmora::Customization {

// The run set-up's difficulty selector: three toggles (easy, normal, hard) that write the chosen
// difficulty into the run and the profile. No difficulty is locked; the toggle of the run's
// difficulty is the one on.
class DifficultyController : public Engine::ComponentOf<DifficultyController> {
public:
    DifficultyController() = default;
    DifficultyController(const DifficultyController& _other) : ComponentOf(_other) {}

    Engine::Event<> OnDifficultyChanged;

    Engine::ObjectHandle<Engine::Toggle> easyToggle;
    Engine::ObjectHandle<Engine::Toggle> normalToggle;
    Engine::ObjectHandle<Engine::Toggle> hardToggle;

    // Nothing when it is already the run's difficulty.
    void ChangeDifficulty(Difficulty _difficulty);
    void RefreshDifficulty();
    void OnEasyToggleChanged();
    void OnNormalToggleChanged();
    void OnHardToggleChanged();
    // Listens to the three toggles (once).
    void BindToggles();

private:
    void OnToggleChanged(Engine::Toggle* _toggle, Difficulty _difficulty);

    std::vector<Engine::Subscription> toggleSubscriptions;
};

}  // namespace Velmora::Customization
