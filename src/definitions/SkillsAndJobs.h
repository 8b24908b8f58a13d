#pragma once

#include "definitions/OfficerJob.h"
#include "definitions/OfficerSkill.h"

#include <array>
#include <span>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Expedition {

// Which skills go with which job, and the seeded skill picks of generated officers.
class SkillsAndJobs {
public:
    static constexpr std::array<OfficerJob, 3> officerJobs = {OfficerJob::Soldier, OfficerJob::Scientist,
                                                              OfficerJob::Spy};

    // The job's three skills in their fixed order.
    static std::array<OfficerSkill, 3> SkillsForJob(OfficerJob _job);
    // Two of the job's skills: the three without the one at Range(0, 3) (one draw). Without a
    // randomizer a freshly seeded one is used.
    static std::vector<OfficerSkill> PickRandomSkillsForJob(OfficerJob _job, Tools::SeededRandomizer* _randomizer);
    // A skill not in `_skillsToExclude`: one draw of a start index in [0, 9), then the first skill
    // not excluded going forward and wrapping. Logs when every skill is excluded and gives the
    // drawn one.
    static OfficerSkill GetOtherRandomSkill(Tools::SeededRandomizer& _randomizer,
                                            std::span<const OfficerSkill> _skillsToExclude);
};

}  // namespace Velmora::Expedition
