#pragma once

namespace Velmora::CommandCenter {

// The hub's modes: the screens the in-run hub switches between (CommandCenterModeSwitch).
enum class HubMode { StarMap, SystemView, Fight, Expedition, Cutscene };

}  // namespace Velmora::CommandCenter
