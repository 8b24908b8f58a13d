#pragma once

#include "1_foundation/definitions/HcoAbilityName.h"
#include "2_rules/fight/model/HexCellObjectKind.h"
#include "2_rules/fight/model/IWithPosition.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"

#include <memory>
#include <optional>

namespace Velmora::Fight {

class HexCell;
class IDamageSource;

// A unit standing on the battlefield, as its cells and the grid's searches see it: its room and
// blocking flags, visibility, movement, damage reception and the cells it occupies. The battlefield
// unit implements it; units are shared model objects and a cell shares ownership of those standing
// on it.
class IHexCellObject : public PlayerStatus::ITeamed, public IWithPosition {
public:
    // The unit and its previous team.
    using TeamChangedEvent = Engine::Event<IHexCellObject&, PlayerStatus::Team>;

    virtual HexCellObjectKind Kind() const = 0;
    // The unit fills the room of its cell.
    virtual bool IsTakingSpace() const = 0;
    // The unit bars passage through its cell.
    virtual bool IsBlocking() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsArmoured() const = 0;
    // The unit takes the damage aimed at its cell (asteroid fields).
    virtual bool AbsorbDamages() const = 0;
    virtual bool CanBeAttacked() const = 0;
    virtual bool HasAbility(HcoAbilityName _ability) const = 0;
    virtual float BaseSpeed() const = 0;
    virtual bool HasAPathToFollow() const = 0;
    // Heading back to its dock.
    virtual bool IsUnDeploying() const = 0;
    // The final cell of its path, or nothing.
    virtual HexCell* DestinationCell() const = 0;
    // The range of its ranged weapon, or nothing when it has none.
    virtual std::optional<int> RangedWeaponRange() const = 0;
    // Takes a hit; the unit that took it (an absorber may take it instead), or nothing.
    virtual std::shared_ptr<IHexCellObject> TryReceiveDamages(float _damages,
                                                              const IDamageSource* _source) = 0;

    virtual TeamChangedEvent& OnTeamChanged() = 0;
    // The cells keep the unit's list of occupied cells.
    virtual void AddOccupiedCell(HexCell& _cell) = 0;
    virtual void RemoveOccupiedCell(HexCell& _cell) = 0;
};

}  // namespace Velmora::Fight
