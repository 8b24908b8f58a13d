#pragma once

namespace Velmora::Expedition {
class ExpeditionSceneController;
}

namespace Velmora::CommandCenter {

// Lays out the expedition screen over the bridge, once, on the controller's object: the officer
// choice panel (planet, commandos, scan, start and leave) and the expedition map (the ground, the
// walked route, the marker and the speed). It follows the controller and its choice screen, and
// answers the pointer, the keyboard and the gamepad.
void BuildExpeditionScreen(Expedition::ExpeditionSceneController& _controller);

}  // namespace Velmora::CommandCenter
