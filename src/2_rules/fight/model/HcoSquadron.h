#pragma once

#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/IFleetMember.h"

#include "1_foundation/definitions/SquadronType.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string_view>

namespace Velmora::Fight {

class SquadronDefinition;

// The battlefield unit of a squadron, built from its squadron definition and launched from a dock
// of its battleship: its kind, its wrecked, healing and jammed flags, life scaled by the
// battleship's factors, and its return to the deploy cell. Turrets, towers and capturable
// batteries are squadron units too. A jammed squadron's weapons deal half damage and it moves at
// half speed.
class HcoSquadron : public HexCellObject, public IFleetMember {
public:
    static constexpr float JAM_DAMAGE_FACTOR = 0.5f;
    static constexpr float JAM_SPEED_FACTOR = 0.5f;

    // The squadron reached its deploy cell and leaves the battlefield (its deployable takes it back).
    Engine::Event<> OnDockReached;
    Engine::Event<> OnBeingJammed;
    Engine::Event<> OnBeingUnjammed;
    // The squadron's own life event, relaying the unit's.
    Engine::Event<HcoSquadron&, float> OnSquadronLifeChanged;

    // A life above 0 is the starting life; otherwise a wreck starts at its wrecked life and any other
    // squadron at its full life.
    HcoSquadron(std::string_view _name, PlayerStatus::Team _team,
                std::shared_ptr<const SquadronDefinition> _definition, bool _isWrecked, float _life);

    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    HexCellObjectKind Kind() const override { return HexCellObjectKind::Squadron; }

    void FromDef(std::shared_ptr<const HcoDefinition> _definition) override;
    const SquadronDefinition* SquadronDef() const { return squadronDefinition.get(); }
    float RealLifeMax() const override { return wrecked ? WreckedLife() : LifeMax(); }
    float Speed() const override;
    void TeleportTo(HexCell& _cell, bool _fromMyself) override;
    void Move(float _deltaTime) override;

    // IFleetMember.
    FleetMemberType FleetType() const override { return FleetMemberType::Squadron; }
    PlayerStatus::Team FleetTeam() const override { return Team(); }
    std::string FleetDebugName() const override { return DebugName(); }

    SquadronType GetSquadronType() const { return squadronType; }
    void SetSquadronType(SquadronType _type) { squadronType = _type; }
    bool Wrecked() const { return wrecked; }
    void SetWrecked(bool _wrecked) { wrecked = _wrecked; }
    bool Healing() const { return healing; }
    void SetHealing(bool _healing) { healing = _healing; }
    bool IsJammed() const { return isJammed; }
    virtual bool IsCapturable() const { return false; }

    // The battleship's factor on its squadrons' maximum life; 1 without one.
    float PercentLifeMax() const;
    float WreckedLife() const;
    void Jam();
    void UnJam();
    bool ShouldEffectivelyUndeploy() const;
    void DockReached();
    void CheckDockReached();
    void PlanRemoval() { ChangeState(HcoState::beingRemoved); }
    void SetWeaponOwner(IFleetMember* _owner);

private:
    std::shared_ptr<const SquadronDefinition> squadronDefinition;
    SquadronType squadronType = SquadronType::unknown;
    bool wrecked = false;
    bool healing = false;
    bool isJammed = false;
    Engine::Subscription lifeRelay;
};

}  // namespace Velmora::Fight
