/*
 * Runs a list of named animations on a skeletal figure and then starts a dialog, either in a scene
 * of its own or through a dialog controller. Start plays the first entry, and the end of each
 * animation on track 0 leads through CompleteStep to the next. Past the last entry `completed` is
 * set, onAnimationComplete is raised and the dialog starts. SkipToComplete joins the same path at
 * the last entry, and `completed` keeps the ending from happening twice.
 */
#include "7_shell/commandcenter/cutscenes/RigAnimationEventHandler.h"

#include "7_shell/commandcenter/cutscenes/PropFields.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SkeletalTrackEntry.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/events/DialogController.h"
#include "4_game/root/RootScene.h"

#include <optional>
#include <string>

namespace Velmora::Cutscenes {

// `completion` and `completed` are left out on purpose of the rule that a copy runs its own
// sequence: the subscription's callback points at the original handler. A new setting has to be
// added to this list to be copied.
RigAnimationEventHandler::RigAnimationEventHandler(const RigAnimationEventHandler& _other)
    : ComponentOf<RigAnimationEventHandler>(_other),
      rigAnimationOverride(_other.rigAnimationOverride),
      animationSequence(_other.animationSequence),
      dialogueId(_other.dialogueId),
      dialogueController(_other.dialogueController),
      currentAnimationIndex(_other.currentAnimationIndex) {}

void RigAnimationEventHandler::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("rigAnimationOverride", rigAnimationOverride);
    PropFields::ReadPaths(_fields, "animationSequence", animationSequence);
    _fields.Read("dialogueId", dialogueId);
}

Engine::SkeletalAnimation* RigAnimationEventHandler::Animation() const {
    return PropFields::FindPart<Engine::SkeletalAnimation>(gameObject(), rigAnimationOverride);
}

void RigAnimationEventHandler::Start() {
    // Skipped to its end before it woke (the intro jumps to its dialog before the timeline shows
    // the figure): the figure holds the last animation and the dialog is already told.
    if (completed) {
        PlayLastAndHold();
        return;
    }
    currentAnimationIndex = 0;
    if (animationSequence.empty()) {
        Engine::PlatformLog::Assert("The animation sequence of \"" + gameObject().Name() + "\" is empty");
        onStart.Raise();
        // Moves the index to 1, which is not below a size of 0, so the sequence ends here and the
        // dialog starts at once.
        CompleteStep();
        return;
    }
    PlayCurrent();
    onStart.Raise();
}

void RigAnimationEventHandler::PlayCurrent() {
    // Dropped before the figure is looked up, so the early return below leaves no earlier
    // subscription behind.
    completion.Reset();
    Engine::SkeletalAnimation* animation = Animation();
    if (animation == nullptr) {
        Engine::PlatformLog::Assert("\"" + gameObject().Name() +
                                    "\" has no skeletal animation to play its sequence on");
        return;
    }
    animation->AnimationState().SetAnimation(
        0, animationSequence[static_cast<std::size_t>(currentAnimationIndex)], false);
    completion = animation->AnimationState().OnComplete().Subscribe(
        [this](Engine::SkeletalTrackEntry& _entry) { OnAnimationCompleteCb(_entry); });
}

void RigAnimationEventHandler::OnAnimationCompleteCb(Engine::SkeletalTrackEntry& _entry) {
    // PlayCurrent plays the sequence on track 0, so the end of an animation on another track is
    // not a step of it.
    if (_entry.TrackIndex() != 0) return;
    CompleteStep();
}

void RigAnimationEventHandler::CompleteStep() {
    completion.Reset();
    if (completed) return;
    // With three animations the index runs 0, 1, 2; the third end raises it to 3, the size of the
    // list, and the sequence is over.
    ++currentAnimationIndex;
    if (currentAnimationIndex < static_cast<int>(animationSequence.size())) {
        PlayCurrent();
        return;
    }
    // Set before the event is raised, so a listener that calls SkipToComplete returns early and
    // the dialog is not started a second time.
    completed = true;
    onAnimationComplete.Raise();
    StartDialog();
}

void RigAnimationEventHandler::SkipToComplete() {
    // Once the sequence has ended its dialog is running: a late skip changes nothing.
    if (completed) return;
    if (!animationSequence.empty()) {
        currentAnimationIndex = static_cast<int>(animationSequence.size()) - 1;
        // A figure that has not woken yet plays it when it does.
        if (IsActiveAndEnabled()) PlayCurrent();
    }
    // From the last index the step inside goes past the end: with three animations, 2 becomes 3.
    // It also drops the subscription PlayCurrent may just have made, so the last animation plays
    // on without its end counting as another step.
    CompleteStep();
}

void RigAnimationEventHandler::PlayLastAndHold() {
    if (animationSequence.empty()) return;
    // PlayCurrent takes its animation from currentAnimationIndex, so the index is lent to it for
    // the call and then put back to the value the sequence ended on.
    const int ended = currentAnimationIndex;
    currentAnimationIndex = static_cast<int>(animationSequence.size()) - 1;
    PlayCurrent();
    completion.Reset();
    currentAnimationIndex = ended;
}

void RigAnimationEventHandler::StartDialog() {
    // A dialog with a scene of its own that starts from the menu (Dididod beside the pod) is told
    // in that scene, launched over the menu, instead of among this sequence's props.
    if (Root::RootScene::Instance() != nullptr && !dialogueId.empty()) {
        if (const Dialogs::DialogDefinition* dialog =
                Dialogs::DialogDatabase::GetRealDialog(dialogueId, "Awakening")) {
            const std::optional<std::string> tag = dialog->GetTagValue(Tools::Tag("scene"));
            const std::optional<SceneName> scene =
                tag ? SceneNameExtensions::FromTag(*tag) : std::optional<SceneName>();
            // A dialog without the tag, a tag that names no scene, or a scene that does not start
            // from the menu or cannot be launched falls through to the dialog controller below.
            if (scene && SceneNameExtensions::StartsFromMenu(*scene) &&
                Root::RootScene::CanLaunchCutscene(*scene)) {
                Root::RootScene::LaunchCutscene(*scene);
                return;
            }
        }
    }
    Dialogs::DialogController* controller = dialogueController.Get();
    if (controller == nullptr)
        controller = Engine::SceneManager::FindFirstActive<Dialogs::DialogController>();
    if (controller == nullptr) {
        Engine::PlatformLog::Assert("No dialog controller to start \"" + dialogueId +
                                    "\" after the animations of \"" + gameObject().Name() + "\"");
        return;
    }
    controller->StartWithDialogId(dialogueId);
}

}  // namespace Velmora::Cutscenes
