#pragma once

#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/playerstatus/FleetUnitState.h"

#include <array>
#include <memory>
#include <string>

namespace Velmora::Fight {

// The fight-side wrapper of one unit state of type TState, seen by the battleship state through
// TInterface (one of the deployable interfaces it knows). It follows its unit state: a unit that
// goes out of combat or comes back changes what may be deployed. Deployables are made shared, by
// the fight flow's factory.
template <class TState, class TInterface>
class Deployable : public TInterface,
                   public FightDeployable,
                   public std::enable_shared_from_this<Deployable<TState, TInterface>> {
public:
    explicit Deployable(std::shared_ptr<TState> _state) : state(std::move(_state)) {
        stateSubscriptions[0] =
            state->OnOutOfCombat.Subscribe([this](PlayerStatus::FleetUnitState&) { OnDeployableDiedCb(); });
        stateSubscriptions[1] =
            state->OnBackToCombat.Subscribe([this](PlayerStatus::FleetUnitState&) { OnDeployableBackCb(); });
        stateSubscriptions[2] = state->OnDefinitionChanged.Subscribe(
            [this](PlayerStatus::FleetUnitState&, const GenericDefinition* _previous) {
                OnDefinitionChanged.Raise(*this, _previous);
            });
    }

    // The unit's definition was replaced (deployable, previous definition).
    Engine::Event<FightDeployable&, const GenericDefinition*> OnDefinitionChanged;

    AbstractDeployable& Generic() override { return *this; }
    std::shared_ptr<AbstractDeployable> SharedGeneric() override { return this->shared_from_this(); }
    PlayerStatus::Team DeployableTeam() const override { return state->Team(); }
    TState& DeployableState() const { return *state; }
    const std::shared_ptr<TState>& StateHandle() const { return state; }

    PlayerStatus::FleetUnitState* DeployableGenericState() const override { return state.get(); }
    IDock* LinkedDock() const override { return LinkedFightDock(); }
    bool CanDeploy() const override { return !state->IsOutOfCombat() && LinkedFightDock() == nullptr; }
    void CleanAfterFight() override {
        ResetTimer();
        if (const std::shared_ptr<Dock> dock = LinkedDockHandle()) {
            if (dock->State() == DockState::undeploying || dock->State() == DockState::deploying) {
                dock->StartDeploying(SharedGeneric(), true, false);
            }
        }
        UnDeployFightSpecifics();
        if (state->IsOutOfCombat()) state->Restore();
    }
    void CleanDeployable() override {
        for (Engine::Subscription& subscription : stateSubscriptions) subscription.Reset();
    }
    std::string ToString() const override { return ClassName() + "|" + state->ToString(); }
    std::string DebugName() const override { return state->Id(); }
    std::string GetIcon() const override {
        const auto* definition =
            dynamic_cast<const GenericDefinitionWithIcon*>(state->GetGenericDefinition());
        return definition != nullptr ? definition->Icon() : std::string();
    }

protected:
    virtual std::string ClassName() const = 0;
    virtual void OnDeployableDiedCb() { DeployabilityChanged(); }
    virtual void OnDeployableBackCb() { DeployabilityChanged(); }

    std::shared_ptr<TState> state;

private:
    std::array<Engine::Subscription, 3> stateSubscriptions;
};

}  // namespace Velmora::Fight
