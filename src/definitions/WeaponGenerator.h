#pragma once

#include "definitions/AbstractGenerator.h"
#include "definitions/WeaponGeneratorItem.h"

namespace Velmora {

// A starting weapon slot of a battleship.
class WeaponGenerator : public AbstractGenerator<WeaponGeneratorItem> {
public:
    using AbstractGenerator<WeaponGeneratorItem>::AbstractGenerator;
};

}  // namespace Velmora
