/*
 * Adds the prototype seed to a copy of the profile and sets the version, overwriting any seed
 * already there.
 */
#include "1_foundation/core/SaveStatePromoter_V3_0_0_Brenvale.h"

namespace Velmora::Core {

Engine::Json SaveStatePromoter_V3_0_0_Brenvale::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    tree[ATTNAME_STARTING_BATTLESHIP_PROTOTYPE_SEED] = 0;
    SetToMaxVersion(tree);
    return tree;
}

}  // namespace Velmora::Core
