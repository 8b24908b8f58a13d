#pragma once

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::Expedition {
class ExpeditionOfficerChoiceScreen;
class ExpeditionSceneController;
}  // namespace Velmora::Expedition

namespace Velmora::CommandCenter {

// Lays out the officer choice screen's briefing widgets, once, and follows them: the planet
// hologram's reticle and timer over the planet of the choice panel, and beside the panel the scan
// result, the predictions and the intel broker. `_root` is the expedition screen's canvas and
// `_planet` the choice panel's planet. Answers the pointer, the keyboard (I opens the broker,
// arrows pick a skill, F buys, C compares, Esc closes) and the gamepad.
void BuildExpeditionBriefing(Engine::GameObject& _root, Engine::GameObject& _planet,
                             Expedition::ExpeditionOfficerChoiceScreen& _screen);

// Lays out the situation railroad above the expedition map, once, and draws its items: each
// situation's kind, then its skills, reward, result and costs, collapsed or expanded. The railroad
// is given to the controller. Up and Down walk the items (keys and pad), the pointer expands them.
void BuildExpeditionRailroad(Engine::GameObject& _map, Expedition::ExpeditionSceneController& _controller);

}  // namespace Velmora::CommandCenter
