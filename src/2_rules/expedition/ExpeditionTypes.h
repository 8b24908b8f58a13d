#pragma once

namespace Velmora::Expedition {

// The kinds of situation an expedition meets, in the order of their numbers.
enum class ExpeditionSituationType { Treasure = 0, Danger = 1, Artefact = 2, Predicament = 3, Final = 4 };

// How the step that resolved a situation went.
enum class SituationResultType { Neutral = 0, Failure = 1, Success = 2 };

// Where an expedition stands: in progress, then won, lost or left at a safe stop.
enum class ExpeditionProgressStatus {
    InProgress = 0,
    Defeat = 1,
    RetreatWithoutScrap = 2,
    RetreatWithoutInjured = 3,
    Retreat = 4,
    Victory = 5,
};

// The ways to leave an expedition at a safe stop.
enum class RetreatChoiceType { normal = 0, withoutScrap = 1, withoutInjured = 2 };

// The condition of a member of the team.
enum class HurtableStatus { Healthy = 0, Injured = 1, OutOfCombat = 2 };

}  // namespace Velmora::Expedition
