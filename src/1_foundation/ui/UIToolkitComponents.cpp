/*
 * Ties the toolkit's component classes to the strings that scene layouts use for them. One
 * function makes one Register call per class, with the class as the template argument and the
 * layout name as a literal, which is why the header of every registered class is included above. A
 * new component of this toolkit therefore needs both its include and its own line in the function.
 * CinemaBar is the one class with a second registration step, for its animated fields.
 */
#include "1_foundation/ui/UIToolkitComponents.h"

#include "1_foundation/ui/AnimatorOverrider.h"
#include "1_foundation/ui/CanvasCameraSetter.h"
#include "1_foundation/ui/CanvasGroupAlphaMatcher.h"
#include "1_foundation/ui/CanvasGroupOverrider.h"
#include "1_foundation/ui/CinemaBar.h"
#include "1_foundation/ui/CinemaMode.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/ColorBlinker.h"
#include "1_foundation/ui/Colorifier.h"
#include "1_foundation/ui/ConditionalFrameFitter.h"
#include "1_foundation/ui/ConfirmPanelUI.h"
#include "1_foundation/ui/CopyTransform.h"
#include "1_foundation/ui/DisplayOnClick.h"
#include "1_foundation/ui/DisplayOnHover.h"
#include "1_foundation/ui/DisplayableWithAnim.h"
#include "1_foundation/ui/FactionLogoWidget.h"
#include "1_foundation/ui/FontManager.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/GenericToggle.h"
#include "1_foundation/ui/HoverableBehaviour.h"
#include "1_foundation/ui/IconWidget.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "1_foundation/ui/InvisibleUI.h"
#include "1_foundation/ui/LayoutGroupOverrider.h"
#include "1_foundation/ui/ListItemButtonUI.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "1_foundation/ui/PredefinedColorGraphicAdapter.h"
#include "1_foundation/ui/RectTransformOverrider.h"
#include "1_foundation/ui/RendererInCanvasAdapter.h"
#include "1_foundation/ui/RichTextOverrider.h"
#include "1_foundation/ui/SelectableOverrider.h"
#include "1_foundation/ui/SplashScreenController.h"
#include "1_foundation/ui/TextColorGlower.h"
#include "1_foundation/ui/Tooltip.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "1_foundation/ui/TransformOverrider.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/WwiseTriggerPointerClick.h"
#include "1_foundation/ui/WwiseTriggerPointerDown.h"
#include "1_foundation/ui/WwiseTriggerPointerEnter.h"
#include "1_foundation/ui/WwiseTriggerPointerExit.h"
#include "1_foundation/ui/WwiseTriggerPointerUp.h"

#include "1_foundation/engine/ComponentRegistry.h"

namespace Velmora::UI {

void RegisterUIToolkitComponents() {
    using Engine::ComponentRegistry;
    // The name is a literal, not derived from the class, so renaming a class leaves existing
    // layouts working as long as its string stays the same. Changing a string breaks the link with
    // layouts that still write the old one.
    ComponentRegistry::Register<UIGroupManager>("UIGroupManager");
    // The one entry whose name differs from its class: layouts write "ConfirmPanel", without the
    // suffix of ConfirmPanelUI. Making the two agree here would change the name layouts have to
    // use.
    ComponentRegistry::Register<ConfirmPanelUI>("ConfirmPanel");
    // TooltipPanel and Tooltip are separate classes under separate names; registering one does not
    // cover the other.
    ComponentRegistry::Register<TooltipPanel>("TooltipPanel");
    ComponentRegistry::Register<Tooltip>("Tooltip");
    ComponentRegistry::Register<HoverableBehaviour>("HoverableBehaviour");
    ComponentRegistry::Register<DisplayableWithAnim>("DisplayableWithAnim");
    ComponentRegistry::Register<DisplayOnHover>("DisplayOnHover");
    ComponentRegistry::Register<DisplayOnClick>("DisplayOnClick");
    ComponentRegistry::Register<ClickThroughOverlay>("ClickThroughOverlay");
    ComponentRegistry::Register<GenericButton>("GenericButton");
    ComponentRegistry::Register<GenericToggle>("GenericToggle");
    // Here the UI suffix is part of the layout name, unlike the confirm panel's entry above.
    ComponentRegistry::Register<ListItemButtonUI>("ListItemButtonUI");
    ComponentRegistry::Register<IconWidget>("IconWidget");
    ComponentRegistry::Register<FactionLogoWidget>("FactionLogoWidget");
    ComponentRegistry::Register<InvisibleUI>("InvisibleUI");
    ComponentRegistry::Register<GaugeFeedback>("GaugeFeedback");
    ComponentRegistry::Register<GaugeFiller>("GaugeFiller");
    ComponentRegistry::Register<FontManager>("FontManager");
    // Each overrider has its own entry. The plain transform and the rect transform versions are
    // distinct names, so a layout has to pick the one it means.
    ComponentRegistry::Register<TransformOverrider>("TransformOverrider");
    ComponentRegistry::Register<RectTransformOverrider>("RectTransformOverrider");
    ComponentRegistry::Register<LayoutGroupOverrider>("LayoutGroupOverrider");
    ComponentRegistry::Register<SelectableOverrider>("SelectableOverrider");
    ComponentRegistry::Register<CanvasGroupOverrider>("CanvasGroupOverrider");
    ComponentRegistry::Register<RichTextOverrider>("RichTextOverrider");
    ComponentRegistry::Register<AnimatorOverrider>("AnimatorOverrider");
    // ColorBlinker and UIGraphicColorBlink are two different components despite the close names,
    // and neither string stands in for the other.
    ComponentRegistry::Register<ColorBlinker>("ColorBlinker");
    ComponentRegistry::Register<UIGraphicColorBlink>("UIGraphicColorBlink");
    ComponentRegistry::Register<TextColorGlower>("TextColorGlower");
    ComponentRegistry::Register<Colorifier>("Colorifier");
    ComponentRegistry::Register<PredefinedColorGraphicAdapter>("PredefinedColorGraphicAdapter");
    ComponentRegistry::Register<IdentifierOverlay>("IdentifierOverlay");
    ComponentRegistry::Register<CinemaMode>("CinemaMode");
    ComponentRegistry::Register<CinemaBar>("CinemaBar");
    // A static call that needs no CinemaBar instance. It runs each time this function does,
    // directly after the class itself is registered, and no other class here has such a step.
    CinemaBar::RegisterAnimatedFields();
    ComponentRegistry::Register<SplashScreenController>("SplashScreenController");
    ComponentRegistry::Register<ConditionalFrameFitter>("ConditionalFrameFitter");
    ComponentRegistry::Register<CanvasCameraSetter>("CanvasCameraSetter");
    ComponentRegistry::Register<CanvasGroupAlphaMatcher>("CanvasGroupAlphaMatcher");
    ComponentRegistry::Register<RendererInCanvasAdapter>("RendererInCanvasAdapter");
    ComponentRegistry::Register<CopyTransform>("CopyTransform");
    ComponentRegistry::Register<PostProcessingController>("PostProcessingController");
    // The pointer triggers are registered one per event. The click, down, enter and exit classes
    // each implement a single pointer handler, which calls Fire, and report their own TriggerKind.
    // An object that should sound both when the pointer enters and when it leaves thus needs both
    // WwiseTriggerPointerEnter and WwiseTriggerPointerExit.
    ComponentRegistry::Register<WwiseTriggerPointerClick>("WwiseTriggerPointerClick");
    ComponentRegistry::Register<WwiseTriggerPointerDown>("WwiseTriggerPointerDown");
    ComponentRegistry::Register<WwiseTriggerPointerEnter>("WwiseTriggerPointerEnter");
    ComponentRegistry::Register<WwiseTriggerPointerExit>("WwiseTriggerPointerExit");
    ComponentRegistry::Register<WwiseTriggerPointerUp>("WwiseTriggerPointerUp");
}

}  // namespace Velmora::UI
