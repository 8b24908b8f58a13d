#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"

namespace Velmora::Outcomes {

// The outcomes events, fights and expeditions give.
class OutcomeDatabase : public GenericDatabase<OutcomeDefinition> {
public:
    std::string_view ClassName() const override { return "OutcomeDatabase"; }
};

}  // namespace Velmora::Outcomes
