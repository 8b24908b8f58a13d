#pragma once

#include <cstdint>

namespace Velmora::PlayerStatus {

// How much harder than the normal pick a fight is; each step moves the fight pick half a sector.
// The first member keeps its historic spelling, which fight data texts use.
enum class FightRelativeDifficulty : std::int32_t {
    easieast = -2,
    easier = -1,
    normal = 0,
    harder = 1,
    hardest = 2
};

}  // namespace Velmora::PlayerStatus
