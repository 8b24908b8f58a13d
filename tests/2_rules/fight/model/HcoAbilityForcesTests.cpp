/*
 * Tests abilities that bring in new squadrons or feed a boss power once a timer is full. Squadrons
 * made this way appear among the ground's stepped objects, where a helper finds them by definition
 * id. The squadrons to be made are defined on the ground before the timer runs out, and the steps
 * are chosen to fall on either side of the 2 s delays in the settings.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityHolder.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbilityRecycling.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::AbilityId;
using TestSupport::CountingBossPower;
using TestSupport::MakeTarget;

constexpr const char* FORCES_SETTINGS =
    R"({"replicantDelay": 2, "replicantSquadronId": "copy", "recyclingDelay": 2,
    "zavozadBossChargeUpDelayByMark": [2], "zavozadBossChargeUpPercentByMark": [0.5],
    "zavozadBossChargeUpStunDurationByMark": [3], "resetProtectionStopDelay": 2})";

// Returns shared pointers, so a squadron found here stays alive for later checks even if the
// ground drops it. Items of other types and squadrons without a definition are passed over.
std::vector<std::shared_ptr<HcoSquadron>> SquadronsOf(const AbilityGround& _ground, std::string_view _id) {
    std::vector<std::shared_ptr<HcoSquadron>> found;
    for (const auto& item : _ground.stepped) {
        auto squadron = std::dynamic_pointer_cast<HcoSquadron>(item);
        if (squadron && squadron->SquadronDef() != nullptr && squadron->SquadronDef()->Id() == _id)
            found.push_back(squadron);
    }
    return found;
}

TEST(HcoAbilityForces, AReplicantBuildsAWreckedKraftedCopyThatMakesRoom) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, FORCES_SETTINGS);
    ground.Define("copy", SquadronType::drone, 1);
    auto replicant = ground.Squadron(Team::enemy, 3, 3, {AbilityId(HcoAbilityName::Replicant)});
    ground.Step(2.05f);
    const auto copies = SquadronsOf(ground, "copy");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->Team(), Team::enemy);
    EXPECT_TRUE(copies[0]->Wrecked());
    EXPECT_TRUE(copies[0]->IsKrafted());
    // The three seconds give the copy time to move off; it must end exactly one cell away from the
    // unit that built it.
    ground.Step(3.0f);
    EXPECT_NE(copies[0]->MainCell(), replicant->MainCell());
    EXPECT_EQ(copies[0]->MainCell()->Distance(replicant->MainCell()), 1);
}

TEST(HcoAbilityForces, ACocoonHatchesTheSquadronsOfItsTierWhichCannotBeHurtAtFirst) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, FORCES_SETTINGS);
    // Each list has one entry per tier, counted from 1. Tier 2 therefore means 2 squadrons of
    // drone-b with 30 life each, which is why only drone-b is defined.
    ground.SetGameConfiguration(R"({"officerConfiguration": {"recylerLifePerTier": [20, 30, 40],
        "recylerCountPerTier": [1, 2, 3], "recycledSquadronId": ["drone-a", "drone-b", "drone-c"]}})");
    ground.Define("drone-b", SquadronType::drone, 2);
    auto cocoon = ground.Place(std::make_shared<HcoAbilityHolder>(Team::player, "recycling"), 3, 3);
    ground.stepped.push_back(cocoon);
    auto* recycling =
        static_cast<HcoAbilityRecycling*>(cocoon->Abilities().AddAbilityType(HcoAbilityName::Recycling));
    recycling->InitTier(2);
    EXPECT_EQ(cocoon->Name(), "Recycling cocoon");
    cocoon->Stun(&ground, 1.0f);
    // One of these 2.1 s is lost to the stun, leaving about 1.1 s of charge. The next second
    // brings it to about 2.1 and the cocoon hatches.
    ground.Step(2.1f);
    EXPECT_TRUE(SquadronsOf(ground, "drone-b").empty());  // the stun held the timer
    ground.Step(1.0f);
    const auto hatched = SquadronsOf(ground, "drone-b");
    ASSERT_EQ(hatched.size(), 2u);
    for (const auto& squadron : hatched) {
        EXPECT_TRUE(squadron->Wrecked());
        EXPECT_TRUE(squadron->IsKrafted());
        EXPECT_FLOAT_EQ(squadron->Life(), 30.0f);
        EXPECT_TRUE(squadron->IsInvincible());
    }
    EXPECT_EQ(cocoon->State(), HcoState::beingRemoved);
    // The protection given at hatching is short: 1.6 s later it has ended.
    ground.Step(1.6f);
    EXPECT_FALSE(hatched[0]->IsInvincible());
}

TEST(HcoAbilityForces, AChargingTurretFeedsTheBossPowerAndAnyHitRestartsAndStunsIt) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(7, 7, FORCES_SETTINGS);
    CountingBossPower power;
    ground.bossPower = &power;
    ground.battleships = {Team::enemy};
    ground.systems = {PlayerStatus::AuxiliarySystemType::MutatorZavozad};  // no protection for these resets
    auto turret = ground.Squadron(Team::enemy, 3, 3, {AbilityId(HcoAbilityName::ZavozadBossChargeUp)},
                                  SquadronType::turret);
    HcoAbility* charge = turret->Abilities().GetAbility(HcoAbilityName::ZavozadBossChargeUp);
    EXPECT_EQ(ground.texts.size(), 1u);  // announced on arrival
    ground.Step(2.05f);
    EXPECT_FLOAT_EQ(power.advanced, 0.5f);
    EXPECT_EQ(ground.Count("fx-pragmah-turret-charge-up"), 1);
    // Charges for another second, so that the drop to 0 after the hit is a visible change.
    ground.Step(1.0f);
    // Raising the event directly tests the reaction to a hit without a real attack. The stun of 3
    // s comes from the settings.
    turret->OnDamageTaken.Raise(*turret, 1.0f, nullptr);
    EXPECT_FLOAT_EQ(charge->Timer(), 0.0f);
    EXPECT_FLOAT_EQ(turret->GetStunDuration(), 3.0f);

    struct Case {
        const char* what;
        const void* source;
        bool restarts;
    };
    auto ally = ground.Squadron(Team::enemy, 5, 5);
    auto foe = ground.Squadron(Team::player, 5, 1);
    const Case cases[] = {
        {"a negative effect of an ally", ally.get(), false},
        {"its own ability's", charge, false},
        {"a negative effect of an enemy", foe.get(), true},
        {"a negative effect without a side", &power, true},
    };
    for (const Case& c : cases) {
        // The timer is moved to 1 by hand, so a restart shows as 0 and an ignored effect as 1.
        charge->Update(1.0f, true);
        ASSERT_FLOAT_EQ(charge->Timer(), 1.0f);
        turret->AddSpeedFactor(HcoAttributeModifierName::Stasis, c.source, 0.5f, 1.0f);
        EXPECT_EQ(charge->Timer() == 0.0f, c.restarts) << c.what;
        // Taking the effect off and clearing the timer gives each case the same start; otherwise
        // the assertion of 1 would fail after a case that didn't restart.
        turret->RemoveSpeedFactor(HcoAttributeModifierName::Stasis, c.source);
        charge->ResetTimer(true);
    }
    // Without a boss power to feed, the turret is on its way out within one frame.
    ground.bossPower = nullptr;
    ground.Step(1.0f / 60.0f);
    EXPECT_EQ(turret->State(), HcoState::beingRemoved);
}

}  // namespace
}  // namespace Velmora::Fight
