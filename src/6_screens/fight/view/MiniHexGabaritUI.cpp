/*
 * Draws an area template as a small hexagon of coloured cells. The first display builds the cells
 * once, sized to fit the object's rectangle, and stores them by coordinates. Each display then
 * works on those same cells in three passes: reset, impacted cells, centre. The radius and the
 * neutral colour are read only during the build, so they must be set before the first display.
 */
#include "6_screens/fight/view/MiniHexGabaritUI.h"

#include "6_screens/fight/view/MiniHexCellUI.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "2_rules/fight/model/HexGrid.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Velmora::Fight {

// Only the scene values are copied. The cell map and holder stay empty and needInitialisation
// stays true, so the copy builds its own cells instead of pointing at the other object's.
MiniHexGabaritUI::MiniHexGabaritUI(const MiniHexGabaritUI& _other)
    : Engine::ComponentOf<MiniHexGabaritUI>(_other),
      maxGabaritRadius(_other.maxGabaritRadius),
      centerCellColor(_other.centerCellColor),
      neutralCellColor(_other.neutralCellColor),
      impactedCellColor(_other.impactedCellColor) {}

MiniHexGabaritUI::~MiniHexGabaritUI() = default;

MiniHexCellUI* MiniHexGabaritUI::CellAt(int _x, int _y) const {
    const auto it = miniHexGabaritCells.find({_x, _y});
    return it != miniHexGabaritCells.end() ? it->second : nullptr;
}

void MiniHexGabaritUI::BuildBasePicture() {
    needInitialisation = false;
    if (miniGabaritCellsHolder == nullptr) {
        miniGabaritCellsHolder = &gameObject().CreateChild("MiniGabaritCells");
        miniGabaritCellsHolder->UseTransform<Engine::RectTransform>();
    }
    // The radius is clamped to the supported ranges; a negative one becomes 0.
    const HexGabarit& base = HexGabarit::GetNeighbourGabaritForRange(
        std::clamp(maxGabaritRadius, 0, HexGabarit::MAX_NEIGHBOUR_RANGE));
    std::vector<Coords> coords;
    base.FillWithCoordsFrom(Coords(0, 0), coords);
    int largest = 0;
    for (const Coords& c : coords) largest = std::max({largest, std::abs(c.x), std::abs(c.y)});
    gridSize = 2 * largest;
    // Used when the object has no rectangle to measure.
    float side = 100.0f;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) {
        const Engine::Rect own = rect->GetRect();
        side = std::min(own.width, own.height);
    }
    // One cell for the centre and `largest` on either side: a largest coordinate of 3 gives 7
    // cells, so a side of 100 makes each about 14.3 wide.
    cellSize = side / static_cast<float>(2 * largest + 1);
    const auto make = [this](Coords _at, Engine::Color _color) {
        MiniHexCellUI& cell = MiniHexCellUI::Create(
            *miniGabaritCellsHolder, "MiniHexCell_" + std::to_string(_at.x) + "_" + std::to_string(_at.y));
        const Engine::Vector2 position = HexGrid::CoordsToPosition(_at, cellSize);
        cell.Init({position.x, position.y, 0.0f}, {cellSize, cellSize}, _color);
        miniHexGabaritCells[{_at.x, _at.y}] = &cell;
        return &cell;
    };
    for (const Coords& c : coords) make(c, neutralCellColor);
    MiniHexCellUI* center = CellAt(0, 0);
    // The base area may come without its own centre, so the cell is added here if it is absent.
    if (center == nullptr) center = make(Coords(0, 0), centerCellColor);
    center->ChangeColor(centerCellColor);
}

void MiniHexGabaritUI::DisplayImpactedCells(const HexGabarit& _gabaritImpact) {
    if (needInitialisation) BuildBasePicture();
    // Clears the previous area's highlights; without it they would add up from one display to the
    // next.
    for (auto& [at, cell] : miniHexGabaritCells) cell->ResetColor();
    std::vector<Coords> impacted;
    _gabaritImpact.FillWithCoordsFrom(Coords(0, 0), impacted);
    for (const Coords& c : impacted) {
        if (MiniHexCellUI* cell = CellAt(c.x, c.y)) cell->ChangeColor(impactedCellColor);
    }
    // Coming last, the centre keeps its colour even when the area includes it.
    if (MiniHexCellUI* center = CellAt(0, 0)) center->ChangeColor(centerCellColor);
}

}  // namespace Velmora::Fight
