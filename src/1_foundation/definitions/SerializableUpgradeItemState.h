#pragma once

#include "1_foundation/definitions/UpgradeType.h"

namespace Velmora {

// One upgrade as saved and as a battleship definition gives it: the type, the level bought (or the
// starting level) and the maximum level; in a definition a maximum of -1 leaves the maximum to the
// upgrade tuning.
struct SerializableUpgradeItemState {
    PlayerStatus::UpgradeType upgradeKey = PlayerStatus::UpgradeType::Hull;
    int upgradeLevel = 0;
    int maxUpgradeLevel = 0;

    template <class V>
    void Visit(V& _v) {
        _v("upgradeKey", upgradeKey);
        _v("upgradeLevel", upgradeLevel);
        _v("maxUpgradeLevel", maxUpgradeLevel);
    }
};

}  // namespace Velmora
