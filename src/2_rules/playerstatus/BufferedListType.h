#pragma once

namespace Velmora::PlayerStatus {

// The kind of a battleship item that no longer fits its hangar.
enum class BufferedListType { Officers = 0, Weapons = 1, Squadrons = 2, Systems = 3 };

}  // namespace Velmora::PlayerStatus
