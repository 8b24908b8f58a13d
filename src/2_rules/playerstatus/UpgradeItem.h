#pragma once

#include "1_foundation/definitions/UpgradeType.h"

#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::Fight {
class BattleshipDefinition;
}

namespace Velmora::PlayerStatus {

// One upgrade track of a battleship: its type, the level reached (from 0) and the highest level it
// may reach. Levels change only through CurrentLevel's setter, which raises OnLevelChanged. Also
// gives the texts the upgrade screen shows for the type and its levels.
class UpgradeItem {
public:
    UpgradeItem(UpgradeType _type, int _maxLevel, int _currentLevel)
        : type(_type), maxLevel(_maxLevel), currentlevel(_currentLevel) {}
    UpgradeItem(const UpgradeItem&) = delete;
    UpgradeItem& operator=(const UpgradeItem&) = delete;

    UpgradeType Type() const { return type; }
    void SetType(UpgradeType _type) { type = _type; }
    int MaxLevel() const { return maxLevel; }
    int CurrentLevel() const { return currentlevel; }
    // Ignores a level below 0, above the maximum or equal to the current one; otherwise stores it
    // and raises OnLevelChanged.
    void SetCurrentLevel(int _level);
    bool CanChangeToLevel(int _newLevel) const { return _newLevel >= 0 && _newLevel <= maxLevel; }
    bool IsAtMaxLevel() const { return currentlevel == maxLevel; }

    Engine::Event<UpgradeItem&>& OnLevelChanged() { return onLevelChanged; }

    std::string Title() const { return GetUpgradeTitle(type); }
    std::string Description() const { return GetDescription(type, currentlevel); }
    // The text of `_level` (-1: the next level); "velx.upgrade.nomore" beyond the maximum.
    std::string NextLevelDescription(FactionName _faction, int _level = -1) const;
    std::string GetCurrentLevelDescription(FactionName _faction) const;

    static std::string GetUpgradeTitle(UpgradeType _type);
    // The type's description; the level is not used.
    static std::string GetDescription(UpgradeType _type, int _level);
    // The level text with its numbers filled in; the type's generic text when the level has none.
    // The Hull number comes from the current run's player battleship definition (0 without one).
    static std::string GetLevelDescription(UpgradeType _type, int _level, FactionName _faction);

private:
    UpgradeType type;
    int maxLevel = 0;
    int currentlevel = 0;
    Engine::Event<UpgradeItem&> onLevelChanged;
};

}  // namespace Velmora::PlayerStatus
