#pragma once

#include "1_foundation/definitions/GenericDefinition.h"

#include <string>

namespace Velmora {

// A named sprite, kept as its resource path.
class SpriteDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "SpriteDefinition"; }
    const std::string& Sprite() const { return sprite; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("sprite", sprite);
    }

private:
    std::string sprite;
};

}  // namespace Velmora
