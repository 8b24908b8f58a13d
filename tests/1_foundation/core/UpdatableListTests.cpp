/*
 * Pins down the order in which UpdatableList steps, adds, cleans up and removes its entries. Probe
 * entries and the list's own events write to one journal, so a single ElementsAre shows how steps,
 * clean-ups and notifications interleave. Tests hang a hook on a probe to change the list in the
 * middle of a pass, then compare the journal and the remaining names.
 */
#include "1_foundation/core/UpdatableList.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmora::TestSupport::LogCapture;

// A removable entry that writes its steps and clean-up into a shared journal.
class Probe : public IRemovableUpdatable {
public:
    // Keeps a reference to the journal, which must therefore outlive the probe.
    Probe(std::vector<std::string>& _journal, std::string _name)
        : journal(_journal), name(std::move(_name)) {}

    // The step is written down before the hook runs, so whatever the hook journals comes after its
    // "update" line.
    void Update(float) override {
        journal.push_back("update " + name);
        if (onUpdate) onUpdate();
    }
    std::string ToString() const override { return name; }
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return shouldBeRemoved; }
    void CleanUponRemoval() override {
        journal.push_back("clean " + name);
        onRemove.Raise(*this);
    }

    std::vector<std::string>& journal;
    std::string name;
    bool shouldBeRemoved = false;
    // Runs inside the entry's own step, which is how tests reach the list while a pass is under
    // way.
    std::function<void()> onUpdate;
    Engine::Event<IRemovableUpdatable&> onRemove;
};

// A plain entry that cannot ask to leave.
class Plain : public IUpdatable {
public:
    void Update(float _deltaTime) override { total += _deltaTime; }
    float total = 0;
};

class UpdatableListTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> Make(const std::string& _name) { return std::make_shared<Probe>(journal, _name); }
    // Names run on from 'a', so Fill(3) gives a, b and c at positions 0, 1 and 2. The returned
    // pointers keep the probes alive after the list drops them.
    std::vector<std::shared_ptr<Probe>> Fill(int _count) {
        std::vector<std::shared_ptr<Probe>> probes;
        for (int i = 0; i < _count; ++i) {
            probes.push_back(Make(std::string(1, static_cast<char>('a' + i))));
            list.Add(probes.back());
        }
        return probes;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : list) names.push_back(entry->ToString());
        return names;
    }
    // Call it after Fill when the initial additions should stay out of the journal.
    void WatchEvents() {
        added = list.OnUpdatableAdded().Subscribe(
            [this](const UpdatableList::Entry& _e) { journal.push_back("added " + _e->ToString()); });
        removed = list.OnUpdatableRemoved().Subscribe(
            [this](const UpdatableList::Entry& _e) { journal.push_back("removed " + _e->ToString()); });
    }

    // Members are destroyed in reverse order: the subscriptions go first, then the list, and last
    // the journal that probes and handlers write to.
    std::vector<std::string> journal;
    UpdatableList list;
    Engine::Subscription added, removed;
};

TEST_F(UpdatableListTest, FlagRaisedInOwnStepRemovesAfterAdditionsWithCleanUpBeforeEvent) {
    auto probes = Fill(2);
    WatchEvents();
    auto late = Make("late");
    // The marker after Add shows that the call returns before "added late" is raised, so the
    // addition waits until b has been stepped too.
    probes[0]->onUpdate = [&] {
        probes[0]->shouldBeRemoved = true;
        list.Add(late);
        journal.push_back("asked to add late");
    };
    list.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("update a", "asked to add late", "update b", "added late", "clean a",
                                     "removed a"));
    EXPECT_THAT(Names(), ElementsAre("b", "late"));

    journal.clear();
    list.Update(0.1f);
    EXPECT_THAT(journal, ElementsAre("update b", "update late"));  // the newcomer steps from the next pass
}

TEST_F(UpdatableListTest, EntryFlaggedBeforeThePassIsNotSteppedAndLeaves) {
    auto probes = Fill(3);
    probes[1]->shouldBeRemoved = true;
    list.Update(0.1f);
    // There is no "update b", and its clean-up comes only after c has had its step.
    EXPECT_THAT(journal, ElementsAre("update a", "update c", "clean b"));
    EXPECT_THAT(Names(), ElementsAre("a", "c"));
}

TEST_F(UpdatableListTest, RemovalsDuringAPassKeepTheOthersInOrder) {
    auto probes = Fill(7);
    auto extra = Make("x");
    probes[0]->onUpdate = [&] {
        // Position 2 is c and probes[5] is f. Neither request shifts the entries while the pass
        // runs, and x joins at the end.
        list.RemoveAt(2);
        list.Remove(probes[5]);
        list.Add(extra);
    };
    list.Update(0.1f);
    // Entries asked out during the pass are still stepped in it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update f"), 1);
    EXPECT_THAT(Names(), ElementsAre("a", "b", "d", "e", "g", "x"));
}

TEST_F(UpdatableListTest, AskingTwiceForOneEntryInAPassRemovesItOnce) {
    // A flag and explicit requests for the same entry must never take out a neighbour.
    auto probes = Fill(4);
    // Three requests all point at position 1. Carried out one by one on a, b, c, d they would take
    // b, c and d and leave only a.
    probes[1]->onUpdate = [&] {
        probes[1]->shouldBeRemoved = true;
        list.Remove(probes[1]);
        list.RemoveAt(1);
    };
    list.Update(0.1f);
    EXPECT_THAT(Names(), ElementsAre("a", "c", "d"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "clean b"), 1);
}

TEST_F(UpdatableListTest, ClearOutsideAPassRemovesLastFirst) {
    Fill(3);
    WatchEvents();
    list.Clear();
    // Each entry is cleaned up and announced before the one ahead of it is touched.
    EXPECT_THAT(journal, ElementsAre("clean c", "removed c", "clean b", "removed b", "clean a", "removed a"));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(UpdatableListTest, LostOwnerStopsThePassAndEmptiesTheList) {
    auto owner = std::make_shared<int>(0);
    auto probes = Fill(3);
    list.SetNonNullObject(owner);
    list.Update(0.1f);
    EXPECT_EQ(list.Count(), 3);

    journal.clear();
    // Dropping the test's pointer is enough to expire the owner, so the list must not hold a
    // strong reference to it.
    owner.reset();
    list.Update(0.1f);
    // The loss is noticed after the first step, not before the pass: a is still updated, b and c
    // are not, and the list then empties from the back.
    EXPECT_THAT(journal, ElementsAre("update a", "clean c", "clean b", "clean a"));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(UpdatableListTest, OwnerSetToNothingStillArmsTheGuard) {
    Fill(2);
    // An empty weak pointer counts as an owner already lost. That differs from never setting one,
    // as the other tests' lists keep their entries without an owner.
    list.SetNonNullObject(std::weak_ptr<const void>());
    list.Update(0.1f);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(UpdatableListTest, BadRemovalsAreReportedAndChangeNothing) {
    auto probes = Fill(2);
    auto stranger = Make("stranger");
    LogCapture log;
    // Outside a pass, an entry the list doesn't hold and a position past its end are each
    // reported, with no clean-up run.
    list.Remove(stranger);
    list.RemoveAt(5);
    EXPECT_THAT(log.TakeAsserts(),
                ElementsAre("Unable to find updatable in list: stranger",
                            "Trying to remove an updatable with an incorrect index: 5 from [a, b]"));
    EXPECT_THAT(Names(), ElementsAre("a", "b"));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UpdatableListTest, DirectChangesRaiseNothingAndOutOfBoundsBufferIsReported) {
    auto probes = Fill(3);
    WatchEvents();
    auto plain = std::make_shared<Plain>();
    list.Insert(0, plain);
    list.Update(0.5f);
    EXPECT_FLOAT_EQ(plain->total, 0.5f);
    // The result tells whether the entry was found, so a repeated erase gives false.
    EXPECT_TRUE(list.EraseDirect(plain.get()));
    EXPECT_FALSE(list.EraseDirect(plain.get()));
    EXPECT_THAT(journal, ElementsAre("update a", "update b", "update c"));

    // A position buffered during the pass that a direct change has made stale.
    LogCapture log;
    // Position 2 is buffered for c, then the direct erasures of c and b leave only a. When the
    // buffer is worked through, 2 lies past the end and is reported, and a must stay.
    probes[0]->onUpdate = [&] {
        list.RemoveAt(2);
        list.EraseDirect(probes[2].get());
        list.EraseDirect(probes[1].get());
    };
    list.Update(0.5f);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("updatable index to remove out of bounds 2 = 2 - 0"));
    EXPECT_THAT(Names(), ElementsAre("a"));
}

}  // namespace
}  // namespace Velmora
