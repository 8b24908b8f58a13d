#pragma once

#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora::UI {

// A colour referred to by its name in the colours configuration, looked up at every read, or a
// plain colour where a widget needs a fixed one. An empty name is the primary colour.
class PredefinedColor {
public:
    PredefinedColor() = default;
    PredefinedColor(Engine::Color color)
        : colorNotFromConfig(true), nonConfigColor(color) {}  // NOLINT: converts
    explicit PredefinedColor(std::string name) : colorName(std::move(name)) {}

    std::string colorName;
    bool colorNotFromConfig = false;
    Engine::Color nonConfigColor{1, 1, 1, 1};

    Engine::Color Color() const;
    Engine::Color ColorWithoutAlpha() const;
    operator Engine::Color() const { return Color(); }  // NOLINT: converts
};

}  // namespace Velmora::UI
