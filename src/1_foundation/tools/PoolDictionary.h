#pragma once

#include "1_foundation/tools/Pool.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace Velmora::Tools {

// The pool of dictionaries from K to V (maps from cells to costs in path and chase searches).
// A freed dictionary comes back empty. Lookups only: its iteration order is not insertion order.
// It shares the shared-pool slot of its dictionary type with the plain pool.
template <typename K, typename V, typename Hash = std::hash<K>>
class PoolDictionary : public Pool<std::unordered_map<K, V, Hash>> {
public:
    using Dictionary = std::unordered_map<K, V, Hash>;
    using Base = Pool<Dictionary>;
    using Ptr = typename Base::Ptr;

    PoolDictionary() : Base(nullptr, -1) {}

    static const std::shared_ptr<Base>& Instance() {
        std::shared_ptr<Base>& slot = Base::Slot();
        if (!slot) slot = std::make_shared<PoolDictionary>();
        return slot;
    }
    static Ptr Reserve() { return Instance()->ReserveInstance(); }
    static void Free(const Ptr& t) { Instance()->FreeInstance(t, true); }

protected:
    void ClearAllocated(Dictionary& t) override { t.clear(); }
};

}  // namespace Velmora::Tools
