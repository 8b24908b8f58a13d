#pragma once

#include "definitions/AbstractGenerator.h"
#include "definitions/OfficerGeneratorItem.h"

namespace Velmora {

// A starting officer slot of a battleship.
class OfficerGenerator : public AbstractGenerator<OfficerGeneratorItem> {
public:
    using AbstractGenerator<OfficerGeneratorItem>::AbstractGenerator;
};

}  // namespace Velmora
