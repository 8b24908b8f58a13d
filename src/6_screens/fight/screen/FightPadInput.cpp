/*
 * Turns pad and key actions into fight commands, and keeps the dock focus, the grid cursor, the
 * hangar highlight and the modal panel in step with the player controller's selection. Build
 * creates the panel, the hint row and the input component and wires them together through object
 * handles. Update then runs each frame in a fixed order: pointer movement, buttons,
 * FollowSelection, and last the focus frame, the cursor ring and the hints. An open hangar takes
 * the buttons first; otherwise they go to a focused dock, the cursor's cell or the held object.
 * Clicks and hovers on cells pass through the Raycaster, and the resulting selection is picked up
 * by FollowSelection in the same frame through actedThisFrame.
 */
#include "6_screens/fight/screen/FightPadInput.h"
#include "6_screens/fight/screen/FightScreenLayout.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/InputActionName.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IUnitInfoPopupUI.h"
#include "4_game/fight/admirals/player/ModalBattlefieldControllerUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIInput.h"
#include "6_screens/fight/hud/RoomUI.h"
#include "6_screens/fight/hud/SupportDockUI.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/IMovableUnitInfoPopup.h"

#include <algorithm>
#include <cmath>

namespace Velmora::FightScreen {

using Fight::DockUI;
using PlayerStatus::Team;
using UI::InputActionName;
using UI::InputManager;
using Widgets::Palette;
using Widgets::WidgetKit;
using Button = FightPadHints::Button;

namespace {

constexpr float MODAL_WIDTH = 260.0f;
constexpr float MODAL_HEIGHT = 54.0f;
// Under the speed buttons, above the battlefield's top row.
constexpr float MODAL_TOP = 140.0f;
constexpr float HINTS_BOTTOM = FightScreenLayout::PAD_HINTS_BOTTOM;
// Ties the layout's top of the hint row to its bottom plus the row's height of 30, so changing one
// without the others stops the build.
static_assert(FightScreenLayout::PAD_HINTS_TOP == HINTS_BOTTOM + FightPadHints::HEIGHT);
constexpr float HINTS_WIDTH = 624.0f;
constexpr float CARDINAL_THRESHOLD = 15.0f;

bool Pressed(InputActionName _action) {
    return InputManager::ActionState(_action).Down();
}

// A 2 px accent frame over the inside edges of `_parent`.
Engine::GameObject& FocusFrame(Engine::GameObject& _parent) {
    Engine::GameObject& frame = WidgetKit::Fill(_parent, "PadFocus", -3.0f);
    constexpr float edge = 2.0f;
    WidgetKit::Image(WidgetKit::Rect(frame, "Top", {0, 1}, {1, 1}, {0, edge}, {}, {0.5f, 1}),
                     Palette::ACCENT);
    WidgetKit::Image(WidgetKit::Rect(frame, "Bottom", {0, 0}, {1, 0}, {0, edge}, {}, {0.5f, 0}),
                     Palette::ACCENT);
    WidgetKit::Image(WidgetKit::Rect(frame, "Left", {0, 0}, {0, 1}, {edge, 0}, {}, {0, 0.5f}),
                     Palette::ACCENT);
    WidgetKit::Image(WidgetKit::Rect(frame, "Right", {1, 0}, {1, 1}, {edge, 0}, {}, {1, 0.5f}),
                     Palette::ACCENT);
    return frame;
}

// Asks the object itself first, then the unit behind a squadron's visual. An object that gives no
// side, or a visual without a unit, counts as the player's.
Team TeamOf(Fight::ISelectable* _object) {
    if (const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(_object)) return teamed->Team();
    if (auto* viz = dynamic_cast<Fight::IHcoSquadronViz*>(_object)) {
        if (const std::shared_ptr<Fight::HcoSquadron> unit = viz->Squadron()) return unit->Team();
    }
    return Team::player;
}

// The null test is needed because TeamOf answers player for a null object.
bool PlayerOrdersIt(Fight::ISelectable* _object) {
    return _object != nullptr && TeamOf(_object) == Team::player;
}

}  // namespace

FightPadInput::~FightPadInput() = default;

FightPadInput& FightPadInput::Build(Engine::GameObject& _owner, Engine::GameObject& _canvas,
                                    Fight::BattleshipStateUI* _hud, Fight::HexGridUI& _grid,
                                    Fight::BattlefieldUI& _hub, Fight::IUnitInfoPopupUI* _playerCard,
                                    std::function<Fight::IUnitInfoPopupUI*(Team)> _sideCard) {
    using Tools::Internationalization::i18n;
    // The middle of the span from 336 to 960 is 648, which is 8 right of 640. The modal panel and
    // the hint row are both centred on this offset.
    constexpr float centreX = (336.0f + (1280.0f - 320.0f)) * 0.5f - 640.0f;
    // The modal controller's panel over the hint row: the mode and the name of what it holds,
    // and whether waypoints are on.
    Engine::GameObject& panel =
        WidgetKit::Rect(_canvas, "ModalBattlefieldController", {0.5f, 1}, {0.5f, 1},
                        {MODAL_WIDTH, MODAL_HEIGHT}, {centreX, -MODAL_TOP}, {0.5f, 1});
    auto& modal = panel.AddComponent<Fight::ModalBattlefieldControllerUI>();
    Engine::GameObject& body = WidgetKit::Fill(panel, "Container");
    WidgetKit::PanelOn(body, Palette::ACCENT);
    // The body starts transparent and lets raycasts through, so the panel does not catch the
    // pointer over the battlefield.
    auto& group = body.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    Engine::GameObject& title =
        WidgetKit::Rect(body, "ModeTitle", {0, 1}, {1, 1}, {-16, 18}, {0, -3}, {0.5f, 1});
    auto& titleText = WidgetKit::Text(title, "", WidgetKit::SMALL_SIZE, Palette::SECONDARY);
    Engine::GameObject& name =
        WidgetKit::Rect(body, "ObjectName", {0, 0}, {1, 0}, {-16, 22}, {0, 14}, {0.5f, 0});
    auto& nameText = WidgetKit::Text(name, "", WidgetKit::BODY_SIZE, Palette::TEXT);
    Engine::GameObject& waypoints =
        WidgetKit::Rect(body, "WaypointToggle", {0, 0}, {1, 0}, {-16, 14}, {0, 1}, {0.5f, 0});
    auto& toggle = waypoints.AddComponent<Engine::Toggle>();
    toggle.SetIsOn(false, false);
    auto& waypointText = WidgetKit::Text(waypoints, i18n::t("velx.fight.unit.waypoint.deactivated"), 12.0f,
                                         Palette::SECONDARY);
    modal.container = Engine::ObjectHandle<Engine::GameObject>(&body);
    modal.containerGroup = Engine::ObjectHandle<Engine::CanvasGroup>(&group);
    modal.modeTitle = Engine::ObjectHandle<Engine::UIText>(&titleText);
    modal.objectSelectorName = Engine::ObjectHandle<Engine::UIText>(&nameText);
    modal.waypointToggle = Engine::ObjectHandle<Engine::Toggle>(&toggle);
    modal.waypointToggleMessage = Engine::ObjectHandle<Engine::UIText>(&waypointText);
    modal.SetInfoPopup(_playerCard);
    // Only the body is switched off; the controller sits on the panel above it, whose own object
    // stays active.
    body.SetActive(false);

    FightPadHints& hintRow = FightPadHints::Build(_canvas, HINTS_WIDTH, HINTS_BOTTOM, centreX);

    auto& input = _owner.AddComponent<FightPadInput>();
    // Its own context: whatever opens over the fight with a context of its own listens first.
    auto& context = _owner.AddComponent<UI::InputContext>();
    context.setFirstSelectableOnListening = false;
    context.rememberSelection = false;
    input.context = Engine::ObjectHandle<UI::InputContext>(&context);
    input.hud = Engine::ObjectHandle<Fight::BattleshipStateUI>(_hud);
    input.grid = Engine::ObjectHandle<Fight::HexGridUI>(&_grid);
    input.modal = Engine::ObjectHandle<Fight::ModalBattlefieldControllerUI>(&modal);
    input.hints = Engine::ObjectHandle<FightPadHints>(&hintRow);
    input.sideCard = std::move(_sideCard);
    input.hoverCard = _hub.infoPopups.movableUnitInfoPopup;
    // The handler holds a handle rather than a reference, so a pause change that arrives after the
    // panel is destroyed finds null and does nothing.
    const Engine::ObjectHandle<Fight::ModalBattlefieldControllerUI> modalHandle(&modal);
    input.pauseChanged = _hub.OnPauseStatusChanged.Subscribe([modalHandle](bool _paused) {
        if (Fight::ModalBattlefieldControllerUI* controller = modalHandle.Get())
            controller->OnPauseStatusChangedCb(_paused);
    });
    return input;
}

void FightPadInput::OnDestroy() {
    pauseChanged.Reset();
}

// --- Where the focus can go

std::vector<DockUI*> FightPadInput::FocusRing() const {
    // The ring is rebuilt at each call: squadron docks, weapon docks, then the support seats of
    // Hull, Squadrons and Weapons. focusedDock is an index into this order, so changing the order
    // changes what the shoulder buttons reach next.
    std::vector<DockUI*> ring;
    Fight::BattleshipStateUI* panel = hud.Get();
    if (panel == nullptr) return ring;
    const auto add = [&ring](DockUI* _dock) {
        // A dock that is hidden or has no model behind it is left out, so stepping the focus
        // passes over it.
        if (_dock != nullptr && _dock->gameObject().ActiveInHierarchy() && _dock->DockHandle() != nullptr)
            ring.push_back(_dock);
    };
    for (const auto docks : {panel->SquadronDockUIs(), panel->WeaponDockUIs()}) {
        for (Fight::IDockUI* dock : docks) {
            if (auto* input = dynamic_cast<Fight::DockUIInput*>(dock)) add(&input->Button());
        }
    }
    for (const PlayerStatus::BattleshipRoom room :
         {PlayerStatus::BattleshipRoom::Hull, PlayerStatus::BattleshipRoom::Squadrons,
          PlayerStatus::BattleshipRoom::Weapons}) {
        for (Fight::SupportDockUI* seat : panel->Room(room).SupportDockUIs()) {
            if (seat != nullptr && seat->gameObject().ActiveInHierarchy()) add(&seat->GetDockUI());
        }
    }
    return ring;
}

DockUI* FightPadInput::FocusedDock() const {
    // -1 stands for no focus. The ring can also shrink after the index was stored: index 6 in a
    // ring of 5 gives null instead of reading past the end.
    if (focusedDock < 0) return nullptr;
    const std::vector<DockUI*> ring = FocusRing();
    return static_cast<std::size_t>(focusedDock) < ring.size() ? ring[static_cast<std::size_t>(focusedDock)]
                                                               : nullptr;
}

Fight::DeployableCandidatesPanelUI* FightPadInput::OpenHangar() const {
    Fight::BattleshipStateUI* panel = hud.Get();
    if (panel == nullptr) return nullptr;
    // A choice made selects what it put in the dock: the selection takes the buttons from there.
    if (const Fight::PlayerController* player = Fight::PlayerController::Instance();
        player != nullptr && player->SelectedSelectable() != nullptr)
        return nullptr;
    for (Fight::DeployableCandidatesPanelUI* hangar :
         {&panel->SquadronCandidatesPanelUI(), &panel->WeaponCandidatesPanelUI(),
          &panel->OfficerCandidatesPanelUI()}) {
        // A hangar on its way out after a choice no longer takes the buttons.
        if (hangar->ShownOrShowing() && hangar->AttachedDockUI() != nullptr &&
            hangar->AttachedDockUI()->IsLookingAtCandidate())
            return hangar;
    }
    return nullptr;
}

Fight::IHexCellUI* FightPadInput::Cursor() const {
    Fight::HexGridUI* view = grid.Get();
    return view != nullptr ? view->SelectedCell() : nullptr;
}

// --- The frame

bool FightPadInput::Listening() const {
    // Every condition must hold: this input's own context is listening, inputs are enabled, no
    // menu is open, and a battlefield exists with its fight in progress.
    const UI::InputContext* own = context.Get();
    if (own == nullptr || !own->IsListening() || !InputManager::InputsAreEnabled()) return false;
    if (Root::RootScene::MenuIsOpen()) return false;
    const Fight::Battlefield* battlefield = Fight::Battlefield::Instance();
    return battlefield != nullptr &&
           battlefield->CurrentFightState() == Fight::Battlefield::FightState::InProgress;
}

void FightPadInput::Update() {
    // Cleared at the start of the frame, set by the button code below and read by FollowSelection
    // near the end, so it tells a selection made here from one the mouse made.
    actedThisFrame = false;
    const bool listening = Listening();
    // The pointer moved: the mouse takes over from the cursor.
    const Engine::Vector2 delta = Engine::Input::Devices().MouseDelta();
    if (delta.x != 0.0f || delta.y != 0.0f) {
        if (focusedDock >= 0) SetFocus(-1);
        // The remembered dock is forgotten too, so a later B does not bring the focus back after
        // the mouse has taken over.
        returnFocus = -1;
        cursorInUse = false;
    }
    if (listening) {
        // While a hangar is open its branch takes the direction, A and B; the cursor, the docks
        // and the held object get no buttons.
        if (Fight::DeployableCandidatesPanelUI* hangar = OpenHangar()) {
            // The highlight is an index into one hangar's cards and means nothing in another's, so
            // a change of hangar clears it.
            if (hangar != lastHangar) {
                lastHangar = hangar;
                highlightedCard = -1;
            }
            // The cards come as the hangar opens: the first one A can take gets the highlight once
            // it is there (for the pad, or for the keys that opened it; the pointer picks its own card).
            if (highlightedCard < 0 && (UI::ActiveInputDevice::IsPad() || openedByInput))
                HighlightFirstCard(*hangar);
            Engine::Vector2 direction;
            if (MoveRequested(direction)) {
                // The stronger axis decides, with ties going to the horizontal. A push of (0.3,
                // -0.8) is mainly vertical and downward, so it steps forward; (-0.9, 0.2) steps
                // back.
                const bool forward = std::fabs(direction.x) >= std::fabs(direction.y) ? direction.x > 0.0f
                                                                                      : direction.y < 0.0f;
                StepHangar(*hangar, forward ? 1 : -1);
            }
            if (Pressed(InputActionName::Validate)) {
                const std::vector<Fight::DeployableCandidateUI*>& cards = hangar->Cards();
                // The cards may have changed since the highlight was set, so the index, the
                // pointer and the card's own readiness are checked again before it is chosen.
                if (highlightedCard >= 0 && static_cast<std::size_t>(highlightedCard) < cards.size() &&
                    cards[static_cast<std::size_t>(highlightedCard)] != nullptr &&
                    cards[static_cast<std::size_t>(highlightedCard)]->CanCallMainAction()) {
                    // Set before the choice, so the selection it leads to is taken up by the modal
                    // panel at the end of this frame even though the panel is not active yet.
                    actedThisFrame = true;
                    hangar->ChooseCandidate(*cards[static_cast<std::size_t>(highlightedCard)]);
                }
            } else if (Pressed(InputActionName::Back)) {
                if (DockUI* dock = hangar->AttachedDockUI()) dock->HideCandidatesPanel();
            }
        } else {
            // Forgetting the hangar lets the next opening highlight afresh, even if it is the same
            // one. This must come before Validate below, which sets openedByInput when it clicks a
            // dock.
            lastHangar = nullptr;
            highlightedCard = -1;
            openedByInput = false;
            Fight::ModalBattlefieldControllerUI* controller = modal.Get();
            // Read once, before the buttons act, so the branches below agree on whether the panel
            // held something when the frame began.
            const bool holding = controller != nullptr && controller->IsActive();
            Engine::Vector2 direction;
            if (MoveRequested(direction)) MoveCursor(direction);
            if (Pressed(InputActionName::LeftShoulder1) || Pressed(InputActionName::RightShoulder1)) {
                const int step = Pressed(InputActionName::RightShoulder1) ? 1 : -1;
                // With an object of the player's held, the shoulders walk through the deployed
                // objects. With nothing held, or a unit of another side, they step the dock focus
                // instead.
                if (holding && PlayerOrdersIt(controller->AttachedObject())) {
                    actedThisFrame = true;
                    step > 0 ? controller->OnNextObjectClicked() : controller->OnPreviousObjectClicked();
                    HoverCursor();
                } else {
                    StepFocus(step);
                }
            }
            if (Pressed(InputActionName::Validate)) Validate();
            if (Pressed(InputActionName::Back)) Back();
            if (Pressed(InputActionName::CenterLeft)) ShowCard();
            // The card of a held squadron: the left stick press steps through its status bar (the
            // card's squadron block takes the right stick press for its abilities itself).
            if (holding && controller->InfoShowsSquadron() && Pressed(InputActionName::LStickButton)) {
                if (Fight::IUnitInfoPopupUI* card = controller->InfoPopup()) card->NextStatusFromInput();
            }
            if (holding && Pressed(InputActionName::Action1)) controller->OnToggleWaypointFromInput();
            // The same trigger withdraws the held object, or, with nothing held, acts as a right
            // click on the focused dock.
            if (Pressed(InputActionName::LeftShoulder2)) {
                if (holding) {
                    controller->OnUndeployedClicked();
                } else if (DockUI* dock = FocusedDock()) {
                    dock->ClickRight();
                }
            }
            if (holding && (Pressed(InputActionName::RStickRight) || Pressed(InputActionName::RStickLeft))) {
                Pressed(InputActionName::RStickRight) ? controller->OnNextTargetFromInput()
                                                      : controller->OnPrevTargetFromInput();
                HoverCursor();
            }
        }
    }
    // Runs even when the input is not listening, so the panel still lets go of a selection that
    // ended meanwhile. It comes after the buttons because it depends on what they selected.
    FollowSelection();
    // When not listening, the focus frame, the cursor ring and the hints are all hidden by passing
    // null, false and an empty list; focusedDock itself is kept for later.
    ShowFocus(listening ? FocusedDock() : nullptr);
    ShowCursor(listening && cursorInUse);
    if (FightPadHints* row = hints.Get()) {
        row->Set(listening && UI::ActiveInputDevice::IsPad() ? CurrentHints()
                                                             : std::vector<FightPadHints::Hint>{});
    }
}

// The modal controller holds the selection this input made, and lets it go with it.
void FightPadInput::FollowSelection() {
    Fight::ModalBattlefieldControllerUI* controller = modal.Get();
    Fight::PlayerController* player = Fight::PlayerController::Instance();
    if (controller == nullptr || player == nullptr) return;
    Fight::ISelectable* selection = player->SelectedSelectable();
    // An unchanged selection needs no new attachment, only fresh figures on the card while the
    // panel is active.
    if (selection == followed.Get()) {
        if (controller->IsActive() && selection != nullptr) controller->RefreshInfo();
        return;
    }
    if (selection == nullptr) {
        // The reference is cleared before the panel hides, so the next selection counts as new
        // even when it is the same object.
        followed = Fight::SelectableRef();
        if (controller->IsActive()) {
            controller->HideInfo();
            controller->Hide(true);
        }
        return;
    }
    // A selection of the mouse's is the desktop's: the panel lets it be.
    if (!actedThisFrame && !controller->IsActive()) return;
    // Recorded only once the panel takes the selection. A mouse selection that was passed over
    // above still differs from followed, so a later frame in which this input acts can take it up.
    followed = Fight::SelectableRef(selection);
    controller->Attach(selection, TeamOf(selection));
    controller->Show(true);
    // The dock focus ends because the buttons now serve the held object; returnFocus still
    // remembers the dock for Back.
    SetFocus(-1);
    // The held object needs a cell to aim at. A zero direction places the cursor when there is
    // none, while an existing cursor stays and only renews its hover.
    if (Cursor() == nullptr) {
        MoveCursor({0.0f, 0.0f});
    } else {
        HoverCursor();
    }
}

// --- Docks

void FightPadInput::StepFocus(int _direction) {
    const std::vector<DockUI*> ring = FocusRing();
    if (ring.empty()) return;
    const int count = static_cast<int>(ring.size());
    // With five docks and no focus, a step right starts at 0 and a step left at 4. From 4 a step
    // right gives 5, which wraps to 0; from 0 a step left gives -1, which wraps to 4.
    int next = focusedDock < 0 ? (_direction > 0 ? 0 : count - 1) : focusedDock + _direction;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    SetFocus(next);
}

void FightPadInput::SetFocus(int _index) {
    focusedDock = _index;
}

void FightPadInput::ShowFocus(DockUI* _dock) {
    bool found = false;
    // A dock gets its frame once, and the frame is then switched on and off. This loop turns off
    // the frames of other docks and notes whether the wanted one already has its own.
    for (auto& [dock, frame] : focusFrames) {
        Engine::GameObject* object = frame.Get();
        if (object == nullptr) continue;
        // The null test keeps the handle of a destroyed dock from matching when no dock is to be
        // shown.
        const bool on = dock.Get() != nullptr && dock.Get() == _dock;
        found = found || on;
        if (object->ActiveSelf() != on) object->SetActive(on);
    }
    if (found || _dock == nullptr) return;
    Engine::GameObject& frame = FocusFrame(_dock->gameObject());
    focusFrames.emplace_back(Engine::ObjectHandle<DockUI>(_dock),
                             Engine::ObjectHandle<Engine::GameObject>(&frame));
}

// --- The cursor

bool FightPadInput::MoveRequested(Engine::Vector2& _direction) {
    const Engine::Vector2 axis = InputManager::GetMainAxis();
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    // The test uses the length, so the dead zone is round and a diagonal counts as much as a
    // straight push. Letting go clears stickHeld, so the next push acts at once.
    if (length <= STICK_THRESHOLD) {
        stickHeld = false;
        return false;
    }
    // Written even when the answer is false, as during a held push between repeats, so callers may
    // use it only after true.
    _direction = axis;
    // Unscaled time keeps the repeat rate the same when game time is slowed or stopped.
    const double now = Engine::Time::UnscaledTime();
    if (!stickHeld) {
        stickHeld = true;
        stickFirstAt = now;
        stickLastAt = now;
        return true;
    }
    // The first push acts at once. A held one must first outlast REPEAT_DELAY from its start, and
    // after that acts again each time REPEAT_INTERVAL has passed since the last step.
    if (now - stickFirstAt > REPEAT_DELAY && now - stickLastAt > REPEAT_INTERVAL) {
        stickLastAt = now;
        return true;
    }
    return false;
}

void FightPadInput::MoveCursor(Engine::Vector2 _direction) {
    Fight::HexGridUI* view = grid.Get();
    if (view == nullptr) return;
    // The cursor and a dock never hold the focus together; otherwise A would go to the dock while
    // the player moves over the cells.
    SetFocus(-1);
    if (view->SelectedCell() == nullptr || (_direction.x == 0.0f && _direction.y == 0.0f)) {
        // The first move puts the cursor in the middle of the battlefield.
        if (view->SelectedCell() == nullptr)
            view->MoveSelection(Engine::Vector2{0.0f, 0.0f}, CARDINAL_THRESHOLD);
    } else {
        view->MoveSelection(_direction, CARDINAL_THRESHOLD);
    }
    HoverCursor();
}

// The ring on the cursor's cell while the pad or the keys move it; the pointer and a fight that
// is over take it away (the cell stays selected, as the fight's own choices may select cells).
void FightPadInput::ShowCursor(bool _shown) {
    const Fight::HexGridUI* view = grid.Get();
    Fight::HexCellUI* cell = _shown && view != nullptr ? view->SelectedHexCellUI() : nullptr;
    Fight::HexCellUI* previous = cursorCell.Get();
    // Taken off the old cell when the cursor moves or is hidden. The handle gives null for a cell
    // that was destroyed, so that case needs no ring removed.
    if (previous != nullptr && previous != cell && previous->PadCursorShown()) previous->ShowPadCursor(false);
    if (cell != nullptr && !cell->PadCursorShown()) cell->ShowPadCursor(true);
    cursorCell = Engine::ObjectHandle<Fight::HexCellUI>(cell);
}

void FightPadInput::HoverCursor() {
    // Any hover made here puts the cursor in charge until the mouse next moves, and Update draws
    // the ring from this flag.
    cursorInUse = true;
    Fight::IHexCellUI* cell = Cursor();
    if (Fight::Raycaster* picker = Fight::Raycaster::Instance(); picker != nullptr && cell != nullptr)
        picker->SimulateHoverOn(cell);
}

// --- A, B and View

void FightPadInput::Validate() {
    // Set before any click, so that FollowSelection takes whatever selection comes of it.
    actedThisFrame = true;
    // A focused dock comes before the cell under the cursor: A clicks the dock and the battlefield
    // gets nothing.
    if (DockUI* dock = FocusedDock()) {
        openedByInput = true;
        // Stored before the click, because FollowSelection clears focusedDock once something from
        // this dock is selected.
        returnFocus = focusedDock;
        dock->ClickLeft();
        return;
    }
    Fight::IHexCellUI* cell = Cursor();
    Fight::Raycaster* picker = Fight::Raycaster::Instance();
    if (cell == nullptr || picker == nullptr) return;
    // An order given (a destination or a target taken) lets the panel go: the next A selects again.
    bool ordered = false;
    // Listens only while the simulated click runs, so an order the click causes is told apart from
    // a click that merely selects.
    Engine::Subscription orders;
    if (Fight::PlayerController* player = Fight::PlayerController::Instance()) {
        orders = player->OnEventSent.Subscribe([&ordered](std::string_view _event) {
            using Event = Fight::PlayerControllerEvent;
            // The flag is only ever raised, so other events sent after the order do not hide it.
            ordered = ordered || _event == Fight::ToString(Event::squadronDestinationSelected) ||
                      _event == Fight::ToString(Event::weaponTargetSelected);
        });
    }
    picker->SimulateClickOn(cell);
    // The handler refers to a local variable, so it is removed as soon as the click is over.
    orders.Reset();
    Fight::ModalBattlefieldControllerUI* controller = modal.Get();
    // Closing the panel after an order leaves the next A free to select; a click that gave no
    // order keeps the object held.
    if (ordered && controller != nullptr && controller->IsActive()) controller->CloseAll();
}

void FightPadInput::Back() {
    Fight::ModalBattlefieldControllerUI* controller = modal.Get();
    // B undoes one layer at a time: cards, then the panel, then a selection without the panel,
    // then the dock focus. Leaving here keeps returnFocus, so the next B can still go back to the
    // dock.
    if (HideCards()) return;
    // Back from a selection a dock gave: the focus goes back to that dock.
    const int back = returnFocus;
    // Used up by this press, so a later B cannot jump to an old dock. Its value is -1 when no dock
    // was remembered, and SetFocus then just clears the focus.
    returnFocus = -1;
    if (controller != nullptr && controller->IsActive()) {
        controller->CloseAll();
        SetFocus(back);
        return;
    }
    if (Fight::PlayerController* player = Fight::PlayerController::Instance();
        player != nullptr && player->SelectedSelectable() != nullptr) {
        player->DeselectSelectable();
        SetFocus(back);
        return;
    }
    if (focusedDock >= 0) SetFocus(-1);
}

bool FightPadInput::HideCards() {
    bool hidden = false;
    if (Fight::ModalBattlefieldControllerUI* controller = modal.Get();
        controller != nullptr && controller->InfoIsShown()) {
        controller->HideInfo();
        hidden = true;
    }
    if (shownCard != nullptr && sideCard) {
        // shownCard is only compared, never followed: the calls go to the card that sideCard
        // returns now. As shownCard is not null here, a null result cannot match.
        for (const Team team : {Team::player, Team::enemy}) {
            Fight::IUnitInfoPopupUI* card = sideCard(team);
            if (card == shownCard && card->IsShownOrShowing()) {
                card->Hide();
                hidden = true;
            }
        }
    }
    // Forgotten even if the card had already been hidden by other means; the return value tells
    // only whether this call hid something.
    shownCard = nullptr;
    return hidden;
}

void FightPadInput::ShowCard() {
    // Makes the button a toggle: with a card open the press only closes it, and the next press
    // opens one.
    if (HideCards()) return;
    // The unit under the cursor first, else what the panel holds; the held unit's card is the
    // panel's, which names the card's own commands.
    Fight::IHexCellUI* cell = Cursor();
    Fight::HexCell* hexCell = cell != nullptr ? cell->Cell() : nullptr;
    const Fight::HexCell::Occupant occupant =
        hexCell != nullptr ? hexCell->GetFirstVisibleOccupant(true) : Fight::HexCell::Occupant();
    Fight::ModalBattlefieldControllerUI* controller = modal.Get();
    auto* unit = dynamic_cast<Fight::HexCellObject*>(occupant.get());
    // The held unit is set aside here so that it falls through to the panel's own card at the end.
    if (controller != nullptr && controller->IsActive() && unit != nullptr &&
        unit == HeldUnit(controller->AttachedObject()))
        unit = nullptr;
    // The hover card goes first, so that it is not left beside the full card.
    if (Fight::IMovableUnitInfoPopup* hover = hoverCard ? hoverCard() : nullptr) hover->Hide();
    if (unit != nullptr && sideCard) {
        // There are two side cards, so a unit of any team but the player's uses the enemy one.
        if (Fight::IUnitInfoPopupUI* card =
                sideCard(unit->Team() == Team::player ? Team::player : Team::enemy)) {
            card->ShowFor(*unit);
            shownCard = card;
            return;
        }
    }
    // Reached with no other unit under the cursor, or when no side card is available; with nothing
    // held either, the press shows nothing.
    if (controller != nullptr && controller->IsActive()) controller->OnShowInfoClicked();
}

// The unit on the battlefield a held object stands for: the squadron a dock launched, a
// squadron's visual's unit, or the unit itself.
Fight::HexCellObject* FightPadInput::HeldUnit(Fight::ISelectable* _held) {
    // A squadron still in its dock has no unit on the battlefield, so it gives null and cannot
    // match a unit under the cursor.
    if (auto* deployable = dynamic_cast<Fight::DeployableSquadron*>(_held))
        return deployable->HasSquadronDeployed() ? deployable->Unit().get() : nullptr;
    if (auto* viz = dynamic_cast<Fight::IHcoSquadronViz*>(_held)) return viz->Squadron().get();
    return dynamic_cast<Fight::HexCellObject*>(_held);
}

// --- The hangar

// The first card that can be taken (a unit already in another dock cannot), else the first card:
// A then takes at once what the hangar offers, and the D-pad still reaches every card.
void FightPadInput::HighlightFirstCard(Fight::DeployableCandidatesPanelUI& _hangar) {
    const std::vector<Fight::DeployableCandidateUI*>& cards = _hangar.Cards();
    int first = -1;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == nullptr || !cards[i]->gameObject().ActiveInHierarchy()) continue;
        // Keeps the first visible card as a fallback. If cards 0 and 1 are visible and only 1 can
        // be taken, first becomes 0 and then 1; if neither can be taken it stays 0.
        if (first < 0) first = static_cast<int>(i);
        if (cards[i]->CanCallMainAction()) {
            first = static_cast<int>(i);
            break;
        }
    }
    // The cards may not be there yet. The highlight then stays -1, and Update tries again in the
    // next frame.
    if (first < 0) return;
    highlightedCard = first;
    cards[static_cast<std::size_t>(first)]->SetHighlighted(true);
}

void FightPadInput::StepHangar(Fight::DeployableCandidatesPanelUI& _hangar, int _direction) {
    const std::vector<Fight::DeployableCandidateUI*>& cards = _hangar.Cards();
    // Holds indices into cards, so a step skips empty and hidden ones. With usable 0, 2 and 3 and
    // card 3 highlighted, a step forward goes past the end and returns to card 0.
    std::vector<int> usable;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] != nullptr && cards[i]->gameObject().ActiveInHierarchy())
            usable.push_back(static_cast<int>(i));
    }
    if (usable.empty()) return;
    auto at = std::find(usable.begin(), usable.end(), highlightedCard);
    // Without a usable highlight the start is one step before the answer: -1 going forward lands
    // on the first card, and 0 going back becomes -1, which wraps to the last.
    int position = at == usable.end() ? (_direction > 0 ? -1 : 0) : static_cast<int>(at - usable.begin());
    position += _direction;
    const int count = static_cast<int>(usable.size());
    if (position >= count) position = 0;
    if (position < 0) position = count - 1;
    // The old highlight is checked against the full list, not the usable one, so a card that has
    // since been hidden still loses its mark.
    if (highlightedCard >= 0 && static_cast<std::size_t>(highlightedCard) < cards.size() &&
        cards[static_cast<std::size_t>(highlightedCard)] != nullptr) {
        cards[static_cast<std::size_t>(highlightedCard)]->SetUnHighlighted();
    }
    highlightedCard = usable[static_cast<std::size_t>(position)];
    cards[static_cast<std::size_t>(highlightedCard)]->SetHighlighted(true);
}

// --- Hints

std::vector<FightPadHints::Hint> FightPadInput::CurrentHints() const {
    // The cases follow the order in which Update gives out the buttons: an open hangar, then a
    // held object, then the docks and the cursor. A change to one should be matched in the other.
    std::vector<FightPadHints::Hint> list;
    const auto add = [&list](Button _button, const char* _key) { list.push_back({_button, _key}); };
    if (OpenHangar() != nullptr) {
        add(Button::DPad, "velx.fight.pad.choose");
        add(Button::A, "velx.fight.pad.take");
        add(Button::B, "velx.fight.pad.close");
        return list;
    }
    const Fight::ModalBattlefieldControllerUI* controller = modal.Get();
    Fight::ISelectable* held =
        controller != nullptr && controller->IsActive() ? controller->AttachedObject() : nullptr;
    // A squadron's card open: its own commands, faded while they have nothing to show.
    const bool squadronCard = held != nullptr && controller->InfoShowsSquadron();
    // Reads the controller without a null test, so it may be called only when squadronCard is
    // true, which requires a held object and therefore a controller.
    const auto addCardCommands = [&list, controller] {
        list.push_back({Button::RStickPress, "velx.fight.pad.abilities", controller->CycleInfoHintAlpha()});
        list.push_back({Button::LStickPress, "velx.fight.pad.status", controller->ExploreStatusHintAlpha()});
    };
    if (held != nullptr && PlayerOrdersIt(held) && squadronCard) {
        add(Button::DPad, "velx.fight.pad.cursor");
        // A squadron still held as a deployable is launched by A; one already out as a unit is
        // given an order.
        add(Button::A, dynamic_cast<Fight::DeployableSquadron*>(held) != nullptr ? "velx.fight.pad.launch"
                                                                                 : "velx.fight.pad.order");
        add(Button::RStick, "velx.fight.pad.targets");
        addCardCommands();
        add(Button::View, "velx.fight.pad.card");
        add(Button::B, "velx.fight.pad.cancel");
        return list;
    }
    if (held != nullptr && PlayerOrdersIt(held)) {
        const bool weapon = dynamic_cast<Fight::DeployableWeapon*>(held) != nullptr;
        const bool launching = dynamic_cast<Fight::DeployableSquadron*>(held) != nullptr;
        // This is the longest list. A launched squadron with other objects deployed and leave to
        // withdraw gets the cursor, order, targets, objects, waypoints, undeploy, card and cancel:
        // eight, exactly MAX_HINTS. A ninth would push cancel off the end.
        add(Button::DPad, "velx.fight.pad.cursor");
        add(Button::A, weapon      ? "velx.fight.pad.fire"
                       : launching ? "velx.fight.pad.launch"
                                   : "velx.fight.pad.order");
        add(Button::RStick, "velx.fight.pad.targets");
        // With a single deployed object there is nothing to step to, so the shoulders are not
        // offered.
        if (controller->DeployedObjects().size() > 1) add(Button::LBRB, "velx.fight.pad.objects");
        if (!weapon && !launching) add(Button::X, "velx.fight.pad.waypoints");
        if (controller->CanUndeploy()) add(Button::LT, "velx.fight.pad.undeploy");
        add(Button::View, "velx.fight.pad.card");
        add(Button::B, "velx.fight.pad.cancel");
        return list;
    }
    // Something the player does not command is held: it can be looked at and let go, so no order,
    // target or undeploy hint is given.
    if (held != nullptr) {
        add(Button::DPad, "velx.fight.pad.cursor");
        if (squadronCard) addCardCommands();
        add(Button::View, "velx.fight.pad.card");
        add(Button::B, "velx.fight.pad.cancel");
        return list;
    }
    add(Button::LBRB, "velx.fight.pad.docks");
    add(Button::DPad, "velx.fight.pad.cursor");
    add(Button::A, "velx.fight.pad.select");
    if (const DockUI* dock = FocusedDock()) {
        const std::shared_ptr<Fight::Dock> model = dock->DockHandle();
        // Offered only for a focused dock that holds something it can withdraw, since the trigger
        // acts on that dock when nothing is held.
        if (model != nullptr && model->CurrentDeployable() != nullptr && model->CanUnDeploy())
            add(Button::LT, "velx.fight.pad.undeploy");
    }
    add(Button::View, "velx.fight.pad.card");
    add(Button::Y, Fight::Battlefield::IsPaused() ? "velx.fight.pad.resume" : "velx.fight.pad.pause");
    add(Button::RT, "velx.fight.pad.fastForward");
    return list;
}

}  // namespace Velmora::FightScreen
