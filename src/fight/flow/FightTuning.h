#pragma once

namespace Velmora {
class AuxiliarySystemConfiguration;
class FightConfiguration;
class OfficerConfiguration;
}  // namespace Velmora

namespace Velmora::Fight {

// The tuning the battleship side of a fight reads: the fight settings of the battlefield in
// progress (or of the loaded configuration), the auxiliary-system and officer settings of the
// loaded configuration; the records' built-in values when nothing is loaded.
class FightTuning {
public:
    static const FightConfiguration& Fight();
    static const AuxiliarySystemConfiguration& AuxiliarySystems();
    static const OfficerConfiguration& Officers();
};

}  // namespace Velmora::Fight
