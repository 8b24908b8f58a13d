/*
 * Runs the radio window as a set of flags, texts and timers that other code reads through the
 * getters. Show resets the window and counts a stop, then a signal method chooses the message, the
 * displays and the buttons. Advance moves the typing and the staggered appearance on each frame
 * while the window is shown. Button clicks are checked against the flags and leave the window as
 * events, with a retreat going through a second choice whose costs are worked out at the click.
 * Call ResetForExpedition before the first Show of an expedition, because Hide keeps the count.
 */
#include "6_screens/expedition/view/TransmissionModuleUI.h"

#include "2_rules/expedition/ExpeditionProgress.h"
#include "2_rules/expedition/ExpeditionSituation.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Expedition {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

// Without a loaded configuration the level is ignored and the default loss is used. The result is
// a fraction, which CostsOf turns into a percentage.
float RetreatLoss(int _level) {
    static const ExpeditionConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return defaults.DefaultExpieditionRetreatLossPercent();
    return configuration->UpgradeConfiguration().GetExpeditionRetreatPercent(
        _level, configuration->ExpeditionConfiguration());
}

}  // namespace

// A copy takes the base and the duration alone. Its events, progress pointer, texts and flags
// start from their defaults, so it has no listeners of the source and is not shown.
TransmissionModuleUI::TransmissionModuleUI(const TransmissionModuleUI& _other)
    : ComponentOf(_other), windowSizingAnimationDuration(_other.windowSizingAnimationDuration) {}

// A missing player, ship or upgrade model counts as level 0.
int TransmissionModuleUI::RetreatLevel() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    PlayerStatus::BattleshipState* ship = player != nullptr ? player->Battleship().get() : nullptr;
    if (ship == nullptr || ship->UpgradeModel() == nullptr) return 0;
    return ship->UpgradeModel()->GetUpgradeCurrentLevel(PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
}

TransmissionModuleUI::RetreatCosts TransmissionModuleUI::CostsOf(float _lossPercent, int _injured, int _lost,
                                                                 int _scrap) {
    RetreatCosts result;
    // The small addition makes up for float rounding before the floor. A loss of 0.8 gives about
    // 19.999998, which would floor to 19 and now gives 20. A real fraction is still cut: 0.655
    // gives 34.
    result.percent = static_cast<int>(std::floor((1.0f - _lossPercent) * 100.0f + 1e-4f));
    result.lost = _lost;
    // With 5 injured and 2 lost, 3 are saved and the saved line is shown. With 2 injured and 2
    // lost, nothing is saved and it is hidden.
    result.saved = _injured - _lost;
    result.scrap = _scrap;
    result.savedLineShown = result.saved != 0;
    result.deadContainerPositive = _lost == 0;
    result.lootContainerPositive = _scrap != 0;
    return result;
}

void TransmissionModuleUI::Show(ExpeditionProgress& _progress) {
    currentExpeditionProgress = &_progress;
    maxRetreat = RetreatLevel();
    // Despite its name this counts upwards, by one per Show, so call Show once per stop. The
    // second stop at level 3 reads "2/3".
    ++remainingRetreat;
    retreatNumberText = std::to_string(remainingRetreat) + "/" + std::to_string(maxRetreat);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_Module_Transmission_Start);
    staticText.clear();
    message.clear();
    loopTyping = false;
    typingTime = 0.0f;
    buttonZoneShown = false;
    retreatChoicesShown = false;
    displaysShown = 0;
    // The default state: searching, the window collapsed.
    RefreshIndicatorState(SignalState::Neutral);
    RefreshSignalQualityState(SignalState::Neutral);
    RefreshAudioWave(AudioWaveState::Searching);
    isExpandedWindow = false;
    shown = true;
    appearanceStep = 0;
    appearanceTime = 0.0f;
    const float factor = UI::TimeManager::Instance().UserSpeedupTimeFactor();
    // The speed-up is read once here and holds for the whole appearance. At a factor of 2 each
    // step takes 0.15 s, and the three displays are on after 0.45 s.
    appearanceStepDuration = 0.3f / (factor > 0.0f ? factor : 1.0f);
}

void TransmissionModuleUI::Hide() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_Module_Transmission_Stop);
    shown = false;
    buttonZoneShown = false;
    retreatChoicesShown = false;
    // Ends an appearance still in progress, so OnTransmissionModuleDisplayed is not raised for a
    // window hidden too early.
    appearanceStep = -1;
    displaysShown = 0;
}

void TransmissionModuleUI::DisplayText(std::string _static, std::string _animated,
                                       float _timingBetweenLetters, bool _loop) {
    staticText = std::move(_static);
    message = std::move(_animated);
    typingTime = 0.0f;
    timingBetweenLetters = _timingBetweenLetters;
    loopTyping = _loop;
}

std::string TransmissionModuleUI::TypedText() const {
    // Besides showing the text whole, this return keeps the code below from dividing by zero, and
    // from taking fmod by zero when there is nothing to type.
    if (timingBetweenLetters <= 0.0f || message.empty()) return staticText + message;
    float time = typingTime;
    // A looping text starts again from nothing once it has been typed whole.
    const float whole = static_cast<float>(message.size()) * timingBetweenLetters;
    if (loopTyping && time >= whole) time = std::fmod(time, whole);
    // Rounding up shows a character as soon as its interval has begun: 0.025 s at 0.01 s each
    // gives 3. At time 0 nothing of the typed part is shown.
    const std::size_t count = static_cast<std::size_t>(std::ceil(time / timingBetweenLetters));
    return staticText + message.substr(0, std::min(count, message.size()));
}

void TransmissionModuleUI::RefreshSignalFromSituation(const ExpeditionSituation& _lastSituation) {
    // A safe stop that is also the final situation takes the other branch, as the victory message
    // belongs to FinalSignal.
    if (_lastSituation.IsSafeStop() && !_lastSituation.IsFinalSituation()) {
        isExpandedWindow = true;
        DisplayText(i18n::t("velx.expedition.transmissionModule.safeMessage"), 0.01f);
        RefreshIndicatorState(SignalState::Positive);
        RefreshSignalQualityState(SignalState::Positive);
        RefreshAudioWave(AudioWaveState::Talking);
        buttonZoneShown = true;
        retreatButtonShown = true;
        retreatNumberShown = true;
    } else {
        // This branch leaves the window size and the buttons as they are. After Show that means
        // collapsed and without buttons.
        DisplayText(i18n::t("velx.expedition.transmissionModule.content.noTransmissionAvailable"), 0.04f);
        RefreshIndicatorState(SignalState::Negative);
        RefreshSignalQualityState(SignalState::Negative);
        RefreshAudioWave(AudioWaveState::Silence);
    }
}

void TransmissionModuleUI::FinalSignal() {
    isExpandedWindow = true;
    DisplayText(i18n::t("velx.expedition.transmissionModule.victoryMessage"), 0.01f);
    RefreshIndicatorState(SignalState::Positive);
    RefreshSignalQualityState(SignalState::Positive);
    RefreshAudioWave(AudioWaveState::Talking);
    buttonZoneShown = true;
    // RetreatButtonClick tests this flag, so continuing is the one way on from the victory
    // message.
    retreatButtonShown = false;
    retreatNumberShown = false;
}

void TransmissionModuleUI::SearchingSignal() {
    isExpandedWindow = false;
    // The translated text stands at once and the four characters of " ..." are typed at 0.8 s
    // each, so the loop lasts 3.2 s. At 3.6 s the time wraps to 0.4 s and one character is shown.
    DisplayText(i18n::t("velx.expedition.transmissionModule.content.searching"), " ...", 0.8f, true);
    RefreshIndicatorState(SignalState::Neutral);
    RefreshSignalQualityState(SignalState::Neutral);
    RefreshAudioWave(AudioWaveState::Searching);
    HideButtonZone();
    retreatChoicesShown = false;
}

void TransmissionModuleUI::ContinueButtonClick() {
    if (!shown || !buttonZoneShown || retreatChoicesShown) return;
    // Cleared before the event, so a second click does nothing and a listener that brings the
    // buttons back is not overruled.
    buttonZoneShown = false;
    OnContinueExpedition.Raise();
}

void TransmissionModuleUI::RetreatButtonClick() {
    if (!shown || !buttonZoneShown || !retreatButtonShown || currentExpeditionProgress == nullptr) return;
    // The level, the injured and the scrap are read at the click, so the costs follow the
    // expedition's state at that moment and not at Show.
    const int level = RetreatLevel();
    const int injured = currentExpeditionProgress->GetInjuredCommandosCount();
    costs = CostsOf(RetreatLoss(level), injured,
                    currentExpeditionProgress->GetInjuredCommandosToKillOnRetreatCount(level),
                    currentExpeditionProgress->GetScrapToSaveOnRetreat(level));
    const std::string percent = std::to_string(costs.percent);
    const std::string lost = std::to_string(costs.lost);
    const std::string saved = std::to_string(costs.saved);
    const std::string scrap = std::to_string(costs.scrap);
    leaveTheCommandosText =
        i18n::t("velx.expedition.transmissionModule.retreatButton.withoutInjured", {"PERCENT", percent});
    leaveTheCommandosDeadText = i18n::t(
        "velx.expedition.transmissionModule.retreatButton.withoutInjured.withDead", {"TOTAL_LOST", lost});
    leaveTheCommandosSavedText = i18n::t(
        "velx.expedition.transmissionModule.retreatButton.withoutInjured.withSaved", {"TOTAL_SAVED", saved});
    leaveTheLootText =
        i18n::t("velx.expedition.transmissionModule.retreatButton.withoutScrap", {"PERCENT", percent});
    leaveTheLootDetailsText = i18n::t(
        "velx.expedition.transmissionModule.retreatButton.withoutScrap.withSaved", {"TOTAL_SAVED", scrap});
    // The button zone stays on beneath the choices. This flag blocks the continue button and opens
    // the way for RetreatFromExpedition.
    retreatChoicesShown = true;
}

// Since the button zone was left on, continue and retreat work again straight away. A new retreat
// click works the costs out afresh.
void TransmissionModuleUI::OnRetreatCanceled() {
    retreatChoicesShown = false;
}

void TransmissionModuleUI::RetreatFromExpedition(RetreatChoiceType _type) {
    // Accepts a choice while the choices are open and clears them before the event, so a second
    // click cannot raise it again.
    if (!retreatChoicesShown) return;
    isExpandedWindow = false;
    retreatChoicesShown = false;
    buttonZoneShown = false;
    OnRetreatFromExpedition.Raise(_type);
}

void TransmissionModuleUI::Advance(float _deltaTime) {
    if (!shown) return;
    // Typing follows the current speed-up on every frame, whereas the appearance below uses plain
    // time because its step was already shortened in Show.
    typingTime += _deltaTime * UI::TimeManager::Instance().UserSpeedupTimeFactor();
    if (appearanceStep < 0) return;
    appearanceTime += _deltaTime;
    // The signal quality, the audio wave and the signal indicator come on one after the other.
    while (appearanceStep >= 0 && appearanceTime >= appearanceStepDuration) {
        // Keeping the remainder lets a long frame catch up: 0.7 s with steps of 0.3 s turns on two
        // displays and carries 0.1 s over.
        appearanceTime -= appearanceStepDuration;
        displaysShown = std::min(3, displaysShown + 1);
        if (++appearanceStep == 3) {
            // Set before the event, so it is raised once per Show and the loop ends unless a
            // listener starts a new appearance.
            appearanceStep = -1;
            OnTransmissionModuleDisplayed.Raise();
        }
    }
}

void TransmissionModuleUI::Update() {
    Advance(Engine::Time::DeltaTime());
}

void TransmissionModuleUI::Register() {
    Engine::ComponentRegistry::Register<TransmissionModuleUI>("TransmissionModuleUI");
}

}  // namespace Velmora::Expedition
