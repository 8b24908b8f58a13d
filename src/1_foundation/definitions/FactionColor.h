#pragma once

#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/JsonColor.h"

#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora {

// The colour of one faction in the palette.
struct FactionColor {
    FactionName Name = FactionName::church;
    JsonColor Color;

    // The faction name and the colour, for editing tools.
    std::string EditorLabel() const;

    template <class V>
    void Visit(V& _v) {
        _v("Name", Name);
        _v("Color", Color);
    }
};

}  // namespace Velmora
