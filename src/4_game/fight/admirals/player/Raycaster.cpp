/*
 * Turns the pointer, or a cell simulated for pad input, into hovered cells, squadrons and other
 * units, and into click events. Each frame in a fight collects hits into the raycasted lists,
 * settles the current cell, adds that cell's occupants and then moves the hover flags to match.
 * Clicks cast again on their own and reuse the same lists, so a list's content belongs to
 * whichever pass filled it last. Pad hints and info requests read the resulting hovered cell
 * together with the controller's selection.
 */
#include "4_game/fight/admirals/player/Raycaster.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronShipViz.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHcoViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/IEventRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;

namespace {

void TriggerToggleSound() {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
}

// Depth-first search that tests the object itself before its children, so the first match in child
// order wins. Null when nothing in the tree has the name.
Engine::GameObject* FindByName(Engine::GameObject& _object, std::string_view _name) {
    if (_object.Name() == _name) return &_object;
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) {
        if (Engine::GameObject* found = FindByName(*_object.GetChild(i), _name)) return found;
    }
    return nullptr;
}

// Keeps the order of first insertion, which matters because the front of the squadron list is the
// one hovered. The search is linear, suited to short lists.
template <typename T>
void AddUnique(std::vector<T>& _list, const T& _item) {
    if (std::find(_list.begin(), _list.end(), _item) == _list.end()) _list.push_back(_item);
}

// Null for an empty occupant and for one that is not a HexCellObject, so callers test the result
// before use.
HexCellObject* AsUnit(const HexCell::Occupant& _occupant) {
    return dynamic_cast<HexCellObject*>(_occupant.get());
}

}  // namespace

Raycaster::Raycaster() {
    // Room set aside up front to spare reallocations while casting each frame; the lists can still
    // grow past it.
    raycastedSquadrons.reserve(16);
    raycastedHcos.reserve(16);
    hoveredSquadrons.reserve(4);
    hoveredHcos.reserve(16);
    raycastResults.reserve(64);
}

Raycaster::~Raycaster() {
    // Clears the registration only if it is this object's, so destroying an older instance does
    // not unregister a newer one.
    if (Registered() == this) Registered() = nullptr;
}

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files' statics.
Raycaster*& Raycaster::Registered() {
    static Raycaster* instance = nullptr;
    return instance;
}

std::function<bool()>& Raycaster::TutorialVisibleQuery() {
    static std::function<bool()> query;
    return query;
}

Raycaster* Raycaster::Instance() {
    // Falls back to a scene search when no instance has registered. The result can still be null,
    // and the search then runs again on the next call.
    if (Registered() == nullptr) Registered() = Engine::SceneManager::FindFirstActive<Raycaster>();
    return Registered();
}

void Raycaster::SetTutorialVisibleQuery(std::function<bool()> _query) {
    TutorialVisibleQuery() = std::move(_query);
}

// Afterwards Instance() searches anew, and the missing query makes FrameStep behave as if no
// tutorial were visible.
void Raycaster::ResetStatics() {
    Registered() = nullptr;
    TutorialVisibleQuery() = nullptr;
}

void Raycaster::Awake() {
    // The latest instance to awake takes over the registration. The camera search below runs only
    // if no raycaster has been set before.
    Registered() = this;
    if (fightRaycaster != nullptr) return;
    if (Engine::Scene* scene = gameObject().GetScene()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (Engine::GameObject* camera = FindByName(*scene->GetRoot(i), SPACE_CAMERA_NAME)) {
                SetFightRaycaster(camera->GetComponent<Engine::IEventRaycaster>());
                // The first object with the camera's name ends the search, even if it carries no
                // raycaster component.
                break;
            }
        }
    }
}

void Raycaster::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
}

// Keeps the interface pointer for calls and the same object as a component for checking that it
// still exists. A raycaster that is not an engine component therefore reads back as null from
// FightRaycaster().
void Raycaster::SetFightRaycaster(Engine::IEventRaycaster* _raycaster) {
    fightRaycaster = _raycaster;
    fightRaycasterComponent = dynamic_cast<Engine::Component*>(_raycaster);
}

Engine::IEventRaycaster* Raycaster::FightRaycaster() const {
    return fightRaycasterComponent.Get() != nullptr ? fightRaycaster : nullptr;
}

IHcoSquadronViz* Raycaster::HoveredSquadron() const {
    return hoveredSquadrons.empty() ? nullptr : hoveredSquadrons.front().Get();
}

void Raycaster::Update() {
    if (GameState::IsInFight()) FrameStep();
}

// Runs one hover pass. The order matters: the current cell must be settled before its occupants
// are added, and both lists must be complete before the refreshes compare them with what was
// hovered.
void Raycaster::FrameStep() {
    for (const ViewRef<IHcoSquadronViz>& hovered : hoveredSquadrons) {
        // A squadron can stop being selectable while hovered, so its flag is dropped before new
        // hits are gathered.
        if (IHcoSquadronViz* viz = hovered.Get(); viz != nullptr && !viz->IsSelectable())
            viz->SetHovered(false);
    }
    const std::function<bool()>& tutorialVisible = TutorialVisibleQuery();
    if (Battlefield::SurrenderOffered()) {
        // The offer covers the battlefield: nothing under it is pointed at, so nothing there stays
        // hovered or opens its card.
        raycastedCell = nullptr;
        raycastedSquadrons.clear();
        raycastedHcos.clear();
        hoverBattlefield = false;
    } else if (!tutorialVisible || !tutorialVisible()) {
        RaycastStep();
    }

    if (!(raycastedCell == currentHoveredCell.Get())) {
        // Exit is raised while currentHoveredCell still holds the old cell, and enter after it
        // holds the new one, so handlers reading it see the cell they are told about.
        if (IHexCellUI* old = currentHoveredCell.Get()) OnCellExited.Raise(*old);
        currentHoveredCell = raycastedCell;
        if (IHexCellUI* entered = currentHoveredCell.Get()) OnCellEntered.Raise(*entered);
    }
    AddHoveredCellOccupants();
    RefreshSquadronHover();
    RefreshHcoHover();
}

// Refills the squadron and unit lists from the pointer position or the simulated cell.
// raycastedCell is not cleared, so a cast that meets no cell leaves the last one in place, and
// hoverBattlefield tells the two situations apart.
void Raycaster::RaycastStep() {
    if (bufferedPointerData == nullptr)
        bufferedPointerData = std::make_unique<Engine::PointerEventData>(Engine::EventSystem::Current());
    bufferedPointerData->position = Engine::Input::MousePosition();
    raycastedSquadrons.clear();
    raycastedHcos.clear();
    raycastResults.clear();
    Engine::IEventRaycaster* raycaster = FightRaycaster();
    if (raycaster != nullptr && !(Tools::PlatformOverride::IsStandalone() && blockingUI)) {
        raycaster->Raycast(*bufferedPointerData, raycastResults);
    }
    hoverBattlefield = false;
    // A simulated cell replaces the pointer hits altogether, even if the cast above found some.
    if (IHexCellUI* simulated = simulatedHoveredHcoui.Get()) {
        raycastedCell = simulated;
        if (auto* component = dynamic_cast<Engine::Component*>(simulated))
            ProcessHit(component->gameObject());
    } else {
        for (const Engine::RaycastResult& hit : raycastResults) {
            Engine::GameObject* object = hit.gameObject.Get();
            // Destroyed objects and this raycaster's own object are passed over without ending the
            // walk.
            if (object == nullptr || object == &gameObject()) continue;
            // The first hit that is neither a cell nor a unit hides whatever comes after it in the
            // results.
            if (!ProcessHit(*object)) break;
        }
    }
    // Sorted before FrameStep appends the cell's occupants, so a squadron hit directly stays ahead
    // of one that merely stands in the hovered cell.
    std::sort(raycastedSquadrons.begin(), raycastedSquadrons.end(), SortHcoSquadron);
}

// Files one hit and returns false only if it is neither cell nor unit. A squadron that may not be
// hovered still returns true, so the walk continues to the objects behind it.
bool Raycaster::ProcessHit(Engine::GameObject& _object) {
    if (auto* cell = _object.GetComponent<IHexCellUI>()) {
        raycastedCell = cell;
        hoverBattlefield = true;
        return true;
    }
    // The lookups exclude one another: a squadron view wins over a unit view, and a ship view is
    // sought only when both are absent.
    IHcoSquadronViz* squadronViz = _object.GetComponentInParent<IHcoSquadronViz>();
    IHcoViz* unitViz = squadronViz == nullptr ? _object.GetComponentInParent<IHcoViz>() : nullptr;
    IHcoSquadronShipViz* shipViz = squadronViz == nullptr && unitViz == nullptr
                                       ? _object.GetComponentInParent<IHcoSquadronShipViz>()
                                       : nullptr;
    if (squadronViz == nullptr && unitViz == nullptr && shipViz == nullptr) return false;

    IHcoSquadronViz* kept = nullptr;
    if (squadronViz != nullptr && squadronViz->IsSelectable()) {
        kept = squadronViz;
    } else if (shipViz != nullptr && shipViz->SquadronViz() != nullptr &&
               shipViz->SquadronViz()->IsSelectable()) {
        kept = shipViz->SquadronViz();
    }
    if (kept != nullptr) {
        const std::shared_ptr<HcoSquadron> unit = kept->Squadron();
        if ((unit != nullptr && unit->CanPlayerSeeSomething()) || kept->IsStealthedButVisible()) {
            AddUnique(raycastedSquadrons, kept);
            // Squadrons displace other units. For hits in the order unit, squadron, unit, the
            // first is added and then dropped here, and the last is refused below because the
            // squadron list is no longer empty.
            raycastedHcos.clear();
        }
    }
    if (unitViz != nullptr && raycastedSquadrons.empty()) AddUnique(raycastedHcos, ViewRef<IHcoViz>(unitViz));
    return true;
}

// Adds the views of units standing in the current cell, so pointing at a cell counts as pointing
// at its occupants. AddUnique keeps a unit that was also hit directly from appearing twice.
void Raycaster::AddHoveredCellOccupants() {
    IHexCellUI* hovered = currentHoveredCell.Get();
    HexCell* cell = hovered != nullptr ? hovered->Cell() : nullptr;
    if (cell == nullptr) return;
    IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
    for (const HexCell::Occupant& occupant : cell->Occupants()) {
        HexCellObject* unit = AsUnit(occupant);
        if (unit == nullptr) continue;
        if (auto* squadron = dynamic_cast<HcoSquadron*>(unit)) {
            // An unselectable squadron is skipped outright and does not fall through to the branch
            // for other units.
            if (!squadron->IsSelectable()) continue;
            if (IHcoSquadronViz* viz =
                    view != nullptr ? view->GetSquadronVizFromSquadron(squadron) : nullptr) {
                AddUnique(raycastedSquadrons, viz);
            }
        } else if (IHcoViz* viz = view != nullptr ? view->GetHcoVizFromHco(unit) : nullptr) {
            AddUnique(raycastedHcos, ViewRef<IHcoViz>(viz));
        }
    }
}

// Leaves at most one squadron hovered, the front of the list. If B was hovered and the list is now
// A, B, then A gains the flag and B loses it.
void Raycaster::RefreshSquadronHover() {
    for (const ViewRef<IHcoSquadronViz>& hovered : hoveredSquadrons) {
        IHcoSquadronViz* viz = hovered.Get();
        if (viz != nullptr && std::find(raycastedSquadrons.begin(), raycastedSquadrons.end(), viz) ==
                                  raycastedSquadrons.end()) {
            viz->SetHovered(false);
        }
    }
    hoveredSquadrons.clear();
    for (std::size_t i = 0; i < raycastedSquadrons.size(); ++i) {
        IHcoSquadronViz* viz = raycastedSquadrons[i];
        if (i == 0) {
            const bool wasHovered = viz->IsHovered();
            hoveredSquadrons.emplace_back(viz);
            viz->SetHovered(true);
            // The sound marks a change, so it is not repeated each frame while the same squadron
            // stays hovered.
            if (!wasHovered) TriggerToggleSound();
        } else {
            viz->SetHovered(false);
        }
    }
}

// Unlike squadrons, every unit in the list is hovered at once.
void Raycaster::RefreshHcoHover() {
    for (const ViewRef<IHcoViz>& hovered : hoveredHcos) {
        IHcoViz* viz = hovered.Get();
        if (viz != nullptr &&
            std::find(raycastedHcos.begin(), raycastedHcos.end(), viz) == raycastedHcos.end()) {
            viz->SetHovered(false);
        }
    }
    // Walks backwards so that erasing does not shift entries still to be visited: with 3 entries
    // it sees 2, 1, 0, and with none the body is skipped. Views that have gone are removed here,
    // which is why the next loop uses Get() without a null check.
    for (std::size_t i = raycastedHcos.size(); i-- > 0;) {
        if (!raycastedHcos[i]) raycastedHcos.erase(raycastedHcos.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const ViewRef<IHcoViz>& raycasted : raycastedHcos) {
        IHcoViz* viz = raycasted.Get();
        if (!viz->IsHovered()) {
            viz->SetHovered(true);
            TriggerToggleSound();
        }
    }
    hoveredHcos.assign(raycastedHcos.begin(), raycastedHcos.end());
}

// Tries the ship's squadron too when the squadron view above the object exists but is not
// selectable, which ProcessHit does not do.
IHcoSquadronViz* Raycaster::SelectableSquadronVizOf(Engine::GameObject& _object) {
    if (IHcoSquadronViz* viz = _object.GetComponentInParent<IHcoSquadronViz>();
        viz != nullptr && viz->IsSelectable()) {
        return viz;
    }
    if (IHcoSquadronShipViz* ship = _object.GetComponentInParent<IHcoSquadronShipViz>()) {
        IHcoSquadronViz* viz = ship->SquadronViz();
        if (viz != nullptr && viz->IsSelectable()) return viz;
    }
    return nullptr;
}

// Orders the player's squadrons first, then selectable ones, then by ascending Id. A player
// squadron with Id 9 that is not selectable still precedes a selectable enemy with Id 3. Two
// different teams that are both not the player's skip the first rule. A view without a unit counts
// as team none with Id -1.
bool Raycaster::SortHcoSquadron(const IHcoSquadronViz* _a, const IHcoSquadronViz* _b) {
    const std::shared_ptr<HcoSquadron> a = _a->Squadron();
    const std::shared_ptr<HcoSquadron> b = _b->Squadron();
    const Team teamA = a != nullptr ? a->Team() : Team::none;
    const Team teamB = b != nullptr ? b->Team() : Team::none;
    if (teamA != teamB && (teamA == Team::player || teamB == Team::player)) return teamA == Team::player;
    const bool selectableA = _a->IsSelectable();
    const bool selectableB = _b->IsSelectable();
    if (selectableA != selectableB) return selectableA;
    return (a != nullptr ? a->Id() : -1) < (b != nullptr ? b->Id() : -1);
}

void Raycaster::OnPointerDown(Engine::PointerEventData&) {
    blockingUI = false;
}

void Raycaster::OnPointerClick(Engine::PointerEventData& _eventData) {
    const double now = Engine::Time::UnscaledTime();
    // The current frame's duration is taken off, so a long frame does not use up the double-click
    // window. With the last click at 10.0, now 10.4 and a frame of 0.2, about 0.2 is compared with
    // the delay.
    if (now - Engine::Time::UnscaledDeltaTime() - clickTime < DOUBLE_CLICK_DELAY) {
        clickCount += 1.0f;
    } else {
        clickCount = 1.0f;
    }
    clickTime = now;
    // Leaves after the count and time are updated, so clicks made without listeners still count
    // towards a double click.
    if (OnSelection.HandlerCount() == 0) return;
    blockingUI = false;

    // Casts afresh from the event's own position. The loop below goes through all hits, where the
    // hover pass stops at the first unknown object.
    raycastResults.clear();
    if (Engine::IEventRaycaster* raycaster = FightRaycaster()) raycaster->Raycast(_eventData, raycastResults);
    raycastedSquadrons.clear();
    IHexCellUI* cellClicked = nullptr;
    bool sameCell = false;
    for (const Engine::RaycastResult& hit : raycastResults) {
        Engine::GameObject* object = hit.gameObject.Get();
        if (object == nullptr) continue;
        if (auto* cell = object->GetComponent<IHexCellUI>()) {
            // Set here so that AddHoveredCellOccupants works on the clicked cell. If no cell is
            // hit, the one hovered before supplies the occupants.
            currentHoveredCell = cell;
            cellClicked = cell;
            // Compared before clickedCell is overwritten on the next line; the other way round it
            // would always match.
            sameCell = clickedCell == cell;
            clickedCell = cell;
        }
        if (IHcoSquadronViz* viz = SelectableSquadronVizOf(*object)) AddUnique(raycastedSquadrons, viz);
    }
    AddHoveredCellOccupants();
    RefreshSquadronHover();

    bool sameSquadron = false;
    if (raycastedSquadrons.empty()) {
        // Finding no squadron now, after a previous click that had none either, counts as the same
        // squadron.
        sameSquadron = !clickedSquadron;
        clickedSquadron.Reset();
    } else {
        std::sort(raycastedSquadrons.begin(), raycastedSquadrons.end(), SortHcoSquadron);
        sameSquadron = clickedSquadron == raycastedSquadrons.front();
        clickedSquadron = raycastedSquadrons.front();
    }

    const Button button = _eventData.button;
    // Exactly 2, so a third quick click is an ordinary selection again. The first click of the
    // pair has already raised OnSelection by the time the second arrives here.
    if ((sameCell || sameSquadron) && clickCount == 2.0f &&
        (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole())) {
        blockingUI = true;
        OnDoubleClicked.Raise(cellClicked, raycastedSquadrons);
    } else if (cellClicked != nullptr || !raycastedSquadrons.empty()) {
        OnSelection.Raise(button, cellClicked, raycastedSquadrons);
    }
    raycastResults.clear();
}

// The simulated cell stays in force for later frames until another call replaces it; null returns
// control to the pointer. The pass runs at once so that the hints are computed from the new cell.
void Raycaster::SimulateHoverOn(IHexCellUI* _cell) {
    simulatedHoveredHcoui = _cell;
    FrameStep();
    RefreshPadCommands();
}

// Acts as a left click without casting and without touching the click count, so simulated clicks
// never build up to a double click. The list is emptied first so that handlers receive this cell's
// squadrons alone.
void Raycaster::SimulateClickOn(IHexCellUI* _cell) {
    currentHoveredCell = _cell;
    raycastedSquadrons.clear();
    AddHoveredCellOccupants();
    OnSelection.Raise(Button::Left, _cell, raycastedSquadrons);
    RefreshPadCommands();
}

void Raycaster::ShowHint(PadHint _hint, bool _shown) {
    // The enum value is the index into padHints, so the order of the two must agree. A hint
    // without an object is skipped.
    if (Engine::GameObject* hint = padHints[static_cast<std::size_t>(_hint)].Get()) hint->SetActive(_shown);
}

// Hides the hints that depend on the selection, then shows those for one of three cases: a weapon
// selected, something with a team selected, or neither.
void Raycaster::RefreshPadCommands() {
    if (!Tools::PlatformOverride::IsConsole()) return;
    for (PadHint hint :
         {PadHint::SelectDestination, PadHint::SelectTarget, PadHint::SelectObject, PadHint::SelectUnit,
          PadHint::CancelAction, PadHint::Info, PadHint::Close, PadHint::Hull, PadHint::Squadrons,
          PadHint::Weapons, PadHint::Enemy, PadHint::Aux, PadHint::TargetInfo, PadHint::ExploreCell}) {
        ShowHint(hint, false);
    }
    PlayerController* controller = PlayerController::Instance();
    ISelectable* selection = controller != nullptr ? controller->SelectedSelectable() : nullptr;
    const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(selection);
    if (Engine::GameObject* general = showGeneralCommands.Get();
        general != nullptr && general->ActiveSelf() != (teamed == nullptr)) {
        general->SetActive(teamed == nullptr);
    }
    const std::shared_ptr<HexCellObject> selectedUnit =
        controller != nullptr ? controller->GetSelectedHco() : nullptr;
    IHexCellUI* hovered = currentHoveredCell.Get();
    HexCell* hoveredCell = hovered != nullptr ? hovered->Cell() : nullptr;
    const HexCell::Occupant occupantHandle =
        hoveredCell != nullptr ? hoveredCell->GetFirstVisibleOccupant(true) : nullptr;
    const HexCellObject* occupant = AsUnit(occupantHandle);
    const auto occupantTeam = [&] { return occupant != nullptr ? occupant->Team() : Team::none; };

    // Tested before the team case, which would otherwise take a weapon that also has a team.
    if (dynamic_cast<DeployableWeapon*>(selection) != nullptr) {
        ShowHint(PadHint::SelectTarget, true);
        ShowHint(PadHint::Info, true);
        ShowHint(PadHint::Close, true);
        if (occupant != nullptr) ShowHint(PadHint::TargetInfo, true);
        return;
    }
    if (teamed != nullptr) {
        ShowHint(PadHint::Info, true);
        ShowHint(PadHint::Close, true);
        if (teamed->Team() == Team::player) {
            const auto* deployable = dynamic_cast<const DeployableSquadron*>(selection);
            if (occupant == nullptr) {
                // An empty cell is a destination unless it holds a part of the enemy battleship,
                // which makes it a target.
                const bool enemyShip = hoveredCell != nullptr && hoveredCell->HasBattleshipPart(Team::enemy);
                ShowHint(enemyShip ? PadHint::SelectTarget : PadHint::SelectDestination, true);
            } else if (occupant == selectedUnit.get() ||
                       (deployable != nullptr && deployable->Unit().get() == selectedUnit.get() &&
                        selectedUnit != nullptr)) {
                ShowHint(PadHint::SelectDestination, true);
            } else if (occupantTeam() == teamed->Team()) {
                ShowHint(PadHint::SelectUnit, true);
            } else {
                // An enemy occupant is offered as a target; one that belongs to neither side
                // leaves the cell a destination. Both can be inspected.
                ShowHint(occupantTeam() == Team::enemy ? PadHint::SelectTarget : PadHint::SelectDestination,
                         true);
                ShowHint(PadHint::TargetInfo, true);
            }
        } else if (occupant != nullptr && occupant != selectedUnit.get()) {
            const bool side = occupantTeam() == Team::player || occupantTeam() == Team::enemy;
            ShowHint(side ? PadHint::SelectUnit : PadHint::SelectObject, true);
        }
        return;
    }
    // Most of these hints are left alone by the reset at the top, so they are put out here, when
    // neither a weapon nor anything with a team is selected.
    for (PadHint hint :
         {PadHint::Undeploy, PadHint::MoveTarget, PadHint::SelectDestination, PadHint::ToggleWaypoint,
          PadHint::UnitNavigation, PadHint::WeaponNavigation, PadHint::QuickTarget}) {
        ShowHint(hint, false);
    }
    for (PadHint hint : {PadHint::Hull, PadHint::Squadrons, PadHint::Weapons, PadHint::Enemy, PadHint::Aux}) {
        ShowHint(hint, true);
    }
    if (occupant == nullptr) {
        ShowHint(PadHint::ExploreCell, true);
    } else {
        const bool side = occupantTeam() == Team::player || occupantTeam() == Team::enemy;
        ShowHint(side ? PadHint::SelectUnit : PadHint::SelectObject, true);
    }
}

// Needs one of the player's own objects selected and a cell that is not empty. With a weapon
// selected any unit can be inspected, otherwise only units of other teams.
void Raycaster::RequestInfoFromButton() {
    PlayerController* controller = PlayerController::Instance();
    ISelectable* selection = controller != nullptr ? controller->SelectedSelectable() : nullptr;
    const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(selection);
    IHexCellUI* hovered = currentHoveredCell.Get();
    HexCell* cell = hovered != nullptr ? hovered->Cell() : nullptr;
    if (teamed == nullptr || teamed->Team() != Team::player || cell == nullptr || cell->IsEmpty()) return;
    AddHoveredCellOccupants();
    const bool weaponSelected = dynamic_cast<DeployableWeapon*>(selection) != nullptr;
    IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
    // The front squadron is tried first. If it is the player's own and no weapon is selected, the
    // request falls through to the cell's first visible occupant, which must pass the same test.
    if (!raycastedSquadrons.empty()) {
        const std::shared_ptr<HcoSquadron> unit = raycastedSquadrons.front()->Squadron();
        if (weaponSelected || (unit != nullptr && unit->Team() != Team::player)) {
            if (view != nullptr) view->RequestInfo(unit.get());
            RefreshPadCommands();
            return;
        }
    }
    const HexCell::Occupant occupant = cell->GetFirstVisibleOccupant(true);
    if (HexCellObject* unit = AsUnit(occupant);
        unit != nullptr && (weaponSelected || unit->Team() != Team::player)) {
        if (view != nullptr) view->RequestInfo(unit);
    }
    RefreshPadCommands();
}

}  // namespace Velmora::Fight
