#pragma once

namespace Velmora::Expedition {

// An officer's trade, which fixes the skills the officer can have.
enum class OfficerJob { Soldier = 0, Scientist = 1, Spy = 2 };

}  // namespace Velmora::Expedition
