#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
class DialogController;
class DialogDefinition;
}  // namespace Velmora::Dialogs

namespace Velmora::Space {
class StellarAmbianceManager;
}

namespace Velmora::Tools {
class GameObjectIdentifier;
}

namespace Velmora::Cutscenes {

// The root behaviour of a story cutscene's scene. It plays one dialog among the scene's characters
// and props, then hands control back. At start it gives the scene's dialog controller a randomizer
// of seed 42 (every play of a cutscene draws the same choices), picks the dialog (the run's
// cutscene dialog, else the controller's own overriding dialog), switches on the props whose
// identifier tags match the dialog's "scene-context" tags, applies the scene's stellar ambiance and
// plays its music. The dialog is started by a companion (CutsceneDialogStarter after a delay, or
// an animation event through CutsceneAnimationTriggerRelay); its end runs ExitCutscene, which goes
// back into the run (the hub's system view), or out of the cutscene when it is played outside a
// run (launched by the intro's awakening over the menu, the intro takes its end as its own). GoToCredits
// leaves for the credits instead; an ending's scene ("endsTheStory") goes there when its dialog ends, and a
// run standing at the last system of its chapter is ended first, as a won chapter.
//
// Layout fields: "isInGame" (default true), "endsTheStory" (default false), "debugContextIds" (texts, read in
// confined mode only when no dialog is known), "music" (a sound link name, "Music_Prison") and
// "overridingDialogId" (the scene's own dialog, handed to a dialog controller that has none: the dialog
// screen of the scene makes its controller in code).
class CutsceneController : public Engine::ComponentOf<CutsceneController> {
public:
    bool isInGame = true;
    bool endsTheStory = false;
    std::vector<std::string> debugContextIds;
    std::optional<Tools::Audio::WwiseEventLinkNames> music;
    std::string overridingDialogId;

    CutsceneController() = default;
    // A copy takes the settings, none of the life.
    CutsceneController(const CutsceneController& _other)
        : ComponentOf(_other),
          isInGame(_other.isInGame),
          endsTheStory(_other.endsTheStory),
          debugContextIds(_other.debugContextIds),
          music(_other.music),
          overridingDialogId(_other.overridingDialogId) {}
    ~CutsceneController() override;

    // Starts the cutscene's dialog (the starter and the relay call it too).
    void StartDialogFromAnimationEvent();
    // Chooses the dialog and switches on the props of its context.
    void InitSceneFromDialog();
    // Ends the cutscene: back into the run, or out of the cutscene outside a run; the credits for
    // an ending.
    void ExitCutscene();
    // Leaves for the credits (once; nothing in confined mode), ending the run when it stands at
    // the last system of its chapter.
    void GoToCredits();

    // Every identifier below the controller, inactive ones included (looked up on first use).
    const std::vector<Engine::ObjectHandle<Tools::GameObjectIdentifier>>& ActivableObjects();
    // The dialog controller below the controller, looked up (and subscribed to) on first use.
    Dialogs::DialogController* DialogController();
    const Dialogs::DialogDefinition* DialogInCutscene() const { return dialogInCutscene; }
    Space::StellarAmbianceManager* StellarAmbiance() const;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The dialog to start: the run's cutscene dialog when set, else the overriding dialog id.
    std::string DialogIdToStart();
    void OnDialogCompletedCb();
    // The dialog controller settles its dialog (hides its views, stores the follow-up for the
    // bridge) before the cutscene ends, so that the follow-up is not started in the cutscene.
    Engine::Routine ExitOnceDialogSettled();
    void ReturnIntoRun();

    Engine::ObjectHandle<Dialogs::DialogController> dialogController;
    Engine::ObjectHandle<Space::StellarAmbianceManager> stellarAmbiance;
    std::vector<Engine::ObjectHandle<Tools::GameObjectIdentifier>> activableObjects;
    const Dialogs::DialogDefinition* dialogInCutscene = nullptr;
    Engine::Subscription startedOrResumed;
    Engine::Subscription dialogCompleted;
    bool dialogControllerLookedUp = false;
    bool activableObjectsLookedUp = false;
    bool exiting = false;
};

}  // namespace Velmora::Cutscenes
