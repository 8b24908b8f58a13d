/*
 * Gives a dropped item its icon and label by testing which kind of definition lies behind it. The
 * constructor finds that definition once, and the other methods rely on it, giving an empty or
 * null result when there is none.
 */
#include "1_foundation/definitions/DroppableItem.h"

#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/IAuxiliarySystem.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/IDefinitionI18n.h"
#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Sprite.h"

namespace Velmora {

DroppableItem::DroppableItem(std::shared_ptr<const IBattleshipProp> _item) : item(std::move(_item)) {
    if (item != nullptr)
        definition = dynamic_cast<const GenericDefinitionWithIcon*>(item->GetGenericDefinition());
}

std::string DroppableItem::IconPath() const {
    if (definition == nullptr) return {};
    // Tested before the general case because an officer shows the icon of its ability, not its
    // own.
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(definition))
        return InfoPanels::OfficerAbilityExtension::GetIcon(officer->OfficerAbillity());
    return definition->Icon();
}

std::shared_ptr<const Engine::Sprite> DroppableItem::Icon() const {
    const std::string path = IconPath();
    return path.empty() ? nullptr : Engine::Sprite::Load(path);
}

std::string DroppableItem::Label() const {
    if (definition == nullptr) return {};
    if (const auto* named = dynamic_cast<const IDefinitionI18n*>(definition)) return named->I18nName();
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(definition))
        return officer->I18nName();
    if (const auto* system = dynamic_cast<const PlayerStatus::IAuxiliarySystem*>(definition))
        return system->I18nName();
    // With no translated name to be had, the id serves as the label.
    return definition->Id();
}

}  // namespace Velmora
