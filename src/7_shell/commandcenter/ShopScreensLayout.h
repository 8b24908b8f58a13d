#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Fight {
class ResourcesUI;
}

namespace Velmora::InfoPanels {
class UnitInfoPopupUI;
}

namespace Velmora::Exploration {
class ItemSelectionPanel;
class ShopPreviewUI;
class ShopUI;
class SystemViewController;
}  // namespace Velmora::Exploration

namespace Velmora::CommandCenter {

// The screens the system view opens at a point of interest, drawn in the game's vector style on
// the hub's HUD: the point's action card (the shop's preview and its trade button), the shop
// screen with its button templates, and the drop panel for an overfull hold.
struct ShopScreensLayout {
    Engine::ObjectHandle<UI::UIGroupManager> actions;
    Engine::ObjectHandle<Exploration::ShopPreviewUI> preview;
    Engine::ObjectHandle<Engine::GameObject> forgePreview;
    Engine::ObjectHandle<Exploration::ShopUI> shop;
    Engine::ObjectHandle<Exploration::ItemSelectionPanel> drop;
    // The layout's own controls (the trade button, the warning's button).
    std::vector<Engine::Subscription> subscriptions;

    // `_systemUI` holds the action card; `_hud` (a canvas) the screens over the bridge.
    static ShopScreensLayout Build(Engine::GameObject& _systemUI, Engine::GameObject& _hud,
                                   Fight::ResourcesUI* _resources, InfoPanels::UnitInfoPopupUI* _popup);
    // Hands the system view its parts.
    void Link(Exploration::SystemViewController& _systemView) const;
};

}  // namespace Velmora::CommandCenter
