/*
 * Checks how RunDefinitionPicks turns the state of a run into tag filters for fights, bosses,
 * drops and officers. FakePickContext plays the run: the tests change its fields between picks,
 * and the same picker must answer for the new state. The fight and officer databases are absent
 * here, so those picks fail and the tests judge them by the filter text that lands in the log. The
 * officer test also takes the filter of met officers through its save text and back.
 */
#include "1_foundation/core/RunDefinitionPicks.h"

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterOperator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora {
namespace {

using ::testing::HasSubstr;
using TestSupport::LogCapture;
using TestSupport::MakeDefinition;

// A run context whose answers are plain fields, so a test can move the run along between two picks
// of one picker. The two officer hooks hand back the filter they were given, which leaves the
// picker's own conditions alone in the text under test.
class FakePickContext : public IRunPickContext {
public:
    int sector = 1;
    int chapter = 1;
    bool exit = false;
    bool hostile = false;
    int visited = 0;
    int fightsWon = 5;
    bool premises = false;
    int bossesMet = 0;
    int tier2 = 0;
    bool phalanx = true;
    bool zavozad = true;

    int SectorNumber() const override { return sector; }
    int ChapterNumber() const override { return chapter; }
    bool CurrentSystemIsExit() const override { return exit; }
    bool CurrentSystemIsHostile() const override { return hostile; }
    int TotalSectorDifferentPoiVisited() const override { return visited; }
    int ProfileFightWonCount() const override { return fightsWon; }
    bool IsInStoryPremises() const override { return premises; }
    int Sector4BossKilledCount() const override { return bossesMet; }
    int Tier2OfficerGotCount() const override { return tier2; }
    std::string AntiDuplicateAuxiliarySystemFilter() const override { return {}; }
    std::unique_ptr<Tools::TagFilter> AllowOnlyUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _filter) const override {
        return _filter;
    }
    std::unique_ptr<Tools::TagFilter> ForbidUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _filter) const override {
        return _filter;
    }
    bool PhalanxEnabled() const override { return phalanx; }
    bool ZavozadEnabled() const override { return zavozad; }
};

// The filter texts the fight pick logs as "filter found: …".
std::vector<std::string> FoundFilters(const LogCapture& _log) {
    std::vector<std::string> found;
    // The texts stay in log order, so with one such line per pick the entry at index i belongs to
    // pick i. The cut of 14 is the length of the prefix, with its colon and trailing space.
    for (const std::string& text : _log.others)
        if (text.starts_with("filter found: ")) found.push_back(text.substr(14));
    return found;
}

TEST(RunDefinitionPicksTest, DifficultyFilterIdsMoveByHalfSectorsWithinTheSectors) {
    struct Case {
        int sector;
        bool firstHalf;
        int adjustment;
        const char* id;
    };
    const Case cases[] = {
        {1, true, 0, "fight-sector-1-0"},  {1, false, 0, "fight-sector-1-1"},
        {2, true, 1, "fight-sector-2-1"},  {2, false, 1, "fight-sector-3-0"},
        {3, false, 2, "fight-sector-3-1"}, {1, true, -2, "fight-sector-1-0"},
        {1, true, -3, "fight-sector-1-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunDefinitionPicks::BuildDifficultyFilterId(c.sector, c.firstHalf, c.adjustment, 3), c.id)
            << c.sector << " " << c.firstHalf << " " << c.adjustment;
    // The largest sector over every play mode is 3.
    EXPECT_EQ(RunDefinitionPicks::BuildDifficultyFilterId(3, false, 2), "fight-sector-3-1");
}

TEST(RunDefinitionPicksTest, BossAndDropFilters) {
    EXPECT_EQ(RunDefinitionPicks::GetBossFilter(6, 3, 0), "#sector-3-chapter-6-boss-1");
    EXPECT_EQ(RunDefinitionPicks::GetBossFilter(6, 3, 1), "#sector-3-chapter-6-boss-2");
    EXPECT_EQ(RunDefinitionPicks::GetBossFilter(6, 3, 2), "#sector-3-chapter-6-boss-3");
    // The boss number is the count of bosses met plus one, held at 3, so a count of 7 still names
    // the last boss.
    EXPECT_EQ(RunDefinitionPicks::GetBossFilter(6, 3, 7), "#sector-3-chapter-6-boss-3");
    // Outside the chapter 6 case the filter is a general one, by sector and faction, and names no
    // single boss.
    EXPECT_THAT(RunDefinitionPicks::GetBossFilter(1, 2, 0), HasSubstr("boss && sector=2 && faction="));
    // Sector 0 is raised to 1, so the id still names a sector.
    EXPECT_EQ(RunDefinitionPicks::GetEquipableDropFilter(0, "weapon"), "drop-weapon-sector-1");
    EXPECT_EQ(RunDefinitionPicks::GetSquadronQualityDropFilterId(2), "drop-squadron-sector-2");
    EXPECT_EQ(RunDefinitionPicks::GetAuxSysQualityDropFilterId(3), "drop-auxsys-sector-3");
}

TEST(RunDefinitionPicksTest, TheFightFilterFollowsTheExitThePremisesAndTheAlertLevel) {
    TestSupport::ConfiguredGame game;
    FakePickContext context;
    RunDefinitionPicks picks(context);
    Tools::SeededRandomizer randomizer(1);
    auto given = Tools::TagFilter::FromString("faction=pirate");

    LogCapture log;
    // Four picks follow, and each one reports the absent database. The null pick messages add up
    // to the same four: two under the general text and one for each of the two tier filters.
    log.Expect("Database is null for type FightConfigurations on", 4);
    log.Expect("Generic Type parameter is wrong for type", 4);
    log.Expect("Picked fight definition is null for filter", 2);
    log.Expect("Picked fight definition is null for filter #tier-0-1");
    log.Expect("Picked fight definition is null for filter #tier-0-2");
    context.sector = 2;
    context.hostile = true;
    picks.GetFightDefinitionFromFilter(given.get(), randomizer, 0);  // hostile: +2 half-sectors
    context.hostile = false;
    // Inside the premises the number of fights won in the profile chooses the filter: 0 gives
    // tier-0-1 and 1 gives tier-0-2.
    context.premises = true;
    context.fightsWon = 0;
    picks.GetFightDefinitionFromFilter(given.get(), randomizer, 0);
    context.fightsWon = 1;
    picks.GetFightDefinitionFromFilter(given.get(), randomizer, 0);
    // The premises flag stays set on purpose of the case: at the exit the boss filter has to win
    // over it. With four bosses met the number is held at 3.
    context.exit = true;
    context.chapter = 6;
    context.sector = 3;
    context.bossesMet = 4;
    picks.GetFightDefinitionFromFilter(given.get(), randomizer, 0);

    const auto found = FoundFilters(log);
    // A fatal check, because the lines below index found[0] to found[3].
    ASSERT_EQ(found.size(), 4u);
    // Without a difficulty record the sector's second half starts at once: level 2 * 2 + 1 + 2.
    EXPECT_FALSE(picks.IsInSectorFirstPart());
    EXPECT_THAT(found[0], HasSubstr("@fight-sector-3-1"));
    EXPECT_THAT(found[0], HasSubstr("faction=pirate"));
    EXPECT_THAT(found[1], HasSubstr("#tier-0-1"));
    EXPECT_THAT(found[2], HasSubstr("#tier-0-2"));
    EXPECT_THAT(found[3], HasSubstr("#sector-3-chapter-6-boss-3"));
    // The boss filter replaces the caller's filter, whereas the first pick above keeps the given
    // faction next to the difficulty id.
    EXPECT_THAT(found[3], ::testing::Not(HasSubstr("pirate")));
    // No fight database here: every pick is reported.
    EXPECT_EQ(std::count_if(log.asserts.begin(), log.asserts.end(),
                            [](const std::string& _text) {
                                return _text.starts_with("Picked fight definition is null");
                            }),
              4);
}

TEST(RunDefinitionPicksTest, TheOfficerFilterKeepsMetOfficersOutAndSurvivesItsText) {
    TestSupport::ConfiguredGame game;
    FakePickContext context;
    RunDefinitionPicks picks(context);
    auto rookie = MakeDefinition<Fight::OfficerDefinition>("rookie");
    auto veteran = MakeDefinition<Fight::OfficerDefinition>("veteran");
    auto generated = MakeDefinition<Fight::OfficerDefinition>("_generic-officer", {"procedural"});
    const Fight::OfficerDefinition* aboard[] = {rookie.get(), generated.get(), nullptr};
    picks.UpdateOfficerFilterFromOfficers(aboard);
    // Only the rookie counts: the officer tagged procedural and the null entry add nothing to the
    // filter.
    EXPECT_EQ(picks.ExistingOfficerFilter().Count(), 1);
    const std::string text = picks.ExistingOfficerFilterText();
    EXPECT_THAT(text, HasSubstr("!#rookie"));

    // Every save and load gives back the same text: the filter does not grow a group each time.
    const std::vector<std::vector<const Fight::OfficerDefinition*>> rosters = {{rookie.get()},
                                                                               {rookie.get(), veteran.get()}};
    for (const auto& roster : rosters) {
        RunDefinitionPicks saved(context);
        saved.UpdateOfficerFilterFromOfficers(roster);
        std::string cycled = saved.ExistingOfficerFilterText();
        // The text of one cycle feeds the next, so anything a load added would pile up over the
        // three rounds. The count is checked as well as the text, with one and with two officers.
        for (int cycle = 0; cycle < 3; ++cycle) {
            RunDefinitionPicks loaded(context);
            loaded.LoadExistingOfficerFilter(cycled);
            cycled = loaded.ExistingOfficerFilterText();
            EXPECT_EQ(cycled, saved.ExistingOfficerFilterText())
                << roster.size() << " officers, cycle " << cycle;
            EXPECT_EQ(loaded.ExistingOfficerFilter().Count(), static_cast<int>(roster.size()));
        }
    }
    RunDefinitionPicks loaded(context);
    loaded.LoadExistingOfficerFilter(text);
    // Officers met after a load join the same group.
    const Fight::OfficerDefinition* later[] = {veteran.get()};
    loaded.UpdateOfficerFilterFromOfficers(later);
    EXPECT_EQ(loaded.ExistingOfficerFilter().Count(), 2);

    // A pick that finds nothing, even without restrictions, gives none and forgets the met officers.
    Tools::SeededRandomizer randomizer(2);
    LogCapture log;
    log.Expect("Database is null for type Officers on Definitions holder", 2);
    log.Expect("Generic Type parameter is wrong for type Officers on", 2);
    log.Expect("Unable to find officer definition from filter !#rookie &&");
    // A null filter is accepted here. The two database messages expected above come from two
    // attempts, the first with the restrictions and the second without them. The reported filter
    // is the restricted one, which still names the rookie.
    EXPECT_EQ(picks.GetOfficerDefinitionFromFilter(nullptr, randomizer, false), nullptr);
    EXPECT_TRUE(std::any_of(log.asserts.begin(), log.asserts.end(), [](const std::string& _text) {
        return _text.starts_with("Unable to find officer definition from filter ") &&
               _text.find("!tier=2") != std::string::npos && _text.find("!#rookie") != std::string::npos;
    }));
    EXPECT_EQ(picks.ExistingOfficerFilter().Count(), 0);
}

}  // namespace
}  // namespace Velmora
