#pragma once

#include "1_foundation/ui/IListItem.h"

#include <memory>
#include <string>

namespace Velmora {

class GenericDefinitionWithIcon;
class IBattleshipProp;

// A list entry for something the battleship can hold (an officer, a squadron, a weapon, an
// auxiliary system) dropped by an outcome or offered by a screen: its definition's icon and
// translated name. An officer shows the icon of its room ability.
class DroppableItem : public UI::IListItem {
public:
    explicit DroppableItem(std::shared_ptr<const IBattleshipProp> _item);

    // The prop's definition when it is a definition with an icon, else null.
    const GenericDefinitionWithIcon* Definition() const { return definition; }
    const std::shared_ptr<const IBattleshipProp>& Prop() const { return item; }

    const IBattleshipProp* Item() const override { return item.get(); }
    // The ability's icon for an officer, else the definition's own; none without a definition.
    std::shared_ptr<const Engine::Sprite> Icon() const override;
    // The definition's translated name; empty without a definition.
    std::string Label() const override;
    std::string Info() const override { return {}; }
    std::string SubInfo() const override { return {}; }

    // The resource path Icon loads.
    std::string IconPath() const;
    std::string IconId() const override { return IconPath(); }

private:
    const GenericDefinitionWithIcon* definition = nullptr;
    std::shared_ptr<const IBattleshipProp> item;
};

}  // namespace Velmora
