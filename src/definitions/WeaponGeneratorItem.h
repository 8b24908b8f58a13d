#pragma once

#include "definitions/AbstractGeneratorItem.h"

namespace Velmora {

// A weapon a generator may give, by id in the BattleshipWeapons database.
class WeaponGeneratorItem : public AbstractGeneratorItem {
public:
    using AbstractGeneratorItem::AbstractGeneratorItem;
};

}  // namespace Velmora
