/*
 * Checks the timer that abilities share and the list that holds them on a unit. The timer tests
 * drive a small probe ability by hand through Update, whose second argument asks for an immediate
 * advance, and read back the timer, the acts and the events. The list tests add real abilities by
 * name, then look at their kinds, the timer picked for display and what the unit passes on when
 * one acts. An ability refers to its unit, so each test sets up the ground and the unit before the
 * ability.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::MakeTarget;

// An ability whose duration, readiness to act and timer activity a test sets.
class ProbeAbility : public HcoAbility {
public:
    // The name Regen merely fills the base constructor; the kind and the duration passed in are
    // what the timer tests depend on.
    ProbeAbility(HexCellObject& _owner, HcoAbilityKind _kind, float _duration)
        : HcoAbility(_kind, HcoAbilityName::Regen, _owner), duration(_duration) {}
    float TimerDuration() const override { return duration; }
    // Both halves must agree: the switch can hold the probe back, but it cannot make it act while
    // the base rule says no.
    bool CanAct() const override { return canAct && BaseCanAct(); }
    // Replaces the base rule outright, so the switch alone decides whether ordinary updates may
    // count.
    bool TimerIsActive() const override { return timerActive; }
    // The switch can add a reason to reset but cannot remove one that the base class finds.
    bool ShouldResetTimer() const override { return resetRule || HcoAbility::ShouldResetTimer(); }
    // Counts and leaves the timer alone, so whatever happens to the timer after an act is the work
    // of Update.
    void Act() override { ++acts; }
    // Sets the timer directly, so neither the step nor the speed factor enters into the starting
    // value.
    void Fill(float _timer) { SetTimer(_timer); }

    float duration;
    bool canAct = true;
    bool timerActive = true;
    bool resetRule = false;
    int acts = 0;
};

// Records the timer events of one ability. The callbacks capture this, so an Events object must
// stay where it was built: a copy or a moved object would leave them writing to the old address.
struct Events {
    explicit Events(HcoAbility& _ability)
        : started(_ability.OnTimerStarted.Subscribe([this](HcoAbility&) { ++startedCount; })),
          reset(_ability.OnTimerReset.Subscribe([this](HcoAbility&) { ++resetCount; })),
          updated(_ability.OnTimerUpdated.Subscribe(
              [this](HcoAbility&, float _timer, float) { lastReported = _timer; })) {}
    int startedCount = 0;
    int resetCount = 0;
    // No timer in these tests is negative, so -1 means that no report has come yet.
    float lastReported = -1.0f;
    // Declared after the counters on purpose to keep: members are built in this order and
    // destroyed in reverse, so the counters exist for as long as the subscriptions that write to
    // them.
    Engine::Subscription started, reset, updated;
};

// Update adds the step, acts each time the duration is reached and goes on with what is left over.
TEST(HcoAbilityTimer, ActionAbilitiesActWhenFullAndCarryTheOverflow) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    struct Case {
        const char* what;
        float duration;
        float startTimer;
        float speedFactor;
        float step;
        bool immediate;
        int acts;
        float timerAfter;
    };
    // First case: 1 + 10 = 11, less 4 twice, leaves 3 after two acts. Second case: 0.75 x 2 = 1.5
    // acts once and leaves 0.5, which is doubled again to 1, acts a second time and leaves 0.
    // Scaling the step just once would give one act and a timer of 0.5.
    const Case cases[] = {
        {"immediate advance acts twice and keeps the rest", 4.0f, 1.0f, 1.0f, 10.0f, true, 2, 3.0f},
        {"the overflow of an ordinary update is scaled again", 1.0f, 0.0f, 2.0f, 0.75f, false, 2, 0.0f},
        {"a duration of zero never acts, the timer grows", 0.0f, 0.0f, 1.0f, 3.0f, false, 0, 3.0f},
        {"a negative duration never acts", -1.0f, 0.0f, 1.0f, 3.0f, false, 0, 3.0f},
        {"a step short of the duration only fills", 5.0f, 0.0f, 1.0f, 4.0f, false, 0, 4.0f},
    };
    for (const Case& c : cases) {
        // A new ability for each case, so neither the timer nor the count of acts carries over.
        ProbeAbility ability(*unit, HcoAbilityKind::Action, c.duration);
        ability.Fill(c.startTimer);
        ability.SetBaseSpeedFactor(c.speedFactor);
        ability.Update(c.step, c.immediate);
        EXPECT_EQ(ability.acts, c.acts) << c.what;
        EXPECT_FLOAT_EQ(ability.Timer(), c.timerAfter) << c.what;
    }
}

// Each pass of the overflow scales the rest again, so a factor of 2 on a step equal to the
// duration would act for ever: the passes are bounded.
TEST(HcoAbilityTimer, AnOverflowThatNeverShrinksStopsAtTheBound) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    ProbeAbility ability(*unit, HcoAbilityKind::Action, 1.0f);
    ability.SetBaseSpeedFactor(2.0f);
    // 1 x 2 = 2 fills the duration of 1 and leaves 1, which is the step it began with, so no pass
    // gets nearer to the end. Only the count of acts is checked, not the timer left at the bound.
    ability.Update(1.0f, false);
    EXPECT_EQ(ability.acts, HcoAbility::MAX_ACTS_PER_UPDATE);
}

// A full timer is kept at the duration, and the time spent waiting beyond it is not saved up for
// further acts.
TEST(HcoAbilityTimer, AFullAbilityWaitsWhileItCannotActAndActsOnTheFirstUpdateItCan) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    ProbeAbility ability(*unit, HcoAbilityKind::Action, 2.0f);
    Events events(ability);
    // The probe's own canAct stays true, so it is the paused ground that holds the act back.
    ground.playing = false;
    ability.Update(5.0f, false);
    EXPECT_EQ(ability.acts, 0);
    EXPECT_FLOAT_EQ(ability.Timer(), 2.0f);
    EXPECT_FLOAT_EQ(events.lastReported, 2.0f);  // the report is capped at the duration
    ground.playing = true;
    // A step of zero adds no time, which shows that the full timer alone is enough to act. The
    // timer ends at 0 and not at 3, so the surplus of the first step of 5 is gone.
    ability.Update(0.0f, false);
    EXPECT_EQ(ability.acts, 1);
    EXPECT_FLOAT_EQ(ability.Timer(), 0.0f);
}

TEST(HcoAbilityTimer, AnImmediateAdvanceIgnoresWhatHoldsOrdinaryUpdatesBack) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    // The stun, the inactive timer, the reset rule and the refusal to act all apply at once. The
    // step of 3 stays below the duration of 10, so the immediate advance shows the timer filling
    // and does not reach an act.
    unit->Stun(&ground, 100.0f);
    ASSERT_TRUE(unit->IsDeactivated());
    ProbeAbility ability(*unit, HcoAbilityKind::Action, 10.0f);
    ability.timerActive = false;
    ability.resetRule = true;
    ability.canAct = false;
    ability.Update(3.0f, false);
    EXPECT_FLOAT_EQ(ability.Timer(), 0.0f);
    ability.Update(3.0f, true);
    EXPECT_FLOAT_EQ(ability.Timer(), 3.0f);
}

TEST(HcoAbilityTimer, TheResetProtectionPausesInsteadOfResettingUnlessForced) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6);
    // The protection is set up by a battleship on the unit's side together with this system.
    ground.battleships = {Team::player};
    ground.systems = {PlayerStatus::AuxiliarySystemType::MutatorZavozad};
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    ProbeAbility ability(*unit, HcoAbilityKind::Action, 10.0f);
    Events events(ability);
    ability.Update(4.0f, false);
    // An unforced reset keeps the 4 seconds already gathered and starts a countdown of 2 instead,
    // without raising the reset event.
    ability.ResetTimer(false);
    EXPECT_FLOAT_EQ(ability.Timer(), 4.0f);
    EXPECT_FLOAT_EQ(ability.DelayCountdown(), 2.0f);
    EXPECT_EQ(events.resetCount, 0);
    // 2 - 1.5 leaves a countdown of 0.5. The next step of 1 uses up that 0.5 and drops its other
    // half, so the timer moves again only with the step after it, from 4 to 5.
    ability.Update(1.5f, false);  // the countdown eats the step, the timer stays
    EXPECT_FLOAT_EQ(ability.Timer(), 4.0f);
    ability.Update(1.0f, false);  // what is left of the step is not carried over
    EXPECT_FLOAT_EQ(ability.Timer(), 4.0f);
    EXPECT_FLOAT_EQ(ability.DelayCountdown(), 0.0f);
    ability.Update(1.0f, false);
    EXPECT_FLOAT_EQ(ability.Timer(), 5.0f);
    // Forcing gets past the protection: the timer goes to 0 and the event is raised this time.
    ability.ResetTimer(true);
    EXPECT_FLOAT_EQ(ability.Timer(), 0.0f);
    EXPECT_EQ(events.resetCount, 1);
}

// A status ability stays on when its timer is full, where an action would act and start again.
TEST(HcoAbilityTimer, StatusAbilitiesSwitchOnWhenFullAndRestartTheirTimerEventOnlyAfterAReset) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6);
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    ProbeAbility ability(*unit, HcoAbilityKind::Status, 2.0f);
    Events events(ability);
    ability.Update(1.0f, false);
    EXPECT_EQ(events.startedCount, 1);
    ability.Update(1.0f, false);
    EXPECT_TRUE(ability.IsStateActive());
    ability.Update(5.0f, false);  // an active status ability does not count
    EXPECT_FLOAT_EQ(ability.Timer(), 2.0f);
    EXPECT_TRUE(ability.TryDeactivate());
    // The second call returns false because there is nothing left to switch off.
    EXPECT_FALSE(ability.TryDeactivate());
    ability.Update(0.5f, false);
    EXPECT_EQ(events.startedCount, 1);  // switched off alone: no new start
    ability.ResetTimer(false);
    ability.Update(0.5f, false);
    EXPECT_EQ(events.startedCount, 2);
}

TEST(HcoAbilityList, EveryNameMakesItsOwnClassOfTheRightKind) {
    Velmora::TestSupport::LogCapture log;
    // The ground has no settings here, so abilities that look for their delay may report it
    // missing without failing the test.
    log.Allow("Missing delay");
    AbilityGround ground(6, 6);
    using K = HcoAbilityKind;
    // Indexed by the numeric value of the name, so the order of this table must follow the order
    // of the enumeration.
    const K kinds[31] = {K::Status,  K::Action,  K::Action,  K::Passive, K::Passive, K::Passive, K::Passive,
                         K::Passive, K::Status,  K::Passive, K::Action,  K::Passive, K::Action,  K::Action,
                         K::Passive, K::Passive, K::Action,  K::Passive, K::Action,  K::Action,  K::Passive,
                         K::Action,  K::Action,  K::Action,  K::Passive, K::Action,  K::Passive, K::Action,
                         K::Action,  K::Action,  K::Passive};
    auto unit = MakeTarget(Team::player, 10.0f);
    for (int value = 0; value < 31; ++value) {
        const auto name = static_cast<HcoAbilityName>(value);
        HcoAbility* ability = unit->Abilities().AddAbilityType(name);
        ASSERT_NE(ability, nullptr) << value;
        EXPECT_EQ(ability->AbilityName(), name) << value;
        EXPECT_EQ(ability->Kind(), kinds[value]) << HcoAbilityNameExtensions::Name(name);
    }
    EXPECT_EQ(unit->Abilities().Abilities().size(), 31u);
}

TEST(HcoAbilityList, TheShownTimerIsTheLatestVisibleOneAndQueriesFindTheFirstOfAName) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(
        6, 6,
        R"({"regenDelay": 4, "autoShieldTimeBetweenDistribution": 6, "damageAuraDpsByMark": [2], "damageAuraRadius": 1})");
    auto unit = ground.Place(MakeTarget(Team::player, 10.0f), 2, 2);
    HcoAbilityList& list = unit->Abilities();
    // An empty list has nothing to advance.
    EXPECT_FALSE(list.CanAdvanceCooldown());
    list.AddAbilityType(HcoAbilityName::Regen);
    list.AddAbilityType(HcoAbilityName::DamageAura);  // an action without a shown timer
    // Nano comes after Regen and still does not take over the display, so being added later counts
    // only for abilities with a visible timer.
    list.AddAbilityType(HcoAbilityName::Nano);
    EXPECT_EQ(list.TimedAbility()->AbilityName(), HcoAbilityName::Regen);
    list.AddAbilityType(HcoAbilityName::AutoShield);
    EXPECT_EQ(list.TimedAbility()->AbilityName(), HcoAbilityName::AutoShield);
    EXPECT_TRUE(list.Has(HcoAbilityName::Nano));
    EXPECT_FALSE(list.Contains(HcoAbilityName::Stealth));
    EXPECT_FALSE(list.Activate(HcoAbilityName::Stealth));
    EXPECT_TRUE(list.CanAdvanceCooldown());
    // A step of 6 covers both the delay of 4 and the delay of 6. The list can still be advanced
    // afterwards, so having acted does not use it up.
    list.Update(6.0f, true);  // the auto shield acts and starts again; the regen acts too
    EXPECT_TRUE(list.CanAdvanceCooldown());
    EXPECT_NE(list.GetAbility<HcoAbility>(), nullptr);
}

TEST(HcoAbilityList, TheUnitRelaysActsAndAnActThatInterruptsStealthRevealsIt) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, R"({"squadronAbilityMagoDelay": 1})");
    auto unit = ground.Squadron(Team::player, 1, 1, {static_cast<int>(HcoAbilityName::Mago)});
    int acted = 0;
    auto relay = unit->OnAbilityActed.Subscribe([&](HexCellObject&, HcoAbilityName _name) {
        EXPECT_EQ(_name, HcoAbilityName::Mago);
        ++acted;
    });
    unit->SetNotVisible(HcoAttributeModifierName::Stealth, &ground);
    ASSERT_FALSE(unit->IsVisible());
    // The ordered move gives the ability a destination: when it acts, the unit is at that cell
    // after a single update.
    unit->MoveTo(&ground.Cell(4, 4), true);
    // The step equals the delay of 1, so the timer is exactly full, which is enough to act.
    unit->Abilities().Update(1.0f, false);
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(unit->IsVisible());
    EXPECT_EQ(unit->MainCell(), &ground.Cell(4, 4));
}

}  // namespace
}  // namespace Velmora::Fight
