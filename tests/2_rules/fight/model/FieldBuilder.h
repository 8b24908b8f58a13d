#pragma once

#include "FakeUnit.h"

#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/playerstatus/ProxyITeamed.h"

#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace Velmora::Fight::Testing {

// Fills a grid with enemy blockers and risks: a few scattered ones for a typical fight, or walls
// with one gap at alternating ends (the serpentine worst case). Keeps what it made alive.
class FieldBuilder {
public:
    explicit FieldBuilder(HexGrid& _grid) : grid(_grid) {}

    std::shared_ptr<FakeUnit> Blocker(Coords _at, PlayerStatus::Team _team = PlayerStatus::Team::enemy) {
        auto unit = std::make_shared<FakeUnit>(_team);
        unit->StandOn(*grid.GetCellAt(_at));
        units.push_back(unit);
        return unit;
    }
    void Risk(Coords _at, float _value, PlayerStatus::Team _source = PlayerStatus::Team::enemy) {
        grid.GetCellAt(_at)->AddRisk(std::make_shared<PlayerStatus::ProxyITeamed>(_source),
                                     CellRiskType::Ranged, _value);
    }
    // Blockers and risk patches drawn from the seed, as a fight in progress has them.
    void Typical(unsigned _seed, int _blockers, int _risks) {
        std::mt19937 random(_seed);
        std::uniform_int_distribution<int> column(0, grid.NbCellX() - 1);
        std::uniform_int_distribution<int> row(1, grid.NbCellY() - 2);
        std::uniform_int_distribution<int> tenths(1, 30);
        for (int i = 0; i < _blockers; ++i) Blocker(Coords(column(random), row(random)));
        for (int i = 0; i < _risks; ++i)
            Risk(Coords(column(random), row(random)), static_cast<float>(tenths(random)) * 0.1f);
    }
    // Every second row but the first and last is a wall with one gap, at the right end then at the left.
    void Serpentine() {
        bool gapRight = true;
        for (int y = 1; y < grid.NbCellY() - 1; y += 2) {
            for (int x = 0; x < grid.NbCellX(); ++x) {
                if (x != (gapRight ? grid.NbCellX() - 1 : 0)) Blocker(Coords(x, y));
            }
            gapRight = !gapRight;
        }
    }

    HexGrid& grid;
    std::vector<std::shared_ptr<FakeUnit>> units;
};

// The search exactly as the battlefield rules state it, with none of the grid's shortcuts: a fresh
// table per search, every queued cell expanded, costs asked of the cells each time.
inline float ReferencePath(HexGrid& _grid, HexCell& _orig, HexCell& _dest, std::vector<HexCell*>& _path,
                           float _factor, const PlayerStatus::ITeamed* _owner,
                           const HexCell::AdditionalWeights* _weights = nullptr) {
    struct PathPart {
        Coords prevCoords{-1, -1};
        float cost = 2147483648.0f;
    };
    std::vector<PathPart> table(static_cast<std::size_t>(_grid.NbCellX() * _grid.NbCellY()));
    const auto at = [&](Coords _c) -> PathPart& {
        return table[static_cast<std::size_t>(_c.x + _c.y * _grid.NbCellX())];
    };
    at(_orig.Coords()).cost = 0.0f;
    std::deque<Coords> queue{_orig.Coords()};
    while (!queue.empty()) {
        const Coords current = queue.front();
        queue.pop_front();
        HexCell* cell = _grid.GetCellAt(current);
        if (cell == nullptr) continue;
        for (int d = HexCell::Left; d <= HexCell::BottomLeft; ++d) {
            HexCell* next = cell->Neighbour(static_cast<HexCell::Direction>(d));
            if (next == nullptr) continue;
            float w = 0.0f;
            if (_weights != nullptr && _weights->contains(next)) w = _weights->at(next);
            const float candidate = (next->GetMoveCost(_owner, _factor) + w * _factor) + at(current).cost;
            if (candidate < at(next->Coords()).cost) {
                at(next->Coords()) = PathPart{current, candidate};
                queue.push_back(next->Coords());
            }
        }
    }
    _path.clear();
    _path.push_back(&_dest);
    for (Coords c = _dest.Coords(); c != _orig.Coords();) {
        c = at(c).prevCoords;
        _path.push_back(_grid.GetCellAt(c));
    }
    std::reverse(_path.begin(), _path.end());
    return at(_dest.Coords()).cost;
}

}  // namespace Velmora::Fight::Testing
