/*
 * Tells the engine's component registry about the UI toolkit's component types, pairing each C++
 * class with a text name. The whole job is one function that runs straight through a list of
 * registrations, with no branches and no state of its own. The registry is reached through static
 * calls, so the entries are made when the function is called and not during static initialisation.
 * A new toolkit component needs two edits here: its header among the includes and its line in the
 * list.
 */
#include "ui/UIToolkitComponents.h"

#include "ui/AnimatorOverrider.h"
#include "ui/CanvasCameraSetter.h"
#include "ui/CanvasGroupAlphaMatcher.h"
#include "ui/CanvasGroupOverrider.h"
#include "ui/CinemaBar.h"
#include "ui/CinemaMode.h"
#include "ui/ClickThroughOverlay.h"
#include "ui/ColorBlinker.h"
#include "ui/Colorifier.h"
#include "ui/ConditionalFrameFitter.h"
#include "ui/ConfirmPanelUI.h"
#include "ui/CopyTransform.h"
#include "ui/DisplayOnClick.h"
#include "ui/DisplayOnHover.h"
#include "ui/DisplayableWithAnim.h"
#include "ui/FactionLogoWidget.h"
#include "ui/FontManager.h"
#include "ui/GaugeFeedback.h"
#include "ui/GaugeFiller.h"
#include "ui/GenericButton.h"
#include "ui/GenericToggle.h"
#include "ui/HoverableBehaviour.h"
#include "ui/IconWidget.h"
#include "ui/IdentifierOverlay.h"
#include "ui/InvisibleUI.h"
#include "ui/LayoutGroupOverrider.h"
#include "ui/ListItemButtonUI.h"
#include "ui/PostProcessingController.h"
#include "ui/PredefinedColorGraphicAdapter.h"
#include "ui/RectTransformOverrider.h"
#include "ui/RendererInCanvasAdapter.h"
#include "ui/RichTextOverrider.h"
#include "ui/SelectableOverrider.h"
#include "ui/SplashScreenController.h"
#include "ui/Tooltip.h"
#include "ui/TooltipPanel.h"
#include "ui/TransformOverrider.h"
#include "ui/TextColorGlower.h"
#include "ui/UIGraphicColorBlink.h"
#include "ui/UIGroupManager.h"
#include "ui/WwiseTriggerPointerClick.h"
#include "ui/WwiseTriggerPointerDown.h"
#include "ui/WwiseTriggerPointerEnter.h"
#include "ui/WwiseTriggerPointerExit.h"
#include "ui/WwiseTriggerPointerUp.h"

#include "engine/ComponentRegistry.h"

namespace Velmora::UI {

// Returns nothing and checks nothing, so a caller does not learn here whether an entry was
// refused. It also keeps no flag that it has run: a second call goes through the whole list again.
void RegisterUIToolkitComponents() {
    using Engine::ComponentRegistry;
    // The template argument picks the type and the string is written by hand; the compiler does
    // not compare the two. Renaming a class therefore leaves its registered name as it was until
    // the string is changed too.
    ComponentRegistry::Register<UIGroupManager>("UIGroupManager");
    // The one entry whose name differs from its class: ConfirmPanelUI goes in as "ConfirmPanel",
    // without the suffix. ListItemButtonUI and InvisibleUI keep theirs, so the name cannot be
    // derived from the class by a rule.
    ComponentRegistry::Register<ConfirmPanelUI>("ConfirmPanel");
    ComponentRegistry::Register<TooltipPanel>("TooltipPanel");
    ComponentRegistry::Register<Tooltip>("Tooltip");
    ComponentRegistry::Register<HoverableBehaviour>("HoverableBehaviour");
    ComponentRegistry::Register<DisplayableWithAnim>("DisplayableWithAnim");
    ComponentRegistry::Register<DisplayOnHover>("DisplayOnHover");
    ComponentRegistry::Register<DisplayOnClick>("DisplayOnClick");
    ComponentRegistry::Register<ClickThroughOverlay>("ClickThroughOverlay");
    ComponentRegistry::Register<GenericButton>("GenericButton");
    ComponentRegistry::Register<GenericToggle>("GenericToggle");
    ComponentRegistry::Register<ListItemButtonUI>("ListItemButtonUI");
    ComponentRegistry::Register<IconWidget>("IconWidget");
    ComponentRegistry::Register<FactionLogoWidget>("FactionLogoWidget");
    ComponentRegistry::Register<InvisibleUI>("InvisibleUI");
    ComponentRegistry::Register<GaugeFeedback>("GaugeFeedback");
    ComponentRegistry::Register<GaugeFiller>("GaugeFiller");
    ComponentRegistry::Register<FontManager>("FontManager");
    ComponentRegistry::Register<TransformOverrider>("TransformOverrider");
    ComponentRegistry::Register<RectTransformOverrider>("RectTransformOverrider");
    ComponentRegistry::Register<LayoutGroupOverrider>("LayoutGroupOverrider");
    ComponentRegistry::Register<SelectableOverrider>("SelectableOverrider");
    ComponentRegistry::Register<CanvasGroupOverrider>("CanvasGroupOverrider");
    ComponentRegistry::Register<RichTextOverrider>("RichTextOverrider");
    ComponentRegistry::Register<AnimatorOverrider>("AnimatorOverrider");
    ComponentRegistry::Register<ColorBlinker>("ColorBlinker");
    ComponentRegistry::Register<UIGraphicColorBlink>("UIGraphicColorBlink");
    ComponentRegistry::Register<TextColorGlower>("TextColorGlower");
    ComponentRegistry::Register<Colorifier>("Colorifier");
    ComponentRegistry::Register<PredefinedColorGraphicAdapter>("PredefinedColorGraphicAdapter");
    ComponentRegistry::Register<IdentifierOverlay>("IdentifierOverlay");
    ComponentRegistry::Register<CinemaMode>("CinemaMode");
    ComponentRegistry::Register<CinemaBar>("CinemaBar");
    // CinemaBar takes a second step besides its type entry. The call is static, so it needs no
    // CinemaBar object to exist yet.
    CinemaBar::RegisterAnimatedFields();
    ComponentRegistry::Register<SplashScreenController>("SplashScreenController");
    ComponentRegistry::Register<ConditionalFrameFitter>("ConditionalFrameFitter");
    ComponentRegistry::Register<CanvasCameraSetter>("CanvasCameraSetter");
    ComponentRegistry::Register<CanvasGroupAlphaMatcher>("CanvasGroupAlphaMatcher");
    ComponentRegistry::Register<RendererInCanvasAdapter>("RendererInCanvasAdapter");
    ComponentRegistry::Register<CopyTransform>("CopyTransform");
    ComponentRegistry::Register<PostProcessingController>("PostProcessingController");
    // Five classes, one for each kind of pointer event. WwiseTriggerPointerDown shows how one
    // works: OnPointerDown ignores the event data and calls Fire(), while TriggerKind() returns
    // triggerPointerDown to tell which kind of trigger it is.
    ComponentRegistry::Register<WwiseTriggerPointerClick>("WwiseTriggerPointerClick");
    ComponentRegistry::Register<WwiseTriggerPointerDown>("WwiseTriggerPointerDown");
    ComponentRegistry::Register<WwiseTriggerPointerEnter>("WwiseTriggerPointerEnter");
    ComponentRegistry::Register<WwiseTriggerPointerExit>("WwiseTriggerPointerExit");
    ComponentRegistry::Register<WwiseTriggerPointerUp>("WwiseTriggerPointerUp");
}

}  // namespace Velmora::UI
