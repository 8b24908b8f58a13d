/*
 * Checks the values that battleship and weapon definitions derive from their tags, upgrades,
 * cosmetics candidates and weapon data. Definitions are built from small JSON texts or from an id
 * with tags, then asked for their derived values. Where a definition falls back to a default, a
 * LogCapture shows whether the fallback was reported. The cosmetics tests share a fixture database
 * and count random draws, because a draw that is added or lost would shift the seeded sequence.
 */
#include "1_foundation/definitions/BattleshipDefinition.h"

#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/BattleshipCosmeticDatabase.h"
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TestSupport::ConfiguredGame;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;

// Fills a new definition from JSON text. A failed read is recorded as a test failure but does not
// stop the test, so the caller gets the object either way.
template <class T>
std::shared_ptr<T> FromJson(std::string_view _json) {
    auto definition = std::make_shared<T>();
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(Engine::Json::parse(_json), *definition, &errors));
    return definition;
}

TEST(BattleshipDefinition, FactionFromTheFactionTag) {
    struct Case {
        std::vector<std::string> tags;
        FactionName faction;
        const char* report;
    };
    // The value of the tag is read without regard to case. An unknown faction gives church and a
    // missing tag gives empire, and each of these two fallbacks must leave exactly one report.
    for (const Case& c :
         {Case{{"faction=Pirate"}, FactionName::pirate, nullptr},
          Case{{"faction=PHALANX"}, FactionName::phalanx, nullptr},
          Case{{"faction=nobody"}, FactionName::church, "Unable to get faction from tag : faction=nobody"},
          Case{{"boss"}, FactionName::empire, "No Faction tag : "}}) {
        LogCapture log;
        // Both messages are allowed for each case. Whether one may really appear is decided by the
        // checks on log.asserts below.
        log.Allow("Unable to get faction from tag : faction=nobody");
        log.Allow("No Faction tag : Id:ship");
        auto ship = std::make_shared<BattleshipDefinition>();
        ship->Init("ship", Tools::TagsList(std::span<const std::string>(c.tags)));
        EXPECT_EQ(ship->Faction(), c.faction);
        if (c.report == nullptr) {
            EXPECT_TRUE(log.asserts.empty());
        } else {
            ASSERT_EQ(log.asserts.size(), 1u);
            EXPECT_THAT(log.asserts.front(), HasSubstr(c.report));
        }
    }
}

TEST(BattleshipDefinition, DockCountsFromTheUpgradesWithOneSupportDockForOtherRooms) {
    const auto ship = FromJson<BattleshipDefinition>(R"({"id": "s", "upgrades": {"items": [
        {"upgradeKey": 2, "upgradeLevel": 3, "maxUpgradeLevel": 5}, {"upgradeKey": 10, "upgradeLevel": 0, "maxUpgradeLevel": 2}]}})");
    // The 3 and 5 are the level and maximum of the first upgrade. No upgrade here supplies weapon
    // docks, which gives 0 and not an error.
    EXPECT_EQ(ship->InitialSquadronDockCount(), 3);
    EXPECT_EQ(ship->MaxSquadronDockCount(), 5);
    EXPECT_EQ(ship->InitialWeaponDockCount(), 0);
    // The 2 is the maximum of the second upgrade, although its current level is 0. The rooms None
    // and All do not use it and get 1.
    EXPECT_EQ(ship->MaxSupportDockCountForRoom(PlayerStatus::BattleshipRoom::Squadrons), 2);
    EXPECT_EQ(ship->MaxSupportDockCountForRoom(PlayerStatus::BattleshipRoom::None), 1);
    EXPECT_EQ(ship->MaxSupportDockCountForRoom(PlayerStatus::BattleshipRoom::All), 1);
}

// Supplies a database with two looks that carry a faction and one without tags, so that both a
// match and a fallback can be provoked.
class CosmeticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Defs().SetDatabase(
            DatabaseType::BattleshipCosmetics,
            MakeDatabase<BattleshipCosmeticDatabase>({
                MakeDefinition<BattleshipCosmeticsDefinition>("look-church", {"faction=church"}),
                MakeDefinition<BattleshipCosmeticsDefinition>("look-pirate", {"faction=pirate"}),
                MakeDefinition<BattleshipCosmeticsDefinition>("look-plain", {}),
            }));
    }
    ConfiguredGame game;
};

TEST_F(CosmeticsTest, AMatchingFactionDrawsNothingAndOthersDrawOnce) {
    const auto ship = FromJson<BattleshipDefinition>(
        R"({"id": "s", "tags": ["faction=pirate"],
            "battleshipCosmeticsCandidates": ["look-church", "look-pirate", "look-plain"]})");
    Tools::SeededRandomizer randomizer(4);
    // A match is returned without touching the randomizer, which is still at its start for the
    // draw below.
    EXPECT_EQ(ship->GetCosmeticFromFaction(randomizer, "pirate")->Id(), "look-pirate");
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    // The first candidate is taken in list order, whatever the faction: a pirate ship gets
    // look-church.
    EXPECT_EQ(ship->FirstAvailableCosmetic()->Id(), "look-church");

    LogCapture log;
    log.Expect("GetCosmeticFromId returned null for faction name Pirate on");
    // A twin with the same seed predicts the fallback. This works because the randomizer under
    // test has not drawn yet, so both give the same first number from 0 to 2.
    Tools::SeededRandomizer expected(4);
    const std::string ids[] = {"look-church", "look-pirate", "look-plain"};
    const std::string expectedId = ids[expected.Range(0, 3)];
    EXPECT_EQ(ship->GetCosmeticFromFaction(randomizer, "Pirate")->Id(), expectedId);  // case matters
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    EXPECT_THAT(log.asserts,
                ElementsAre(HasSubstr("GetCosmeticFromId returned null for faction name Pirate")));

    // Clearing the list makes the last check speak for the empty faction alone: it draws a look as
    // well, but reports nothing.
    log.asserts.clear();
    EXPECT_NE(ship->GetCosmeticFromFaction(randomizer, ""), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 2);
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(CosmeticsTest, AShipWithoutLooksGivesNone) {
    LogCapture log;
    log.Expect("No cosmetics candidate on definition Id:bare ");
    const auto ship = FromJson<BattleshipDefinition>(R"({"id": "bare", "tags": ["faction=empire"]})");
    Tools::SeededRandomizer randomizer(4);
    // With no candidates there is nothing to pick from, so no number is drawn. Both getters return
    // null, yet only one message is logged in total.
    EXPECT_EQ(ship->GetCosmeticFromFaction(randomizer, "empire"), nullptr);
    EXPECT_EQ(ship->FirstAvailableCosmetic(), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    EXPECT_EQ(log.asserts.size(), 1u);
}

// Builds a tier 2 weapon whose gabarit is a row of _cells cells along x. Flak impact is switched
// on only when _flakCells is above 0, and the spawned damage part stays enabled even at 0 damage
// per second.
std::shared_ptr<BattleshipWeaponDefinition> Weapon(float _damage, int _projectiles, int _cells,
                                                   int _flakCells, float _spawnedDps) {
    std::string gabarit;
    for (int i = 0; i < _cells; ++i)
        gabarit += std::string(i > 0 ? ", " : "") + "{\"x\": " + std::to_string(i) + ", \"y\": 0}";
    return FromJson<BattleshipWeaponDefinition>(
        R"({"id": "w", "tags": ["tier=2"], "weaponData": {"projectileCount": )" +
        std::to_string(_projectiles) + R"(, "fireBySeconds": 0.5, "projectileData": {"damages": )" +
        std::to_string(_damage) + R"(, "gabarit": [)" + gabarit +
        R"(], "weaponHcoData": {"enabled": true, "damagePerSec": )" + std::to_string(_spawnedDps) +
        R"(}, "weaponFlakBehaviour": {"hasFlakImpact": )" + (_flakCells > 0 ? "true" : "false") +
        R"(, "numberOfImpactedCells": )" + std::to_string(_flakCells) + "}}}}");
}

TEST(BattleshipWeaponDefinition, DamageFiguresFromTheWeaponData) {
    const auto plain = Weapon(10.0f, 3, 2, 0, 0.0f);
    // 10 damage times 3 projectiles is 30 per fire, and 2 cells make it 60. The text shows the
    // damage of one projectile, not of the whole salvo.
    EXPECT_EQ(plain->DamagePerFire(), 30.0f);
    EXPECT_EQ(plain->GabaritDamage(), 60.0f);
    EXPECT_TRUE(plain->HasMultipleTargets());
    EXPECT_TRUE(plain->IsMultipleTargetDamageWeapon());
    EXPECT_EQ(plain->GetDamageText(), "10");
    EXPECT_EQ(plain->Tier(), 2);
    // The 4 flak cells take the place of the 2 gabarit cells: 10 * 3 * 4 = 120.
    EXPECT_EQ(Weapon(10.0f, 3, 2, 4, 0.0f)->GabaritDamage(), 120.0f);
    // 2.25 is exact in binary and lies midway between 2.2 and 2.3, so this pins how a tie is
    // rounded.
    EXPECT_EQ(Weapon(2.25f, 1, 1, 0, 0.0f)->GetDamageText(), "2.2");

    // Damage from the spawned part is enough to count as doing damage, even when the projectile
    // itself does none. With both at 0 the weapon counts as a pure effect.
    const auto spawner = Weapon(0.0f, 1, 1, 0, 5.0f);
    EXPECT_TRUE(spawner->IsDoingDamage());
    EXPECT_FALSE(spawner->IsNoDamageSpecialEffectWeapon());
    EXPECT_FALSE(spawner->HasMultipleTargets());
    const auto effect = Weapon(0.0f, 1, 1, 0, 0.0f);
    EXPECT_FALSE(effect->IsDoingDamage());
    EXPECT_TRUE(effect->IsNoDamageSpecialEffectWeapon());
}

TEST(BattleshipWeaponDefinition, AnUnreadableTierIsReportedAsZero) {
    LogCapture log;
    const auto weapon = MakeDefinition<BattleshipWeaponDefinition>("w", {"tier=high"});
    // The tier falls back to 0 and the report quotes the text after the equals sign.
    EXPECT_EQ(weapon->Tier(), 0);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre(HasSubstr("Unable to parse tier value high")));
    EXPECT_THAT(weapon->WwiseContexts(), ElementsAre("weapon", "weapon_impact"));
    EXPECT_EQ(weapon->I18nNameKey(), "velx.definition.weapon.w");
}

}  // namespace
}  // namespace Velmora::Fight
