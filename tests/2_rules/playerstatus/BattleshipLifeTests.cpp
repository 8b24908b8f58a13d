/*
 * Drives one BattleshipLife through damage, repair, regeneration and protection and checks both
 * its bars and the events it raises. A hull is a row of bars, and damage lands on the intact bar
 * with the highest index. The fixture subscribes to the life's events and stores them in vectors
 * and a counter. A test builds its hull with Hull, which clears that record, then acts and
 * compares what was recorded since. Time passes when a test hands Advance a step that calls
 * Update.
 */
#include "2_rules/playerstatus/BattleshipLife.h"

#include "FleetTestSupport.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::PlayerStatus {
namespace {

using Velmora::TestSupport::LogCapture;
using Velmora::TestSupport::RecordingBattlefield;

// The subscriptions are declared last, so they are destroyed first, before the life they listen to
// and the records their handlers write to.
class BattleshipLifeTest : public Velmora::TestSupport::FleetTest {
protected:
    BattleshipLifeTest() {
        subscriptions.push_back(life.OnLifeChange.Subscribe(
            [this](BattleshipLife&, float _change) { changes.push_back(_change); }));
        subscriptions.push_back(life.OnHullPartDestroyed.Subscribe(
            [this](BattleshipLife&, int _index) { destroyed.push_back(_index); }));
        // This event carries no data, so it is counted instead of stored.
        subscriptions.push_back(life.OnProtectionStatusChanged.Subscribe([this] { ++protectionChanges; }));
    }

    // `_bars` full bars of `_max`, events cleared.
    void Hull(int _bars, float _max, Team _team = Team::player) {
        // Init already makes the first bar, so the loop starts at 1: Hull(3, 100) calls Init once
        // and AddLifeBar twice.
        life.Init(_max, _team);
        for (int i = 1; i < _bars; ++i) life.AddLifeBar(_max);
        // Building the hull can raise events too; clearing last keeps them out of what the test
        // compares.
        Clear();
    }
    void Clear() {
        changes.clear();
        destroyed.clear();
        protectionChanges = 0;
    }
    // Index 0 comes first, so the bar that takes the next hit is the last entry that is not 0.
    std::vector<float> Bars() const {
        std::vector<float> bars;
        for (int i = 0; i < life.GetHullPartCount(); ++i) bars.push_back(life.GetHullPartLife(i));
        return bars;
    }

    BattleshipLife life;
    std::vector<float> changes;
    std::vector<int> destroyed;
    int protectionChanges = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(BattleshipLifeTest, DamageBreaksOnlyTheBarItReaches) {
    Hull(3, 100);
    // The return value tells whether a bar broke. The hit of 250 takes the 100 of bar 2 and the
    // other 150 is lost, so one hit breaks at most one bar and the event reports -100.
    EXPECT_TRUE(life.Decrease(250));
    EXPECT_EQ(Bars(), (std::vector<float>{100, 100, 0}));
    EXPECT_EQ(destroyed, (std::vector<int>{2}));
    EXPECT_EQ(changes, (std::vector<float>{-100}));
    EXPECT_EQ(protectionChanges, 1);
    EXPECT_EQ(life.GetBrokenHullPartCount(), 1);
    EXPECT_EQ(life.GetFirstBrokenHullPartIndex(), 2);
    EXPECT_FALSE(life.LastDestroyedBarWasShield());

    Clear();
    // Bar 2 is gone, so the next hit falls on bar 1: 100 - 30 = 70. No bar breaks, hence false.
    EXPECT_FALSE(life.Decrease(30));
    EXPECT_EQ(Bars(), (std::vector<float>{100, 70, 0}));
    EXPECT_EQ(life.GetFirstDamagedHullPartIndex(), 1);
    EXPECT_EQ(changes, (std::vector<float>{-30}));
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(BattleshipLifeTest, ARemainderAtTheThresholdBreaksTheBarToExactlyZero) {
    Hull(1, 100);
    // 100 - 99.9995 leaves about 0.0005, which counts as broken. The life is then set to exactly
    // 0, so code may compare a broken bar with 0.
    EXPECT_TRUE(life.Decrease(99.9995f));
    EXPECT_EQ(life.GetHullPartLife(0), 0.0f);
    EXPECT_FALSE(life.IsAlive());
    EXPECT_EQ(destroyed, (std::vector<int>{0}));
}

TEST_F(BattleshipLifeTest, ChangeByAppliesEveryAmountAsAsked) {
    // Two hits of 1.5 take 3 in all (a carry adding whole units on top would take 4).
    Hull(2, 100);
    EXPECT_FALSE(life.ChangeBy(-1.5f));
    EXPECT_FALSE(life.ChangeBy(-1.5f));
    EXPECT_EQ(changes, (std::vector<float>{-1.5f, -1.5f}));
    EXPECT_EQ(life.GetHullPartLife(1), 97.0f);
    // Nothing is held back as a fraction between calls: 100 - 1.5 - 1.5 is already 97 in the bar.
    EXPECT_EQ(life.FractionSum(), 0.0f);

    // A heal mends the last intact bar and never revives a broken one.
    EXPECT_FALSE(life.ChangeBy(1));
    EXPECT_EQ(life.GetHullPartLife(1), 98.0f);
    // Bar 1 holds 98 and breaks; the rest of the 500 does not reach bar 0.
    EXPECT_TRUE(life.ChangeBy(-500));
    Clear();
    EXPECT_FALSE(life.ChangeBy(1));
    EXPECT_EQ(Bars(), (std::vector<float>{100, 0}));
    // Bar 0 is already at its maximum of 100, so its life does not move, yet the event still
    // carries the 1 that was asked for.
    EXPECT_EQ(changes, (std::vector<float>{1}));
}

TEST_F(BattleshipLifeTest, NegativeDamageTakesNothing) {
    Hull(1, 100);
    life.Decrease(40);
    // A negative hit is no heal: the bar stays at 60 instead of rising to 85.
    EXPECT_FALSE(life.Decrease(-25));
    EXPECT_EQ(life.GetHullPartLife(0), 60.0f);
}

TEST_F(BattleshipLifeTest, MaximumsRefillIntactBarsAndShieldsTakeTheirShare) {
    Hull(3, 100);
    life.Decrease(100);
    life.Decrease(40);
    // Before this call the bars are 100, 60 and 0. The damaged bar is filled to the new maximum,
    // while the broken one gets the maximum but keeps its life of 0.
    life.SetMaxLifeToAllHullPart(120);
    EXPECT_EQ(Bars(), (std::vector<float>{120, 120, 0}));
    EXPECT_EQ(life.GetHullPartMaxLife(2), 120.0f);

    BattleshipLife shielded;
    shielded.Init(100, Team::enemy);
    shielded.AddLifeBar(100);
    // The last bar becomes the shield with half the given maximum in whole units: 151 / 2 = 75.5
    // gives 75. The other bar takes the full 151.
    shielded.SetShieldRegen(151);
    EXPECT_EQ(shielded.GetHullPartMaxLife(0), 151.0f);
    EXPECT_EQ(shielded.GetHullPartMaxLife(1), 75.0f);
    EXPECT_EQ(shielded.GetHullPartLife(1), 75.0f);
    EXPECT_TRUE(shielded.HasRegenShieldUp());
}

TEST_F(BattleshipLifeTest, AnExtraBarArrivesFull) {
    Hull(1, 100);
    life.AddLifeBar(100);
    // The new bar goes to the end of the row, so it will be the first to take damage. Hull relies
    // on this for each bar after the first.
    EXPECT_EQ(Bars(), (std::vector<float>{100, 100}));
    EXPECT_EQ(life.GetNonBrokenHullPartCount(), 2);
}

TEST_F(BattleshipLifeTest, AShieldRegeneratesAfterTheQuietDelay) {
    RecordingBattlefield battlefield;
    Hull(2, 100, Team::player);
    life.SetShieldRegen(100);  // shield bar of 50
    const auto step = [this](float _delta) { life.Update(_delta); };

    Advance(1.0f, 0.1f, step);
    life.Decrease(25);  // the shield at half
    // The hit is 19.5 s old, just short of the 20 s that must pass without damage, so the shield
    // still holds 25 and no notification was requested.
    Advance(19.5f, 0.1f, step);
    EXPECT_EQ(life.GetHullPartLife(1), 25.0f);
    EXPECT_TRUE(battlefield.notifications.empty());
    EXPECT_TRUE(life.IsInDamageDelay(2));
    EXPECT_FALSE(life.IsInDamageDelay(20));

    // Past the delay it gains a tenth of its maximum a second: full 25 s after the hit.
    Advance(3.0f, 0.1f, step);
    // 22.5 s after the hit, 2.5 s of regeneration at 5 a second have added 12.5 to the 25. The
    // tolerance of 1 covers two steps of 0.1 s, each worth 0.5.
    EXPECT_NEAR(life.GetHullPartLife(1), 37.5f, 1.0f);
    EXPECT_TRUE(life.IsRegenerating());
    Advance(2.0f, 0.1f, step);
    EXPECT_LT(life.GetHullPartLife(1), 50.0f);
    Advance(0.6f, 0.1f, step);
    // Life stops exactly at the maximum, and regeneration ends with it. The whole run asked for
    // one notification, not one per update.
    EXPECT_EQ(life.GetHullPartLife(1), 50.0f);
    EXPECT_FALSE(life.IsRegenerating());
    EXPECT_EQ(battlefield.notifications,
              (std::vector<Fight::NotificationType>{Fight::NotificationType::ZavozadShieldRegenStartPlayer}));

    // A new run of regeneration asks for the notification again.
    life.Decrease(10);
    // The new hit restarts the 20 s delay, so 21 s reach into the next run of regeneration.
    Advance(21.0f, 0.1f, step);
    EXPECT_EQ(battlefield.notifications.size(), 2u);
}

TEST_F(BattleshipLifeTest, ABrokenShieldWaitsForARepair) {
    Hull(2, 100);
    life.SetShieldRegen(100);
    EXPECT_TRUE(life.Decrease(50));
    EXPECT_TRUE(life.LastDestroyedBarWasShield());
    // 40 s is twice the quiet delay: a shield at 0 does not regenerate, however long it waits.
    Advance(40.0f, 0.5f, [this](float _delta) { life.Update(_delta); });
    EXPECT_EQ(life.GetHullPartLife(1), 0.0f);

    EXPECT_TRUE(life.TryRepairRegenShieldBar());
    EXPECT_EQ(life.GetHullPartLife(1), 50.0f);
    EXPECT_FALSE(life.TryRepairRegenShieldBar());  // already full
}

TEST_F(BattleshipLifeTest, AShieldIsNeverRevivedOverABrokenBar) {
    Hull(3, 100);
    // The bars are now 100, 100 and a shield of 50, which is why a hit of 50 breaks the shield
    // below.
    life.SetShieldRegen(100);
    life.Decrease(50);   // shield broken
    life.Decrease(100);  // and the bar before it
    Clear();
    EXPECT_FALSE(life.TryRepairRegenShieldBar());
    // A broken shield can be a target of this repair, but not while the bar before it is broken
    // too.
    life.RepairDamagedHullPart();
    EXPECT_EQ(Bars(), (std::vector<float>{100, 0, 0}));
    EXPECT_EQ(life.GetBrokenHullPartCount(), 2);

    // Once the earlier bar is mended, the shield may come back.
    life.RepairHullPart();
    life.RepairDamagedHullPart();
    // RepairHullPart filled bar 1 completely; the second repair brings the shield back with 1
    // life, not with its full 50.
    EXPECT_EQ(Bars(), (std::vector<float>{100, 100, 1}));

    // A hull whose only bar is a broken shield stays dead.
    BattleshipLife lone;
    lone.Init(100, Team::enemy);
    lone.SetShieldRegen(100);
    lone.Decrease(100);
    EXPECT_FALSE(lone.TryRepairRegenShieldBar());
    lone.RepairDamagedHullPart();
    EXPECT_FALSE(lone.IsAlive());
}

TEST_F(BattleshipLifeTest, RepairsRefillTheFirstBrokenOrDamagedBar) {
    Hull(3, 100);
    life.RepairHullPart();  // nothing broken: nothing happens
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(protectionChanges, 0);

    life.StoreDamagedHullModuleIndex(4);
    life.StoreDamagedHullModuleIndex(7);
    life.StoreDamagedHullModuleIndex(4);
    // The second 4 is dropped: an index is stored once, in the order of its first arrival.
    EXPECT_EQ(life.DestroyedVisualModuleIndex(), (std::vector<std::int32_t>{4, 7}));
    life.DestroyHullPart();
    life.DestroyHullPart();
    life.Decrease(30);
    Clear();
    life.RepairHullPart();
    // The bars were 70, 0 and 0. RepairHullPart takes the lowest broken index and fills it,
    // leaving the damaged bar 0 alone. It also drops the oldest stored module index, 4.
    EXPECT_EQ(Bars(), (std::vector<float>{70, 100, 0}));
    EXPECT_EQ(life.DestroyedVisualModuleIndex(), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(protectionChanges, 1);
    life.RepairDamagedHullPart();
    EXPECT_EQ(Bars(), (std::vector<float>{100, 100, 0}));
    life.Decrease(10);
    life.RepairDamagedHullPart();
    // The hit took bar 1 to 90 and the repair filled it again. Bar 2 stays broken, since this
    // repair does not revive an ordinary broken bar.
    EXPECT_EQ(Bars(), (std::vector<float>{100, 100, 0}));
}

TEST_F(BattleshipLifeTest, RepairsPlayTheirSoundExceptInTheMenu) {
    using Tools::Audio::WwiseEventLinks;
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::GameObject& audio = Engine::SceneManager::CreateScene("Test").CreateGameObject("Audio");
    WwiseEventLinks::SetDefaultObjectSources({}, [&] { return &audio; });
    const auto repairSounds = [] {
        int count = 0;
        for (const auto& event : Engine::SoundEngine::Recorder()->Posted())
            count += event.eventId == Engine::SoundEngine::IdFromName("HullRepaired") ? 1 : 0;
        // Clearing after the count means each call reports the sounds posted since the call before
        // it.
        Engine::SoundEngine::Recorder()->Clear();
        return count;
    };

    Hull(2, 100);
    repairSounds();  // the added bar came through a repair
    GameState::SetCurrentScene(SceneName::Navigation);
    life.RepairHullPart();  // nothing broken
    EXPECT_EQ(repairSounds(), 0);
    life.DestroyHullPart();
    life.RepairHullPart();
    EXPECT_EQ(repairSounds(), 1);

    GameState::SetCurrentScene(SceneName::Menu);
    life.DestroyHullPart();
    life.RepairHullPart();
    life.Decrease(10);
    life.RepairDamagedHullPart();
    EXPECT_EQ(repairSounds(), 0);
    // The menu silences the repairs but does not stop them: both bars are full again.
    EXPECT_EQ(Bars(), (std::vector<float>{100, 100}));

    // The scene, sound links, sound engine, assets and content root are static state that would
    // leak into later tests. A failed EXPECT does not end the body, so the resets still run.
    Engine::SceneManager::Reset();
    WwiseEventLinks::Reset();
    Engine::SoundEngine::Reset();
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
}

TEST_F(BattleshipLifeTest, LowLifeNeedsTheFirstBarAloneBelowAThird) {
    Hull(2, 100);
    life.Decrease(80);
    EXPECT_FALSE(life.IsLowLife());  // two bars intact, whatever their life
    life.DestroyHullPart();
    EXPECT_FALSE(life.IsLowLife());
    life.Decrease(67);
    // 100 - 67 leaves 33, which is not low yet; 32 is.
    EXPECT_FALSE(life.IsLowLife());
    life.Decrease(1);
    EXPECT_TRUE(life.IsLowLife());
    EXPECT_TRUE(life.CanBeIncreased());
}

TEST_F(BattleshipLifeTest, TheProtectionBandIsAnchoredWhenTheFightStarts) {
    Hull(3, 100);
    EXPECT_FALSE(life.IsProtectedAgainstBattleshipWeaponDamage(-1));  // no protection
    life.AddProtectionToBattleshipWeapon();
    EXPECT_EQ(protectionChanges, 1);
    life.FightStarted();
    // One protection covers one bar, and the start of the fight fixes it to the last intact bar,
    // index 2.
    EXPECT_TRUE(life.IsProtectedAgainstBattleshipWeaponDamage(2));
    EXPECT_FALSE(life.IsProtectedAgainstBattleshipWeaponDamage(1));
    life.DestroyHullPart();
    // -1 asks about the last intact bar, now bar 1. The band stays on broken bar 2 during the
    // fight, so bar 1 does not inherit the protection.
    EXPECT_FALSE(life.IsProtectedAgainstBattleshipWeaponDamage(-1));
    EXPECT_FALSE(life.IsProtectedAgainstBattleshipWeaponDamage(1));

    // Out of the fight the band follows the last intact bar again.
    life.FightEnded();
    EXPECT_TRUE(life.IsProtectedAgainstBattleshipWeaponDamage(-1));
    life.RemoveProtectionToBattleshipWeapons();
    EXPECT_FALSE(life.IsProtectedAgainstBattleshipWeaponDamage(-1));
}

// A hit is heard as what it strikes: the regenerating shield on top, then the armoured band the
// fight anchored, then the bare hull under it.
TEST_F(BattleshipLifeTest, AHitStrikesTheShieldTheArmourOrTheBareHull) {
    using Kind = BattleshipLife::HitKind;
    Hull(4, 100);
    life.SetShieldRegen(100);
    life.AddProtectionToBattleshipWeapon();
    life.AddProtectionToBattleshipWeapon();
    life.FightStarted();  // the band is the shield and bar 2 under it
    // Bar 3 lies in the protected band as well, but the shield is decided first.
    EXPECT_EQ(life.HitKindOf(3), Kind::Shield);
    EXPECT_EQ(life.HitKindOf(2), Kind::Armour);
    EXPECT_EQ(life.HitKindOf(1), Kind::Hull);
    EXPECT_EQ(life.HitKindOf(0), Kind::Hull);
    // Here -1 does not stand for the last intact bar, which would be the shield; it gives the bare
    // hull.
    EXPECT_EQ(life.HitKindOf(-1), Kind::Hull);
}

TEST_F(BattleshipLifeTest, MisuseIsReportedAndChangesNothing) {
    LogCapture log;
    EXPECT_FALSE(life.IsAlive());
    // Damage before Init is ignored without a report, so it adds no line to the list below.
    EXPECT_FALSE(life.Decrease(10));
    life.DestroyHullPart();
    Hull(1, 100);
    // Index 3 does not exist on a hull of one bar. The first DestroyHullPart after it succeeds,
    // and the second finds nothing left and is reported.
    life.Increase(3, 10);
    life.DestroyHullPart();
    life.DestroyHullPart();
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{
                                     "Battleship should have hull created when asking if it is alive",
                                     "Trying to destroy a hull part, but no hull part available",
                                     "Trying to increase hull part 3 of 1",
                                     "Trying to destroy a hull part, but no hull part available",
                                 }));
    EXPECT_FALSE(life.IsAlive());
}

}  // namespace
}  // namespace Velmora::PlayerStatus
