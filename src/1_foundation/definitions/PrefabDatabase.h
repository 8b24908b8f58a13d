#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/PrefabDefinition.h"

namespace Velmora {

// The scene-object templates, by id, and the set-up of all their pools at once.
class PrefabDatabase : public GenericDatabase<PrefabDefinition> {
public:
    std::string_view ClassName() const override { return "PrefabDatabase"; }

    // Tears every pool down, clears the holder's children, then sets every pool up under the
    // holder (asynchronous definitions only remember it), in entry order.
    void InitializePools(Engine::GameObject& _holder) const;
    // Tears every pool down and gives up the loaded templates, in entry order.
    void DeInitializePools() const;
};

}  // namespace Velmora
