#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/IHexCell.h"
#include "2_rules/fight/model/CellRisks.h"
#include "2_rules/fight/model/IHexCellObject.h"
#include "2_rules/fight/model/IWithPosition.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class HexGrid;
class IncomingDanger;
class Weapon;

// One cell of the battlefield grid: the units standing on it and the non-player units that left it
// a moment ago, the risks units project on it, an announced incoming danger and how many units of
// each side are heading to it. It answers the questions movement, targeting and damage ask about a
// place. The grid owns its cells (shared, so that a removed cell stays valid for whoever still holds
// it); query results and paths hold plain pointers that are good while the grid keeps the cell.
class HexCell : public IHexCell, public IWithPosition, public std::enable_shared_from_this<HexCell> {
public:
    // The cost of entering any cell, and the extra cost of entering a blocking one.
    static constexpr float MOVE_DEFAULT_RISK_BY_CELL = 0.1f;
    static constexpr float MOVE_BLOCKING_MOVE_COST = 99999.0f;

    using Occupant = std::shared_ptr<IHexCellObject>;
    using AdditionalWeights = std::unordered_map<const HexCell*, float>;
    using CellCheck = std::function<bool(const HexCell*)>;

    // A non-player unit that left the cell and when (game clock, seconds).
    struct PreviousOccupant {
        Occupant occupant;
        float lastPresenceTime = 0.0f;

        // Still within the fight's buffer time of its departure.
        bool IsInBufferTime() const;
        operator const Occupant&() const { return occupant; }
    };

    enum Direction { Left = 0, TopLeft = 1, TopRight = 2, Right = 3, BottomRight = 4, BottomLeft = 5 };

    HexCell(int _x, int _y, HexGrid& _grid);
    ~HexCell() override;
    HexCell(const HexCell&) = delete;
    HexCell& operator=(const HexCell&) = delete;

    Engine::Event<HexCell&, const Occupant&> OnHcoAdded;
    Engine::Event<const Occupant&> OnHcoTeamChanged;
    // Asks the cell's view to flash in that colour.
    Engine::Event<Engine::Color> OnBlipRequested;
    Engine::Event<HexCell&, const Occupant&> OnHcoRemoved;
    Engine::Event<HexCell&, float> OnDamageDealt;
    Engine::Event<const std::shared_ptr<IncomingDanger>&> OnDangerChanged;
    Engine::Event<Weapon&, bool> OnTargetedByWeaponChanged;
    Engine::Event<HexCell&> OnRiskChanged;

    // The number of player and enemy units whose destination is this cell; the units keep them.
    int destinationCountForPlayer = 0;
    int destinationCountForEnemy = 0;

    Fight::Coords Coords() const override { return coords; }
    int X() const { return coords.x; }
    int Y() const { return coords.y; }
    int CellIndex() const { return cellIndex; }
    Engine::Vector3 Position() const override { return position; }
    // The grid, or null once the cell was removed from it or the grid is gone.
    HexGrid* Grid() const { return grid; }
    // "HexCell_x_y"
    std::string ToString() const;

    // Neighbour links, computed on first use and after a removal dirtied them; null where no cell is.
    HexCell* Neighbour(Direction _direction);
    HexCell* NeighbourLeft() { return Neighbour(Left); }
    HexCell* NeighbourTopLeft() { return Neighbour(TopLeft); }
    HexCell* NeighbourTopRight() { return Neighbour(TopRight); }
    HexCell* NeighbourRight() { return Neighbour(Right); }
    HexCell* NeighbourBottomRight() { return Neighbour(BottomRight); }
    HexCell* NeighbourBottomLeft() { return Neighbour(BottomLeft); }
    bool NeighbourHaveBeenSet() const { return neighbourHaveBeenSet; }
    // Stores the six links in neighbour order and marks them valid.
    void SetNeighbourCells(const std::array<HexCell*, 6>& _neighbours);
    // Invalidates this cell's links.
    void DirtyNeighbourCells();
    // Invalidates the links of the six linked neighbours and of this cell.
    void DirtyNeighboursNeighbours();

    const std::shared_ptr<IncomingDanger>& GetIncomingDanger() const { return incomingDanger; }
    void SetIncomingDanger(std::shared_ptr<IncomingDanger> _danger);

    // Occupancy.
    HexCell& AddOccupant(const Occupant& _unit, bool _first = false);
    HexCell& RemoveOccupant(const Occupant& _unit);
    const std::vector<Occupant>& Occupants() const { return occupants; }
    // The buffered departures, expired ones dropped first.
    const std::deque<PreviousOccupant>& GetBufferedOccupants();
    // Appends every buffered unit, oldest first, expired ones dropped first.
    void AddPreviousOccupants(std::vector<Occupant>& _list);
    bool IsOccupied() const { return !occupants.empty(); }
    bool IsEmpty() const { return occupants.empty(); }
    bool HasOccupant(const IHexCellObject* _unit) const;

    // Room and blocking.
    bool HasSpaceFor(const IHexCellObject* _unit) const;
    bool HasSpace() const override { return HasSpaceFor(nullptr); }
    bool IsBlockingFor(const IHexCellObject* _unit, std::optional<PlayerStatus::Team> _team,
                       bool _useGivenTeam, bool _immobileOnly) const;
    bool IsBlockingFor(const IHexCellObject* _unit) const {
        return IsBlockingFor(_unit, std::nullopt, false, false);
    }
    bool IsBlockingFor(PlayerStatus::Team _team) const { return IsBlockingFor(nullptr, _team, true, false); }
    bool IsBlocking() const { return IsBlockingFor(nullptr, std::nullopt, false, false); }
    bool IsImmobileBlockingFor(const IHexCellObject* _unit) const {
        return IsBlockingFor(_unit, std::nullopt, false, true);
    }
    // The enemy's home is the top right quarter, every other side's the bottom left one; the middle
    // column and row belong to both.
    bool IsHomeOf(PlayerStatus::Team _team) const;

    // Who stands here.
    bool IsSafeTargetFor(PlayerStatus::Team _team) const;
    // The first visible enemy of `_team` (attackable when asked); with a preferred unit, that unit
    // when it qualifies, else the final qualifying one.
    Occupant GetFirstVisibleEnemyOccupants(PlayerStatus::Team _team, bool _attackableOnly = false,
                                           const IHexCellObject* _preferred = nullptr) const;
    bool HasVisibleEnemyOccupant(PlayerStatus::Team _team) const;
    Occupant GetFirstAllyOccupants(PlayerStatus::Team _team) const;
    Occupant GetFirstVisibleOccupant(bool _squadronFirst) const;
    bool HasPersistingHco() const;
    Occupant GetBattleshipPart() const;
    bool HasBattleshipPart(PlayerStatus::Team _team) const;
    bool HasBigAsteroid() const;
    Occupant GetFirstDamageAbsorber() const;
    bool HasAbsorber() const { return GetFirstDamageAbsorber() != nullptr; }

    // Deals damage to the units on the cell and to those that left it within the buffer time;
    // whether some unit took it. Nothing happens outside a fight.
    bool TryReceiveDamage(float _damages, const IDamageSource* _source);

    // Risks.
    void AddRisk(std::shared_ptr<const PlayerStatus::ITeamed> _source, CellRiskType _type, float _amount);
    void RemoveRisksFrom(const PlayerStatus::ITeamed* _source) { risks.RemoveAllRisksFrom(_source); }
    float GetRiskFor(PlayerStatus::Team _team, std::optional<CellRiskType> _type = std::nullopt) const {
        return risks.GetRiskFor(_team, _type);
    }
    CellRisks& Risks() { return risks; }
    const CellRisks& Risks() const { return risks; }

    // View requests.
    void RequestBlip(Engine::Color _color) { OnBlipRequested.Raise(_color); }
    void ToggleTargetWithWeapon(Weapon& _weapon, bool _targeted) {
        OnTargetedByWeaponChanged.Raise(_weapon, _targeted);
    }

    // The cost of entering this cell for that side: its enemy risk scaled by the factor, the step
    // cost and, when it blocks, the blocking cost.
    float GetMoveCost(const PlayerStatus::ITeamed* _owner, float _riskFactor) const;

    // The grid's operations with this cell as the origin.
    std::vector<HexCell*> GetShortestPathTo(HexCell* _dest, const PlayerStatus::ITeamed* _owner);
    // The path at risk factor 1, without the grid's cache.
    float FillWithSafestPathBetween(std::vector<HexCell*>* _path, HexCell* _dest,
                                    const PlayerStatus::ITeamed* _owner);
    void FillWithNeighbors(std::vector<HexCell*>& _out, int _minDistIncluded, int _maxDistIncluded);
    bool DoOnNeighbors(const std::function<bool(HexCell&)>& _action, int _minDistIncluded,
                       int _maxDistIncluded);
    std::vector<Occupant>& FillWithHcoNeighbors(std::vector<Occupant>& _out, int _minDistIncluded,
                                                int _maxDistIncluded);
    bool EveryHcoNeighbors(const std::function<bool(IHexCellObject&)>& _test, int _minDistIncluded,
                           int _maxDistIncluded);
    bool AtLeastOneHcoNeighbour(const std::function<bool(IHexCellObject&)>& _test, int _minDistIncluded,
                                int _maxDistIncluded);
    int Distance(const HexCell* _other) const;
    // The other cell lies within distance 1 (and at least `_minDistIncluded`).
    bool IsNeighbor(const HexCell* _other, int _minDistIncluded);
    HexCell* GetNearestWithSpace();
    HexCell* GetNearestWithSpaceFor(const HexCell* _from, const IHexCellObject* _unit, bool _withoutRisks);

private:
    friend class HexGrid;
    void DetachFromGrid() { grid = nullptr; }
    // Drops the expired departures, oldest first, up to the first one still in buffer time.
    void DropExpiredPreviousOccupants();
    void BufferLeavingOccupant(const Occupant& _unit);
    bool CanBeHurtBy(const IHexCellObject& _unit, const IDamageSource* _source) const;

    std::array<HexCell*, 6> neighbours{};
    bool neighbourHaveBeenSet = false;
    CellRisks risks;
    std::shared_ptr<IncomingDanger> incomingDanger;
    HexGrid* grid;
    Fight::Coords coords;
    int cellIndex;
    Engine::Vector3 position;
    std::vector<Occupant> occupants;
    // One per occupant, in the same order: the cell relays the occupant's team changes.
    std::vector<Engine::Subscription> teamSubscriptions;
    std::deque<PreviousOccupant> previousOccupants;
};

}  // namespace Velmora::Fight
