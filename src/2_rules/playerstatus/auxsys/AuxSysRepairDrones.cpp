/*
 * Passes the RepairDrones type to the base class and leaves its behaviour as it is.
 */
#include "2_rules/playerstatus/auxsys/AuxSysRepairDrones.h"

namespace Velmora::PlayerStatus {

AuxSysRepairDrones::AuxSysRepairDrones(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::RepairDrones, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
