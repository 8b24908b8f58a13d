#pragma once

#include "1_foundation/engine/Image.h"

namespace Velmora::Engine {

// Gives the fully transparent pixels next to drawn ones the colour of their drawn neighbours
// (their alpha stays 0). A backend that filters a straight-alpha texture mixes the colour of
// transparent texels into the edges of what is drawn; with this, an enlarged picture's edges
// keep their own colour instead of darkening towards black. The window backend applies it to the
// pictures it uploads; the software backend weighs colours by alpha and needs none.
class TransparentBleed {
public:
    static void Apply(Image& image);
};

}  // namespace Velmora::Engine
