#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HexGabarit.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::Fight {

class HexCell;
class HexGrid;
struct ProjectileData;

// How the cells of an area overlay are drawn.
enum class HexCellUIState {
    Default = 0,
    StandardBSWeapon = 3,
    PersistantBSWeapon = 4,
    Deploy = 5,
    Teleport = 6,
    // A unit's range: the cells it can hit, on the player's side or the enemy's.
    AllyCruiserRange = 1,
    EnemyCruiserRange = 2,
};

// An area template laid over the grid: a weapon's impact area, its teleport ring, the deployment
// zone of a launching squadron, a squadron's range.
class IHexGabaritUI {
public:
    using CellLabelGetter = std::function<std::string(const HexCell&)>;

    virtual ~IHexGabaritUI() = default;

    // Starts hidden. Following the pointer re-centres the template on each entered cell (not on
    // mobile).
    virtual void Init(HexGrid& _grid, const HexGabarit& _gabarit, HexCellUIState _defaultState,
                      bool _followPointer, CellLabelGetter _labels, std::string _forcedIcon,
                      bool _dynamic) = 0;
    // Unregisters its events, releases its cells and marks itself hidden.
    virtual void Hide() = 0;
    // Clears the hidden flag; cells appear at the next centring.
    virtual void Show() = 0;
    virtual bool IsHidden() const = 0;
    virtual void CenterOnCoords(Coords _coords) = 0;
    virtual bool Contains(Coords _coords) const = 0;
    virtual void AssociateToProjectile(std::shared_ptr<const ProjectileData> _projectile) = 0;
};

}  // namespace Velmora::Fight
