#pragma once

namespace Velmora {
class AuxiliarySystemConfiguration;
class FightConfiguration;
class OfficerConfiguration;
}  // namespace Velmora

namespace Velmora::Fight {

// The one place a fight reads its tuning from: the fight settings the battlefield in progress
// was given, else those of the loaded configuration; the auxiliary-system and officer settings of
// the loaded configuration. With nothing loaded it reports the fault and answers the records'
// built-in values, so a fight never runs on them unnoticed.
class FightTuning {
public:
    static const FightConfiguration& Fight();
    static const AuxiliarySystemConfiguration& AuxiliarySystems();
    static const OfficerConfiguration& Officers();
};

}  // namespace Velmora::Fight
