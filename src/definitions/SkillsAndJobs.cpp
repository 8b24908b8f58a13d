/*
 * Maps each job to three skills and makes random skill picks. Each picker draws once whatever the
 * outcome, so a shared randomizer advances by the same amount and later draws stay reproducible.
 */
#include "definitions/SkillsAndJobs.h"

#include "engine/PlatformLog.h"
#include "tools/SeededRandomizer.h"

#include <algorithm>

namespace Velmora::Expedition {

std::array<OfficerSkill, 3> SkillsAndJobs::SkillsForJob(OfficerJob _job) {
    switch (_job) {
        case OfficerJob::Scientist:
            return {OfficerSkill::Engineering, OfficerSkill::Hack, OfficerSkill::Erudition};
        case OfficerJob::Spy:
            return {OfficerSkill::SharpSenses, OfficerSkill::Discretion, OfficerSkill::Persuasion};
        case OfficerJob::Soldier:
        // An unknown job value falls back to the soldier's skills, so three skills are returned in
        // every case.
        default:
            return {OfficerSkill::Piloting, OfficerSkill::Fight, OfficerSkill::Demolition};
    }
}

std::vector<OfficerSkill> SkillsAndJobs::PickRandomSkillsForJob(OfficerJob _job,
                                                                Tools::SeededRandomizer* _randomizer) {
    Tools::SeededRandomizer fresh;
    Tools::SeededRandomizer& randomizer = _randomizer != nullptr ? *_randomizer : fresh;
    const auto skills = SkillsForJob(_job);
    // The draw chooses the index to leave out, not one to keep: a 1 for a scientist drops Hack and
    // leaves Engineering and Erudition, in that order.
    const int removed = randomizer.Range(0, 3);
    std::vector<OfficerSkill> picked;
    for (int i = 0; i < 3; ++i) {
        if (i != removed) picked.push_back(skills[static_cast<std::size_t>(i)]);
    }
    return picked;
}

OfficerSkill SkillsAndJobs::GetOtherRandomSkill(Tools::SeededRandomizer& _randomizer,
                                                std::span<const OfficerSkill> _skillsToExclude) {
    // The index is cast straight to a skill, so this must equal the number of skills, and their
    // values must run from 0 without gaps.
    constexpr int skillCount = 9;
    const int start = _randomizer.Range(0, skillCount);
    for (int step = 0; step < skillCount; ++step) {
        // With 7 and 8 excluded, a start of 7 tries 7 and 8, then wraps to 0. A skill that follows
        // excluded ones is therefore picked more often.
        const auto skill = static_cast<OfficerSkill>((start + step) % skillCount);
        if (std::find(_skillsToExclude.begin(), _skillsToExclude.end(), skill) == _skillsToExclude.end()) {
            return skill;
        }
    }
    Engine::PlatformLog::Write(Engine::LogType::Error, "Unable to find a skill, too many excluded skills");
    // All nine skills are excluded here, so the caller receives one it asked to avoid.
    return static_cast<OfficerSkill>(start);
}

}  // namespace Velmora::Expedition
