#pragma once

#include "definitions/FactionName.h"
#include "definitions/JsonColor.h"

#include "engine/Color.h"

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
