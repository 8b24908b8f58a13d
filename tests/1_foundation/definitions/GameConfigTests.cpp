/*
 * Checks the static GameConfig access to the configuration and its definitions, then the
 * Configuration record itself: debug switches, language and fixed values. GameConfig finds the
 * configuration through a ConfigurationHolder in the scene and then keeps it. Because that state,
 * the scenes and the stored settings outlive a single test, most tests use a ConfiguredGame, which
 * resets all three before and after. Lookup tests must first put their databases into its
 * Definitions. Draw counts are checked for filter picks, as failed lookups must not disturb the
 * random sequence.
 */
#include "1_foundation/definitions/GameConfig.h"

#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/PlayModeExtensions.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/StoredSettings.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Fight::SquadronDatabase;
using Fight::SquadronDefinition;
using TestSupport::ConfiguredGame;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;

// Builds the definition through JSON, so the filter text arrives as it would from a data file.
// OnAfterLoad comes last because FromJson has to fill the fields before it runs.
std::shared_ptr<TagFilterDefinition> NamedFilter(std::string _id, std::string _text) {
    auto json = Engine::Json::object();
    json["id"] = std::move(_id);
    json["tags"] = Engine::Json::array();
    json["tagFilterToParse"] = std::move(_text);
    auto definition = std::make_shared<TagFilterDefinition>();
    Engine::JsonRecord::FromJson(json, *definition);
    definition->OnAfterLoad();
    return definition;
}

TEST(GameConfig, WithoutAHolderThereIsNoConfigurationUntilOneIsLoaded) {
    // GameConfig may still hold the configuration of an earlier test, which would hide the missing
    // holder.
    ConfiguredGame::Reset();
    LogCapture log;
    // Three reports for three calls: Configuration, Definitions and GetDefinition each search for
    // the holder anew, since a failed search is not remembered.
    log.Expect("Unable to find ConfigurationHolder in the scene", 3);
    log.Expect("GameConfig not set in ConfigurationHolder");
    EXPECT_EQ(GameConfig::Configuration(), nullptr);
    EXPECT_EQ(GameConfig::Definitions(), nullptr);
    EXPECT_EQ(GameConfig::GetDefinition<SquadronDefinition>(DatabaseType::Squadrons, "a"), nullptr);
    ASSERT_FALSE(log.others.empty());
    EXPECT_EQ(log.others[0], "Unable to find ConfigurationHolder in the scene");

    Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
    auto& holder = scene.CreateGameObject("Configuration").AddComponent<ConfigurationHolder>();
    // The holder exists now but has no configuration, which is a different report. This failure is
    // not remembered either: the same call succeeds once SetGameConfig has run.
    EXPECT_EQ(GameConfig::Configuration(), nullptr);
    EXPECT_EQ(log.others.back(), "GameConfig not set in ConfigurationHolder");

    auto configuration = std::make_shared<Configuration>();
    holder.SetGameConfig(configuration);
    EXPECT_EQ(GameConfig::Configuration(), configuration.get());
    // Kept for the life of the process, whatever becomes of the scene.
    Engine::SceneManager::Reset();
    EXPECT_EQ(GameConfig::Configuration(), configuration.get());
    // Needed because the configuration was just shown to survive the scene; without this it would
    // reach the next test.
    ConfiguredGame::Reset();
}

TEST(GameConfig, LooksUpDefinitionsWithoutReportingUnknownIds) {
    ConfiguredGame game;
    game.Defs().SetDatabase(
        DatabaseType::Squadrons,
        MakeDatabase<SquadronDatabase>({MakeDefinition<SquadronDefinition>("a", {"tier=1"}),
                                        MakeDefinition<SquadronDefinition>("b", {"tier=2"})}));
    // The filters refer to each other by id: "alias" contains only a reference to "tier-two".
    game.Defs().SetDatabase(DatabaseType::TagFilters,
                            MakeDatabase<Tools::TagFilterDatabase>({NamedFilter("tier-two", "tier=2"),
                                                                    NamedFilter("alias", "@tier-two"),
                                                                    NamedFilter("tier-one", "tier=1")}));
    LogCapture log;
    // One report for each of the two calls at the end that ask the Squadrons database for outcome
    // definitions.
    log.Expect("Generic Type parameter is wrong for type Squadrons on", 2);
    // Unlike Item on the database, which asserts on an unknown id, this lookup returns null
    // silently.
    EXPECT_EQ(GameConfig::GetDefinition<SquadronDefinition>(DatabaseType::Squadrons, "zzz"), nullptr);
    EXPECT_FALSE(GameConfig::DefinitionExists(DatabaseType::Squadrons, "zzz"));
    EXPECT_TRUE(GameConfig::DefinitionExists(DatabaseType::Squadrons, "a"));
    EXPECT_TRUE(log.asserts.empty());

    Tools::SeededRandomizer randomizer(3);
    // Only b has tier=2, so the result is certain whatever the seed, yet the pick still takes its
    // one draw.
    const auto* picked = GameConfig::GetDefinitionFromFilterId<SquadronDefinition>(DatabaseType::Squadrons,
                                                                                   "tier-two", randomizer);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Id(), "b");
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    // A filter text can name another filter with "@".
    const auto* notOne = GameConfig::GetDefinitionFromFilterId<SquadronDefinition>(DatabaseType::Squadrons,
                                                                                   "alias", randomizer);
    ASSERT_NE(notOne, nullptr);
    EXPECT_EQ(notOne->Id(), "b");
    // An unknown filter id ends before the draw: the count remains 2, from the two successful
    // picks.
    EXPECT_EQ(GameConfig::GetDefinitionFromFilterId<SquadronDefinition>(DatabaseType::Squadrons, "nope",
                                                                        randomizer),
              nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 2);

    // The wrong definition class for a kind gives nothing, after the record's report, and no draw.
    EXPECT_EQ(GameConfig::GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Squadrons, "a"), nullptr);
    EXPECT_EQ(GameConfig::GetDefinitionFromFilter<Outcomes::OutcomeDefinition>(DatabaseType::Squadrons,
                                                                               nullptr, randomizer),
              nullptr);
    EXPECT_FALSE(log.asserts.empty());
    EXPECT_EQ(randomizer.GenerationCount(), 2);
}

TEST(GameConfig, GeneratesOutcomesPieceByPiece) {
    ConfiguredGame game;
    game.Defs().SetDatabase(DatabaseType::Outcomes, MakeDatabase<Outcomes::OutcomeDatabase>(
                                                        {MakeDefinition<Outcomes::OutcomeDefinition>("x"),
                                                         MakeDefinition<Outcomes::OutcomeDefinition>("y")}));
    Tools::SeededRandomizer randomizer(1);
    // Both pieces exist, so the result carries the context passed in and lists the ids joined with
    // " & ".
    const Outcomes::OutcomeResult both =
        GameConfig::GenerateOutcome("x & y", randomizer, Outcomes::OutcomeContext::FightVictory);
    EXPECT_EQ(both.outcomeResultContext, Outcomes::OutcomeContext::FightVictory);
    EXPECT_EQ(both.Ids, "x & y");

    // Separators alone produce no piece. The result is empty and its context is Unknown, not the
    // FightVictory passed in, so the context alone tells that nothing was generated.
    const Outcomes::OutcomeResult none =
        GameConfig::GenerateOutcome("&&&", randomizer, Outcomes::OutcomeContext::FightVictory);
    EXPECT_EQ(none.outcomeResultContext, Outcomes::OutcomeContext::Unknown);
    EXPECT_TRUE(none.Empty());

    // Pieces are trimmed and keep their order. An unknown id leaves a null in its place, so
    // callers must check each element before using it.
    const auto outcomes = GameConfig::GetOutcomeDefinitions(" y &missing& x ");
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0]->Id(), "y");
    EXPECT_EQ(outcomes[1], nullptr);
    EXPECT_EQ(outcomes[2]->Id(), "x");
    // Empty pieces are dropped before trimming: nothing lies between the two "&", so that piece
    // disappears, but the last one is a space and survives as an empty id.
    EXPECT_EQ(GameConfig::SplitOutcomeIds("a&&b & "), (std::vector<std::string_view>{"a", "b", ""}));
}

TEST(Configuration, DebugSwitchesChangeInMemoryAndNotifyTheOverlay) {
    ConfiguredGame game;
    Configuration& config = game.Config();
    int refreshes = 0;
    auto subscription = config.OnDebugSwitchesChanged().Subscribe([&] { ++refreshes; });
    LogCapture log;

    // The argument chooses the switch: true for the player, false for the general one. Two calls
    // with true cancel out.
    config.ToggleInvincibility(true);
    config.ToggleInvincibility(true);
    EXPECT_FALSE(config.InvinciblePlayer());
    EXPECT_FALSE(config.InvincibleHCOs());
    config.ToggleInvincibility(true);
    // The player switch was turned on again just before, yet it is off after this call while the
    // general one is on, so the two do not stay on together.
    config.ToggleInvincibility(false);
    EXPECT_FALSE(config.InvinciblePlayer());
    EXPECT_TRUE(config.InvincibleHCOs());
    EXPECT_EQ(log.others.back(), "[CHEAT] PlayerInvincibility: False, General Invincibility: True");
    // Clears the general switch that the last toggle left on.
    config.ResetDebugInvincibility();
    EXPECT_FALSE(config.InvincibleHCOs());

    config.ToggleNavTeleport();
    config.ToggleHangarOverflowAllowed();
    EXPECT_TRUE(config.AllowNavTeleport());
    EXPECT_TRUE(config.HangarOverflowAllowed());
    // Seven switch calls come before this line, so calls and notifications do not match one to
    // one.
    EXPECT_EQ(refreshes, 6);

    // The event selector needs the shortcuts of the configuration in use.
    config.SetDebugEventSelectionIsVisible(true);
    EXPECT_FALSE(config.DebugEventSelectionIsVisible());
}

TEST(Configuration, CurrentLanguageComesFromTheStoredSetting) {
    ConfiguredGame game;
    const Configuration& config = game.Config();
    // ConfiguredGame has deleted the stored settings, so this is the default without any choice
    // made.
    EXPECT_EQ(config.CurrentLanguage(), Tools::SupportedLanguages::EN);
    Engine::StoredSettings::SetString("SelectedLanguage", "FR");
    // The same configuration object sees the new value at once, so the setting is read on each
    // call and not kept.
    EXPECT_EQ(config.CurrentLanguage(), Tools::SupportedLanguages::FR);
    // The name is compared case included; anything else falls back to EN.
    Engine::StoredSettings::SetString("SelectedLanguage", "fr");
    EXPECT_EQ(config.CurrentLanguage(), Tools::SupportedLanguages::EN);
    Engine::StoredSettings::SetString("SelectedLanguage", "Klingon");
    EXPECT_EQ(config.CurrentLanguage(), Tools::SupportedLanguages::EN);
}

TEST(Configuration, FixedAnswersOfTheNormalBuild) {
    // A bare record is enough: none of these answers needs a holder, a scene or a loaded file.
    const Configuration config;
    EXPECT_EQ(config.PlayMode(), PlayMode::Normal);
    EXPECT_EQ(config.LastSectorNumberForThisPlayMode(), 3);
    EXPECT_EQ(config.LastChapterNumberForThisPlayMode(), 6);
    EXPECT_EQ(config.LastChapterNumberForAllPlayMode(), 6);
    EXPECT_EQ(config.MaxSectorNumberForAllPlayMode(), 3);
    // The percentage is the inverse of the factor: four times the speed leaves 1 / 4 = 0.25 of the
    // cooldown.
    EXPECT_FLOAT_EQ(Configuration::ConvertSpeedFactorToCooldownPercent(4.0f), 0.25f);
    EXPECT_EQ(config.FuelStart(), 20);
    EXPECT_EQ(config.CommandosStart(), 10);
    EXPECT_FALSE(config.ShouldTestDatabasePresence());

    LogCapture log;
    log.Expect("Unhandled play mode value 9");
    // The cast makes a value outside the enum; it must give 0 and one report instead of the number
    // of some other mode.
    EXPECT_EQ(PlayModeExtensions::GetLastSectorNumber(static_cast<PlayMode>(9)), 0);
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "Unhandled play mode value 9");
}

}  // namespace
}  // namespace Velmora
