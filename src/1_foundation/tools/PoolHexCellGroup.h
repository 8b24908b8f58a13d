#pragma once

#include "1_foundation/tools/Pool.h"

#include <concepts>
#include <memory>

namespace Velmora::Tools {

// What the pool needs of a battlefield cell group: an empty group from the default constructor,
// and Clear() to empty it.
template <typename G>
concept PoolableCellGroup = std::default_initializable<G> && requires(G& group) {
    group.Clear();
};

// The pool of battlefield cell groups. The group type is the battlefield's HexCellGroup; its header
// declares `EmptiedOnFree<HexCellGroup> = true`, so a freed group always comes back empty, also when
// the plain Pool<HexCellGroup> accessor made the shared pool.
template <PoolableCellGroup TCellGroup>
class PoolHexCellGroup : public Pool<TCellGroup> {
    static_assert(EmptiedOnFree<TCellGroup>,
                  "declare EmptiedOnFree<HexCellGroup> = true beside the cell group type");

public:
    using Base = Pool<TCellGroup>;
    using Ptr = typename Base::Ptr;

    PoolHexCellGroup() : Base(nullptr, -1) {}

    static const std::shared_ptr<Base>& Instance() {
        std::shared_ptr<Base>& slot = Base::Slot();
        if (!slot) slot = std::make_shared<PoolHexCellGroup>();
        return slot;
    }
    static Ptr Reserve() { return Instance()->ReserveInstance(); }
    static void Free(const Ptr& t) { Instance()->FreeInstance(t, true); }

protected:
    void ClearAllocated(TCellGroup& t) override { t.Clear(); }
};

}  // namespace Velmora::Tools
