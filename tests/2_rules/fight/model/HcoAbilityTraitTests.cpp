/*
 * Checks how squadron abilities affect the unit that carries them and the units around it or hit
 * by it, on a small battlefield tuned by one JSON string. Passive traits are read as soon as the
 * squadron exists, hit-driven abilities are triggered by raising OnDamageDealt by hand with a
 * made-up projectile, and timed effects advance through ground.Step. The expected numbers are
 * worked out from the JSON, so changing a setting means reworking the assertions.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityDecoy.h"
#include "2_rules/fight/model/HcoAbilityList.h"
#include "2_rules/fight/model/HcoAbilityScrapStealer.h"
#include "2_rules/fight/model/HcoAbilityStasis.h"
#include "2_rules/fight/model/Projectile.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::AbilityGround;
using TestSupport::AbilityId;
using TestSupport::MakeTarget;

constexpr const char* TRAIT_SETTINGS =
    R"({"stasisEffectDuration": 4, "stasisSpeedFactor": 0.5, "statisFireRateFactor": 0.5,
    "squadronAbilityKamikazeDamagesBase": 20, "squadronAbilityKamikazeDamagesPerTier": 10,
    "scrapStealerMaxBase": 4, "scrapStealerMaxByTier": 2, "scrapStealerScrapStolenByDamage": 0.5})";

// Both units must already be owned by a shared_ptr, because shared_from_this throws otherwise. The
// weapon is an empty weak_ptr, so locking it gives null.
std::shared_ptr<Projectile> Shot(HexCellObject& _from, HexCellObject& _to, float _damages) {
    ProjectileData data;
    data.damages = _damages;
    return std::make_shared<Projectile>(_from.shared_from_this(), _to.shared_from_this(), data, 1.0f,
                                        std::weak_ptr<Weapon>());
}

TEST(HcoAbilityTraits, TraitsAreSetWhenAdded) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, TRAIT_SETTINGS);
    auto nano = ground.Squadron(Team::player, 1, 1, {AbilityId(HcoAbilityName::Nano)});
    auto guerilla = ground.Squadron(Team::player, 2, 1, {AbilityId(HcoAbilityName::Guerilla)});
    auto free = ground.Squadron(Team::player, 3, 1, {AbilityId(HcoAbilityName::FreeMove)});
    auto kamikaze =
        ground.Squadron(Team::player, 4, 1, {AbilityId(HcoAbilityName::Kamikaze)}, SquadronType::drone, 3);
    EXPECT_FALSE(nano->CanBeAttacked());
    EXPECT_TRUE(guerilla->IsGuerilla());
    EXPECT_TRUE(free->IsFreeMove());
    // Base 20 plus 10 for each of the 3 tiers makes 50.
    EXPECT_FLOAT_EQ(kamikaze->DamageOnDeath(), 50.0f);
    // Removal has to undo what adding the ability did, or the squadron would stay impossible to
    // attack.
    nano->Abilities().GetAbility(HcoAbilityName::Nano)->OnAbilityRemoved();
    EXPECT_TRUE(nano->CanBeAttacked());
}

TEST(HcoAbilityTraits, AStasisHitRefreshesTheSlowInsteadOfStackingIt) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, TRAIT_SETTINGS);
    auto owner = ground.Squadron(Team::player, 1, 1, {AbilityId(HcoAbilityName::Stasis)});
    auto target = ground.Squadron(Team::enemy, 3, 3);
    const float speed = target->Speed();
    auto shot = Shot(*owner, *target, 1.0f);
    owner->OnDamageDealt.Raise(*shot, *target);
    EXPECT_FLOAT_EQ(target->Speed(), speed * 0.5f);
    ground.Step(3.0f);
    // After 3 of its 4 seconds the slow has 1 second left. This hit restarts the full 4, moving
    // the end to 7 seconds, and the factor stays 0.5 instead of becoming 0.5 * 0.5 = 0.25.
    owner->OnDamageDealt.Raise(*shot, *target);
    EXPECT_FLOAT_EQ(target->Speed(), speed * 0.5f);
    ground.Step(3.0f);  // the first slow would have ended by now; the refreshed one still holds
    EXPECT_FLOAT_EQ(target->Speed(), speed * 0.5f);
    // The clock reaches 7.5 seconds, past the refreshed end at 7, so the full speed is back.
    ground.Step(1.5f);
    EXPECT_FLOAT_EQ(target->Speed(), speed);
}

TEST(HcoAbilityTraits, AScrapStealerStealsFromBattleshipPartsUpToItsMaximum) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(6, 6, TRAIT_SETTINGS);
    auto enemyThief =
        ground.Squadron(Team::enemy, 1, 1, {AbilityId(HcoAbilityName::ScrapStealer)}, SquadronType::drone, 1);
    auto playerPart = ground.Part(Team::player, 4, 4);
    auto squadron = ground.Squadron(Team::player, 3, 1);
    auto* stealer = enemyThief->Abilities().GetAbility<HcoAbilityScrapStealer>();
    // Tier 1 gives 4 + 1 * 2 = 6, the cap that the second hit on the part runs into.
    ASSERT_FLOAT_EQ(stealer->MaxScrap(), 6.0f);
    // Ten damage would be worth 5 scrap, yet a squadron yields none. The temporary projectile
    // lives until Raise returns, so a handler must not keep the reference.
    enemyThief->OnDamageDealt.Raise(*Shot(*enemyThief, *squadron, 10.0f), *squadron);
    EXPECT_FLOAT_EQ(ground.stolenScrap, 0.0f);
    enemyThief->OnDamageDealt.Raise(*Shot(*enemyThief, *playerPart, 8.0f), *playerPart);
    EXPECT_FLOAT_EQ(ground.stolenScrap, -4.0f);  // the player loses it
    // Another 8 damage is worth 4 scrap, but 4 of the 6 are already taken, so 2 more are stolen.
    enemyThief->OnDamageDealt.Raise(*Shot(*enemyThief, *playerPart, 8.0f), *playerPart);
    EXPECT_FLOAT_EQ(ground.stolenScrap, -6.0f);
    EXPECT_FLOAT_EQ(stealer->CurrentStolenScrap(), 6.0f);
}

TEST(HcoAbilityTraits, ADecoyPinsAdjacentEnemySquadronsOnlyWhileItCan) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(8, 8, TRAIT_SETTINGS);
    auto decoy = ground.Squadron(Team::player, 3, 3, {AbilityId(HcoAbilityName::Decoy)});
    auto other = ground.Squadron(Team::player, 5, 3, {AbilityId(HcoAbilityName::Decoy)});
    // This unit stands between the two decoys and touches both. The free mover at (3, 4) and the
    // ally at (2, 3) also touch the first decoy, so their freedom comes from ability and team, not
    // from distance.
    auto pinned = ground.Squadron(Team::enemy, 4, 3);
    auto free = ground.Squadron(Team::enemy, 3, 4, {AbilityId(HcoAbilityName::FreeMove)});
    auto ally = ground.Squadron(Team::player, 2, 3);
    EXPECT_TRUE(decoy->IsDecoy());
    pinned->MoveTo(&ground.Cell(7, 7), true);
    ground.Step(1.0f / 60.0f);
    EXPECT_TRUE(pinned->IsUnmovable());
    EXPECT_FALSE(pinned->HasAPathToFollow());
    EXPECT_FALSE(free->IsUnmovable());
    EXPECT_FALSE(ally->IsUnmovable());
    ground.Step(0.5f);
    EXPECT_EQ(std::count(ground.texts.begin(), ground.texts.end(), "velx.fight.squadron.cannot.move"),
              2);  // once per decoy
    // Each decoy holds its own pin: stunning one keeps the other's.
    decoy->Stun(&ground, 1.0f);
    // The stun takes effect on the decoy's pin through a battlefield update, so time has to pass
    // before the state is read.
    ground.Step(2.0f / 60.0f);
    EXPECT_FALSE(decoy->IsDecoy());
    EXPECT_TRUE(pinned->IsUnmovable());
    other->Stun(&ground, 1.0f);
    ground.Step(2.0f / 60.0f);
    EXPECT_FALSE(pinned->IsUnmovable());
    // Both one-second stuns have run out by now, and the decoys pin again without being set up
    // anew.
    ground.Step(1.1f);
    EXPECT_TRUE(decoy->IsDecoy());
    EXPECT_TRUE(pinned->IsUnmovable());
}

}  // namespace
}  // namespace Velmora::Fight
