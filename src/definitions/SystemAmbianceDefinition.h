#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Space {

// The look of a star system. Its content fields come with the stellar scene.
class SystemAmbianceDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "SystemAmbianceDefinition"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Space
