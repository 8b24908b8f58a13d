#pragma once

#include "definitions/ExpeditionModifierDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Expedition {

// The artefacts and predicaments of expeditions.
class ExpeditionModifierDatabase : public GenericDatabase<ExpeditionModifierDefinition> {
public:
    std::string_view ClassName() const override { return "ExpeditionModifierDatabase"; }
};

}  // namespace Velmora::Expedition
