#pragma once

namespace Velmora::Expedition {

// What an expedition modifier is: expeditions keep only predicaments and artefacts.
enum class ExpeditionModifierType { none = 0, Predicament = 1, Artefact = 2, Field = 3 };

// The sub-kind of a field modifier.
enum class ExpeditionFieldModifierType { none = 0 };

// The mini-scenes that may stage an artefact or a predicament.
enum class SayneteType {
    ArtefactCryopod = 1,
    ArtefactAirbase = 2,
    ArtefactTurret = 3,
    ArtefactRefinery = 4,
    ArtefactBattleship = 5,
    PredicamentAmbushSoldiers = 101,
    PredicamentAmbushMonsters = 102,
    PredicamentSandworm = 103,
    PredicamentRobot = 104,
    PredicamentFlyingMonster = 105,
    PredicamentTornado = 106,
};

}  // namespace Velmora::Expedition
