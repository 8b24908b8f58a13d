/*
 * Takes life from a commando and derives its status: 2 is healthy, 1 injured, 0 or less out of
 * combat.
 */
#include "2_rules/expedition/CommandoMember.h"

namespace Velmora::Expedition {

void CommandoMember::DealDamages(int _amount) {
    life -= static_cast<float>(_amount);
    onHealthChanged.Raise(*this);
}

HurtableStatus CommandoMember::Status() const {
    if (life == maxLife) return HurtableStatus::Healthy;
    if (life > 0.0f) return HurtableStatus::Injured;
    return HurtableStatus::OutOfCombat;
}

}  // namespace Velmora::Expedition
