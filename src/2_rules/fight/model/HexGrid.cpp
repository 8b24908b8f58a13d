/*
 * Holds the hexagonal cells of a battlefield, row by row with odd rows shifted half a cell to the
 * right, and answers questions of position, distance, neighbourhood, paths and free room. Resize
 * sets the geometry and Rebuild creates the cells, each subscribed to, so that a change of
 * occupants or risks drops the buffered safest paths. Ring queries pass through FillWithNeighbors,
 * on which unit walks, destination choices and nearest-cell searches are built. Safest paths go
 * through a buffer to pathSearch, shortest ones straight to it. Searches share the grid's visit
 * marks, so two marked searches must not overlap.
 */
#include "2_rules/fight/model/HexGrid.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/ScratchList.h"

#include "1_foundation/definitions/HexGabarit.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/PoolList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Fight {

using PlayerStatus::Team;

HexGrid::HexGrid(int _xCount, int _yCount, float _halfCellSize) {
    Resize(_xCount, _yCount, _halfCellSize);
}

// Cells are shared and can outlive the grid, so each one is detached from it. The buffered paths
// hold raw cell pointers and go first.
HexGrid::~HexGrid() {
    UnValidateEnemySafestPathBuffer();
    for (const std::shared_ptr<HexCell>& cell : cells) {
        if (cell != nullptr) cell->DetachFromGrid();
    }
}

// ---- Shape -------------------------------------------------------------------------------------

HexGrid& HexGrid::Resize(int _xCount, int _yCount, float _halfCellSize) {
    // The old cells go while the old counts still hold, so listeners receive indices that match
    // the old shape.
    CleanCells();
    nbCellX = std::max(0, _xCount);
    nbCellY = std::max(0, _yCount);
    halfCellSize = _halfCellSize;
    // The size given is the distance from centre to corner. With 1, a cell is 2 high and about
    // 1.732 wide, and rows are 1.5 apart because neighbouring rows interlock.
    cellHeight = 2.0f * halfCellSize;
    cellVSpacing = cellHeight * 0.75f;
    cellWidth = cellHeight * SQRT3 * 0.5f;
    cellHSpacing = cellWidth;
    // The quarter width makes up for the shift of odd rows. Four columns of width 1.732 give about
    // 3.031: even rows start at -3.031 and odd rows end at +3.031.
    gridHalfX = cellWidth * static_cast<float>(nbCellX) * 0.5f - cellWidth * 0.25f;
    gridHalfY = cellVSpacing * static_cast<float>(nbCellY) * 0.5f + cellVSpacing * -3.0f * 0.25f;
    // A new geometry makes every cached position stale.
    cellPositions.assign(static_cast<std::size_t>(nbCellX * nbCellY), std::nullopt);
    return Rebuild();
}

// Recreates a cell in each slot with the present geometry. Cached positions are kept when the
// count is unchanged, as they depend on the shape and not on the cells.
HexGrid& HexGrid::Rebuild() {
    CleanCells();
    const std::size_t count = static_cast<std::size_t>(nbCellX * nbCellY);
    // These arrays must have their full size before the loop, because NewCellAt writes to them by
    // index.
    cells.assign(count, nullptr);
    cellSubscriptions.clear();
    cellSubscriptions.resize(count);
    quietSlots.assign(count, 0);
    if (cellPositions.size() != count) cellPositions.assign(count, std::nullopt);
    for (int x = 0; x < nbCellX; ++x) {
        for (int y = 0; y < nbCellY; ++y) NewCellAt(x, y);
    }
    return *this;
}

// Goes through RemoveCellAt for each cell, so subscriptions end, cells are detached and listeners
// are told, before the arrays are dropped.
void HexGrid::CleanCells() {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != nullptr) RemoveCellAt(static_cast<int>(i));
    }
    cells.clear();
    cellSubscriptions.clear();
    quietSlots.clear();
    neighbourTableDirty = true;
}

HexCell* HexGrid::NewCellAt(int _x, int _y) {
    if (!Contains(_x, _y)) {
        Engine::PlatformLog::Assert("Trying to create a cell out of grid bounds ! grid is " +
                                    std::to_string(nbCellX) + "x" + std::to_string(nbCellY) +
                                    " and new cell indices are (" + std::to_string(_x) + ", " +
                                    std::to_string(_y) + ")");
        return nullptr;
    }
    const int index = IndicesToSingleIndex(_x, _y);
    auto cell = std::make_shared<HexCell>(_x, _y, *this);
    HexCell* raw = cell.get();
    cells[static_cast<std::size_t>(index)] = std::move(cell);
    // The cell is stored and subscribed to before the event is raised, so a listener can already
    // look it up in the grid.
    SubscribeTo(*raw);
    neighbourTableDirty = true;
    OnCellAddedOrRemoved.Raise(index, raw);
    return raw;
}

// Any occupant or risk change of the cell leads to CellChanged. The three handles are kept per
// slot so that RemoveCellAt can end them.
void HexGrid::SubscribeTo(HexCell& _cell) {
    std::array<Engine::Subscription, 3>& subscriptions =
        cellSubscriptions[static_cast<std::size_t>(_cell.CellIndex())];
    subscriptions[0] = _cell.OnHcoAdded.Subscribe([this](HexCell& _c, const Occupant&) { CellChanged(_c); });
    subscriptions[1] = _cell.OnRiskChanged.Subscribe([this](HexCell& _c) { CellChanged(_c); });
    subscriptions[2] =
        _cell.OnHcoRemoved.Subscribe([this](HexCell& _c, const Occupant&) { CellChanged(_c); });
    // A slot is quiet, with value 1, only when its cell has neither an occupant nor a risk. The
    // flag has to be set here for the starting state, since CellChanged runs on later changes
    // only.
    quietSlots[static_cast<std::size_t>(_cell.CellIndex())] =
        _cell.IsEmpty() && _cell.Risks().Risks().empty() ? 1 : 0;
}

// All buffered paths are dropped, not just those crossing this cell: a cell that became cheaper
// can offer a better route to paths that used to avoid it.
void HexGrid::CellChanged(const HexCell& _cell) {
    UnValidateEnemySafestPathBuffer();
    quietSlots[static_cast<std::size_t>(_cell.CellIndex())] =
        _cell.IsEmpty() && _cell.Risks().Risks().empty() ? 1 : 0;
}

// Coordinates outside the grid still give null, after the assertion in NewCellAt.
HexCell* HexGrid::EnsureCellAt(Coords _coords) {
    if (HexCell* cell = GetCellAt(_coords)) return cell;
    return NewCellAt(_coords.x, _coords.y);
}

// An index out of range or an already empty slot is ignored without an event. The array keeps its
// size, so the indices of the other cells do not move.
void HexGrid::RemoveCellAt(int _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= cells.size() ||
        cells[static_cast<std::size_t>(_index)] == nullptr)
        return;
    // This handle keeps the cell alive after its slot is emptied, for the detaching below.
    const std::shared_ptr<HexCell> cell = cells[static_cast<std::size_t>(_index)];
    // Unsubscribing first keeps changes made to the cell during its removal from coming back
    // through CellChanged.
    for (Engine::Subscription& subscription : cellSubscriptions[static_cast<std::size_t>(_index)])
        subscription.Reset();
    // The links are filled in while the cell is still in place, so that the next call can reach
    // the neighbours and mark their own links as outdated.
    RefreshNeighbours(*cell);
    cell->DirtyNeighboursNeighbours();
    cells[static_cast<std::size_t>(_index)].reset();
    quietSlots[static_cast<std::size_t>(_index)] = 0;
    cell->DetachFromGrid();
    ++nbNullCell;
    neighbourTableDirty = true;
    UnValidateEnemySafestPathBuffer();
    // Raised last, with null for a removal, when the grid no longer contains the cell.
    OnCellAddedOrRemoved.Raise(_index, nullptr);
}

void HexGrid::RemoveCellAt(Coords _coords) {
    RemoveCellAt(IndicesToSingleIndex(_coords.x, _coords.y));
}

// ---- Indices and lookup ------------------------------------------------------------------------

int HexGrid::CoordsToIndex(int _x, int _y, int _xCount, int _yCount) {
    // The bounds test matters because a column too far would alias the next row: with 5 columns,
    // (2, 1) gives 7, while (5, 0) gives -1 and not 5, which belongs to (0, 1).
    return _x >= 0 && _x < _xCount && _y >= 0 && _y < _yCount ? _x + _y * _xCount : -1;
}

Coords HexGrid::IndexToCoords(int _index, int _xCount) {
    // Inverse of CoordsToIndex; _xCount must be above 0. For index 7 and 5 columns the ratio is
    // 1.4, so the row is 1 and the column is 0.4 * 5 = 2. Rounding to nearest is needed because
    // the float product can land just below the whole number.
    const float ratio = static_cast<float>(_index) / static_cast<float>(_xCount);
    const float row = std::floor(ratio);
    const float column = std::nearbyint((ratio - row) * static_cast<float>(_xCount));
    return Coords(static_cast<int>(column), static_cast<int>(row));
}

HexCell* HexGrid::GetCellAt(int _singleIndex) const {
    // Null stands both for an index outside the grid and for a slot whose cell was removed.
    if (_singleIndex < 0 || static_cast<std::size_t>(_singleIndex) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(_singleIndex)].get();
}

// When the corner cell has been removed, the first cell of the second row stands in for it; if
// that is gone too, the result is null.
HexCell* HexGrid::TopLeft() const {
    if (HexCell* cell = GetCellAt(0)) return cell;
    return nbCellY >= 2 && nbCellX >= 1 ? GetCellAt(nbCellX) : nullptr;
}

// Falls back to the last cell of the row above. In a grid of 5 by 4, index 19 is tried first, then
// 14.
HexCell* HexGrid::BottomRight() const {
    if (HexCell* cell = GetCellAt(nbCellX * nbCellY - 1)) return cell;
    return nbCellX > 0 && nbCellY > 1 ? GetCellAt(nbCellX * (nbCellY - 1) - 1) : nullptr;
}

// Drawn from the unseeded generator, so it does not consume draws from a seeded one. The slot at
// these coordinates may be empty.
Coords HexGrid::RandomCoords() const {
    return Coords(Engine::UnseededRandom::Range(0, nbCellX), Engine::UnseededRandom::Range(0, nbCellY));
}

// ---- Positions ---------------------------------------------------------------------------------

Engine::Vector2 HexGrid::ComputeCellPosAt(int _x, int _y) const {
    // Row numbers grow downwards while y grows upwards, hence the negated row.
    float x = static_cast<float>(_x) * cellHSpacing - gridHalfX;
    if (_y % 2 != 0) x += cellHSpacing * 0.5f;
    return Engine::Vector2(x, gridHalfY + cellVSpacing * static_cast<float>(-_y));
}

// Positions are computed on first use and then cached. They follow from the index alone, so a slot
// without a cell has one too, and an index outside the cache is computed each time.
Engine::Vector2 HexGrid::GetCellPosAt(int _singleIndex) {
    const bool cached = _singleIndex >= 0 && static_cast<std::size_t>(_singleIndex) < cellPositions.size();
    if (cached && cellPositions[static_cast<std::size_t>(_singleIndex)])
        return *cellPositions[static_cast<std::size_t>(_singleIndex)];
    // Avoids a division by zero in a grid without columns.
    const int columns = std::max(1, nbCellX);
    const Engine::Vector2 position = ComputeCellPosAt(_singleIndex % columns, _singleIndex / columns);
    if (cached) cellPositions[static_cast<std::size_t>(_singleIndex)] = position;
    return position;
}

Coords HexGrid::PositionToCoords(Engine::Vector2 _position) const {
    // The row comes first because the horizontal shift depends on it. With a half size of 1 in a 4
    // by 4 grid, (-0.433, 0.375) gives row (1.875 - 0.375) / 1.5 = 1 and column (-0.433 + 3.031 -
    // 0.866) / 1.732 = 1. Rounding cuts the plane into rectangles, so near a slanted edge the
    // result can be a neighbouring cell. It may also lie outside the grid.
    const int row = static_cast<int>(std::nearbyint((gridHalfY - _position.y) / cellVSpacing));
    const float shift = row % 2 != 0 ? 0.5f * cellHSpacing : 0.0f;
    const int column = static_cast<int>(std::nearbyint((_position.x + gridHalfX - shift) / cellHSpacing));
    return Coords(column, row);
}

// Works without a grid: (0, 0) lies at the origin and nothing is centred. The size is the full
// cell height, not half of it. With size 2, (1, 1) is at about (2.598, -1.5).
Engine::Vector2 HexGrid::CoordsToPosition(Coords _coords, float _cellSize) {
    const float w = _cellSize * SQRT3 * 0.5f;
    float x = w * static_cast<float>(_coords.x);
    if (_coords.y % 2 != 0) x += w * 0.5f;
    return Engine::Vector2(x, _cellSize * 0.75f * static_cast<float>(-_coords.y));
}

// ---- Distances ---------------------------------------------------------------------------------

Engine::Vector3 HexGrid::OddRCoordsToCube(Coords _coords) {
    // Taking off the parity first makes the division exact for negative rows as well. For (2, 3),
    // q = 2 - (3 - 1) / 2 = 1 and r = 3, giving (1, -4, 3); the three components sum to 0.
    const int q = _coords.x - (_coords.y - (_coords.y & 1)) / 2;
    const int r = _coords.y;
    return Engine::Vector3(static_cast<float>(q), static_cast<float>(-q - r), static_cast<float>(r));
}

Engine::Vector3 HexGrid::AxialCoordsToCube(Coords _coords) {
    return Engine::Vector3(static_cast<float>(_coords.x), static_cast<float>(-_coords.x - _coords.y),
                           static_cast<float>(_coords.y));
}

// One step changes two of the components by 1, so the sum of differences is twice the number of
// steps. From (0, 0, 0) to (1, -4, 3) the sum is 8 and the distance 4.
int HexGrid::CubeDistance(Engine::Vector3 _a, Engine::Vector3 _b) {
    return static_cast<int>(std::abs(_a.z - _b.z) + std::abs(_a.x - _b.x) + std::abs(_a.y - _b.y)) / 2;
}

int HexGrid::Distance(Coords _from, Coords _to) {
    return CubeDistance(OddRCoordsToCube(_from), OddRCoordsToCube(_to));
}

// Expects axial coordinates, not those stored in cells, and the results differ: (0, 0) to (2, 3)
// is 5 steps here but 4 in Distance.
int HexGrid::DistanceAxial(Coords _from, Coords _to) {
    return CubeDistance(AxialCoordsToCube(_from), AxialCoordsToCube(_to));
}

// A missing cell asserts and counts as the farthest possible, so comparisons for the nearest cell
// discard it.
int HexGrid::Distance(const HexCell* _from, const HexCell* _to) {
    if (_from == nullptr || _to == nullptr) {
        Engine::PlatformLog::Assert(_from == nullptr ? "'from' cell is null" : "'to' cell is null");
        return std::numeric_limits<int>::max();
    }
    return Distance(_from->Coords(), _to->Coords());
}

// Each pair of rows shifts the column by one; for an odd number of rows, the parity of the centre
// row decides which way the half is rounded. An offset of (0, 1) leads from (2, 1) to (3, 2), but
// from (2, 2) to (2, 3). Going up, (0, -1) leads from (2, 2) to (1, 1).
Coords HexGrid::ApplyAxialOffset(Coords _center, Coords _offset) {
    const int dr = _offset.y;
    const float halfRow = static_cast<float>(dr) * 0.5f;
    float half = std::trunc(halfRow);
    const bool oddRow = std::abs(_center.y) % 2 == 1;
    if (dr > 0 && oddRow) {
        half = std::ceil(halfRow);
    } else if (!oddRow && dr < 0) {
        half = std::floor(halfRow);
    }
    return Coords(_center.x + _offset.x + static_cast<int>(half), _center.y + dr);
}

// ---- Neighbour links ---------------------------------------------------------------------------

void HexGrid::RefreshNeighbours(HexCell& _cell) {
    // Links are computed once and reused until the cell is marked as outdated, for example when a
    // neighbour is removed.
    if (_cell.NeighbourHaveBeenSet()) return;
    std::array<HexCell*, 6> links{};
    // The position of an offset becomes the index of the link, so the order of NEIGHBOUR_OFFSETS
    // must match HexCell::Direction.
    for (std::size_t i = 0; i < NEIGHBOUR_OFFSETS.size(); ++i)
        links[i] = GetNeighbour(_cell.Coords(), NEIGHBOUR_OFFSETS[i]);
    _cell.SetNeighbourCells(links);
}

// Neighbour links as plain indices, with -1 where there is no cell. The table is rebuilt on the
// first request after a cell was added or removed, and that rebuild overwrites what an earlier
// returned reference shows.
const std::vector<std::array<int, 6>>& HexGrid::NeighbourTable() {
    if (neighbourTableDirty) {
        neighbourTable.assign(cells.size(), {-1, -1, -1, -1, -1, -1});
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == nullptr) continue;
            for (std::size_t k = 0; k < NEIGHBOUR_OFFSETS.size(); ++k) {
                const HexCell* neighbour = GetNeighbour(cells[i]->Coords(), NEIGHBOUR_OFFSETS[k]);
                neighbourTable[i][k] = neighbour != nullptr ? neighbour->CellIndex() : -1;
            }
        }
        neighbourTableDirty = false;
    }
    return neighbourTable;
}

// ---- Paths -------------------------------------------------------------------------------------

float HexGrid::MoveCost(float _risk, float _riskFactor, bool _blocking) {
    // The constant part charges each cell even when it carries no risk, so length counts as well
    // as danger. With a risk factor of 0, only length and blocked cells matter, which is how the
    // shortest-path methods use it.
    float cost = _risk * _riskFactor + HexCell::MOVE_DEFAULT_RISK_BY_CELL;
    if (_blocking) cost += HexCell::MOVE_BLOCKING_MOVE_COST;
    return cost;
}

// Checks the arguments and hands the search to pathSearch without touching the buffer. The path is
// emptied first, so a missing destination leaves it empty. A missing origin yields a path of the
// destination alone. In these cases the returned cost is 0.
float HexGrid::FillWithPathBetween(HexCell* _orig, HexCell* _dest, Path* _pathToFill, float _cellRiskFactor,
                                   const PlayerStatus::ITeamed* _owner,
                                   const AdditionalWeights* _additionalWeights) {
    if (_pathToFill == nullptr) {
        Engine::PlatformLog::Assert("if you want to fill a _pathToFill it better be not null");
        return 0.0f;
    }
    _pathToFill->clear();
    if (_dest == nullptr) {
        Engine::PlatformLog::Assert("_dest in FillWithPathBetween should not be null");
        return 0.0f;
    }
    if (_orig == nullptr) {
        Engine::PlatformLog::Assert("origin in FillWithPathBetween should not be null");
        _pathToFill->push_back(_dest);
        return 0.0f;
    }
    const Team team = _owner != nullptr ? _owner->Team() : Team::none;
    // The owner may be no more than the holder of a team, or null; the search then runs without a
    // unit.
    const auto* unit = dynamic_cast<const IHexCellObject*>(_owner);
    return pathSearch.Run(*this, *_orig, *_dest, *_pathToFill, _cellRiskFactor, unit, team,
                          _additionalWeights);
}

// Looks in the buffer before searching. An entry is keyed by both ends, team and risk factor and
// not by unit, so units of one side share it until a cell changes.
float HexGrid::FillWithSafestPathBetween(Path* _pathToFill, HexCell* _orig, HexCell* _dest,
                                         const PlayerStatus::ITeamed* _owner, float _cellRiskFactor,
                                         const AdditionalWeights* _additionalWeights) {
    if (_pathToFill != nullptr) _pathToFill->clear();
    const SafestPathsBuffer::Key key{_dest, _orig, _owner != nullptr ? _owner->Team() : Team::none,
                                     _cellRiskFactor};
    // Additional weights are not part of the key, so such requests neither read nor fill the
    // buffer. Calls with a null argument also go past it and meet the assertions in
    // FillWithPathBetween.
    const bool cacheable =
        _additionalWeights == nullptr && _pathToFill != nullptr && _orig != nullptr && _dest != nullptr;
    if (cacheable) {
        if (const SafestPathsBuffer::Entry* hit = safestPathsBuffer.Find(key)) {
            // The steps are copied, so the caller can alter its path without disturbing the
            // buffered one.
            _pathToFill->assign(hit->path->begin(), hit->path->end());
            return hit->cost;
        }
    }
    const float cost =
        FillWithPathBetween(_orig, _dest, _pathToFill, _cellRiskFactor, _owner, _additionalWeights);
    if (cacheable) safestPathsBuffer.Store(key, *_pathToFill, cost);
    return cost;
}

HexGrid::Path HexGrid::GetShortestPathBetween(HexCell* _orig, HexCell* _dest,
                                              const PlayerStatus::ITeamed* _owner) {
    Path path;
    FillWithPathBetween(_orig, _dest, &path, 0.0f, _owner, nullptr);
    return path;
}

float HexGrid::FillWithShortestPathBetween(HexCell* _orig, HexCell* _dest, Path& _path,
                                           const PlayerStatus::ITeamed* _owner) {
    return FillWithPathBetween(_orig, _dest, &_path, 0.0f, _owner, nullptr);
}

namespace {

// The distances from the target a unit may stop at: within its ranged weapon's range when
// attacking with one, next to the target when attacking without, the target itself otherwise.
std::pair<int, int> CandidateRing(const IHexCellObject& _unit, bool _attack) {
    if (!_attack) return {0, 0};
    const std::optional<int> ranged = _unit.RangedWeaponRange();
    // The ring starts at 2 for shooters because they cannot fire at an adjacent cell: a range of 4
    // gives distances 2 to 4.
    return ranged ? std::pair{2, *ranged} : std::pair{1, 1};
}

}  // namespace

float HexGrid::FillWithPathWithSpaceAtDest(const IHexCellObject& _unit, HexCell* _origin, HexCell* _dest,
                                           Path& _pathToFill, float _cellRiskFactor, Team _team, bool _attack,
                                           const AdditionalWeights* _additionalWeights) {
    // A plain move to a full cell is redirected to the nearest one with room. An attack keeps its
    // destination, as the target's cell is only the centre of the ring to stop on.
    if (!_attack && _dest != nullptr && !_dest->HasSpaceFor(&_unit))
        _dest = GetNearestWithSpace(_dest, _origin, &_unit, false);
    // For the Mago ability the path consists of the origin and the landing cell alone, at no cost;
    // the cells between are neither entered nor charged.
    if (_unit.HasAbility(HcoAbilityName::Mago)) {
        HexCell* target = GetBestDestWithSpaceAtDest(_unit, _origin, _dest, _team, _attack);
        _pathToFill.clear();
        _pathToFill.push_back(_origin);
        _pathToFill.push_back(target != nullptr ? target : _dest);
        return 0.0f;
    }
    // _pathToFill serves as scratch space here and holds the last path tried, so the final call
    // below has to fill it again. Without additional weights that call can usually be answered
    // from the buffer.
    HexCell* target = GetBestDestWithSpaceAtDestFromPath(_unit, _origin, _dest, _pathToFill, _cellRiskFactor,
                                                         _team, _attack);
    // Reached when no cell of the ring has room or can be reached at an acceptable cost.
    if (target == nullptr) target = GetNearestWithSpace(_dest, _origin, &_unit, false);
    return FillWithSafestPathBetween(&_pathToFill, _origin, target, &_unit, _cellRiskFactor,
                                     _additionalWeights);
}

// Ranks the cells by risk for the team, then by distance in cells from the origin. With risks 0, 0
// and 3 at distances 6, 4 and 1, the one at distance 4 wins. No path is computed, which suits a
// unit that skips the cells between.
HexCell* HexGrid::GetBestDestWithSpaceAtDest(const IHexCellObject& _unit, HexCell* _origin, HexCell* _dest,
                                             Team _team, bool _attack) {
    const auto [minDist, maxDist] = CandidateRing(_unit, _attack);
    HexCell* best = nullptr;
    float bestRisk = 0.0f;
    int bestDistance = 0;
    DoOnNeighbors(
        _dest,
        [&](HexCell& _candidate) {
            if (!_candidate.HasSpaceFor(&_unit)) return true;
            const float risk = _candidate.GetRiskFor(_team);
            const int distance = Distance(_origin, &_candidate);
            // Testing for a missing best first lets any cell with room qualify, whatever its risk.
            if (best == nullptr || risk < bestRisk || (risk == bestRisk && distance < bestDistance)) {
                best = &_candidate;
                bestRisk = risk;
                bestDistance = distance;
            }
            return true;
        },
        minDist, maxDist);
    return best;
}

// Ranks the cells by the full cost of the path to them, so a search may run per candidate.
// _pathToFill is overwritten each time and does not end up holding the winner's path. A candidate
// that costs UNREACHED_COST or more is never chosen, so the result can be null.
HexCell* HexGrid::GetBestDestWithSpaceAtDestFromPath(const IHexCellObject& _unit, HexCell* _origin,
                                                     HexCell* _dest, Path& _pathToFill, float _cellRiskFactor,
                                                     Team, bool _attack) {
    const auto [minDist, maxDist] = CandidateRing(_unit, _attack);
    HexCell* best = nullptr;
    float bestCost = UNREACHED_COST;
    DoOnNeighbors(
        _dest,
        [&](HexCell& _candidate) {
            if (!_candidate.HasSpaceFor(&_unit)) return true;
            const float cost = FillWithSafestPathBetween(&_pathToFill, _origin, &_candidate, &_unit,
                                                         _cellRiskFactor, nullptr);
            if (cost < bestCost) {
                best = &_candidate;
                bestCost = cost;
            }
            return true;
        },
        minDist, maxDist);
    return best;
}

// A bare sum of the risks of the cells: neither a risk factor nor the constant cost per cell
// enters it.
float HexGrid::GetMoveRisk(const Path& _path, float, Team _team) const {
    float risk = 0.0f;
    for (const HexCell* cell : _path) {
        if (cell != nullptr) risk += cell->GetRiskFor(_team);
    }
    return risk;
}

// Length in world units from the cell through the steps in order, not a number of cells. A path
// that starts with the cell itself adds 0 for that step, and an empty path gives 0. The steps must
// not be null.
float HexGrid::PathUnitDistance(const HexCell* _cell, const Path* _path) {
    if (_path == nullptr) {
        Engine::PlatformLog::Assert("Path is null");
        return std::numeric_limits<float>::max();
    }
    if (_cell == nullptr) {
        Engine::PlatformLog::Assert("Cell is null");
        return std::numeric_limits<float>::max();
    }
    const auto planar = [](const HexCell* _c) { return Engine::Vector2(_c->Position().x, _c->Position().y); };
    const auto length = [](Engine::Vector2 _a, Engine::Vector2 _b) {
        const float dx = _a.x - _b.x;
        const float dy = _a.y - _b.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    float distance = 0.0f;
    Engine::Vector2 previous = planar(_cell);
    for (const HexCell* step : *_path) {
        const Engine::Vector2 next = planar(step);
        distance += length(previous, next);
        previous = next;
    }
    return distance;
}

// ---- Rings and areas ---------------------------------------------------------------------------

void HexGrid::FillWithNeighbors(HexCell* _center, Path& _out, int _minDistIncluded, int _maxDistIncluded) {
    // Emptied before the checks, so each rejected call leaves an empty result and not that of an
    // earlier query.
    _out.clear();
    if (_center == nullptr) {
        Engine::PlatformLog::Assert(
            "Cannot find neighbour of a null cell minDist= " + std::to_string(_minDistIncluded) +
            " maxDist=" + std::to_string(_maxDistIncluded));
        return;
    }
    if (_maxDistIncluded < _minDistIncluded) {
        Engine::PlatformLog::Assert(
            "Min should be greater than max minDist= " + std::to_string(_minDistIncluded) +
            " maxDist=" + std::to_string(_maxDistIncluded));
        return;
    }
    // The commonest radius is read from the cell's links instead of the hexagon table. The links
    // are filled in first if needed. Here the centre, when asked for, comes last.
    if (_maxDistIncluded == 1) {
        RefreshNeighbours(*_center);
        for (int d = HexCell::Left; d <= HexCell::BottomLeft; ++d) {
            if (HexCell* neighbour = _center->Neighbour(static_cast<HexCell::Direction>(d)))
                _out.push_back(neighbour);
        }
        if (_minDistIncluded == 0) _out.push_back(_center);
        return;
    }
    if (_maxDistIncluded < 0 || _maxDistIncluded > MAX_QUERY_RADIUS) {
        Engine::PlatformLog::Assert("Neighbourhoods reach " + std::to_string(MAX_QUERY_RADIUS) +
                                    " cells at most maxDist=" + std::to_string(_maxDistIncluded));
        return;
    }
    // The hexagon lists its cells ring by ring, so the inner rings are its leading items.
    const Coords centre = _center->Coords();
    for (const HexGabaritItem& item : HexGabarit::GetNeighbourGabaritForRange(_maxDistIncluded).Positions()) {
        // For distances 2 to 3, the 7 leading cells (centre and first ring) are skipped, and 30 of
        // the 37 remain on open ground. Places outside the grid or without a cell are left out
        // below.
        if (item.Range() < _minDistIncluded) continue;
        if (HexCell* cell = GetCellAt(item.ToGlobalCoords(centre))) _out.push_back(cell);
    }
}

// Surrounds a group of cells. With a minimum above 0, the group's own cells are left out and
// shared neighbours appear once: two adjacent cells on open ground have 8 cells around them, not
// 12.
void HexGrid::FillWithNeighbors(std::span<HexCell* const> _cells, Path& _out, int _minDistIncluded,
                                int _maxDistIncluded) {
    _out.clear();
    if (_cells.empty()) {
        Engine::PlatformLog::Assert("Cannot find neighbours of an empty cell lists");
        return;
    }
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    for (HexCell* cell : _cells) {
        FillWithNeighbors(cell, *around, _minDistIncluded, _maxDistIncluded);
        for (HexCell* neighbour : *around) {
            if (_minDistIncluded == 0 ||
                (std::find(_cells.begin(), _cells.end(), neighbour) == _cells.end() &&
                 std::find(_out.begin(), _out.end(), neighbour) == _out.end()))
                _out.push_back(neighbour);
        }
    }
    Tools::PoolList<HexCell*>::Free(around);
}

// Returns true when the action stopped the walk by answering false, the opposite sense of
// EveryHcoNeighbors.
bool HexGrid::DoOnNeighbors(HexCell* _origin, const ActionOnCell& _action, int _minDistIncluded,
                            int _maxDistIncluded) {
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    // The cells are listed before the first action runs, so an action can start other grid
    // queries, as the path-based destination choice does.
    FillWithNeighbors(_origin, *around, _minDistIncluded, _maxDistIncluded);
    bool stopped = false;
    for (HexCell* cell : *around) {
        if (!_action(*cell)) {
            stopped = true;
            break;
        }
    }
    Tools::PoolList<HexCell*>::Free(around);
    return stopped;
}

// Lists, cell by cell, the present occupants and then the buffered previous ones, so a unit that
// has just left a cell can still be found there.
std::vector<HexGrid::Occupant>& HexGrid::FillWithHcoNeighbors(HexCell* _cell, std::vector<Occupant>& _out,
                                                              int _minDistIncluded, int _maxDistIncluded) {
    _out.clear();
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    FillWithNeighbors(_cell, *around, _minDistIncluded, _maxDistIncluded);
    for (HexCell* cell : *around) {
        _out.insert(_out.end(), cell->Occupants().begin(), cell->Occupants().end());
        cell->AddPreviousOccupants(_out);
    }
    Tools::PoolList<HexCell*>::Free(around);
    return _out;
}

// Stops at the first unit that fails the test, and is true when there are no units at all. The
// list holds shared handles, so units stay alive even if the test makes them leave their cell.
bool HexGrid::EveryHcoNeighbors(HexCell* _origin, const ActionOnHco& _test, int _minDistIncluded,
                                int _maxDistIncluded) {
    const auto units = Tools::PoolList<Occupant>::Reserve();
    FillWithHcoNeighbors(_origin, *units, _minDistIncluded, _maxDistIncluded);
    const bool all =
        std::all_of(units->begin(), units->end(), [&_test](const Occupant& _u) { return _test(*_u); });
    Tools::PoolList<Occupant>::Free(units);
    return all;
}

bool HexGrid::AtLeastOneHcoNeighbour(HexCell* _origin, const ActionOnHco& _test, int _minDistIncluded,
                                     int _maxDistIncluded) {
    // The units in the same order as FillWithHcoNeighbors lists them, read in place: the test only
    // looks, so no list of handles is made. Every cell drops its expired buffered units first, as
    // the list would have.
    const ScratchList<HexCell*> around;
    FillWithNeighbors(_origin, *around, _minDistIncluded, _maxDistIncluded);
    for (HexCell* cell : *around) cell->GetBufferedOccupants();
    for (HexCell* cell : *around) {
        // The occupants are iterated in place, so the test must not add or remove any.
        for (const Occupant& occupant : cell->Occupants()) {
            if (_test(*occupant)) return true;
        }
        for (const HexCell::PreviousOccupant& previous : cell->GetBufferedOccupants()) {
            if (_test(*previous.occupant)) return true;
        }
    }
    return false;
}

// ---- Shapes on the grid ------------------------------------------------------------------------

void HexGrid::FillWithCellsUnderGabarit(const HexGabarit& _shape, Coords _origin, Path& _out,
                                        const HexGabarit* _forbidden) const {
    // Both shapes are laid on the same origin and the forbidden one is cut out of the other. The
    // nested call passes no forbidden shape, so it goes one level deep.
    _out.clear();
    const auto forbidden = Tools::PoolList<HexCell*>::Reserve();
    if (_forbidden != nullptr) FillWithCellsUnderGabarit(*_forbidden, _origin, *forbidden, nullptr);
    for (const HexGabaritItem& item : _shape.Positions()) {
        HexCell* cell = GetCellAt(item.ToGlobalCoords(_origin));
        if (cell != nullptr && std::find(forbidden->begin(), forbidden->end(), cell) == forbidden->end())
            _out.push_back(cell);
    }
    Tools::PoolList<HexCell*>::Free(forbidden);
}

// The complement of the previous method over the cells that exist; empty slots are not reported.
void HexGrid::FillWithCellsNotUnderGabarit(const HexGabarit& _shape, Coords _origin, Path& _out) const {
    _out.clear();
    const auto under = Tools::PoolList<HexCell*>::Reserve();
    FillWithCellsUnderGabarit(_shape, _origin, *under, nullptr);
    for (const std::shared_ptr<HexCell>& cell : cells) {
        if (cell != nullptr && std::find(under->begin(), under->end(), cell.get()) == under->end())
            _out.push_back(cell.get());
    }
    Tools::PoolList<HexCell*>::Free(under);
}

// Only present occupants are listed; unlike FillWithHcoNeighbors, it leaves out the buffered
// previous ones.
void HexGrid::FillWithOccupantsUnderGabarit(const HexGabarit& _shape, const HexCell& _origin,
                                            std::vector<Occupant>& _out) const {
    _out.clear();
    const auto under = Tools::PoolList<HexCell*>::Reserve();
    FillWithCellsUnderGabarit(_shape, _origin.Coords(), *under, nullptr);
    for (const HexCell* cell : *under)
        _out.insert(_out.end(), cell->Occupants().begin(), cell->Occupants().end());
    Tools::PoolList<HexCell*>::Free(under);
}

// ---- Nearest cells -----------------------------------------------------------------------------

namespace {

// The distance between a point and a cell centre in the battlefield plane, rounded to 4 decimals
// so that points equally near compare equal.
float RoundedDistance(Engine::Vector2 _point, const HexCell& _cell) {
    const float dx = _point.x - _cell.Position().x;
    const float dy = _point.y - _cell.Position().y;
    // For example, 2.00001 and 2.00004 both become 2, so the callers' tie-breaks apply instead of
    // float noise.
    return Tools::FloatExtensions::ERound(std::sqrt(dx * dx + dy * dy), 4);
}

Engine::Vector2 Planar(Engine::Vector3 _position) {
    return Engine::Vector2(_position.x, _position.y);
}

// How many other units of the unit's side already head to the cell.
int DestinationCount(const HexCell& _cell, const IHexCellObject* _unit) {
    if (_unit == nullptr) return 0;
    const int count =
        _unit->Team() == Team::player ? _cell.destinationCountForPlayer : _cell.destinationCountForEnemy;
    // The unit's own claim is taken off: if 3 units head to the cell and this is one of them, the
    // count is 2. Otherwise a unit would be pushed away from the cell it already goes to.
    return _unit->DestinationCell() == &_cell ? count - 1 : count;
}

}  // namespace

// The cell found for a point may be a neighbour of the truly nearest one, so the adjacent centres
// are compared too. On equal distances the first cell stays. A point over no cell gives null, even
// if cells lie close by.
HexCell* HexGrid::GetNearest(Engine::Vector2 _position) const {
    HexCell* centre = GetCellAt(_position);
    if (centre == nullptr) return nullptr;
    HexCell* best = centre;
    float bestDistance = RoundedDistance(_position, *centre);
    for (int d = HexCell::Left; d <= HexCell::BottomLeft; ++d) {
        HexCell* neighbour = centre->Neighbour(static_cast<HexCell::Direction>(d));
        if (neighbour == nullptr) continue;
        const float distance = RoundedDistance(_position, *neighbour);
        if (distance < bestDistance) {
            best = neighbour;
            bestDistance = distance;
        }
    }
    return best;
}

// Starts a new search without clearing the marks: a cell counts as visited only if its mark equals
// the current generation.
void HexGrid::BeginVisit() {
    if (visitMarks.size() != cells.size()) visitMarks.assign(cells.size(), 0);
    // When the counter wraps to 0, old marks could match again, so they are cleared and counting
    // restarts at 1; 0 stays reserved for cells never visited.
    if (++visitGeneration == 0) {
        std::fill(visitMarks.begin(), visitMarks.end(), 0);
        visitGeneration = 1;
    }
    visitedCount = 0;
}

// True on the first visit within a search, false on each later one.
bool HexGrid::Visit(const HexCell& _cell) {
    std::uint32_t& mark = visitMarks[static_cast<std::size_t>(_cell.CellIndex())];
    if (mark == visitGeneration) return false;
    mark = visitGeneration;
    ++visitedCount;
    return true;
}

// Widens the search ring by ring and ends after the first round that yields a cell. Nearness to
// the point comes first, then the smaller number of units heading there. The optional check can
// veto cells; an empty function counts as no check.
HexCell* HexGrid::GetNearestWithSpaceFor(Engine::Vector2 _position, const IHexCellObject* _unit,
                                         const CellCheck* _check) {
    HexCell* centre = GetCellAt(_position);
    if (centre == nullptr) return nullptr;
    BeginVisit();
    const int existing = static_cast<int>(cells.size()) - nbNullCell;
    HexCell* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    int bestCount = std::numeric_limits<int>::max();
    const auto ring = Tools::PoolList<HexCell*>::Reserve();
    for (int d = 1; d <= MAX_QUERY_RADIUS; ++d) {
        FillWithNeighbors(centre, *ring, d, d);
        // The centre joins each round so that the first one covers it along with its neighbours;
        // afterwards Visit filters it out.
        ring->insert(ring->begin(), centre);
        for (HexCell* candidate : *ring) {
            if (!Visit(*candidate)) continue;
            if ((_check != nullptr && *_check && !(*_check)(candidate)) || !candidate->HasSpaceFor(_unit))
                continue;
            const float distance = RoundedDistance(_position, *candidate);
            const int count = DestinationCount(*candidate, _unit);
            if (distance < bestDistance || (distance == bestDistance && count < bestCount)) {
                best = candidate;
                bestDistance = distance;
                bestCount = count;
            }
        }
        if (best != nullptr || visitedCount >= existing) break;
    }
    Tools::PoolList<HexCell*>::Free(ring);
    return best;
}

// Looks for room near the destination, ring by ring, ending with the first ring that offers any.
// Equal distances to the destination are settled by the distance to the origin, then by how many
// units head there.
HexCell* HexGrid::GetNearestWithSpace(Engine::Vector2 _destination, Engine::Vector2 _origin,
                                      const IHexCellObject* _unit, bool _withoutRisk) {
    if (_unit == nullptr) {
        Engine::PlatformLog::Assert("GetNearestWithSpace needs the unit that looks for room");
        return nullptr;
    }
    HexCell* centre = GetCellAt(_destination);
    if (centre == nullptr) return nullptr;
    const Engine::Vector2 unitPosition = Planar(_unit->Position());
    float bestToDestination = std::numeric_limits<float>::max();
    float bestToOrigin = std::numeric_limits<float>::max();
    float bestToUnit = std::numeric_limits<float>::max();
    int bestCount = std::numeric_limits<int>::max();
    HexCell* found = nullptr;
    const auto ring = Tools::PoolList<HexCell*>::Reserve();
    for (int d = 1; d <= MAX_QUERY_RADIUS && found == nullptr; ++d) {
        FillWithNeighbors(centre, *ring, d, d);
        // Taken before the centre is added, as the ring is never empty afterwards. An empty ring
        // with no match means the grid has no cells this far out, so wider rings are not tried.
        const bool ringEmpty = ring->empty();
        ring->insert(ring->begin(), centre);
        HexCell* best = nullptr;
        for (HexCell* candidate : *ring) {
            if (!candidate->HasSpaceFor(_unit)) continue;
            // A cell with any risk for the unit's side is passed over when a riskless place is
            // asked for.
            if (_withoutRisk && candidate->GetRiskFor(_unit->Team()) > 0.0f) continue;
            const float toDestination = RoundedDistance(_destination, *candidate);
            // The comparisons below apply only to cells at exactly the best distance. Of two cells
            // at 1.7321 from the destination, one 3 and one 5 from the origin, the first wins even
            // if more units head to it.
            if (toDestination > bestToDestination) continue;
            if (toDestination < bestToDestination) {
                best = candidate;
                bestToDestination = toDestination;
                bestToOrigin = RoundedDistance(_origin, *candidate);
                bestCount = DestinationCount(*candidate, _unit);
                bestToUnit = RoundedDistance(unitPosition, *candidate);
                continue;
            }
            const float toOrigin = RoundedDistance(_origin, *candidate);
            const int count = DestinationCount(*candidate, _unit);
            if (toOrigin < bestToOrigin) {
                best = candidate;
                bestToOrigin = toOrigin;
                bestCount = count;
                bestToUnit = RoundedDistance(unitPosition, *candidate);
            } else if (toOrigin == bestToOrigin && count < bestCount) {
                const float toUnit = RoundedDistance(unitPosition, *candidate);
                // A less crowded cell wins the last tie only if it is no farther from where the
                // unit stands now, so avoiding a crowd does not cost a detour.
                if (toUnit <= bestToUnit) {
                    best = candidate;
                    bestCount = count;
                    bestToUnit = toUnit;
                }
            }
        }
        if (best != nullptr)
            found = best;
        else if (ringEmpty)
            break;
    }
    Tools::PoolList<HexCell*>::Free(ring);
    return found;
}

// Without a unit there are no destination counts, so distance alone decides and the first cell
// found stays on a tie.
HexCell* HexGrid::GetNearestWithSpace(HexCell* _cell) {
    return _cell != nullptr ? GetNearestWithSpaceFor(Planar(_cell->Position()), nullptr, nullptr) : nullptr;
}

// A null cell gives null quietly, so callers such as the path methods can pass on a missing
// destination.
HexCell* HexGrid::GetNearestWithSpace(HexCell* _cell, const HexCell* _from, const IHexCellObject* _unit,
                                      bool _withoutRisks) {
    if (_cell == nullptr || _from == nullptr) return nullptr;
    return GetNearestWithSpace(Planar(_cell->Position()), Planar(_from->Position()), _unit, _withoutRisks);
}

// Scans the whole grid for cells with space at exactly the given number of steps from the target,
// and takes the one with the fewest steps from the unit. On a tie the lowest index wins, because
// only a smaller distance replaces the best. Null means no such cell has space.
HexCell* HexGrid::GetNearestWithSpaceAtDistance(Coords _unitCoords, Coords _targetCoords,
                                                int _distance) const {
    HexCell* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const std::shared_ptr<HexCell>& cell : cells) {
        if (cell == nullptr || !cell->HasSpace() || Distance(cell->Coords(), _targetCoords) != _distance)
            continue;
        const int distance = Distance(cell->Coords(), _unitCoords);
        if (distance < bestDistance) {
            best = cell.get();
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Velmora::Fight
