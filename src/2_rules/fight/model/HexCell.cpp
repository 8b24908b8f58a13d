/*
 * Keeps the occupants of one battlefield cell and answers movement, targeting and damage questions
 * by scanning them in order. Entering and leaving units are linked both ways, cell to unit and
 * unit to cell, before listeners hear of it, and a leaving non-player unit stays in a timed queue
 * where damage can still reach it. Paths, distances and neighbour searches are handed to the grid
 * with this cell as origin. Once the cell is detached from its grid, those wrappers give neutral
 * answers such as null, false or an empty path.
 */
#include "2_rules/fight/model/HexCell.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IDamageSource.h"
#include "2_rules/fight/model/ScratchList.h"

#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;
using PlayerStatus::TeamExtensions;

namespace {

// The scaled time since start, which stands still while the fight is paused.
float GameClock() {
    return static_cast<float>(Engine::Time::TimeSinceStart());
}

}  // namespace

// The comparison is strict: with a buffer time of 0.5, a unit that left at 10.0 still counts at
// 10.4 but not at 10.5. Without a battlefield the buffer time is 0, so even a departure at this
// very instant has expired. Because the clock stops in a pause, the time left does not run down
// then.
bool HexCell::PreviousOccupant::IsInBufferTime() const {
    const IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    const float bufferTime = battlefield != nullptr ? battlefield->ActionBufferTime() : 0.0f;
    return GameClock() - lastPresenceTime < bufferTime;
}

// The index is computed before the body because the grid is asked for the position by that index.
// The z coordinate stays 0.
HexCell::HexCell(int _x, int _y, HexGrid& _grid)
    : grid(&_grid), coords(_x, _y), cellIndex(_grid.IndicesToSingleIndex(_x, _y)) {
    const Engine::Vector2 planar = _grid.GetCellPosAt(cellIndex);
    position = Engine::Vector3(planar.x, planar.y, 0.0f);
    // The callback captures this cell's address, which is valid because the cell can be neither
    // copied nor moved.
    risks.OnRiskChanged = [this] { OnRiskChanged.Raise(*this); };
}

// Unhooks the callback so that the risks can no longer raise an event on a cell whose destruction
// has begun.
HexCell::~HexCell() {
    risks.OnRiskChanged = nullptr;
}

std::string HexCell::ToString() const {
    return "HexCell_" + std::to_string(coords.x) + "_" + std::to_string(coords.y);
}

// A detached cell can't refresh its links, so it returns what is stored, which is null after the
// links were dirtied. The enum value is the array index, so the order of the directions must match
// the order in which the links are stored.
HexCell* HexCell::Neighbour(Direction _direction) {
    if (!neighbourHaveBeenSet && grid != nullptr) grid->RefreshNeighbours(*this);
    return neighbours[static_cast<std::size_t>(_direction)];
}

void HexCell::SetNeighbourCells(const std::array<HexCell*, 6>& _neighbours) {
    neighbours = _neighbours;
    neighbourHaveBeenSet = true;
}

void HexCell::DirtyNeighbourCells() {
    // Cleared as well, so that a link to a cell removed meanwhile is never followed.
    neighbours.fill(nullptr);
    neighbourHaveBeenSet = false;
}

// The neighbours go first because dirtying this cell clears the very links the loop walks over.
void HexCell::DirtyNeighboursNeighbours() {
    for (HexCell* neighbour : neighbours) {
        if (neighbour != nullptr) neighbour->DirtyNeighbourCells();
    }
    DirtyNeighbourCells();
}

// A null danger clears the announcement. The event is raised on each call, even when the same
// danger is set again.
void HexCell::SetIncomingDanger(std::shared_ptr<IncomingDanger> _danger) {
    incomingDanger = std::move(_danger);
    OnDangerChanged.Raise(incomingDanger);
}

// Null and a unit already present are ignored, so a unit has at most one entry and one
// subscription here. With `_first` it goes to the front, which matters because many queries return
// the first match.
HexCell& HexCell::AddOccupant(const Occupant& _unit, bool _first) {
    if (_unit == nullptr || HasOccupant(_unit.get())) return *this;
    const std::size_t at = _first ? 0 : occupants.size();
    occupants.insert(occupants.begin() + static_cast<std::ptrdiff_t>(at), _unit);
    IHexCellObject* raw = _unit.get();
    // Inserted at the same index as the unit, since removal erases both lists by one shared index.
    teamSubscriptions.insert(teamSubscriptions.begin() + static_cast<std::ptrdiff_t>(at),
                             _unit->OnTeamChanged().Subscribe([this, raw](IHexCellObject&, Team) {
                                 // The unit is found again by address because the subscription
                                 // holds only a plain pointer, which keeps the callback from
                                 // owning the unit.
                                 for (const Occupant& occupant : occupants) {
                                     if (occupant.get() == raw) {
                                         // The copy keeps the unit alive and the argument valid
                                         // even if a listener removes it from the list.
                                         const Occupant keep = occupant;
                                         OnHcoTeamChanged.Raise(keep);
                                         return;
                                     }
                                 }
                             }));
    // The unit learns of the cell before the event, so listeners see both sides already linked.
    _unit->AddOccupiedCell(*this);
    const Occupant keep = _unit;
    OnHcoAdded.Raise(*this, keep);
    return *this;
}

HexCell& HexCell::RemoveOccupant(const Occupant& _unit) {
    if (_unit == nullptr) return *this;
    const auto found = std::find(occupants.begin(), occupants.end(), _unit);
    if (found == occupants.end()) return *this;
    // The argument may refer to the list element about to be erased, so a copy is taken first and
    // used from here on.
    const Occupant keep = _unit;
    const auto at = found - occupants.begin();
    occupants.erase(found);
    teamSubscriptions.erase(teamSubscriptions.begin() + at);
    keep->RemoveOccupiedCell(*this);
    // Buffered before the event, so a listener that asks for recent departures already finds this
    // unit.
    BufferLeavingOccupant(keep);
    OnHcoRemoved.Raise(*this, keep);
    return *this;
}

// Looking at the front is enough: departures are appended in clock order and share one buffer
// time, so the oldest expires first.
void HexCell::DropExpiredPreviousOccupants() {
    while (!previousOccupants.empty() && !previousOccupants.front().IsInBufferTime())
        previousOccupants.pop_front();
}

// Purging at each departure keeps the queue short even if nobody reads it. Player units are not
// queued, so leaving a cell takes them out of reach of later hits there.
void HexCell::BufferLeavingOccupant(const Occupant& _unit) {
    DropExpiredPreviousOccupants();
    if (_unit->Team() != Team::player) previousOccupants.push_back(PreviousOccupant{_unit, GameClock()});
}

const std::deque<HexCell::PreviousOccupant>& HexCell::GetBufferedOccupants() {
    DropExpiredPreviousOccupants();
    return previousOccupants;
}

void HexCell::AddPreviousOccupants(std::vector<Occupant>& _list) {
    DropExpiredPreviousOccupants();
    for (const PreviousOccupant& previous : previousOccupants) _list.push_back(previous.occupant);
}

bool HexCell::HasOccupant(const IHexCellObject* _unit) const {
    return std::any_of(occupants.begin(), occupants.end(),
                       [_unit](const Occupant& o) { return o.get() == _unit; });
}

// The first occupant that isn't skipped decides, and it leaves room only if it is the asking unit
// itself. Skipped are units that take no space, hidden units of another team and teammates with a
// path to follow, as they are about to leave. For example, a moving teammate followed by a visible
// enemy that takes space gives false, while the moving teammate alone gives true. With a null unit
// nobody counts as a teammate.
bool HexCell::HasSpaceFor(const IHexCellObject* _unit) const {
    for (const Occupant& occupant : occupants) {
        const bool sameTeam = _unit != nullptr && occupant->Team() == _unit->Team();
        if (!occupant->IsTakingSpace()) continue;
        if (!sameTeam && !occupant->IsVisible()) continue;
        if (sameTeam && occupant->HasAPathToFollow()) continue;
        return occupant.get() == _unit;
    }
    return true;
}

// Returns true at the first occupant that no exception lets through. Sides are compared with the
// given team or with the unit's own; with neither, each visible blocker counts as foreign.
bool HexCell::IsBlockingFor(const IHexCellObject* _unit, std::optional<Team> _team, bool _useGivenTeam,
                            bool _immobileOnly) const {
    const bool rams = _unit != nullptr && _unit->HasAbility(HcoAbilityName::Ram);
    for (const Occupant& occupant : occupants) {
        if (occupant.get() == _unit || !occupant->IsBlocking()) continue;
        // A base speed of 0 is what marks an occupant as immobile.
        if (_immobileOnly && occupant->BaseSpeed() != 0.0f) continue;
        bool sameSide = false;
        if (_useGivenTeam) {
            sameSide = _team.has_value() && occupant->Team() == *_team;
        } else if (_unit != nullptr) {
            sameSide = occupant->Team() == _unit->Team();
        }
        if (sameSide) {
            // Teammates don't block, except battleship parts, and even those let a unit through
            // while it is undeploying.
            if (occupant->Kind() != HexCellObjectKind::BattleshipPart) continue;
            if (_unit != nullptr && _unit->IsUnDeploying()) continue;
        } else if (!occupant->IsVisible()) {
            // A hidden foreign blocker is passed over, so the answer does not give it away.
            continue;
        }
        // A ramming unit gets past anything that can move and past both asteroid kinds; other
        // immobile blockers still stop it.
        if (rams) {
            const HexCellObjectKind kind = occupant->Kind();
            if (occupant->BaseSpeed() != 0.0f || kind == HexCellObjectKind::AsteroidField ||
                kind == HexCellObjectKind::AsteroidBig)
                continue;
        }
        return true;
    }
    return false;
}

// Halves are rounded down: on a grid of 9 by 7 they are 4 and 3, so the enemy's home is x from 4
// and y up to 3. Without a grid both halves are 0.
bool HexCell::IsHomeOf(Team _team) const {
    const int halfX = grid != nullptr ? grid->NbCellX() / 2 : 0;
    const int halfY = grid != nullptr ? grid->NbCellY() / 2 : 0;
    if (_team == Team::enemy) return coords.x >= halfX && coords.y <= halfY;
    return coords.x <= halfX && coords.y >= halfY;
}

// Looks only for allies of the team, so an empty cell passes and hidden allies still count.
bool HexCell::IsSafeTargetFor(Team _team) const {
    return std::none_of(occupants.begin(), occupants.end(),
                        [_team](const Occupant& o) { return TeamExtensions::IsAllyOf(_team, *o); });
}

HexCell::Occupant HexCell::GetFirstVisibleEnemyOccupants(Team _team, bool _attackableOnly,
                                                         const IHexCellObject* _preferred) const {
    Occupant last;
    for (const Occupant& occupant : occupants) {
        if (!TeamExtensions::IsEnemyOf(_team, *occupant) || !occupant->IsVisible()) continue;
        if (_attackableOnly && !occupant->CanBeAttacked()) continue;
        if (_preferred == nullptr || occupant.get() == _preferred) return occupant;
        // Reached only when a preferred unit was given and this one isn't it; the last such
        // candidate is the fallback.
        last = occupant;
    }
    return last;
}

bool HexCell::HasVisibleEnemyOccupant(Team _team) const {
    return GetFirstVisibleEnemyOccupants(_team, false, nullptr) != nullptr;
}

HexCell::Occupant HexCell::GetFirstAllyOccupants(Team _team) const {
    for (const Occupant& occupant : occupants) {
        if (TeamExtensions::IsAllyOf(_team, *occupant) &&
            occupant->Kind() != HexCellObjectKind::BattleshipPart)
            return occupant;
    }
    return nullptr;
}

// Battleship parts are never returned. When squadrons come first and none is visible, the result
// is the last visible occupant, not the first.
HexCell::Occupant HexCell::GetFirstVisibleOccupant(bool _squadronFirst) const {
    Occupant last;
    for (const Occupant& occupant : occupants) {
        if (!occupant->IsVisible() || occupant->Kind() == HexCellObjectKind::BattleshipPart) continue;
        if (!_squadronFirst || occupant->Kind() == HexCellObjectKind::Squadron) return occupant;
        last = occupant;
    }
    return last;
}

bool HexCell::HasPersistingHco() const {
    return std::any_of(occupants.begin(), occupants.end(),
                       [](const Occupant& o) { return o->Kind() == HexCellObjectKind::Spawned; });
}

HexCell::Occupant HexCell::GetBattleshipPart() const {
    for (const Occupant& occupant : occupants) {
        if (occupant->Kind() == HexCellObjectKind::BattleshipPart) return occupant;
    }
    return nullptr;
}

// `Team::all` acts as a wildcard here and matches a part of whichever team.
bool HexCell::HasBattleshipPart(Team _team) const {
    return std::any_of(occupants.begin(), occupants.end(), [_team](const Occupant& o) {
        return o->Kind() == HexCellObjectKind::BattleshipPart && (_team == Team::all || o->Team() == _team);
    });
}

bool HexCell::HasBigAsteroid() const {
    return std::any_of(occupants.begin(), occupants.end(),
                       [](const Occupant& o) { return o->Kind() == HexCellObjectKind::AsteroidBig; });
}

HexCell::Occupant HexCell::GetFirstDamageAbsorber() const {
    for (const Occupant& occupant : occupants) {
        if (occupant->AbsorbDamages()) return occupant;
    }
    return nullptr;
}

// Without a source, armoured units can't be hurt and unarmoured ones can.
bool HexCell::CanBeHurtBy(const IHexCellObject& _unit, const IDamageSource* _source) const {
    return (_source != nullptr && _source->IsAbleToPierceArmor()) || !_unit.IsArmoured();
}

bool HexCell::TryReceiveDamage(float _damages, const IDamageSource* _source) {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) return false;
    bool received = false;
    const auto showResist = [battlefield](const IHexCellObject& _unit) {
        battlefield->RequireDisapearingText(
            _unit.Position(), Tools::Internationalization::i18n::t("velx.fight.feedback.resist"),
            FeedbackColorType::Neutral);
    };
    // Snapshots: a hit may make a unit leave the cell.
    const ScratchList<Occupant> standing;
    standing->assign(occupants.begin(), occupants.end());
    for (const Occupant& occupant : *standing) {
        if (!CanBeHurtBy(*occupant, _source)) {
            showResist(*occupant);
            continue;
        }
        // A hit of zero damage still goes through if its source carries projectile modifiers or
        // heat, so that these reach the unit.
        const bool counts = _damages > 0.0f || (_source != nullptr && (_source->IsProjectileWithModifiers() ||
                                                                       _source->HeatAdditional() > 0.0f));
        if (counts && occupant->TryReceiveDamages(_damages, _source) != nullptr) received = true;
    }
    const ScratchList<PreviousOccupant> left;
    left->assign(previousOccupants.begin(), previousOccupants.end());
    for (const PreviousOccupant& previous : *left) {
        const bool hurt = CanBeHurtBy(*previous.occupant, _source);
        if (!previous.IsInBufferTime()) continue;
        if (!hurt) {
            // Departed units are tested more narrowly than standing ones: they take a hit only
            // when its damage is above zero.
            showResist(*previous.occupant);
        } else if (_damages > 0.0f && previous.occupant->TryReceiveDamages(_damages, _source) != nullptr) {
            received = true;
        }
    }
    // Raised with the damage dealt even when no unit took it.
    OnDamageDealt.Raise(*this, _damages);
    return received;
}

void HexCell::AddRisk(std::shared_ptr<const PlayerStatus::ITeamed> _source, CellRiskType _type,
                      float _amount) {
    risks.AddRisk(std::move(_source), _type, _amount);
}

// A unit is judged by its own blocking rules, such as ramming; another owner only by its team, and
// a null owner as `Team::none`.
float HexCell::GetMoveCost(const PlayerStatus::ITeamed* _owner, float _riskFactor) const {
    const Team team = _owner != nullptr ? _owner->Team() : Team::none;
    const auto* unit = dynamic_cast<const IHexCellObject*>(_owner);
    const bool blocking = unit != nullptr ? IsBlockingFor(unit) : IsBlockingFor(team);
    return HexGrid::MoveCost(GetRiskFor(team), _riskFactor, blocking);
}

std::vector<HexCell*> HexCell::GetShortestPathTo(HexCell* _dest, const PlayerStatus::ITeamed* _owner) {
    if (grid == nullptr) return {};
    return grid->GetShortestPathBetween(this, _dest, _owner);
}

// Without a grid `_path` is left as it was, not cleared.
float HexCell::FillWithSafestPathBetween(std::vector<HexCell*>* _path, HexCell* _dest,
                                         const PlayerStatus::ITeamed* _owner) {
    if (grid == nullptr) return 0.0f;
    return grid->FillWithPathBetween(this, _dest, _path, 1.0f, _owner, nullptr);
}

void HexCell::FillWithNeighbors(std::vector<HexCell*>& _out, int _minDistIncluded, int _maxDistIncluded) {
    _out.clear();
    if (grid != nullptr) grid->FillWithNeighbors(this, _out, _minDistIncluded, _maxDistIncluded);
}

bool HexCell::DoOnNeighbors(const std::function<bool(HexCell&)>& _action, int _minDistIncluded,
                            int _maxDistIncluded) {
    return grid != nullptr && grid->DoOnNeighbors(this, _action, _minDistIncluded, _maxDistIncluded);
}

std::vector<HexCell::Occupant>& HexCell::FillWithHcoNeighbors(std::vector<Occupant>& _out,
                                                              int _minDistIncluded, int _maxDistIncluded) {
    _out.clear();
    if (grid != nullptr) grid->FillWithHcoNeighbors(this, _out, _minDistIncluded, _maxDistIncluded);
    return _out;
}

// Without a grid there is no neighbour to fail the test, so the answer is true, whereas the
// at-least-one query answers false.
bool HexCell::EveryHcoNeighbors(const std::function<bool(IHexCellObject&)>& _test, int _minDistIncluded,
                                int _maxDistIncluded) {
    return grid == nullptr || grid->EveryHcoNeighbors(this, _test, _minDistIncluded, _maxDistIncluded);
}

bool HexCell::AtLeastOneHcoNeighbour(const std::function<bool(IHexCellObject&)>& _test, int _minDistIncluded,
                                     int _maxDistIncluded) {
    return grid != nullptr && grid->AtLeastOneHcoNeighbour(this, _test, _minDistIncluded, _maxDistIncluded);
}

int HexCell::Distance(const HexCell* _other) const {
    return HexGrid::Distance(this, _other);
}

// The list is borrowed from a pool, so it is searched before being given back and not touched
// afterwards.
bool HexCell::IsNeighbor(const HexCell* _other, int _minDistIncluded) {
    if (grid == nullptr) return false;
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    grid->FillWithNeighbors(this, *around, _minDistIncluded, 1);
    const bool found = std::find(around->begin(), around->end(), _other) != around->end();
    Tools::PoolList<HexCell*>::Free(around);
    return found;
}

HexCell* HexCell::GetNearestWithSpace() {
    return grid != nullptr ? grid->GetNearestWithSpace(this) : nullptr;
}

HexCell* HexCell::GetNearestWithSpaceFor(const HexCell* _from, const IHexCellObject* _unit,
                                         bool _withoutRisks) {
    return grid != nullptr ? grid->GetNearestWithSpace(this, _from, _unit, _withoutRisks) : nullptr;
}

}  // namespace Velmora::Fight
