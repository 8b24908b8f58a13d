/*
 * Names the nine officer skills, maps each to one of three jobs, and makes the seeded picks of
 * skills and jobs. The name table is indexed by skill value and the job lookup cuts the same
 * values into runs of three, so the skill values, the table and those bounds must change together.
 * Random picks draw an index into the header's fixed lists, whose order therefore decides what a
 * given seed yields. Operations that accept a null randomizer resolve it once through a shared
 * helper.
 */
#include "1_foundation/definitions/SkillsAndJobs.h"

#include "1_foundation/engine/AsciiText.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>

namespace Velmora::Expedition {

namespace {

// Indexed by skill value, so moving an entry renames skills. The spelling also ends up in the
// localisation keys.
constexpr std::string_view kSkillNames[SkillsAndJobs::kSkillCount] = {
    "Piloting",  "Demolition", "Fight",       "Hack",      "Engineering",
    "Erudition", "Persuasion", "SharpSenses", "Discretion"};

// Lets SkillsForJob screen a value before it indexes three skills.
bool IsJob(OfficerJob _job) {
    return static_cast<int>(_job) >= 0 && static_cast<int>(_job) < 3;
}

// The given randomizer, or a freshly seeded one held by the caller.
Tools::SeededRandomizer& Source(Tools::SeededRandomizer* _randomizer, Tools::SeededRandomizer& _fresh) {
    // The result may refer to the caller's local, so it must not be kept beyond that call.
    return _randomizer != nullptr ? *_randomizer : _fresh;
}

}  // namespace

std::string SkillsAndJobs::SkillName(OfficerSkill _skill) {
    const int value = static_cast<int>(_skill);
    // The range test guards the table read: value 12 gives "12" instead of reading past the ninth
    // name.
    return IsSkill(value) ? std::string(kSkillNames[value]) : std::to_string(value);
}

std::optional<OfficerSkill> SkillsAndJobs::TryParseSkill(std::string_view _name) {
    for (OfficerSkill skill : allSkills) {
        if (Engine::AsciiText::EqualsIgnoreCase(kSkillNames[static_cast<int>(skill)], _name)) return skill;
    }
    return std::nullopt;
}

std::string SkillsAndJobs::GetI18nNameKey(OfficerSkill _skill) {
    // A value that is no skill still yields a key, ending in its number.
    return "velx.officer.skill." + SkillName(_skill);
}

std::string SkillsAndJobs::GetI18nName(OfficerSkill _skill) {
    return Tools::Internationalization::i18n::t(GetI18nNameKey(_skill));
}

OfficerJob SkillsAndJobs::GetJobFromSkill(OfficerSkill _skill) {
    const int value = static_cast<int>(_skill);
    // Values 0 to 2 are Soldier, 3 to 5 Scientist and the rest Spy; Engineering, at 4, gives
    // Scientist. There is no range check, so a negative value gives Soldier and 9 or more gives
    // Spy.
    if (value <= 2) return OfficerJob::Soldier;
    if (value <= 5) return OfficerJob::Scientist;
    return OfficerJob::Spy;
}

std::span<const OfficerSkill> SkillsAndJobs::GetSkillsFromJob(OfficerJob _job) {
    switch (_job) {
        case OfficerJob::Soldier:
            return skillsFromSoldier;
        case OfficerJob::Scientist:
            return skillsFromScientist;
        case OfficerJob::Spy:
            return skillsFromSpy;
    }
    // The three jobs have returned above, so this handles other values. Callers must test the
    // empty span before indexing it.
    Engine::PlatformLog::Assert("The given job is not defined yet : " +
                                std::to_string(static_cast<int>(_job)));
    return {};
}

std::array<OfficerSkill, 3> SkillsAndJobs::SkillsForJob(OfficerJob _job) {
    // Soldier stands in for a value that is no job, because the next line needs three entries;
    // nothing is reported in that case.
    const std::span<const OfficerSkill> skills = GetSkillsFromJob(IsJob(_job) ? _job : OfficerJob::Soldier);
    return {skills[0], skills[1], skills[2]};
}

std::span<const OfficerSkill> SkillsAndJobs::GetSkillsFromOtherJobs(OfficerJob _job) {
    switch (_job) {
        case OfficerJob::Soldier:
            return allSkillsExceptFromSoldier;
        case OfficerJob::Scientist:
            return allSkillsExceptFromScientist;
        case OfficerJob::Spy:
            return allSkillsExceptFromSpy;
    }
    Engine::PlatformLog::Assert("This job is not defined so far :" + std::to_string(static_cast<int>(_job)));
    return {};
}

OfficerJob SkillsAndJobs::GetRandomJob(Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    // A draw of 1 gives Scientist, the second entry of officerJobs.
    return officerJobs[static_cast<std::size_t>(Source(_randomizer, fresh).Range(0, 3))];
}

OfficerSkill SkillsAndJobs::GetRandomSkillFromJob(OfficerJob _job, Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    const std::span<const OfficerSkill> skills = GetSkillsFromJob(_job);
    // Drawn before the empty check, so a value that is no job advances the randomizer just as a
    // real job does.
    const int index = Source(_randomizer, fresh).Range(0, 3);
    return skills.empty() ? OfficerSkill::Piloting : skills[static_cast<std::size_t>(index)];
}

OfficerSkill SkillsAndJobs::GetRandomSkill(Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    Tools::SeededRandomizer& randomizer = Source(_randomizer, fresh);
    // Both calls get the resolved randomizer. Passing on a null pointer would seed a separate one
    // for each draw.
    return GetRandomSkillFromJob(GetRandomJob(&randomizer), &randomizer);
}

OfficerSkill SkillsAndJobs::GetRandomSkillFromOtherJobs(OfficerJob _job,
                                                        Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    const std::span<const OfficerSkill> skills = GetSkillsFromOtherJobs(_job);
    // Six is two jobs of three skills. For Spy, index 4 gives Fight. The draw again comes before
    // the empty check.
    const int index = Source(_randomizer, fresh).Range(0, 6);
    return skills.empty() ? OfficerSkill::Piloting : skills[static_cast<std::size_t>(index)];
}

std::vector<OfficerSkill> SkillsAndJobs::PickRandomSkillsForJob(OfficerJob _job,
                                                                Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    const std::span<const OfficerSkill> skills = GetSkillsFromJob(_job);
    // Drawing the skill to leave out gives two different skills from one draw: for Soldier, 1
    // drops Fight and keeps Piloting and Demolition.
    const int removed = Source(_randomizer, fresh).Range(0, 3);
    std::vector<OfficerSkill> picked;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (static_cast<int>(i) != removed) picked.push_back(skills[i]);
    }
    return picked;
}

void SkillsAndJobs::FillWithTwoRandomDifferentSkillsFromJob(std::vector<OfficerSkill>& _list, OfficerJob _job,
                                                            Tools::SeededRandomizer* _randomizer) {
    _list = PickRandomSkillsForJob(_job, _randomizer);
}

OfficerSkill SkillsAndJobs::GetOtherRandomSkill(Tools::SeededRandomizer& _randomizer,
                                                std::span<const OfficerSkill> _skillsToExclude) {
    // The skill after an excluded one is favoured: with only Piloting excluded, starts 0 and 1
    // both give Demolition.
    const int start = _randomizer.Range(0, kSkillCount);
    for (int step = 0; step < kSkillCount; ++step) {
        // The modulo wraps the search: from start 7 with SharpSenses and Discretion excluded, it
        // tests 7, 8, then 0 and returns Piloting.
        const OfficerSkill skill = allSkills[static_cast<std::size_t>((start + step) % kSkillCount)];
        if (std::find(_skillsToExclude.begin(), _skillsToExclude.end(), skill) == _skillsToExclude.end()) {
            return skill;
        }
    }
    Engine::PlatformLog::Assert("Unable to find a skill, too many excluded skills");
    return OfficerSkill::Piloting;
}

OfficerSkill SkillsAndJobs::GetOtherRandomSkillExcluding(Tools::SeededRandomizer& _randomizer,
                                                         std::span<const OfficerSkill> _skillsToExclude) {
    // Counts entries, not distinct skills, so nine copies of Hack are reported too, although the
    // search can still find a skill.
    if (_skillsToExclude.size() >= static_cast<std::size_t>(kSkillCount))
        Engine::PlatformLog::Assert("Too many excluded skills");
    return GetOtherRandomSkill(_randomizer, _skillsToExclude);
}

void SkillsAndJobs::FillWithOtherJobs(std::vector<OfficerJob>& _list, OfficerJob _job) {
    _list.clear();
    for (OfficerJob job : officerJobs)
        if (job != _job) _list.push_back(job);
}

void SkillsAndJobs::FillWithSkillsFromJob(std::vector<OfficerSkill>& _listToFill,
                                          std::span<const OfficerSkill> _sourceList, OfficerJob _job) {
    // The source must not view _listToFill itself, since a vector cannot be assigned from its own
    // range.
    _listToFill.assign(_sourceList.begin(), _sourceList.end());
    const std::span<const OfficerSkill> ofJob = GetSkillsFromJob(_job);
    // Going backwards keeps erasures from shifting entries not yet tested, and testing before the
    // decrement stops the unsigned index at 0. Repeated skills in the source stay repeated.
    for (std::size_t i = _listToFill.size(); i-- > 0;) {
        if (std::find(ofJob.begin(), ofJob.end(), _listToFill[i]) == ofJob.end())
            _listToFill.erase(_listToFill.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::optional<OfficerSkill> SkillsAndJobs::GetSkillFromString(std::string_view _text) {
    // Matches as TryParseSkill does, but walks the name table and casts the index, which relies on
    // the table being in value order.
    for (int i = 0; i < kSkillCount; ++i) {
        const std::string_view name = kSkillNames[i];
        if (Engine::AsciiText::EqualsIgnoreCase(name, _text)) return static_cast<OfficerSkill>(i);
    }
    return std::nullopt;
}

std::vector<std::string> SkillsAndJobs::GetOfficerSkillTextValues() {
    return {std::begin(kSkillNames), std::end(kSkillNames)};
}

}  // namespace Velmora::Expedition
