#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/events/DialogView.h"
#include "2_rules/events/DialogWaitingType.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {
class InputContext;
}

namespace Velmora::Dialogs {

class CustomTriggerController;
class ISpeakerCharacter;

// Drives one running dialog on a screen's speaker views: builds the dialog model and steps it each
// frame unless it waits, keeps what the dialog waits for (the player, or a deferred action ended
// by Continue(true)), picks the view of each entry's speaker and plays view changes one at a time,
// hands every start, deferred continue and bookmark jump to its owner through
// OnDialogStartedOrResumed, and on completion hides the views and chains the next dialog.
class DialogController : public Engine::ComponentOf<DialogController> {
public:
    static constexpr std::string_view DEFAULT_SPEAKER_KEY = "DEFAULT";
    static constexpr std::string_view OFFICER_TRANSLATION_KEY_ROOT = "VELX.DEFINITION.OFFICER.";
    static constexpr std::string_view AWAY_KEYWORD = "AWAY";
    static constexpr std::string_view SELECTED_OFFICER_KEY = "HERO";
    static constexpr std::string_view AWAY_OFFICER_KEY = "HEROAWAY";
    static constexpr std::string_view VADAR_SPEAKER_KEY = "VADAR";
    static constexpr std::string_view DIDIDOD_SPEAKER_KEY = "DIDIDOD";
    static constexpr std::string_view BOSS_SPEAKER_KEY = "BOSS";
    static constexpr std::string_view SPEAKER_KEY_PREFIX = "speaker.";
    static constexpr std::string_view OFFICER_KEY_PREFIX = "OFF.";
    static constexpr std::string_view VADAR_B_KEY = "BOSS.VADAR.B";
    static constexpr std::string_view VIDIZA_KEY = "BOSS.VIDIZA";
    static constexpr std::string_view OMNI_KEY = "BOSS.OMNI";
    static constexpr std::array<std::string_view, 4> PRISONERS_KEYS = {
        "SCRAPPER.MALE.CIKK", "EMPIRE.MALE.VOND", "HOUSEAS.FEMALE.FACECHANGER", "CIVILIAN.MALE.DR.KARIS"};
    static constexpr std::array<std::string_view, 10> FINAL_BOSS_KEYS = {
        "BOSS.MOTHER", "BOSS.MOTHERLOSING", "BOSS.DAZADAD", "BOSS.DAZADADLOSING",
        "BOSS.TETSUO", "BOSS.TETSUOLOSING", "BOSS.VIVAR",   "BOSS.VIVARLOSING",
        "BOSS.ZENON",  "BOSS.ZENONLOSING"};

    // One queued view change.
    struct DialogViewDisplayInfo {
        Engine::ObjectHandle<DialogView> dialogView;
        bool show = false;
        bool isStartOfEntry = false;
    };

    // Each start, deferred continue and bookmark jump, as an action for the owner to run (now or
    // after its own transition). While it has subscribers the controller runs none itself.
    Engine::Event<const std::function<void()>&> OnDialogStartedOrResumed;
    Engine::Event<> OnDialogStarted;
    Engine::Event<DialogEntry&> OnEntryStarted;
    Engine::Event<bool> OnDialogIsActiveChanged;
    Engine::Event<const std::string&> OnCustomTrigger;

    // --- Settings
    float charactersPerSecond = 30.0f;
    float skipSpeedMultiplier = 10.0f;
    std::string currentDialogId;
    std::string overridingEventId;
    std::string overridingDialogId;
    std::vector<Engine::ObjectHandle<DialogView>> views;
    Engine::ObjectHandle<DialogView> defaultView;
    // The view of the officer selected for the dialog (the hero's figure), cleared at completion.
    Engine::ObjectHandle<DialogView> selectedOfficerBubble;
    Engine::ObjectHandle<UI::InputContext> dialogInputContext;
    Engine::ObjectHandle<CustomTriggerController> customTriggerController;
    // Makes the view of a crew member (an officer key) that has none yet; none by default.
    std::function<DialogView*(const std::string& _key, const std::string& _picture)> crewDialogViewFactory;

    DialogController() = default;
    // A copy takes the settings, none of the life.
    DialogController(const DialogController& _other);
    ~DialogController() override;

    // --- Starting
    void StartWithDialogId(const std::string& _dialogId);
    void StartWithEventId(const std::string& _eventId);
    // Replaces the running model by a new one for that dialog, without the start protocol.
    void JumpToDialog(const std::string& _dialogId);
    // The player's continue (false) or the end of a deferred action (true).
    void Continue(bool _fromDeferredTrigger);
    // The player's continues are refused for `_seconds` of real time from now: a dialog handed
    // back by another screen lets its first line settle, so a click, key or button meant for that
    // screen does not read it on.
    void HoldPlayerInput(float _seconds);
    bool PlayerInputHeld() const;
    void GoToBookmark(const std::string& _bookmark);
    void ClearDialogInProgress();
    void ResetCurrentDialog();
    void OverwriteRandomizer(std::shared_ptr<Tools::SeededRandomizer> _randomizer) {
        randomizer = std::move(_randomizer);
    }

    virtual bool UserCanContinue() const;
    bool ContinueIsPossible() const;
    virtual void RefreshUserFeedback(bool _showIndicator);

    // --- State
    DialogModel* CurrentDialog() const { return currentDialog.get(); }
    DialogEntry* CurrentEntry() const { return currentDialog ? currentDialog->CurrentEntry() : nullptr; }
    const std::string& CurrentDialogId() const { return currentDialogId; }
    const DialogDefinition* Definition() const;
    const std::string& NextDialogId() const { return nextDialogId; }
    void SetNextDialogId(std::string _id) { nextDialogId = std::move(_id); }
    bool HasOverridingDialogId() const { return !overridingDialogId.empty(); }
    bool HasOverridingEventId() const { return !overridingEventId.empty(); }
    Engine::Event<>& OnDialogCompletedEvent() { return onDialogCompletedEvent; }
    bool DialogIsComplete() const { return dialogComplete; }
    bool DialogIsPending() const { return dialogPending; }
    DialogWaitingType WaitingType() const { return waitingType; }
    virtual void SetWaitingType(DialogWaitingType _type);
    bool Waiting() const { return waitingType != DialogWaitingType::None; }
    bool WaitingForUser() const { return waitingType == DialogWaitingType::UserAcknowledgement; }
    bool WaitingForDeferred() const { return waitingType == DialogWaitingType::DeferredAction; }
    bool DialogIsActive() const;
    bool HasLuckyCharm() const;
    float RiskySuccessChance() const;
    bool ProcessingDialogViewDisplay() const { return processingDisplay; }
    bool HasActiveCenterView() const;
    DialogView* CurrentDialogView() const { return currentDialogView.Get(); }

    // --- Views
    void AddView(DialogView& view);
    void RemoveView(DialogView& view);
    const std::vector<Engine::ObjectHandle<DialogView>>& Views() const { return views; }
    // The view mapped to the key (compared in upper case), or nothing.
    DialogView* ViewForKey(std::string_view key) const;
    void ResetViews(bool _withBubbleHide);
    void ClearViewsDuringEllipsis() { ResetViews(false); }
    void ClearDialogBubbles();
    void ClosePersistantWindow();
    DialogView* GetDialogBubbleForKey(const std::string& _key);
    void TriggerEventOnViews(std::string_view _event);
    bool SendAnimTrigger(const std::string& _attitude, bool _blocking);
    bool TriggerSpeakerAttitude(DialogView* _view, const std::string& _attitude, bool _blocking);
    static bool IsSpeakerHolographic(std::string_view _speakerName);
    // The queue of view changes, front first.
    const std::vector<DialogViewDisplayInfo>& DisplayQueue() const { return dialogViewDisplayQueue; }
    void AddDialogViewDisplayInfo(DialogView& _view, bool _isStartOfEntry, bool _show, bool _prepend,
                                  bool _force);
    // The view's last change queued or running is a hide: it is about to close though still shown.
    bool HideIsPending(const DialogView& _view) const;

    // Speaker keys compare in upper case (ASCII letters).
    static std::string KeyOf(std::string_view key);

    void Read(Engine::FieldReader& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void SetupDialogListeners();
    virtual void CleanDialogListeners();
    virtual void OnEntryStartedCb(DialogEntry& _entry);
    virtual void OnEntryUpdatedCb(const DialogModelTextInfo& _info);
    virtual void OnEntryCompletedCb(DialogEntry& _entry, DialogWaitingType _wait);
    virtual void OnDialogCompletedCb();
    virtual void OnOutcomeTriggerCb(const Outcomes::OutcomeResult& _result);
    virtual void OnFightTriggerCb(const std::string& _fightData);
    // Runs the action itself, or hands it to the owner.
    void RunOrHandOver(const std::function<void()>& _action);

    std::unique_ptr<DialogModel> currentDialog;
    std::vector<Engine::Subscription> modelSubscriptions;

private:
    void OnCustomTriggerCb(const std::string& _data);
    void OnDialogStartedCb();
    void OnDialogTriggerCb(const std::string& _nextDialogId);
    void OnDialogCompletedDisplayQueueProcessed();
    void OnPersistantWindowClosingFinished();
    void HideEmptyBubbles();
    void ProcessDialogViewDisplayQueue();
    void OnDisplayChangeFinished();
    void StartAction(const std::string& _dialogId);
    void ContinueAction(bool _fromDeferredTrigger);
    // A deferred action in queue-processed terms: run once when the queue next empties.
    void WhenQueueProcessed(std::function<void()> _handler);
    void AttitudeCompleted(ISpeakerCharacter& _character, const std::string& _completed,
                           const std::string& _awaited);

    Engine::Routine EnableInputAtEndOfFrame();
    Engine::Routine PostTextStopLater();
    Engine::Routine ResetAllAnimTriggerAfter(float _delay);

    std::shared_ptr<Tools::SeededRandomizer> randomizer;
    std::string nextDialogId;
    std::map<std::string, Engine::ObjectHandle<DialogView>, std::less<>> viewByKey;
    Engine::ObjectHandle<DialogView> currentDialogView;
    bool dialogComplete = true;
    bool dialogPending = false;
    bool playSoundOnNextUpdate = false;
    DialogWaitingType waitingType = DialogWaitingType::None;
    std::vector<DialogViewDisplayInfo> dialogViewDisplayQueue;
    bool processingDisplay = false;
    double playerInputHeldUntil = -1.0e9;
    DialogViewDisplayInfo currentDisplayInfo;
    Engine::Subscription currentDisplaySubscription;
    std::vector<std::function<void()>> queueProcessedHandlers;
    // Blocking attitudes in play, by figure: the count of handlers still waiting.
    std::map<ISpeakerCharacter*, int> blockingAttitudes;
    std::vector<Engine::Subscription> attitudeSubscriptions;
    Engine::Event<> onDialogCompletedEvent;
};

}  // namespace Velmora::Dialogs
