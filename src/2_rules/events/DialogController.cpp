/*
 * Plays one dialog at a time by standing between a DialogModel and the views of its speakers.
 * Starting a dialog looks up its definition, builds the model and subscribes to its events; Update
 * then feeds time to the model, whose events come back to the callbacks here, which choose the
 * speaker's view, fill in the text and queue views to open or close. The queue runs one change at
 * a time, and the model stands still meanwhile. A finished entry sets waitingType, and the dialog
 * goes on through Continue, called for the player or for a deferred action. At the end the
 * remaining views close first; then the completion event is raised and a follow-up dialog may
 * start.
 */
#include "2_rules/events/DialogController.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogLocalizerDefinition.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/InputContext.h"
#include "2_rules/events/CustomTriggerController.h"
#include "2_rules/events/DialogHost.h"
#include "2_rules/events/ISpeakerCharacter.h"
#include "2_rules/events/OfficerFigureHost.h"

#include <algorithm>

namespace Velmora::Dialogs {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

bool Contains(std::string_view _text, std::string_view _part) {
    return _text.find(_part) != std::string_view::npos;
}

// "HERO" and "HEROAWAY": the key with every "AWAY" removed is the hero's.
bool IsHeroKey(std::string_view _key) {
    std::string key = DialogController::KeyOf(_key);
    // The search starts again from the front after each erase, so an "AWAY" formed by joining the
    // two sides of a removed one is taken out as well.
    for (std::size_t at = key.find(DialogController::AWAY_KEYWORD); at != std::string::npos;
         at = key.find(DialogController::AWAY_KEYWORD))
        key.erase(at, DialogController::AWAY_KEYWORD.size());
    return key == DialogController::SELECTED_OFFICER_KEY;
}

// The search goes on behind the inserted text, so a replacement that contains _from is not
// replaced again. _from must not be empty: an empty string is found at each position and the loop
// would not end.
void ReplaceAll(std::string& _text, std::string_view _from, std::string_view _to) {
    for (std::size_t at = _text.find(_from); at != std::string::npos; at = _text.find(_from, at + _to.size()))
        _text.replace(at, _from.size(), _to);
}

// Compares whole keys and minds upper and lower case, unlike ViewForKey, which brings its key into
// upper case first.
template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& _keys, std::string_view _key) {
    return std::find(_keys.begin(), _keys.end(), _key) != _keys.end();
}

}  // namespace

// Takes over the settings and dialog ids but not the model, the views, the display queue or the
// subscriptions. The callbacks capture the controller that made them, so a copy has to build its
// own.
DialogController::DialogController(const DialogController& _other)
    : ComponentOf(_other),
      charactersPerSecond(_other.charactersPerSecond),
      skipSpeedMultiplier(_other.skipSpeedMultiplier),
      currentDialogId(_other.currentDialogId),
      overridingEventId(_other.overridingEventId),
      overridingDialogId(_other.overridingDialogId),
      crewDialogViewFactory(_other.crewDialogViewFactory) {}

DialogController::~DialogController() = default;

// Changes the letters a to z only, whatever the locale; other bytes, such as those of accented
// letters, stay as they are. ViewForKey searches with this form, so a view is found only if its
// key in viewByKey is in upper case too.
std::string DialogController::KeyOf(std::string_view key) {
    std::string upper(key);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

void DialogController::Read(Engine::FieldReader& fields) {
    fields.Read("charactersPerSecond", charactersPerSecond);
    fields.Read("skipSpeedMultiplier", skipSpeedMultiplier);
    fields.Read("currentDialogId", currentDialogId);
    fields.Read("overridingEventId", overridingEventId);
    fields.Read("overridingDialogId", overridingDialogId);
}

// --- Views

void DialogController::Awake() {
    ResetViews(false);
    for (const auto& handle : views) {
        if (DialogView* view = handle.Get()) {
            viewByKey[view->Key()] = handle;
            view->SetController(this);
        }
    }
    // The default view is mapped last, so it wins when a view of the list has the same key.
    if (DialogView* view = defaultView.Get()) {
        viewByKey[view->Key()] = defaultView;
        view->SetController(this);
    }
}

// Hides the view at once, outside the display queue. A second call with the same view adds no
// second entry to views, but the map entry is written again, so the view added last for a key is
// the one that speaks for it.
void DialogController::AddView(DialogView& view) {
    view.Hide(true);
    const Engine::ObjectHandle<DialogView> handle(view);
    if (std::find(views.begin(), views.end(), handle) == views.end()) {
        views.push_back(handle);
        view.SetController(this);
    }
    viewByKey[view.Key()] = handle;
}

void DialogController::RemoveView(DialogView& view) {
    const Engine::ObjectHandle<DialogView> handle(view);
    std::erase(views, handle);
    // Erases by handle and not by key, because one view can be mapped twice: GetDialogBubbleForKey
    // stores a crew view under the speaker's key as well as its own.
    std::erase_if(viewByKey, [&](const auto& entry) { return entry.second == handle; });
}

// Gives null both for an unknown key and for a view that has since been destroyed.
DialogView* DialogController::ViewForKey(std::string_view key) const {
    const auto it = viewByKey.find(KeyOf(key));
    return it != viewByKey.end() ? it->second.Get() : nullptr;
}

// Hides at once and leaves the display queue alone. No view counts as the current speaker's
// afterwards, until the next entry starts.
void DialogController::ResetViews(bool _withBubbleHide) {
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) {
            view->Hide(true);
            if (_withBubbleHide) view->CleanBubble(true);
        }
    }
    currentDialogView = {};
}

void DialogController::ClearDialogBubbles() {
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) view->CleanBubble(true);
    }
}

bool DialogController::HasActiveCenterView() const {
    return std::any_of(viewByKey.begin(), viewByKey.end(), [](const auto& entry) {
        const DialogView* view = entry.second.Get();
        return view != nullptr && view->PersistantWindow() && view->Visible();
    });
}

// Tries the hero's figure, then the mapped view, then a new crew view, and last the default view,
// which may be null. Since it can add a view to viewByKey, it must not be called while that map is
// being walked.
DialogView* DialogController::GetDialogBubbleForKey(const std::string& _key) {
    // The selected hero speaks from its figure on the bridge; when the hero is the officer away
    // from it, the default view speaks instead. Without the bridge "HERO" is served like any key.
    std::string key = _key;
    if (IOfficerFigureHost* host = OfficerFigureHost::Get(); host != nullptr && IsHeroKey(_key)) {
        bool heroIsAway = false;
        DialogView* hero = host->SelectHeroForDialog(heroIsAway);
        if (heroIsAway) {
            key = std::string(DEFAULT_SPEAKER_KEY);
        } else if (hero != nullptr) {
            selectedOfficerBubble = Engine::ObjectHandle<DialogView>(*hero);
            return hero;
        }
    }
    // The hero gets here too when the host returns no figure and does not report it away; the key
    // is then looked up unchanged.
    if (DialogView* view = ViewForKey(key)) return view;
    if (Contains(_key, OFFICER_KEY_PREFIX) && !Contains(_key, AWAY_KEYWORD) && crewDialogViewFactory) {
        // The crew view's portrait is chosen by the view kind that draws it.
        if (DialogView* crew = crewDialogViewFactory(_key, std::string())) {
            crew->LoadPictureAndName(std::string(), _key);
            AddView(*crew);
            // Mapped under the spoken key as well, so the officer's next line finds this view
            // above instead of having the factory make another.
            viewByKey[KeyOf(_key)] = Engine::ObjectHandle<DialogView>(*crew);
            return crew;
        }
    }
    return defaultView.Get();
}

void DialogController::AddDialogViewDisplayInfo(DialogView& _view, bool _isStartOfEntry, bool _show,
                                                bool _prepend, bool _force) {
    // Compares with what the view shows now, not with what it will show once the queue has run.
    // Callers that need a change behind one still queued, or a close and reopen, have to pass
    // _force.
    if (!_force && _view.Visible() == _show) return;
    DialogViewDisplayInfo info{Engine::ObjectHandle<DialogView>(_view), _show, _isStartOfEntry};
    if (!_prepend) {
        dialogViewDisplayQueue.push_back(info);
    } else if (_isStartOfEntry) {
        // Goes in front of the first start-of-entry change but behind closes left from the end of
        // the last entry. With "hide A (end), show B (start)" queued, a prepended "hide C (start)"
        // gives hide A, hide C, show B.
        const auto at =
            std::find_if(dialogViewDisplayQueue.begin(), dialogViewDisplayQueue.end(),
                         [](const DialogViewDisplayInfo& queued) { return queued.isStartOfEntry; });
        dialogViewDisplayQueue.insert(at, info);
    } else {
        dialogViewDisplayQueue.insert(dialogViewDisplayQueue.begin(), info);
    }
}

// The last queued change of the view decides, hence the search from the back: with hide then show
// queued for it the answer is false. Only if nothing is queued for it does the change now running
// count.
bool DialogController::HideIsPending(const DialogView& _view) const {
    for (auto it = dialogViewDisplayQueue.rbegin(); it != dialogViewDisplayQueue.rend(); ++it) {
        if (it->dialogView.Get() == &_view) return !it->show;
    }
    return processingDisplay && !currentDisplayInfo.show && currentDisplayInfo.dialogView.Get() == &_view;
}

// Only stores the handler. It runs when ProcessDialogViewDisplayQueue next finds the queue empty,
// so a caller that may have queued nothing must still make that call.
void DialogController::WhenQueueProcessed(std::function<void()> _handler) {
    queueProcessedHandlers.push_back(std::move(_handler));
}

// Starts at most one change and returns; OnDisplayChangeFinished calls it again for the next. A
// call made while a change is running does nothing, as that change will carry the queue on.
void DialogController::ProcessDialogViewDisplayQueue() {
    if (processingDisplay) return;
    // Changes of destroyed views are dropped first, since they could not be run and the handle is
    // dereferenced below. Walking from the back keeps the indexes still to be visited valid after
    // an erase.
    for (std::size_t i = dialogViewDisplayQueue.size(); i-- > 0;) {
        if (!dialogViewDisplayQueue[i].dialogView)
            dialogViewDisplayQueue.erase(dialogViewDisplayQueue.begin() + i);
    }
    if (dialogViewDisplayQueue.empty()) {
        // Each handler runs once; handlers added while these run wait for the next time.
        std::vector<std::function<void()>> handlers;
        handlers.swap(queueProcessedHandlers);
        for (auto& handler : handlers) handler();
        return;
    }
    currentDisplayInfo = dialogViewDisplayQueue.front();
    dialogViewDisplayQueue.erase(dialogViewDisplayQueue.begin());
    processingDisplay = true;
    DialogView& view = *currentDisplayInfo.dialogView.Get();
    if (currentDisplayInfo.show) {
        // The flag and the subscription are in place before Show is called, so a view that reports
        // Shown from within Show is not missed. Otherwise processingDisplay would stay set and the
        // dialog would stand still.
        currentDisplaySubscription = view.Shown.Subscribe([this](DialogView&) { OnDisplayChangeFinished(); });
        view.Show();
    } else {
        currentDisplaySubscription =
            view.Hidden.Subscribe([this](DialogView&) { OnDisplayChangeFinished(); });
        view.Hide(false);
    }
}

// The flag must be cleared before the last call, which would otherwise return at its first line
// and leave the rest of the queue waiting.
void DialogController::OnDisplayChangeFinished() {
    currentDisplaySubscription = {};
    currentDisplayInfo = {};
    processingDisplay = false;
    ProcessDialogViewDisplayQueue();
}

// Does not test whether a bubble has text: each mapped view except the current speaker's is
// cleaned. At the end of a dialog currentDialogView is already empty, so none is spared.
void DialogController::HideEmptyBubbles() {
    DialogView* current = currentDialogView.Get();
    for (auto& [key, handle] : viewByKey) {
        DialogView* view = handle.Get();
        if (view != nullptr && view != current) view->CleanBubble(true);
    }
}

// Continues the dialog once the window has closed, or within this call if nothing is queued or
// running. The dialog must be waiting on a deferred action by then, or ContinueAction will not
// advance it.
void DialogController::ClosePersistantWindow() {
    DialogView* found = nullptr;
    int count = 0;
    for (auto& [key, handle] : viewByKey) {
        DialogView* view = handle.Get();
        if (view != nullptr && view->PersistantWindow() && view->Visible()) {
            ++count;
            found = view;
        }
    }
    if (count >= 2)
        Engine::PlatformLog::Assert("There should never be more than one active persistant dialogView");
    if (found != nullptr) AddDialogViewDisplayInfo(*found, false, false, false, false);
    WhenQueueProcessed([this] { OnPersistantWindowClosingFinished(); });
    ProcessDialogViewDisplayQueue();
}

void DialogController::OnPersistantWindowClosingFinished() {
    Continue(true);
}

void DialogController::TriggerEventOnViews(std::string_view _event) {
    for (const auto& handle : views) {
        if (const DialogView* view = handle.Get(); view != nullptr && view->SpeakerVisual() != nullptr)
            view->SpeakerVisual()->TriggerEvent(_event);
    }
    // The default view may also be in the list; the loop has then reached its figure already, and
    // a second call would trigger the event twice.
    const DialogView* fallback = defaultView.Get();
    if (fallback != nullptr && std::find(views.begin(), views.end(), defaultView) == views.end() &&
        fallback->SpeakerVisual() != nullptr)
        fallback->SpeakerVisual()->TriggerEvent(_event);
}

// Returns whether the figure plays the attitude. A blocking one is counted per figure in
// blockingAttitudes, and AttitudeCompleted continues the dialog when that count reaches zero.
bool DialogController::TriggerSpeakerAttitude(DialogView* _view, const std::string& _attitude,
                                              bool _blocking) {
    if (_view == nullptr || _view->SpeakerVisual() == nullptr) return false;
    ISpeakerCharacter& character = *_view->SpeakerVisual();
    // The place of the subscription added just below, kept so that exactly this one can be taken
    // back if the figure does not play the attitude.
    std::size_t added = attitudeSubscriptions.size();
    if (_blocking) {
        ++blockingAttitudes[&character];
        // Subscribed before the trigger is sent, so that an attitude which completes within
        // TriggerEvent is still noticed.
        attitudeSubscriptions.push_back(character.OnAttitudeCompleted.Subscribe(
            [this, _attitude](ISpeakerCharacter& _who, const std::string& _completed) {
                AttitudeCompleted(_who, _completed, _attitude);
            }));
    }
    const bool plays = character.TriggerEvent(_attitude);
    if (!plays && _blocking) {
        // No completion is to be expected for an attitude that does not play. Left in place, its
        // count would keep the figure's other blocking attitudes from ever continuing the dialog.
        attitudeSubscriptions.erase(attitudeSubscriptions.begin() + static_cast<std::ptrdiff_t>(added));
        if (--blockingAttitudes[&character] <= 0) blockingAttitudes.erase(&character);
    }
    return plays;
}

void DialogController::AttitudeCompleted(ISpeakerCharacter& _character, const std::string& _completed,
                                         const std::string& _awaited) {
    // An empty name counts as the end of whatever was awaited; any other name has to match
    // exactly.
    if (!_completed.empty() && _completed != _awaited) return;
    const auto it = blockingAttitudes.find(&_character);
    // The handler stays subscribed after its attitude is over, so a later completion can arrive
    // when nothing is counted for the figure any more. It must not continue the dialog a second
    // time.
    if (it == blockingAttitudes.end()) return;
    // With two blocking attitudes on one figure, the first completion brings the count from 2 to 1
    // and stops here; the second brings it to 0 and goes on.
    if (--it->second > 0) return;
    blockingAttitudes.erase(it);
    // The handlers of a figure end together once its last blocking attitude is over.
    Continue(true);
}

bool DialogController::SendAnimTrigger(const std::string& _attitude, bool _blocking) {
    bool any = false;
    // The views are copied out of the map first, because a trigger can complete an attitude,
    // continue the dialog and so add a view to the map during the walk.
    std::vector<DialogView*> mapped;
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) mapped.push_back(view);
    }
    // The call stands to the left of the "or" on purpose of order: the other way round, the views
    // after the first one that plays would not be triggered.
    for (DialogView* view : mapped) any = TriggerSpeakerAttitude(view, _attitude, _blocking) || any;
    return any;
}

bool DialogController::IsSpeakerHolographic(std::string_view _speakerName) {
    return OneOf(FINAL_BOSS_KEYS, _speakerName) || _speakerName == VADAR_B_KEY;
}

// --- Starting

void DialogController::StartWithEventId(const std::string& _eventId) {
    const auto* event = GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _eventId);
    if (event == nullptr) {
        Engine::PlatformLog::Assert("Event Id " + _eventId + " was not found in database");
        return;
    }
    StartWithDialogId(event->DialogLocalizerId());
}

void DialogController::StartWithDialogId(const std::string& _dialogId) {
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "Start Dialog: " + _dialogId + " in " + gameObject().Name());
    dialogComplete = false;
    dialogPending = true;
    currentDialogId = _dialogId;
    RunOrHandOver([this, _dialogId] { StartAction(_dialogId); });
}

void DialogController::StartAction(const std::string& _dialogId) {
    if (GameConfig::GetDefinition<DialogLocalizerDefinition>(DatabaseType::Dialogs, _dialogId) == nullptr) {
        Engine::PlatformLog::Assert("Dialog Id " + _dialogId + " was not found in database");
        // The start failed: the dialog completes at once, so that its owner does not wait for ever.
        dialogPending = false;
        dialogComplete = true;
        onDialogCompletedEvent.Raise();
        return;
    }
    JumpToDialog(_dialogId);
    // JumpToDialog leaves currentDialog empty when the database gives no definition. The dialog
    // then ends as in the case above, and OnDialogStarted is not raised.
    if (!currentDialog) {
        dialogPending = false;
        dialogComplete = true;
        onDialogCompletedEvent.Raise();
        return;
    }
    OnDialogStarted.Raise();
}

// Replaces the model and its listeners but plays nothing itself; the new model moves on with the
// calls of Update.
void DialogController::JumpToDialog(const std::string& _dialogId) {
    dialogPending = false;
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) view->Clear();
    }
    CleanDialogListeners();
    dialogComplete = false;
    currentDialogId = _dialogId;
    const DialogDefinition* definition = DialogDatabase::GetRealDialog(_dialogId, "DialogController");
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("Dialog definition must not be null. Probable invalid Id (" + _dialogId +
                                    ")");
        currentDialog.reset();
        return;
    }
    currentDialog = std::make_unique<DialogModel>(*definition, randomizer, charactersPerSecond);
    SetupDialogListeners();
    if (CustomTriggerController* triggers = customTriggerController.Get())
        triggers->Init(*currentDialog, *this);
}

const DialogDefinition* DialogController::Definition() const {
    return currentDialogId.empty() ? nullptr
                                   : DialogDatabase::GetRealDialog(currentDialogId, "DialogController");
}

// With a handler on OnDialogStartedOrResumed the action is passed to it and runs when the handler
// calls it, perhaps much later. Actions therefore capture their arguments by value and check the
// state again when they run.
void DialogController::RunOrHandOver(const std::function<void()>& _action) {
    if (OnDialogStartedOrResumed.HandlerCount() > 0) {
        OnDialogStartedOrResumed.Raise(_action);
        return;
    }
    _action();
}

// Expects CleanDialogListeners to have run before, as in JumpToDialog; a second set of
// subscriptions on the same model would run each callback twice.
void DialogController::SetupDialogListeners() {
    if (!currentDialog) return;
    DialogModel& model = *currentDialog;
    modelSubscriptions.push_back(
        model.OnEntryStarted.Subscribe([this](DialogEntry& e) { OnEntryStartedCb(e); }));
    modelSubscriptions.push_back(
        model.OnEntryUpdated.Subscribe([this](const DialogModelTextInfo& i) { OnEntryUpdatedCb(i); }));
    modelSubscriptions.push_back(model.OnEntryCompleted.Subscribe(
        [this](DialogEntry& e, DialogWaitingType w) { OnEntryCompletedCb(e, w); }));
    modelSubscriptions.push_back(
        model.OnCustomTrigger.Subscribe([this](const std::string& d) { OnCustomTriggerCb(d); }));
    modelSubscriptions.push_back(model.OnOutcomeTrigger.Subscribe(
        [this](const Outcomes::OutcomeResult& r) { OnOutcomeTriggerCb(r); }));
    modelSubscriptions.push_back(
        model.OnFightTrigger.Subscribe([this](const std::string& f) { OnFightTriggerCb(f); }));
    modelSubscriptions.push_back(model.OnDialogStarted.Subscribe([this] { OnDialogStartedCb(); }));
    modelSubscriptions.push_back(model.OnDialogCompleted.Subscribe([this] { OnDialogCompletedCb(); }));
    modelSubscriptions.push_back(
        model.OnDialogTrigger.Subscribe([this](const std::string& d) { OnDialogTriggerCb(d); }));
}

void DialogController::CleanDialogListeners() {
    modelSubscriptions.clear();
}

// --- Each frame

void DialogController::Update() {
    // The model gets no time while a view opens or closes, so the text does not run on before the
    // speaker's bubble has finished opening.
    if (!currentDialog || Waiting() || dialogComplete || processingDisplay) return;
    const IDialogHost* host = DialogHost::Get();
    const bool typewriting = host == nullptr || host->TypewritingEnabled();
    // Without typewriting the step is as long as the whole entry: one lasting 3 seconds gets 3
    // seconds in one update, and its text is complete at once. Without a host, typewriting counts
    // as on.
    currentDialog->Update(typewriting ? Engine::Time::DeltaTime()
                                      : currentDialog->ComputeCurrenEntryTotalTime());
}

// --- Model events

void DialogController::OnDialogStartedCb() {
    TriggerEventOnViews("startDialog");
    OnDialogIsActiveChanged.Raise(true);
    if (IsActiveAndEnabled()) StartRoutine(EnableInputAtEndOfFrame());
}

// Waiting for the end of the frame keeps a press from the frame in which the dialog started from
// reaching an input context that is enabled here.
Engine::Routine DialogController::EnableInputAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    if (UI::InputContext* context = dialogInputContext.Get()) context->SetEnabled(true);
}

Engine::Routine DialogController::PostTextStopLater() {
    co_await Engine::WaitForSeconds(0.2f);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::DialogTextStop);
}

void DialogController::OnEntryStartedCb(DialogEntry& _entry) {
    DialogView* bubble = GetDialogBubbleForKey(_entry.Speaker());
    // Copied out of the map because handlers of the events raised below may add or remove views.
    std::vector<DialogView*> mapped;
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) mapped.push_back(view);
    }
    for (DialogView* view : mapped) {
        if (view->Visible() && view->PersistantWindow() && bubble != nullptr && bubble->PersistantWindow() &&
            view->SpeakerKey() != _entry.Speaker()) {
            // Both changes are forced, since the window is visible now. The show is put in first
            // and the hide then lands in front of it, so the queue reads hide, show: the window
            // closes and opens again for the new speaker.
            AddDialogViewDisplayInfo(*view, true, true, true, true);
            AddDialogViewDisplayInfo(*view, true, false, true, true);
        } else if (view->Visible() && !view->PersistantWindow() && view != bubble &&
                   !_entry.HasChoiceEntries()) {
            // Goes in front of the speaker's opening whatever the order of the map, so the other
            // bubbles close first. An entry with choices leaves them open.
            AddDialogViewDisplayInfo(*view, true, false, true, false);
        } else if (view == bubble && (!view->Visible() || HideIsPending(*view))) {
            // The speaker's bubble opens, after the close its last line queued if that has not run.
            AddDialogViewDisplayInfo(*view, true, true, false, true);
        }
    }
    currentDialogView =
        bubble != nullptr ? Engine::ObjectHandle<DialogView>(*bubble) : Engine::ObjectHandle<DialogView>();
    RefreshUserFeedback(false);
    if (bubble != nullptr && bubble->Key() == DIDIDOD_SPEAKER_KEY) bubble->CheckAndApplyDialogAdaptation();
    OnEntryStarted.Raise(_entry);
    for (DialogView* view : mapped) {
        if (view != bubble) view->Clear();
    }
    playSoundOnNextUpdate = true;
    // Bubbles are cleaned after the queue has run, so they keep their content while they close. It
    // is registered before the queue is processed because, with no change to run, the handlers are
    // called within that call.
    WhenQueueProcessed([this] { HideEmptyBubbles(); });
    if (bubble != nullptr) bubble->SetText(_entry.InitialTextInfo(), true);
    ProcessDialogViewDisplayQueue();
    if (bubble != nullptr) {
        TriggerSpeakerAttitude(bubble, "talk", false);
        bubble->ShowBubble(nullptr);
    }
}

void DialogController::OnEntryUpdatedCb(const DialogModelTextInfo& _info) {
    DialogView* view = GetDialogBubbleForKey(_info.speaker);
    if (view != nullptr) view->SetText(_info, false);
    // The start sound belongs to the first update of an entry: OnEntryStartedCb sets the flag and
    // this callback clears it.
    if (!playSoundOnNextUpdate) return;
    playSoundOnNextUpdate = false;
    const std::string& s = _info.speaker;
    // Stays the sound when no test below matches. The first match wins, so the order matters: a
    // name in FINAL_BOSS_KEYS that also contains BOSS_SPEAKER_KEY gets the final boss sound
    // because that list is tested earlier.
    WwiseEventLinkNames link = WwiseEventLinkNames::DialogTextStart;
    if (s == VADAR_SPEAKER_KEY || s == VADAR_B_KEY)
        link = WwiseEventLinkNames::DialogVadarTextStart;
    else if (s == DIDIDOD_SPEAKER_KEY)
        link = WwiseEventLinkNames::DialogDididodTextStart;
    else if (s == OMNI_KEY)
        link = WwiseEventLinkNames::Dialog_Omni_Text_Start;
    else if (s == VIDIZA_KEY)
        link = WwiseEventLinkNames::Dialog_Vidiza_Text_Start;
    else if (Contains(s, OFFICER_KEY_PREFIX))
        link = WwiseEventLinkNames::DialogOfficerComTextStart;
    else if (OneOf(PRISONERS_KEYS, s))
        link = WwiseEventLinkNames::Dialog_Prisoner_Text_Start;
    else if (OneOf(FINAL_BOSS_KEYS, s))
        link = WwiseEventLinkNames::Dialog_Final_Boss_Text_Start;
    else if (Contains(s, BOSS_SPEAKER_KEY))
        link = WwiseEventLinkNames::Dialog_Boss_Text_Start;
    else if (view != nullptr && view->PersistantWindow())
        link = WwiseEventLinkNames::DialogExternalCommunicationTextStart;
    WwiseEventLinks::TriggerNamedLink(link);
}

void DialogController::OnEntryCompletedCb(DialogEntry& _entry, DialogWaitingType _wait) {
    // Fast-forwarding set by ContinueAction lasts to the end of the entry; the next one starts at
    // normal speed.
    if (currentDialog) currentDialog->ResetSpeedMultiplier();
    // Must come before RefreshUserFeedback, which reads waitingType to decide whether the continue
    // indicator is shown.
    SetWaitingType(_wait);
    RefreshUserFeedback(true);
    const IDialogHost* host = DialogHost::Get();
    if (host == nullptr || host->TypewritingEnabled()) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::DialogTextStop);
    } else if (IsActiveAndEnabled()) {
        // Without typewriting the whole entry passes in one update, so the stop is posted 0.2
        // seconds later instead of right on top of the start sound.
        StartRoutine(PostTextStopLater());
    }
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::DialogFastForwardStop);
    TriggerSpeakerAttitude(currentDialogView.Get(), "stopTalk", false);

    // Which views stay open until the next entry.
    const DialogEntry* next = _entry.nextEntry;
    // The first jump to a bookmark among the end triggers overrides the entry that follows in
    // order, as the dialog will go there instead.
    for (const DialogTrigger& trigger : _entry.EndTriggers()) {
        if (trigger.TriggerType() == DialogTriggerType::GoToBookmark) {
            next = currentDialog ? currentDialog->GetDialogEntryFromBookmark(trigger.TriggerData()) : nullptr;
            break;
        }
    }
    // An officer with two lines in a row keeps the bubble open between them, where it would
    // otherwise close and open again.
    const bool sameOfficer = Contains(_entry.Speaker(), OFFICER_KEY_PREFIX) && next != nullptr &&
                             next->Speaker() == _entry.Speaker();
    DialogView* current = currentDialogView.Get();
    std::vector<DialogView*> mapped;
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) mapped.push_back(view);
    }
    for (DialogView* view : mapped) {
        if (view != current) view->Clear();
        const bool staysOpen = view->Visible() && !_entry.EndsDialog() &&
                               (_entry.HasChoiceEntries() || view->PersistantWindow() || sameOfficer);
        // Only queued here: the close runs when the next entry or the end of the dialog processes
        // the queue. Until then the view is still visible, which is why OnEntryStartedCb asks
        // HideIsPending.
        if (view->Visible() && !staysOpen) AddDialogViewDisplayInfo(*view, false, false, true, false);
    }
}

void DialogController::OnCustomTriggerCb(const std::string& _data) {
    // Set before the event is raised, so a handler that calls Continue(true) at once finds the
    // dialog waiting on a deferred action; otherwise that call would be ignored.
    SetWaitingType(DialogWaitingType::DeferredAction);
    OnCustomTrigger.Raise(_data);
}

void DialogController::OnOutcomeTriggerCb(const Outcomes::OutcomeResult& _result) {
    (void)_result;
    ResetViews(false);
}

void DialogController::OnFightTriggerCb(const std::string& _fightData) {
    (void)_fightData;
    ResetViews(false);
}

// Completes the id with its suffix, so "port" becomes "port_localizer" while "port_localizer"
// stays as it is. An empty id means that no dialog follows. It is used once the current dialog has
// closed its views.
void DialogController::OnDialogTriggerCb(const std::string& _nextDialogId) {
    std::string id = _nextDialogId;
    if (!id.empty() && !Contains(id, "_localizer")) id += "_localizer";
    nextDialogId = id;
}

// Marks the dialog complete at once, which stops Update and Continue, but the owner's completion
// event waits until the visible views have closed.
void DialogController::OnDialogCompletedCb() {
    if (UI::InputContext* context = dialogInputContext.Get()) context->SetEnabled(false);
    if (IsActiveAndEnabled()) StartRoutine(ResetAllAnimTriggerAfter(3.0f));
    TriggerEventOnViews("endDialog");
    currentDialogView = {};
    selectedOfficerBubble = {};
    dialogComplete = true;
    // An officer still away comes back at the end of the event.
    if (IOfficerFigureHost* figures = OfficerFigureHost::Get()) figures->ForceOfficerReturn();
    if (IDialogHost* host = DialogHost::Get()) host->ResetOfficerWithSkill();
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get(); view != nullptr && view->Visible())
            AddDialogViewDisplayInfo(*view, false, false, false, false);
    }
    // With no change queued or running, the handler runs inside the next call, and the model is
    // already gone when that call returns.
    WhenQueueProcessed([this] { OnDialogCompletedDisplayQueueProcessed(); });
    ProcessDialogViewDisplayQueue();
    OnDialogIsActiveChanged.Raise(false);
}

Engine::Routine DialogController::ResetAllAnimTriggerAfter(float _delay) {
    co_await Engine::WaitForUnscaledSeconds(_delay);
    SendAnimTrigger("EnsureReset", false);
    // This gap lets the figures take up "EnsureReset" before their triggers are reset. The map is
    // read afresh afterwards, as it may have changed during the wait.
    co_await Engine::WaitForEndOfFrame();
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get(); view != nullptr && view->SpeakerVisual() != nullptr)
            view->SpeakerVisual()->ResetAnimationTriggers();
    }
}

void DialogController::OnDialogCompletedDisplayQueueProcessed() {
    // The model can be gone already when ClearDialogInProgress dropped it while views were still
    // closing.
    if (currentDialog && currentDialog->CurrentClonedDefinition().HasQuestAndStoryTag()) {
        // Turns the dialog's id into the event's: both "port_EN" and "port_localizer" become
        // "port_event".
        std::string id = currentDialogId;
        ReplaceAll(id, "_EN", "_event");
        ReplaceAll(id, "_localizer", "_event");
        if (IDialogHost* host = DialogHost::Get()) host->MarkStoryQuestSeen(id);
    }
    HideEmptyBubbles();
    // Raised before the model is dropped, so handlers can still read it.
    onDialogCompletedEvent.Raise();
    const std::string next = nextDialogId;
    CleanDialogListeners();
    currentDialog.reset();
    currentDialogView = {};
    if (next.empty()) return;
    // In these two scenes the next dialog starts here at once; elsewhere its id is handed to the
    // host to keep.
    const SceneName scene = Core::MainScene::Current();
    if (scene == SceneName::Exploration || scene == SceneName::Navigation) {
        StartWithDialogId(next);
    } else if (IDialogHost* host = DialogHost::Get()) {
        host->StoreNextCutsceneDialog(next);
    }
    nextDialogId.clear();
}

// --- Continuing

void DialogController::Continue(bool _fromDeferredTrigger) {
    if (_fromDeferredTrigger) {
        RunOrHandOver([this] { ContinueAction(true); });
        return;
    }
    ContinueAction(false);
}

// A deferred call advances only a dialog waiting on a deferred action, and a player's call only
// one that is not, so neither can end the other's wait.
void DialogController::ContinueAction(bool _fromDeferredTrigger) {
    if (_fromDeferredTrigger) {
        if (!ContinueIsPossible()) {
            Engine::PlatformLog::Assert("Continue from deferred was not possible, something odd is going on");
            return;
        }
        // A repeated or late call, for instance after the wait was already ended, stops here and
        // does not skip an entry.
        if (waitingType != DialogWaitingType::DeferredAction) return;
    } else {
        if (!UserCanContinue() || PlayerInputHeld()) return;
        if (waitingType == DialogWaitingType::DeferredAction) return;
        // No wait means that the text is still running. The player's input then speeds it up, and
        // it takes another call after the entry has completed to go on.
        if (waitingType == DialogWaitingType::None) {
            currentDialog->SetSpeedMultiplier(skipSpeedMultiplier);
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::DialogFastForwardStart);
            return;
        }
    }
    // Cleared before the model advances, because advancing can raise events that set a new wait,
    // which clearing afterwards would wipe out.
    SetWaitingType(DialogWaitingType::None);
    currentDialog->AdvanceToNextEntry(_fromDeferredTrigger);
}

// Blocks the player's calls of Continue but not deferred ones. Held for 0.5 at time 10, input
// counts again from 10.5; unscaled time lets the hold run out even while the game's time is
// stopped. A later call replaces the earlier limit, even with a shorter one.
void DialogController::HoldPlayerInput(float _seconds) {
    playerInputHeldUntil = Engine::Time::UnscaledTime() + _seconds;
}

bool DialogController::PlayerInputHeld() const {
    return Engine::Time::UnscaledTime() < playerInputHeldUntil;
}

bool DialogController::ContinueIsPossible() const {
    return currentDialog != nullptr && !dialogComplete;
}

// Stricter than ContinueIsPossible: the player also has to wait until the running view change is
// over, which a deferred call need not.
bool DialogController::UserCanContinue() const {
    return ContinueIsPossible() && !processingDisplay;
}

void DialogController::RefreshUserFeedback(bool _showIndicator) {
    // Handled apart from the list because the current speaker may be the hero's figure, which need
    // not be in views.
    if (DialogView* view = currentDialogView.Get()) view->HideDialogViewIndicator();
    if (DialogView* view = defaultView.Get()) view->HideDialogViewIndicator();
    for (const auto& handle : views) {
        if (DialogView* view = handle.Get()) view->HideDialogViewIndicator();
    }
    if (_showIndicator && waitingType == DialogWaitingType::UserAcknowledgement) {
        if (DialogView* view = currentDialogView.Get()) view->ShowDialogViewIndicator();
    }
}

void DialogController::GoToBookmark(const std::string& _bookmark) {
    RunOrHandOver([this, _bookmark] {
        // Checked inside the action, since the model may have been dropped by the time a handler
        // runs it.
        if (!currentDialog) return;
        currentDialog->JumpToBookmarkedEntry(_bookmark, true);
        SetWaitingType(DialogWaitingType::None);
    });
}

// --- Waiting

void DialogController::SetWaitingType(DialogWaitingType _type) {
    if (_type == waitingType) return;
    const bool before = DialogIsActive();
    waitingType = _type;
    const bool after = DialogIsActive();
    if (before != after) OnDialogIsActiveChanged.Raise(after);
}

bool DialogController::DialogIsActive() const {
    return currentDialog != nullptr && !currentDialog->DialogIsComplete() &&
           waitingType != DialogWaitingType::DeferredAction;
}

bool DialogController::HasLuckyCharm() const {
    const IDialogHost* host = DialogHost::Get();
    return host != nullptr && host->HasLuckyCharm();
}

// The lucky charm makes success certain whatever is configured; without a configuration the chance
// is one half.
float DialogController::RiskySuccessChance() const {
    if (HasLuckyCharm()) return 1.0f;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->EventsConfiguration().RiskySuccessChance() : 0.5f;
}

// --- Abandoning

void DialogController::ClearDialogInProgress() {
    if (currentDialogId.empty()) return;
    // Goes through the normal end first, so that listeners, figures and input are released as
    // usual, and only then drops the model. A dialog already complete is not ended twice.
    if (!dialogComplete) OnDialogCompletedCb();
    CleanDialogListeners();
    currentDialog.reset();
    dialogComplete = false;
    // The empty id makes a second call return at the top.
    currentDialogId.clear();
    dialogPending = false;
    SetWaitingType(DialogWaitingType::None);
    for (auto& [key, handle] : viewByKey) {
        if (DialogView* view = handle.Get()) view->Hide(true);
    }
}

void DialogController::ResetCurrentDialog() {
    dialogPending = false;
    JumpToDialog(currentDialogId);
    if (currentDialog) currentDialog->Reset();
    SetWaitingType(DialogWaitingType::None);
    // Set last, because JumpToDialog clears it. The fresh model then stays at its beginning:
    // Update skips it and Continue is refused until the dialog is started again.
    dialogComplete = true;
}

// The callbacks capture this controller, so they are dropped before it goes away.
void DialogController::OnDestroy() {
    CleanDialogListeners();
    attitudeSubscriptions.clear();
}

}  // namespace Velmora::Dialogs
