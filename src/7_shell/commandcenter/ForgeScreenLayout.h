#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::InfoPanels {
class OmniForgeView;
}

namespace Velmora::Exploration {
class SystemViewController;
}

namespace Velmora::CommandCenter {

// The forge screen over the bridge, in the game's vector style: the squadrons' list with its entry
// template, the before and after popups, the four warnings, the forging panel, the forge button
// and the keys; and the forge's card in the point's action card, with its open button.
struct ForgeScreenLayout {
    Engine::ObjectHandle<InfoPanels::OmniForgeView> forge;
    std::vector<Engine::Subscription> subscriptions;

    // `_forgeCard` is the action card's (empty) forge part; `_hud` a canvas over the bridge.
    static ForgeScreenLayout Build(Engine::GameObject* _forgeCard, Engine::GameObject& _hud);
    void Link(Exploration::SystemViewController& _systemView) const;
};

}  // namespace Velmora::CommandCenter
