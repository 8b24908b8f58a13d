#pragma once

#include "4_game/fight/flow/Deployable.h"
#include "4_game/fight/flow/IMovable.h"

#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/ISelectable.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/playerstatus/SquadronState.h"

#include "1_foundation/definitions/Coords.h"

#include <array>
#include <memory>
#include <optional>

namespace Velmora::Fight {

class HcoSquadron;
class HexCell;

// A squadron in its dock and on the battlefield at once. Docked, it answers the squadron's figures
// from its definition and state and remembers where an order sends it; when its dock completes a
// deployment in a fight it puts the squadron unit on the field (creating it the first time); when
// the dock undeploys it sends the unit home along the safest path and the dock finishes when the
// unit reaches its deploy cell. It relays selection, hover and life between the admirals, the HUD
// and the unit, and turns the unit's death into the state's loss, wreck and dock lock.
class DeployableSquadron : public Deployable<PlayerStatus::SquadronState, IDeployableSquadron>,
                           public IMovable,
                           public ISelectable,
                           public ISquadron {
public:
    explicit DeployableSquadron(std::shared_ptr<PlayerStatus::SquadronState> _state);
    ~DeployableSquadron() override;

    // IDeployableSquadron.
    PlayerStatus::SquadronState& SquadronState() const override { return *state; }
    // The unit as its battleship sees it, or null without a unit.
    ISquadronUnit* Squadron() const override { return squadron ? &unitLink : nullptr; }
    bool IsAtMaxLife() const override { return Life() >= CurrentMaxLife(); }
    bool HasSquadronDeployed() const override;
    void RefreshWreckedLife() override { onLifeChanged.Raise(*this, 0.0f); }

    // The battlefield unit; kept after it came home or died, until the fight is cleaned up.
    const std::shared_ptr<HcoSquadron>& Unit() const { return squadron; }
    // Where the squadron goes once deployed, on the current battlefield's grid; null when unset.
    HexCell* DestinationCell() const;
    float LastHealAt() const { return lastHealAt; }
    void SetHealingFlag(bool _healing) { healing = _healing; }

    // FightDeployable.
    bool HasAction() const override { return true; }
    void SetHovered(bool _hovered) override;
    float PercentAsyncUnDeploying() const override;
    void StartDeployingFrom(Dock& _dock) override;
    bool StartUnDeployingUnit() override;
    bool CanDeploy() const override;
    void CleanAfterFight() override;
    void UnDeployFightSpecifics() override;
    void DeployForFight() override { DeploySquadron(); }

    // IMovable.
    std::shared_ptr<HexCellObject> MovableUnit() const override { return nullptr; }
    const void* MovableIdentity() const override { return this; }
    std::shared_ptr<HexCellObject> TargetToChase() const override { return nullptr; }
    bool CanMove() const override;
    void MoveTo(HexCell* _destination, bool _fromUser) override;
    void MovePath(const Path& _path, bool _fromUser) override;
    void Chase(const std::shared_ptr<HexCellObject>& _target) override;
    Engine::Vector3 MovablePosition() const override;

    // ISelectable.
    Engine::Event<ISelectable&>& OnHasActionPendingChanged() override { return onHasActionPendingChanged; }
    Engine::Event<ISelectable&>& OnSelectionChanged() override { return onSelectionChanged; }
    void SetSelected(bool _selected) override;
    bool Selected() const override { return selected; }
    bool IsSelectable() const override;
    void SetHasPendingAction(bool _hasPendingAction) override;
    bool HasPendingAction() const override;

    // ISquadron: the unit's figures on the battlefield, else the definition's and the state's.
    Engine::Event<ISquadron&, float>& OnLifeChanged() override { return onLifeChanged; }
    SquadronType Type() const override;
    float WreckedLife() const override;
    float Life() const override;
    float LifeMax() const override;
    float Speed() const override;
    float SkirmishDamage() const override;
    float BaseSpeed() const override;
    float SkirmishDps() const override;
    float BaseSkirmishDps() const override;
    float RangedDps() const override;
    float BaseRangedDps() const override;
    float RangedDamage() const override;
    bool Wrecked() const override { return state->Wrecked(); }
    bool Healing() const override { return healing; }
    bool IsBoosted() const override;
    bool IsDown() const override;
    bool IsDeactivated() const override;
    int Tier() const override { return state->Tier(); }
    const SquadronDefinition* GetDefinition() const override { return state->GetDefinition(); }
    HcoSquadron* GetHcoSquadron() const override;

    float PercentLifeMax() const;
    float InitialLife() const;
    float CurrentMaxLife() const { return Wrecked() ? WreckedLife() : LifeMax(); }
    // True while the dock deploys, or undeploys with the unit still on the field.
    bool DockStateAllowsFreeAction() const;
    // Straight distances from the position to the path's first cell, then cell to cell (x and y).
    static float GetPathDistance(Engine::Vector3 _position, const Path& _path);
    HexCell* FindDefaultDeploymentDestCell() const;
    void DeploySquadron();
    void SquadronDidReachDock() { CompleteAsyncUndeploy(); }

protected:
    std::string ClassName() const override { return "DeployableSquadron"; }

private:
    // The unit as the battleship state reads it.
    class UnitLink : public ISquadronUnit {
    public:
        explicit UnitLink(const DeployableSquadron& _owner) : owner(_owner) {}
        float Life() const override;
        float LifeMax() const override;
        bool IsOnBattlefield() const override { return owner.HasSquadronDeployed(); }
        bool HasAbility(HcoAbilityName _ability) const override;
        void Heal(float _amount) override;
        bool PreventNextDockLock() const override;
        void SetPreventNextDockLock(bool _value) override;

    private:
        const DeployableSquadron& owner;
    };

    void SubscribeToUnit();
    void UnsubscribeFromUnit();
    void OnUnitDestinationChanged();
    void OnUnitRemoved();
    void SetDestinationCell(HexCell* _cell);
    bool UnitOnCurrentBattlefield() const;
    HexCell* DeployCell() const;
    HexCell* DeployDestCell() const;

    Engine::Event<ISquadron&, float> onLifeChanged;
    Engine::Event<ISelectable&> onSelectionChanged;
    Engine::Event<ISelectable&> onHasActionPendingChanged;
    std::shared_ptr<HcoSquadron> squadron;
    mutable UnitLink unitLink{*this};
    bool healing = false;
    float amountToMoveBeforeAsyncUndeploying = 0.0f;
    bool undeployCallFromDock = false;
    bool selected = false;
    // The destination by coordinates, so that it never outlives its grid.
    std::optional<Coords> destinationCoords;
    // The battlefield the unit was put on: the unit counts as on the field only while it lasts.
    std::weak_ptr<const void> unitBattlefield;
    Path scratchPath;
    float lastHealAt = 0.0f;
    Engine::Subscription lifeSubscription;
    // Selection, hover, parasite, dock reached, removal, pending action, destination.
    std::array<Engine::Subscription, 7> unitSubscriptions;
};

}  // namespace Velmora::Fight
