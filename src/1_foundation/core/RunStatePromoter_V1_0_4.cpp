/*
 * Rewrites the auxiliary systems of a copied tree from plain ids to objects, then raises the
 * copy's version.
 */
#include "1_foundation/core/RunStatePromoter_V1_0_4.h"

#include "1_foundation/core/SaveTreeNavigation.h"

namespace Velmora::Core {

Engine::Json RunStatePromoter_V1_0_4::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    UpdateAuxiliarySystems(tree);
    SetToMaxVersion(tree);
    return tree;
}

void RunStatePromoter_V1_0_4::UpdateAuxiliarySystems(Engine::Json& _tree) {
    Operation op(*this, "UpdateAuxiliarySystems");
    const Engine::Json& systems = SaveTreeNavigation::RequireArray(_tree, "auxiliarySystems");
    Engine::Json updated = Engine::Json::array();
    for (int i = 0; i < static_cast<int>(systems.size()); ++i) {
        const std::optional<std::string> id = GetString(&systems, i, std::nullopt);
        // Entries without a usable id are dropped, so "a", "", "b" gives two objects and "b" moves
        // up one place.
        if (!id || id->empty()) continue;
        updated.push_back(Engine::Json{{"auxSysKey", *id}, {"paramInt1", 0}});
    }
    // Assigned only after the loop, which still reads `systems` from the same tree.
    _tree["auxiliarySystems"] = std::move(updated);
}

}  // namespace Velmora::Core
