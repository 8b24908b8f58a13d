#pragma once

#include "1_foundation/definitions/UpgradeType.h"
#include "2_rules/playerstatus/UpgradeItem.h"

#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/SerializableUpgradeItemState.h"
#include "1_foundation/engine/Event.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Fight {
class BattleshipDefinition;
}

namespace Velmora::PlayerStatus {

// A battleship's upgrade track: one item per upgrade type, at level 0 when made, with a maximum
// fixed then from the upgrade tuning and the battleship definition's caps. Levels only rise, one at
// a time, through ApplyOneUpgrade, which raises OnLevelUpgraded; the battleship state turns each new
// level into its effect. Items are listed in the upgrade screen's order (HullBar first).
class UpgradeModel {
public:
    using Items = std::vector<std::shared_ptr<UpgradeItem>>;

    // A pragmah battleship on Easy may take one HullBar level more than its cap.
    UpgradeModel(const Fight::BattleshipDefinition* _battleshipDef, Difficulty _difficulty);
    UpgradeModel(const UpgradeModel&) = delete;
    UpgradeModel& operator=(const UpgradeModel&) = delete;

    // The tuning's number of levels of the type, lowered to the definition's own cap when it has one
    // (a cap above the tuning is reported and cut).
    static int GetMaxLevelForUpgrade(UpgradeType _type, const Fight::BattleshipDefinition* _battleshipDef);
    // Levels still open to the type under its recomputed cap (without the Easy HullBar bonus).
    int GetNumberOfUpgradesToReachMax(UpgradeType _type) const;
    int GetUpgradeCurrentLevel(UpgradeType _type) const;
    // The first item of that type, or null.
    UpgradeItem* GetUpgradeItem(UpgradeType _type) const;

    // The average price of a level of the type named by the text in any letter case; 0 for a text
    // that names no type.
    static float GetAverageUpgradeCostForType(std::string_view _typeAsString);
    // The average of the type's configured prices; 0 when it has none.
    static float GetAverageUpgradeCostForType(UpgradeType _type);

    void ApplyMultipleUpgradesOfType(UpgradeType _type, int _numberOfUpgrade);
    // Raises the type one level, or reports why it cannot.
    void ApplyOneUpgrade(UpgradeType _type);
    // Replays saved levels one at a time, in record order; the model's own maxima apply. Levels
    // above the maximum are cut with one report per record.
    void LoadFromData(const std::vector<SerializableUpgradeItemState>& _records);
    std::vector<SerializableUpgradeItemState> ToSerializableData() const;

    const Fight::BattleshipDefinition* BattleshipDef() const { return battleshipDef; }
    Engine::Event<UpgradeItem&>& OnLevelUpgraded() { return onLevelUpgraded; }

    Items::const_iterator begin() const { return upgradesLevels.begin(); }
    Items::const_iterator end() const { return upgradesLevels.end(); }

    // One item per type, in display order; the list itself is never replaced.
    Items upgradesLevels;

private:
    const Fight::BattleshipDefinition* battleshipDef = nullptr;
    Engine::Event<UpgradeItem&> onLevelUpgraded;
};

}  // namespace Velmora::PlayerStatus
