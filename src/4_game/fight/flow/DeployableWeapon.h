#pragma once

#include "4_game/fight/flow/Deployable.h"

#include "1_foundation/engine/Subscription.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/ISelectable.h"

#include <array>
#include <memory>
#include <string>

namespace Velmora::Fight {

class HexCell;
class IFleetMember;
class Weapon;
struct WeaponData;

// A battleship weapon in a weapon dock: it owns the fight weapon made from the definition's data,
// charges it while its dock is deployed in a fight, and fires it at cells on the admirals' orders.
// The shot leaves when the weapon's presentation releases it (or the firing is cancelled). The
// weapon fires from its side's deploy cell for its side's battleship, both held only while deployed.
class DeployableWeapon : public Deployable<PlayerStatus::BattleshipWeaponState, IDeployableWeapon>,
                         public ISelectable {
public:
    explicit DeployableWeapon(std::shared_ptr<PlayerStatus::BattleshipWeaponState> _state);
    ~DeployableWeapon() override;

    // IDeployableWeapon.
    PlayerStatus::BattleshipWeaponState& WeaponState() const override { return *state; }
    Tools::ModifiableAttributes<WeaponAttributes>& WeaponAttributesSet() override;
    void CancelFiring() override;

    Weapon& GetWeapon() const { return *weapon; }
    const std::shared_ptr<Weapon>& WeaponHandle() const { return weapon; }
    const WeaponData* GetWeaponData() const;
    // The definition's weapon view id, read by the views.
    std::string WeaponViz() const;
    IFleetMember* Owner() const { return owner; }
    void SetOwner(IFleetMember* _fleetMember);
    const BattleshipWeaponDefinition* GetDefinition() const { return state->GetDefinition(); }
    float FireBySecond() const;
    float BaseFireBySecond() const;
    bool IsBoosted() const;
    bool IsDown() const;
    bool IsReadyToFire() const;
    bool HasPersistantDamage() const;
    bool HasAreaOfEffect() const;
    // Starts firing at the cell; the player's side marks the cell as targeted.
    void StartFiringAt(HexCell& _cell);

    // FightDeployable.
    bool HasAction() const override { return true; }
    float ActionDelay() const override;
    float ActionTimer() const override;
    // The weapon keeps its own charge: reported, nothing stored.
    void SetActionTimer(float _timer) override;
    void ResetTimer() override;
    void InstantCharge(float _percentAmount) override;
    void Update(float _time) override;
    void UnDeployFightSpecifics() override;
    void DeployForFight() override;
    void CleanAfterFight() override;

    // ISelectable.
    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return onHasActionPendingChanged; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return onSelectionChanged; }
    void SetSelected(bool _selected) override;
    bool Selected() const override { return selected; }
    bool IsSelectable() const override { return GetDockState() == DockState::deployed; }
    void SetHasPendingAction(bool _hasPendingAction) override;
    bool HasPendingAction() const override { return hasPendingAction; }

protected:
    std::string ClassName() const override { return "DeployableWeapon"; }

private:
    void DropOwnerIfGone();
    void EndFiringHooks() {
        for (Engine::Subscription& subscription : firingHooks) subscription.Reset();
    }

    Engine::Event<ISelectable&> onSelectionChanged;
    Engine::Event<ISelectable&> onHasActionPendingChanged;
    bool selected = false;
    bool hasPendingAction = false;
    std::shared_ptr<Weapon> weapon;
    IFleetMember* owner = nullptr;
    // The battleship the owner was taken from: once it is gone the weapon fires for nobody.
    std::weak_ptr<const void> ownerBattleship;
    bool ownerFromBattleship = false;
    // Projectile created, firing cancelled: held while a firing is under way.
    std::array<Engine::Subscription, 2> firingHooks;
};

}  // namespace Velmora::Fight
