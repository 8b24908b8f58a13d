/*
 * Exercises the ordering, lifetime and slot reuse of events, then the log that publishes its
 * messages through one. Handlers append to a local vector or counter captured by reference, so the
 * recorded sequence shows which of them ran and in what order. A Subscription object keeps its
 * handler connected; resetting, overwriting or destroying it ends the connection. The log is
 * static state shared by the process, so its test resets it before and after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Engine {
namespace {

TEST(Event, RunsHandlersInSubscriptionOrderAndEndsWithTheSubscription) {
    Event<int> onValue;
    std::vector<int> seen;
    Subscription a = onValue.Subscribe([&](int v) { seen.push_back(v); });
    {
        Subscription b = onValue.Subscribe([&](int v) { seen.push_back(v * 10); });
        // Both subscriptions are alive here, so this adds 1 and then 1 * 10; after the inner scope
        // closes, the second raise adds only 2.
        onValue.Raise(1);
    }
    onValue.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(onValue.HandlerCount(), 1u);
}

TEST(Event, SubscribingOrUnsubscribingDuringARaiseIsSafe) {
    Event<> onPing;
    std::vector<char> seen;
    // `late` and `second` are declared ahead of `first` because its handler captures them by
    // reference and changes both in the middle of a raise.
    Subscription late;
    Subscription second;
    Subscription first = onPing.Subscribe([&] {
        seen.push_back('a');
        second.Reset();  // unsubscribed before its turn: skipped in this raise
        late = onPing.Subscribe([&] { seen.push_back('l'); });  // waits for the next raise
    });
    second = onPing.Subscribe([&] { seen.push_back('b'); });
    onPing.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'a'}));
    seen.clear();
    // Ending `first` keeps its handler from running again in the second raise, where it would
    // overwrite `late` with another subscription.
    first.Reset();
    onPing.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'l'}));
}

TEST(Event, SurvivesItsOwnDestructionFromAHandler) {
    auto holder = std::make_unique<Event<>>();
    int calls = 0;
    Subscription a = holder->Subscribe([&] {
        ++calls;
        // Destroys the event while its own Raise is still running; the handler after this one must
        // still get its turn, which makes two calls.
        holder.reset();
    });
    Subscription b = holder->Subscribe([&] { ++calls; });
    holder->Raise();
    EXPECT_EQ(calls, 2);
    // The subscription outlives its event and has to notice that there is nothing left to be
    // subscribed to.
    EXPECT_FALSE(a.Active());
}

// Ended slots are handed to later handlers; the subscriptions of the handlers that had them must not
// reach the newcomers, the order stays that of subscription, and an ended handler's captures go.
TEST(Event, ARecycledSlotBelongsToItsNewHandlerOnly) {
    Event<int> onValue;
    std::vector<int> seen;
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    // Once the local pointer is reset below, the handler's copy is the only owner, so `watch`
    // expires exactly when the handler's captures are destroyed.
    Subscription stale = onValue.Subscribe([&seen, captured](int v) { seen.push_back(v + *captured); });
    captured.reset();
    Subscription first = onValue.Subscribe([&](int v) { seen.push_back(v); });
    onValue.Clear();  // `stale` and `first` still hold their slots, ended
    EXPECT_TRUE(watch.expired());
    Subscription a = onValue.Subscribe([&](int v) { seen.push_back(v * 10); });
    Subscription b = onValue.Subscribe([&](int v) { seen.push_back(v * 100); });
    // The old subscriptions end only after `a` and `b` exist, one by Reset and one by assignment;
    // neither way may remove a newcomer.
    stale.Reset();
    first = Subscription();
    EXPECT_FALSE(stale.Active());
    EXPECT_TRUE(a.Active());
    onValue.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{10, 100}));
    a.Reset();
    // Even if `c` takes the slot that `a` gave up, it subscribed after `b` and runs after it:
    // raising 2 adds 200, then 2000.
    Subscription c = onValue.Subscribe([&](int v) { seen.push_back(v * 1000); });
    onValue.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{10, 100, 200, 2000}));
    EXPECT_EQ(onValue.HandlerCount(), 2u);
}

TEST(PlatformLog, DeliversMessagesWithTypeAndAssertReturns) {
    PlatformLog::Reset();
    PlatformLog::SetEcho(false);
    std::vector<LogMessage> got;
    Subscription s = PlatformLog::OnMessage().Subscribe([&](const LogMessage& m) {
        got.push_back(m);
        PlatformLog::Write(LogType::Log, "from a listener");  // no recursion
    });
    PlatformLog::Write(LogType::Warning, "careful", "ctx");
    PlatformLog::Assert("Fuel should never be negative");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, LogType::Warning);
    EXPECT_EQ(got[0].context, "ctx");
    EXPECT_EQ(got[1].type, LogType::Assert);
    EXPECT_EQ(got[1].text, "Fuel should never be negative");
    EXPECT_FALSE(got[1].stackTrace.empty());
    PlatformLog::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
