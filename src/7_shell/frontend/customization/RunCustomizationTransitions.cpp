// The windows of the run customization screen coming in and out, which input context listens, and
// the links of gamepad and keyboard navigation.
#include "7_shell/frontend/customization/RunCustomizationController.h"

#include "7_shell/frontend/UITweens.h"
#include "7_shell/frontend/customization/BattleshipButtonUI.h"
#include "7_shell/frontend/customization/DifficultyController.h"
#include "7_shell/frontend/customization/OfficerLockableUI.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/TextTween.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/UpgradeListUI.h"

namespace Velmora::Customization {

namespace {

using FrontEnd::UITweens;
using Tools::Internationalization::i18n;

// Timing base for the sequences below. In a window switch the outgoing side runs from 0 to D and
// the incoming side from FAST to FAST + D, so the two overlap when FAST is shorter than D.
// Callbacks that tidy up are inserted at FAST + D, when the incoming slide ends.
constexpr float D = RunCustomizationController::TRANSITION_DURATION;
constexpr float FAST = RunCustomizationController::FAST_TRANSITION_DURATION;
constexpr float START = RunCustomizationController::START_TRANSITION_DURATION;

// Accepts null and passes it on, so the helpers built on it can take the result of a handle's
// Get() without a check at the call site.
Engine::GameObject* ObjectOf(Engine::Component* _component) {
    return _component != nullptr ? &_component->gameObject() : nullptr;
}

Engine::ObjectHandle<Engine::GameObject> HandleOf(Engine::Component* _component) {
    return Engine::ObjectHandle<Engine::GameObject>(ObjectOf(_component));
}

// The handle is empty when the component is null or its object has no CanvasGroup. Callers test
// Get() before they touch the group.
Engine::ObjectHandle<Engine::CanvasGroup> GroupOf(Engine::Component* _component) {
    Engine::GameObject* object = ObjectOf(_component);
    return Engine::ObjectHandle<Engine::CanvasGroup>(
        object != nullptr ? object->GetComponent<Engine::CanvasGroup>() : nullptr);
}

// Gives (0, 0) when the object is null or has no RectTransform. Place() skips such an object too,
// so a home captured from a missing window does no harm when it is put back later.
Engine::Vector2 PositionOf(Engine::GameObject* _object) {
    Engine::RectTransform* rect = UITweens::Rect(_object);
    return rect != nullptr ? rect->AnchoredPosition() : Engine::Vector2{};
}

void Place(Engine::GameObject* _object, Engine::Vector2 _position) {
    if (Engine::RectTransform* rect = UITweens::Rect(_object)) rect->SetAnchoredPosition(_position);
}

void SetAlpha(Engine::Component* _component, float _alpha) {
    if (Engine::CanvasGroup* group = GroupOf(_component).Get()) group->alpha = _alpha;
}

void Activate(Engine::Component* _component, bool _active) {
    if (Engine::GameObject* object = ObjectOf(_component)) object->SetActive(_active);
}

// Fades and slides `_component` out by `_offset` from its position, from `_at`.
void Leave(Engine::SequenceHandle& _sequence, float _at, Engine::Component* _component,
           Engine::Vector2 _offset) {
    Engine::GameObject* object = ObjectOf(_component);
    if (object == nullptr) return;
    const Engine::Vector2 from = PositionOf(object);
    _sequence.Insert(_at, UITweens::Fade(GroupOf(_component), 0.0f, D));
    _sequence.Insert(_at,
                     UITweens::MoveTo(HandleOf(_component), {from.x + _offset.x, from.y + _offset.y}, D));
}

// Places `_component` at `_home` + `_offset` with alpha 0, then fades it in and slides it home.
void Enter(Engine::SequenceHandle& _sequence, float _at, Engine::Component* _component, Engine::Vector2 _home,
           Engine::Vector2 _offset, float _duration) {
    Engine::GameObject* object = ObjectOf(_component);
    if (object == nullptr) return;
    object->SetActive(true);
    SetAlpha(_component, 0.0f);
    Place(object, {_home.x + _offset.x, _home.y + _offset.y});
    _sequence.Insert(_at, UITweens::Fade(GroupOf(_component), 1.0f, _duration));
    _sequence.Insert(_at, UITweens::MoveTo(HandleOf(_component), _home, _duration));
}

// Returns an empty list for a null parent. The false argument leaves inactive objects out, so the
// result depends on which windows are shown at that moment and links have to be rebuilt after a
// change.
std::vector<Engine::Selectable*> ActiveSelectablesUnder(Engine::GameObject* _parent) {
    std::vector<Engine::Selectable*> selectables;
    if (_parent != nullptr) _parent->GetComponentsInChildren(selectables, false);
    return selectables;
}

// Replaces the whole navigation of the selectable: a null argument leaves that direction without a
// target. Code that must keep the other directions starts from GetNavigation() instead, as
// RefreshUnitNav() does.
void LinkExplicit(Engine::Selectable& _selectable, Engine::Selectable* _up, Engine::Selectable* _down,
                  Engine::Selectable* _left, Engine::Selectable* _right) {
    Engine::Navigation navigation;
    navigation.mode = Engine::Navigation::Mode::Explicit;
    navigation.selectOnUp = Engine::ObjectHandle<Engine::Selectable>(_up);
    navigation.selectOnDown = Engine::ObjectHandle<Engine::Selectable>(_down);
    navigation.selectOnLeft = Engine::ObjectHandle<Engine::Selectable>(_left);
    navigation.selectOnRight = Engine::ObjectHandle<Engine::Selectable>(_right);
    _selectable.SetNavigation(navigation);
}

}  // namespace

// Runs before a new sequence is built and before window positions are read as homes. A window
// caught in the middle of a slide would otherwise give a shifted home that later transitions keep
// using. The handle is reset so that the member does not refer to the killed sequence.
void RunCustomizationController::CleanWindowChangeSequence(bool _complete) {
    if (windowChangeSequence.IsActive()) windowChangeSequence.Kill(_complete);
    windowChangeSequence = Engine::SequenceHandle();
}

void RunCustomizationController::ChangeIteractability(bool _interactive) {
    // The casts give the braced list one element type, which the range-for needs because the
    // handles point to different classes. Null entries are fine, since GroupOf() turns them into
    // an empty handle. The start panel is not in this list, so its group keeps its current state.
    for (Engine::Component* component :
         {static_cast<Engine::Component*>(shipSelectionWindow.Get()),
          static_cast<Engine::Component*>(officerSelectionWindow.Get()),
          static_cast<Engine::Component*>(battleshipPreview.Get()),
          static_cast<Engine::Component*>(officersSelectionToggleWindow.Get())}) {
        if (Engine::CanvasGroup* group = GroupOf(component).Get()) {
            group->blocksRaycasts = _interactive;
            group->interactable = _interactive;
        }
    }
}

void RunCustomizationController::TypeTitle(Engine::SequenceHandle& _sequence, float _at,
                                           Engine::ObjectHandle<Engine::UIText> _text, std::string _key) {
    // The text is emptied at once, while the typing starts at _at; without this the previous title
    // would stay readable until then. The key is translated when the sequence is built, not when
    // the typing begins.
    if (Engine::UIText* text = _text.Get()) text->SetText("");
    _sequence.Insert(_at, UI::TextTween::Type(
                              [_text](const std::string& _value) {
                                  if (Engine::UIText* text = _text.Get()) text->SetText(_value);
                              },
                              i18n::t(_key), 1.0f, false)
                              .SetUpdate(true));
}

void RunCustomizationController::InitializeInterface() {
    CleanWindowChangeSequence(true);
    windowChangeSequence = Engine::Tweens::Sequence();
    Engine::SequenceHandle& s = windowChangeSequence;
    Activate(officerSelectionWindow.Get(), false);
    if (Engine::GameObject* title = officerSelectionTitleContainer.Get()) title->SetActive(false);
    SetAlpha(shipSelectionWindow.Get(), 0.0f);
    // The alpha is set to 0 after InstantShow(), so the panel starts transparent whatever state
    // the group manager left it in. Enter() then fades it in from there.
    if (UI::UIGroupManager* panel = startPanel.Get()) {
        panel->gameObject().SetActive(true);
        panel->InstantShow();
        SetAlpha(panel, 0.0f);
    }
    if (Engine::UIText* warning = globalWarningMessage.Get()) warning->gameObject().SetActive(true);
    Activate(shipSelectionWindow.Get(), true);
    if (UI::UIGroupManager* window = shipSelectionWindow.Get()) window->InstantShow();
    if (UI::UIGroupManager* toggle = officersSelectionToggleWindow.Get()) {
        toggle->gameObject().SetActive(true);
        toggle->InstantShow();
    }
    if (Engine::GameObject* title = shipSelectionTitleContainer.Get()) title->SetActive(true);
    ChangeIteractability(false);
    // Each home is read just before its own Enter(), which moves the window away from it. Taken
    // after the call, a ship window at (0, 0) would report (0, -20) and come to rest there.
    const Engine::Vector2 ship = PositionOf(ObjectOf(shipSelectionWindow.Get()));
    Enter(s, 0.0f, shipSelectionWindow.Get(), ship, {0, -20}, START);
    const Engine::Vector2 start = PositionOf(ObjectOf(startPanel.Get()));
    Enter(s, 0.0f, startPanel.Get(), start, {300, 0}, START);
    const Engine::Vector2 toggle = PositionOf(ObjectOf(officersSelectionToggleWindow.Get()));
    Enter(s, 0.0f, officersSelectionToggleWindow.Get(), toggle, {200, 0}, START);
    // The callbacks capture a raw this, and the sequence may outlive the controller. The weak copy
    // of aliveToken expires with the controller's token, so each callback tests it before touching
    // a member.
    std::weak_ptr<int> alive = aliveToken;
    // Runs when the three slides end. Until interfaceInitialized is set here,
    // ShowOfficerSelectionWindow() and ShowShipSelectionWindow() return at once, which keeps a
    // switch from starting on windows that are still coming in. The input context is enabled
    // before the chosen battleship gets the focus.
    s.InsertCallback(START, [this, alive] {
        if (alive.expired()) return;
        const SaveState* profile = GameState::CurrentSaveState();
        if (profile != nullptr && profile->GetUnlockedBattleshipCount() >= 1)
            CommandCenter::TutorialController::TryStartTutorial("new_battleship_custo", 0.5f, false);
        ChangeIteractability(true);
        interfaceInitialized = true;
        if (UI::InputContext* context = battleshipSelectionInputContext.Get()) context->SetEnabled(true);
        SetSelectedBattleshipAsNavUiSelection();
    });
    TypeTitle(s, START, shipSelectionTitleText, "velx.ui.custo.omega");
    s.SetUpdate(true);
}

void RunCustomizationController::ShowOfficerSelectionWindow() {
    if (!interfaceInitialized || launched) return;
    // Enter() activates the incoming window immediately, while the outgoing one is deactivated at
    // FAST + D. Both windows are therefore active during the slides, and a request for either one
    // returns early until they end.
    if (UI::UIGroupManager* window = officerSelectionWindow.Get();
        window != nullptr && window->gameObject().ActiveSelf())
        return;
    // Read by RefreshStartPanelNav() to choose between the two layouts of links. It stays true
    // until the completion handler has rebuilt the navigation.
    showingOfficers = true;
    // If the focus was in the battleship details, their state is put away first: the upgrade
    // description is hidden, the difficulty controls come back and the detail context stops, so
    // that it does not compete with the officers' context.
    if (UI::InputContext* detail = battleshipDetailInputContext.Get();
        detail != nullptr && detail->Enabled()) {
        if (UI::UIGroupManager* group = upgradeDescriptionGroup.Get()) group->InstantHide(false, false);
        if (DifficultyController* difficulty = difficultyController.Get())
            difficulty->gameObject().SetActive(true);
        Activate(resourcesContainer.Get(), false);
        detail->SetEnabled(false);
    }
    CleanWindowChangeSequence(true);
    windowChangeSequence = Engine::Tweens::Sequence();
    Engine::SequenceHandle& s = windowChangeSequence;
    ChangeIteractability(false);
    if (UI::InputContext* context = battleshipSelectionInputContext.Get()) context->SetEnabled(false);
    // The homes are captured before anything moves so that the callback can put the hidden objects
    // back. ShowShipSelectionWindow() takes the current position of the toggle and of the
    // resources as their home; without the reset, a toggle left at +20 would settle 20 units
    // further right after each round trip.
    const Engine::Vector2 toggleHome = PositionOf(ObjectOf(officersSelectionToggleWindow.Get()));
    const Engine::Vector2 shipHome = PositionOf(ObjectOf(shipSelectionWindow.Get()));
    const Engine::Vector2 resourcesHome = PositionOf(ObjectOf(resourcesContainer.Get()));
    const Engine::Vector2 titleHome = PositionOf(shipSelectionTitleContainer.Get());
    Leave(s, 0.0f, officersSelectionToggleWindow.Get(), {20, 0});
    Leave(s, 0.0f, shipSelectionWindow.Get(), {0, -20});
    s.Insert(0.0f, UITweens::MoveTo(shipSelectionTitleContainer, {titleHome.x, titleHome.y + 50}, D));
    Leave(s, 0.0f, resourcesContainer.Get(), {20, 0});
    if (UI::InputContext* context = officerSelectionInputContext.Get()) context->SetEnabled(false);
    if (UI::UIGroupManager* window = officerSelectionWindow.Get()) window->InstantShow();
    // The officer window comes in at the ship window's home, so both occupy the same place on
    // screen. The way back does the same with the officer window's home.
    Enter(s, FAST, officerSelectionWindow.Get(), shipHome, {0, -20}, D);
    std::weak_ptr<int> alive = aliveToken;
    // The outgoing slides have ended by now, so the objects can be hidden and moved home without a
    // visible jump. Pointer input returns here, but the officers' input context waits for the end
    // of the whole sequence, including the typed title.
    s.InsertCallback(FAST + D, [this, alive, shipHome, toggleHome, resourcesHome, titleHome] {
        if (alive.expired()) return;
        Activate(shipSelectionWindow.Get(), false);
        Place(ObjectOf(shipSelectionWindow.Get()), shipHome);
        if (Engine::GameObject* title = shipSelectionTitleContainer.Get()) {
            title->SetActive(false);
            Place(title, titleHome);
        }
        Place(ObjectOf(officersSelectionToggleWindow.Get()), toggleHome);
        Activate(officersSelectionToggleWindow.Get(), false);
        Place(ObjectOf(resourcesContainer.Get()), resourcesHome);
        Activate(resourcesContainer.Get(), false);
        ChangeIteractability(true);
    });
    // The officers' title takes the place of the ship title while that one still slides up by 50.
    // They do not overlap as text, because TypeTitle() empties the new title in this same call and
    // starts typing at D.
    if (Engine::GameObject* title = officerSelectionTitleContainer.Get()) {
        Place(title, titleHome);
        title->SetActive(true);
    }
    TypeTitle(s, D, officerSelectionTitleText, "velx.ui.custo.clonning");
    if (UI::UIGroupManager* preview = battleshipPreview.Get()) {
        const Engine::Vector2 home = PositionOf(ObjectOf(preview));
        preview->InstantShow();
        // The holder contains copies of battleship buttons. Their hull bars are brought up to date
        // before the preview fades in; children without a BattleshipButtonUI are skipped.
        if (Engine::GameObject* holder = battleshipPreviewHolder.Get())
            for (std::size_t i = 0; i < holder->ChildCount(); ++i)
                if (auto* copy = holder->GetChild(i)->GetComponent<BattleshipButtonUI>())
                    copy->RefreshHullBars();
        Enter(s, FAST, preview, home, {20, 0}, D);
    }
    // The order matters. RefreshOfficerUINavigation() comes before the context is enabled, because
    // it sets the context's first selectable, and before showingOfficers is cleared, because it
    // ends in RefreshStartPanelNav(), which reads that flag to link the officers' layout.
    s.OnComplete([this, alive] {
        if (alive.expired()) return;
        RefreshOfficerUINavigation();
        ShowWindowHints(true);
        if (UI::InputContext* context = officerSelectionInputContext.Get()) context->SetEnabled(true);
        const SaveState* profile = GameState::CurrentSaveState();
        if (profile != nullptr && profile->GetUnlockedOfficerCount() >= 1)
            CommandCenter::TutorialController::TryStartTutorial("special_officer_custo", 0.5f, false);
        if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole())
            CommandCenter::TutorialController::TryStartTutorial("info_officer_custo", 0.5f, false);
        showingOfficers = false;
    });
    s.SetUpdate(true);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::OfficerSelectionWindow);
    if (InfoPanels::UnitInfoPopupUI* popup = unitInfoPopupUI.Get()) popup->Hide(-1.0f);
}

void RunCustomizationController::ShowShipSelectionWindow() {
    if (!interfaceInitialized || launched) return;
    if (UI::UIGroupManager* window = shipSelectionWindow.Get();
        window != nullptr && window->gameObject().ActiveSelf())
        return;
    SetOfficersToSelected();
    CleanWindowChangeSequence(true);
    windowChangeSequence = Engine::Tweens::Sequence();
    Engine::SequenceHandle& s = windowChangeSequence;
    // Both contexts are off during the slides, so pad and keyboard cannot act on a window that is
    // leaving. The ship context comes back in the completion handler.
    if (UI::InputContext* context = battleshipSelectionInputContext.Get()) context->SetEnabled(false);
    if (UI::InputContext* context = officerSelectionInputContext.Get()) context->SetEnabled(false);
    ChangeIteractability(false);
    // Captured before the slides for the same reason as in the other direction: the preview's next
    // entrance reads its current position as home, so the callback must undo the shift of 20 made
    // by Leave().
    const Engine::Vector2 previewHome = PositionOf(ObjectOf(battleshipPreview.Get()));
    const Engine::Vector2 officerHome = PositionOf(ObjectOf(officerSelectionWindow.Get()));
    const Engine::Vector2 titleHome = PositionOf(officerSelectionTitleContainer.Get());
    Leave(s, 0.0f, battleshipPreview.Get(), {20, 0});
    Leave(s, 0.0f, officerSelectionWindow.Get(), {0, -20});
    s.Insert(0.0f, UITweens::MoveTo(officerSelectionTitleContainer, {titleHome.x, titleHome.y + 50}, D));
    if (UI::UIGroupManager* window = shipSelectionWindow.Get()) window->InstantShow();
    Enter(s, FAST, shipSelectionWindow.Get(), officerHome, {0, -20}, D);
    // Resources and toggle were deactivated at their homes by the officers' transition, so their
    // current positions are valid homes. The argument is evaluated before Enter() displaces the
    // object.
    if (UI::UIGroupManager* resources = resourcesContainer.Get()) {
        resources->InstantShow();
        Enter(s, FAST, resources, PositionOf(ObjectOf(resources)), {20, 0}, D);
    }
    std::weak_ptr<int> alive = aliveToken;
    s.InsertCallback(FAST + D, [this, alive, officerHome, previewHome, titleHome] {
        if (alive.expired()) return;
        Activate(officerSelectionWindow.Get(), false);
        Place(ObjectOf(officerSelectionWindow.Get()), officerHome);
        if (Engine::GameObject* title = officerSelectionTitleContainer.Get()) {
            title->SetActive(false);
            Place(title, titleHome);
        }
        Place(ObjectOf(battleshipPreview.Get()), previewHome);
        Activate(battleshipPreview.Get(), false);
        RefreshUnitNav();
        ChangeIteractability(true);
    });
    if (Engine::GameObject* title = shipSelectionTitleContainer.Get()) {
        Place(title, titleHome);
        title->SetActive(true);
    }
    TypeTitle(s, D, shipSelectionTitleText, "velx.ui.custo.omega");
    if (UI::UIGroupManager* toggle = officersSelectionToggleWindow.Get()) {
        toggle->InstantShow();
        Enter(s, FAST, toggle, PositionOf(ObjectOf(toggle)), {20, 0}, D);
    }
    s.OnComplete([this, alive] {
        if (alive.expired()) return;
        if (UI::InputContext* context = battleshipSelectionInputContext.Get()) context->SetEnabled(true);
    });
    s.SetUpdate(true);
    ShowWindowHints(false);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::ShipSelectionWindow);
    // Replays the last inspected element with its stored hover flag, so the inspection state
    // matches what was shown before the officers' window opened. If that element is gone, the
    // handle is empty and nothing is replayed.
    if (Engine::Component* last = lastInspectedElement.Get())
        OnInspectableElementHoveredCb(*last, lastInspectedSetHovered, false);
    // The ship context is still disabled here. This call also stores the chosen battleship as its
    // first selectable, so the context starts on that button when the completion handler enables
    // it.
    SetSelectedBattleshipAsNavUiSelection();
}

void RunCustomizationController::ShowLoadingScreen() {
    CleanWindowChangeSequence(true);
    windowChangeSequence = Engine::Tweens::Sequence();
    Engine::SequenceHandle& s = windowChangeSequence;
    // Set for the length of the fade, so that neither window can be switched in while the screen
    // is leaving. The callback at D clears it just before it calls Launch(true).
    launched = true;
    ChangeIteractability(false);
    for (UI::InputContext* context : {battleshipSelectionInputContext.Get(),
                                      officerSelectionInputContext.Get(), battleshipDetailInputContext.Get()})
        if (context != nullptr) context->SetEnabled(false);
    // The launch can come from either window, so the one that is active decides which pair slides
    // out. The start panel leaves in both cases.
    const bool officers =
        officerSelectionWindow.Get() != nullptr && officerSelectionWindow.Get()->gameObject().ActiveSelf();
    if (officers) {
        Leave(s, 0.0f, battleshipPreview.Get(), {20, 0});
        Leave(s, 0.0f, officerSelectionWindow.Get(), {0, -20});
    } else {
        Leave(s, 0.0f, officersSelectionToggleWindow.Get(), {20, 0});
        Leave(s, 0.0f, shipSelectionWindow.Get(), {0, -20});
    }
    Leave(s, 0.0f, startPanel.Get(), {300, 0});
    std::weak_ptr<int> alive = aliveToken;
    s.InsertCallback(D, [this, alive] {
        if (alive.expired()) return;
        for (Engine::Component* component : {static_cast<Engine::Component*>(shipSelectionWindow.Get()),
                                             static_cast<Engine::Component*>(officerSelectionWindow.Get()),
                                             static_cast<Engine::Component*>(startPanel.Get())})
            Activate(component, false);
        for (Engine::GameObject* title :
             {shipSelectionTitleContainer.Get(), officerSelectionTitleContainer.Get()})
            if (title != nullptr) title->SetActive(false);
        if (Engine::UIText* warning = globalWarningMessage.Get()) warning->gameObject().SetActive(false);
        // The root's next state brings the loading screen up as it loads the command centre.
        launched = false;
        Launch(true);
    });
    s.SetUpdate(true);
}

// --- Navigation
// ----------------------------------------------------------------------------------------------

void RunCustomizationController::RefreshOfficerUINavigation() {
    std::vector<Engine::Selectable*> row1 = ActiveSelectablesUnder(officerButtonContainer.Get());
    const std::vector<Engine::Selectable*> specials =
        ActiveSelectablesUnder(specialOfficerButtonContainer.Get());
    // Just the first special officer joins the row, placed after the regular cards: four regular
    // cards and one special give a row of five, with the special one last.
    if (!specials.empty()) row1.push_back(specials.front());
    // Returns true for entries to drop: null, not active and enabled, or not interactable. Both
    // rows are filtered with it before linking, so no link between cards leads to one that cannot
    // take the focus.
    const auto usable = [](Engine::Selectable* _s) {
        return _s == nullptr || !_s->IsActiveAndEnabled() || !_s->IsInteractable();
    };
    std::erase_if(row1, usable);
    std::vector<Engine::Selectable*> row2 = ActiveSelectablesUnder(unlockableOfficersContainer.Get());
    std::erase_if(row2, usable);
    // With an empty first row the context keeps the first selectable it had.
    if (UI::InputContext* context = officerSelectionInputContext.Get(); context != nullptr && !row1.empty())
        context->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&row1.front()->gameObject());
    Engine::Selectable* firstRow2 = row2.empty() ? nullptr : row2.front();
    Engine::Selectable* firstRow1 = row1.empty() ? nullptr : row1.front();
    Engine::Selectable* start = startGameButton.Get();
    // Row one runs left to right and its last card leads on to the start button; down leads to the
    // first card of row two. With cards A, B, C: A goes right to B, B to C, C to the start button,
    // and A has nothing on its left.
    for (std::size_t i = 0; i < row1.size(); ++i)
        LinkExplicit(*row1[i], nullptr, firstRow2, i > 0 ? row1[i - 1] : nullptr,
                     i + 1 < row1.size() ? row1[i + 1] : start);
    // Up from row two goes to the first card of row one, whatever the column. Unlike in row one,
    // the last entry has no target on its right.
    for (std::size_t i = 0; i < row2.size(); ++i)
        LinkExplicit(*row2[i], firstRow1, nullptr, i > 0 ? row2[i - 1] : nullptr,
                     i + 1 < row2.size() ? row2[i + 1] : nullptr);
    RefreshStartPanelNav();
}

void RunCustomizationController::RefreshStartPanelNav() {
    const bool officers = showingOfficers;
    // Where the start panel's buttons go left: the roster's last card, or the chosen battleship.
    Engine::Selectable* left = ButtonOf(GameState::LastSelectedBattleship());
    // In the officers' layout the last entry of the row replaces the battleship as the left
    // target, and an empty row leaves no left target.
    if (officers) {
        std::vector<Engine::Selectable*> row = ActiveSelectablesUnder(officerButtonContainer.Get());
        const std::vector<Engine::Selectable*> specials =
            ActiveSelectablesUnder(specialOfficerButtonContainer.Get());
        if (!specials.empty()) row.push_back(specials.front());
        left = row.empty() ? nullptr : row.back();
    }
    // The officers' button of the ship window: "choose" until the team is full, then "change".
    Engine::Selectable* officerButton = nullptr;
    if (!officers) {
        if (Engine::GameObject* change = changeOfficerButton.Get(); change != nullptr && change->ActiveSelf())
            officerButton = change->GetComponentInChildren<UI::GenericButton>();
        else
            officerButton = chooseOfficerButton.Get();
    }
    std::vector<Engine::Selectable*> column;
    // The column keeps the order start, back to ships, main menu and skips what is not active in
    // the hierarchy. Back to ships counts in the officers' layout alone. In the ship layout the
    // vertical chain is therefore officers' button, start, main menu.
    for (Engine::Selectable* button : {static_cast<Engine::Selectable*>(startGameButton.Get()),
                                       static_cast<Engine::Selectable*>(backToShipsButton.Get()),
                                       static_cast<Engine::Selectable*>(mainMenuButton.Get())})
        if (button != nullptr && button->gameObject().ActiveInHierarchy() &&
            (officers || button != backToShipsButton.Get()))
            column.push_back(button);
    for (std::size_t i = 0; i < column.size(); ++i)
        LinkExplicit(*column[i], i > 0 ? column[i - 1] : officerButton,
                     i + 1 < column.size() ? column[i + 1] : nullptr, left, nullptr);
    // Closes the chain from above: the first button of the column already points up to the
    // officers' button, and this gives that button its way down. In the officers' layout it is
    // null and the step is skipped.
    if (officerButton != nullptr)
        LinkExplicit(*officerButton, nullptr, column.empty() ? nullptr : column.front(), left, nullptr);
    // Down from the end of the battleship list to the officers' button.
    for (const auto& handle : battleshipsList) {
        BattleshipButtonUI* button = handle.Get();
        if (button == nullptr) continue;
        // In the officers' layout this stores an empty handle, which removes the way down from the
        // list. UpdateNav() follows so that the button works with the new target.
        button->selectOnDownAfterList = Engine::ObjectHandle<Engine::Selectable>(officerButton);
        button->UpdateNav(*button, false);
    }
}

// Pairs input actions with translation keys for the window shown. The same actions mean different
// things in the two lists: Back returns to the ships from the officers' window but goes to the
// main menu from the ship window, so the hints must change with each switch.
void RunCustomizationController::ShowWindowHints(bool _officers) {
    Widgets::ButtonHints* hints = buttonHints.Get();
    if (hints == nullptr) return;
    using Widgets::ButtonHint;
    if (_officers) {
        hints->SetHints({{std::string(ButtonHint::MOVE), "velx.hints.move"},
                         {"Validate", "velx.hints.choose"},
                         {"Action1", "velx.hints.officerInfo"},
                         {"Action2", "velx.hints.launch"},
                         {"LeftShoulder1", "velx.hints.easier"},
                         {"RightShoulder1", "velx.hints.harder"},
                         {"Back", "velx.hints.ships"}});
        return;
    }
    hints->SetHints({{std::string(ButtonHint::MOVE), "velx.hints.move"},
                     {"Validate", "velx.hints.select"},
                     {"Action1", "velx.hints.officers"},
                     {"Action2", "velx.hints.launch"},
                     {"LeftShoulder1", "velx.hints.easier"},
                     {"RightShoulder1", "velx.hints.harder"},
                     {"Back", "velx.hints.mainMenu"}});
}

void RunCustomizationController::LateUpdate() {
    // The focus left the details (to the officers' button or the start panel): the ship window's
    // keys take over again from where the focus now is.
    UI::InputContext* detail = battleshipDetailInputContext.Get();
    if (detail == nullptr || !detail->IsListening()) return;
    Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    Engine::GameObject& details = detail->gameObject();
    // Focus on the detail object itself or on one of its children counts as still inside, and no
    // focus at all changes nothing.
    if (selected == nullptr || selected == &details || selected->IsChildOf(details)) return;
    // The override is set before the detail context is disabled, so the ship context already knows
    // the current focus when it takes over and does not jump back to the chosen battleship.
    if (UI::InputContext* ships = battleshipSelectionInputContext.Get())
        ships->FirstSelectableOverride = Engine::ObjectHandle<Engine::GameObject>(selected);
    detail->SetEnabled(false);
}

void RunCustomizationController::RefreshUnitNav() {
    Engine::GameObject* holder = squadronsHolder.Get();
    // The search starts at the holder's parent, so it also finds selectables beside the squadrons.
    // Entries of the upgrade list are removed below, since they serve as the left target and are
    // not part of the vertical chain.
    Engine::GameObject* parent = holder != nullptr ? holder->Parent() : nullptr;
    std::vector<Engine::Selectable*> lines = ActiveSelectablesUnder(parent);
    Engine::Selectable* left = nullptr;
    if (InfoPanels::UpgradeListUI* list = upgradeListUI.Get()) {
        const std::vector<Engine::Selectable*> items = ActiveSelectablesUnder(&list->gameObject());
        if (!items.empty()) left = items.front();
    }
    std::erase_if(lines, [left, this](Engine::Selectable* _s) {
        return _s == left || (upgradeListUI.Get() != nullptr &&
                              _s->gameObject().IsChildOf(upgradeListUI.Get()->gameObject()));
    });
    // Builds a two-way vertical chain from unitsSelectOnUp. With top T and lines A and B: T goes
    // down to A, A up to T and down to B, B up to A. Without a T the first line gets no links from
    // this pass until the second one sets its way down.
    Engine::Selectable* previous = unitsSelectOnUp.Get();
    for (Engine::Selectable* line : lines) {
        if (previous != nullptr) {
            // Starts from the existing navigation, so the links not set here, such as the one to
            // the right, are kept. The mode must be Explicit for the chosen targets to be
            // followed.
            Engine::Navigation navigation = line->GetNavigation();
            navigation.mode = Engine::Navigation::Mode::Explicit;
            navigation.selectOnUp = Engine::ObjectHandle<Engine::Selectable>(previous);
            navigation.selectOnLeft = Engine::ObjectHandle<Engine::Selectable>(left);
            line->SetNavigation(navigation);
            Engine::Navigation above = previous->GetNavigation();
            above.mode = Engine::Navigation::Mode::Explicit;
            above.selectOnDown = Engine::ObjectHandle<Engine::Selectable>(line);
            previous->SetNavigation(above);
        }
        previous = line;
    }
}

void RunCustomizationController::RefreshUpgradeAndMutatorNav() {
    // Runs first because it calls UpdateNav() on the battleship buttons, and the code below adds a
    // right link to one of those same buttons.
    RefreshStartPanelNav();
    BattleshipButtonUI* chosen = ButtonOf(GameState::LastSelectedBattleship());
    Engine::Selectable* left = chosen;
    const std::vector<Engine::Selectable*> lines = ActiveSelectablesUnder(squadronsHolder.Get());
    Engine::Selectable* right = lines.empty() ? nullptr : lines.front();
    if (InfoPanels::UpgradeListUI* list = upgradeListUI.Get()) list->RefreshNav(left, right);
    if (InfoPanels::MutatorUI* mutator = mutatorUi.Get()) {
        // Links the mutator and the chosen battleship in both directions, keeping their other
        // links. This needs a Selectable on the mutator and a chosen button; without either, both
        // stay as they were.
        if (auto* selectable = mutator->gameObject().GetComponent<Engine::Selectable>();
            selectable != nullptr && left != nullptr) {
            Engine::Navigation navigation = selectable->GetNavigation();
            navigation.mode = Engine::Navigation::Mode::Explicit;
            navigation.selectOnLeft = Engine::ObjectHandle<Engine::Selectable>(left);
            selectable->SetNavigation(navigation);
            Engine::Navigation back = left->GetNavigation();
            back.mode = Engine::Navigation::Mode::Explicit;
            back.selectOnRight = Engine::ObjectHandle<Engine::Selectable>(selectable);
            left->SetNavigation(back);
        }
    }
}

void RunCustomizationController::SetSelectedBattleshipAsNavUiSelection() {
    BattleshipButtonUI* button = ButtonOf(GameState::LastSelectedBattleship());
    if (button == nullptr) return;
    // The ship window's keys start on the chosen battleship: when its context starts listening
    // (the frame after), it selects that one instead of clearing the focus.
    if (UI::InputContext* ships = battleshipSelectionInputContext.Get()) {
        ships->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&button->gameObject());
        // LateUpdate() may have stored another object here when the focus left the details.
        // Clearing it lets the first selectable set above decide.
        ships->FirstSelectableOverride.Reset();
    }
    UI::EventSystemTools::SetCurrentSelectedObject(&button->gameObject());
}

// --- Input operations
// -------------------------------------------------------------------------------------------

void RunCustomizationController::NextDifficultyFromPad() {
    DifficultyController* difficulty = difficultyController.Get();
    const RunState* run = GameState::CurrentRunState();
    if (difficulty == nullptr || !difficulty->IsActiveAndEnabled() || run == nullptr) return;
    // Clamped at 3: from 2 it goes to 3, and from 3 it stays, as min(3, 4) is 3.
    // ChangeDifficulty() is called even when the value does not change.
    const int next = std::min(3, static_cast<int>(run->RunDifficulty()) + 1);
    difficulty->ChangeDifficulty(static_cast<Difficulty>(next));
}

void RunCustomizationController::PrevDifficultyFromPad() {
    DifficultyController* difficulty = difficultyController.Get();
    const RunState* run = GameState::CurrentRunState();
    if (difficulty == nullptr || !difficulty->IsActiveAndEnabled() || run == nullptr) return;
    // The lower bound is 1, so a step down from 1 gives max(1, 0) = 1 and the pad cannot reach 0.
    const int previous = std::max(1, static_cast<int>(run->RunDifficulty()) - 1);
    difficulty->ChangeDifficulty(static_cast<Difficulty>(previous));
}

void RunCustomizationController::ToggleCurrentOfficerInfo() {
    Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr) return;
    if (auto* card = selected->GetComponent<OfficerSelectionButton>()) {
        card->ToggleAbilityPanelVisibility();
        return;
    }
    // With the focus on an OfficerLockableUI entry, the command goes to the first active officer
    // card in the special container instead. If there is none, nothing happens.
    if (selected->GetComponent<OfficerLockableUI>() != nullptr) {
        for (Engine::Selectable* candidate : ActiveSelectablesUnder(specialOfficerButtonContainer.Get()))
            if (auto* card = dynamic_cast<OfficerSelectionButton*>(candidate)) {
                card->ToggleAbilityPanelVisibility();
                return;
            }
    }
}

void RunCustomizationController::OnScrollCurrentOfficerInfoFromInput(int _direction) {
    Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr) return;
    // Picks its target as ToggleCurrentOfficerInfo() does, so scrolling reaches the same panel
    // that the toggle opened.
    if (auto* card = selected->GetComponent<OfficerSelectionButton>()) {
        card->ScrollAbilityPanel(_direction);
        return;
    }
    if (selected->GetComponent<OfficerLockableUI>() != nullptr) {
        for (Engine::Selectable* candidate : ActiveSelectablesUnder(specialOfficerButtonContainer.Get()))
            if (auto* card = dynamic_cast<OfficerSelectionButton*>(candidate)) {
                card->ScrollAbilityPanel(_direction);
                return;
            }
    }
}

void RunCustomizationController::OnBrowseBattleshipDetailsFromInput() {
    // Only from the battleship list: elsewhere right moves the focus along its links.
    Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr || selected->GetComponent<BattleshipButtonUI>() == nullptr) return;
    UI::InputContext* detail = battleshipDetailInputContext.Get();
    if (detail == nullptr) return;
    Engine::GameObject* first = nullptr;
    // The mutator comes first if it is visible and selectable; otherwise the first active entry of
    // the upgrade list is taken. With neither, the first selectable is emptied, and the context is
    // enabled all the same.
    if (InfoPanels::MutatorUI* mutator = mutatorUi.Get();
        mutator != nullptr && mutator->gameObject().ActiveInHierarchy() &&
        mutator->gameObject().GetComponent<Engine::Selectable>() != nullptr)
        first = &mutator->gameObject();
    if (first == nullptr && upgradeListUI.Get() != nullptr) {
        const std::vector<Engine::Selectable*> items =
            ActiveSelectablesUnder(&upgradeListUI.Get()->gameObject());
        if (!items.empty()) first = &items.front()->gameObject();
    }
    detail->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(first);
    // Drops an earlier override so that the entry chosen above is where the details start. Both
    // are set before the context is enabled, since that is when they are needed.
    detail->FirstSelectableOverride.Reset();
    detail->SetEnabled(true);
}

void RunCustomizationController::OnBackToBattleshipSelectionFromInput() {
    // The detail context is stopped before the focus moves, so LateUpdate() does not take this
    // move for the focus leaving the details and store an override for the ship context.
    if (UI::InputContext* detail = battleshipDetailInputContext.Get()) detail->SetEnabled(false);
    SetSelectedBattleshipAsNavUiSelection();
}

}  // namespace Velmora::Customization
