/*
 * Rebuilds the editor label from the item's fields, adding prefixes and suffixes around the type
 * and cell, and tells whether the stored text changed.
 */
#include "1_foundation/definitions/BattlegroundPatternItem.h"

#include "1_foundation/definitions/BattlegroundItemTypeExtension.h"

#include <charconv>

namespace Velmora {

bool BattlegroundPatternItem::UpdateEditorName() {
    std::string label =
        std::string(Fight::BattlegroundItemTypeExtension::TypeName(itemType)) + " @" + coords.ToString();
    // A Turret with 2 extra copies, presence 0.3 and a 7-cell shape ends as "(30%) 3x Turret @[x,
    // y] ~7"; without a shape the copy count is left out.
    if (!dispersionGabarit.Empty() && additionalItemCount > 0) {
        label = std::to_string(additionalItemCount + 1) + "x " + label;
    }
    if (Presence() < 1.0f) {
        char buffer[32];
        // Seven significant digits, as a float prints by default: 0.3 reads "30".
        const auto written = std::to_chars(buffer, buffer + sizeof(buffer), Presence() * 100.0f,
                                           std::chars_format::general, 7);
        // to_chars writes no terminating zero, so the end pointer bounds the text.
        label = "(" + std::string(buffer, written.ptr) + "%) " + label;
    }
    if (!dispersionGabarit.Empty()) label += " ~" + std::to_string(dispersionGabarit.CellCount());
    if (label == editorName) return false;
    editorName = label;
    return true;
}

}  // namespace Velmora
