#pragma once

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Expedition {
class ExpeditionSceneController;
}

namespace Velmora::CommandCenter {

// Registers the situation panel, the mini-scenes and the team's vitals for the scene layouts.
void RegisterExpeditionSituationViews();

// Lays out, under the expedition screen's canvas, the situation panel (header, title, the step's
// skill and result, the mini-scene window and the continue button) and the team's vitals, following
// the controller's situation view and vitals; the continue answers Enter, the gamepad's A and a
// click.
void BuildExpeditionSituationScreen(Expedition::ExpeditionSceneController& _controller,
                                    Engine::GameObject& _canvas);

}  // namespace Velmora::CommandCenter
