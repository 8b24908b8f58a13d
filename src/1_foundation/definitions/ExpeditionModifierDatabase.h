#pragma once

#include "1_foundation/definitions/ExpeditionModifierDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"

namespace Velmora::Expedition {

// The artefacts and predicaments of expeditions.
class ExpeditionModifierDatabase : public GenericDatabase<ExpeditionModifierDefinition> {
public:
    std::string_view ClassName() const override { return "ExpeditionModifierDatabase"; }
};

}  // namespace Velmora::Expedition
