/*
 * Checks the texts shown for auxiliary systems against the shipped content, in both languages and
 * for both sides. A description can be asked of a type alone, of a system on a battleship, or of
 * its definition; the system's answer also uses live state such as its count and its team. The
 * systems of a test share one battleship, so changing its team changes what they say next. The
 * hangar lines are checked on a separately loaded configuration.
 */
#include "2_rules/playerstatus/AuxSysTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Tools::Internationalization::i18n;
using Velmora::TestSupport::LogCapture;

class AuxiliarySystemDescriptionTest : public TestSupport::ShippedContent {
protected:
    std::shared_ptr<AuxiliarySystem> Make(AuxiliarySystemType _type) {
        return AuxiliarySystemsList::CreateAuxiliarySystem(_type, battleship);
    }
    // No system is given, so a value that belongs to an instance shows its start value:
    // TacticalLogs, for example, reads 0 victories.
    static std::string Describe(AuxiliarySystemType _type) {
        return AuxiliarySystemTypeExtension::GetI18nDescription(_type, nullptr, "");
    }

    BattleshipState battleship;
};

TEST_F(AuxiliarySystemDescriptionTest, EveryTypeHasANameAndFilledDescriptionsInBothLanguages) {
    for (const char* language : {"EN", "FR"}) {
        i18n::SetLang(language);
        for (const AuxiliarySystemType type : AuxiliarySystemTypeExtension::AllTypes()) {
            // The registry has no class for this type, so Make would return null and the calls on
            // the system below would dereference it.
            if (type == AuxiliarySystemType::NotUsedAnymore1) continue;
            const std::string name(AuxiliarySystemTypeExtension::Name(type));
            LogCapture log;
            // Set on each pass, because the pass before left the battleship on the enemy side.
            battleship.SetTeam(Team::player);
            const auto system = Make(type);
            const std::vector<std::string> texts = {
                AuxiliarySystemTypeExtension::GetI18nName(type), system->I18nName(),
                system->I18nDescription(),
                AuxiliarySystemTypeExtension::GetI18nDescription(type, system.get(), ".effect"),
                system->GetDefinition()->I18nDescription()};
            // The same system is asked again after the switch of sides; this text is checked for
            // unfilled placeholders only.
            battleship.SetTeam(Team::enemy);
            const std::string enemyText = system->I18nDescription();
            for (const std::string& text : texts) {
                EXPECT_FALSE(text.empty()) << language << " " << name;
                EXPECT_THAT(text, Not(HasSubstr("MT:"))) << language << " " << name;
                EXPECT_THAT(text, Not(HasSubstr("{{"))) << language << " " << name << ": " << text;
            }
            EXPECT_THAT(enemyText, Not(HasSubstr("{{"))) << language << " " << name;
            // The player's hangar line reads battleships the shipped pack does not define.
            if (type != AuxiliarySystemType::MutatorScrapper &&
                type != AuxiliarySystemType::MutatorEmpireVidiza) {
                // The two hangar mutators are exempt from this check alone; their texts went
                // through the checks above.
                EXPECT_THAT(log.TakeAsserts(), IsEmpty()) << language << " " << name;
            }
        }
    }
}

TEST_F(AuxiliarySystemDescriptionTest, VariablesFollowTheirFormats) {
    // Some figures are worked out from others: for the repair drones, 30% off 80 s leaves 80 * 0.7
    // = 56 s.
    const std::vector<std::pair<AuxiliarySystemType, std::string>> cases = {
        {AuxiliarySystemType::PirateTransponder, "Neutral turrets fight on your side. Shop prices -20%."},
        {AuxiliarySystemType::BattleshipWeaponImmunity,
         "The protection band takes only 50% of the damage of battleship weapons. Stacks."},
        {AuxiliarySystemType::QuarksCoolingSystem, "Battleship weapon reload time -23%."},
        {AuxiliarySystemType::RepairDrones, "Docked squadrons repair 30% faster: 56 s instead of 80 s."},
        {AuxiliarySystemType::MutatorPirate,
         "Captures go 2 times faster. Boarding teams hold up to 8 commandos."},
        {AuxiliarySystemType::PoisonedWeapons,
         "Battleship weapon hits poison their target for 3 s (0.02 of its life per second)."},
        {AuxiliarySystemType::Invisibility, "About 25% of risky encounters are slipped past unseen."},
        {AuxiliarySystemType::MutatorHouseas,
         "Squadrons cloak when deployed; their first strike deals 10 damage and 15 heat. Squadron life "
         "-20%."},
        {AuxiliarySystemType::BattleshipDamagesBlanket,
         "Squadrons take 40% less damage; 20% of the damage they receive goes to the battleship."},
        {AuxiliarySystemType::DamagesOnShieldDown,
         "When a squadron's shield drops, it deals 10 damage to enemies within 2 cells (at most once every "
         "10 s)."},
        {AuxiliarySystemType::MutatorZavozad,
         "A shield bar with 50% of a hull bar's life; it comes back 20 s after breaking, over 10 s, and "
         "stuns "
         "attackers for 6 s."},
        {AuxiliarySystemType::RiskyWinner, "Risky choices in dialogs always succeed."},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(Describe(type), expected) << AuxiliarySystemTypeExtension::Name(type);
    }

    // French texts take the French decimal separator.
    i18n::SetLang("FR");
    // Language and culture are set separately: the first picks the text, the second the number
    // format, here 0,02 for 0.02. SetUp resets both for the next test.
    Tools::Culture::SetCurrent(Tools::SupportedLanguages::FR);
    EXPECT_THAT(Describe(AuxiliarySystemType::PoisonedWeapons), HasSubstr("(0,02 de sa vie par seconde)"));
}

TEST_F(AuxiliarySystemDescriptionTest, TacticalLogsShowTheirCount) {
    EXPECT_EQ(
        Describe(AuxiliarySystemType::TacticalLogs),
        "Counts perfect victories (0 so far). Resells for 30 scrap per perfect victory, up to 300. Current "
        "price: 0.");
    const auto logs = Make(AuxiliarySystemType::TacticalLogs);
    // Load sets the victory count, and the price follows from it: 4 * 30 = 120.
    logs->Load(4);
    EXPECT_EQ(
        logs->I18nDescription(),
        "Counts perfect victories (4 so far). Resells for 30 scrap per perfect victory, up to 300. Current "
        "price: 120.");
    logs->Load(12);
    EXPECT_THAT(logs->I18nDescription(), HasSubstr("(12 so far)"));
    // 12 * 30 would be 360, so the cap of 300 applies to the price, while the count is shown in
    // full. Showing 12 after the earlier 4 also proves that Load replaces the count.
    EXPECT_THAT(logs->I18nDescription(), HasSubstr("Current price: 300."));
}

TEST_F(AuxiliarySystemDescriptionTest, PirateMutatorWarnsAgainstAnEnemyOnly) {
    const std::string main = "Captures go 2 times faster. Boarding teams hold up to 8 commandos.";
    const auto mutator = Make(AuxiliarySystemType::MutatorPirate);
    battleship.SetTeam(Team::enemy);
    // The warning depends on the team at the moment of the call, not at creation, so one system
    // gives both texts. The definition gives the main text alone.
    EXPECT_EQ(mutator->I18nDescription(), main + "\nBeware: pirate crews board your turrets in no time.");
    battleship.SetTeam(Team::player);
    EXPECT_EQ(mutator->I18nDescription(), main);
    EXPECT_EQ(mutator->GetDefinition()->I18nDescription(), main);
}

TEST_F(AuxiliarySystemDescriptionTest, HangarMutatorsTellThePlayerTheirHangarFirst) {
    // The tuning names the three battleships whose hangars the lines compare; give the pack's copy
    // those battleships with hangars of their own.
    std::vector<std::string> errors;
    std::shared_ptr<Configuration> configuration;
    {
        LogCapture quiet;
        // A second load, since Pack() is shared by the whole test binary: replacing its
        // battleships would carry over into later tests on this fixture.
        configuration = ConfigurationLoader::Load("Configuration", &errors);
    }
    ASSERT_NE(configuration, nullptr);
    auto battleships = std::make_shared<Fight::BattleshipDatabase>();
    const Engine::Json hangars = Engine::Json::parse(R"([
        {"id": "player-empire", "tags": [], "maxSquadronHangarCapacity": 4, "maxWeaponsHangarCapacity": 3},
        {"id": "enemy-scrapper-t1", "tags": [], "maxSquadronHangarCapacity": 6, "maxWeaponsHangarCapacity": 3},
        {"id": "enemy-empire-t1", "tags": [], "maxSquadronHangarCapacity": 3, "maxWeaponsHangarCapacity": 2}])");
    battleships->ReadEntries(hangars, "test.json", errors);
    configuration->GameDefinitions().SetDatabase(DatabaseType::Battleships, battleships);
    // make_unique runs before the assignment, so without this line the new game would be built
    // while the old one was still alive, and the old one would be destroyed last.
    game.reset();
    game = std::make_unique<Velmora::TestSupport::ConfiguredGame>(configuration);

    LogCapture log;
    const auto scrapper = Make(AuxiliarySystemType::MutatorScrapper);
    const auto vidiza = Make(AuxiliarySystemType::MutatorEmpireVidiza);
    battleship.SetTeam(Team::player);
    // The player's ship has room for 4 squadrons and 3 weapons. The scrapper ship has 6, hence +2,
    // and its equal weapon hangar is left out. The empire ship has 3 and 2, hence -1 for both.
    EXPECT_EQ(scrapper->I18nDescription(),
              "Squadron hangar +2 (6 in all).\nWrecked squadrons are scrapped for 20% of their value.");
    EXPECT_EQ(
        vidiza->I18nDescription(),
        "Squadron hangar -1 (3 in all), weapon hangar -1 (2 in all).\nSquadrons regenerate 1 life per second "
        "for 5 s after deploying. Docked squadron repair time +50%.");
    battleship.SetTeam(Team::enemy);
    // On an enemy battleship the hangar line is dropped and the mutator's effect stands alone.
    EXPECT_EQ(scrapper->I18nDescription(), "Wrecked squadrons are scrapped for 20% of their value.");
    EXPECT_THAT(log.asserts, IsEmpty());

    // Without those battleships the line still shows, with zeros, and the fault is reported.
    configuration->GameDefinitions().SetDatabase(DatabaseType::Battleships,
                                                 std::make_shared<Fight::BattleshipDatabase>());
    battleship.SetTeam(Team::player);
    // The scrapper system made earlier now meets the empty database, so hangar sizes are looked up
    // when the text is asked for. Each of the two failed lookups counts as 0 and makes its own
    // report, the player's ship first.
    EXPECT_EQ(scrapper->I18nDescription(),
              "Squadron hangar +0 (0 in all).\nWrecked squadrons are scrapped for 20% of their value.");
    EXPECT_THAT(log.TakeAsserts(),
                ElementsAre("No battleship definition 'player-empire' to read a hangar size from",
                            "No battleship definition 'enemy-scrapper-t1' to read a hangar size from"));
}

}  // namespace
}  // namespace Velmora::PlayerStatus
