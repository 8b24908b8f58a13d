#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Events {

// An event met at a point of interest. Its content fields come with the events.
class EventDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "EventDefinition"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Events
