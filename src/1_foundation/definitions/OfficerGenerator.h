#pragma once

#include "1_foundation/definitions/AbstractGenerator.h"
#include "1_foundation/definitions/OfficerGeneratorItem.h"

namespace Velmora {

// A starting officer slot of a battleship.
class OfficerGenerator : public AbstractGenerator<OfficerGeneratorItem> {
public:
    using AbstractGenerator<OfficerGeneratorItem>::AbstractGenerator;
};

}  // namespace Velmora
