#pragma once

#include "2_rules/playerstatus/FightRelativeDifficulty.h"

#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "2_rules/playerstatus/CriticalEffectType.h"
#include "2_rules/playerstatus/EnvironmentType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class BattlegroundDefinition;
}
namespace Velmora::Fight {
class BattleshipCosmeticsDefinition;
class BattleshipDefinition;
class FightDefinition;
}  // namespace Velmora::Fight
namespace Velmora::Tools {
class TagFilter;
}

namespace Velmora::PlayerStatus {

// One pending fight: the seven randomizers that make it reproducible, the fight definition, the
// enemy battleship and its look, the battleground, the space environment, who starts ready, the
// criticals each side starts with and how much harder than normal it is. Built from fight data,
// a text of tags joined by '/' ("ambushed/env=Meteor/enemy-critical=fire"). Definitions are picked
// on first request, each with its own randomizer, and kept.
class FightDescriptor {
public:
    static constexpr char FIGHT_DATA_SEPARATOR = '/';

    std::vector<Fight::CriticalEffectType> startingCriticalsEffectsForPlayer;
    std::vector<Fight::CriticalEffectType> startingCriticalsEffectsForEnemy;

    // `_randomizer` must be fresh: the seven children are its first seven draws.
    FightDescriptor(Tools::SeededRandomizer& _randomizer, std::string_view _fightData);
    FightDescriptor(Tools::SeededRandomizer& _randomizer, const Fight::FightDefinition* _fightDefinition,
                    std::string_view _enemyCosmeticName, bool _playerIsReady, bool _enemyIsReady,
                    const std::vector<Fight::CriticalEffectType>* _criticalsForPlayer,
                    const std::vector<Fight::CriticalEffectType>* _criticalsForEnemy);

    Tools::SeededRandomizer& FightRandomizer() { return fightRandomizer; }
    void SetFightRandomizer(Tools::SeededRandomizer _randomizer) { fightRandomizer = _randomizer; }
    const Tools::SeededRandomizer& EnvironmentRandomizer() const { return environmentRandomizer; }
    const Tools::SeededRandomizer& RewardRandomizer() const { return rewardRandomizer; }
    const Tools::SeededRandomizer& FightDefRandomizer() const { return fightDefRandomizer; }
    const Tools::SeededRandomizer& EnemyBattleshipRandomizer() const { return enemyBattleshipRandomizer; }
    const Tools::SeededRandomizer& EnemyCosmeticRandomizer() const { return enemyCosmeticRandomizer; }
    const Tools::SeededRandomizer& BattlefieldRandomizer() const { return battlefieldRandomizer; }

    bool PlayerIsReady() const { return playerIsReady; }
    bool EnemyIsReady() const { return enemyIsReady; }
    void SetPlayerIsReady(bool _ready) { playerIsReady = _ready; }
    void SetEnemyIsReady(bool _ready) { enemyIsReady = _ready; }
    void SetFightersReadyness(bool _playerIsReady, bool _enemyIsReady) {
        playerIsReady = _playerIsReady;
        enemyIsReady = _enemyIsReady;
    }
    void SetPlayerIsAmbushed() { SetFightersReadyness(false, true); }
    void SetPlayerIsAmbushing() { SetFightersReadyness(true, false); }
    void SetQuickDeployFight() { SetFightersReadyness(true, true); }
    Fight::EnvironmentType EnvironmentType() const { return environmentType; }
    void SetEnvironment(Fight::EnvironmentType _type) { environmentType = _type; }
    FightRelativeDifficulty RelativeDifficulty() const { return relativeDifficulty; }
    const std::optional<std::string>& ForcedEnemyCosmeticName() const { return forcedEnemyCosmeticName; }
    const std::optional<std::string>& ForcedBattlegroundFilterId() const {
        return forcedBattlegroundFilterId;
    }

    // The override when one is set, else the run's pick, made once.
    const Fight::FightDefinition* FightDefinition();
    // Only a screen run alone may override the fight.
    void SetFightDefinitionOverride(const Fight::FightDefinition* _definition);
    const Fight::BattleshipDefinition* EnemyBattleshipDefinition();
    void SetEnemyBattleshipDefinition(const Fight::BattleshipDefinition* _definition);
    const Fight::BattleshipCosmeticsDefinition* EnemyCosmetics();
    const Velmora::BattlegroundDefinition* ForcedBattlegroundDefinition();
    const Velmora::BattlegroundDefinition* BattlegroundDefinition();

    // The enemy's look asked by the fight data or by the battleship shown at the point of interest.
    std::optional<std::string> GetConstrainedEnemyCosmeticName() const;
    std::optional<std::string> GetConstrainedFactionName() const;
    // "!faction || faction=<constrained faction>", or an empty AND without a constraint.
    std::unique_ptr<Tools::TagFilter> BuildFactionFilterForFight() const;

    Outcomes::OutcomeResult GetFightOutcomeResult();
    Outcomes::OutcomeResult GetSurrenderOutcomeResult();

    // The player state's current descriptor, asserting it has a fight definition.
    static FightDescriptor* GetCurrentFightDescriptor(const void* _ignored = nullptr);
    // The valid tags of a fight data text, in order; each invalid one is reported.
    static std::vector<Tools::Tag> StringToTagList(std::string_view _fightData);
    static bool FightDataParamIsValid(const Tools::Tag& _tag);
    // Stops at the first invalid tag, after its report.
    static bool FightDataAreValid(const std::vector<Tools::Tag>& _tags);
    static std::optional<std::string> ExtractFactionNameFromFightData(const std::vector<Tools::Tag>& _tags);
    static std::string CleanCosmeticSuffixes(std::string_view _text);
    // Both lists, the one with priority first; a cosmetic tag after the first is dropped.
    static std::vector<Tools::Tag> MergeFightData(const std::vector<Tools::Tag>& _outcomeTags,
                                                  const std::vector<Tools::Tag>& _eventTags,
                                                  bool _eventHasPriority);

    static std::optional<Fight::EnvironmentType> ParseEnvironmentType(std::string_view _name);
    static std::optional<Fight::CriticalEffectType> ParseCriticalEffectType(std::string_view _name);
    static std::optional<FightRelativeDifficulty> ParseRelativeDifficulty(std::string_view _name);

private:
    // The faction the enemy battleship and its livery are drawn from: the constrained one, except
    // for the profile's first fights (tagged "tutorial"), which field their own battleship.
    std::optional<std::string> EnemyFactionName();
    void DrawChildRandomizers(Tools::SeededRandomizer& _randomizer);
    void ApplyTag(const Tools::Tag& _tag);
    void RollEnvironment();

    Tools::SeededRandomizer fightRandomizer;
    Tools::SeededRandomizer environmentRandomizer;
    Tools::SeededRandomizer rewardRandomizer;
    Tools::SeededRandomizer fightDefRandomizer;
    Tools::SeededRandomizer enemyBattleshipRandomizer;
    Tools::SeededRandomizer enemyCosmeticRandomizer;
    Tools::SeededRandomizer battlefieldRandomizer;
    bool playerIsReady = false;
    bool enemyIsReady = false;
    Fight::EnvironmentType environmentType = Fight::EnvironmentType::None;
    const Fight::FightDefinition* fightDefinition = nullptr;
    const Fight::FightDefinition* fightDefinitionOverride = nullptr;
    std::optional<std::string> enemyBattleshipDefinitionId;
    std::optional<std::string> forcedEnemyCosmeticName;
    const Fight::BattleshipCosmeticsDefinition* enemyCosmetics = nullptr;
    bool enemyCosmeticsPicked = false;
    std::optional<std::string> forcedBattlegroundFilterId;
    const Velmora::BattlegroundDefinition* forcedBattlegroundDefinition = nullptr;
    const Velmora::BattlegroundDefinition* battlegroundDefinition = nullptr;
    FightRelativeDifficulty relativeDifficulty = FightRelativeDifficulty::normal;
};

}  // namespace Velmora::PlayerStatus
