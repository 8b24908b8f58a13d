/*
 * Checks the shipped content against the filter texts a run uses to choose its fights. The
 * configuration is loaded once for the suite and kept behind Pack(), and each test wraps it in its
 * own ConfiguredGame. The first test turns filter texts into fights with Fights() and resolves
 * each fight to a battleship with Enemy(). The second walks the battleship and squadron databases
 * directly. Both go through static GameConfig lookups, so they run only while the fixture's game
 * exists.
 */
#include "1_foundation/core/RunDefinitionPicks.h"

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/FightDatabase.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/PlayModeExtensions.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
namespace {

using Fight::FightDefinition;

// The factions a fight may be narrowed to by the battleship shown at its point of interest.
constexpr const char* kFactions[] = {"church",   "houseas", "housekb", "pirate",
                                     "scrapper", "empire",  "pragmah", "phalanx"};

// The mutator each faction's battleships carry.
const std::map<std::string, std::string, std::less<>> kMutators = {
    {"church", "MutatorChurch"},   {"houseas", "MutatorHouseas"},   {"housekb", "MutatorHousekb"},
    {"pirate", "MutatorPirate"},   {"scrapper", "MutatorScrapper"}, {"empire", "MutatorEmpireVidiza"},
    {"pragmah", "MutatorZavozad"}, {"phalanx", "MutatorPhalanx"}};

// The shipped content, as the run's picks see it.
class ShippedFightContent : public ::testing::Test {
protected:
    // The content root has to be set before the load, because "Configuration" is a relative name.
    // A load that yields nothing shows up later, in SetUp, as a null pack.
    static void SetUpTestSuite() {
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        TestSupport::LogCapture log;
        std::vector<std::string> errors;
        Pack() = ConfigurationLoader::Load("Configuration", &errors);
    }
    // Lets go of the pack first, then clears the asset and path state that SetUpTestSuite put in
    // place.
    static void TearDownTestSuite() {
        Pack().reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
    }
    // A fatal assertion here makes GoogleTest skip the test body but still run TearDown, where
    // resetting an empty game pointer does nothing.
    void SetUp() override {
        ASSERT_NE(Pack(), nullptr);
        game = std::make_unique<TestSupport::ConfiguredGame>(Pack());
    }
    void TearDown() override {
        game.reset();
        TestSupport::ConfiguredGame::Reset();
    }

    // Handing out a reference to the function-local static lets suite setup assign the pack and
    // suite teardown release it through the same call.
    static std::shared_ptr<Configuration>& Pack() {
        static std::shared_ptr<Configuration> pack;
        return pack;
    }

    // The fights a filter text keeps.
    static std::vector<const FightDefinition*> Fights(const std::string& _filter) {
        // Holds bare pointers into the database's entries. The caller owns nothing and must not
        // keep them past the game.
        std::vector<const FightDefinition*> kept;
        const auto filter = Tools::TagFilter::FromString(_filter);
        const auto* fights = GameConfig::GetDatabase<Fight::FightDatabase>(DatabaseType::FightConfigurations);
        // An unusable filter or an absent database gives an empty list, so callers fail on their
        // non-empty checks instead of dereferencing null.
        if (filter == nullptr || fights == nullptr) return kept;
        for (const auto& fight : fights->Entries()) {
            if (fight != nullptr && filter->IsMatching(fight.get())) kept.push_back(fight.get());
        }
        return kept;
    }

    // The enemy battleship a fight gives, as the fight descriptor asks for it: narrowed to the
    // faction first, then without.
    static const Fight::BattleshipDefinition* Enemy(const FightDefinition& _fight,
                                                    std::optional<std::string> _faction,
                                                    TestSupport::LogCapture& _log) {
        // A fresh randomizer with a fixed seed on each call makes the pick repeatable and
        // independent of how many fights were looked up before.
        Tools::SeededRandomizer randomizer(3);
        std::optional<std::string> id = _fight.GetBattleshipDefinitionIdFromFaction(randomizer, _faction);
        // Only a narrowed lookup gets a second try. Whatever the failed attempt asserted is taken
        // out of the log first, and the retry goes on with the same randomizer. Without a faction,
        // a missing id leads straight to the null result.
        if (!id && _faction) {
            _log.TakeAsserts();
            id = _fight.GetBattleshipDefinitionIdFromFaction(randomizer, std::nullopt);
        }
        return id ? GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, *id)
                  : nullptr;
    }

    std::unique_ptr<TestSupport::ConfiguredGame> game;
};

TEST_F(ShippedFightContent, EveryFightFilterOfTheRunFindsAFightWithAnEnemyInEverySectorOfEveryPlayMode) {
    TestSupport::LogCapture log;
    for (PlayMode mode : {PlayMode::Normal, PlayMode::Demo, PlayMode::Beta}) {
        for (int chapter = 1; chapter <= PlayModeExtensions::GetLastChapterNumber(mode); ++chapter) {
            for (int sector = 1; sector <= PlayModeExtensions::GetLastSectorNumber(mode); ++sector) {
                // The assertions below name only a fight or a filter, so the trace adds the mode,
                // chapter and sector that led there.
                SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + ", chapter " +
                             std::to_string(chapter) + ", sector " + std::to_string(sector));
                // The exit system's boss, over the runs of the last chapter's bosses.
                for (int killed = 0; killed < 3; ++killed) {
                    // The third argument takes 0, 1 and 2, and each resulting filter must keep at
                    // least one boss fight.
                    const std::string filter = RunDefinitionPicks::GetBossFilter(chapter, sector, killed);
                    const auto bosses = Fights(filter);
                    EXPECT_FALSE(bosses.empty()) << filter;
                    for (const FightDefinition* boss : bosses) {
                        EXPECT_TRUE(boss->IsBoss()) << boss->Id();
                        const auto* enemy = Enemy(*boss, std::nullopt, log);
                        // Fatal, since the next line dereferences the enemy. One fight without a
                        // battleship therefore ends the whole test.
                        ASSERT_NE(enemy, nullptr) << boss->Id();
                        EXPECT_TRUE(enemy->HasTag(Tools::Tag("boss"))) << boss->Id();
                    }
                }
                // Normal and elite fights of both halves, moved by every relative difficulty and by
                // a hostile system, narrowed to every faction a point of interest may show.
                for (bool firstHalf : {true, false}) {
                    // Seven adjustments, two halves and nine faction cases make 126 filters for
                    // each sector, on top of the three boss filters.
                    for (int adjustment = -2; adjustment <= 4; ++adjustment) {
                        const std::string id =
                            RunDefinitionPicks::BuildDifficultyFilterId(sector, firstHalf, adjustment);
                        // The empty entry stands for a fight with no narrowing, and the eight
                        // faction names follow it.
                        std::vector<std::optional<std::string>> factions = {std::nullopt};
                        for (const char* faction : kFactions) factions.emplace_back(faction);
                        for (const std::optional<std::string>& faction : factions) {
                            // With "pirate" the id gains " && (!faction || faction=pirate)", so
                            // fights that carry no faction tag stay eligible beside those tagged
                            // pirate. Without a faction the text is just "@" and the id.
                            const std::string filter =
                                "@" + id + (faction ? " && (!faction || faction=" + *faction + ")" : "");
                            const auto fights = Fights(filter);
                            EXPECT_FALSE(fights.empty()) << filter;
                            for (const FightDefinition* fight : fights) {
                                EXPECT_FALSE(fight->IsBoss()) << fight->Id();
                                const auto* enemy = Enemy(*fight, faction, log);
                                ASSERT_NE(enemy, nullptr) << fight->Id() << " " << filter;
                                // The faction the point of interest shows is the one fought.
                                if (faction) {
                                    // Enemy() may have fallen back to a lookup without the
                                    // faction, which can return a ship of another one. This
                                    // comparison turns such a fallback into a failure.
                                    EXPECT_EQ(enemy->GetTagValue(Tools::Tag("faction")), *faction)
                                        << fight->Id();
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // The story premises' first two fights.
    for (const char* premise : {"#tier-0-1", "#tier-0-2"}) {
        const auto fights = Fights(premise);
        // Exactly one match is demanded, and fatally, because front() on an empty vector is
        // undefined.
        ASSERT_EQ(fights.size(), 1u) << premise;
        EXPECT_NE(Enemy(*fights.front(), std::nullopt, log), nullptr);
    }
}

// Counts matching entries for each faction and tier, so a gap is reported with the faction from
// the trace and the tier from the message.
TEST_F(ShippedFightContent, EveryFactionFieldsBattleshipsWithItsMutatorAndSquadronsOfEachTier) {
    const auto* ships = GameConfig::GetDatabase<Fight::BattleshipDatabase>(DatabaseType::Battleships);
    const auto* squadrons = GameConfig::GetDatabase<Fight::SquadronDatabase>(DatabaseType::Squadrons);
    ASSERT_NE(ships, nullptr);
    ASSERT_NE(squadrons, nullptr);
    for (const char* faction : kFactions) {
        SCOPED_TRACE(faction);
        // at() throws for a name without an entry, so a faction added to kFactions needs one in
        // kMutators as well.
        const std::string mutator = kMutators.at(faction);
        for (int tier = 1; tier <= 3; ++tier) {
            int found = 0;
            for (const auto& ship : ships->Entries()) {
                // Bosses and ships without the enemy tag are left out, so neither can fill a gap
                // in a tier or be held to the faction's mutator.
                if (ship == nullptr || ship->HasTag(Tools::Tag("boss")) || !ship->HasTag(Tools::Tag("enemy")))
                    continue;
                if (ship->GetTagValue(Tools::Tag("faction")) != faction) continue;
                if (ship->GetTagValue(Tools::Tag("tier")) != std::to_string(tier)) continue;
                // Counted before the mutator is compared. A ship with the wrong mutator still
                // fills its tier, and the two problems fail separately.
                ++found;
                EXPECT_EQ(ship->Mutator(), mutator) << ship->Id();
            }
            EXPECT_GE(found, 1) << "tier " << tier;
        }
        // Squadrons are required up to tier 4, one tier further than the battleships above.
        for (int tier = 1; tier <= 4; ++tier) {
            int found = 0;
            for (const auto& squadron : squadrons->Entries()) {
                if (squadron != nullptr && squadron->HasTag(Tools::Tag("enemy")) &&
                    squadron->GetTagValue(Tools::Tag("faction")) == faction &&
                    squadron->GetTagValue(Tools::Tag("tier")) == std::to_string(tier))
                    ++found;
            }
            EXPECT_GE(found, 1) << "squadron tier " << tier;
        }
    }
}

}  // namespace
}  // namespace Velmora
