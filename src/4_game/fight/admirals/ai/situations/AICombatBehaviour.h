#pragma once

#include "2_rules/fight/model/FleetMemberType.h"
#include "4_game/fight/admirals/ai/situations/CombatSituationType.h"

#include "1_foundation/definitions/SquadronType.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight::AI {
class AIController;
}
namespace Velmora::Fight::AI::Actions {
class AbstractCombatAction;
}

namespace Velmora::Fight::AI::Situations {

class AbstractCombatSituation;

// A tuning asset of the enemy admiral: one situation kind, the members it concerns (own or other
// side, battleship or squadron, turrets only), four weights that set its priority against the
// admiral's character, and the actions that react to it. Shared and never changed by a fight; each
// fight works on the situation it instantiates, which holds its own copies of the actions.
class AICombatBehaviour : public std::enable_shared_from_this<AICombatBehaviour> {
public:
    using ActionAssets = std::vector<std::shared_ptr<const Actions::AbstractCombatAction>>;

    struct Settings {
        std::string name;
        bool enabled = true;
        CombatSituationType situationType = CombatSituationType::any;
        bool appliesToSelfObjects = true;
        FleetMemberType fleetMemberType = FleetMemberType::Battleship;
        SquadronType squadronType = SquadronType::unknown;
        float offensiveAIWeight = 0.0f;
        float defensiveAIWeight = 0.0f;
        float cautiousAIWeight = 0.0f;
        float recklessAIWeight = 0.0f;
    };

    AICombatBehaviour(Settings _settings, ActionAssets _actions)
        : settings(std::move(_settings)), actions(std::move(_actions)) {}

    std::unique_ptr<AbstractCombatSituation> InstantiateCombatSituation(AIController& _controller) const;

    const std::string& Name() const { return settings.name; }
    bool Enabled() const { return settings.enabled; }
    CombatSituationType SituationType() const { return settings.situationType; }
    bool AppliesToSelfObjects() const { return settings.appliesToSelfObjects; }
    FleetMemberType GetFleetMemberType() const { return settings.fleetMemberType; }
    SquadronType GetSquadronType() const { return settings.squadronType; }
    float OffensiveAIWeight() const { return settings.offensiveAIWeight; }
    float DefensiveAIWeight() const { return settings.defensiveAIWeight; }
    float CautiousAIWeight() const { return settings.cautiousAIWeight; }
    float RecklessAIWeight() const { return settings.recklessAIWeight; }
    const ActionAssets& Actions() const { return actions; }
    // "{name} (AICombatBehaviour)".
    std::string ToString() const { return settings.name + " (AICombatBehaviour)"; }

private:
    Settings settings;
    ActionAssets actions;
};

}  // namespace Velmora::Fight::AI::Situations
