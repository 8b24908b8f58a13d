#pragma once

#include "2_rules/fight/model/FleetMemberType.h"
#include "4_game/fight/admirals/ai/actions/AICombatActionType.h"
#include "4_game/fight/flow/ApplicabilityResult.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}
namespace Velmora::PlayerStatus {
class BattleshipState;
}
namespace Velmora::Fight {
class HexCell;
class IFleetBattleship;
class IFleetMember;
}  // namespace Velmora::Fight
namespace Velmora::Fight::AI {
class AIController;
}
namespace Velmora::Fight::AI::Situations {
class AbstractCombatSituation;
}

namespace Velmora::Fight::AI::Actions {

// The authored settings every reaction of the enemy admiral carries.
struct CombatActionSettings {
    int maxExecutionCount = 0;
    float offensiveAIWeight = 0.0f;
    float defensiveAIWeight = 0.0f;
    float cautiousAIWeight = 0.0f;
    float recklessAIWeight = 0.0f;
};

// One thing the enemy admiral can do in reaction to a situation. An asset carries the authored
// settings and is never changed; each situation works on its own copy (Clone), which carries the
// execution count and working lists for the fight. A copy is asked whether it applies for the
// situation's member, ranked by its priority, and applied for that member.
class AbstractCombatAction {
public:
    explicit AbstractCombatAction(CombatActionSettings _settings = {}) : settings(_settings) {}
    virtual ~AbstractCombatAction() = default;

    // A fresh copy of the asset bound to the situation (runtime state reset, then InitAfterClone).
    std::unique_ptr<AbstractCombatAction> Clone(Situations::AbstractCombatSituation& _situation) const;

    // The type's name; squadron actions add their settings.
    virtual std::string ToString() const { return std::string(Actions::ToString(ActionType())); }
    virtual std::string_view ClassName() const = 0;
    virtual AICombatActionType ActionType() const = 0;
    virtual std::optional<FleetMemberType> EnforcedType() const { return std::nullopt; }
    virtual int Cost() const { return 1; }
    virtual ApplicabilityResult ComputeApplicability(IFleetMember* _member);
    // Carries the action out for the member; whether it counts as executed.
    virtual bool Apply(IFleetMember* _member) = 0;
    float GetPriority() const;
    virtual void InitAfterClone() {}

    // Apply, counting a success against the execution limit.
    bool Execute(IFleetMember* _member);
    void CountExecution();

    const CombatActionSettings& Settings() const { return settings; }
    int MaxExecutionCount() const { return settings.maxExecutionCount; }
    int ExecutionCount() const { return executionCount; }
    bool SaveAPForLater() const { return saveAPForLater; }
    void SetSaveAPForLater(bool _save) { saveAPForLater = _save; }
    Situations::AbstractCombatSituation* Situation() const { return situation; }
    AIController& Controller() const;
    IFleetBattleship* AIBattleshipForFight() const;
    PlayerStatus::BattleshipState* AIBattleshipState() const;
    Tools::SeededRandomizer& Randomizer() const;

    // Removes the cells with a skirmish risk for the enemy side; returns the same list.
    static std::vector<HexCell*>& RemoveCellsWithSkirmishRisk(std::vector<HexCell*>& _cells);

protected:
    AbstractCombatAction(const AbstractCombatAction&) = default;
    AbstractCombatAction& operator=(const AbstractCombatAction&) = default;
    // A copy of the authored settings of the concrete class.
    virtual std::unique_ptr<AbstractCombatAction> CloneAsset() const = 0;
    // Empties the working state a copy must not inherit from the asset.
    virtual void ResetRuntime() {}
    void BindSituation(Situations::AbstractCombatSituation* _situation) { situation = _situation; }

private:
    CombatActionSettings settings;
    Situations::AbstractCombatSituation* situation = nullptr;
    bool saveAPForLater = false;
    int executionCount = 0;
};

// The copy of a concrete action's authored settings.
template <class Derived, class Base = AbstractCombatAction>
class CombatActionAsset : public Base {
public:
    using Base::Base;

protected:
    std::unique_ptr<AbstractCombatAction> CloneAsset() const override {
        return std::unique_ptr<AbstractCombatAction>(new Derived(static_cast<const Derived&>(*this)));
    }
};

}  // namespace Velmora::Fight::AI::Actions
