/*
 * Rebuilds the forge of each point of interest that has one, on a copy of the run tree, and sets
 * the version afterwards. A forge lacking either kept field throws, while a missing or null forge
 * is skipped.
 */
#include "1_foundation/core/RunStatePromoter_V1_0_7.h"

#include "1_foundation/core/SaveTreeNavigation.h"

namespace Velmora::Core {

Engine::Json RunStatePromoter_V1_0_7::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    UpdateForges(tree);
    SetToMaxVersion(tree);
    return tree;
}

void RunStatePromoter_V1_0_7::UpdateForges(Engine::Json& _tree) {
    SaveTreeNavigation::ForEachPointOfInterest(_tree, [](Engine::Json& _poi) {
        if (!SaveTreeNavigation::HasValue(_poi, "omniforge")) return;
        Engine::Json& old = _poi["omniforge"];
        Engine::Json forge = Engine::Json::object();
        forge[ATTNAME_OMNIFORGE_OPENED] = false;
        forge["stock"] = SaveTreeNavigation::Require(old, "stock");
        forge["forgedSquadrons"] = SaveTreeNavigation::Require(old, "forgedSquadrons");
        // old refers to the node inside the tree, so both fields must be copied out before it is
        // overwritten here.
        old = std::move(forge);
    });
}

}  // namespace Velmora::Core
