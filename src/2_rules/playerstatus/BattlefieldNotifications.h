#pragma once

#include "2_rules/playerstatus/IBattlefieldNotifications.h"

namespace Velmora::Fight {

// The battlefield of the fight in progress, as model code outside the fight reaches it: the
// battlefield registers itself while it exists. It must outlive its registration.
class BattlefieldNotifications {
public:
    static bool HasInstance() { return Slot() != nullptr; }
    // The battlefield, or null outside a fight.
    static IBattlefieldNotifications* Instance() { return Slot(); }
    static void SetInstance(IBattlefieldNotifications* _battlefield) { Slot() = _battlefield; }
    static void Reset() { Slot() = nullptr; }

private:
    static IBattlefieldNotifications*& Slot() {
        static IBattlefieldNotifications* battlefield = nullptr;
        return battlefield;
    }
};

}  // namespace Velmora::Fight
