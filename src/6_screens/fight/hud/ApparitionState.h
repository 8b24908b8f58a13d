#pragma once

namespace Velmora::Fight {

// How far a room manager of the touch and pad HUD is opened: compact among the three rooms, or
// opened alone for work. Managers are only ever minified or magnified; `closed` is never entered.
enum class ApparitionState { closed = 0, minified = 1, magnified = 2 };

}  // namespace Velmora::Fight
