/*
 * Builds enemy and player ships from small JSON definitions and checks which weapons, officers,
 * squadrons and systems they receive. Create starts a fresh randomizer for each build, and
 * DescribeRoster turns the result into text that can be compared between builds or with a stored
 * file. The fill steps of an enemy ship draw from one shared randomizer, so their order is part of
 * the expected result. The mint counts are static on BattleshipState and hold the latest
 * computation, so a test reads them before another ship is built.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Velmora::PlayerStatus::TestSupport {
namespace {

using Velmora::TestSupport::DefinitionFromJson;
using Velmora::TestSupport::LogCapture;

// An enemy with a choice in every slot: two weapon slots, two officer slots (one procedural
// choice each), six squadron slots over two docks with procedural choices, and two system slots.
constexpr std::string_view kRosterEnemy = R"({
  "id": "test-roster-enemy", "tags": ["enemy", "faction=scrapper"], "structuresLife": 100,
  "upgrades": {"items": [{"upgradeKey": 2, "upgradeLevel": 2, "maxUpgradeLevel": -1},
                         {"upgradeKey": 4, "upgradeLevel": 2, "maxUpgradeLevel": -1}]},
  "startingWeapons": [
    {"possibileItems": [{"itemKey": "laser-mk1"}, {"itemKey": "missile-mk1"}, {"itemKey": "flak-mk2"}]},
    {"possibileItems": [{"itemKey": "laser-mk1"}, {"itemKey": "missile-mk1"}, {"itemKey": "flak-mk2"}]}],
  "startingOfficers": [
    {"possibileItems": [{"itemKey": "officer-procedural-1"}, {"itemKey": "pirate-smuggler"}]},
    {"possibileItems": [{"itemKey": "officer-procedural-2"}, {"itemKey": "church-evangelist"}]}],
  "squadronMintPercent": 0.5, "fightDynamic": 0,
  "initialSquadronsConfig": [
    {"squadronDatas": [{"squadronKey": "fighter-mk1", "weight": 1}, {"squadronKey": "drone-procedural", "weight": 1}]},
    {"squadronDatas": [{"squadronKey": "drone-mk1", "weight": 1}, {"squadronKey": "fighter-procedural", "weight": 1}]},
    {"squadronDatas": [{"squadronKey": "cruiser-mk1", "weight": 1}, {"squadronKey": "frigate-mk1", "weight": 1},
                       {"squadronKey": "drone-mk2", "weight": 1}]},
    {"squadronDatas": [{"squadronKey": "fighter-mk2", "weight": 1}, {"squadronKey": "drone-mk1", "weight": 1}]},
    {"squadronDatas": [{"squadronKey": "drone-procedural", "weight": 1}, {"squadronKey": "fighter-mk1", "weight": 1}]},
    {"squadronDatas": [{"squadronKey": "frigate-mk1", "weight": 1}, {"squadronKey": "cruiser-mk2", "weight": 1}]}],
  "startingAuxiliarySystems": [
    {"possibileItems": [{"itemKey": "RepairDrones"}, {"itemKey": "Boomer"}, {"itemKey": "TacticalLogs"}]},
    {"possibileItems": [{"itemKey": "PreIgniter"}, {"itemKey": "ScrapRecovery"}]}],
  "maxAuxiliarySystemCount": 2
})";

// The roster as a text, in the order it was rolled; guids are random and left out.
std::string DescribeRoster(const BattleshipState& _battleship) {
    // The text is both compared between builds and stored in the golden file, so a change of
    // wording or order here makes that file differ as well.
    std::ostringstream text;
    for (const auto& weapon : _battleship.Weapons()) text << "  weapon " << weapon->Id() << "\n";
    for (const auto& officer : _battleship.Officers()) {
        const Fight::OfficerDefinition* definition = officer->GetDefinition();
        text << "  officer " << definition->Id();
        // Procedural officers can share an id and still differ, so their seed and ability are
        // printed too. The ability is written as its number, so renumbering the enum changes the
        // text.
        if (definition->IsProcedural()) {
            text << " seed " << definition->GenericSeed() << " ability "
                 << static_cast<int>(definition->OfficerAbillity());
        }
        text << "\n";
    }
    for (const auto& squadron : _battleship.Squadrons()) {
        const Fight::SquadronDefinition* definition = squadron->GetDefinition();
        text << "  squadron " << definition->Id();
        if (definition->IsProcedural()) {
            text << " seed " << definition->GenericSeed() << " ability "
                 << (definition->Abilities().empty() ? -1 : static_cast<int>(definition->Abilities()[0]));
        }
        // Whether a squadron is wrecked shows how the mints were dealt, so a change in that step
        // is visible in the text.
        text << (squadron->Wrecked() ? " wrecked" : " intact") << "\n";
    }
    for (const auto& entry : _battleship.AuxiliarySystems()) {
        const AuxiliarySystem* system = AuxiliarySystemsList::AsSystem(entry);
        text << "  system " << AuxiliarySystemTypeExtension::Name(system->Type()) << "\n";
    }
    return text.str();
}

// Adds a seeded way to build a ship, and keeps the number of draws that the build used.
class BattleshipRosterTest : public BattleshipTest {
protected:
    std::shared_ptr<BattleshipState> Create(const Fight::BattleshipDefinition& _definition, int _seed,
                                            Team _team = Team::enemy) {
        // A new randomizer for each call makes the result depend on the seed, not on what was
        // built before it in the test.
        Tools::SeededRandomizer randomizer(_seed);
        auto battleship =
            BattleshipState::CreateFromDefinition(&_definition, _team, randomizer, true, Difficulty::None);
        // Read after the build, so it covers every draw made on this randomizer. Each call
        // overwrites the value of the one before.
        draws = randomizer.GenerationCount();
        return battleship;
    }

    int draws = 0;
};

TEST_F(BattleshipRosterTest, SameSeedGivesTheGoldenEnemyRosterEveryRun) {
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(kRosterEnemy);
    std::string actual;
    for (const int seed : {42, 7, 1234, 99991}) {
        // The capture lives for one pass of the loop, so the reports of one seed are not mixed
        // with those of another.
        LogCapture log;
        const auto battleship = Create(*definition, seed);
        // The draw count is stored next to the roster, so an extra draw that happens to leave the
        // fleet unchanged still shows up as a difference.
        actual += "seed " + std::to_string(seed) + " draws " + std::to_string(draws) + "\n" +
                  DescribeRoster(*battleship);
        EXPECT_TRUE(log.asserts.empty()) << ::testing::PrintToString(log.asserts);
        // A second build from the same seed is the same fleet.
        const auto again = Create(*definition, seed);
        EXPECT_EQ(DescribeRoster(*again), DescribeRoster(*battleship)) << "seed " << seed;
    }

    const std::string path = std::string(VELMORA_TEST_DATA_DIR) + "/enemy_rosters.golden.txt";
    // The variable just has to exist, whatever its value. An update run writes the file and then
    // reads it back, so its comparison checks what was just written.
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is opened again for reading.
        std::ofstream(path) << actual;
    }
    std::ifstream file(path);
    // ASSERT ends the test here, so a missing file gives this hint and not a comparison with an
    // empty text.
    ASSERT_TRUE(file.good()) << "missing golden file " << path << " (VELMORA_UPDATE_GOLDEN=1 writes it)";
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(actual, expected.str());
}

TEST_F(BattleshipRosterTest, RosterIsDrawnWeaponsThenOfficersThenMintThenSquadronsThenSystems) {
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(kRosterEnemy);
    const auto created = Create(*definition, 42);

    // The same steps by hand, in that order, on one randomizer give the same fleet.
    Tools::SeededRandomizer randomizer(42);
    auto manual = std::make_shared<BattleshipState>();
    manual->SetTeam(Team::enemy);
    manual->SetBattleShipId(definition->Id());
    // Each step takes the next numbers from the same randomizer. Swapping two steps, or adding a
    // draw to one, shifts the numbers that all later steps receive.
    manual->FillWeaponsFromDef(*definition, randomizer);
    manual->FillOfficersFromDef(*definition, randomizer);
    // Takes no randomizer, so it uses up none of the shared draws. Its result is handed to the
    // squadron step, where the dock upgrade bounds the waves.
    const SerializableUpgradeState upgrades = manual->AdaptAndGetUpgradesFromDifficulty(definition.get());
    manual->FillSquadronsFromDef(*definition, randomizer, upgrades);
    manual->AddAuxiliarySystems(randomizer,
                                std::span<const AuxSysGenerator>(*definition->StartingAuxiliarySystems()));

    EXPECT_EQ(DescribeRoster(*manual), DescribeRoster(*created));
    // draws still holds the count from Create above. Equal rosters alone would miss a surplus draw
    // after the last step; equal counts do not.
    EXPECT_EQ(randomizer.GenerationCount(), draws);
}

// One way of dealing mints over six squadron slots. The percentage sets how many slots get a mint,
// and the docks set the size of a wave: six slots over 2 docks make three waves. Five mints become
// 2, 2, 1 with dynamic 1 and 1, 2, 2 with dynamic 2; four mints with dynamic 0 become 1, 1, 2.
struct MintCase {
    const char* name;
    float percent;
    int dynamic;
    int docks;
    // Mints per wave, first wave first. With 4 docks the six slots hold one full wave, so 4 of the
    // 6 mints are dealt and 2 are dropped. It is empty when there are no docks or no mints.
    std::vector<int> expected;
};

class BattleshipMintTest : public BattleshipTest, public ::testing::WithParamInterface<MintCase> {};

TEST_P(BattleshipMintTest, MintsAreDealtOverTheWaves) {
    const MintCase& mintCase = GetParam();
    std::string configs;
    // Six slots in every case, so the cases differ in percentage, dynamic and docks alone.
    for (int i = 0; i < 6; ++i)
        configs += std::string(i > 0 ? "," : "") + R"({"squadronDatas": [{"squadronKey": "fighter-mk1"}]})";
    // std::to_string writes six decimals, so 0.6666667 reaches the definition as 0.666667.
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(
        R"({"id": "mints", "tags": ["enemy", "faction=scrapper"], "squadronMintPercent": )" +
        std::to_string(mintCase.percent) + R"(, "fightDynamic": )" + std::to_string(mintCase.dynamic) +
        R"(, "initialSquadronsConfig": [)" + configs + "]}");
    SerializableUpgradeState upgrades;
    // The dock count is passed as the level of the dock upgrade, and 0 means a ship without docks.
    upgrades.items =
        std::vector<SerializableUpgradeItemState>{{UpgradeType::SquadronDock, mintCase.docks, 4}};
    Tools::SeededRandomizer randomizer(42);

    BattleshipState::ComputeMints(*definition, randomizer, upgrades);

    // The result is kept in static state and not returned, so it has to be read before anything
    // computes mints again.
    EXPECT_EQ(BattleshipState::MintCountPerWave(), mintCase.expected);
    // The draw is made even with no docks or a percentage of 0, so the rolls that follow it do not
    // shift when a definition has no mints.
    EXPECT_EQ(randomizer.GenerationCount(), 1) << "the mint draw is always made";
}

// 4/6 and 5/6 of six slots give exactly 4 and 5 mints, with nothing left to the draw.
INSTANTIATE_TEST_SUITE_P(Cases, BattleshipMintTest,
                         ::testing::Values(MintCase{"BalancedFour", 0.6666667f, 0, 2, {1, 1, 2}},
                                           MintCase{"StrongBeginingFive", 0.8333333f, 1, 2, {2, 2, 1}},
                                           MintCase{"StrongEndFive", 0.8333333f, 2, 2, {1, 2, 2}},
                                           MintCase{"BalancedDropsMintsBeyondDocks", 1.0f, 0, 4, {4}},
                                           MintCase{"NoDockNoMint", 1.0f, 0, 0, {}},
                                           MintCase{"NoMint", 0.0f, 0, 2, {}}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST_F(BattleshipRosterTest, SquadronsWithoutAMintOfTheirWaveStartWrecked) {
    // Two docks, four slots, 3 mints over two waves: [1, 2]; the first wave gets one intact squadron,
    // and a slot authored as wrecked neither uses a mint nor starts intact.
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(R"({
      "id": "wrecks", "tags": ["enemy", "faction=scrapper"], "squadronMintPercent": 0.75,
      "upgrades": {"items": [{"upgradeKey": 2, "upgradeLevel": 2, "maxUpgradeLevel": -1}]},
      "initialSquadronsConfig": [
        {"squadronDatas": [{"squadronKey": "fighter-mk1"}]},
        {"squadronDatas": [{"squadronKey": "fighter-mk1"}]},
        {"squadronDatas": [{"squadronKey": "fighter-mk1", "isWrecked": true}]},
        {"squadronDatas": [{"squadronKey": "fighter-mk1"}]}]})");
    const auto battleship = Create(*definition, 5);

    ASSERT_EQ(battleship->Squadrons().size(), 4u);
    // 0.75 of 4 slots is 3 mints. This must be read before the second ship below is built, because
    // that replaces the static counts.
    EXPECT_EQ(BattleshipState::MintCountPerWave(), (std::vector<int>{1, 2}));
    std::vector<bool> wrecked;
    for (const auto& squadron : battleship->Squadrons()) wrecked.push_back(squadron->Wrecked());
    // Slots 0 and 1 form the first wave, whose one mint goes to slot 0 and leaves slot 1 wrecked.
    // In the second wave slot 2 is authored as wrecked, so slot 3 gets a mint and starts intact.
    EXPECT_EQ(wrecked, (std::vector<bool>{false, true, true, false}));

    // Without any mint every enemy squadron is a wreck.
    const auto none = DefinitionFromJson<Fight::BattleshipDefinition>(R"({
      "id": "no-mints", "tags": ["enemy", "faction=scrapper"], "squadronMintPercent": 0,
      "upgrades": {"items": [{"upgradeKey": 2, "upgradeLevel": 2, "maxUpgradeLevel": -1}]},
      "initialSquadronsConfig": [{"squadronDatas": [{"squadronKey": "fighter-mk1"}]},
                                 {"squadronDatas": [{"squadronKey": "drone-mk1"}]}]})");
    const auto wrecks = Create(*none, 5);
    ASSERT_EQ(wrecks->Squadrons().size(), 2u);
    for (const auto& squadron : wrecks->Squadrons()) EXPECT_TRUE(squadron->Wrecked());
}

TEST_F(BattleshipRosterTest, OneDockAllowsNoCruiserAndAChurchShipOneFrigatePerWave) {
    std::string configs;
    // Each slot weights a cruiser at 5 of 11. Without the dock rule, the 15 rolls over three seeds
    // would almost surely contain one, so the check does not pass by luck.
    for (int i = 0; i < 5; ++i) {
        configs +=
            std::string(i > 0 ? "," : "") +
            R"({"squadronDatas": [{"squadronKey": "cruiser-mk1", "weight": 5}, {"squadronKey": "frigate-mk1", "weight": 5},
                                         {"squadronKey": "fighter-mk1", "weight": 1}]})";
    }
    const auto church = DefinitionFromJson<Fight::BattleshipDefinition>(
        R"({"id": "church", "tags": ["enemy", "faction=church"], "squadronMintPercent": 1,
            "upgrades": {"items": [{"upgradeKey": 2, "upgradeLevel": 1, "maxUpgradeLevel": -1}]},
            "initialSquadronsConfig": [)" +
        configs + "]}");
    for (const int seed : {1, 2, 3}) {
        const auto battleship = Create(*church, seed);
        // Slots that may not take a cruiser are still filled from their other choices, so the
        // fleet keeps all five squadrons.
        ASSERT_EQ(battleship->Squadrons().size(), 5u);
        for (const auto& squadron : battleship->Squadrons()) {
            EXPECT_NE(squadron->GetDefinition()->Type(), Fight::SquadronType::cruiser) << "seed " << seed;
        }
    }
}

TEST_F(BattleshipRosterTest, WeaponRollsAvoidForbiddenAndDuplicateWeaponsUnlessTheSlotHasOneItem) {
    const auto keep = DefinitionFromJson<DifficultyConfiguration>(
        R"({"id": "forbid", "mintFactor": 1, "forbiddenEnemyWeapons": ["laser-mk1"]})");
    // The run gets a plain pointer from keep, so keep has to stay alive for as long as ships are
    // built with this difficulty.
    run.difficulty = keep.get();
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(R"({
      "id": "weapons", "tags": ["enemy", "faction=scrapper"],
      "startingWeapons": [
        {"possibileItems": [{"itemKey": "laser-mk1"}, {"itemKey": "missile-mk1"}]},
        {"possibileItems": [{"itemKey": "missile-mk1"}, {"itemKey": "laser-mk1"}, {"itemKey": "flak-mk2"}]},
        {"possibileItems": [{"itemKey": "laser-mk1"}]}]})");
    for (const int seed : {1, 2, 3, 4}) {
        const auto battleship = Create(*definition, seed);
        std::vector<std::string> ids;
        for (const auto& weapon : battleship->Weapons()) ids.push_back(weapon->Id());
        // Slot 0 may not take the forbidden laser, which leaves the missile. Slot 1 loses the
        // missile as a duplicate and the laser as forbidden, which leaves the flak. Slot 2 offers
        // nothing but the laser and takes it although it is forbidden. One choice remains for each
        // slot, so every seed gives the same list.
        EXPECT_EQ(ids, (std::vector<std::string>{"missile-mk1", "flak-mk2", "laser-mk1"})) << "seed " << seed;
    }
}

TEST_F(BattleshipRosterTest, MissingDefinitionsAreReportedAndSkipped) {
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(R"({
      "id": "missing", "tags": ["enemy", "faction=scrapper"], "squadronMintPercent": 1,
      "upgrades": {"items": [{"upgradeKey": 2, "upgradeLevel": 1, "maxUpgradeLevel": -1}]},
      "startingWeapons": [{"possibileItems": [{"itemKey": "no-such-weapon"}]},
                          {"possibileItems": [{"itemKey": "laser-mk1"}]}],
      "startingOfficers": [{"possibileItems": [{"itemKey": "no-such-officer"}]},
                           {"possibileItems": [{"itemKey": "pirate-smuggler"}]}],
      "initialSquadronsConfig": [{"squadronDatas": [{"squadronKey": "no-such-squadron"}]},
                                 {"squadronDatas": [{"squadronKey": "fighter-mk1"}]}],
      "startingAuxiliarySystems": [{"possibileItems": [{"itemKey": "NoSuchSystem"}]},
                                   {"possibileItems": [{"itemKey": "RepairDrones"}]}]})");
    // Each kind of slot below has one unknown key followed by a known one, so the test shows that
    // a bad entry costs its own slot and does not stop the ones after it.
    LogCapture log;
    log.Expect("Unable to find weapon def with id: no-such-weapon for");
    log.Expect("Unable to find officer def with id: no-such-officer for");
    log.Expect("Unable to find squadron def from key \"no-such-squadron\"");
    log.Expect("Unable to find AuxiliarySystemDefinition def for AuxSysDef");
    const auto battleship = Create(*definition, 3);

    // ASSERT guards the index on the next line: with an empty list the test stops here instead of
    // reading past its end.
    ASSERT_EQ(battleship->Weapons().size(), 1u);
    EXPECT_EQ(battleship->Weapons()[0]->Id(), "laser-mk1");
    ASSERT_EQ(battleship->Officers().size(), 1u);
    EXPECT_EQ(battleship->Officers()[0]->GetDefinition()->Id(), "pirate-smuggler");
    ASSERT_EQ(battleship->Squadrons().size(), 1u);
    EXPECT_EQ(battleship->Squadrons()[0]->GetDefinition()->Id(), "fighter-mk1");
    EXPECT_TRUE(battleship->HasAuxiliarySystemType(AuxiliarySystemType::RepairDrones));
    EXPECT_EQ(battleship->AuxiliarySystems().Count(), 1);
    // Reports are matched by a part of their text, so the words around the key and the order of
    // the reports do not matter.
    const auto mentions = [&](std::string_view _text) {
        return std::any_of(log.asserts.begin(), log.asserts.end(),
                           [&](const std::string& _a) { return _a.find(_text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("no-such-weapon"));
    EXPECT_TRUE(mentions("Unable to find officer def with id: no-such-officer"));
    EXPECT_TRUE(mentions("Unable to find squadron def from key \"no-such-squadron\""));
    EXPECT_TRUE(mentions("Unable to find AuxiliarySystemDefinition def for AuxSysDef \"NoSuchSystem\""));
}

TEST_F(BattleshipRosterTest, FirstFightOfTheStoryReplacesComplexOfficers) {
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(R"({
      "id": "complex", "tags": ["enemy", "faction=scrapper"],
      "startingOfficers": [{"possibileItems": [{"itemKey": "_generic-officer-ability-weapon-destroyer"}]}]})");
    // The first fight of the story is the run's first sector while the profile is in chapter 1,
    // whatever chapter the run replays.
    const auto keyTried = [&](int _sector, int _profileChapter, int _runChapter) {
        // All three values must be in place before the build, since the officer's key is chosen
        // while the ship is created.
        run.sector = _sector;
        profile.chapterNumber = _profileChapter;
        run.chapter = _runChapter;
        LogCapture log;
        log.Allow("Unable to find officer def with id:");
        // The ship itself is dropped; what matters is the report that the build leaves in the log.
        Create(*definition, 1);
        // If nothing was reported the result is empty, so the searches below fail instead of
        // passing unnoticed.
        return log.asserts.empty() ? std::string() : log.asserts.front();
    };
    // The content has neither key, so the report names the key that was tried.
    EXPECT_NE(keyTried(1, 1, 1).find("_generic-officer-ability-squadron-speed"), std::string::npos);
    EXPECT_NE(keyTried(1, 1, 3).find("_generic-officer-ability-squadron-speed"), std::string::npos);
    // Sector 2 is past the first fight, so the key authored in the definition is tried unchanged.
    EXPECT_NE(keyTried(2, 1, 1).find("_generic-officer-ability-weapon-destroyer"), std::string::npos);
    // The profile has left chapter 1. The run being in chapter 1 again does not bring the
    // replacement back.
    EXPECT_NE(keyTried(1, 2, 1).find("_generic-officer-ability-weapon-destroyer"), std::string::npos);
}

TEST_F(BattleshipRosterTest, PlayerPrototypesFollowTheProfileSeedAndDoNotShareAFirstAbility) {
    const auto definition = DefinitionFromJson<Fight::BattleshipDefinition>(R"({
      "id": "player-test", "tags": ["player", "faction=empire"],
      "initialSquadronsConfig": [{"squadronDatas": [{"squadronKey": "fighter-procedural"}]},
                                 {"squadronDatas": [{"squadronKey": "fighter-procedural"}]},
                                 {"squadronDatas": [{"squadronKey": "fighter-procedural"}]}]})");
    const auto first = Create(*definition, 10, Team::player);
    const auto second = Create(*definition, 11, Team::player);
    // Seeds 10 and 11 give the same squadrons because a player's prototypes come from the seed in
    // the profile.
    EXPECT_EQ(DescribeRoster(*first), DescribeRoster(*second)) << "the run's randomizer does not matter";
    std::vector<Fight::HcoAbilityName> abilities;
    for (const auto& squadron : first->Squadrons()) {
        // The definition sets no mint percentage, which would leave an enemy squadron wrecked; a
        // player's squadrons start intact regardless.
        EXPECT_FALSE(squadron->Wrecked()) << "no mints for a player ship";
        ASSERT_FALSE(squadron->GetDefinition()->Abilities().empty());
        abilities.push_back(squadron->GetDefinition()->Abilities()[0]);
    }
    // adjacent_find compares neighbours, so equal abilities must be sorted next to each other
    // first. Reaching the end then means that all three first abilities differ.
    std::sort(abilities.begin(), abilities.end());
    EXPECT_EQ(std::adjacent_find(abilities.begin(), abilities.end()), abilities.end());

    // The first ship was built before this change and keeps its squadrons, so the comparison sets
    // the old profile seed against the new one with the same run seed of 10.
    profile.prototypeSeed = 1000;
    EXPECT_NE(DescribeRoster(*Create(*definition, 10, Team::player)), DescribeRoster(*first));
}

}  // namespace
}  // namespace Velmora::PlayerStatus::TestSupport
