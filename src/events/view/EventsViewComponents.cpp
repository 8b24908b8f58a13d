/*
 * Makes the dialog views known to the engine by name, in a single call to Register. Component
 * types go to the component registry, and the animated view's state machine behaviour goes to a
 * registry of its own. Three host slots are declared, each with a check that tells whether its
 * host is there. Last come the line works components and the binding through which clips set a
 * canvas group's alpha.
 */
#include "events/view/EventsViewComponents.h"

#include "engine/AnimatorBindings.h"
#include "engine/AnimatorStateBehaviourRegistry.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/HostSlots.h"
#include "events/DialogHost.h"
#include "events/OfficerFigureHost.h"
#include "events/SpaceSceneHost.h"
#include "events/CustomTriggerController.h"
#include "events/DialogChoiceController.h"
#include "events/DialogController.h"
#include "events/DialogView.h"
#include "events/view/AnimatedDialogView.h"
#include "events/view/DialogBubble.h"
#include "events/view/DialogScreen.h"
#include "events/view/DialogViewConnector.h"
#include "events/view/IllustratedDialogView.h"
#include "events/view/OutcomeResultUI.h"
#include "events/view/SpeakerPortrait.h"
#include "events/view/StackableDialogView.h"
#include "events/view/UIShape.h"
#include "rendering/lineworks/LineWorksAnimationController.h"

namespace Velmora::Dialogs {

void EventsViewComponents::Register() {
    using Engine::ComponentRegistry;
    // The name is a separate string, so renaming a class does not change the name it is registered
    // under.
    ComponentRegistry::Register<DialogScreen>("DialogScreen");
    // The slots the dialogs reach the game through.
    Engine::HostSlots::Declare("DialogHost", [] { return DialogHost::Get() != nullptr; });
    // The check calls Get() whenever it is run, so it answers for that moment and not for the time
    // of registration.
    Engine::HostSlots::Declare("OfficerFigureHost", [] { return OfficerFigureHost::Get() != nullptr; });
    Engine::HostSlots::Declare("SpaceSceneHost", [] { return SpaceSceneHost::Get() != nullptr; });
    ComponentRegistry::Register<DialogController>("DialogController");
    ComponentRegistry::Register<DialogChoiceController>("DialogChoiceController");
    ComponentRegistry::Register<CustomTriggerController>("CustomTriggerController");
    ComponentRegistry::Register<DialogView>("DialogView");
    ComponentRegistry::Register<IllustratedDialogView>("IllustratedDialogView");
    ComponentRegistry::Register<AnimatedDialogView>("AnimatedDialogView");
    ComponentRegistry::Register<StackableDialogView>("StackableDialogView");
    Engine::AnimatorStateBehaviourRegistry::Register<AnimatedDialogViewStateMachineBehaviour>(
        "AnimatedDialogViewStateMachineBehaviour");
    ComponentRegistry::Register<DialogBubble>("DialogBubble");
    ComponentRegistry::Register<DialogViewConnector>("DialogViewConnector");
    ComponentRegistry::Register<SpeakerPortrait>("SpeakerPortrait");
    ComponentRegistry::Register<UIShape>("UIShape");
    // The type sits in the Outcomes namespace, but its registered name carries no namespace.
    ComponentRegistry::Register<Outcomes::OutcomeResultUI>("OutcomeResultUI");
    // The animated views' frames are vector drawings; their clips fade the view's canvas group.
    Rendering::LineWorks::RegisterLineWorksComponents();
    // The setter writes the value to the field unclamped, so a clip's values arrive exactly as
    // they are given.
    Engine::AnimatorBindings::RegisterFloat<Engine::CanvasGroup>(
        "CanvasGroup", "alpha", [](Engine::CanvasGroup& _group, float _alpha) { _group.alpha = _alpha; });
}

}  // namespace Velmora::Dialogs
