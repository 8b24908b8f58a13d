/*
 * Assembles a whole dialog display in code and drives it from the keyboard and the pad. Build runs
 * once, on the first need, and hangs the canvas, the speakers' views, the choice holder, the
 * outcome panel and the hint row around one DialogChoiceController. PlayEvent hands an event to
 * that controller; its outcomes go to the panel, whose acknowledgement tells the controller to go
 * on, and its completion is raised again with the event's id. Update gives the frame's input to
 * one taker: the panel if it is up, else the choices, else the current line.
 */
#include "6_screens/events/view/DialogScreen.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/events/CustomTriggerController.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogHost.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/AnimatedDialogView.h"
#include "6_screens/events/view/DialogChoiceView.h"
#include "6_screens/events/view/DialogClickListener.h"
#include "6_screens/events/view/GameDialogHost.h"
#include "6_screens/events/view/IllustratedDialogView.h"
#include "6_screens/events/view/OutcomeResultUI.h"
#include "6_screens/events/view/UIShape.h"

#include <algorithm>

namespace Velmora::Dialogs {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;

// A key's place here is the index of the choice it picks, so the order matters; a tenth choice has
// no digit and is reached by moving the focus.
constexpr Engine::KeyCode DIGITS[] = {
    Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2, Engine::KeyCode::Alpha3,
    Engine::KeyCode::Alpha4, Engine::KeyCode::Alpha5, Engine::KeyCode::Alpha6,
    Engine::KeyCode::Alpha7, Engine::KeyCode::Alpha8, Engine::KeyCode::Alpha9};

}  // namespace

DialogScreen* DialogScreen::Current() {
    return Engine::SceneManager::FindFirstActive<DialogScreen>();
}

// These settings shape what Build creates, so they have to be read before the first call that
// builds.
void DialogScreen::Read(Engine::FieldReader& fields) {
    fields.Read("eventId", eventId);
    fields.Read("backdrop", backdrop);
    fields.Read("hostsOutcomes", hostsOutcomes);
    fields.Read("sortingOrder", sortingOrder);
    if (const Engine::Json* list = fields.Raw("animatedViews")) {
        // A list that is present replaces the views set before instead of adding to them. A value
        // that is not a list leaves none: the loop then runs over an empty array and the report
        // follows it.
        animatedViews.clear();
        for (const Engine::Json& entry : list->is_array() ? *list : Engine::Json::array()) {
            const bool valid = entry.is_object() && entry.contains("key") && entry["key"].is_string() &&
                               entry.contains("template") && entry["template"].is_string();
            // One bad entry costs only itself; the valid ones before and after it are kept.
            if (!valid) {
                fields.Report("an entry of \"animatedViews\" is not { \"key\", \"template\" }");
                continue;
            }
            animatedViews.push_back({entry["key"].get<std::string>(), entry["template"].get<std::string>()});
        }
        if (!list->is_array()) fields.Report("\"animatedViews\" is not a list");
    }
}

// Building on demand lets a caller reach the controller, to subscribe for instance, before Awake
// has run.
DialogChoiceController& DialogScreen::Controller() {
    Build();
    return *controller.Get();
}

Outcomes::OutcomeResultUI& DialogScreen::OutcomePanel() {
    Build();
    return *outcomePanel.Get();
}

// Unlike Controller(), this does not build the screen: asked too early it gives an empty list. The
// cast drops empty handles along with views of another type.
std::vector<DialogChoiceView*> DialogScreen::ChoiceViews() {
    std::vector<DialogChoiceView*> found;
    if (!controller) return found;
    for (const auto& handle : controller->ChoiceViews()) {
        if (auto* view = dynamic_cast<DialogChoiceView*>(handle.Get())) found.push_back(view);
    }
    return found;
}

void DialogScreen::Awake() {
    // A host that is already set stays; the game's own is only the fallback. It is put in place
    // before Build creates the components that may ask for it.
    if (DialogHost::Get() == nullptr) DialogHost::Set(&GameDialogHost::Instance());
    Build();
}

void DialogScreen::BuildBackdrop(Engine::GameObject& canvasObject) {
    W::FillWith(canvasObject, "Background", Palette::SPACE);
    W::StarField(W::Fill(canvasObject, "Stars"), {1280, 720}, 90, Widgets::StarSpread::GoldenBands);
    Engine::GameObject& planet = W::Placed(canvasObject, "Planet", {1, 0}, {1, 0}, {520, 520}, {140, -250});
    auto& planetShape = planet.AddComponent<UIShape>();
    planetShape.AddDisc({260, 260}, 260, Palette::WithAlpha(Palette::ACCENT, 0.10f), 72);
    // Same centre as the disc before and a radius 10 smaller, so a faint accent ring 10 wide is
    // left showing around the opaque body.
    planetShape.AddDisc({260, 260}, 250, Palette::WithAlpha(Palette::PANEL, 1.0f), 72);
    planetShape.AddDisc({236, 250}, 226, Palette::WithAlpha(Palette::NEUTRAL, 0.08f), 72);
}

// Creates the canvas children from back to front: backdrop, click overlay, views, choices, outcome
// panel, hints. A new layer belongs at its depth in that order. The settings are read here once,
// so changing one afterwards has no effect unless its setter also updates the built objects, as
// SetHintsAtTheFoot does.
void DialogScreen::Build() {
    if (built) return;
    // Set before the work starts, so a call that comes back through Controller() or PlayEvent
    // while the parts wake cannot build a second set.
    built = true;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& canvasObject = root.CreateChild("Canvas");
    canvasObject.UseTransform<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    canvasObject.AddComponent<Engine::GraphicRaycaster>();

    // The backdrop: deep space, a faint star field and the rim of a planet low on the right.
    if (backdrop) BuildBackdrop(canvasObject);

    // The speakers' views: the first key's, and the default one for every other speaker.
    auto& choices = root.AddComponent<DialogChoiceController>();
    controller = Engine::ObjectHandle<DialogChoiceController>(choices);

    // Behind the views, a click anywhere reads on; clicks on the views' texts come up to the
    // canvas, where the listener is.
    auto& overlay = W::Fill(canvasObject, "ClickOverlay").AddComponent<Engine::UIImage>();
    // Fully transparent: the image is there to be hit by clicks, and the listener switches its
    // raycastTarget with the dialog.
    overlay.color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& clicks = canvasObject.AddComponent<DialogClickListener>();
    // Both handles are filled in here because the listener's Start reads them once; without the
    // controller it would subscribe to nothing and leave the overlay off.
    clicks.dialogController = Engine::ObjectHandle<DialogChoiceController>(choices);
    clicks.fullScreenOverlay = Engine::ObjectHandle<Engine::UIImage>(overlay);
    auto& triggers = root.AddComponent<CustomTriggerController>();
    choices.customTriggerController = Engine::ObjectHandle<CustomTriggerController>(triggers);
    // Views wake once their settings are in, then join the controller, which is awake already.
    const auto addView = [&](const std::string& _key) -> IllustratedDialogView& {
        Engine::GameObject& object = W::Fill(canvasObject, "View " + _key);
        object.SetActive(false);
        auto& view = object.AddComponent<IllustratedDialogView>();
        view.key = _key;
        // The narrator's view has neither portrait nor name; a view made for another key has both.
        view.showPortrait = _key != "NARRATOR";
        view.showSpeakerName = view.showPortrait;
        object.SetActive(true);
        choices.AddView(view);
        return view;
    };
    for (const std::string& key : speakerKeys) addView(key);
    // The animated frames, each from its template; a missing or broken template leaves the speaker
    // to an illustrated view.
    for (const AnimatedSpeakerView& animated : animatedViews) {
        const auto* viewTemplate =
            GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, animated.templateId);
        Engine::GameObject* copy =
            viewTemplate != nullptr ? viewTemplate->InstantiateInSync(&canvasObject, false) : nullptr;
        AnimatedDialogView* view = copy != nullptr ? copy->GetComponent<AnimatedDialogView>() : nullptr;
        // A null view stands for three failures: no such definition, no copy made from it, or a
        // copy without the component. They share one report and one fallback, so the speaker still
        // gets a view under its own key.
        if (view == nullptr) {
            Engine::PlatformLog::Assert("No animated dialog view template \"" + animated.templateId +
                                        "\" for the speaker " + animated.key +
                                        ": its lines go to an illustrated view");
            // A copy that lacks the component would otherwise stay under the canvas with no one in
            // charge of it.
            if (copy != nullptr) Engine::EngineObject::Destroy(*copy);
            addView(animated.key);
            continue;
        }
        copy->SetName("View " + animated.key);
        view->key = animated.key;
        copy->SetActive(false);
        choices.AddView(*view);
    }
    // The default view goes through addView like the others, so the controller holds it both in
    // its list of views and as the fallback.
    choices.defaultView =
        Engine::ObjectHandle<DialogView>(addView(std::string(DialogController::DEFAULT_SPEAKER_KEY)));

    Engine::GameObject& holder =
        W::Placed(canvasObject, "Choices", {0.5f, 0.5f}, {0.5f, 1.0f}, {DialogChoiceView::WIDTH, 240});
    choices.choiceViewsContainer = Engine::ObjectHandle<Engine::GameObject>(holder);
    // The factory is stored in the controller and may be called when this screen is gone. It
    // therefore captures a handle and not the bare pointer; with the screen gone a choice is still
    // made, just without the hover link.
    Engine::ObjectHandle<DialogScreen> self(*this);
    choices.choiceViewFactory = [self](Engine::GameObject& _holder) -> AbstractDialogChoiceView* {
        DialogChoiceView& view = DialogChoiceView::Create(_holder);
        // The pointer moves the focus too, so one choice is lit whatever the device.
        DialogScreen* screen = self.Get();
        if (screen == nullptr) return &view;
        // Each new choice adds a subscription, so the ended ones are dropped first; otherwise the
        // list would grow with every entry that offers choices.
        std::erase_if(screen->hoverSubscriptions,
                      [](const Engine::Subscription& _s) { return !_s.Active(); });
        screen->hoverSubscriptions.push_back(view.OnHovered.Subscribe([self](DialogChoiceView& _hovered) {
            if (DialogScreen* owner = self.Get()) owner->Focus(&_hovered);
        }));
        return &view;
    };

    Engine::GameObject& panelObject = W::Fill(canvasObject, "OutcomePanel");
    auto& panel = panelObject.AddComponent<Outcomes::OutcomeResultUI>();
    outcomePanel = Engine::ObjectHandle<Outcomes::OutcomeResultUI>(panel);

    // At the bottom right, clear of the speakers and the choices: the buttons that act on what
    // the dialog waits for (the outcome panel names its own).
    auto& hints = Widgets::ButtonHints::Create(canvasObject, "ButtonHints", {1, 0}, {1, 0}, {360, 24},
                                               {-20, hintsAtTheFoot ? HINTS_FOOT_BOTTOM : HINTS_BOTTOM});
    // ShowHints skips a mode that is already set, so this hidden start has to agree with the value
    // hintMode begins with.
    hints.gameObject().SetActive(false);
    hintRow = Engine::ObjectHandle<Widgets::ButtonHints>(hints);

    // Both halves of the round trip are wired together: the panel shows the outcome, and its
    // acknowledgement moves the dialog on. Without hostsOutcomes neither is connected, and the
    // outcome is left to another listener.
    if (hostsOutcomes) {
        subscriptions.push_back(choices.OnOutcomeGenerated.Subscribe(
            [this](const Outcomes::OutcomeResult& _result) { OnOutcomeGeneratedCb(_result); }));
        subscriptions.push_back(panel.OnOutcomeAcknowledged.Subscribe([this](const Outcomes::OutcomeResult&) {
            if (controller) controller->Continue(true);
        }));
    }
    subscriptions.push_back(choices.OnDialogCompletedEvent().Subscribe([this] {
        // The id is copied because a handler may call PlayEvent at once and overwrite
        // playingEventId while the event is still being raised. An empty id, when nothing was
        // started through PlayEvent, raises nothing.
        const std::string finished = playingEventId;
        if (!finished.empty()) OnEventCompleted.Raise(finished);
    }));
}

void DialogScreen::Start() {
    // With no id set the screen stays idle until PlayEvent is called.
    if (!eventId.empty()) PlayEvent(eventId);
}

// The order counts: the id is noted and the randomizer replaced before the start, so a dialog that
// completes during StartWithEventId still reports the right id. A null randomizer is passed on as
// it is.
void DialogScreen::PlayEvent(const std::string& _eventId,
                             std::shared_ptr<Tools::SeededRandomizer> _randomizer) {
    Build();
    playingEventId = _eventId;
    controller->OverwriteRandomizer(std::move(_randomizer));
    controller->StartWithEventId(_eventId);
}

// A single fight among the items decides the context for the whole panel: with the fight second of
// three, the flag goes false, true, true. A result without items counts as a plain event outcome.
void DialogScreen::OnOutcomeGeneratedCb(const Outcomes::OutcomeResult& _result) {
    bool fight = false;
    for (const Outcomes::OutcomeItem& item : _result.OutcomeItems())
        fight = fight || item.type == Outcomes::OutcomeItemType::Fight;
    // The fight itself is for the screen that hosts fights; here it is announced.
    outcomePanel->Init(
        _result, fight ? Outcomes::OutcomeContext::PrepareToFight : Outcomes::OutcomeContext::EventOutcome);
}

void DialogScreen::SetHintsAtTheFoot(bool _atTheFoot) {
    // Kept even when the row does not exist yet, since Build reads it to place the row.
    hintsAtTheFoot = _atTheFoot;
    if (Widgets::ButtonHints* row = hintRow.Get())
        Widgets::WidgetKit::RectOf(row->gameObject())
            .SetAnchoredPosition({-20, _atTheFoot ? HINTS_FOOT_BOTTOM : HINTS_BOTTOM});
}

void DialogScreen::ShowHints(HintMode _mode) {
    Widgets::ButtonHints* row = hintRow.Get();
    // Update calls this every frame, so the texts are set only when the mode changes. While there
    // is no row the mode is not recorded either, and a later call can still apply it.
    if (row == nullptr || _mode == hintMode) return;
    hintMode = _mode;
    switch (_mode) {
        case HintMode::Choices:
            row->SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                           {"Validate", "velx.hints.select"}});
            break;
        case HintMode::Continue:
            row->SetHints({{"Validate", "velx.hints.continue"}});
            break;
        case HintMode::None:
            break;
    }
    row->gameObject().SetActive(_mode != HintMode::None);
}

void DialogScreen::Update() {
    DialogChoiceController* choices = controller.Get();
    Outcomes::OutcomeResultUI* panel = outcomePanel.Get();
    // While the panel is up no key is read here, so the press that acknowledges an outcome does
    // not also move the dialog on.
    if (choices == nullptr || panel == nullptr || !panel->IsHiddenOrHidding()) {
        ShowHints(HintMode::None);
        return;
    }
    if (choices->HasChoiceDisplayed()) {
        ShowHints(HintMode::Choices);
        // The frame's choices in scratch lists kept from frame to frame.
        shownChoices.clear();
        for (const auto& handle : choices->ChoiceViews()) {
            if (auto* view = dynamic_cast<DialogChoiceView*>(handle.Get())) shownChoices.push_back(view);
        }
        // Digits count the choices shown, not those that can be taken: with the second greyed, 3
        // still means the third line. The return skips NavigateChoices, so one frame cannot click
        // by digit and by validation both.
        for (std::size_t i = 0; i < shownChoices.size() && i < std::size(DIGITS); ++i) {
            if (Engine::Input::GetKeyDown(DIGITS[i])) {
                shownChoices[i]->ClickView();
                return;
            }
        }
        NavigateChoices();
        return;
    }
    // No choice is on display any more, so none may keep the focus when the next list comes up.
    Focus(nullptr);
    ShowHints(choices->DialogIsActive() && choices->WaitingForUser() ? HintMode::Continue : HintMode::None);
    // The tests above steer the hint only; a press is passed to the controller whether or not the
    // hint is showing.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) ||
        Engine::Input::GetKeyDown(Engine::KeyCode::Return) || UI::InputManager::Pressed("Validate"))
        choices->Continue(false);
}

DialogChoiceView* DialogScreen::FocusedChoice() {
    return focusedChoice.Get();
}

// The one place where the focus changes hands, for pointer and keys alike, which keeps at most one
// choice lit. The old one is put back before the new one is lit, and null simply clears the focus.
void DialogScreen::Focus(DialogChoiceView* _view) {
    DialogChoiceView* current = focusedChoice.Get();
    if (current == _view) return;
    if (current != nullptr) current->SetFocused(false);
    focusedChoice = _view != nullptr ? Engine::ObjectHandle<DialogChoiceView>(*_view)
                                     : Engine::ObjectHandle<DialogChoiceView>();
    if (_view != nullptr) _view->SetFocused(true);
}

void DialogScreen::NavigateChoices() {
    // The list takes input once every choice has arrived.
    std::vector<DialogChoiceView*>& takeable = takeableChoices;
    takeable.clear();
    // Rebuilt each frame, because a choice can stop being available to take between two frames.
    for (DialogChoiceView* view : shownChoices) {
        if (view->CanBeTaken()) takeable.push_back(view);
    }
    if (takeable.empty()) {
        Focus(nullptr);
        return;
    }
    // Finds nothing when there is no focus yet, and also when the focused choice can no longer be
    // taken; either way the focus goes to the first and this frame does no more.
    const auto at = std::find(takeable.begin(), takeable.end(), focusedChoice.Get());
    // The first choice that can be taken has the focus as the list comes up.
    if (at == takeable.end()) {
        Focus(takeable.front());
        return;
    }
    const Engine::InputActionState& vertical =
        UI::InputManager::ActionState(UI::InputManager::ACTION_MAIN_AXIS_V);
    // Zero is ruled out because the step below would treat it as a move down.
    if (UI::InputManager::InputsAreEnabled() && vertical.Repeating() && vertical.Value() != 0.0f) {
        const std::ptrdiff_t index = at - takeable.begin();
        // Going up adds count - 1 instead of subtracting 1, which keeps the remainder from turning
        // negative. With three choices, up from 0 gives (0 + 2) % 3 = 2 and down from 2 gives (2 +
        // 1) % 3 = 0.
        const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(takeable.size());
        // Up the list is up on the stick; the ends wrap round.
        const std::ptrdiff_t next = (index + (vertical.Value() > 0.0f ? count - 1 : 1)) % count;
        Focus(takeable[static_cast<std::size_t>(next)]);
        return;
    }
    // Reached only when the focus did not move in this frame, so what is validated is the choice
    // the player already saw lit.
    if (UI::InputManager::HasValidationKeyDown()) (*at)->ClickView();
}

void DialogScreen::OnDestroy() {
    // These callbacks hold a bare pointer to the screen, so they must end with it.
    subscriptions.clear();
    hoverSubscriptions.clear();
}

}  // namespace Velmora::Dialogs
