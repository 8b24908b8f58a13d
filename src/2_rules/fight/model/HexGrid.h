#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/IHexGrid.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexPathSearch.h"
#include "2_rules/fight/model/SafestPathsBuffer.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Velmora::Fight {

class HexGabarit;

// The battlefield's rectangle of pointy-top hexagons, odd rows shifted right by half a cell. It
// owns the cells of one fight, converts between coordinates, single indices (column + row × width)
// and world positions, measures hex distances, links each cell to its six neighbours, finds paths
// (with a cache of safest paths emptied by any change of occupants or risks) and answers the
// neighbourhood and nearest-cell queries of the fight.
class HexGrid : public IHexGrid {
public:
    using Path = std::vector<HexCell*>;
    using AdditionalWeights = HexCell::AdditionalWeights;
    using ActionOnCell = std::function<bool(HexCell&)>;
    using ActionOnHco = std::function<bool(IHexCellObject&)>;
    using CellCheck = HexCell::CellCheck;
    using Occupant = HexCell::Occupant;

    // A distance tolerance offered to the grid's users.
    static constexpr float CELL_DIST_EPSILON = 0.001f;
    // √3 as the single-precision constant the geometry uses.
    static constexpr float SQRT3 = 1.7320508f;
    // The cost every search starts from, 2 to the power 31.
    static constexpr float UNREACHED_COST = 2147483648.0f;

    // The axial offsets of the six neighbours, in neighbour order: left, top left, top right,
    // right, bottom right, bottom left.
    static constexpr std::array<Coords, 6> NEIGHBOUR_OFFSETS = {Coords{-1, 0}, Coords{0, -1}, Coords{1, -1},
                                                                Coords{1, 0},  Coords{0, 1},  Coords{-1, 1}};

    HexGrid() : HexGrid(0, 0, 1.0f) {}
    HexGrid(int _xCount, int _yCount, float _halfCellSize);
    ~HexGrid() override;
    HexGrid(const HexGrid&) = delete;
    HexGrid& operator=(const HexGrid&) = delete;

    // Raised with the new cell when one is created and with null when one is removed.
    Engine::Event<int, HexCell*> OnCellAddedOrRemoved;

    // Shape.
    HexGrid& Resize(int _xCount, int _yCount, float _halfCellSize);
    HexGrid& Rebuild();
    void CleanCells();
    HexCell* NewCellAt(int _x, int _y);
    HexCell* EnsureCellAt(Coords _coords);
    void RemoveCellAt(int _index);
    void RemoveCellAt(Coords _coords);
    void ResetNullCellNb() { nbNullCell = 0; }

    int NbCellX() const override { return nbCellX; }
    int NbCellY() const override { return nbCellY; }
    int NbNullCell() const { return nbNullCell; }
    float HalfCellSize() const { return halfCellSize; }
    float CellHeight() const { return cellHeight; }
    float CellWidth() const { return cellWidth; }
    float CellVSpacing() const { return cellVSpacing; }
    float CellHSpacing() const { return cellHSpacing; }
    float GridHalfX() const { return gridHalfX; }
    float GridHalfY() const { return gridHalfY; }
    // Every slot by single index; a removed cell's slot is empty.
    std::span<const std::shared_ptr<HexCell>> Cells() const { return cells; }

    // Indices and bounds.
    static int CoordsToIndex(int _x, int _y, int _xCount, int _yCount);
    int IndicesToSingleIndex(int _x, int _y) const { return CoordsToIndex(_x, _y, nbCellX, nbCellY); }
    // Row and column of a single index, computed in single precision.
    static Coords IndexToCoords(int _index, int _xCount);
    bool Contains(int _index) const { return _index >= 0 && _index < nbCellX * nbCellY; }
    bool Contains(int _x, int _y) const { return _x >= 0 && _x < nbCellX && _y >= 0 && _y < nbCellY; }
    bool Contains(Coords _coords) const { return Contains(_coords.x, _coords.y); }
    bool IsOutOfBounds(int _index) const { return !Contains(_index); }
    bool IsOutOfBounds(int _x, int _y) const { return !Contains(_x, _y); }

    // Cell lookup: null outside the rectangle and on an emptied slot.
    HexCell* GetCellAt(int _singleIndex) const;
    HexCell* GetCellAt(int _x, int _y) const { return GetCellAt(IndicesToSingleIndex(_x, _y)); }
    HexCell* GetCellAt(Coords _coords) const override { return GetCellAt(_coords.x, _coords.y); }
    HexCell* GetCellAt(Engine::Vector2 _position) const { return GetCellAt(PositionToCoords(_position)); }
    HexCell* TopLeft() const;
    HexCell* BottomRight() const;
    Coords TopRightCoords() const { return Coords(nbCellX - 1, 0); }
    Coords BottomLeftCoords() const { return Coords(0, nbCellY - 1); }
    // Any coordinates of the rectangle, from the unseeded source.
    Coords RandomCoords() const;

    // World positions in the battlefield plane; a cell's 3D position adds z = 0.
    Engine::Vector2 ComputeCellPosAt(int _x, int _y) const;
    Engine::Vector2 ComputeCellPosAt(Coords _coords) const { return ComputeCellPosAt(_coords.x, _coords.y); }
    Engine::Vector2 GetCellPosAt(int _singleIndex);
    // Nearest row, then nearest column on that row (halves to even): not an exact hexagon test.
    Coords PositionToCoords(Engine::Vector2 _position) const;
    // A cell's place in a drawing at another scale, cell (0, 0) at the origin; `_cellSize` is the
    // full hexagon height.
    static Engine::Vector2 CoordsToPosition(Coords _coords, float _cellSize);

    // Distances in hex steps.
    static Engine::Vector3 OddRCoordsToCube(Coords _coords);
    static Engine::Vector3 AxialCoordsToCube(Coords _coords);
    static int CubeDistance(Engine::Vector3 _a, Engine::Vector3 _b);
    static int Distance(Coords _from, Coords _to);
    static int DistanceAxial(Coords _from, Coords _to);
    // The largest int, with an assertion, when a cell is missing.
    static int Distance(const HexCell* _from, const HexCell* _to);
    // An axial offset placed on an offset cell (odd rows round half rows up, even rows down).
    static Coords ApplyAxialOffset(Coords _center, Coords _offset);

    // Neighbour links.
    void RefreshNeighbours(HexCell& _cell);
    HexCell* GetNeighbour(Coords _center, Coords _offset) const {
        return GetCellAt(ApplyAxialOffset(_center, _offset));
    }

    // Path finding. A path runs from the origin to the destination, both included; its cost adds,
    // for every cell entered, the cell's move cost plus its additional weight times the factor.
    static float MoveCost(float _risk, float _riskFactor, bool _blocking);
    float FillWithPathBetween(HexCell* _orig, HexCell* _dest, Path* _pathToFill, float _cellRiskFactor,
                              const PlayerStatus::ITeamed* _owner,
                              const AdditionalWeights* _additionalWeights = nullptr);
    // The same, reusing the cached path of an earlier search by the same side (no cache with weights).
    float FillWithSafestPathBetween(Path* _pathToFill, HexCell* _orig, HexCell* _dest,
                                    const PlayerStatus::ITeamed* _owner, float _cellRiskFactor,
                                    const AdditionalWeights* _additionalWeights = nullptr);
    Path GetShortestPathBetween(HexCell* _orig, HexCell* _dest, const PlayerStatus::ITeamed* _owner);
    float FillWithShortestPathBetween(HexCell* _orig, HexCell* _dest, Path& _path,
                                      const PlayerStatus::ITeamed* _owner);
    // The path a unit takes when ordered to a cell or chasing a target: it stops on a free cell,
    // and when attacking on the cheapest cell within its range of the target.
    float FillWithPathWithSpaceAtDest(const IHexCellObject& _unit, HexCell* _origin, HexCell* _dest,
                                      Path& _pathToFill, float _cellRiskFactor, PlayerStatus::Team _team,
                                      bool _attack, const AdditionalWeights* _additionalWeights = nullptr);
    HexCell* GetBestDestWithSpaceAtDest(const IHexCellObject& _unit, HexCell* _origin, HexCell* _dest,
                                        PlayerStatus::Team _team, bool _attack);
    HexCell* GetBestDestWithSpaceAtDestFromPath(const IHexCellObject& _unit, HexCell* _origin, HexCell* _dest,
                                                Path& _pathToFill, float _cellRiskFactor,
                                                PlayerStatus::Team _team, bool _attack);
    float GetMoveRisk(const Path& _path, float _speed, PlayerStatus::Team _team) const;
    // The length in world units from the cell's centre through the path's cells.
    static float PathUnitDistance(const HexCell* _cell, const Path* _path);
    // Empties the safest-path cache.
    void UnValidateEnemySafestPathBuffer() { safestPathsBuffer.Clear(); }
    const SafestPathsBuffer& SafestPaths() const { return safestPathsBuffer; }
    // Cells the last search expanded, repeated expansions included (benchmarks report it).
    int LastPathExpansions() const { return pathSearch.LastExpansions(); }

    // Rings and areas.
    void FillWithNeighbors(HexCell* _center, Path& _out, int _minDistIncluded, int _maxDistIncluded);
    void FillWithNeighbors(std::span<HexCell* const> _cells, Path& _out, int _minDistIncluded,
                           int _maxDistIncluded);
    // True when the action stopped the walk.
    bool DoOnNeighbors(HexCell* _origin, const ActionOnCell& _action, int _minDistIncluded,
                       int _maxDistIncluded);
    std::vector<Occupant>& FillWithHcoNeighbors(HexCell* _cell, std::vector<Occupant>& _out,
                                                int _minDistIncluded, int _maxDistIncluded);
    bool EveryHcoNeighbors(HexCell* _origin, const ActionOnHco& _test, int _minDistIncluded,
                           int _maxDistIncluded);
    bool AtLeastOneHcoNeighbour(HexCell* _origin, const ActionOnHco& _test, int _minDistIncluded,
                                int _maxDistIncluded);

    // Shapes on the grid.
    void FillWithCellsUnderGabarit(const HexGabarit& _shape, Coords _origin, Path& _out,
                                   const HexGabarit* _forbidden = nullptr) const;
    void FillWithCellsNotUnderGabarit(const HexGabarit& _shape, Coords _origin, Path& _out) const;
    void FillWithOccupantsUnderGabarit(const HexGabarit& _shape, const HexCell& _origin,
                                       std::vector<Occupant>& _out) const;

    // Nearest cells; world distances are rounded to 4 decimals before they are compared.
    HexCell* GetNearest(Engine::Vector2 _position) const;
    HexCell* GetNearestWithSpaceFor(Engine::Vector2 _position, const IHexCellObject* _unit,
                                    const CellCheck* _check = nullptr);
    HexCell* GetNearestWithSpace(Engine::Vector2 _destination, Engine::Vector2 _origin,
                                 const IHexCellObject* _unit, bool _withoutRisk);
    HexCell* GetNearestWithSpace(HexCell* _cell);
    HexCell* GetNearestWithSpace(HexCell* _cell, const HexCell* _from, const IHexCellObject* _unit,
                                 bool _withoutRisks);
    HexCell* GetNearestWithSpaceAtDistance(Coords _unitCoords, Coords _targetCoords, int _distance) const;

    // The largest radius of the neighbourhood queries.
    static constexpr int MAX_QUERY_RADIUS = 10;

private:
    friend class HexPathSearch;
    // The slot indices of the six neighbours of every slot (-1 where no cell is), rebuilt after
    // a cell is added or removed.
    const std::vector<std::array<int, 6>>& NeighbourTable();
    void SubscribeTo(HexCell& _cell);
    // Empties the safest-path cache and refreshes the cell's quiet mark.
    void CellChanged(const HexCell& _cell);
    // Makes the visited marks of the nearest-cell searches empty.
    void BeginVisit();
    bool Visit(const HexCell& _cell);

    int nbCellX = 0;
    int nbCellY = 0;
    int nbNullCell = 0;
    float halfCellSize = 1.0f;
    std::vector<std::shared_ptr<HexCell>> cells;
    float cellHeight = 0.0f;
    float cellVSpacing = 0.0f;
    float cellWidth = 0.0f;
    float cellHSpacing = 0.0f;
    float gridHalfX = 0.0f;
    float gridHalfY = 0.0f;
    std::vector<std::optional<Engine::Vector2>> cellPositions;
    SafestPathsBuffer safestPathsBuffer;

    // Per slot: the grid's three subscriptions to the cell's events.
    std::vector<std::array<Engine::Subscription, 3>> cellSubscriptions;
    std::vector<std::array<int, 6>> neighbourTable;
    // Per slot: the cell holds no unit and no risk, so entering it costs the plain step for anyone.
    // Kept by the cell events the grid follows, so the search need not look at such cells.
    std::vector<std::uint8_t> quietSlots;
    bool neighbourTableDirty = true;
    HexPathSearch pathSearch;
    std::vector<std::uint32_t> visitMarks;
    std::uint32_t visitGeneration = 0;
    int visitedCount = 0;
};

}  // namespace Velmora::Fight
