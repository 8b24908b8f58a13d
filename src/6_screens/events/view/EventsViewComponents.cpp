/*
 * Ties the type names used in scene layouts and animation clips to the C++ classes of the dialog
 * screens. It also declares the host slots that dialogs depend on, each with a check telling
 * whether a host is set. Register does all of it in one call, which has to come before a layout
 * using these names is loaded.
 */
#include "6_screens/events/view/EventsViewComponents.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/HostSlots.h"
#include "2_rules/events/CustomTriggerController.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogHost.h"
#include "2_rules/events/DialogView.h"
#include "2_rules/events/OfficerFigureHost.h"
#include "2_rules/events/SpaceSceneHost.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "6_screens/events/view/AnimatedDialogView.h"
#include "6_screens/events/view/DialogBubble.h"
#include "6_screens/events/view/DialogScreen.h"
#include "6_screens/events/view/DialogViewConnector.h"
#include "6_screens/events/view/IllustratedDialogView.h"
#include "6_screens/events/view/OutcomeResultUI.h"
#include "6_screens/events/view/SpeakerPortrait.h"
#include "6_screens/events/view/StackableDialogView.h"
#include "6_screens/events/view/UIShape.h"

namespace Velmora::Dialogs {

void EventsViewComponents::Register() {
    using Engine::ComponentRegistry;
    // The string is the name a layout refers to, so renaming the class is harmless while changing
    // the string breaks the layouts that use it.
    ComponentRegistry::Register<DialogScreen>("DialogScreen");
    // The slots the dialogs reach the game through.
    Engine::HostSlots::Declare("DialogHost", [] { return DialogHost::Get() != nullptr; });
    // The check is passed as a function rather than a value, so the host may be set after this
    // declaration and still be seen when the check runs.
    Engine::HostSlots::Declare("OfficerFigureHost", [] { return OfficerFigureHost::Get() != nullptr; });
    Engine::HostSlots::Declare("SpaceSceneHost", [] { return SpaceSceneHost::Get() != nullptr; });
    ComponentRegistry::Register<DialogController>("DialogController");
    ComponentRegistry::Register<DialogChoiceController>("DialogChoiceController");
    ComponentRegistry::Register<CustomTriggerController>("CustomTriggerController");
    ComponentRegistry::Register<DialogView>("DialogView");
    ComponentRegistry::Register<IllustratedDialogView>("IllustratedDialogView");
    ComponentRegistry::Register<AnimatedDialogView>("AnimatedDialogView");
    ComponentRegistry::Register<StackableDialogView>("StackableDialogView");
    // This one is attached to an animator's state and not to a game object, so it goes to the
    // state behaviours' registry instead of the component registry.
    Engine::AnimatorStateBehaviourRegistry::Register<AnimatedDialogViewStateMachineBehaviour>(
        "AnimatedDialogViewStateMachineBehaviour");
    ComponentRegistry::Register<DialogBubble>("DialogBubble");
    ComponentRegistry::Register<DialogViewConnector>("DialogViewConnector");
    ComponentRegistry::Register<SpeakerPortrait>("SpeakerPortrait");
    ComponentRegistry::Register<UIShape>("UIShape");
    ComponentRegistry::Register<Outcomes::OutcomeResultUI>("OutcomeResultUI");
    // The animated views' frames are vector drawings; their clips fade the view's canvas group.
    Rendering::LineWorks::RegisterLineWorksComponents();
    // The binding lets a clip's float curve reach a plain C++ field: a curve on "CanvasGroup" and
    // "alpha" ends in this lambda, which writes the value to the group.
    Engine::AnimatorBindings::RegisterFloat<Engine::CanvasGroup>(
        "CanvasGroup", "alpha", [](Engine::CanvasGroup& _group, float _alpha) { _group.alpha = _alpha; });
}

}  // namespace Velmora::Dialogs
