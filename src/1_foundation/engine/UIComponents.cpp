/*
 * Pairs the UI component classes with the text names that scene layouts use for them, by handing
 * each pair to ComponentRegistry. One static call does it all and keeps no state here; the result
 * lives in the registry, so it has to run before a layout that uses one of these names is read.
 */
#include "1_foundation/engine/UIComponents.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Dropdown.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/HorizontalLayoutGroup.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/PhysicsRaycaster.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/Slider.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIParticles.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VerticalLayoutGroup.h"

namespace Velmora::Engine {

void UIComponents::Register() {
    // The name is spelled out instead of being derived from the class. Renaming a class therefore
    // leaves layouts working, while changing a string here breaks every layout that still uses the
    // old one.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
    ComponentRegistry::Register<UIImage>("UIImage");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<UIText>("UIText");
    ComponentRegistry::Register<UIParticles>("UIParticles");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
    // Selectable has no include of its own above; its declaration arrives through one of the other
    // headers, so take care when trimming that list.
    ComponentRegistry::Register<Selectable>("Selectable");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    // A further component needs both its header above and a line here, since each call registers
    // just the one type it names.
    ComponentRegistry::Register<Slider>("Slider");
}

}  // namespace Velmora::Engine
