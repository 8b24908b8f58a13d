#pragma once

#include "7_shell/commandcenter/cutscenes/IAwakeningSequence.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Engine {
class SkeletalAnimation;
class SkeletalTrackEntry;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {
class DialogController;
}

namespace Velmora::Cutscenes {

// Plays a figure's animations one after the other, then tells its dialog: the awakening of the
// intro ends in the introduction. `onStart` is raised as the first animation starts and
// `onAnimationComplete` once the last one has ended, just before the dialog starts.
//
// Layout fields: "rigAnimationOverride" (the child path of the figure with the skeletal
// animation; the handler's own object when empty), "animationSequence" (names, played in order),
// "dialogueId" ("introduction_localizer"). The intro drives it as its awakening sequence: it sets
// the dialog and its skip jumps to the end of the sequence. A dialog whose "scene" tag names a
// cutscene that starts from the menu is told there instead: the handler launches that scene.
class RigAnimationEventHandler : public Engine::ComponentOf<RigAnimationEventHandler>,
                                 public IAwakeningSequence {
public:
    std::string rigAnimationOverride;
    std::vector<std::string> animationSequence;
    std::string dialogueId = "introduction_localizer";
    // The dialog controller that tells the dialog; when none is set, the first active one of the
    // loaded scenes when the sequence ends.
    Engine::ObjectHandle<Dialogs::DialogController> dialogueController;
    int currentAnimationIndex = 0;

    Engine::Event<> onStart;
    Engine::Event<> onAnimationComplete;

    RigAnimationEventHandler() = default;
    // Copies the settings; the copy has no listeners.
    RigAnimationEventHandler(const RigAnimationEventHandler& _other);

    // The figure that plays the sequence, or none.
    Engine::SkeletalAnimation* Animation() const;
    // Jumps to the last animation and ends the sequence at once (the intro's skip).
    void SkipToComplete() override;
    const std::string& DialogueId() const override { return dialogueId; }
    void SetDialogueId(std::string _dialogId) override { dialogueId = std::move(_dialogId); }
    bool Completed() const { return completed; }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;

private:
    void PlayCurrent();
    void PlayLastAndHold();
    void OnAnimationCompleteCb(Engine::SkeletalTrackEntry& _entry);
    void CompleteStep();
    void StartDialog();

    Engine::Subscription completion;
    bool completed = false;
};

}  // namespace Velmora::Cutscenes
