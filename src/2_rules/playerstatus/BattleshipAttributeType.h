#pragma once

namespace Velmora::PlayerStatus {

// The battleship-wide attributes: the squadron dock lock time factor and the wrecked squadrons'
// life factor.
enum class BattleshipAttributeType { dockLockTimeFactor = 0, wreckedLifeFactor = 1 };

}  // namespace Velmora::PlayerStatus
