/*
 * Pays a scrap bonus on outcomes that hand out squadrons. TryScrapSquadrons sums the scrap value
 * of the wreckable squadrons and adds one scrap item, whose amount ScrapShare derives from the
 * configured factor. Both are static and look up the run and configuration globally, so calling
 * them needs no mutator instance.
 */
#include "2_rules/playerstatus/mutators/MutatorScrapper.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ICurrentRun.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/SquadronDefinition.h"

#include <cmath>
#include <vector>

namespace Velmora::PlayerStatus {

MutatorScrapper::MutatorScrapper(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorScrapper, _battleshipState, true) {}

void MutatorScrapper::TryScrapSquadrons(Outcomes::OutcomeResult& _outcome) {
    using Outcomes::OutcomeItemType;
    if (!_outcome.Contains(OutcomeItemType::Squadron)) return;
    const ICurrentRun* run = CurrentRun::Get();
    if (run == nullptr || !run->PlayerBattleshipHasAuxiliarySystemType(AuxiliarySystemType::MutatorScrapper))
        return;
    float worth = 0.0f;
    // A copy: adding the item may grow the shared list.
    const std::vector<Outcomes::OutcomeItem> items = _outcome.OutcomeItems();
    for (const Outcomes::OutcomeItem& item : items) {
        if (item.type != OutcomeItemType::Squadron) continue;
        // The cast gives null for an item without a definition as well as for one of another type.
        const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(item.Definition());
        if (squadron == nullptr || !squadron->IsWreckable()) continue;
        worth += static_cast<float>(item.EquivalentScrapValue());
    }
    // When no squadron is wreckable the worth is 0, and the item is still added, with an amount of
    // 0.
    _outcome.Add(OutcomeItemType::ScrapScrapper, ScrapShare(worth));
}

int MutatorScrapper::ScrapShare(float _scrapWorth) {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration the factor comes from a default-built AuxiliarySystemConfiguration.
    // With a factor of 0.5, a worth of 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
    const float factor = configuration == nullptr
                             ? AuxiliarySystemConfiguration().MutatorScrapperScrapValueFactor()
                             : configuration->AuxiliarySystemsConfig().MutatorScrapperScrapValueFactor();
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(factor * _scrapWorth));
}

}  // namespace Velmora::PlayerStatus
