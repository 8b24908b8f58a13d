#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Space {

// The look of a sun or a planet shown behind a point of interest. Its content fields come with
// the stellar scene; the tags let system ambiances pick one by filter.
class StellarObjectAmbianceDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "StellarObjectAmbianceDefinition"; }
    bool ShouldTestDatabasePresence() const override { return false; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Space
