#pragma once

#include "1_foundation/definitions/AbstractGenerator.h"
#include "1_foundation/definitions/AuxSysGeneratorItem.h"

namespace Velmora {

// A starting auxiliary system slot of a battleship.
class AuxSysGenerator : public AbstractGenerator<AuxSysGeneratorItem> {
public:
    using AbstractGenerator<AuxSysGeneratorItem>::AbstractGenerator;
};

}  // namespace Velmora
