/*
 * Replaces the navigation mode of the control with the platform's value when controlNavigationMode
 * is set, and otherwise leaves the control alone.
 */
#pragma once

#include "1_foundation/ui/AbstractOverrider.h"

#include "1_foundation/engine/Selectable.h"
#include "1_foundation/tools/OverridableProperty.h"

namespace Velmora::UI {

// Per-platform navigation mode of a selectable control; its other navigation settings stay.
class SelectableOverrider
    : public Engine::ComponentOf<SelectableOverrider, AbstractOverrider<Engine::Selectable>> {
public:
    bool controlNavigationMode = false;
    Tools::OverridableProperty<Engine::Navigation::Mode> navigationMode{Engine::Navigation::Mode::Automatic};

protected:
    void ApplySpecifics() override {
        Engine::Selectable* selectable = OverridedComponent();
        if (selectable == nullptr || !controlNavigationMode) return;
        // The whole navigation is read, changed in one field and stored back, which is how the
        // links and other settings survive the change of mode.
        Engine::Navigation navigation = selectable->GetNavigation();
        navigation.mode = navigationMode.Value();
        selectable->SetNavigation(navigation);
    }
};

}  // namespace Velmora::UI
