/*
 * Answers level queries from an optional list of upgrade items; only the maximum level falls back
 * to the configuration.
 */
#include "definitions/SerializableUpgradeState.h"

#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"

namespace Velmora {

int SerializableUpgradeState::GetLevelForUpgradeItem(PlayerStatus::UpgradeType _upgradeType) const {
    // A missing list and an unlisted upgrade both read as level 0.
    if (!items) return 0;
    for (const PlayerStatus::UpgradeItem& item : *items) {
        if (item.type == _upgradeType) return item.currentLevel;
    }
    return 0;
}

int SerializableUpgradeState::GetMaxLevelForUpgradeItem(PlayerStatus::UpgradeType _upgradeType) const {
    if (items) {
        for (const PlayerStatus::UpgradeItem& item : *items) {
            // A negative maxLevel means no stored limit, so the search goes on and may end at the
            // configured one. A stored 0 is a real limit and is returned.
            if (item.type == _upgradeType && item.maxLevel >= 0) return item.maxLevel;
        }
    }
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0;
    return configuration->UpgradeConfiguration().GetMaxLevel(_upgradeType);
}

}  // namespace Velmora
