/*
 * Wraps a battleship prop for display and gives its icon path, sprite and label. The constructor
 * casts the prop's generic definition once, and the other methods work from that stored pointer,
 * choosing the source by the definition's run-time type.
 */
#include "definitions/DroppableItem.h"

#include "definitions/GenericDefinitionWithIcon.h"
#include "definitions/IAuxiliarySystem.h"
#include "definitions/IBattleshipProp.h"
#include "definitions/IDefinitionI18n.h"
#include "definitions/OfficerAbilityExtension.h"
#include "definitions/OfficerDefinition.h"
#include "engine/Sprite.h"

namespace Velmora {

DroppableItem::DroppableItem(std::shared_ptr<const IBattleshipProp> _item) : item(std::move(_item)) {
    // A definition of another kind casts to null, which later yields an empty path, no sprite and
    // an empty label.
    if (item != nullptr)
        definition = dynamic_cast<const GenericDefinitionWithIcon*>(item->GetGenericDefinition());
}

std::string DroppableItem::IconPath() const {
    if (definition == nullptr) return {};
    // Officers are tested first because their picture comes from their ability, not from Icon().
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
    // The order matters: the shared name interface wins, and the raw id is the last resort.
    if (const auto* named = dynamic_cast<const IDefinitionI18n*>(definition)) return named->I18nName();
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(definition))
        return officer->I18nName();
    if (const auto* system = dynamic_cast<const PlayerStatus::IAuxiliarySystem*>(definition))
        return system->I18nName();
    return definition->Id();
}

}  // namespace Velmora
