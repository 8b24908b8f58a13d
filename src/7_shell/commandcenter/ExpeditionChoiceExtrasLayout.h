#pragma once

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::Expedition {
class ExpeditionOfficerChoiceScreen;
}

namespace Velmora::CommandCenter {

// Lays out, once, the officer choice panel's own widgets below its status: the selected
// officer's prediction (commandos coming back and reward, as icon rows) and the mock computation
// that runs while the predictions do. `_inside` is the choice panel's inside.
void BuildExpeditionChoiceExtras(Engine::GameObject& _inside,
                                 Expedition::ExpeditionOfficerChoiceScreen& _screen);

}  // namespace Velmora::CommandCenter
