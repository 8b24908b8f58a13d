#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

#include <map>
#include <utility>

namespace Velmora::Fight {

class HexGabarit;
class MiniHexCellUI;

// A small fixed picture of an area template inside an information panel: a hexagon of cells up to
// `maxGabaritRadius` around the centre, the impacted cells and the centre highlighted. The base
// picture is built on the first display and kept; impacted cells beyond it are not drawn.
class MiniHexGabaritUI : public Engine::ComponentOf<MiniHexGabaritUI> {
public:
    // Scene values.
    int maxGabaritRadius = 3;
    Engine::Color centerCellColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color neutralCellColor{0.3f, 0.3f, 0.35f, 1.0f};
    Engine::Color impactedCellColor{0.9f, 0.3f, 0.2f, 1.0f};

    MiniHexGabaritUI() = default;
    MiniHexGabaritUI(const MiniHexGabaritUI& _other);
    ~MiniHexGabaritUI() override;

    void DisplayImpactedCells(const HexGabarit& _gabaritImpact);

    float CellSize() const { return cellSize; }
    int GridSize() const { return gridSize; }
    // The mini cell at grid coordinates (x, y) around the centre, or null.
    MiniHexCellUI* CellAt(int _x, int _y) const;
    int CellCount() const { return static_cast<int>(miniHexGabaritCells.size()); }

private:
    void BuildBasePicture();

    Engine::GameObject* miniGabaritCellsHolder = nullptr;
    float cellSize = 0.0f;
    int gridSize = 0;
    std::map<std::pair<int, int>, MiniHexCellUI*> miniHexGabaritCells;
    bool needInitialisation = true;
};

}  // namespace Velmora::Fight
