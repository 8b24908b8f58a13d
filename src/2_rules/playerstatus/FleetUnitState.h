#pragma once

#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/ITeamed.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Guid.h"

#include <memory>
#include <string>

namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::PlayerStatus {

class BattleshipState;

// The record of one unit aboard a battleship (an officer, a squadron or a battleship weapon): its
// definition id, its identity, its owning battleship and whether it is out of combat. The
// battleship owns its unit states; a unit refers back to it weakly, and may have none.
class FleetUnitState : public IBattleshipProp, public ITeamed {
public:
    // (unit, previous definition)
    Engine::Event<FleetUnitState&, const GenericDefinition*> OnDefinitionChanged;
    Engine::Event<FleetUnitState&> OnOutOfCombat;
    Engine::Event<FleetUnitState&> OnBackToCombat;

    FleetUnitState(const FleetUnitState&) = delete;
    FleetUnitState& operator=(const FleetUnitState&) = delete;
    ~FleetUnitState() override = default;

    const std::string& Id() const override { return id; }
    // The owning battleship's side, or none without a battleship.
    PlayerStatus::Team Team() const override;
    // The base reports a unit without a definition and gives null; every unit kind overrides it.
    const GenericDefinition* GetGenericDefinition() const override;

    std::shared_ptr<BattleshipState> Battleship() const { return battleship.lock(); }
    void SetBattleship(const std::shared_ptr<BattleshipState>& _battleship) { battleship = _battleship; }
    const Engine::Guid& Guid() const { return guid; }
    bool IsOutOfCombat() const { return isOutOfCombat; }
    // The tier icon template of the unit's definition, or null.
    const PrefabDefinition* GetTierIconPrefab() const;

    // Raises OnDefinitionChanged with the previous definition.
    virtual void NotifyDefinitionChanged(const GenericDefinition* _previousDefinition);
    // Puts the unit out of combat and raises OnOutOfCombat.
    virtual void SetOutOfCombat();
    // Back in combat; raises OnBackToCombat.
    virtual void Restore();
    virtual std::string ToString() const;

protected:
    // An empty key is reported and kept. An all-zero guid gives the unit a new random one.
    FleetUnitState(std::string _key, const std::shared_ptr<BattleshipState>& _battleship, Engine::Guid _guid);

    std::string id;

private:
    std::weak_ptr<BattleshipState> battleship;
    Engine::Guid guid;
    bool isOutOfCombat = false;
};

}  // namespace Velmora::PlayerStatus
