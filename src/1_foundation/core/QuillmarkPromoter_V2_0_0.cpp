/*
 * Adds the history lists a copied tree lacks, keeps those it already has, and then sets the
 * version.
 */
#include "1_foundation/core/QuillmarkPromoter_V2_0_0.h"

namespace Velmora::Core {

Engine::Json QuillmarkPromoter_V2_0_0::Promote(Engine::Json _tree) {
    Engine::Json tree = CopyTree(_tree);
    if (!tree.contains("playModeHistory")) tree["playModeHistory"] = Engine::Json::array({"unknown"});
    // Filled before SetToMaxVersion; the fallback version is read from `_tree`, which the copy's
    // changes do not reach.
    if (!tree.contains("saveVersionHistory"))
        tree["saveVersionHistory"] = Engine::Json::array({InitialVersion().value_or(TreeVersion(_tree))});
    if (!tree.contains("gameVersionHistory")) tree["gameVersionHistory"] = Engine::Json::array({"unknown"});
    SetToMaxVersion(tree);
    return tree;
}

}  // namespace Velmora::Core
