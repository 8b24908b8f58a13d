/*
 * Looks a colour up by name in the current configuration's colours, and gives the palette's
 * fallback colour while there is no configuration.
 */
#include "definitions/ConfigColorPalette.h"

#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "ui/ColorPalette.h"

namespace Velmora {

Engine::Color ConfigColorPalette::GetByName(std::string_view name) const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return UI::ColorPalette::Fallback();
    return configuration->ColorsConfiguration().GetByName(name);
}

}  // namespace Velmora
