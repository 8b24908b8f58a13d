#pragma once

#include "1_foundation/tools/Pool.h"

#include <memory>
#include <vector>

namespace Velmora::Tools {

// The pool of lists of T for per-frame code: reserve a list, fill it, use it and free it within one
// operation. A freed list comes back empty with its capacity, so reuse does not allocate.
// It shares the shared-pool slot of std::vector<T>: whichever accessor runs first makes that pool.
template <typename T>
class PoolList : public Pool<std::vector<T>> {
public:
    using Base = Pool<std::vector<T>>;
    using Ptr = typename Base::Ptr;

    PoolList() : Base(nullptr, -1) {}

    static const std::shared_ptr<Base>& Instance() {
        std::shared_ptr<Base>& slot = Base::Slot();
        if (!slot) slot = std::make_shared<PoolList>();
        return slot;
    }
    static Ptr Reserve() { return Instance()->ReserveInstance(); }
    static void Free(const Ptr& t) { Instance()->FreeInstance(t, true); }

protected:
    void ClearAllocated(std::vector<T>& t) override { t.clear(); }
};

}  // namespace Velmora::Tools
