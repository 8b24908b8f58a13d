/*
 * Exercises a set of numeric attributes whose values are computed from a base value and a list of
 * modifiers. Modifiers are added, changed, prolonged, stepped in time and removed by key, source
 * and sub key, and the tests check both the resulting value and the events raised on the way. The
 * fixture turns events into short texts in one list, so their order can be compared as a whole,
 * and it collects asserts and warnings from the platform log. The last tests cover changes made
 * from inside a step, copying between sets and text output.
 */
#include "1_foundation/tools/AttributeModifierTypeExtensions.h"
#include "1_foundation/tools/ModifiableAttributes.h"

#include "1_foundation/engine/PlatformLog.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {
namespace {

enum class Stat { Life, Shield, Speed, Stealth };

// The set's messages name an attribute by this text, as in the assert that ends in "Stealth".
std::string_view ToString(Stat stat) {
    switch (stat) {
        case Stat::Life:
            return "Life";
        case Stat::Shield:
            return "Shield";
        case Stat::Speed:
            return "Speed";
        case Stat::Stealth:
            return "Stealth";
    }
    // Reached only for a value that matches no enumerator, since each case above returns.
    return "?";
}

using Type = AttributeModifierType;
using Set = ModifiableAttributes<Stat>;

// Records the set's events in one line, in the order they come, and the log's asserts.
class AttributesTest : public ::testing::Test {
protected:
    // The handlers are attached before a test creates any attribute, so events from the first call
    // onwards are seen.
    void SetUp() override {
        Engine::PlatformLog::SetEcho(false);
        logSub = Engine::PlatformLog::OnMessage().Subscribe([this](const Engine::LogMessage& m) {
            if (m.type == Engine::LogType::Assert) asserts.push_back(m.text);
            if (m.type == Engine::LogType::Warning) warnings.push_back(m.text);
        });
        subs.push_back(set.OnAttributeChanged.Subscribe([this](Stat s, float previous, float now) {
            events.push_back("changed " + std::string(ToString(s)) + " " + Text(previous) + "->" + Text(now));
        }));
        subs.push_back(set.OnModifierAdded.Subscribe([this](Stat s, const Set::Modifier& m) {
            events.push_back("added " + std::string(ToString(s)) + " " + m.Key().value_or("<null>"));
        }));
        subs.push_back(set.OnModifierRemoved.Subscribe([this](Stat s, const Set::Modifier& m) {
            events.push_back("removed " + std::string(ToString(s)) + " " + m.Key().value_or("<null>"));
        }));
    }
    // Undoes the echo setting, which is static and would carry over into other tests.
    void TearDown() override { Engine::PlatformLog::Reset(); }

    static std::string Text(float v) { return Detail::FloatText(v); }
    // Hands the events over and leaves the list empty, so an expectation covers just what happened
    // since the call before.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // Members are destroyed in reverse order, so the subscriptions below go before the set and the
    // lists their handlers write to.
    Set set;
    std::vector<std::string> events;
    std::vector<std::string> asserts;
    std::vector<std::string> warnings;
    std::vector<Engine::Subscription> subs;
    Engine::Subscription logSub;
    // Only the addresses of these two matter. They stand for two different sources of modifiers.
    int unitA = 0;
    int unitB = 0;
};

TEST_F(AttributesTest, FoldsLastSetElseSumPlusProductTimesBase) {
    set.SetBaseValue(Stat::Life, 10.0f);
    EXPECT_TRUE(TakeEvents().empty());  // creation raises nothing
    set.AddModifier("a", nullptr, Stat::Life, Type::Multiply, 1.5f);
    set.AddModifier("b", nullptr, Stat::Life, Type::Add, 2.0f);
    set.AddModifier("c", nullptr, Stat::Life, Type::Multiply, 2.0f);
    // The sum of the Add values plus the base times the product of the Multiply values: 2 + 10 *
    // 1.5 * 2 = 32.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 32.0f);
    // One Set modifier overrides the whole sum. With several, the last added wins, and removing it
    // uncovers the one before, so 7 falls back to 5.
    set.AddModifier("set5", nullptr, Stat::Life, Type::Set, 5.0f);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 5.0f);
    set.AddModifier("set7", nullptr, Stat::Life, Type::Set, 7.0f);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 7.0f);
    set.RemoveModifierFrom("set7", Stat::Life);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 5.0f);
    // The flag asks for the base value, which the modifiers leave untouched.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life, true), 10.0f);

    // The value-changed event comes before the added or removed one.
    TakeEvents();
    set.AddModifier("set9", nullptr, Stat::Life, Type::Set, 9.0f);
    set.RemoveModifierFrom("set9", Stat::Life);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"changed Life 5->9", "added Life set9",
                                                      "changed Life 9->5", "removed Life set9"}));
    // A modifier that leaves the value alone raises no value change.
    set.AddModifier("zero", nullptr, Stat::Life, Type::Add, 0.0f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"added Life zero"}));
    // Every base write refolds; the fold is not clamped.
    set.RemoveModifierFrom("set5", Stat::Life);
    set.SetBaseValue(Stat::Life, -4.0f);
    // With the last Set gone, the earlier modifiers count again: Add gives 2 + 0 and Multiply
    // gives 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 2.0f + 3.0f * -4.0f);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(AttributesTest, TimedModifierLeavesAtTheEndOfTheStepItsCountdownEnds) {
    set.SetBaseValue(Stat::Speed, 1.0f);
    set.AddModifier("boost", &unitA, Stat::Speed, Type::Add, 3.0f, 2.0f);
    TakeEvents();
    // Three steps of 0.5 s use up 1.5 of the 2 seconds, so the boost still counts in full after
    // each.
    for (int step = 0; step < 3; ++step) {
        set.Update(0.5f);
        EXPECT_FLOAT_EQ(set.GetValue(Stat::Speed), 4.0f) << step;
    }
    EXPECT_FLOAT_EQ(set.GetAttributeItem(Stat::Speed)->Modifiers()[0].modifierTimer.TimeLeft(), 0.5f);
    EXPECT_TRUE(TakeEvents().empty());
    // The fourth step brings the countdown to zero, and the modifier is gone by the time Update
    // returns.
    set.Update(0.5f);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Speed), 1.0f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"changed Speed 4->1", "removed Speed boost"}));
    EXPECT_FALSE(set.HasModifierFrom("boost"));
}

TEST_F(AttributesTest, RatePerSecondActsOverEveryStepAndItsGainStays) {
    set.SetBaseValue(Stat::Shield, 0.0f);
    // The value is a rate, 2 per second, for a duration of 1 second.
    set.AddModifier("regen", nullptr, Stat::Shield, Type::AddBySeconds, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Shield), 0.0f);  // no part in the fold
    for (int step = 0; step < 3; ++step) set.Update(0.4f);
    // The countdown ends inside the third step, but that step counts in full: 3 * 0.4 * 2 = 2.4
    // and not 2.0. The gain is written into the base, so it outlives the modifier.
    EXPECT_NEAR(set.GetValue(Stat::Shield, true), 2.4f, 1e-5f);
    EXPECT_NEAR(set.GetValue(Stat::Shield), 2.4f, 1e-5f);
    EXPECT_FALSE(set.HasModifierFrom("regen"));
    // With the modifier gone, another step adds nothing.
    set.Update(0.4f);
    EXPECT_NEAR(set.GetValue(Stat::Shield), 2.4f, 1e-5f);
}

TEST_F(AttributesTest, DurationZeroOrNegativeNeverEnds) {
    set.SetBaseValue(Stat::Life, 1.0f);
    set.AddModifier("zero", nullptr, Stat::Life, Type::Add, 1.0f, 0.0f);
    set.AddModifier("neg", nullptr, Stat::Life, Type::Add, 1.0f, -3.0f);
    // Only the negative duration is reported; zero is accepted silently.
    ASSERT_EQ(asserts.size(), 1u);
    EXPECT_EQ(asserts[0], "Timer duration must be greater than zero, it's equal to -3");
    for (int i = 0; i < 10; ++i) set.Update(1.0f);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 3.0f);
    // Both count as timed.
    set.ClearTimedModifiers();
    // The two had outlasted ten seconds of steps, yet this call removes them both, leaving the
    // base of 1.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 1.0f);
}

TEST_F(AttributesTest, ModifyFreezesOrRestartsAndProlongateKeepsKindAndValue) {
    set.SetBaseValue(Stat::Life, 10.0f);
    set.AddModifier("slow", &unitA, Stat::Life, Type::Add, 1.0f, 2.0f);
    set.Update(0.5f);
    TakeEvents();
    // Freeze: new kind and value, same time left, no longer running down, still timed.
    set.ModifyOrAddModifier("slow", &unitA, Stat::Life, Type::Multiply, 2.0f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"changed Life 11->20"}));
    for (int i = 0; i < 10; ++i) set.Update(1.0f);
    const auto& timer = set.GetAttributeItem(Stat::Life)->Modifiers()[0].modifierTimer;
    // 2 seconds less the 0.5 used before the freeze; the ten later steps took nothing off.
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1.5f);
    // Another source does not match while the source is checked; it does when it is not.
    set.ModifyOrAddModifier("slow", &unitB, Stat::Life, Type::Add, 5.0f, 3.0f);
    EXPECT_EQ(set.GetAttributeItem(Stat::Life)->Modifiers().size(), 2u);
    // The last argument turns the source check off, so both "slow" modifiers match and become Add
    // 1: 10 + 1 + 1 = 12. Changing just one would have left the other's 5 in the sum.
    set.ModifyOrAddModifier("slow", &unitB, Stat::Life, Type::Add, 1.0f, 3.0f, std::nullopt, false);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 12.0f);
    EXPECT_FLOAT_EQ(set.GetAttributeItem(Stat::Life)->Modifiers()[0].modifierTimer.TimeLeft(), 3.0f);

    // The modifier from unitA matches, so its time grows from 3 to 3 + 2 = 5 seconds. The Set kind
    // and the 99 are ignored, as they are meant for the case where a modifier has to be added.
    set.ProlongateOrAddModifier("slow", &unitA, Stat::Life, Type::Set, 99.0f, 2.0f);
    const auto& first = set.GetAttributeItem(Stat::Life)->Modifiers()[0];
    EXPECT_EQ(first.Type(), Type::Add);
    EXPECT_FLOAT_EQ(first.Value(), 1.0f);
    EXPECT_FLOAT_EQ(first.modifierTimer.TimeLeft(), 5.0f);
    // Nothing matches: a new modifier, with the given kind and value.
    set.ProlongateOrAddModifier("haste", nullptr, Stat::Life, Type::Add, 4.0f, 1.0f);
    // The 12 from before plus the new 4.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 16.0f);
    // Prolonging a permanent modifier changes nothing.
    set.AddModifier("perm", nullptr, Stat::Life, Type::Add, 0.0f);
    set.ProlongateOrAddModifier("perm", nullptr, Stat::Life, Type::Add, 1.0f, 5.0f);
    EXPECT_FALSE(set.GetAttributeItem(Stat::Life)->Modifiers().back().IsTimed());
}

TEST_F(AttributesTest, ClearTimedAlsoTakesSameKeyAndSourcePermanentOnes) {
    set.SetBaseValue(Stat::Life, 0.0f);
    // The values are powers of two, so the sum left at the end tells exactly which modifiers
    // survived.
    set.AddModifier("stun", &unitA, Stat::Life, Type::Add, 1.0f);  // permanent, same key and source
    set.AddModifier("stun", &unitA, Stat::Life, Type::Add, 2.0f, 5.0f, "x");  // timed
    set.AddModifier("stun", &unitB, Stat::Life, Type::Add, 4.0f);             // other source: stays
    set.AddModifier("burn", nullptr, Stat::Life, Type::Add, 8.0f, 5.0f);      // timed, no source
    // The timed "burn" has no source, and a null source matches any, so this permanent one is
    // removed along with it although it has a source of its own.
    set.AddModifier("burn", &unitB, Stat::Life, Type::Add, 16.0f);            // goes with it
    set.AddModifier("t1", nullptr, Stat::Life, Type::Add, 32.0f, 3.0f);
    set.AddModifier("t2", nullptr, Stat::Life, Type::Add, 64.0f, 3.0f);
    set.ClearTimedModifiers();
    // Only the "stun" from unitB remains: it is permanent, and its source differs from that of the
    // timed "stun".
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 4.0f);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(AttributesTest, KeySourceAndSubKeyMatching) {
    set.SetBaseValue(Stat::Life, 0.0f);
    set.SetBaseValue(Stat::Shield, 0.0f);
    // The -1 fills the place of the duration, so that a sub key can be given after it.
    set.AddModifier("ab", &unitA, Stat::Life, Type::Add, 1.0f, -1.0f, "one");
    set.AddModifier(std::nullopt, nullptr, Stat::Shield, Type::Add, 2.0f);
    set.AddModifier("ab", &unitB, Stat::Shield, Type::Add, 4.0f);

    EXPECT_FALSE(set.HasModifierFrom("ab", &unitA, "two"));
    EXPECT_TRUE(set.HasModifierFrom("ab", &unitA, "one"));
    // Without a source or sub key, the key alone decides.
    EXPECT_TRUE(set.HasModifierFrom("ab"));
    EXPECT_FALSE(set.HasModifierFrom("AB"));  // case-sensitive
    EXPECT_TRUE(set.HasModifier("ab", &unitA, Stat::Life));
    EXPECT_FALSE(set.HasModifier("ab", &unitA, Stat::Shield));

    // Lists and walks take an absent key as any key; removals take it as the absent key only.
    std::vector<Set::Modifier> found;
    set.AddModifiersToList(found);
    EXPECT_EQ(found.size(), 3u);
    found.clear();
    // The key is left open and the source given, so only the "ab" from unitB is copied.
    set.AddModifiersToList(found, std::nullopt, &unitB);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FLOAT_EQ(found[0].Value(), 4.0f);
    int visited = 0;
    // The walk stops at the first modifier that fails. The values come as 1, 2, 4; the 2 fails, so
    // the 4 is never visited.
    EXPECT_FALSE(set.EveryModifiers([&](const Set::Modifier& m) { return ++visited, m.Value() < 2.0f; }));
    EXPECT_EQ(visited, 2);
    // No modifier on Shield has the key "none", so the predicate is not called and the answer is
    // true.
    EXPECT_TRUE(set.EveryModifiersOf(
        Stat::Shield, [](const Set::Modifier&) { return false; }, "none"));
    visited = 0;
    // Returning false ends the walk, here at the second modifier.
    set.ForEachModifier([&](const Set::Modifier&) { return ++visited < 2; });
    EXPECT_EQ(visited, 2);

    set.RemoveModifierFrom(std::nullopt);
    // Shield loses the 2 that had no key and keeps the 4; the keyed modifier on Life is untouched.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Shield), 4.0f);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 1.0f);
    set.RemoveModifiers(found[0]);  // a handed-out copy finds its own attribute
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Shield), 0.0f);
}

TEST_F(AttributesTest, MissingAttributeReportsAndYieldsNeutralValues) {
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Stealth), 0.0f);
    EXPECT_FALSE(set.GetBoolValue(Stat::Stealth));
    EXPECT_EQ(set.GetAttributeItem(Stat::Stealth), nullptr);
    EXPECT_TRUE(set.EveryModifiersOf(Stat::Stealth, [](const Set::Modifier&) { return false; }));
    // One report from each of the four calls above, none of which creates the attribute.
    EXPECT_EQ(asserts.size(), 4u);
    for (const auto& text : asserts) EXPECT_EQ(text, "Trying to get a non existent attribute value: Stealth");
    asserts.clear();
    set.ModifyOrAddModifier("k", nullptr, Stat::Stealth, Type::Add, 1.0f);
    // Modifying finds no attribute, and the add it falls back to finds none either, so the same
    // problem is reported twice.
    EXPECT_EQ(asserts.size(), 2u);  // the modify and then the add
    asserts.clear();
    // Asking whether a modifier exists is no error on a missing attribute, so this must not add an
    // assert.
    EXPECT_FALSE(set.HasModifier("k", nullptr, Stat::Stealth));
    set.EnsureAttributeInitialization(Stat::Stealth, 3.0f);
    // The attribute exists by now, so the second starting value is ignored and 3 stays.
    set.EnsureAttributeInitialization(Stat::Stealth, 5.0f);
    EXPECT_TRUE(asserts.empty());
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Stealth), 3.0f);
    // The failed add was dropped, not kept for when the attribute would appear.
    EXPECT_FALSE(set.HasModifierFrom("k"));
}

TEST_F(AttributesTest, BooleansAreOneAndZero) {
    set.SetBaseValue(Stat::Stealth, false);
    EXPECT_FALSE(set.GetBoolValue(Stat::Stealth));
    // A boolean takes the place of kind and value. It is stored as a Set modifier, so it overrides
    // the base until its one second is over.
    set.AddModifier("cloak", nullptr, Stat::Stealth, true, 1.0f);
    EXPECT_TRUE(set.GetBoolValue(Stat::Stealth));
    EXPECT_EQ(set.GetAttributeItem(Stat::Stealth)->Modifiers()[0].Type(), Type::Set);
    set.Update(1.0f);
    EXPECT_FALSE(set.GetBoolValue(Stat::Stealth));
    set.SetBaseValue(Stat::Life, 2);  // a whole number is a float base, not a boolean
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 2.0f);
}

TEST_F(AttributesTest, ChangesMadeByHandlersDuringAStepWaitForItsEnd) {
    set.SetBaseValue(Stat::Shield, 0.0f);
    set.SetBaseValue(Stat::Life, 0.0f);
    set.AddModifier("drain", nullptr, Stat::Shield, Type::AddBySeconds, 1.0f);
    set.AddModifier("cap", nullptr, Stat::Shield, Type::Add, 0.0f, 5.0f);
    std::vector<std::size_t> countsSeen;
    bool done = false;
    auto handler = set.OnAttributeChanged.Subscribe([&](Stat s, float, float now) {
        // The flag keeps the handler to one run. The changes it asks for take effect at the end of
        // the step and raise another value change for Shield, which would call it again.
        if (s != Stat::Shield || now < 2.0f || done) return;
        done = true;
        // Twice over, from inside the step: each modifier is marked once.
        set.RemoveModifierFrom("drain", Stat::Shield);
        // The form without an attribute searches the whole set, so it finds the same modifier a
        // second time.
        set.RemoveModifierFrom(std::string_view("drain"));
        set.AddModifier("late", nullptr, Stat::Shield, Type::Add, 10.0f);
        countsSeen.push_back(set.GetAttributeItem(Stat::Shield)->Modifiers().size());
    });
    // The drain adds 1 per second to the base, so Shield reaches 2 in the second step and the
    // handler acts there.
    set.Update(1.0f);
    set.Update(1.0f);
    TakeEvents();
    ASSERT_EQ(countsSeen.size(), 1u);
    EXPECT_EQ(countsSeen[0], 2u);  // nothing entered or left inside the step
    const auto& modifiers = set.GetAttributeItem(Stat::Shield)->Modifiers();
    ASSERT_EQ(modifiers.size(), 2u);
    EXPECT_EQ(*modifiers[0].Key(), "cap");
    EXPECT_EQ(*modifiers[1].Key(), "late");
    // The two seconds of drain stay in the base, "cap" adds 0 and "late" adds 10.
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Shield), 12.0f);
    // Detaches the first handler before the next part, which needs its own.
    handler.Reset();

    // A handler that clears the attribute being stepped does not pull it from under the step.
    auto clearer = set.OnAttributeChanged.Subscribe([&](Stat s, float, float) {
        if (s == Stat::Life) set.ClearValue(Stat::Life);
    });
    // Adding a rate leaves the value alone, so the handler first runs inside Update, when the step
    // takes Life from 0 to 1.
    set.AddModifier("tick", nullptr, Stat::Life, Type::AddBySeconds, 1.0f);
    set.Update(1.0f);
    EXPECT_FALSE(set.HasInitializedValueFor(Stat::Life));
    EXPECT_TRUE(set.HasInitializedValueFor(Stat::Shield));
}

TEST_F(AttributesTest, ClearValueStopsRelayingAndClearModifiersEmptiesEverything) {
    set.SetBaseValue(Stat::Life, 1.0f);
    set.SetBaseValue(Stat::Shield, 1.0f);
    set.AddModifier("a", nullptr, Stat::Life, Type::Add, 1.0f);
    set.AddModifier("b", nullptr, Stat::Life, Type::Add, 2.0f);
    set.AddModifier("c", nullptr, Stat::Shield, Type::Add, 4.0f, 3.0f);
    TakeEvents();
    set.ClearModifiers();
    // Attributes are taken in the order they were created, and within each the last modifier goes
    // first. Life falls from 1 + 1 + 2 to 2 and then to 1.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"changed Life 4->2", "removed Life b", "changed Life 2->1",
                                        "removed Life a", "changed Shield 5->1", "removed Shield c"}));
    // Holding the item keeps it alive after the set has let go of it.
    auto kept = set.GetAttributeItem(Stat::Life);
    set.ClearValue(Stat::Life);
    // The item still accepts a modifier, but the set has stopped passing on its events, so the
    // list stays empty.
    kept->AddAttributeModifier(Type::Add, 1.0f, "stray", nullptr);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(set.AttributesDict().size(), 1u);
    set.SetBaseValue(Stat::Life, 0.0f);  // comes back after the attributes that stayed
    // The attributes are kept in order of creation, not by enum value, so Life now follows Shield.
    EXPECT_EQ(set.AttributesDict().back().first, static_cast<int>(Stat::Life));
}

TEST_F(AttributesTest, CopyingAndRemovingTheModifiersOfAnotherSet) {
    Set other;
    other.SetBaseValue(Stat::Life, 0.0f);
    // Given a duration and a sub key on purpose, as neither is carried over by the copy.
    other.AddModifier("aura", &unitA, Stat::Life, Type::Add, 3.0f, 2.0f, "sub");
    set.SetBaseValue(Stat::Life, 1.0f);
    set.AddModifiersFrom(other);
    const auto& copied = set.GetAttributeItem(Stat::Life)->Modifiers();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_FALSE(copied[0].IsTimed());
    EXPECT_FALSE(copied[0].SubKey().has_value());
    EXPECT_EQ(copied[0].Source(), &unitA);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 4.0f);
    // The list grows while it is being read here. The modifier that was there is copied once,
    // giving 1 + 3 + 3 = 7.
    set.AddModifiersFrom(set);  // from itself: doubles once, no endless walk
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 7.0f);
    // Both copies go, although neither has the sub key or the timer of the original in the other
    // set.
    set.RemoveModifiersFrom(other);
    EXPECT_FLOAT_EQ(set.GetValue(Stat::Life), 1.0f);
}

TEST_F(AttributesTest, TextForms) {
    set.SetBaseValue(Stat::Life, 0.0f);
    set.AddModifier("shield-boost", nullptr, Stat::Life, Type::Add, 2.5f, 2.0f);
    set.AddModifier(std::nullopt, nullptr, Stat::Life, Type::Multiply, 1.5f);
    set.Update(0.5f);
    const auto& modifiers = set.GetAttributeItem(Stat::Life)->Modifiers();
    // A timed modifier ends with the time left and the full duration: 2 less the step of 0.5 gives
    // 1.5 of 2 seconds.
    EXPECT_EQ(modifiers[0].ToString(), "AttributeModifier<Stat>:Add#shield-boost=2.5(1.5/2s)");
    // An absent key leaves nothing after the sign, and a permanent modifier has no time part.
    EXPECT_EQ(modifiers[1].ToString(), "AttributeModifier<Stat>:Multiply#=1.5");

    const struct {
        Type type;
        // AddBySeconds has no short sign. It yields the text "ERROR" and a warning, the only one
        // expected from the four calls.
        std::string_view text;
    } cases[] = {{Type::Multiply, "x"}, {Type::Add, "+"}, {Type::Set, "="}, {Type::AddBySeconds, "ERROR"}};
    for (const auto& c : cases)
        EXPECT_EQ(AttributeModifierTypeExtensions::ToShortDescription(c.type), c.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Unkown Attribute Modifier Type: AddBySeconds"}));
}

}  // namespace
}  // namespace Velmora::Tools
