// The room manager's pad navigation grid and the reactions of its input context.
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"
#include "6_screens/fight/hud/RoomControlUI.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/SelectableExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include "6_screens/fight/hud/DeployableCandidateUI.h"

#include <cmath>
#include <string>

namespace Velmora::Fight {

using PlayerStatus::BattleshipRoom;
using Tools::CardinalDirection;

namespace {

Engine::Selectable* SelectableOf(Engine::GameObject& _object) {
    return _object.GetComponent<Engine::Selectable>();
}

}  // namespace

std::function<bool()>& RoomManagerUI::TutorialInProgressQuery() {
    static std::function<bool()> query;
    return query;
}

// An empty std::function throws when called, so the query is tested first; with none installed the
// answer is false.
bool RoomManagerUI::TutorialInProgressNow() {
    const std::function<bool()>& query = TutorialInProgressQuery();
    return query && query();
}

// The grid is a single static shared by the room managers, so it describes whichever one filled it
// last. Filling and linking have to happen in one go, as UpdateUINavigation does.
RoomManagerUI::NavGrid& RoomManagerUI::NavGridBuffer() {
    static NavGrid grid{};
    return grid;
}

// Indexed by column first, then row. Reading outside the grid quietly gives null, the same answer
// as an empty cell, whereas Place reports such a cell.
Engine::Selectable* RoomManagerUI::NavGridCell(int _column, int _row) {
    if (_column < 0 || _column >= NAV_COLUMNS || _row < 0 || _row >= NAV_ROWS) return nullptr;
    return NavGridBuffer()[static_cast<std::size_t>(_column)][static_cast<std::size_t>(_row)];
}

// The last write wins: a control placed on an occupied cell replaces the earlier one there.
void RoomManagerUI::Place(NavGrid& _grid, int _column, int _row, Engine::Selectable* _selectable) {
    if (_column < 0 || _column >= NAV_COLUMNS || _row < 0 || _row >= NAV_ROWS) {
        Engine::PlatformLog::Assert("Room navigation cell [" + std::to_string(_column) + ", " +
                                    std::to_string(_row) +
                                    "] lies outside the 5 x 7 grid: the control is left out of navigation");
        return;
    }
    _grid[static_cast<std::size_t>(_column)][static_cast<std::size_t>(_row)] = _selectable;
}

Engine::Selectable& RoomManagerUI::RoomInfoSelectable() const {
    return *roomInfoButton;
}
Engine::Selectable& RoomManagerUI::HangarButtonSelectable() const {
    return *hangarButtonControl;
}
Engine::Selectable& RoomManagerUI::OfficerHangarButtonSelectable() const {
    return *hangarOfficerButtonControl;
}

// The order matters: links are computed from the filled grid, and firstSelectable is decided
// during the fill. While a tutorial is in progress the links are still refreshed, but the current
// selection is left as it is.
void RoomManagerUI::UpdateUINavigation() {
    FillNavGridBuffer();
    UpdateNavBufferNavigation();
    if (!TutorialInProgressNow())
        UI::EventSystemTools::SetCurrentSelectedObject(
            firstSelectable != nullptr ? &firstSelectable->gameObject() : nullptr);
}

// Lays the room out for the player's side, then mirrors it for the other one. On the way it picks
// firstSelectable: main docks are tried first, then support docks, then the room info button.
void RoomManagerUI::FillNavGridBuffer() {
    NavGrid& grid = NavGridBuffer();
    firstSelectable = nullptr;
    for (auto& column : grid) column.fill(nullptr);
    Place(grid, 2, 0, roomInfoButton);

    const bool player = IsPlayer();
    bool readyWeaponChosen = false;
    for (std::size_t i = 0; i < dockUIs.size(); ++i) {
        DockUI& dockUI = *dockUIs[i];
        Engine::Selectable* selectable = SelectableOf(dockUI.gameObject());
        if (selectable == nullptr || !selectable->IsInteractable()) continue;
        // Row 0 holds the room info button, so dock 0 goes to row 1. A skipped dock leaves its row
        // empty instead of moving the following ones up.
        Place(grid, 0, static_cast<int>(i) + 1, selectable);
        Dock* dock = dockUI.GetDock();
        // On a ship that is not the player's, an empty dock can still be reached with the pad but
        // is not offered as the starting selection.
        const bool eligible = player || (dock != nullptr && dock->CurrentDeployable() != nullptr);
        if (!eligible) continue;
        const auto* weapon =
            dock != nullptr ? dynamic_cast<const DeployableWeapon*>(dock->CurrentDeployable()) : nullptr;
        const bool ready = room == BattleshipRoom::Weapons && weapon != nullptr && weapon->IsReadyToFire();
        // The first eligible dock is taken provisionally, and the first ready weapon replaces it
        // once. With docks that are idle, ready and ready, dock 0 is picked, dock 1 takes over,
        // and dock 2 is refused because readyWeaponChosen is already set.
        if (firstSelectable == nullptr || (ready && !readyWeaponChosen)) {
            firstSelectable = selectable;
            readyWeaponChosen = readyWeaponChosen || ready;
        }
    }

    for (std::size_t k = 0; k < supportDockUIs.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        DockUI& dockUI = *supportDockUIs[k];
        Engine::Selectable* selectable = SelectableOf(dockUI.gameObject());
        if (selectable == nullptr || !selectable->IsInteractable()) continue;
        // The hull's support docks run along row 1, while those of other rooms run down column 1.
        // The second one therefore lands on column 1, row 1 in the hull and on column 1, row 2
        // elsewhere.
        if (room == BattleshipRoom::Hull)
            Place(grid, i - 1, 1, selectable);
        else
            Place(grid, 1, i, selectable);
        Dock* dock = dockUI.GetDock();
        const bool eligible = player || (dock != nullptr && dock->CurrentDeployable() != nullptr);
        if (eligible && firstSelectable == nullptr) firstSelectable = selectable;
    }

    if (room == BattleshipRoom::Hull) {
        Place(grid, 2, 2, hangarOfficerButtonControl);
    } else {
        // The most support docks the room's upgrade can give sit above the two hangar buttons.
        const BattleshipDefinition* definition = battleshipState ? battleshipState->BattleshipDef() : nullptr;
        // Taking the maximum, not the current count, keeps the buttons on fixed rows: a maximum of
        // 3 puts them on rows 4 and 5 even if fewer docks are present. In a grid of 7 rows, 4 is
        // the largest maximum that leaves room for both.
        const int level = definition != nullptr ? definition->MaxSupportDockCountForRoom(room) : 1;
        Place(grid, 1, level + 1, hangarOfficerButtonControl);
        Place(grid, 1, level + 2, hangarButtonControl);
    }

    int k = 0;
    for (PlayerCriticalEffectUI* widget : playerCriticalEffectsUI) {
        // The index advances for hidden widgets too, so an effect keeps its own cell whichever
        // others are visible. In the hull, indexes 0 and 1 take columns 3 and 4 of row 0.
        const int index = k++;
        if (!widget->ShouldBeVisible()) continue;
        Engine::Selectable* selectable = SelectableOf(widget->gameObject());
        if (room == BattleshipRoom::Hull)
            Place(grid, index + 3, 0, selectable);
        else
            Place(grid, 2, index + 1, selectable);
    }

    // Fallback when no dock qualified, for instance in an enemy room whose docks are all empty.
    if (firstSelectable == nullptr) firstSelectable = roomInfoButton;

    // Exchanges column 0 with 4 and 1 with 3; column 2 stays, and so does the hull's row 1. This
    // has to precede the linking, which reads the cells. firstSelectable is unaffected because it
    // points to a control, not to a cell.
    if (Team() != PlayerStatus::Team::player && Team() != PlayerStatus::Team::none) {
        for (int r = 0; r < NAV_ROWS; ++r) {
            if (room == BattleshipRoom::Hull && r == 1) continue;
            for (int j = 0; j < 2; ++j)
                std::swap(grid[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)],
                          grid[static_cast<std::size_t>(4 - j)][static_cast<std::size_t>(r)]);
        }
    }
}

void RoomManagerUI::UpdateNavBufferNavigation() {
    for (int r = 0; r < NAV_ROWS; ++r) {
        for (int c = 0; c < NAV_COLUMNS; ++c) UpdateOneNavBufferNavigation(c, r);
    }
}

void RoomManagerUI::UpdateOneNavBufferNavigation(int _column, int _row) {
    Engine::Selectable* self = NavGridCell(_column, _row);
    if (self == nullptr) return;
    for (CardinalDirection direction : {CardinalDirection::Right, CardinalDirection::Left,
                                        CardinalDirection::Up, CardinalDirection::Down}) {
        Tools::SelectableExtensions::ESetNavigation(
            *self, direction, GetNearestInNavGridBuffer(_column, _row, direction), false);
    }
}

// Searches everything on the requested side, not just the same row or column, so a gap in a line
// does not block the pad. Going down from column 2, row 0, a control at column 2, row 2 (distance
// 2) beats one at column 0, row 1 (distance 3). Gives null when nothing lies that way.
Engine::Selectable* RoomManagerUI::GetNearestInNavGridBuffer(int _column, int _row,
                                                             CardinalDirection _direction) {
    Engine::Selectable* origin = NavGridCell(_column, _row);
    const Engine::Vector3 from =
        origin != nullptr ? origin->gameObject().transform().Position() : Engine::Vector3{};
    Engine::Selectable* best = nullptr;
    int bestGrid = 0;
    float bestScreen = 0.0f;
    for (int i = 0; i < NAV_ROWS; ++i) {
        for (int j = 0; j < NAV_COLUMNS; ++j) {
            Engine::Selectable* candidate = NavGridCell(j, i);
            if (candidate == nullptr || candidate == origin) continue;
            const bool inDirection = (_direction == CardinalDirection::Up && i < _row) ||
                                     (_direction == CardinalDirection::Down && i > _row) ||
                                     (_direction == CardinalDirection::Right && j > _column) ||
                                     (_direction == CardinalDirection::Left && j < _column);
            if (!inDirection) continue;
            const int gridDistance = std::abs(_column - j) + std::abs(_row - i);
            const Engine::Vector3 at = candidate->gameObject().transform().Position();
            const float screenDistance = std::abs(at.x - from.x) + std::abs(at.y - from.y);
            // At equal grid distance the control nearer on screen wins, measured as |dx| + |dy|. A
            // full tie keeps the one met first, scanning from row 0 and column 0.
            if (best == nullptr || gridDistance < bestGrid ||
                (gridDistance == bestGrid && screenDistance < bestScreen)) {
                best = candidate;
                bestGrid = gridDistance;
                bestScreen = screenDistance;
            }
        }
    }
    return best;
}

// --- Input reactions --------------------------------------------------------------------------

void RoomManagerUI::OpenHullRoomFromInput() {
    // The selection is cleared before Show, so that anything Show may select is not cleared
    // afterwards. The other room-opening methods keep the same order.
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    if (roomControlUi != nullptr) roomControlUi->Show(BattleshipRoom::Hull, false);
}

void RoomManagerUI::OpenSquadronRoomFromInput() {
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    if (roomControlUi != nullptr) roomControlUi->Show(BattleshipRoom::Squadrons, false);
}

void RoomManagerUI::OpenWeaponRoomFromInput() {
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    if (roomControlUi != nullptr) roomControlUi->Show(BattleshipRoom::Weapons, false);
}

// Does nothing while a battlefield exists. Otherwise it cycles Squadrons, Weapons, Hull and back
// to Squadrons; OpenPrevRoom walks the same ring backwards, so the two have to change together.
void RoomManagerUI::OpenNextRoom() {
    if (Battlefield::Instance() != nullptr) return;
    if (room == BattleshipRoom::Squadrons)
        OpenWeaponRoomFromInput();
    else if (room == BattleshipRoom::Weapons)
        OpenHullRoomFromInput();
    else
        OpenSquadronRoomFromInput();
}

void RoomManagerUI::OpenPrevRoom() {
    if (Battlefield::Instance() != nullptr) return;
    if (room == BattleshipRoom::Hull)
        OpenWeaponRoomFromInput();
    else if (room == BattleshipRoom::Squadrons)
        OpenHullRoomFromInput();
    else
        OpenSquadronRoomFromInput();
}

// During a fight this opens the same room on the opposite team's control; without a battlefield
// the same input steps to the next room instead.
void RoomManagerUI::OpenEnemyRoomFromInput() {
    if (Battlefield::Instance() == nullptr) {
        OpenNextRoom();
        return;
    }
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    RoomControlUI* other = RoomControlUI::ForTeam(PlayerStatus::TeamExtensions::GetOppositeTeam(Team()));
    if (other != nullptr) other->Show(room, false);
}

// Undoes one layer per call: the displayed object's info, then an open hangar, then the officer
// hangar. When none of these is open, the room control is minified.
void RoomManagerUI::OnBackFromInput() {
    if (displayedObject != nullptr) {
        SetInfoForObjectDisplayState(nullptr, false);
        return;
    }
    if (hangarOpen)
        CloseHangar(false);
    else if (officerHangarOpen)
        CloseOfficerHangar(false);
    else if (roomControlUi != nullptr)
        roomControlUi->Minify(true);
}

// Acts only when the selected object is a candidate card whose deployable is linked to a fight
// dock. dynamic_cast also gives null for a null candidate, so one test covers both cases.
void RoomManagerUI::TryUnDeployHoveredFromInput() {
    Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr) return;
    auto* card = selected->GetComponent<DeployableCandidateUI>();
    if (card == nullptr) return;
    auto* fight = dynamic_cast<FightDeployable*>(card->DeployCandidate());
    if (fight != nullptr && fight->LinkedFightDock() != nullptr) card->CallSecondaryAction();
}

// Unlike the pad reactions, this leaves the current selection alone before showing the room.
void RoomManagerUI::OnOverlayClickCb() {
    if (roomControlUi != nullptr) roomControlUi->Show(room, false);
}

}  // namespace Velmora::Fight
