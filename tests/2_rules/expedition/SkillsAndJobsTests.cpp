/*
 * Checks the skill and job tables: lookups by number and name, the order of filtered lists, and
 * what the random pickers return. Draw counts are checked beside the results, because a seeded
 * generator is a single sequence: one draw more or less would shift every later value from the
 * same seed. Impossible requests are covered too, with the asserts captured so that both the
 * message and the fallback can be compared.
 */
#include "1_foundation/definitions/SkillsAndJobs.h"

#include "1_foundation/tools/SeededRandomizer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Expedition {
namespace {

using Velmora::TestSupport::LogCapture;

TEST(SkillsAndJobs, TheVocabularyAndItsKeys) {
    EXPECT_EQ(SkillsAndJobs::GetJob(static_cast<OfficerSkill>(5)), OfficerJob::Scientist);
    EXPECT_EQ(SkillsAndJobs::GetJob(static_cast<OfficerSkill>(6)), OfficerJob::Spy);
    EXPECT_EQ(SkillsAndJobs::GetI18nNameKey(OfficerSkill::Fight), "velx.officer.skill.Fight");
    EXPECT_EQ(SkillsAndJobs::GetSkillFromString("sharpsenses"), OfficerSkill::SharpSenses);
    // The lookup ignores letter case but not spaces, so the spaced form finds nothing.
    EXPECT_EQ(SkillsAndJobs::GetSkillFromString("sharp senses"), std::nullopt);
    EXPECT_EQ(SkillsAndJobs::GetOfficerSkillTextValues().size(), 9u);
    std::vector<OfficerSkill> ofJob;
    const OfficerSkill source[] = {OfficerSkill::Hack, OfficerSkill::Fight, OfficerSkill::Erudition,
                                   OfficerSkill::Hack};
    // The fill keeps source order and duplicates: only Fight is dropped here, and Hack stays in
    // twice.
    SkillsAndJobs::FillWithSkillsFromJob(ofJob, source, OfficerJob::Scientist);
    EXPECT_EQ(ofJob,
              (std::vector<OfficerSkill>{OfficerSkill::Hack, OfficerSkill::Erudition, OfficerSkill::Hack}));
    std::vector<OfficerJob> others;
    SkillsAndJobs::FillWithOtherJobs(others, OfficerJob::Scientist);
    EXPECT_EQ(others, (std::vector<OfficerJob>{OfficerJob::Soldier, OfficerJob::Spy}));
}

TEST(SkillsAndJobs, PicksTakeAFixedNumberOfDraws) {
    Tools::SeededRandomizer a(31);
    Tools::SeededRandomizer b(31);
    EXPECT_EQ(SkillsAndJobs::PickRandomSkillsForJob(OfficerJob::Soldier, &a),
              SkillsAndJobs::PickRandomSkillsForJob(OfficerJob::Soldier, &b));
    EXPECT_EQ(a.GenerationCount(), 1);
    SkillsAndJobs::GetRandomSkill(&a);
    // The count is cumulative: one draw for the job's skills, then two for GetRandomSkill.
    EXPECT_EQ(a.GenerationCount(), 3);

    // Excluding all but the last skill leaves a single candidate, so the answer is the same for
    // each seed while one draw is still spent.
    std::vector<OfficerSkill> eight(SkillsAndJobs::allSkills.begin(), SkillsAndJobs::allSkills.end() - 1);
    for (int seed = 1; seed < 20; ++seed) {
        Tools::SeededRandomizer r(seed);
        EXPECT_EQ(SkillsAndJobs::GetOtherRandomSkill(r, eight), OfficerSkill::Discretion);
        EXPECT_EQ(r.GenerationCount(), 1);
    }
    LogCapture log;
    Tools::SeededRandomizer r(3);
    // With every skill excluded there is no candidate: two asserts are raised, Piloting is the
    // fallback, and the draw count is still 1.
    EXPECT_EQ(SkillsAndJobs::GetOtherRandomSkillExcluding(r, SkillsAndJobs::allSkills),
              OfficerSkill::Piloting);
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"Too many excluded skills",
                                        "Unable to find a skill, too many excluded skills"}));
    EXPECT_EQ(r.GenerationCount(), 1);
}

TEST(SkillsAndJobs, AValueThatIsNoJobHasNoSkills) {
    LogCapture log;
    const auto job = static_cast<OfficerJob>(7);
    EXPECT_TRUE(SkillsAndJobs::GetSkillsFromJob(job).empty());
    EXPECT_TRUE(SkillsAndJobs::GetSkillsFromOtherJobs(job).empty());
    Tools::SeededRandomizer r(3);
    EXPECT_TRUE(SkillsAndJobs::PickRandomSkillsForJob(job, &r).empty());
    EXPECT_EQ(SkillsAndJobs::GetRandomSkillFromJob(job, &r), OfficerSkill::Piloting);
    // The two picks together use two draws even though neither has a skill to choose from.
    EXPECT_EQ(r.GenerationCount(), 2);
    const std::vector<std::string> asserts = log.TakeAsserts();
    // Fatal on purpose, since the next lines index into the list.
    ASSERT_EQ(asserts.size(), 4u);
    EXPECT_EQ(asserts[0], "The given job is not defined yet : 7");
    EXPECT_EQ(asserts[1], "This job is not defined so far :7");
}

}  // namespace
}  // namespace Velmora::Expedition
