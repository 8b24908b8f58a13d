#pragma once

namespace Velmora::Engine {

// Makes the retained UI nameable in scene layouts: "Canvas", "CanvasScaler", "CanvasGroup",
// "GraphicRaycaster", "PhysicsRaycaster", "UIImage", "RawImage", "UIText", "RectMask2D",
// "LayoutElement", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
// "EventSystem", "StandaloneInputModule", "Selectable", "Button", "Toggle", "ScrollRect" and
// "Dropdown". An object's "rect" entry in a layout gives it a rect transform. Call at start-up and
// after every ComponentRegistry::Reset.
class UIComponents {
public:
    static void Register();
};

}  // namespace Velmora::Engine
