/*
 * Exercises a set of shared pointers that passes on the update events of the items it holds. The
 * fixture turns the set's four events into a text log such as "+a" or "~a", so one comparison
 * checks what was raised and in what order. Touch raises an item's event by hand, which reveals
 * whether the set is still subscribed to it.
 */
#include "1_foundation/tools/IWatchedSetItem.h"
#include "1_foundation/tools/WatchedSet.h"

#include "1_foundation/engine/PlatformLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

// A translation-like item: equal when the keys are equal.
struct Entry : IWatchedSetItem<Entry> {
    explicit Entry(std::string k) : key(std::move(k)) {}
    Engine::Event<Entry&>& OnUpdated() override { return onUpdated; }
    void Touch() { onUpdated.Raise(*this); }
    bool operator==(const Entry& other) const { return key == other.key; }

    std::string key;
    Engine::Event<Entry&> onUpdated;
};
using EntryPtr = std::shared_ptr<Entry>;

class WatchedSetTest : public ::testing::Test {
protected:
    void Watch(WatchedSet<Entry>& set) {
        subs.push_back(set.OnItemAdded.Subscribe([this](const EntryPtr& e) { log.push_back("+" + e->key); }));
        subs.push_back(
            set.OnItemRemoved.Subscribe([this](const EntryPtr& e) { log.push_back("-" + e->key); }));
        subs.push_back(
            set.OnItemUpdated.Subscribe([this](const EntryPtr& e) { log.push_back("~" + e->key); }));
        subs.push_back(set.OnCleared.Subscribe([this] { log.push_back("clear"); }));
    }
    std::vector<std::string> log;
    // Declared after log, so the handlers that write to log are let go before it is destroyed.
    std::vector<Engine::Subscription> subs;
};

TEST_F(WatchedSetTest, AddRefusesNullAndEqualItemsAndWatchesWhatItKeeps) {
    WatchedSet<Entry> set;
    Watch(set);
    auto a = std::make_shared<Entry>("a");
    auto twin = std::make_shared<Entry>("a");
    set.Add(a);
    set.Add(twin);
    set.Add(nullptr);
    EXPECT_EQ(set.Count(), 1u);
    // Shared pointers compare by address, so this proves that the first object stayed and the
    // equal twin did not take its place.
    EXPECT_EQ(*set.begin(), a);
    EXPECT_TRUE(set.Contains(twin));
    twin->Touch();  // not in the set
    a->Touch();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "~a"}));
    EXPECT_FALSE(set.IsReadOnly());
}

TEST_F(WatchedSetTest, RemovedItemsAreNoLongerWatched) {
    WatchedSet<Entry> set;
    Watch(set);
    auto a = std::make_shared<Entry>("a");
    auto b = std::make_shared<Entry>("b");
    set.Add(a);
    set.Add(b);
    EXPECT_TRUE(set.Remove(a));
    EXPECT_FALSE(set.Remove(a));
    EXPECT_FALSE(set.Remove(nullptr));
    a->Touch();
    // Removing through an equal item stops watching the entry that left, not the argument.
    auto bTwin = std::make_shared<Entry>("b");
    EXPECT_TRUE(set.Remove(bTwin));
    b->Touch();
    // Neither Touch left a "~" entry, and the two refused removals logged nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "-a", "-b"}));
    set.Clear();
    EXPECT_EQ(log.back(), "clear");  // also when already empty
}

TEST_F(WatchedSetTest, BuiltFromACollectionKeepsDuplicatesAndRaisesNothing) {
    auto a = std::make_shared<Entry>("a");
    const std::vector<EntryPtr> source{a, a, nullptr};
    WatchedSet<Entry> set(source);
    Watch(set);
    EXPECT_EQ(set.Count(), 3u);
    a->Touch();
    // The same pointer is held twice and watched twice, so one Touch logs two updates.
    EXPECT_EQ(log, (std::vector<std::string>{"~a", "~a"}));
    set.Clear();
    a->Touch();
    EXPECT_EQ(log.back(), "clear");

    Engine::PlatformLog::SetEcho(false);
    WatchedSet<Entry> two(source);
    std::vector<EntryPtr> into(4);
    two.CopyTo(into, 1);
    // Three items from index 1 fill the four slots exactly. Slot 0 keeps the null it had, while
    // the last null is the set's own third item.
    EXPECT_EQ(into, (std::vector<EntryPtr>{nullptr, a, a, nullptr}));
    std::vector<EntryPtr> small(2);
    two.CopyTo(small, 0);  // does not fit: reported, nothing copied
    EXPECT_EQ(small, (std::vector<EntryPtr>(2)));
    Engine::PlatformLog::Reset();
}

TEST_F(WatchedSetTest, ASetDyingBeforeItsItemsLeavesThemSilent) {
    auto a = std::make_shared<Entry>("a");
    {
        WatchedSet<Entry> set;
        set.Add(a);
        EXPECT_EQ(a->onUpdated.HandlerCount(), 1u);
    }
    // The item outlives the set, so a handler left behind would run against a destroyed set at the
    // next Touch.
    EXPECT_EQ(a->onUpdated.HandlerCount(), 0u);
    a->Touch();
}

}  // namespace
}  // namespace Velmora::Tools
