#pragma once

#include "1_foundation/ui/IColorPalette.h"

namespace Velmora {

// The interface's named colours as the colours configuration gives them (ColorsConfiguration::
// GetByName), read at each lookup so a reloaded configuration shows at once. Before a
// configuration is there every name gives the toolkit's fallback colour.
class ConfigColorPalette : public UI::IColorPalette {
public:
    Engine::Color GetByName(std::string_view name) const override;
};

}  // namespace Velmora
