/*
 * Enters the UI component types in the component registry, each under a name spelled like its
 * class. The header of every registered type has to be included here, because registration is a
 * template over the complete class.
 */
#include "engine/UIComponents.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/Dropdown.h"
#include "engine/EventSystem.h"
#include "engine/GraphicRaycaster.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/PhysicsRaycaster.h"
#include "engine/RawImage.h"
#include "engine/RectMask2D.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/StandaloneInputModule.h"
#include "engine/Toggle.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/VerticalLayoutGroup.h"

namespace Velmora::Engine {

// The names are plain strings that do not follow a rename of the class, so changing one also
// changes what the registry knows the type by. A new UI component needs its own line here.
void UIComponents::Register() {
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
    ComponentRegistry::Register<UIImage>("UIImage");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<UIText>("UIText");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    // The shared base of this class takes a constructor argument, true for a column, and is not
    // registered itself; the derived class supplies the argument.
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
    // Registered in its own right, although it also serves as the base of Toggle.
    ComponentRegistry::Register<Selectable>("Selectable");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<Slider>("Slider");
}

}  // namespace Velmora::Engine
