/*
 * Runs the shared 2.0.0 promotion first, then adds the run's own changes to the tree it returns:
 * the scrap bonus and the renamed seed in shop items. No version call is made here, unlike in
 * steps that start from CopyTree.
 */
#include "1_foundation/core/RunStatePromoter_V2_0_0_Quillmark.h"

#include "1_foundation/core/SaveTreeNavigation.h"

namespace Velmora::Core {

Engine::Json RunStatePromoter_V2_0_0_Quillmark::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = QuillmarkPromoter_V2_0_0::Promote(std::move(_tree));
    // Require throws when the amount is missing, so the bonus is added only to an existing entry:
    // 120 becomes 420.
    Engine::Json& scrap = SaveTreeNavigation::Require(tree, "scrapAmount");
    scrap = GetInt(&tree, "scrapAmount", 0) + BONUS_SCRAP_AMOUNT;
    UpdateProceduralSeedsInShop(tree);
    return tree;
}

void RunStatePromoter_V2_0_0_Quillmark::UpdateProceduralSeedsInShop(Engine::Json& _tree) {
    Operation op(*this, "UpdateProceduralSeedsInShop");
    SaveTreeNavigation::ForEachPointOfInterest(_tree, [this](Engine::Json& _poi) {
        if (!SaveTreeNavigation::HasValue(_poi, "shop")) return;
        Engine::Json& shop = _poi["shop"];
        if (!SaveTreeNavigation::HasValue(shop, "shopItems") || !shop["shopItems"].is_array()) return;
        for (Engine::Json& item : shop["shopItems"]) {
            // The old seed has to be read before the erase below drops it. erase returns 0 if the
            // key was absent, and the load then ends with an error.
            item[ATTNAME_SEED_CURRENT] = GetInt(&item, ATTNAME_SEED_PREVIOUS, 0);
            if (item.erase(ATTNAME_SEED_PREVIOUS) == 0)
                throw SaveReadError(std::string("shop item without ") + ATTNAME_SEED_PREVIOUS);
        }
    });
}

}  // namespace Velmora::Core
