#pragma once

#include "1_foundation/engine/Color.h"

#include <string_view>

namespace Velmora::Engine {

class FieldReader;
struct ViewportRect;

// Reads the field kinds of the render components that the scene layout reader does not know:
// colours as [r, g, b] or [r, g, b, a] (0..1), and viewport rectangles as [x, y, width, height].
// A field of the wrong shape keeps the default and is reported.
class RenderFields {
public:
    static bool ReadColor(FieldReader& fields, std::string_view name, Color& value);
    static bool ReadViewport(FieldReader& fields, std::string_view name, ViewportRect& value);
};

}  // namespace Velmora::Engine
