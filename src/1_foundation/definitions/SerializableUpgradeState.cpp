/*
 * Looks up a battleship's upgrade levels by scanning the optional item list, where the first match
 * wins; maximum levels can fall back to the upgrade tuning.
 */
#include "1_foundation/definitions/SerializableUpgradeState.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

namespace Velmora {

int SerializableUpgradeState::GetLevelForUpgradeItem(PlayerStatus::UpgradeType _upgradeType) const {
    if (!items) return 0;
    for (const SerializableUpgradeItemState& item : *items) {
        if (item.upgradeKey == _upgradeType) return item.upgradeLevel;
    }
    return 0;
}

int SerializableUpgradeState::GetMaxLevelForUpgradeItem(PlayerStatus::UpgradeType _upgradeType) const {
    if (items) {
        for (const SerializableUpgradeItemState& item : *items) {
            // An item with a negative maximum doesn't end the scan, so a later item of the same
            // type with 0 or more still counts.
            if (item.upgradeKey == _upgradeType && item.maxUpgradeLevel >= 0) return item.maxUpgradeLevel;
        }
    }
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0;
    return configuration->UpgradeConfiguration().GetMaxLevel(_upgradeType);
}

}  // namespace Velmora
