#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora {
class ExpeditionGround;
}

namespace Velmora::Expedition {

class ExpeditionModel;
class ExpeditionOfficerChoiceScreen;
class ExpeditionPathViz;
class ExpeditionProgress;
class ExpeditionSituationRailroad;
class ExpeditionSituationViz;
class SaynetesController;
class TeamVitalsController;
class TransmissionModuleUI;
enum class ExpeditionProgressStatus;
enum class RetreatChoiceType;

// Runs the expedition screen, one mode of the command centre, from the officer's choice to the
// outcome. It does not order the steps: its state machine does (content/fsm/Expedition.json,
// through ExpeditionSceneFsmListener). Each Start… operation begins one step and one of the On…
// events ends it. It reaches the bridge through the registered ExpeditionHost. A part the scene
// lacks (the choice screen, the route) ends its step at once, and the situations are then resolved
// by the progress alone, so the screen never waits for what is not there.
class ExpeditionSceneController : public Engine::ComponentOf<ExpeditionSceneController> {
public:
    // The speed-up toggle's extra factor and the held fast-forward's extra factor.
    float speedUpTimeFactor = 2.0f;
    float middleMouseTimeUpSpeedFactor = 2.0f;
    float danger1Threshold = 0.25f, danger2Threshold = 0.5f, danger3Threshold = 0.75f;
    float success1Threshold = 0.25f, success2Threshold = 0.5f, success3Threshold = 0.75f;
    int confinedExpeditionSeed = -1;
    std::string briefDialogId;

    Engine::ObjectHandle<ExpeditionOfficerChoiceScreen> officerChoicePanel;
    Engine::ObjectHandle<ExpeditionPathViz> expeditionPathViz;
    // The planet's ground under the route: the marker follows the walk on it.
    Engine::ObjectHandle<ExpeditionGround> expeditionGround;
    Engine::ObjectHandle<TransmissionModuleUI> transmissionModule;
    Engine::ObjectHandle<ExpeditionSituationRailroad> railroad;
    // The situation view, the team's vitals and the mini-scenes: the scene's, found below the
    // controller's object. Without a situation view or vitals each situation resolves at once.
    Engine::ObjectHandle<ExpeditionSituationViz> situationViz;
    Engine::ObjectHandle<TeamVitalsController> teamVitalsController;
    Engine::ObjectHandle<SaynetesController> sayneteHolder;
    // The mark the screen keeps on the route's next stop: the situation view is placed above it.
    // Without one the screen places the view itself.
    Engine::ObjectHandle<Engine::GameObject> destinationMarker;

    Engine::Event<> OnSituationStarting;
    Engine::Event<> OnSituationOccurred;
    Engine::Event<> OnOfficerChosen;
    Engine::Event<> OnBriefEnded;
    Engine::Event<> OnOfficerGone;
    Engine::Event<> OnOfficerReturned;
    Engine::Event<> OnTransportArrived;
    Engine::Event<> OnMapShown;
    Engine::Event<> OnOutcomeUpdated;
    Engine::Event<> OnEnded;
    Engine::Event<> OnFailed;
    Engine::Event<> OnContinueExpedition;
    Engine::Event<> OnRetreatFromExpedtion;
    Engine::Event<> OnFinalResultAcknowledged;

    ExpeditionSceneController();
    // A copy has the settings and no model, progress or subscriptions.
    ExpeditionSceneController(const ExpeditionSceneController& _other);
    ~ExpeditionSceneController() override;

    // --- Steps
    void InitializeExpeditionModel(bool _increment);
    void StartChoosingOfficer();
    void StartExpeditionBrief();
    void StartOfficerLeaveAnimation();
    void StartTransportLeavingAnimation();
    void StartShowingExpeditionMap();
    void StartMoving();
    void StartApplyingNextSituation();
    void StartUpdatingSituationOutcome();
    void ListenToOrders();
    void StartOfficerReturnAnimation();
    void HideTransmissionModule();
    void ShowFinalResult();

    // --- Speed
    // The railroad's items, walked by the keys and the pad.
    void OnSelectNextStepFromInput();
    void OnSelectPrevStepFromInput();
    void OnDeSelectFromInput();
    // The pad's hold on the leader: its indicator beside the vitals shows its details, then hides them.
    void OnShowOfficerSkillsFromInput();
    void OnHideOfficerSkillsFromInput();

    void OnToggleSpeedFromInput();
    void OnFastSpeedToggle(bool _on);
    // The fast-forward input (middle mouse or S) held or let go.
    void SetFastForwardHeld(bool _held);
    // 2, times the speed-up factor while sped up, times the held factor while held.
    float SpeedFactor() const;
    // "x1", "x2", "x4" with the defaults.
    std::string SpeedText() const;
    bool IsSpedUp() const { return isSpedUp; }
    bool ShouldShowSpeedUp() const { return shouldShowSpeedUp; }
    int DangerState() const { return dangerState; }
    int SuccessState() const { return successState; }

    ExpeditionModel* Model() const;
    ExpeditionProgress* Progress() const { return progress.get(); }
    TransmissionModuleUI* TransmissionModule() const;
    ExpeditionSituationViz* SituationViz() const;
    TeamVitalsController* TeamVitals() const;

    // The achievements a victory grants: none for a simplified expedition; a win without loss
    // (with or without a predicament met), a win with every commando lost, and the two
    // mini-scene feats.
    static std::vector<std::string> VictoryAchievements(const ExpeditionProgress& _progress);

    // The music state reached from a ratio and its thresholds (0 to 3), never going down.
    static int NextMusicState(float _ratio, int _state, float _t1, float _t2, float _t3);

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OfficerChosenCb(std::shared_ptr<PlayerStatus::OfficerState> _officer);
    void EndBrief();
    // The shuttle is down: its landing sound, OnTransportArrived.
    void OnTransportLanded();
    void RefreshSpeed();
    void RaiseMusicIntensity();
    void ResolveSituationWithoutView();
    void SituationEndedCb();
    void FinalResultAcknowledgedCb();
    void StopFastForwardCursor() { canShowFastForwardCursor = false; }
    // Puts the ground's marker on the route's current point, over `_duration` seconds.
    void MoveGroundMarker(float _duration);

    std::shared_ptr<ExpeditionModel> ownModel;  // confined mode's own expedition
    ExpeditionModel* model = nullptr;           // the point's, which outlives the screen
    std::shared_ptr<ExpeditionProgress> progress;
    bool isSpedUp = false;
    bool isMouseSped = false;
    bool shouldShowSpeedUp = false;
    bool canShowFastForwardCursor = false;
    int dangerState = 0;
    int successState = 0;
    Engine::Subscription officerChosen;
    Engine::Subscription pathPartDone;
    Engine::Subscription pathMoved;
    Engine::SequenceHandle mapAnimation;
    Engine::Subscription briefEnded;
    Engine::Subscription transmissionContinue;
    Engine::Subscription transmissionRetreat;
    Engine::Subscription situationEnded;
    Engine::Subscription vitalsDisplayed;
    Engine::Subscription shuttleLanded;
    bool briefRunning = false;
};

}  // namespace Velmora::Expedition
