/*
 * Scans the squadrons of a copied run tree and stores one flag for the whole ship. Each squadron
 * must have a key, or the step throws.
 */
#include "1_foundation/core/RunStatePromoter_V3_0_1.h"

#include "1_foundation/core/SaveTreeNavigation.h"

namespace Velmora::Core {

Engine::Json RunStatePromoter_V3_0_1::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    SaveVanguardOwnership(tree);
    SetToMaxVersion(tree);
    return tree;
}

void RunStatePromoter_V3_0_1::SaveVanguardOwnership(Engine::Json& _tree) {
    bool hasVanguard = false;
    for (Engine::Json& squadron : SaveTreeNavigation::RequireArray(_tree, "squadrons")) {
        const Engine::Json& key = SaveTreeNavigation::Require(squadron, "squadronKey");
        // Matches the word anywhere in the key and is case-sensitive: "heavy-vanguard-2" counts,
        // "Vanguard" does not.
        if (key.is_string() && key.get_ref<const std::string&>().find(VANGUARD) != std::string::npos)
            hasVanguard = true;
    }
    // Written in both cases, so an empty squadron list gives false and not a missing key.
    _tree["battleshipHasVanguard"] = hasVanguard;
}

}  // namespace Velmora::Core
