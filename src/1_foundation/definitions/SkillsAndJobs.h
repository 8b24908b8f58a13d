#pragma once

#include "1_foundation/definitions/OfficerJob.h"
#include "1_foundation/definitions/OfficerSkill.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Expedition {

// The skill and job vocabulary: which skills go with which job, the seeded picks of skills and jobs
// (each a fixed number of draws, which saved runs replay) and the localisation key of each skill.
// Operations taking a randomizer accept none and then draw from a freshly seeded one.
class SkillsAndJobs {
public:
    static constexpr int kSkillCount = 9;
    static constexpr std::array<OfficerJob, 3> officerJobs = {OfficerJob::Soldier, OfficerJob::Scientist,
                                                              OfficerJob::Spy};
    static constexpr std::array<OfficerSkill, 3> skillsFromSoldier = {
        OfficerSkill::Piloting, OfficerSkill::Fight, OfficerSkill::Demolition};
    static constexpr std::array<OfficerSkill, 3> skillsFromScientist = {
        OfficerSkill::Engineering, OfficerSkill::Hack, OfficerSkill::Erudition};
    static constexpr std::array<OfficerSkill, 3> skillsFromSpy = {
        OfficerSkill::SharpSenses, OfficerSkill::Discretion, OfficerSkill::Persuasion};
    static constexpr std::array<OfficerSkill, 6> allSkillsExceptFromSpy = {
        OfficerSkill::Engineering, OfficerSkill::Hack,  OfficerSkill::Erudition,
        OfficerSkill::Piloting,    OfficerSkill::Fight, OfficerSkill::Demolition};
    static constexpr std::array<OfficerSkill, 6> allSkillsExceptFromScientist = {
        OfficerSkill::Piloting,    OfficerSkill::Fight,      OfficerSkill::Demolition,
        OfficerSkill::SharpSenses, OfficerSkill::Discretion, OfficerSkill::Persuasion};
    static constexpr std::array<OfficerSkill, 6> allSkillsExceptFromSoldier = {
        OfficerSkill::SharpSenses, OfficerSkill::Discretion, OfficerSkill::Persuasion,
        OfficerSkill::Engineering, OfficerSkill::Hack,       OfficerSkill::Erudition};
    static constexpr std::array<OfficerSkill, kSkillCount> allSkills = {
        OfficerSkill::Piloting,   OfficerSkill::Demolition,  OfficerSkill::Fight,
        OfficerSkill::Hack,       OfficerSkill::Engineering, OfficerSkill::Erudition,
        OfficerSkill::Persuasion, OfficerSkill::SharpSenses, OfficerSkill::Discretion};

    static bool IsSkill(int _value) { return _value >= 0 && _value < kSkillCount; }
    // The enumerator's name ("SharpSenses"); the number itself for a value that is no skill.
    static std::string SkillName(OfficerSkill _skill);
    // The skill a name gives, ignoring letter case; nothing when it names none.
    static std::optional<OfficerSkill> TryParseSkill(std::string_view _name);
    // "velx.officer.skill." followed by the skill's name.
    static std::string GetI18nNameKey(OfficerSkill _skill);
    static std::string GetI18nName(OfficerSkill _skill);
    static OfficerJob GetJobFromSkill(OfficerSkill _skill);
    static OfficerJob GetJob(OfficerSkill _skill) { return GetJobFromSkill(_skill); }

    // The job's three skills in their fixed order; a value that is no job is reported and has none.
    static std::span<const OfficerSkill> GetSkillsFromJob(OfficerJob _job);
    static std::array<OfficerSkill, 3> SkillsForJob(OfficerJob _job);
    // The six skills of the two other jobs; a value that is no job is reported and has none.
    static std::span<const OfficerSkill> GetSkillsFromOtherJobs(OfficerJob _job);

    // One draw each; GetRandomSkill two (a job, then one of its skills). A job without skills
    // still draws and gives Piloting.
    static OfficerJob GetRandomJob(Tools::SeededRandomizer* _randomizer);
    static OfficerSkill GetRandomSkillFromJob(OfficerJob _job, Tools::SeededRandomizer* _randomizer);
    static OfficerSkill GetRandomSkill(Tools::SeededRandomizer* _randomizer);
    static OfficerSkill GetRandomSkillFromOtherJobs(OfficerJob _job, Tools::SeededRandomizer* _randomizer);
    // Two of the job's skills: the three without the one at Range(0, 3) (one draw).
    static std::vector<OfficerSkill> PickRandomSkillsForJob(OfficerJob _job,
                                                            Tools::SeededRandomizer* _randomizer);
    static void FillWithTwoRandomDifferentSkillsFromJob(std::vector<OfficerSkill>& _list, OfficerJob _job,
                                                        Tools::SeededRandomizer* _randomizer);
    // A skill not in `_skillsToExclude`: one draw of a start index in [0, 9), then the first skill
    // not excluded going forward and wrapping. With every skill excluded it is reported and gives
    // Piloting.
    static OfficerSkill GetOtherRandomSkill(Tools::SeededRandomizer& _randomizer,
                                            std::span<const OfficerSkill> _skillsToExclude);
    // The same for an array of exclusions, which must hold fewer than nine skills (reported).
    static OfficerSkill GetOtherRandomSkillExcluding(Tools::SeededRandomizer& _randomizer,
                                                     std::span<const OfficerSkill> _skillsToExclude);

    // Every job but the given one, in value order.
    static void FillWithOtherJobs(std::vector<OfficerJob>& _list, OfficerJob _job);
    // The source's skills of the job, in source order.
    static void FillWithSkillsFromJob(std::vector<OfficerSkill>& _listToFill,
                                      std::span<const OfficerSkill> _sourceList, OfficerJob _job);
    // The skill whose name equals the text, ignoring case; none otherwise.
    static std::optional<OfficerSkill> GetSkillFromString(std::string_view _text);
    static std::vector<std::string> GetOfficerSkillTextValues();
};

}  // namespace Velmora::Expedition
