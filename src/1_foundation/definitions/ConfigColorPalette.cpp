/*
 * Forwards a colour lookup to the colours record of the configuration that GameConfig gives at
 * that moment; the null check comes first because the record is reached through that pointer.
 */
#include "1_foundation/definitions/ConfigColorPalette.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/ui/ColorPalette.h"

namespace Velmora {

Engine::Color ConfigColorPalette::GetByName(std::string_view name) const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return UI::ColorPalette::Fallback();
    return configuration->ColorsConfiguration().GetByName(name);
}

}  // namespace Velmora
