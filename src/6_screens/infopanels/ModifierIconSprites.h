#pragma once

#include "1_foundation/engine/Sprite.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"

#include <memory>
#include <string_view>

namespace Velmora {
class IconsConfiguration;
}

namespace Velmora::InfoPanels {

// The sprites of the status icons, loaded once per icon and kept, so that a status bar rebuilt
// every frame finds them without loading or allocating.
class ModifierIconSprites {
public:
    static const IconsConfiguration& Icons();
    // The sprite at a resource path (its placeholder when missing); the empty path gives none.
    static const std::shared_ptr<const Engine::Sprite>& Get(std::string_view _path);
    // The sprite a modifier's icon names.
    static const std::shared_ptr<const Engine::Sprite>& Get(const Fight::ModifierIcon& _icon);
    // Forgets every sprite (tests).
    static void Reset();
};

}  // namespace Velmora::InfoPanels
