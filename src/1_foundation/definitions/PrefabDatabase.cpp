/*
 * Runs set-up and teardown over the pools of the database's definitions, skipping null entries.
 */
#include "1_foundation/definitions/PrefabDatabase.h"

#include "1_foundation/engine/EngineObject.h"

namespace Velmora {

void PrefabDatabase::InitializePools(Engine::GameObject& _holder) const {
    // A pool still initialised would ignore the new holder.
    DeInitializePools();
    // Backwards, so a removal cannot shift indices still to visit.
    for (std::size_t i = _holder.ChildCount(); i > 0; --i) {
        if (Engine::GameObject* child = _holder.GetChild(i - 1)) Engine::EngineObject::Destroy(*child);
    }
    for (const auto& definition : Entries()) {
        if (definition != nullptr) definition->InitializePool(&_holder, true);
    }
}

void PrefabDatabase::DeInitializePools() const {
    for (const auto& definition : Entries()) {
        if (definition != nullptr) definition->DeInitializePool();
    }
}

}  // namespace Velmora
