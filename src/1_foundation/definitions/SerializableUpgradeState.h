#pragma once

#include "1_foundation/definitions/SerializableUpgradeItemState.h"
#include "1_foundation/definitions/UpgradeType.h"

#include <optional>
#include <vector>

namespace Velmora {

// The upgrades of a battleship: in its definition the levels it starts with and may reach, in
// saves the levels bought.
struct SerializableUpgradeState {
    std::optional<std::vector<SerializableUpgradeItemState>> items;

    // The level of the first item of that type; 0 without one.
    int GetLevelForUpgradeItem(PlayerStatus::UpgradeType _upgradeType) const;
    // The maximum of the first item of that type whose maximum is 0 or more; otherwise the upgrade
    // tuning's maximum for the type.
    int GetMaxLevelForUpgradeItem(PlayerStatus::UpgradeType _upgradeType) const;

    template <class V>
    void Visit(V& _v) {
        _v("items", items);
    }
};

}  // namespace Velmora
