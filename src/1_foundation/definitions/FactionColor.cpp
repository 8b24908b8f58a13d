/*
 * Builds an editor label such as "pirate RGBA(1.000, 0.500, 0.000, 1.000)"; snprintf cuts text too
 * long for the buffer instead of overrunning it.
 */
#include "1_foundation/definitions/FactionColor.h"

#include "1_foundation/definitions/FactionNameExtensions.h"

#include <cstdio>

namespace Velmora {

std::string FactionColor::EditorLabel() const {
    char text[96];
    const Engine::Color& c = Color.value;
    std::snprintf(text, sizeof text, " RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return FactionNameExtensions::ToString(Name) + text;
}

}  // namespace Velmora
