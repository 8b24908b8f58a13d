/*
 * Names the situation kinds and gives each a fixed number and a text form. A behaviour's settings
 * carry one of these values, and AICombatBehaviour switches on it to choose the situation class.
 */
#pragma once

#include <string_view>

namespace Velmora::Fight::AI::Situations {

// The kinds of combat situation a behaviour can watch for.
enum class CombatSituationType {
    Attacked = 0,
    Critical = 1,
    Idle = 2,
    MovingTowardsEnemy = 3,
    NoMoreSquadrons = 4,
    NoSquadronsOut = 5,
    // The default in a behaviour's settings; it leads to AnyCombatSituation.
    any = 6
};

constexpr std::string_view ToString(CombatSituationType _type) {
    switch (_type) {
        case CombatSituationType::Attacked:
            return "Attacked";
        case CombatSituationType::Critical:
            return "Critical";
        case CombatSituationType::Idle:
            return "Idle";
        case CombatSituationType::MovingTowardsEnemy:
            return "MovingTowardsEnemy";
        case CombatSituationType::NoMoreSquadrons:
            return "NoMoreSquadrons";
        case CombatSituationType::NoSquadronsOut:
            return "NoSquadronsOut";
        case CombatSituationType::any:
            return "any";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace Velmora::Fight::AI::Situations
