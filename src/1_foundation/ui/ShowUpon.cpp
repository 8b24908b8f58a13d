/*
 * Routes either the enable and disable events or the select and deselect events to the base
 * class's show and hide, depending on showStrategy. The events of the strategy not chosen are
 * ignored.
 */
#include "1_foundation/ui/ShowUpon.h"

#include "1_foundation/engine/FieldReader.h"

#include <string>

namespace Velmora::UI {

void ShowUpon::Read(Engine::FieldReader& fields) {
    SelectableListenerUI::Read(fields);
    int strategy = 0;
    if (fields.Read("showStrategy", strategy)) {
        // Checking before the cast keeps showStrategy to its two named values: a 2 is reported and
        // the earlier strategy stays.
        if (strategy == 0 || strategy == 1)
            showStrategy = static_cast<ShowStrategy>(strategy);
        else
            fields.Report("showStrategy " + std::to_string(strategy) + " is not 0 or 1");
    }
}

void ShowUpon::OnSelect(Engine::BaseEventData& eventData) {
    if (showStrategy == ShowStrategy::ShowUponSelect) SelectableListenerUI::OnSelect(eventData);
}

void ShowUpon::OnDeselect(Engine::BaseEventData& eventData) {
    if (showStrategy == ShowStrategy::ShowUponSelect) SelectableListenerUI::OnDeselect(eventData);
}

void ShowUpon::OnEnable() {
    if (showStrategy == ShowStrategy::ShowUponEnable) ShowWithDelay();
}

void ShowUpon::OnDisable() {
    if (showStrategy == ShowStrategy::ShowUponEnable) Hide(false);
}

}  // namespace Velmora::UI
