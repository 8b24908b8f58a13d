/*
 * Runs a story cutscene from its set-up to its exit. Start seeds the dialog, finds out which one
 * will be told and activates the objects that match its scene contexts; an animation event later
 * starts the dialog itself. Its completion leads through a short wait to ExitCutscene, which
 * chooses between the credits, the intro, quitting and the return into the run. The run's
 * CutsceneDialogId takes precedence over the overriding id, and both exits clear it. The exiting
 * flag keeps a second exit from running.
 */
#include "7_shell/commandcenter/cutscenes/CutsceneController.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/cutscenes/CS001Controller.h"

#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/engine/WaitUntil.h"
#include "1_foundation/tools/GameObjectIdentifier.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogModel.h"
#include "4_game/diagnostics/DiagnosticsQueries.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"
#include "4_game/gamestate/RunState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/space/StellarAmbianceManager.h"
#include "6_screens/space/StellarObjectViz.h"

#include <memory>

namespace Velmora::Cutscenes {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// Fixed, so the dialog's random draws are the same on every play.
constexpr int kCutsceneSeed = 42;
constexpr std::string_view kSceneContext = "scene-context";
constexpr const char* kLogContext = "Cutscene";

bool Confined() {
    return Root::RootScene::GameInConfinedMode();
}

RunState* Run() {
    return GameState::CurrentRunState();
}

// Confined mode alone has no root scene, hence no event system: one is made for the cutscene.
void EnsureEventSystem() {
    // An event system that is already active is kept, so a second one is never added. Otherwise
    // the last loaded scene holds the new one.
    if (Engine::SceneManager::FindFirstActive<Engine::EventSystem>() != nullptr) return;
    const std::vector<Engine::Scene*>& scenes = Engine::SceneManager::LoadedScenes();
    if (scenes.empty()) return;
    Engine::GameObject& holder = scenes.back()->CreateGameObject("[Dynamic Event System]");
    holder.AddComponent<Engine::EventSystem>();
    holder.AddComponent<Engine::StandaloneInputModule>();
}

}  // namespace

CutsceneController::~CutsceneController() = default;

void CutsceneController::Read(Engine::FieldReader& _fields) {
    _fields.Read("isInGame", isInGame);
    _fields.Read("endsTheStory", endsTheStory);
    _fields.Read("overridingDialogId", overridingDialogId);
    // Read raw so that a wrong shape can be reported. Entries that are not texts are passed over,
    // and a value that is not an array leaves the present list untouched.
    if (const Engine::Json* raw = _fields.Raw("debugContextIds")) {
        if (raw->is_array()) {
            debugContextIds.clear();
            for (const Engine::Json& entry : *raw) {
                if (entry.is_string()) debugContextIds.push_back(entry.get<std::string>());
            }
        } else {
            _fields.Report("debugContextIds: expected an array of texts");
        }
    }
    std::string musicName;
    if (_fields.Read("music", musicName)) {
        // Reset before the search, so an unknown name leaves no music at all instead of an earlier
        // choice, and is reported.
        music.reset();
        for (const WwiseEventLinkNames link : Tools::Audio::AllWwiseEventLinkNames()) {
            if (Tools::Audio::WwiseEventLinkNameText(link) == musicName) music = link;
        }
        if (!music) _fields.Report("music: no sound link is named \"" + musicName + "\"");
    }
}

// --- Looked up on first use

Dialogs::DialogController* CutsceneController::DialogController() {
    // Searches again whenever the handle is empty, so a dialog controller that appears later, or
    // replaces a destroyed one, is still found and set up.
    if (!dialogControllerLookedUp || dialogController.Get() == nullptr) {
        dialogControllerLookedUp = true;
        Dialogs::DialogController* found =
            gameObject().GetComponentInChildren<Dialogs::DialogController>(true);
        dialogController = found != nullptr ? Engine::ObjectHandle<Dialogs::DialogController>(*found)
                                            : Engine::ObjectHandle<Dialogs::DialogController>();
        // Drops the subscription to an earlier controller before a new one is made.
        startedOrResumed.Reset();
        // Only fills a gap: an id already set on the dialog controller itself wins over the one
        // from this layout.
        if (found != nullptr && found->overridingDialogId.empty())
            found->overridingDialogId = overridingDialogId;
        // The cutscene has no transition of its own to wait for: a start runs at once.
        if (found != nullptr)
            startedOrResumed =
                found->OnDialogStartedOrResumed.Subscribe([](const std::function<void()>& _start) {
                    if (_start) _start();
                });
    }
    return dialogController.Get();
}

const std::vector<Engine::ObjectHandle<Tools::GameObjectIdentifier>>& CutsceneController::ActivableObjects() {
    // Unlike the dialog controller, these are searched for once only; identifiers added below this
    // object afterwards are not seen.
    if (!activableObjectsLookedUp) {
        activableObjectsLookedUp = true;
        std::vector<Tools::GameObjectIdentifier*> found;
        gameObject().GetComponentsInChildren(found, true);
        activableObjects.clear();
        activableObjects.reserve(found.size());
        for (Tools::GameObjectIdentifier* identifier : found) activableObjects.emplace_back(*identifier);
    }
    return activableObjects;
}

Space::StellarAmbianceManager* CutsceneController::StellarAmbiance() const {
    return stellarAmbiance.Get();
}

// --- Start

void CutsceneController::Start() {
    if (Confined()) EnsureEventSystem();
    // The developer's speed-up waits for the dialog: the scene's animations play at their pace.
    Platform::DiagnosticsQueries::AllowDebugFastForward(false);
    // Replaces the randomizer long before StartDialogFromAnimationEvent, so no draw of the dialog
    // can come from another sequence.
    if (Dialogs::DialogController* controller = DialogController())
        controller->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(kCutsceneSeed, 0));
    InitSceneFromDialog();
    if (Space::StellarAmbianceManager* ambiance =
            gameObject().GetComponentInChildren<Space::StellarAmbianceManager>(true)) {
        stellarAmbiance = Engine::ObjectHandle<Space::StellarAmbianceManager>(*ambiance);
        if (ambiance->HasDefaultAmbiance()) ambiance->TryApplyDefaultAmbiance();
    }
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::EventStoryEnd, &gameObject());
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::EventNormalEnd, &gameObject());
    // The layout's own music link goes last, after the two fixed links.
    if (music) WwiseEventLinks::TriggerNamedLink(*music, &gameObject());
}

void CutsceneController::InitSceneFromDialog() {
    Dialogs::DialogController* controller = DialogController();
    const RunState* run = Run();
    dialogInCutscene = nullptr;
    // The run's id comes first, then the overriding id. DialogIdToStart uses the same order, so
    // the scene is dressed for the dialog that will be told.
    if (run != nullptr && !run->CutsceneDialogId.empty()) {
        dialogInCutscene = Dialogs::DialogDatabase::GetRealDialog(run->CutsceneDialogId, kLogContext);
    } else if (controller != nullptr && controller->HasOverridingDialogId()) {
        dialogInCutscene =
            Dialogs::DialogDatabase::GetRealDialog(controller->overridingDialogId, kLogContext);
    } else {
        Engine::PlatformLog::Assert("No dialog to start in cutscene !", kLogContext);
    }

    std::vector<Tools::Tag> contexts;
    // The debug contexts stand in only when no dialog was found and the game is in confined mode;
    // a dialog without context tags does not fall back on them.
    if (dialogInCutscene != nullptr) {
        for (const Tools::Tag& tag : dialogInCutscene->TagsArray()) {
            if (Tools::Tag::EqualsIgnoreCase(tag.Id(), kSceneContext)) contexts.push_back(tag);
        }
    } else if (Confined()) {
        for (const std::string& id : debugContextIds)
            contexts.emplace_back(std::string(kSceneContext) + "=" + id);
    }
    // Without contexts the scene stays as the layout made it.
    if (contexts.empty()) return;
    std::string text;
    for (const Tools::Tag& tag : contexts) {
        if (!text.empty()) text += " || ";
        // Builds one filter that accepts any of the contexts: the values "lab" and "bridge" give
        // "lab[1] || bridge[1]".
        text += tag.Value() + "[1]";
    }
    const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(text);
    if (filter == nullptr) return;
    for (const Engine::ObjectHandle<Tools::GameObjectIdentifier>& handle : ActivableObjects()) {
        // Matching objects are activated but the others are not switched off, so a layout has to
        // keep its alternatives inactive from the start.
        if (Tools::GameObjectIdentifier* identifier = handle.Get();
            identifier != nullptr && filter->IsMatching(*identifier))
            identifier->Activate();
    }
}

// --- The dialog

std::string CutsceneController::DialogIdToStart() {
    const RunState* run = Run();
    // The result is empty when neither the run nor the dialog controller names a dialog.
    if (run != nullptr && !run->CutsceneDialogId.empty()) return run->CutsceneDialogId;
    Dialogs::DialogController* controller = DialogController();
    return controller != nullptr ? controller->overridingDialogId : std::string();
}

void CutsceneController::StartDialogFromAnimationEvent() {
    Dialogs::DialogController* controller = DialogController();
    if (controller == nullptr) {
        Engine::PlatformLog::Assert("The cutscene has no dialog controller to tell its dialog", kLogContext);
        return;
    }
    // Lifts the block that Start put on the debug fast-forward, now that the animations have led
    // up to the dialog.
    Platform::DiagnosticsQueries::AllowDebugFastForward(true);
    const std::string dialogId = DialogIdToStart();
    // Any earlier subscription is dropped first, so a repeated event cannot leave two completions
    // pending.
    dialogCompleted.Reset();
    controller->StartWithDialogId(dialogId);
    // Asked for only after the start, because the model to listen to is the one of the dialog just
    // started.
    if (Dialogs::DialogModel* model = controller->CurrentDialog())
        dialogCompleted = model->OnDialogCompleted.Subscribe([this] { OnDialogCompletedCb(); });
}

void CutsceneController::OnDialogCompletedCb() {
    // One completion is enough; without the reset, another signal from the same model would start
    // a second exit.
    dialogCompleted.Reset();
    // A routine needs an active, enabled component, so otherwise the exit happens at once, without
    // the wait.
    if (IsActiveAndEnabled()) {
        StartRoutine(ExitOnceDialogSettled());
    } else {
        ExitCutscene();
    }
}

Engine::Routine CutsceneController::ExitOnceDialogSettled() {
    // The routine stops with the controller, so `this` outlives every test of the predicate.
    co_await Engine::WaitUntil([this] {
        // Reads the handle and not DialogController(), which would search and subscribe again on
        // every test. A destroyed dialog controller counts as settled.
        const Dialogs::DialogController* dialog = dialogController.Get();
        return dialog == nullptr || dialog->CurrentDialog() == nullptr;
    });
    ExitCutscene();
}

// --- The end

void CutsceneController::ExitCutscene() {
    // Tested before the exiting flag, because GoToCredits checks and sets that flag itself.
    if (endsTheStory) {
        GoToCredits();
        return;
    }
    if (exiting) return;
    exiting = true;
    // Cleared so that the next cutscene does not pick up this dialog again.
    if (RunState* run = Run()) run->CutsceneDialogId.clear();
    if (!isInGame) {
        // Launched by the intro's awakening over the menu: its end is the awakening's, which
        // starts the run (or goes back to the menu).
        if (CS001Controller* intro = Engine::SceneManager::FindFirstActive<CS001Controller>()) {
            intro->OnDialogEndedCallback();
            return;
        }
        Root::RootScene::QuitCutscene(false);
        return;
    }
    ReturnIntoRun();
}

void CutsceneController::ReturnIntoRun() {
    // The argument is false only while the chapter-four flag is set.
    Root::RootScene::BackFromCutscene(!IntroCutsceneFlags::isFromChapterFour);
}

void CutsceneController::GoToCredits() {
    // Confined mode has no root scene to lead to the credits, so nothing happens there and the
    // flag stays unset.
    if (Confined() || exiting) return;
    exiting = true;
    if (RunState* run = Run()) run->CutsceneDialogId.clear();
    // The command center may still hold this dialog as in progress; it is cleared before the scene
    // is left.
    if (CommandCenter::CommandCenterController* hub = CommandCenter::CommandCenterController::Instance()) {
        if (Dialogs::DialogChoiceController* dialog = hub->DialogController())
            dialog->ClearDialogInProgress();
    }
    // Behind the transition, an ending closes its chapter: the badges, the profile's chapter and
    // the run's victory.
    Root::RootScene::QuitCutscene(true, [] {
        // The run is fetched when the callback executes, since the one seen above may be gone by
        // then. The chapter ends only if that run stands at its last system.
        if (const RunState* run = Run(); run != nullptr && run->IsLastSystemOfRun())
            Root::RootScene::EndCurrentChapter(false);
    });
}

void CutsceneController::OnDestroy() {
    startedOrResumed.Reset();
    // The completion lambda holds a raw pointer to this controller, so it must not outlive it.
    dialogCompleted.Reset();
}

}  // namespace Velmora::Cutscenes
