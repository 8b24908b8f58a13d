/*
 * Builds a battleship's list of upgrade items, works out their maximum levels, and raises, loads
 * and saves their levels. Level gains, whether bought or loaded, pass through ApplyOneUpgrade, so
 * listeners see the same events in both cases. The maximum is computed once for each item at
 * construction and is what level changes are checked against, while GetMaxLevelForUpgrade computes
 * it afresh from the configuration. Loading adds to the levels already present, so it restores a
 * save exactly only on a new model.
 */
#include "2_rules/playerstatus/UpgradeModel.h"

#include "1_foundation/definitions/UpgradeTypeExtensions.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <string>

namespace Velmora::PlayerStatus {

UpgradeModel::UpgradeModel(const Fight::BattleshipDefinition* _battleshipDef, Difficulty _difficulty)
    : battleshipDef(_battleshipDef) {
    upgradesLevels.reserve(UpgradeTypeExtensions::All.size());
    for (UpgradeType type : UpgradeTypeExtensions::All) {
        int maxLevel = GetMaxLevelForUpgrade(type, _battleshipDef);
        // The extra level is stored in the item alone. ApplyOneUpgrade and LoadFromData accept it
        // because they compare with the item's maximum: a cap of 3 becomes 4 here.
        if (type == UpgradeType::HullBar && _battleshipDef != nullptr &&
            _battleshipDef->Faction() == FactionName::pragmah && _difficulty == Difficulty::Easy) {
            ++maxLevel;
        }
        upgradesLevels.push_back(std::make_shared<UpgradeItem>(type, maxLevel, 0));
    }
    // Types that share the same order value keep their sequence from UpgradeTypeExtensions::All,
    // which makes the display order repeatable.
    std::stable_sort(upgradesLevels.begin(), upgradesLevels.end(), [](const auto& _a, const auto& _b) {
        return UpgradeTypeExtensions::GetOrder(_a->Type()) < UpgradeTypeExtensions::GetOrder(_b->Type());
    });
}

int UpgradeModel::GetMaxLevelForUpgrade(UpgradeType _type,
                                        const Fight::BattleshipDefinition* _battleshipDef) {
    const Configuration* configuration = GameConfig::ProdConfiguration();
    const int globalMax =
        configuration != nullptr ? configuration->UpgradeConfiguration().GetMaxLevel(_type) : 0;
    // Both the upgrades block and its item list are optional; without either, the global maximum
    // stands.
    if (_battleshipDef == nullptr || !_battleshipDef->Upgrades() || !_battleshipDef->Upgrades()->items) {
        return globalMax;
    }
    const auto& items = *_battleshipDef->Upgrades()->items;
    const auto entry = std::find_if(items.begin(), items.end(), [&](const SerializableUpgradeItemState& _i) {
        return _i.upgradeKey == _type;
    });
    // A cap of -1 means the definition sets none. A cap of 0 is a real one and keeps the type from
    // being upgraded.
    if (entry == items.end() || entry->maxUpgradeLevel == -1) return globalMax;
    if (globalMax < entry->maxUpgradeLevel) {
        Engine::PlatformLog::Assert(
            _battleshipDef->Id() + " : specific max level (" + std::to_string(entry->maxUpgradeLevel) +
            ") for upgrade " + std::string(UpgradeTypeExtensions::Name(_type)) +
            " is greater than global max level for this type (" + std::to_string(globalMax) + ")");
    }
    // With a global maximum of 3, a cap of 2 gives 2, and a cap of 5 is reported above and gives
    // 3. Without a configuration the global maximum is 0, so a positive cap also ends at 0.
    return std::min(globalMax, entry->maxUpgradeLevel);
}

int UpgradeModel::GetNumberOfUpgradesToReachMax(UpgradeType _type) const {
    return GetMaxLevelForUpgrade(_type, battleshipDef) - GetUpgradeCurrentLevel(_type);
}

int UpgradeModel::GetUpgradeCurrentLevel(UpgradeType _type) const {
    const UpgradeItem* item = GetUpgradeItem(_type);
    return item != nullptr ? item->CurrentLevel() : 0;
}

// The model keeps ownership of the returned item, so the pointer must not be deleted.
UpgradeItem* UpgradeModel::GetUpgradeItem(UpgradeType _type) const {
    for (const auto& item : upgradesLevels) {
        if (item->Type() == _type) return item.get();
    }
    return nullptr;
}

float UpgradeModel::GetAverageUpgradeCostForType(std::string_view _typeAsString) {
    const auto type = UpgradeTypeExtensions::TryParse(_typeAsString);
    return type ? GetAverageUpgradeCostForType(*type) : 0.0f;
}

float UpgradeModel::GetAverageUpgradeCostForType(UpgradeType _type) {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0.0f;
    const std::vector<int>* costs = configuration->UpgradeConfiguration().GetCosts(_type);
    if (costs == nullptr || costs->empty()) return 0.0f;  // no price, no worth
    // The wide sum keeps large prices from overflowing an int, and dividing as floats keeps the
    // fraction: 10 and 15 average 12.5.
    long long sum = 0;
    for (int cost : *costs) sum += cost;
    return static_cast<float>(sum) / static_cast<float>(costs->size());
}

void UpgradeModel::ApplyMultipleUpgradesOfType(UpgradeType _type, int _numberOfUpgrade) {
    // Each step raises its own events. Steps past the maximum each produce a report, and a count
    // of zero or less does nothing.
    for (int i = 0; i < _numberOfUpgrade; ++i) ApplyOneUpgrade(_type);
}

void UpgradeModel::ApplyOneUpgrade(UpgradeType _type) {
    if (!UpgradeTypeExtensions::IsDefined(_type)) {
        Engine::PlatformLog::Assert("Trying to load upgradeType " + std::to_string(static_cast<int>(_type)) +
                                    " is not defined");
        return;
    }
    UpgradeItem* item = GetUpgradeItem(_type);
    if (item == nullptr) {
        Engine::PlatformLog::Assert("Trying to load upgradeType " +
                                    std::string(UpgradeTypeExtensions::Name(_type)) +
                                    " but could not find it");
        return;
    }
    const int next = item->CurrentLevel() + 1;
    if (next >= 0 && next <= item->MaxLevel()) {
        // The item's own OnLevelChanged fires inside this call, before onLevelUpgraded; handlers
        // of both already read the new level.
        item->SetCurrentLevel(next);
        onLevelUpgraded.Raise(*item);
        return;
    }
    Engine::PlatformLog::Assert("Could not Upgrade " + std::string(UpgradeTypeExtensions::Name(_type)) +
                                " to level " + std::to_string(next) + ", max was " +
                                std::to_string(item->MaxLevel()));
}

void UpgradeModel::LoadFromData(const std::vector<SerializableUpgradeItemState>& _records) {
    for (const SerializableUpgradeItemState& record : _records) {
        // Level 0 is where items start, so such records need no work; negative levels are skipped
        // without a report.
        if (record.upgradeLevel <= 0) continue;
        const UpgradeItem* item =
            UpgradeTypeExtensions::IsDefined(record.upgradeKey) ? GetUpgradeItem(record.upgradeKey) : nullptr;
        if (item == nullptr) {
            // Reports the unknown type once, however many levels the record claims.
            ApplyOneUpgrade(record.upgradeKey);
            continue;
        }
        // A saved file is outside input: levels past the maximum are cut with one report, never
        // replayed one failure at a time.
        const int room = std::max(item->MaxLevel() - item->CurrentLevel(), 0);
        // Room is measured again for each record, so duplicates add up. With a maximum of 3, two
        // records of 2 for one type apply 2 levels, then report level 4 and apply 1.
        if (record.upgradeLevel > room) {
            // The sum is widened because a saved level close to the int limit could overflow when
            // the current level is added.
            Engine::PlatformLog::Assert(
                "Could not Upgrade " + std::string(UpgradeTypeExtensions::Name(record.upgradeKey)) +
                " to level " +
                std::to_string(static_cast<long long>(item->CurrentLevel()) + record.upgradeLevel) +
                ", max was " + std::to_string(item->MaxLevel()));
        }
        ApplyMultipleUpgradesOfType(record.upgradeKey, std::min(record.upgradeLevel, room));
    }
}

// Writes one record per item in display order, including those at level 0. The maximum is written
// too, but LoadFromData does not read it back.
std::vector<SerializableUpgradeItemState> UpgradeModel::ToSerializableData() const {
    std::vector<SerializableUpgradeItemState> records;
    records.reserve(upgradesLevels.size());
    for (const auto& item : upgradesLevels)
        records.push_back({item->Type(), item->CurrentLevel(), item->MaxLevel()});
    return records;
}

}  // namespace Velmora::PlayerStatus
