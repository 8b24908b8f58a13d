#pragma once

#include "definitions/GenericDefinitionWithIcon.h"

namespace Velmora::Fight {

// A boss battleship's super power. Its content fields come with the fight flow.
class BossSuperPowerDefinition : public GenericDefinitionWithIcon {
public:
    std::string_view ClassName() const override { return "BossSuperPowerDefinition"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Fight
