/*
 * Checks the object pools, which hand out shared_ptr instances and take them back for reuse. Some
 * tests build a local Pool; others go through the static Reserve, Free and Instance, which work on
 * one shared pool per element type. PoolList, PoolDictionary and PoolHexCellGroup are further ways
 * in to pooled containers. A refused free is logged as an assert, so the fixture gathers assert
 * texts and the tests compare them.
 */
#include "1_foundation/tools/Pool.h"
#include "1_foundation/tools/PoolDictionary.h"
#include "1_foundation/tools/PoolHexCellGroup.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/PoolListExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

// Stands in for the battlefield's cell group: cells in a list, emptied by Clear.
struct FakeCellGroup {
    std::vector<int> cells;
    void Clear() { cells.clear(); }
};
// A second one, to reach its shared pool first through the plain accessor.
struct OtherCellGroup {
    std::vector<int> cells;
    void Clear() { cells.clear(); }
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed above and reopened below. It also has to come before the first use of a pool
// for that type.
template <>
inline constexpr bool EmptiedOnFree<FakeCellGroup> = true;
template <>
inline constexpr bool EmptiedOnFree<OtherCellGroup> = true;

namespace {

struct Widget {
    int value = 0;
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlatformLog::SetEcho(false);
        // The handler writes to asserts through this, so it must not be called once the fixture is
        // gone.
        sub = Engine::PlatformLog::OnMessage().Subscribe([this](const Engine::LogMessage& m) {
            if (m.type == Engine::LogType::Assert) asserts.push_back(m.text);
        });
        // Shared pools outlive a test, so these three types start from fresh ones. A new test that
        // counts shared instances of another type needs its own Reset here.
        Pool<Widget>::Reset();
        Pool<std::vector<int>>::Reset();
        Pool<std::queue<int>>::Reset();
    }
    void TearDown() override { Engine::PlatformLog::Reset(); }

    static constexpr const char* notAllocated =
        "You are trying to deallocate an item not allocated by the pool or already deallocated";
    std::vector<std::string> asserts;
    Engine::Subscription sub;
};

TEST_F(PoolTest, ReserveFreeAndReuseInQueueOrder) {
    Pool<Widget> pool;
    bool created = false;
    auto a = pool.ReserveInstance(created);
    EXPECT_TRUE(created);
    EXPECT_EQ(pool.TotalAllocatedCount(), 1);
    EXPECT_EQ(pool.ReservedCount(), 1);
    EXPECT_EQ(pool.AvailableCount(), 0);
    pool.FreeInstance(a);
    EXPECT_EQ(pool.ReservedCount(), 0);
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.ReserveInstance(created), a);
    EXPECT_FALSE(created);

    auto b = pool.ReserveInstance();
    // Instances come back in the order they were freed: a, then b. A stack would hand out b first.
    pool.FreeInstance(a);
    pool.FreeInstance(b);
    EXPECT_EQ(pool.ReserveInstance(), a);
    EXPECT_EQ(pool.ReserveInstance(), b);
    EXPECT_EQ(pool.TotalAllocatedCount(), 2);

    // Many frees and reserves through the ring keep the order.
    std::vector<std::shared_ptr<Widget>> out;
    // Both a and b are out, so these 20 are all new, and the available queue, which has held two
    // at most, must now take 20.
    for (int i = 0; i < 20; ++i) out.push_back(pool.ReserveInstance());
    for (auto& w : out) pool.FreeInstance(w);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pool.ReserveInstance(), out[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PoolTest, ContainerPoolsEmptyWhatComesBackThePlainPoolDoesNot) {
    auto list = PoolList<int>::Reserve();
    list->assign({1, 2, 3});
    // Emptying must keep the vector's storage, so the capacity is noted here and compared after
    // the reuse.
    const auto capacity = list->capacity();
    PoolList<int>::Free(list);
    auto again = PoolList<int>::Reserve();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
    again->push_back(4);
    PoolListExtensions::EFreeFromPool<int>(again);
    // Both list and again point to the same vector, so looking through list right after the free
    // shows that emptying happens on free, not on the next reserve.
    EXPECT_TRUE(list->empty());

    auto dict = PoolDictionary<int, float>::Reserve();
    (*dict)[4] = 1.0f;
    PoolDictionary<int, float>::Free(dict);
    // The extra parentheses keep the comma in the template arguments from splitting the macro
    // argument.
    EXPECT_TRUE((PoolDictionary<int, float>::Reserve()->empty()));

    auto queue = Pool<std::queue<int>>::Reserve();
    queue->push(7);
    Pool<std::queue<int>>::Free(queue);
    // The 7 is still inside: with the plain pool, whoever reserves the queue has to empty it.
    EXPECT_EQ(Pool<std::queue<int>>::Reserve()->size(), 1u);

    // The list pool and the plain pool of lists are one shared pool.
    EXPECT_EQ(PoolList<int>::Instance(), Pool<std::vector<int>>::Instance());
}

// Emptying hangs on the type, through EmptiedOnFree, and not on the accessor used. Each half needs
// a type of its own, since a shared pool that one accessor has already set up would prove nothing
// about the other.
TEST_F(PoolTest, CellGroupsComeBackEmptyWhicheverAccessorCameFirst) {
    auto viaPlain = Pool<OtherCellGroup>::Reserve();
    viaPlain->cells = {1, 2};
    Pool<OtherCellGroup>::Free(viaPlain);
    EXPECT_TRUE(PoolHexCellGroup<OtherCellGroup>::Reserve()->cells.empty());

    auto viaGroupPool = PoolHexCellGroup<FakeCellGroup>::Reserve();
    viaGroupPool->cells = {3};
    PoolHexCellGroup<FakeCellGroup>::Free(viaGroupPool);
    EXPECT_TRUE(Pool<FakeCellGroup>::Reserve()->cells.empty());
}

TEST_F(PoolTest, MaximumBoundsTrackedInstancesNotReservations) {
    Pool<std::vector<int>> pool(nullptr, 2);
    auto a = pool.ReserveInstance();
    auto b = pool.ReserveInstance();
    auto c = pool.ReserveInstance();  // goes out untracked
    // Three instances are out, but the limit of 2 holds for tracking: c counts in the total and
    // not among the reserved.
    EXPECT_EQ(pool.ReservedCount(), 2);
    EXPECT_EQ(pool.TotalAllocatedCount(), 3);
    pool.FreeInstance(c);
    EXPECT_EQ(pool.AvailableCount(), 0);  // dropped, not kept
    EXPECT_TRUE(asserts.empty());
    pool.FreeInstance(c);
    EXPECT_EQ(asserts, (std::vector<std::string>{notAllocated}));

    // A second free of a queued instance, and a null, are refused the same way.
    pool.FreeInstance(a);
    pool.FreeInstance(a);
    pool.FreeInstance(nullptr);
    // One refusal for the second free of c, one for the second free of a, one for the null.
    EXPECT_EQ(asserts.size(), 3u);
    EXPECT_EQ(pool.AvailableCount(), 1);

    // Removing b ends its tracking without queuing it: reserved falls from 1 to 0 and available
    // stays at 1.
    pool.RemoveReservedInstance(b);
    EXPECT_EQ(pool.ReservedCount(), 0);
    EXPECT_EQ(pool.AvailableCount(), 1);
}

TEST_F(PoolTest, EnsureSizeCreatorsAddedInstancesAndClear) {
    Pool<Widget> pool;
    auto kept = pool.ReserveInstance();
    pool.FreeInstance(pool.ReserveInstance());
    // Takes the instance freed just above. The result is discarded, yet the pool goes on counting
    // it as reserved.
    pool.ReserveInstance();
    pool.FreeInstance(kept);  // one tracked, one available
    // Two instances exist, so three more are made to reach 5.
    pool.EnsurePoolSize(5);
    EXPECT_EQ(pool.AvailableCount() + pool.ReservedCount(), 5);
    EXPECT_EQ(pool.TotalAllocatedCount(), 5);

    int made = 0;
    Pool<Widget> numbered([&made] {
        auto w = std::make_shared<Widget>();
        w->value = ++made;
        return w;
    });
    EXPECT_EQ(numbered.ReserveInstance()->value, 1);
    auto outside = std::make_shared<Widget>();
    // An added instance goes out before the creator is asked again, and it does not count as
    // allocated: the total stays at 1.
    numbered.AddInstance(outside);
    EXPECT_EQ(numbered.ReserveInstance(), outside);
    EXPECT_EQ(numbered.TotalAllocatedCount(), 1);

    auto shared = Pool<Widget>::Instance();
    auto reserved = Pool<Widget>::Reserve();
    Pool<Widget>::Free(Pool<Widget>::Reserve());
    // One instance is out and one is available. Clear drops the available one and puts a new pool
    // behind Instance, while shared still reads the old pool.
    shared->Clear();
    EXPECT_EQ(shared->AvailableCount(), 0);
    EXPECT_EQ(shared->ReservedCount(), 1);  // tracked instances stay with the old pool
    EXPECT_NE(Pool<Widget>::Instance(), shared);
    EXPECT_EQ(Pool<Widget>::Instance()->TotalAllocatedCount(), 0);
    Pool<Widget>::Instance()->Clear();  // clearing the shared pool through itself is safe
    EXPECT_TRUE(asserts.empty());
}

}  // namespace
}  // namespace Velmora::Tools
