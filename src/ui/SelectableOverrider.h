/*
 * Applies a navigation mode, chosen by an overridable value, to a selectable control.
 */
#pragma once

#include "ui/AbstractOverrider.h"

#include "engine/Selectable.h"
#include "tools/OverridableProperty.h"

namespace Velmora::UI {

// Per-platform navigation mode of a selectable control; its other navigation settings stay.
class SelectableOverrider : public Engine::ComponentOf<SelectableOverrider, AbstractOverrider<Engine::Selectable>> {
public:
    // While false, the control keeps its own mode and navigationMode is ignored.
    bool controlNavigationMode = false;
    Tools::OverridableProperty<Engine::Navigation::Mode> navigationMode{Engine::Navigation::Mode::Automatic};

protected:
    void ApplySpecifics() override {
        Engine::Selectable* selectable = OverridedComponent();
        if (selectable == nullptr || !controlNavigationMode) return;
        // Changes a copy and writes it back whole; setting the mode on the copy alone would not
        // reach the control, and a fresh Navigation would lose its other settings.
        Engine::Navigation navigation = selectable->GetNavigation();
        navigation.mode = navigationMode.Value();
        selectable->SetNavigation(navigation);
    }
};

}  // namespace Velmora::UI
