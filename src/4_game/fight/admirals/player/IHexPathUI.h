#pragma once

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Vector3.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Velmora::Fight {

class HexCell;
class HexCellObject;
class IMovable;
class SquadronDefinition;

// A drawn move path over the grid: the preview of the player's orders and each squadron's own
// path. It keeps the waypoints it was drawn through and the cells it computed.
class IHexPathUI {
public:
    using Path = std::vector<HexCell*>;

    virtual ~IHexPathUI() = default;

    // The waypoints of a controlled path; none when the path never had any.
    virtual std::vector<HexCell*>* ControlPoints() = 0;
    virtual void SetControlPoints(std::optional<std::vector<HexCell*>> _controlPoints) = 0;
    // The computed cells from the mover's cell (excluded) to the destination.
    virtual Path& CellsPath() = 0;
    virtual bool IsControlledPath() const = 0;
    virtual void SetIsControlledPath(bool _controlled) = 0;
    // Draws from a position along the given cells (none draws nothing).
    virtual void UpdatePath(Engine::Vector3 _origin, const Path* _cells, bool _chasing,
                            const std::shared_ptr<HexCellObject>& _chased, PlayerStatus::Team _team) = 0;
    // Computes the cell path of the mover from its cell through each waypoint to the destination and
    // draws it.
    virtual void UpdatePath(const IMovable& _movable, HexCell* _destination, bool _teleport,
                            const std::shared_ptr<HexCellObject>& _chased,
                            std::span<HexCell* const> _waypoints) = 0;
    // The end icon: the squadron's own.
    virtual void RefreshUnitIcon(const SquadronDefinition& _definition) = 0;
    // The travel time shown for the mover along the current cell path.
    virtual void RefreshPathTime(const IMovable& _mover) = 0;
    virtual void UpdateColor(Engine::Color _color) = 0;
    // Clears the drawn line only: the cell path stays.
    virtual void Hide() = 0;
};

}  // namespace Velmora::Fight
