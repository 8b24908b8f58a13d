#pragma once

#include "playerstatus/UpgradeType.h"

namespace Velmora::PlayerStatus {

// One upgrade of a battleship: its type, the levels bought (from 0) and the highest level it may
// reach; a negative maximum leaves the maximum to the upgrade tuning.
struct UpgradeItem {
    UpgradeType type = UpgradeType::Hull;
    int currentLevel = 0;
    int maxLevel = -1;

    UpgradeType Type() const { return type; }
    int CurrentLevel() const { return currentLevel; }
    int MaxLevel() const { return maxLevel; }

    template <class V>
    void Visit(V& _v) {
        _v("type", type);
        _v("currentLevel", currentLevel);
        _v("maxLevel", maxLevel);
    }
};

}  // namespace Velmora::PlayerStatus
