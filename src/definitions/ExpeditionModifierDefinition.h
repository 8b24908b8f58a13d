#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora::Expedition {

// An artefact or predicament of an expedition, tagged "artefact" or "predicament". Its content
// fields come with the expeditions.
class ExpeditionModifierDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "ExpeditionModifierDefinition"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora::Expedition
