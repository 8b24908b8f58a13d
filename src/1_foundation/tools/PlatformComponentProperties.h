#pragma once

#include "1_foundation/tools/OverridableObjectReferenceProperty.h"
#include "1_foundation/tools/OverridableProperty.h"

#include "1_foundation/engine/ObjectHandle.h"

#include <string>

// The screens' parts that differ by platform (a popup laid out for touch on mobile and for the
// mouse on desktop, another shop screen, another button template, a font per language). Each
// part is declared here only by name, so the screens that hold these properties can sit anywhere
// above; the part itself comes with its screen.
namespace Velmora {
class AbstractDebugShortcutList;
class AbstractMenuRunStateUI;
class AuxiliarySystemsListUI;
class DifficultyController;
class DropItemButtonUI;
class FightSpeedController;
class MutatorUI;
class OfficerSelectionButton;
class OfficerSkillsGrid;
class OmniForgeView;
class ShopUI;
class UnitInfoPopupUI;
}  // namespace Velmora

namespace Velmora::UI {
class GenericButton;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::Tools::Internationalization {
class UITranslate;
}

namespace Velmora {

// A font asset named per platform (the Japanese and Chinese main fonts).
struct OverridableTMPFontAssetReference {
    std::string fontAsset;

    bool operator==(const OverridableTMPFontAssetReference&) const = default;
    template <class V>
    void Visit(V& v) {
        v("fontAsset", fontAsset);
    }
};

// One stored type per part: a property of that part, resolved per platform as any other.
#define VELMORA_PLATFORM_PART_PROPERTY(Name, Base, Value) \
    class Name final : public Base<Value> {               \
    public:                                               \
        Name() = default;                                 \
    };

VELMORA_PLATFORM_PART_PROPERTY(OverridableAuxiliarySystemsListUIProperty,
                               Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<AuxiliarySystemsListUI>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableDifficultyControllerProperty,
                               Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<DifficultyController>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableDropButtonProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<DropItemButtonUI>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableFightSpeedControllerProperty,
                               Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<FightSpeedController>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableGenericButtonProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<UI::GenericButton>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableMenuRunStateUIProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<AbstractMenuRunStateUI>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableMutatorUIProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<MutatorUI>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableOfficerSelectionButtonProperty,
                               Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<OfficerSelectionButton>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableOfficerSkillsGridProperty, Tools::OverridableProperty,
                               Engine::ObjectHandle<OfficerSkillsGrid>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableOmniforgeViewProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<OmniForgeView>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableShopUIProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<ShopUI>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableShortcutListProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<AbstractDebugShortcutList>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableTMPFontAssetReferenceProperty, Tools::OverridableProperty,
                               OverridableTMPFontAssetReference)
VELMORA_PLATFORM_PART_PROPERTY(OverridableUIGroupManagerProperty, Tools::OverridableProperty,
                               Engine::ObjectHandle<UI::UIGroupManager>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableUITranslateProperty, Tools::OverridableProperty,
                               Engine::ObjectHandle<Tools::Internationalization::UITranslate>)
VELMORA_PLATFORM_PART_PROPERTY(OverridableUnitInfoPopupUIProperty, Tools::OverridableObjectReferenceProperty,
                               Engine::ObjectHandle<UnitInfoPopupUI>)

#undef VELMORA_PLATFORM_PART_PROPERTY

}  // namespace Velmora
