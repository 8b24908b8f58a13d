#pragma once

#include "definitions/EventDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Events {

// The events met at points of interest.
class EventDatabase : public GenericDatabase<EventDefinition> {
public:
    std::string_view ClassName() const override { return "EventDatabase"; }
};

}  // namespace Velmora::Events
