#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/SpriteDefinition.h"

namespace Velmora {

// Named sprites; no database kind reaches it.
class SpriteDatabase : public GenericDatabase<SpriteDefinition> {
public:
    std::string_view ClassName() const override { return "SpriteDatabase"; }
};

}  // namespace Velmora
