/*
 * Keeps one widget per grid cell in step with a HexGrid and tracks which one is selected. AttachTo
 * subscribes to the grid and then resizes it; each cell added or removed reaches RefreshCellAt,
 * which binds or frees the widget in that slot. Slots are numbered row by row, x + y * nbCellH,
 * and the selection hooks use the same index. Showing and hiding are passed to the widgets, whose
 * handles are grouped in displayableHandle. Selection comes back through each widget's OnSelected,
 * so the methods that select do not write selectedHexCellUI themselves.
 */
#include "6_screens/fight/view/HexGridUI.h"

#include "6_screens/fight/view/HexCellUI.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/ui/DisplayableHandleMany.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include <cmath>
#include <numbers>

namespace Velmora::Fight {
namespace {

// A function-local static, created on first use, so it does not depend on the order in which other
// files' statics are initialised.
HexGridUI*& InstanceSlot() {
    static HexGridUI* instance = nullptr;
    return instance;
}

// The signed angle in degrees from up (0, 1) to `_v`, counter-clockwise positive.
float SignedAngleFromUp(Engine::Vector2 _v) {
    // Negating x makes left positive: (-1, 0) gives 90, (1, 0) gives -90, and straight down gives
    // 180 or -180 depending on the sign of zero.
    return std::atan2(-_v.x, _v.y) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

HexGridUI::HexGridUI() : displayableHandle(std::make_shared<UI::DisplayableHandleMany>()) {}

// Copies only the dimensions. The copy gets a handle of its own, and the grid, widgets and
// subscriptions stay with the original until AttachTo is called on the copy.
HexGridUI::HexGridUI(const HexGridUI& _other)
    : Engine::ComponentOf<HexGridUI>(_other),
      nbCellH(_other.nbCellH),
      nbCellV(_other.nbCellV),
      halfCellSize(_other.halfCellSize),
      displayableHandle(std::make_shared<UI::DisplayableHandleMany>()) {}

HexGridUI::~HexGridUI() {
    // Cleared only if still this object, so a newer grid that has taken the slot is not dropped.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    if (IHexGridInputUI::Instance() == this) IHexGridInputUI::SetInstance(nullptr);
}

HexGridUI* HexGridUI::Instance() {
    return InstanceSlot();
}

void HexGridUI::Awake() {
    InstanceSlot() = this;
    IHexGridInputUI::SetInstance(this);
    displayableHandle->target = gameObject().Name();
    // The object turns itself off only once the whole group reports being hidden, which lets the
    // widgets finish hiding first.
    hiddenHook = displayableHandle->OnHidden.Subscribe(
        [this](UI::AbstractDisplayableHandle&) { gameObject().SetActive(false); });
}

void HexGridUI::OnDestroy() {
    Reset();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    if (IHexGridInputUI::Instance() == this) IHexGridInputUI::SetInstance(nullptr);
}

// Detaches from the grid but keeps the widgets as children, ready for FreeWidget to reuse. The
// grid subscription goes first, so no cell event can arrive while the slots are being cleared.
void HexGridUI::Reset() {
    gridHook.Reset();
    selectionHooks.clear();
    for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
        Engine::GameObject* child = gameObject().GetChild(i);
        if (auto* widget = child->GetComponent<HexCellUI>()) {
            // A widget's handle is in the group only while it has a cell, so this must be tested
            // before Reset.
            if (widget->Cell() != nullptr) displayableHandle->RemoveHandle(widget->DisplayHandle());
            widget->Reset();
        }
    }
    cellUis.clear();
    grid = nullptr;
    selectedHexCellUI = nullptr;
}

void HexGridUI::AttachTo(HexGrid& _grid) {
    Reset();
    grid = &_grid;
    gridHook = _grid.OnCellAddedOrRemoved.Subscribe([this](int _index, HexCell*) { RefreshCellAt(_index); });
    // Slots must exist before Resize, because a cell event raised during it goes to RefreshCellAt,
    // which rejects an index outside cellUis. A negative product is taken as 0.
    cellUis.resize(static_cast<std::size_t>(std::max(0, nbCellH * nbCellV)), nullptr);
    selectionHooks.resize(cellUis.size());
    _grid.Resize(nbCellH, nbCellV, halfCellSize);
}

// Reuses a child widget that has no cell and fills no slot, or else creates one. The slot test
// matters because RefreshCellAt stores a widget in its slot before Init gives it a cell.
HexCellUI* HexGridUI::FreeWidget() {
    for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
        Engine::GameObject* child = gameObject().GetChild(i);
        auto* widget = child->GetComponent<HexCellUI>();
        if (widget == nullptr || widget->Cell() != nullptr) continue;
        bool used = false;
        for (HexCellUI* entry : cellUis) used = used || entry == widget;
        if (!used) return widget;
    }
    Engine::GameObject& object = gameObject().CreateChild("hc");
    return &object.AddComponent<HexCellUI>();
}

// Brings one slot in line with the grid: a present cell gets a widget, and a missing one releases
// it. An index outside the slots is reported and ignored.
void HexGridUI::RefreshCellAt(int _index) {
    if (grid == nullptr) return;
    if (_index < 0 || _index >= static_cast<int>(cellUis.size())) {
        Engine::PlatformLog::Assert("HexGridUI.RefreshCellAt: index outside the grid (" +
                                    std::to_string(_index) + ")");
        return;
    }
    const auto slot = static_cast<std::size_t>(_index);
    HexCell* cell = grid->GetCellAt(_index);
    HexCellUI* widget = nullptr;
    if (cell != nullptr) {
        widget = cellUis[slot] != nullptr ? cellUis[slot] : FreeWidget();
        widget->gameObject().SetActive(true);
        cellUis[slot] = widget;
        // Tested before Init, while the widget still has no cell, so its handle is added once and
        // not again when an occupied slot gets another cell.
        if (widget->Cell() == nullptr) displayableHandle->AddHandle(widget->DisplayHandle());
        if (widget->Cell() != cell) widget->Init(*cell);
    } else if (cellUis[slot] != nullptr) {
        widget = cellUis[slot];
        displayableHandle->RemoveHandle(widget->DisplayHandle());
        widget->Reset();
        widget->gameObject().SetActive(false);
        cellUis[slot] = nullptr;
    }
    if (widget == nullptr) return;
    widget->DeSelect();
    // Assigning replaces the slot's previous subscription, so repeated refreshes of a slot do not
    // pile up callbacks.
    selectionHooks[slot] =
        widget->OnSelected.Subscribe([this](HexCellUI& _cell) { OnCellSelectedCb(_cell); });
}

// Keeps at most one widget selected by deselecting the former one. Selecting the current one again
// changes nothing.
void HexGridUI::OnCellSelectedCb(HexCellUI& _cell) {
    if (&_cell == selectedHexCellUI) return;
    if (selectedHexCellUI != nullptr) selectedHexCellUI->DeSelect();
    selectedHexCellUI = &_cell;
}

void HexGridUI::StartShowing() {
    // Activated first, since the hidden hook may have turned the object off.
    gameObject().SetActive(true);
    bool any = false;
    for (HexCellUI* widget : cellUis) {
        if (widget == nullptr) continue;
        widget->StartShowing();
        any = true;
    }
    // With no widgets there is nothing in the group to show, so the group's handle is told
    // directly.
    if (!any) displayableHandle->InstantShow();
}

void HexGridUI::StartHiding() {
    bool any = false;
    for (HexCellUI* widget : cellUis) {
        if (widget == nullptr) continue;
        widget->StartHidding();
        any = true;
    }
    if (!any) displayableHandle->InstantHide();
}

void HexGridUI::InstantHide() {
    bool any = false;
    for (HexCellUI* widget : cellUis) {
        if (widget == nullptr) continue;
        widget->InstantHide();
        any = true;
    }
    if (!any) displayableHandle->InstantHide();
}

// Forgets the selection without deselecting the widget; the next MoveSelection starts from the
// default cell.
void HexGridUI::InitForFight() {
    selectedHexCellUI = nullptr;
}

HexCellUI* HexGridUI::WidgetAt(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(cellUis.size())) return nullptr;
    return cellUis[static_cast<std::size_t>(_index)];
}

// Null also comes back for a valid index whose slot is empty, so callers must test the result.
HexCellUI* HexGridUI::GetCellUIFromCell(const HexCell* _cell) const {
    if (_cell == nullptr) {
        // No cell names no widget; the widget of the first cell would be a wrong answer.
        Engine::PlatformLog::Assert("HexGridUI.GetCellUIFromCell: _cell must not be null");
        return nullptr;
    }
    const int index = _cell->CellIndex();
    if (index < 0 || index >= static_cast<int>(cellUis.size())) {
        Engine::PlatformLog::Assert(
            "HexGridUI.GetCellUIFromCell: index is not valid (index: " + std::to_string(index) +
            " vs Count: " + std::to_string(cellUis.size()) + ")");
        return nullptr;
    }
    return cellUis[static_cast<std::size_t>(index)];
}

void HexGridUI::SelectCell(const HexCell* _cell) {
    // A null cell is filtered out here because GetCellUIFromCell would report it as an error.
    HexCellUI* widget = _cell != nullptr ? GetCellUIFromCell(_cell) : nullptr;
    if (widget == nullptr) return;
    widget->EmphaziseSelection();
    widget->Select();
}

// Moves the selection one cell in the given direction and returns the widget reached, or null.
// Directions near vertical change only the row; others go to a neighbour chosen by angle. With
// nothing selected it starts at column 5, row 5, which is index 65 when nbCellH is 12.
HexCellUI* HexGridUI::MoveSelection(Engine::Vector2 _direction, float _cardinalNavigationThreshold) {
    HexCellUI* start = selectedHexCellUI != nullptr ? selectedHexCellUI : WidgetAt(5 + 5 * nbCellH);
    if (start == nullptr || start->Cell() == nullptr) return nullptr;
    const Coords from = start->Cell()->Coords();
    const float length = std::sqrt(_direction.x * _direction.x + _direction.y * _direction.y);
    // A zero vector cannot be normalised, so it counts as up.
    const Engine::Vector2 direction = length > 0.0f
                                          ? Engine::Vector2{_direction.x / length, _direction.y / length}
                                          : Engine::Vector2{0.0f, 1.0f};
    const float a = SignedAngleFromUp(direction);
    Coords target = from;
    if (std::abs(a) < _cardinalNavigationThreshold) {
        // Rows count downwards, so up means y - 1.
        target = Coords(from.x, from.y - 1);
    } else if (std::abs(std::abs(a) - 180.0f) < _cardinalNavigationThreshold) {
        target = Coords(from.x, from.y + 1);
    } else {
        std::vector<Coords> candidates;
        HexGabarit::GetNeighbourGabaritForRange(1).FillWithCoordsFrom(from, candidates);
        // Only the angles between positions are used, so a cell size of 1 serves for any grid.
        const Engine::Vector2 origin = HexGrid::CoordsToPosition(from, 1.0f);
        float best = 1e9f;
        for (const Coords& candidate : candidates) {
            // The starting cell has a zero offset, which atan2 turns into angle 0, so it could
            // pass for a neighbour lying straight up.
            if (candidate == from) continue;
            const Engine::Vector2 p = HexGrid::CoordsToPosition(candidate, 1.0f);
            const float b = SignedAngleFromUp({p.x - origin.x, p.y - origin.y});
            if (std::abs(b - a) < best) {
                best = std::abs(b - a);
                target = candidate;
            }
        }
    }
    const bool inside = target.x >= 0 && target.x < nbCellH && target.y >= 0 && target.y < nbCellV;
    // Checked by column and row, because x = -1 on row 2 would otherwise give the last cell of row
    // 1.
    const int index = inside ? target.x + target.y * nbCellH : -1;
    HexCellUI* result = WidgetAt(index);
    if (result == nullptr) {
        int fallback = -1;
        if (from.y == 0 && target.y == 0) {
            // On the top row, stepping left off column 0 gives index -1 and so slot 0, and
            // stepping past the last column gives nbCellH - 1. The selection therefore stays on
            // the edge cell.
            fallback = target.x < nbCellH ? index + 1 : nbCellH - 1;
        } else if (from.y == nbCellV - 1 && target.y == nbCellV - 1) {
            fallback = target.x >= 0 ? (index >= 0 ? index - 1 : -1) : (nbCellV - 1) * nbCellH;
        }
        if (fallback >= 0) result = WidgetAt(fallback);
    }
    if (result != nullptr) result->Select();
    return result;
}

std::shared_ptr<UI::AbstractDisplayableHandle> HexGridUI::DisplayHandle() {
    return displayableHandle;
}

void HexGridUI::MoveSelection(float _x, float _y, float _cardinalThreshold) {
    MoveSelection(Engine::Vector2{_x, _y}, _cardinalThreshold);
}

Engine::GameObject* HexGridUI::SelectedHexCellUI() {
    return selectedHexCellUI != nullptr ? &selectedHexCellUI->gameObject() : nullptr;
}

void HexGridUI::SelectCell(IHexCellUI* _cell) {
    // Only the overlay's own widgets can be the pad cursor.
    auto* widget = dynamic_cast<HexCellUI*>(_cell);
    if (widget == nullptr) return;
    widget->EmphaziseSelection();
    widget->Select();
}

}  // namespace Velmora::Fight
