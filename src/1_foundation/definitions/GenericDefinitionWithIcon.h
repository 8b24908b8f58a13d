#pragma once

#include "1_foundation/definitions/GenericDefinition.h"

#include <string>

namespace Velmora {

// A definition with an icon, kept as the sprite's resource path (a missing sprite draws a
// placeholder).
class GenericDefinitionWithIcon : public GenericDefinition {
public:
    virtual const std::string& Icon() const { return icon; }
    std::string_view ClassName() const override { return "GenericDefinitionWithIcon"; }

    template <class V>
    void VisitDefinition(V& _v) {
        GenericDefinition::VisitDefinition(_v);
        _v("icon", icon);
    }

protected:
    std::string icon;
};

}  // namespace Velmora
