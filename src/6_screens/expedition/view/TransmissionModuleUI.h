#pragma once

#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::Expedition {

class ExpeditionProgress;
class ExpeditionSituation;

// The expedition screen's radio window: at a safe stop the team's message with continue and
// retreat (retreat then offers leaving the injured or leaving the loot, each with its cost), at
// victory the victory message with continue only. It counts the safe stops against the retreat
// upgrade's level and types its texts out letter by letter at the player's speed-up.
class TransmissionModuleUI : public Engine::ComponentOf<TransmissionModuleUI> {
public:
    enum class SignalState { Positive = 0, Negative = 1, Neutral = 2 };
    enum class AudioWaveState { Searching = 0, Talking = 1, Silence = 2 };

    // What the two retreat choices cost, as their texts show it.
    struct RetreatCosts {
        int percent = 0;  // floor((1 - p) × 100)
        int lost = 0;
        int saved = 0;
        int scrap = 0;
        bool savedLineShown = false;
        bool deadContainerPositive = true;
        bool lootContainerPositive = false;
    };

    float windowSizingAnimationDuration = 0.6f;

    Engine::Event<> OnContinueExpedition;
    Engine::Event<RetreatChoiceType> OnRetreatFromExpedition;
    Engine::Event<> OnTransmissionModuleDisplayed;

    TransmissionModuleUI() = default;
    TransmissionModuleUI(const TransmissionModuleUI& _other);

    // A new expedition counts its safe stops from nothing.
    void ResetForExpedition() { remainingRetreat = 0; }
    void Show(ExpeditionProgress& _progress);
    void Hide();
    void RefreshSignalFromSituation(const ExpeditionSituation& _lastSituation);
    void FinalSignal();
    // The window collapsed, the buttons put away and "Searching" with its dots typed over and
    // over: the signal lost between two messages.
    void SearchingSignal();
    void HideButtonZone() { buttonZoneShown = false; }

    void ContinueButtonClick();
    void RetreatButtonClick();
    void OnRetreatCanceled();
    void OnRetreatWithoutInjuredClicked() { RetreatFromExpedition(RetreatChoiceType::withoutInjured); }
    void OnRetreatWithoutScrapClicked() { RetreatFromExpedition(RetreatChoiceType::withoutScrap); }
    // One frame of the appearance and of the typing.
    void Advance(float _deltaTime);
    // The three signal displays: the indicator lamp, the signal's quality and the audio wave.
    void RefreshIndicatorState(SignalState _state) { indicator = _state; }
    void RefreshSignalQualityState(SignalState _state) { signalQuality = _state; }
    void RefreshAudioWave(AudioWaveState _state) { audioWave = _state; }

    bool Shown() const { return shown; }
    bool Expanded() const { return isExpandedWindow; }
    bool ButtonZoneShown() const { return buttonZoneShown; }
    bool RetreatButtonShown() const { return retreatButtonShown; }
    bool RetreatChoicesShown() const { return retreatChoicesShown; }
    bool RetreatNumberShown() const { return retreatNumberShown; }
    const std::string& RetreatNumberText() const { return retreatNumberText; }
    // The message as typed so far (its static part included), and the typed part whole.
    std::string TypedText() const;
    const std::string& Message() const { return message; }
    SignalState Indicator() const { return indicator; }
    SignalState SignalQuality() const { return signalQuality; }
    AudioWaveState AudioWave() const { return audioWave; }
    // Whether each display has come on yet: the signal's quality, then the wave, then the indicator.
    bool SignalQualityDisplayShown() const { return shown && displaysShown >= 1; }
    bool AudioWaveDisplayShown() const { return shown && displaysShown >= 2; }
    bool SignalIndicatorDisplayShown() const { return shown && displaysShown >= 3; }
    const RetreatCosts& Costs() const { return costs; }
    const std::string& LeaveTheCommandosText() const { return leaveTheCommandosText; }
    const std::string& LeaveTheCommandosDeadText() const { return leaveTheCommandosDeadText; }
    const std::string& LeaveTheCommandosSavedText() const { return leaveTheCommandosSavedText; }
    const std::string& LeaveTheLootText() const { return leaveTheLootText; }
    const std::string& LeaveTheLootDetailsText() const { return leaveTheLootDetailsText; }
    int RemainingRetreat() const { return remainingRetreat; }
    int MaxRetreat() const { return maxRetreat; }

    static RetreatCosts CostsOf(float _lossPercent, int _injured, int _lost, int _scrap);
    static void Register();

protected:
    void Update() override;

private:
    void RetreatFromExpedition(RetreatChoiceType _type);
    // Shows `_static` at once, then types `_animated` out letter by letter, again and again with
    // `_loop`.
    void DisplayText(std::string _static, std::string _animated, float _timingBetweenLetters, bool _loop);
    void DisplayText(std::string _text, float _timingBetweenLetters) {
        DisplayText({}, std::move(_text), _timingBetweenLetters, false);
    }
    static int RetreatLevel();

    ExpeditionProgress* currentExpeditionProgress = nullptr;
    int remainingRetreat = 0;
    int maxRetreat = 0;
    bool shown = false;
    bool isExpandedWindow = false;
    bool buttonZoneShown = false;
    bool retreatButtonShown = false;
    bool retreatChoicesShown = false;
    bool retreatNumberShown = false;
    int appearanceStep = -1;  // -1: done or not showing
    int displaysShown = 0;
    float appearanceTime = 0.0f;
    float appearanceStepDuration = 0.3f;
    std::string retreatNumberText;
    std::string staticText;
    std::string message;
    bool loopTyping = false;
    float typingTime = 0.0f;
    float timingBetweenLetters = 0.01f;
    SignalState indicator = SignalState::Neutral;
    SignalState signalQuality = SignalState::Neutral;
    AudioWaveState audioWave = AudioWaveState::Searching;
    RetreatCosts costs;
    std::string leaveTheCommandosText, leaveTheCommandosDeadText, leaveTheCommandosSavedText;
    std::string leaveTheLootText, leaveTheLootDetailsText;
};

}  // namespace Velmora::Expedition
