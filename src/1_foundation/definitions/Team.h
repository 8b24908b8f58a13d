#pragma once

namespace Velmora::PlayerStatus {

// The side of a battlefield object. `all` is the neutral side; `ensuredEnemyToAll` is hostile to
// everyone, itself included.
enum class Team { none = 0, all = 1, player = 2, enemy = 3, ensuredEnemyToAll = 4 };

}  // namespace Velmora::PlayerStatus
