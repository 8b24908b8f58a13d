#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Subscription.h"

#include <memory>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

class ExpeditionModel;

// The first screen of an expedition: the planet is scanned, the predictions run, then the player
// picks the leading officer by clicking its figure on the bridge and starts, or leaves (not on the
// first expedition). The scan result and prediction widgets are not built yet: the screen waits
// `scanningDuration` for the scan and `simulationDuration` for the predictions and shows no scan
// result. Quick mode (the first expedition done) scans in 1.1 s and predicts in half the time.
class ExpeditionOfficerChoiceScreen : public Engine::ComponentOf<ExpeditionOfficerChoiceScreen> {
public:
    enum class Stage { Hidden, WaitingForScan, Scanning, Predicting, Choosing, Started, Left };

    float simulationDuration = 1.0f;
    float scanningDuration = 2.0f;
    float mapAppearingDuration = 1.5f;

    Engine::Event<std::shared_ptr<PlayerStatus::OfficerState>> OnOfficerChosen;
    // The player left before starting: the flow sends "forceExit".
    Engine::Event<> OnAborted;

    ExpeditionOfficerChoiceScreen() = default;
    // A copy has the durations and nothing else.
    ExpeditionOfficerChoiceScreen(const ExpeditionOfficerChoiceScreen& _other);

    void Init(ExpeditionModel& _model);
    void HideScreen();
    void OnScanButtonClicked();
    void StartExpeditionButtonClick();
    void AbortExpedition();
    // The bridge's selection: the figure's officer, or none.
    void OfficerSelectedCb(std::shared_ptr<PlayerStatus::OfficerState> _officer);
    // The keys' and the pad's officer cycling: the figure after or before the selected one's.
    void OnNextOfficerFromInput() { CycleOfficer(1); }
    void OnPrevOfficerFromInput() { CycleOfficer(-1); }
    // One frame of the scan and prediction waits.
    void Advance(float _deltaTime);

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

    static void Register();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AfterScanCompleted();
    void CycleOfficer(int _step);
    static int PirateExtra();

    ExpeditionModel* model = nullptr;
    std::shared_ptr<PlayerStatus::OfficerState> selectedOfficer;
    Engine::Subscription officerSelected;
    Stage stage = Stage::Hidden;
    float stageTime = 0.0f;
    float sceneScanningDuration = -1.0f;
    float sceneSimulationDuration = -1.0f;
    float sceneMapAppearingDuration = -1.0f;
    bool quickMode = false;
    bool startInteractable = false;
};

}  // namespace Velmora::Expedition
