/*
 * Checks the expedition's small indicators on plain local objects, with no scene and no frames.
 * Rates become icon counts, counts fill a row of icons, a trooper's display catches up with the
 * real life step by step, and a retreat's losses become the values its choices show.
 */
#include "6_screens/expedition/view/CommandoVitalViz.h"
#include "6_screens/expedition/view/ExpeditionEvaluationIcons.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"

#include "2_rules/playerstatus/IHurtable.h"

#include <gtest/gtest.h>

namespace Velmora::Expedition {
namespace {

using Indicator = ExpeditionIndicatorOfficerUI;

TEST(ExpeditionIndicatorIconsTest, RatesBecomeIconCountsRoundedHalfToEven) {
    struct IconCase {
        float worst, best;
        int commandos;
        Indicator::Icons survival, reward;
    };
    // The icons are ok, maybe and nope in that order. With 8 commandos, 0.5 × 8 = 4 are ok, the
    // gap 0.25 × 8 = 2 are maybe and the remaining 2 nope. For the 5 reward icons the gap itself
    // is rounded, 0.25 × 5 = 1.25 to 1; rounding 0.75 × 5 = 3.75 to 4 and taking off 2 would give
    // 2.
    const IconCase cases[] = {
        // 0.5 × 5 = 2.5 goes to the even 2.
        {0.5f, 0.75f, 8, {4, 2, 2}, {2, 1, 2}},
        // Every skill: everything comes back.
        {1.0f, 1.0f, 8, {8, 0, 0}, {5, 0, 0}},
        {0.0f, 0.0f, 6, {0, 0, 6}, {0, 0, 5}},
    };
    for (const IconCase& c : cases) {
        EXPECT_EQ(Indicator::SurvivalIconsFor(c.worst, c.best, c.commandos), c.survival)
            << c.worst << "-" << c.best;
        EXPECT_EQ(Indicator::RewardIconsFor(c.worst, c.best), c.reward) << c.worst << "-" << c.best;
    }
}

TEST(ExpeditionIndicatorIconsTest, SetNumbersFillsTheHoldersAndClosesTheLastOne) {
    ExpeditionEvaluationIcons icons;
    // The row has six places however few are used: three nopes leave three hidden icons.
    icons.iconCount = 6;
    icons.SetNumbers(0, 0, 3);
    EXPECT_FALSE(icons.OkHolder().active);
    EXPECT_FALSE(icons.MaybeHolder().active);
    EXPECT_TRUE(icons.NopeHolder().active);
    EXPECT_TRUE(icons.NopeHolder().endBox);
    using Kind = ExpeditionEvaluationIcons::IconKind;
    EXPECT_EQ(icons.Icons(), (std::vector<Kind>{Kind::nope, Kind::nope, Kind::nope, Kind::hidden,
                                                Kind::hidden, Kind::hidden}));
    // A second call on the same object replaces the first: the nope holder, active before, must
    // close.
    icons.SetNumbers(2, 1, 0);
    EXPECT_TRUE(icons.OkHolder().active);
    EXPECT_FALSE(icons.OkHolder().endBox) << "a maybe follows";
    EXPECT_TRUE(icons.MaybeHolder().endBox);
    EXPECT_FALSE(icons.NopeHolder().active);
    // The two ok icons take places 0 and 1, so the maybe comes next.
    EXPECT_EQ(icons.Icons()[2], Kind::maybe);
}

// A member whose life the test sets.
class VitalsTestMember : public IHurtable {
public:
    Engine::Event<IHurtable&>& OnHealthChanged() override { return changed; }
    float Life() const override { return life; }
    float MaxLife() const override { return 4.0f; }
    std::string Name() const override { return "Rook"; }
    // Lowers the life without raising the event, so a display learns of it only by reading Life().
    void DealDamages(int _amount) override { life -= static_cast<float>(_amount); }
    float life = 4.0f;
    Engine::Event<IHurtable&> changed;
};

TEST(CommandoVitalVizTest, LifeSharesGiveTheStatusAndDamageIsShownOneLifeAtATime) {
    // Half of the life still counts as injured and three quarters as healthy, so the limit lies
    // between the two shares.
    EXPECT_EQ(CommandoVitalViz::StatusOf(0.0f, 4.0f), HurtableStatus::OutOfCombat);
    EXPECT_EQ(CommandoVitalViz::StatusOf(2.0f, 4.0f), HurtableStatus::Injured);
    EXPECT_EQ(CommandoVitalViz::StatusOf(3.0f, 4.0f), HurtableStatus::Healthy);
    // Declared before the display, so it is destroyed after it and outlives any use the display
    // makes of it.
    VitalsTestMember member;
    CommandoVitalViz vital;
    vital.InitWithCommando(member);
    EXPECT_EQ(vital.TrooperName(), "Rook");
    EXPECT_EQ(vital.LifeText(), "4");
    EXPECT_FALSE(vital.HasUnshownDamages());
    member.DealDamages(3);
    // The display still shows 4 while the member is down to 1: 4 - 1 = 3.
    EXPECT_EQ(vital.UnshownDamagesCount(), 3);
    vital.UpdateOneDamage();
    vital.UpdateOneDamage();
    // Two of the three steps are shown, 4 - 2 = 2, though the real life is already 1. Text, status
    // and colour follow the shown life.
    EXPECT_EQ(vital.LifeText(), "2");
    EXPECT_EQ(vital.Status(), HurtableStatus::Injured);
    EXPECT_EQ(vital.StatusColor(), vital.hurtColor);
    vital.UpdateOneDamage();
    EXPECT_EQ(vital.UnshownDamagesCount(), 0);
    // The shown life has reached the real one: 1 of 4 is 0.25.
    EXPECT_FLOAT_EQ(vital.LifeBar(), 0.25f);
}

}  // namespace
}  // namespace Velmora::Expedition

#include "6_screens/expedition/view/TransmissionModuleUI.h"

namespace Velmora::Expedition {
namespace {

TEST(TransmissionModuleCostsTest, TheRetreatChoicesShowWhatEachLeavesBehind) {
    struct CostCase {
        float loss;
        int injured, lost, scrap;
        int percent, saved;
        bool savedLine, deadPositive, lootPositive;
    };
    // The lost count goes in already worked out; saved fits injured minus lost, 3 - 1 = 2. The
    // percentage is the share kept, not lost: a loss of 0.25 shows 75, which the even 0.5 of the
    // first row could not tell apart.
    const CostCase cases[] = {
        // p = 0.5 with 3 injured: floor(1.5) = 1 lost, 2 saved, 50 % either way.
        {0.5f, 3, 1, 40, 50, 2, true, false, true},
        // No injured: no saved line and nothing lost; nothing to save turns the loot red.
        {0.25f, 0, 0, 0, 75, 0, false, true, false},
    };
    for (const CostCase& c : cases) {
        const TransmissionModuleUI::RetreatCosts costs =
            TransmissionModuleUI::CostsOf(c.loss, c.injured, c.lost, c.scrap);
        EXPECT_EQ(costs.percent, c.percent);
        EXPECT_EQ(costs.saved, c.saved);
        EXPECT_EQ(costs.savedLineShown, c.savedLine);
        EXPECT_EQ(costs.deadContainerPositive, c.deadPositive);
        EXPECT_EQ(costs.lootContainerPositive, c.lootPositive);
    }
}

}  // namespace
}  // namespace Velmora::Expedition
