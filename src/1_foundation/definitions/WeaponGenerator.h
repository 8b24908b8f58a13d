#pragma once

#include "1_foundation/definitions/AbstractGenerator.h"
#include "1_foundation/definitions/WeaponGeneratorItem.h"

namespace Velmora {

// A starting weapon slot of a battleship.
class WeaponGenerator : public AbstractGenerator<WeaponGeneratorItem> {
public:
    using AbstractGenerator<WeaponGeneratorItem>::AbstractGenerator;
};

}  // namespace Velmora
