#pragma once

#include "definitions/SpriteDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora {

// Named sprites; no database kind reaches it.
class SpriteDatabase : public GenericDatabase<SpriteDefinition> {
public:
    std::string_view ClassName() const override { return "SpriteDatabase"; }
};

}  // namespace Velmora
