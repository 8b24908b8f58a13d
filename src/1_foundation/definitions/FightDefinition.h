#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/definitions/SquadronReinforcement.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class BattlegroundDefinition;
}

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight::AI {
class AIConfig;
}

namespace Velmora::Fight {

// One authored fight: the enemy battleship by tag filter, the enemy admiral by id, the squadrons of
// both sides at the start, the enemy's reinforcement waves, and optionally the battleground and
// the victory reward. Its own tags may give a "faction", "generated" and "boss".
class FightDefinition : public GenericDefinition {
public:
    static constexpr int GRID_HEIGHT = 10;
    static constexpr int GRID_WIDTH = 14;

    std::string_view ClassName() const override { return "FightDefinition"; }
    // Empties the battleground cache.
    void OnAfterLoad() override { battlegroundDefinition.reset(); }

    const std::string& DebugDescription() const { return debugDescription; }
    const std::string& ForcedRewardId() const { return forcedRewardId; }
    const std::string& ForcedRewardFilterId() const { return forcedRewardFilterId; }
    const std::string& AiConfigurationId() const { return aiConfigurationId; }
    const std::string& EnemyBattleshipDefinitionFilter() const { return enemyBattleshipDefinitionFilter; }
    const std::string& BattlegroundDefinitionId() const { return battlegroundDefinitionId; }
    std::span<const SquadronReinforcement> EnemySquadronReinforcements() const {
        return enemySquadronReinforcements;
    }
    std::span<const SquadronConfiguration> EnemySquadronsAtStart() const { return enemySquadronsAtStart; }
    std::span<const SquadronConfiguration> PlayerSquadronsAtStart() const { return playerSquadronsAtStart; }

    // The enemy admiral's configuration; without an id, a report and nothing (the enemy has no AI,
    // which only a screen run alone allows).
    const AI::AIConfig* AiConfiguration() const;
    // The id of a battleship picked under the enemy filter, narrowed to `_faction` (or to this
    // fight's "faction" tag when none is given) and to battleships without a faction; nothing with
    // a report when none fits.
    std::optional<std::string> GetBattleshipDefinitionIdFromFaction(
        Tools::SeededRandomizer& _randomizer, std::optional<std::string_view> _faction) const;
    // The fight's battleground, looked up once by id and kept; nothing without an id.
    const Velmora::BattlegroundDefinition* BattlegroundDefinition() const;
    bool IsGenerated() const { return HasTag(Tools::Tag("generated")); }
    bool IsBoss() const { return HasTag(Tools::Tag("boss")); }
    // No slot of the list stands on those coordinates; a missing list holds none. The battlefield
    // half of the authoring check is FightDefinitionAuthoring::CheckCoordsAvailabilibity.
    static bool CheckCoordsAvailabilityInList(Coords _coords,
                                              const std::vector<SquadronConfiguration>* _list);

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("debugDescription", debugDescription);
        _v("forcedRewardId", forcedRewardId);
        _v("forcedRewardFilterId", forcedRewardFilterId);
        _v("aiConfigurationId", aiConfigurationId);
        _v("enemyBattleshipDefinitionFilter", enemyBattleshipDefinitionFilter);
        _v("enemySquadronReinforcements", enemySquadronReinforcements);
        _v("enemySquadronsAtStart", enemySquadronsAtStart);
        _v("playerSquadronsAtStart", playerSquadronsAtStart);
        _v("battlegroundDefinitionId", battlegroundDefinitionId);
    }

private:
    std::string debugDescription;
    std::string forcedRewardId;
    std::string forcedRewardFilterId;
    std::string aiConfigurationId;
    std::string enemyBattleshipDefinitionFilter;
    std::vector<SquadronReinforcement> enemySquadronReinforcements;
    std::vector<SquadronConfiguration> enemySquadronsAtStart;
    std::vector<SquadronConfiguration> playerSquadronsAtStart;
    std::string battlegroundDefinitionId;
    // Looked up on first use; a failed lookup is tried again next time.
    mutable std::optional<const Velmora::BattlegroundDefinition*> battlegroundDefinition;
};

}  // namespace Velmora::Fight
