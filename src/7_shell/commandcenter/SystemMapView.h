#pragma once

#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Exploration {
class NavigateButton;
class RefuellingPanel;
class SystemViewController;
class SystemViz;
}  // namespace Velmora::Exploration

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::CommandCenter {

// The system view's map and refuel panel as the hub draws them: the map button, the holographic
// system map with its point list and overlay, and the sun's refuel panel with its two gauges.
struct SystemMapParts {
    Engine::ObjectHandle<UI::UIGroupManager> poiNavigationPanel;
    Engine::ObjectHandle<Exploration::NavigateButton> navigateButton;
    Engine::ObjectHandle<Exploration::SystemViz> map;
    Engine::ObjectHandle<UI::UIGroupManager> overlay;
    Engine::ObjectHandle<Engine::UIText> sectorName;
    Engine::ObjectHandle<Engine::UIText> systemName;
    Engine::ObjectHandle<Exploration::RefuellingPanel> refuelPanel;
};

// Builds the parts in the game's vector style: the map button and the refuel panel under
// `_systemUI` (they fade with the system view), the map under `_mapRoot` (the HUD's canvas).
SystemMapParts BuildSystemMapParts(Engine::GameObject& _systemUI, Engine::GameObject& _mapRoot);
// Hands the system view its map, overlay, map button and refuel panel.
void LinkSystemMapParts(const SystemMapParts& _parts, Exploration::SystemViewController& _systemView);

}  // namespace Velmora::CommandCenter
