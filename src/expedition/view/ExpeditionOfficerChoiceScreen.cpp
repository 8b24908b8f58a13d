/*
 * Runs the officer choice as a chain of stages. Init waits for the scan button, and Advance then
 * times the scan and the predictions frame by frame. Once choosing begins, the screen subscribes
 * to the host's officer selection, and the player starts or aborts. Each step checks the stage
 * first, so input that comes at the wrong time is ignored. The outcome leaves through
 * OnOfficerChosen or OnAborted.
 */
#include "expedition/view/ExpeditionOfficerChoiceScreen.h"

#include "expedition/view/IExpeditionHost.h"

#include "expedition/ExpeditionModel.h"

#include "core/gamestate/GameState.h"
#include "core/profile/SaveState.h"
#include "definitions/AuxiliarySystemType.h"
#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/PlatformLog.h"
#include "engine/Time.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/OfficerState.h"
#include "playerstatus/player/PlayerState.h"
#include "tools/WwiseEventLinks.h"
#include "ui/ConfinedMode.h"

namespace Velmora::Expedition {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// Null without a player state, and also when the player has no battleship.
PlayerStatus::BattleshipState* PlayerShip() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

}  // namespace

// The scene durations stay at -1 in the copy, so its first Init records the copied durations as
// the scene's.
ExpeditionOfficerChoiceScreen::ExpeditionOfficerChoiceScreen(const ExpeditionOfficerChoiceScreen& _other)
    : ComponentOf(_other),
      simulationDuration(_other.simulationDuration),
      scanningDuration(_other.scanningDuration),
      mapAppearingDuration(_other.mapAppearingDuration) {}

// The team difference applies when the ship has the MutatorPirate system; without a ship or
// configuration it is 0.
int ExpeditionOfficerChoiceScreen::PirateExtra() {
    PlayerStatus::BattleshipState* ship = PlayerShip();
    const Configuration* configuration = GameConfig::Configuration();
    if (ship == nullptr || configuration == nullptr) return 0;
    return ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorPirate)
               ? configuration->ExpeditionConfiguration().PirateExpeditionTeamDifference()
               : 0;
}

// Gives 0 before Init, as ShuttleSize does, so CommandoWarningShown is false until there is a
// model.
int ExpeditionOfficerChoiceScreen::CommandosToEmbark() const {
    return model != nullptr ? model->GetCommandoCountToEmbark(PirateExtra()) : 0;
}

int ExpeditionOfficerChoiceScreen::ShuttleSize() const {
    return model != nullptr ? model->GetMaxCommandos(PirateExtra()) : 0;
}

// Resets the screen for an expedition and can be called again for the next one. The model is kept
// as a plain pointer, so it must outlive its use here.
void ExpeditionOfficerChoiceScreen::Init(ExpeditionModel& _model) {
    // The scene's durations are kept, so that a second expedition does not halve them again.
    if (sceneScanningDuration < 0.0f) {
        // A negative value means the scene's durations have not been recorded yet.
        sceneScanningDuration = scanningDuration;
        sceneSimulationDuration = simulationDuration;
        sceneMapAppearingDuration = mapAppearingDuration;
    }
    const SaveState* profile = GameState::CurrentSaveState();
    // Confined mode also turns quick mode on, even without a profile. The flag decides more than
    // the timings: AbortExpedition works in quick mode only.
    quickMode = (profile != nullptr && profile->hasDoneFirstExpedition) || UI::ConfinedMode::IsOn();
    scanningDuration = quickMode ? 1.1f : sceneScanningDuration;
    // Divides the scene's value and not the current one: 1.0 gives 0.5 on each quick Init, where
    // halving the current value would give 0.25 the second time.
    simulationDuration = quickMode ? sceneSimulationDuration / 2.0f : sceneSimulationDuration;
    mapAppearingDuration = quickMode ? 0.9f : sceneMapAppearingDuration;
    model = &_model;
    model->RefreshOfficersAdditionalSkills(false);
    startInteractable = false;
    selectedOfficer.reset();
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->ActivateOfficerHoverPanel(false);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartPreparation);
    stage = Stage::WaitingForScan;
    stageTime = 0.0f;
}

// A started expedition keeps its stage. From other stages, Hidden stops the waits in Advance and
// makes OfficerSelectedCb ignore selections.
void ExpeditionOfficerChoiceScreen::HideScreen() {
    if (stage != Stage::Started) stage = Stage::Hidden;
}

void ExpeditionOfficerChoiceScreen::OnScanButtonClicked() {
    if (stage != Stage::WaitingForScan) return;
    stage = Stage::Scanning;
    stageTime = 0.0f;
}

void ExpeditionOfficerChoiceScreen::AfterScanCompleted() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionSkillMatchingStartComputing);
    stage = Stage::Predicting;
    stageTime = 0.0f;
}

// Makes at most one stage change per call and drops the time left over. With a scan of 2.0 s, a
// frame of 0.5 s at 1.9 s ends the scan, and the predictions start at 0, not at 0.4.
void ExpeditionOfficerChoiceScreen::Advance(float _deltaTime) {
    if (stage != Stage::Scanning && stage != Stage::Predicting) return;
    stageTime += _deltaTime;
    if (stage == Stage::Scanning && stageTime >= scanningDuration) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStopRadarMovement);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartRadarZoom);
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_ScanPlanet_Zoom);
        AfterScanCompleted();
        return;
    }
    if (stage == Stage::Predicting && stageTime >= simulationDuration) {
        stage = Stage::Choosing;
        IExpeditionHost* host = ExpeditionHost::Get();
        // Without a host the stage still moves to Choosing, but no selection is subscribed to.
        if (host != nullptr) {
            // The stage is set and the subscription made before selection is enabled, so a
            // selection raised while enabling would be accepted. The callback holds `this`, so the
            // subscription must not outlive the component.
            officerSelected = host->ListenToOfficerSelected(
                [this](std::shared_ptr<PlayerStatus::OfficerState> _officer, int) { OfficerSelectedCb(std::move(_officer)); });
            host->EnableOfficerSelection(true, true);
        }
    }
}

void ExpeditionOfficerChoiceScreen::OfficerSelectedCb(std::shared_ptr<PlayerStatus::OfficerState> _officer) {
    // Deselecting keeps the officer selected last and the start button as it was.
    if (stage != Stage::Choosing || _officer == nullptr) return;
    selectedOfficer = std::move(_officer);
    startInteractable = true;
}

// With no known figure selected, either direction goes to figure 0; otherwise, figure 1 with a
// step of 1 goes to 2. `selectedOfficer` is not changed here: a new officer is taken in
// OfficerSelectedCb.
void ExpeditionOfficerChoiceScreen::CycleOfficer(int _step) {
    IExpeditionHost* host = ExpeditionHost::Get();
    if (stage != Stage::Choosing || host == nullptr) return;
    const int position = selectedOfficer != nullptr ? host->FigureIndexOf(selectedOfficer.get()) : -1;
    const int index = position < 0 ? 0 : position + _step;
    // Next from the last figure and previous from the first do nothing.
    if (index < 0 || index >= host->FigureCount()) return;
    host->SelectOfficerFigure(index);
}

void ExpeditionOfficerChoiceScreen::StartExpeditionButtonClick() {
    if (stage != Stage::Choosing || !startInteractable || selectedOfficer == nullptr) return;
    Engine::PlatformLog::Write(Engine::LogType::Log, "Commit Expedition Start");
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionStartButtonClick);
    // Selection is shut off and the stage set before the event is raised, so handlers already see
    // Started and a second click does nothing.
    officerSelected.Reset();
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->DisableOfficerSelection();
    stage = Stage::Started;
    OnOfficerChosen.Raise(selectedOfficer);
}

// Refused outside quick mode, and once the expedition has started or the screen is hidden. As with
// starting, the stage changes before the event is raised.
void ExpeditionOfficerChoiceScreen::AbortExpedition() {
    if (!quickMode || stage == Stage::Started || stage == Stage::Hidden) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionAbortPreparation);
    officerSelected.Reset();
    if (IExpeditionHost* host = ExpeditionHost::Get()) host->DisableOfficerSelection();
    stage = Stage::Left;
    OnAborted.Raise();
}

void ExpeditionOfficerChoiceScreen::Update() {
    Advance(Engine::Time::DeltaTime());
}

// Ends the subscription whose callback points at this component.
void ExpeditionOfficerChoiceScreen::OnDestroy() {
    officerSelected.Reset();
}

void ExpeditionOfficerChoiceScreen::Register() {
    Engine::ComponentRegistry::Register<ExpeditionOfficerChoiceScreen>("ExpeditionOfficerChoiceScreen");
}

}  // namespace Velmora::Expedition
