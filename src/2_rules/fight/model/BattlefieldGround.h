#pragma once

#include "2_rules/fight/model/IBattlefieldGround.h"

namespace Velmora::Fight {

// The battlefield in progress, as the ground model reaches it. It must outlive its registration.
class BattlefieldGround {
public:
    // The battlefield, or null outside a fight.
    static IBattlefieldGround* Instance() { return Slot(); }
    static void SetInstance(IBattlefieldGround* _battlefield) { Slot() = _battlefield; }
    static void Reset() { Slot() = nullptr; }

private:
    static IBattlefieldGround*& Slot() {
        static IBattlefieldGround* battlefield = nullptr;
        return battlefield;
    }
};

}  // namespace Velmora::Fight
