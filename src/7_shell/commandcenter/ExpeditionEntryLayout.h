#pragma once

namespace Velmora::Exploration {
class SystemViewController;
}

namespace Velmora::CommandCenter {

// Puts the expedition summary (Navigation::ExpeditionInfo) among the system view's point actions
// and links it to the system view, which fills it at a point with an expedition.
void LinkExpeditionEntry(Exploration::SystemViewController& _systemView);

}  // namespace Velmora::CommandCenter
