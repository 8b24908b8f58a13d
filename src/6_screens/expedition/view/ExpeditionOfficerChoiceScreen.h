#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <cstdint>
#include <memory>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora {
class ExpeditionGround;
}

namespace Velmora::Expedition {

class ExpeditionCentralPOI;
class ExpeditionIndicatorOfficerUI;
class ExpeditionIntelBlackMarketViz;
class ExpeditionModel;
class ExpeditionModifierListViz;
class ExpeditionSimulationViz;
class Radar;

// The first screen of an expedition: the planet hologram is scanned, it moves to the ground, the
// scan result lists the expedition's artefacts and predicaments, the predictions run for every
// officer, then the player picks the leading officer by clicking its figure on the bridge and
// starts, or leaves (not on the first expedition). Above the improved-retreat upgrade's first
// level the intel broker sells skills for the expedition. Quick mode (the first expedition done)
// scans in 1.1 s, moves in 0.9 s and predicts in half the time. Widgets the scene does not give
// are made on the screen's object, so the steps always run. A radar, when the scene gives one,
// narrows its search zone onto the planet in three steps from the start of the scan; its draws come
// from a randomizer of its own seeded with the expedition's seed, so the expedition's are untouched.
class ExpeditionOfficerChoiceScreen : public Engine::ComponentOf<ExpeditionOfficerChoiceScreen> {
public:
    enum class Stage {
        Hidden,
        WaitingForScan,
        Scanning,
        MovingToGround,
        ShowingScanResult,
        Predicting,
        Choosing,
        Started,
        Left
    };

    float simulationDuration = 1.0f;
    float scanningDuration = 2.0f;
    float mapAppearingDuration = 1.5f;

    Engine::ObjectHandle<ExpeditionCentralPOI> expeditionCentralPOI;
    // The expedition's ground, which the planet hologram becomes when the map shows.
    Engine::ObjectHandle<ExpeditionGround> expeditionGround;
    Engine::ObjectHandle<ExpeditionModifierListViz> expeditionModifierListViz;
    Engine::ObjectHandle<ExpeditionSimulationViz> expeditionSimulationViz;
    Engine::ObjectHandle<ExpeditionIntelBlackMarketViz> intelBrokerViz;
    // The detailed prediction of the officer selected last; detached at the end of the frame
    // the selection is cleared.
    Engine::ObjectHandle<ExpeditionIndicatorOfficerUI> selectedOfficerIndicatorUI;
    // The scan's search zone, its object active only while the scan runs; the point it narrows
    // onto, in its frame's coordinates.
    Engine::ObjectHandle<Radar> radar;
    Engine::Vector2 radarTarget{0.0f, 0.0f};
    static constexpr int RADAR_REDUCTIONS = 3;
    // How long the narrowed square stays once its last zoom is over.
    static constexpr float RADAR_LINGER = 0.3f;

    Engine::Event<std::shared_ptr<PlayerStatus::OfficerState>> OnOfficerChosen;
    // The player left before starting: the flow sends "forceExit".
    Engine::Event<> OnAborted;

    ExpeditionOfficerChoiceScreen() = default;
    // A copy has the durations and nothing else.
    ExpeditionOfficerChoiceScreen(const ExpeditionOfficerChoiceScreen& _other);

    void Init(ExpeditionModel& _model);
    void HideScreen();
    void OnScanButtonClicked();
    // On Switch with the intel broker open, the start is confirmed first; a dismissal stays.
    void StartExpeditionButtonClick();
    void AbortExpedition();
    // The bridge's selection: the figure's officer, or none.
    void OfficerSelectedCb(std::shared_ptr<PlayerStatus::OfficerState> _officer);
    // The keys' and the pad's officer cycling: the figure after or before the selected one's.
    void OnNextOfficerFromInput() { CycleOfficer(1); }
    void OnPrevOfficerFromInput() { CycleOfficer(-1); }
    // The intel broker: opened from its entry point, closed by its close button.
    void OnShowIntelBrokerButtonClickedCb();
    void OnCloseIntelBrokerButtonClickedCb();
    void KillIntelBrokerTween();
    // The planet hologram, set in front of the map frame's centre, grows onto the ground's face and
    // fades while the ground shows and its relief rises; over the map's appearing duration.
    Engine::SequenceHandle BuildTransitionGroundToMissionSequence();
    // Makes the widgets the scene did not give, on the screen's object.
    void EnsureWidgets();

    Stage CurrentStage() const { return stage; }
    bool QuickMode() const { return quickMode; }
    bool QuitAllowed() const { return quickMode; }
    bool StartInteractable() const { return startInteractable; }
    PlayerStatus::OfficerState* SelectedOfficer() const { return selectedOfficer.get(); }
    ExpeditionModel* Model() const { return model; }
    // Commandos that embark and the shuttle's size (the warning shows when the first is smaller).
    int CommandosToEmbark() const;
    int ShuttleSize() const;
    bool CommandoWarningShown() const { return CommandosToEmbark() < ShuttleSize(); }
    // The broker is offered from the improved-retreat upgrade's second level on.
    static bool IntelBrokerAvailable();
    bool IntelBrokerEntryShown() const { return intelEntryShown; }
    bool IntelBrokerOpen() const { return intelContainerActive; }
    bool IntelBubbleShown() const { return intelBubbleShown; }
    bool IntelShopShown() const { return intelShopShown; }
    bool IntelCloseShown() const { return intelCloseShown; }
    bool IntelBrokerInputEnabled() const { return intelInputEnabled; }
    bool ExpeditionInfoShown() const { return expeditionInfoShown; }
    // The start confirmation is up.
    bool AwaitingStartConfirmation() const;

    static void Register();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartPoiToGround();
    void StartScanResult();
    void StartRadar();
    void StopRadar();
    void AfterScanCompleted();
    void PredictionsDone();
    void KillTweens();
    void CycleOfficer(int _step);
    void CommitStart();
    Engine::Routine ClearAttachedOfficerAtEndOfFrame();
    static int PirateExtra();

    ExpeditionModel* model = nullptr;
    std::shared_ptr<PlayerStatus::OfficerState> selectedOfficer;
    Engine::Subscription officerSelected;
    Stage stage = Stage::Hidden;
    Engine::SequenceHandle scanTween;
    Tools::SeededRandomizer radarRandomizer{0};
    Engine::SequenceHandle radarSteps;
    Engine::SequenceHandle transitionPoiToGroundSequence;
    Engine::SequenceHandle modifierTween;
    Engine::SequenceHandle simulationTween;
    Engine::SequenceHandle intelBrokerTween;
    Engine::TweenHandle intelBrokerClosing;
    bool intelEntryShown = false;
    bool intelContainerActive = false;
    bool intelBubbleShown = false;
    bool intelShopShown = false;
    bool intelCloseShown = false;
    bool intelInputEnabled = false;
    bool expeditionInfoShown = true;
    float sceneScanningDuration = -1.0f;
    float sceneSimulationDuration = -1.0f;
    float sceneMapAppearingDuration = -1.0f;
    bool quickMode = false;
    bool startInteractable = false;
    bool awaitingConfirmation = false;
    std::int64_t confirmationClosedFrame = -1;
    Engine::RoutineHandle clearAttachedOfficerCoroutineEnumerator;
};

}  // namespace Velmora::Expedition
