#pragma once

#include "1_foundation/definitions/BattlegroundItemType.h"
#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HexGabarit.h"

#include <string>

namespace Velmora {

// A fixed item of a battleground: what, around which cell, in which dispersion shape, how many
// copies beyond the first.
struct BattlegroundPatternItem {
    std::string editorName;
    Fight::Coords coords;
    Fight::HexGabarit dispersionGabarit;
    Fight::BattlegroundItemType itemType = Fight::BattlegroundItemType::Nothing;
    int additionalItemCount = 0;
    float presence = 0.0f;

    // 0 reads as 1.
    float Presence() const { return presence == 0.0f ? 1.0f : presence; }
    // Rebuilds the label: "<type> @[x, y]", with the copy count, the presence percentage and the
    // shape's cell count when they matter; true when it changed.
    bool UpdateEditorName();

    template <class V>
    void Visit(V& _v) {
        _v("editorName", editorName);
        _v("coords", coords);
        _v("dispersionGabarit", dispersionGabarit);
        _v("itemType", itemType);
        _v("additionalItemCount", additionalItemCount);
        _v("presence", presence);
    }
};

}  // namespace Velmora
