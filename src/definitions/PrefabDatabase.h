#pragma once

#include "definitions/PrefabDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora {

// The scene-object templates, by id.
class PrefabDatabase : public GenericDatabase<PrefabDefinition> {
public:
    std::string_view ClassName() const override { return "PrefabDatabase"; }
};

}  // namespace Velmora
