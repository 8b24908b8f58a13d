/*
 * Runs lessons one at a time over the scene. An offer is checked against the saved profile, the
 * configuration and the lesson's mask, anchor and texts, then it starts or joins a queue. A
 * started lesson shows this group, then for each step its mask, then the window at the anchor,
 * where the text is typed; a click or the validation key moves on. When the steps run out the
 * lesson is recorded, its listeners are told and the queue goes on. Controllers share one static
 * list, whose newest entry answers the static calls and is wired to the model and the fight.
 */
#include "7_shell/commandcenter/tutorial/TutorialController.h"

#include "7_shell/commandcenter/tutorial/TutorialItemBlock.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/OverridablePropertyLayout.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/TextTween.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <algorithm>
#include <utility>

namespace Velmora::Tutorial {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

constexpr std::string_view kTutorialLogContext = "Tutorial";
constexpr Engine::Vector2 kTutorialWindowSize{440.0f, 160.0f};
// Over the hub's screens and the fight's HUD, under the game menu.
constexpr int kTutorialInputPriority = 60;

// Shared by all controllers. The list is in order of registration and its last entry is the
// current one. The two "once" events are emptied whenever they fire, while "showing" keeps its
// listeners from lesson to lesson.
struct TutorialStatics {
    std::vector<TutorialController*> live;
    Engine::Event<TutorialKey> endedOnce;
    Engine::Event<> allEndedOnce;
    Engine::Event<TutorialKey> showing;
};

// A local static is built on the first call, so the order in which other files' statics are
// initialised does not matter.
TutorialStatics& TutorialStaticState() {
    static TutorialStatics statics;
    return statics;
}

std::string KeyText(TutorialKey _key) {
    return std::string(TutorialKeys::Name(_key));
}

// The {0} is left unfilled on purpose: FillWithIterativeKeys takes the whole pattern and fills a
// list with the step keys, whose size is the number of steps.
std::string StepPattern(TutorialKey _key) {
    return std::string(TutorialController::STEP_KEY_PREFIX) + KeyText(_key) + ".{0}";
}

void TutorialAssert(const std::string& _message) {
    Engine::PlatformLog::Assert(_message, kTutorialLogContext);
}

// Replaces the first {0} and no other; a format without one comes back unchanged. "Tutorial {0}
// has no mask" with the value "x" gives "Tutorial x has no mask".
std::string Formatted(std::string_view _format, std::string_view _value) {
    std::string text(_format);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, _value);
    return text;
}

// The fallback lets a mask be shown even when there is no configuration to ask.
float HoverInfoHideTime() {
    const Configuration* config = GameConfig::Configuration();
    return config != nullptr ? config->TimingsConfiguration().HoverInfoHide() : 0.25f;
}

float HoverInfoShowTime() {
    const Configuration* config = GameConfig::Configuration();
    return config != nullptr ? config->TimingsConfiguration().HoverInfoShow() : 0.15f;
}

// Without a configuration, lessons count as wanted, not skipped.
bool TutorialsSkipped() {
    const Configuration* config = GameConfig::Configuration();
    return config != nullptr && config->SkipTutorials();
}

}  // namespace

// Besides its base, a copy takes the two durations and each item's key, mask path and anchor path.
// The resolved mask and anchor handles are left out because they point at the original's objects;
// the copy's own Awake finds its own and registers it.
TutorialController::TutorialController(const TutorialController& _other)
    : ComponentOf(_other),
      appearingDuration(_other.appearingDuration),
      disappearingDuration(_other.disappearingDuration) {
    for (const TutorialItem& item : _other.tutorialItems) {
        TutorialItem copy;
        copy.tutorialKey = item.tutorialKey;
        copy.overridableMask = item.overridableMask;
        copy.anchorPath = item.anchorPath;
        tutorialItems.push_back(std::move(copy));
    }
}

// Does nothing when OnDestroy has already unregistered this controller. Otherwise it keeps a
// dangling pointer out of the shared list.
TutorialController::~TutorialController() {
    Unregister();
}

// --- The game's door

TutorialController* TutorialController::Instance() {
    // The newest controller answers. When it goes, the one registered before it takes over again.
    const std::vector<TutorialController*>& live = TutorialStaticState().live;
    return live.empty() ? nullptr : live.back();
}

bool TutorialController::TryStartTutorial(TutorialKey _key, float _delay, bool _force) {
    TutorialController* controller = Instance();
    if (controller == nullptr) {
        TutorialAssert("TutorialController instance must exist (tutorial key: " + KeyText(_key) + ")");
        return false;
    }
    return controller->Offer(_key, _delay, _force);
}

bool TutorialController::TryStartTutorial(std::string_view _keyName, float _delay, bool _force) {
    const std::optional<TutorialKey> key = TutorialKeys::FromName(_keyName);
    if (!key) {
        TutorialAssert("Unable to found tutorial with key " + std::string(_keyName));
        return false;
    }
    return TryStartTutorial(*key, _delay, _force);
}

// No profile counts as not seen, so a lesson can still be offered then.
bool TutorialController::HasSeenTutorial(TutorialKey _key) {
    const SaveState* profile = GameState::CurrentSaveState();
    return profile != nullptr && profile->HasTutorialEnded(TutorialKeys::Name(_key));
}

bool TutorialController::InProgress() {
    const TutorialController* controller = Instance();
    return controller != nullptr && controller->TutorialIsVisible();
}

// The listener hears the next lesson to end, whichever that is, and gets its key. It is called at
// most once, because the event is swapped for an empty one before it is raised.
Engine::Subscription TutorialController::SubscribeTutorialEndedOnce(
    std::function<void(TutorialKey)> _listener) {
    return TutorialStaticState().endedOnce.Subscribe(std::move(_listener));
}

Engine::Subscription TutorialController::SubscribeAllTutorialsEndedOnce(std::function<void()> _listener) {
    return TutorialStaticState().allEndedOnce.Subscribe(std::move(_listener));
}

Engine::Event<TutorialKey>& TutorialController::OnTutorialShowing() {
    return TutorialStaticState().showing;
}

// Controllers that still exist drop out of the list here. When they are destroyed later,
// Unregister does not find them and leaves the hooks alone.
void TutorialController::ResetStatics() {
    TutorialStatics& statics = TutorialStaticState();
    statics.live.clear();
    statics.endedOnce = Engine::Event<TutorialKey>();
    statics.allEndedOnce = Engine::Event<>();
    statics.showing = Engine::Event<TutorialKey>();
    CommandCenter::TutorialController::Reset();
    Fight::FightController::SetTutorials(nullptr);
    Fight::RoomManagerUI::TutorialInProgressQuery() = {};
}

// Puts a zero-size blank before each controls icon, which gives a line of text without spaces a
// place to break.
std::string TutorialController::WithJapaneseIconBreaks(std::string _text) {
    static constexpr std::string_view kIcon = "<sprite name=\"Controls_";
    static constexpr std::string_view kBlank = "<size=0%> </size>";
    std::size_t at = _text.find(kIcon);
    while (at != std::string::npos) {
        _text.insert(at, kBlank);
        // The insertion pushes the icon tag along, so the search must resume behind both or it
        // would find the same icon for ever. With an icon at 5, the blank takes 17 characters and
        // the tag's opening 23, so the next search starts at 45.
        at = _text.find(kIcon, at + kBlank.size() + kIcon.size());
    }
    return _text;
}

// --- Layout

void TutorialController::Read(Engine::FieldReader& _fields) {
    UI::UIGroupManager::Read(_fields);
    _fields.Read("appearingDuration", appearingDuration);
    _fields.Read("disappearingDuration", disappearingDuration);
    TutorialItem::ReadList(_fields, tutorialItems);
}

// Appends to the items already there. A missing list is accepted in silence, a value that is not a
// list is reported, and an entry that is no object or names no known lesson is reported and
// skipped while the rest still load.
void TutorialItem::ReadList(Engine::FieldReader& _fields, std::vector<TutorialItem>& _items) {
    const Engine::Json* items = _fields.Raw("tutorialItems");
    if (items == nullptr) return;
    if (!items->is_array()) {
        _fields.Report("tutorialItems: expected a list");
        return;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Engine::Json& entry = (*items)[i];
        const std::string where = "tutorialItems[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            _fields.Report(where + ": expected an object");
            continue;
        }
        Engine::FieldReader itemFields(entry);
        std::string keyName;
        itemFields.Read("tutorialKey", keyName);
        const std::optional<TutorialKey> key = TutorialKeys::FromName(keyName);
        if (!key) {
            _fields.Report(where + ": \"" + keyName + "\" names no tutorial");
            continue;
        }
        TutorialItem item;
        item.tutorialKey = *key;
        Tools::ReadOverridableProperty(itemFields, "mask", item.overridableMask);
        itemFields.Read("anchor", item.anchorPath);
        itemFields.Finish();
        // The entry's own problems are passed on with its place in front, such as
        // "tutorialItems[1]: " for the second entry. They do not drop the item, which is added all
        // the same.
        for (const std::string& problem : itemFields.Problems()) _fields.Report(where + ": " + problem);
        _items.push_back(std::move(item));
    }
}

// Turns the layout's paths into handles, searching from this controller's object. A handle already
// set is kept and an empty path is passed over. A path that finds nothing, or an object without
// the needed component or transform, leaves the handle empty, and CanShow later refuses the lesson
// for it.
void TutorialController::ResolveItems() {
    Engine::GameObject& root = gameObject();
    for (TutorialItem& item : tutorialItems) {
        const std::string& maskPath = item.overridableMask.Value();
        if (!item.mask && !maskPath.empty()) {
            if (Engine::GameObject* object = Engine::FindByChildPath(root, maskPath)) {
                if (auto* mask = object->GetComponent<UI::UIGroupManager>())
                    item.mask = Engine::ObjectHandle<UI::UIGroupManager>(*mask);
            }
        }
        if (!item.anchor && !item.anchorPath.empty()) {
            if (Engine::GameObject* object = Engine::FindByChildPath(root, item.anchorPath)) {
                if (dynamic_cast<Engine::RectTransform*>(&object->transform()) != nullptr)
                    item.anchor = Engine::ObjectHandle<Engine::GameObject>(*object);
            }
        }
    }
}

// The window and the input context are each built only while their handle is empty, so a repeated
// call adds no second one. A "Content" child from the layout is used where there is one.
void TutorialController::BuildWindow() {
    Engine::GameObject* content = Engine::FindByChildPath(gameObject(), "Content");
    if (content == nullptr) content = &W::Fill(gameObject(), "Content");
    optionalContentHolder = Engine::ObjectHandle<Engine::GameObject>(*content);
    if (!dialogWindow) {
        // The surface takes every click while a lesson shows; it draws nothing.
        Engine::GameObject& surface = W::Fill(*content, "Surface");
        auto& catcher = surface.AddComponent<Engine::UIImage>();
        catcher.color = {0.0f, 0.0f, 0.0f, 0.0f};
        catcher.raycastTarget = true;

        Engine::GameObject& window =
            W::Placed(*content, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, kTutorialWindowSize);
        auto& windowGroup = window.AddComponent<UI::UIGroupManager>();
        windowGroup.fadeDuration = 0.15f;
        Engine::GameObject& inside = W::PanelOn(window, Palette::ACCENT);
        Engine::GameObject& steps = W::Placed(inside, "Steps", {0.0f, 1.0f}, {0.0f, 1.0f},
                                              {kTutorialWindowSize.x - 32.0f, 22.0f}, {16.0f, -10.0f});
        Engine::UIText& stepsLabel = W::TextOn(steps, W::SMALL_SIZE, Palette::SECONDARY);
        // The text area is 440 - 32 = 408 wide and 160 - 64 = 96 high. That leaves 34 above it for
        // the step counter (10 + 22, and 2 spare) and 30 below for the indicator (6 + 24), so a
        // change to one of these sizes affects the others.
        Engine::GameObject& text =
            W::Placed(inside, "Text", {0.0f, 1.0f}, {0.0f, 1.0f},
                      {kTutorialWindowSize.x - 32.0f, kTutorialWindowSize.y - 64.0f}, {16.0f, -34.0f});
        Engine::UIText& textLabel =
            W::TextOn(text, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::TopLeft);
        // What continues, for the device in use: "Continue  Return", "Continue  A" or "Click to
        // continue", with the arrow after it.
        Engine::GameObject& indicator = W::Placed(inside, "ClickIndicator", {1.0f, 0.0f}, {1.0f, 0.0f},
                                                  {kTutorialWindowSize.x - 32.0f, 24.0f}, {-12.0f, 6.0f});
        W::TextOn(indicator, W::SMALL_SIZE, Palette::ACCENT, Engine::TextAlignment::Right);
        dialogWindow = Engine::ObjectHandle<UI::UIGroupManager>(windowGroup);
        stepsText = Engine::ObjectHandle<Engine::UIText>(stepsLabel);
        tutorialText = Engine::ObjectHandle<Engine::UIText>(textLabel);
        clickIndicator = Engine::ObjectHandle<Engine::GameObject>(indicator);
    }
    WordClickIndicator();
    if (!inputContext) {
        Engine::GameObject& input = gameObject().CreateChild("Input");
        auto& context = input.AddComponent<UI::InputContext>();
        context.priority = kTutorialInputPriority;
        context.setFirstSelectableOnListening = false;
        // Starts disabled so that it takes no input without a lesson. StartTutorial enables it;
        // ResetView and the end of the queue disable it.
        context.SetEnabled(false);
        inputContext = Engine::ObjectHandle<UI::InputContext>(context);
    }
}

// The order matters. The window must exist before ResetView can hide it, and the blocks' items
// must be merged before their paths are resolved and their masks hidden. Registering comes after
// all that, so an offer cannot reach a half-built controller.
void TutorialController::Awake() {
    UI::UIGroupManager::Awake();
    BuildWindow();
    TutorialItemBlock::MergeInto(gameObject(), tutorialItems);
    ResolveItems();
    ResetView();
    InstantHide(false, false);
    Register();
    deviceChanged =
        UI::ActiveInputDevice::OnChanged().Subscribe([this](UI::InputDeviceKind) { OnDeviceChangedCb(); });
}

void TutorialController::OnDestroy() {
    // The typing and the subscriptions below hold callbacks that capture this controller, so they
    // must be stopped before it goes.
    if (talkingTween.IsActive()) talkingTween.Kill();
    ownShown.Reset();
    maskShown.Reset();
    maskHiding.Reset();
    deviceChanged.Reset();
    Unregister();
}

// Also called by Unregister on a controller that becomes current again. That one is already in the
// list, so it is not added twice and only the three hooks are pointed back at it.
void TutorialController::Register() {
    TutorialStatics& statics = TutorialStaticState();
    if (std::find(statics.live.begin(), statics.live.end(), this) == statics.live.end())
        statics.live.push_back(this);
    CommandCenter::TutorialController::SetStarter(&starter);
    Fight::FightController::SetTutorials(&fightTutorials);
    // Asks through the static InProgress and captures no controller, so the hook holds no pointer
    // that could go stale.
    Fight::RoomManagerUI::TutorialInProgressQuery() = [] { return TutorialController::InProgress(); };
}

// With A and then B registered, removing A leaves B's hooks in place, removing B hands them back
// to A, and removing the last controller clears them.
void TutorialController::Unregister() {
    TutorialStatics& statics = TutorialStaticState();
    const auto found = std::find(statics.live.begin(), statics.live.end(), this);
    if (found == statics.live.end()) return;
    // Must be worked out before the erase, which invalidates the iterator.
    const bool wasCurrent = found + 1 == statics.live.end();
    statics.live.erase(found);
    if (!wasCurrent) return;
    if (TutorialController* previous = Instance()) {
        previous->Register();
        return;
    }
    CommandCenter::TutorialController::Reset();
    Fight::FightController::SetTutorials(nullptr);
    Fight::RoomManagerUI::TutorialInProgressQuery() = {};
}

// --- Offers

const TutorialItem* TutorialController::FindItem(TutorialKey _key) const {
    // The first match wins, so of two items with the same key the later one is never picked.
    for (const TutorialItem& item : tutorialItems) {
        if (item.tutorialKey == _key) return &item;
    }
    return nullptr;
}

std::optional<TutorialKey> TutorialController::CurrentKey() const {
    return tutorialIsVisible ? currentKey : std::nullopt;
}

// Checks steps, mask and anchor without stopping at the first that fails, so one offer reports
// everything the lesson lacks. An unknown key gives no report here.
bool TutorialController::CanShow(TutorialKey _key, bool _report) const {
    const TutorialItem* item = FindItem(_key);
    if (item == nullptr) return false;
    std::vector<std::string> steps;
    i18n::FillWithIterativeKeys(StepPattern(_key), steps);
    bool showable = true;
    if (steps.empty()) {
        if (_report)
            TutorialAssert("Tutorial could not be shown, no translation matching: " + StepPattern(_key));
        showable = false;
    }
    if (!item->mask) {
        if (_report) TutorialAssert(Formatted("Tutorial {0} has no mask", KeyText(_key)));
        showable = false;
    }
    if (!item->anchor) {
        if (_report) TutorialAssert(Formatted("Tutorial {0} has no anchor", KeyText(_key)));
        showable = false;
    }
    return showable;
}

// True means the lesson has started, has been queued, or was already showing or waiting. _force
// overrides the seen and skipped checks, but not the need for an item, steps, a mask and an
// anchor.
bool TutorialController::Offer(TutorialKey _key, float _delay, bool _force) {
    if (FindItem(_key) == nullptr) {
        TutorialAssert("Unable to found tutorial with key " + KeyText(_key));
        return false;
    }
    const bool wanted = !HasSeenTutorial(_key) && !TutorialsSkipped();
    if (!_force && !wanted) return false;
    // A repeated offer counts as accepted but adds no second entry to the queue.
    if (tutorialIsVisible && (currentKey == _key || std::find(tutorialQueue.begin(), tutorialQueue.end(),
                                                              _key) != tutorialQueue.end()))
        return true;
    // Refused rather than left on screen with nothing to click past.
    if (!CanShow(_key, true)) return false;
    // The delay applies to a lesson that starts at once. The queue stores just the key, and a
    // queued lesson starts with a delay of 0.
    if (!tutorialIsVisible) return StartTutorial(_key, _delay);
    tutorialQueue.push_back(_key);
    return true;
}

bool TutorialController::StartTutorial(TutorialKey _key, float _delay) {
    const TutorialItem* item = FindItem(_key);
    if (item == nullptr) {
        TutorialAssert("Tutorial could not be shown: no tuto item found with key " + KeyText(_key));
        return false;
    }
    std::vector<std::string> steps;
    i18n::FillWithIterativeKeys(StepPattern(_key), steps);
    // Checked again because a queued lesson starts some time after its offer, and its mask or
    // anchor may be gone by then. CanShow is called here for its reports.
    if (steps.empty() || !item->mask || !item->anchor) {
        CanShow(_key, true);
        return false;
    }
    // Must come before the state is set: it puts the step index back to -1, disables the input
    // context and drops the subscriptions, all of which are set anew below.
    ResetView();
    // Points into tutorialItems, so that list must not be changed while a lesson shows.
    currentItem = item;
    currentKey = _key;
    translationKeys = std::move(steps);
    currentShownIndex = 0;
    if (UI::InputContext* context = inputContext.Get()) context->SetEnabled(true);
    // Set before the events are raised, so a lesson that a listener offers is queued and does not
    // start on top of this one.
    tutorialIsVisible = true;
    OnTutorialShowing().Raise(_key);
    CommandCenter::TutorialController::OnTutorialShowing().Raise();
    // Subscribed before Show, so the report is not missed if the group is shown at once. The first
    // step waits for it.
    ownShown = OnGroupShown.Subscribe([this](UI::UIGroupManager&) { OnTutoShownCb(); });
    Show(_delay, appearingDuration);
    return true;
}

// Clears what a lesson leaves on screen and stops its typing before emptying the label, so no late
// update writes into it. The current item and key, the visible flag and the queue are left to the
// callers.
void TutorialController::ResetView() {
    for (const TutorialItem& item : tutorialItems) {
        if (UI::UIGroupManager* mask = item.mask.Get()) mask->InstantHide(false, false);
    }
    if (talkingTween.IsActive()) talkingTween.Kill();
    if (Engine::UIText* text = tutorialText.Get()) text->SetText("");
    hasStartedToTalk = false;
    isTalking = false;
    currentShownIndex = -1;
    if (Engine::GameObject* indicator = clickIndicator.Get()) indicator->SetActive(false);
    if (UI::UIGroupManager* window = dialogWindow.Get()) window->InstantHide(false, false);
    if (UI::InputContext* context = inputContext.Get()) context->SetEnabled(false);
    maskShown.Reset();
    maskHiding.Reset();
    ownShown.Reset();
}

// Runs once per lesson and shows step 0, the index StartTutorial has set. The sound is played only
// if that step really shows.
void TutorialController::OnTutoShownCb() {
    ownShown.Reset();
    if (TryShow(currentShownIndex))
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Tutorial_Step_In,
                                                        &gameObject());
}

// False for an index past the last step is how Next learns that the lesson is over: with three
// steps, index 2 shows and index 3 does not. A mask or anchor that has gone is reported and gives
// false too. In these cases the current index stays as it was.
bool TutorialController::TryShow(int _index) {
    if (currentItem == nullptr) return false;
    UI::UIGroupManager* mask = currentItem->mask.Get();
    if (mask == nullptr)
        TutorialAssert(Formatted("Tutorial {0} has no mask", KeyText(currentItem->tutorialKey)));
    if (!currentItem->anchor)
        TutorialAssert(Formatted("Tutorial {0} has no anchor", KeyText(currentItem->tutorialKey)));
    if (_index < 0 || _index >= static_cast<int>(translationKeys.size()) || mask == nullptr ||
        !currentItem->anchor)
        return false;
    currentShownIndex = _index;
    if (Engine::GameObject* indicator = clickIndicator.Get()) indicator->SetActive(false);
    if (Engine::UIText* steps = stepsText.Get()) {
        // The counter is told from one: index 0 of three steps gives STEP 1 and TOTAL 3.
        steps->SetText(i18n::t(STEP_COUNTER_KEY, {"STEP", std::to_string(_index + 1), "TOTAL",
                                                  std::to_string(translationKeys.size())}));
    }
    if (Engine::UIText* text = tutorialText.Get()) text->SetText("");
    // Set already here and not when typing begins, so a click while the mask is still appearing
    // cannot jump over the step.
    isTalking = true;
    hasStartedToTalk = true;
    // Both subscriptions must be in place before the mask's Show. Assigning them also replaces
    // those of the step before, so one callback of each kind is left.
    maskShown = mask->OnGroupShown.Subscribe([this](UI::UIGroupManager&) { ShowDialogWindow(); });
    maskHiding = mask->OnGroupHiding.Subscribe([this](UI::UIGroupManager&) { HideDialogWindow(); });
    // A mask already shown reports itself shown at once: the window opens without waiting.
    mask->Show(HoverInfoHideTime(), HoverInfoShowTime());
    return true;
}

// Called when the step's mask reports itself shown. It drops that subscription first, so the same
// step is not opened and typed twice.
void TutorialController::ShowDialogWindow() {
    maskShown.Reset();
    if (currentItem == nullptr || currentShownIndex < 0 ||
        currentShownIndex >= static_cast<int>(translationKeys.size()))
        return;
    if (UI::UIGroupManager* window = dialogWindow.Get()) {
        Engine::GameObject* anchorObject = currentItem->anchor.Get();
        if (auto* anchor = anchorObject != nullptr
                               ? dynamic_cast<Engine::RectTransform*>(&anchorObject->transform())
                               : nullptr) {
            auto* windowRect = dynamic_cast<Engine::RectTransform*>(&window->gameObject().transform());
            // The anchor's pivot says which point of the window sits on it.
            if (windowRect != nullptr) windowRect->SetPivot(anchor->Pivot());
            // Set after the pivot, so that it is the chosen point of the window that lands on the
            // anchor. An anchor with pivot (0, 1) holds the window by its upper left corner.
            window->gameObject().transform().SetPosition(anchor->Position());
        }
        window->Show(-1.0f);
    }
    // Worded for the device in use (the lesson's ".keys", ".mouse" or ".pad" text where it has one).
    const std::string text = StepText(currentShownIndex);
    if (talkingTween.IsActive()) talkingTween.Kill();
    // The callbacks capture the handle and look the label up each time, so a label destroyed
    // during typing is skipped.
    Engine::ObjectHandle<Engine::UIText> label = tutorialText;
    talkingTween = UI::TextTween::Type(
        [label](const std::string& _partial) {
            if (Engine::UIText* target = label.Get()) target->SetText(_partial);
        },
        text, TYPING_DURATION, false);
    // Completion writes the whole text, clears isTalking, which is what lets Next move on, and
    // only then brings up the indicator.
    talkingTween.SetEase(Engine::Ease::Linear).SetUpdate(true).OnComplete([this, label, text] {
        if (Engine::UIText* target = label.Get()) target->SetText(text);
        isTalking = false;
        if (Engine::GameObject* indicator = clickIndicator.Get()) indicator->SetActive(true);
    });
}

// Also stores the key it used in shownTextKey, which OnDeviceChangedCb compares with, so it should
// be called just for text that goes on screen. The index must be in range; both callers check it
// first.
std::string TutorialController::StepText(int _index) {
    shownTextKey = UI::ActiveInputDevice::TextKey(translationKeys[static_cast<std::size_t>(_index)]);
    std::string text = i18n::t(shownTextKey);
    if (Tools::Culture::Current() == Tools::SupportedLanguages::JA)
        text = WithJapaneseIconBreaks(std::move(text));
    return text;
}

// Reworded when the window is built and at each change of device. Navigating devices get the
// caption of the validate action, others the click wording.
void TutorialController::WordClickIndicator() {
    Engine::GameObject* indicator = clickIndicator.Get();
    Engine::UIText* text = indicator != nullptr ? indicator->GetComponent<Engine::UIText>() : nullptr;
    if (text == nullptr) return;
    const std::string worded =
        (UI::ActiveInputDevice::Navigating()
             ? Widgets::ActionCaption::Worded(i18n::t(CONTINUE_KEY), UI::InputManager::ACTION_VALIDATE)
             : i18n::t(CLICK_TO_CONTINUE_KEY)) +
        "  \xE2\x96\xBC";
    if (text->Text() != worded) text->SetText(worded);
}

void TutorialController::OnDeviceChangedCb() {
    WordClickIndicator();
    // The step on screen is told again for the new device, whole.
    if (!hasStartedToTalk || currentShownIndex < 0 ||
        currentShownIndex >= static_cast<int>(translationKeys.size()))
        return;
    Engine::UIText* label = tutorialText.Get();
    // An empty label is left alone. Until the window opens, ShowDialogWindow has yet to fetch the
    // step's text, and it will do so for the new device.
    if (label == nullptr || label->Text().empty()) return;
    // A step that reads the same for the new device goes on as it was.
    if (UI::ActiveInputDevice::TextKey(translationKeys[static_cast<std::size_t>(currentShownIndex)]) ==
        shownTextKey)
        return;
    // The completion handler writes the text captured when typing began, so the new device's text
    // has to be set after it.
    if (talkingTween.IsActive()) talkingTween.Complete();
    label->SetText(StepText(currentShownIndex));
}

// Follows the mask: the window goes at once when the mask begins to hide, without a fade of its
// own.
void TutorialController::HideDialogWindow() {
    if (UI::UIGroupManager* window = dialogWindow.Get()) window->InstantHide(false, false);
    maskHiding.Reset();
}

// --- Input

void TutorialController::OnPointerClick(Engine::PointerEventData& _eventData) {
    // Only the left button can move to the next step. Another button can at most speed up the
    // typing.
    Next(_eventData.button == Engine::PointerEventData::InputButton::Left);
}

void TutorialController::OnNextButtonPressed() {
    Next(true);
}

void TutorialController::Update() {
    UI::UIGroupManager::Update();
    UI::InputContext* context = inputContext.Get();
    // The key is ignored while another context has the input or the game menu is open.
    if (context == nullptr || !context->IsListening() || Root::RootScene::MenuIsOpen()) return;
    if (UI::InputManager::HasValidationKeyDown()) OnNextButtonPressed();
}

void TutorialController::Next(bool _continue) {
    // Input before the first step has been set up, or after the lesson has ended, does nothing.
    if (!hasStartedToTalk) return;
    if (isTalking || !_continue) {
        // A press during typing hurries it and does not skip it, so it takes another press, once
        // the text is whole, to move on.
        if (talkingTween.IsActive()) talkingTween.SetTimeScale(TYPING_SPEED_UP);
        return;
    }
    if (!TryShow(currentShownIndex + 1)) EndTutorial(true);
}

// Tells the listeners, saves if asked, clears the lesson's state, hides the group and then turns
// to the queue. With _record false the lesson is not marked as ended in the profile and no sound
// is played.
void TutorialController::EndTutorial(bool _record) {
    const std::optional<TutorialKey> ended = currentKey;
    TutorialStatics& statics = TutorialStaticState();
    // Still visible here: a lesson a listener offers is queued behind this one.
    Engine::Event<TutorialKey> taken = std::exchange(statics.endedOnce, Engine::Event<TutorialKey>());
    // The event was swapped out beforehand, so a listener that subscribes again during this call
    // waits for the next lesson's end and not for this one.
    if (ended) taken.Raise(*ended);
    tutorialIsVisible = false;
    if (_record && ended) {
        if (SaveState* profile = GameState::CurrentSaveState()) {
            profile->TutorialEnded(KeyText(*ended));
            GameState::ScheduleSave();
        }
    }
    if (talkingTween.IsActive()) talkingTween.Kill();
    currentItem = nullptr;
    currentKey.reset();
    hasStartedToTalk = false;
    // Must come before the queue goes on: a queued lesson calls Show on this same group, and
    // hiding it afterwards would undo that.
    Hide(0.0f, disappearingDuration);
    if (_record)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Tutorial_Step_Out,
                                                        &gameObject());
    StartNextQueuedOrFinish();
}

// With A and B queued and A's mask gone, A is taken off and reported as ended, then B starts and
// the method returns. The event for all lessons is raised once the queue is empty, so here it
// waits for B.
void TutorialController::StartNextQueuedOrFinish() {
    while (!tutorialQueue.empty()) {
        // Copied and removed before the start, because listeners called by StartTutorial may add
        // to the queue.
        const TutorialKey next = tutorialQueue.front();
        tutorialQueue.pop_front();
        if (StartTutorial(next, 0.0f)) return;
        // It cannot show after all: it ends unrecorded and the queue goes on.
        Engine::Event<TutorialKey> taken =
            std::exchange(TutorialStaticState().endedOnce, Engine::Event<TutorialKey>());
        taken.Raise(next);
    }
    if (UI::InputContext* context = inputContext.Get()) context->SetEnabled(false);
    // Swapped out before raising for the same reason as the single-lesson event: a listener added
    // during the call belongs to the next round.
    Engine::Event<> taken = std::exchange(TutorialStaticState().allEndedOnce, Engine::Event<>());
    taken.Raise();
}

// --- The doors of the model and the fight

bool TutorialController::Starter::TryStartTutorial(std::string_view _key, float _delay, bool _force) {
    const std::optional<TutorialKey> key = TutorialKeys::FromName(_key);
    if (!key) {
        TutorialAssert("Unable to found tutorial with key " + std::string(_key));
        return false;
    }
    // Goes to its owner directly and not through Instance(). Register hands out the current
    // controller's starter, so both lead to the same one.
    return owner.Offer(*key, _delay, _force);
}

bool TutorialController::FightTutorials::TryStartTutorial(std::string_view _key,
                                                          std::function<void()> _ended) {
    const std::optional<TutorialKey> key = TutorialKeys::FromName(_key);
    if (!key) {
        TutorialAssert("Unable to found tutorial with key " + std::string(_key));
        return false;
    }
    // On false, _ended is dropped without being called, so the caller must carry on by itself.
    if (!owner.Offer(*key, 0.0f, false)) return false;
    // The subscription is stored in the owner so that it outlives this call.
    owner.chainListeners.push_back(SubscribeTutorialEndedOnce([ended = std::move(_ended)](TutorialKey) {
        if (ended) ended();
    }));
    return true;
}

// With no lesson showing there is no end to wait for, so _ended runs at once, before this method
// returns. The caller must be ready for that.
void TutorialController::FightTutorials::WhenAllTutorialsEnded(std::function<void()> _ended) {
    if (!owner.TutorialIsVisible()) {
        if (_ended) _ended();
        return;
    }
    owner.chainListeners.push_back(SubscribeAllTutorialsEndedOnce([ended = std::move(_ended)] {
        if (ended) ended();
    }));
}

}  // namespace Velmora::Tutorial
