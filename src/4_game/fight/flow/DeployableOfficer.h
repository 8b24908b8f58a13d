#pragma once

#include "4_game/fight/flow/Deployable.h"
#include "4_game/fight/flow/OfficerAction.h"
#include "4_game/fight/flow/OfficerAttributes.h"

#include "1_foundation/definitions/IOfficer.h"
#include "1_foundation/definitions/OfficerAbilityType.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/ModifiableAttributes.h"
#include "2_rules/playerstatus/CriticalEffectType.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/OfficerState.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Velmora::Fight {

// An officer seated in a support dock. Seated, it drives the room action of its dock's room
// through its timed action, at a speed its action-speed attribute scales. It carries the officer's
// fight life (the first fall hurts, the second kills and asks the battleship to let it go) and its
// effective ability: a copycat takes the ability of the nearest seated officer before it in the
// same room.
class DeployableOfficer : public Deployable<PlayerStatus::OfficerState, IDeployableOfficer>, public IOfficer {
public:
    using ActionMaker = std::function<std::unique_ptr<OfficerAction>(DeployableOfficer&)>;

    Engine::Event<IOfficer&> OnEffectiveAbilityChanged;

    explicit DeployableOfficer(std::shared_ptr<PlayerStatus::OfficerState> _state);
    ~DeployableOfficer() override;

    // The action each support dock type gives its officer; the room actions register theirs, and
    // a type without one gives the base action of its room. Reset restores that (tests).
    static void SetActionMaker(DockType _dockType, ActionMaker _maker);
    static void ResetActionMakers();

    // IDeployableOfficer.
    PlayerStatus::OfficerState& OfficerState() const override { return *state; }
    void TryRefreshCopyCat() override;

    OfficerAction* GetOfficerAction() const { return officerAction.get(); }
    InfoPanels::OfficerAbilityType EffectiveOfficerAbilityType() const { return effectiveOfficerAbilityType; }
    InfoPanels::OfficerAbilityType GetOfficerAbilityType() const;
    InfoPanels::OfficerAbilityType GetAbilityOnPreviousDock() const;
    Tools::ModifiableAttributes<OfficerAttributes>& Attributes() { return attributes; }
    float RepairTime() const;
    bool Dead() const { return state->IsOutOfCombat(); }
    float LifeMax() const;
    float HurtLife() const;
    float FullLife() const;
    // 0 or less puts the officer out of combat.
    void SetLife(float _life);
    bool CanDirectDeploy() const { return !state->IsOutOfCombat(); }
    // A critical effect struck the officer's room.
    void ReactToCritical(CriticalEffectType _effect);

    // IOfficer.
    Engine::Event<IOfficer&, float>& OnLifeChanged() override { return onLifeChanged; }
    float ActionSpeedFactor() const override;
    float Life() const override { return state->Life(); }
    bool Damaged() const override { return state->Damaged(); }
    Expedition::OfficerJob Job() const override { return state->Job(); }
    std::span<const Expedition::OfficerSkill> Skills() const override { return state->Skills(); }
    const OfficerDefinition* GetDefinition() const override { return state->GetDefinition(); }

    // FightDeployable.
    void SetHovered(bool _hovered) override;
    float ActionDelay() const override;
    bool HasAutoAction() const override;
    std::string DebugName() const override;
    void DeployUnit() override;
    bool StartUnDeployingUnit() override;
    bool HasAction() const override { return false; }
    void CleanAfterFight() override;
    void OnRecoveringFromCriticalChanged() override;
    void Update(float _time) override;
    float ActionTimer() const override;
    void SetActionTimer(float _timer) override;
    bool CanDoTimedAction() const override;
    bool CanUpdateTimedAction() const override;
    void DoTimedAction() override;

protected:
    std::string ClassName() const override { return "DeployableOfficer"; }

private:
    static std::map<DockType, ActionMaker>& ActionMakers();
    void RemoveDeployable();

    Engine::Event<IOfficer&, float> onLifeChanged;
    std::unique_ptr<OfficerAction> officerAction;
    Tools::ModifiableAttributes<OfficerAttributes> attributes;
    InfoPanels::OfficerAbilityType effectiveOfficerAbilityType = InfoPanels::OfficerAbilityType::none;
    Engine::Subscription removalSubscription;
};

}  // namespace Velmora::Fight
