#pragma once

namespace Velmora::Expedition {

// The skills expeditions test against.
enum class OfficerSkill {
    Piloting = 0,
    Demolition = 1,
    Fight = 2,
    Hack = 3,
    Engineering = 4,
    Erudition = 5,
    Persuasion = 6,
    SharpSenses = 7,
    Discretion = 8,
};

}  // namespace Velmora::Expedition
