/*
 * Brings a run tree to the next version by working on a copy in four steps: fresh squadron ids,
 * replaced systems aboard, replaced systems in the shops, then the version. IsReplaced decides
 * both replacements, so ship and shop agree on which ids go. A missing list or navigation node
 * throws before SetToMaxVersion is reached.
 */
#include "1_foundation/core/RunStatePromoter_V1_0_5.h"

#include "1_foundation/core/SaveTreeNavigation.h"

#include "1_foundation/engine/Guid.h"

#include <algorithm>

namespace Velmora::Core {

Engine::Json RunStatePromoter_V1_0_5::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    UpdateSquadrons(tree);
    UpdateAuxSysInBattleship(tree);
    UpdateAuxSysInShop(tree);
    SetToMaxVersion(tree);
    return tree;
}

bool RunStatePromoter_V1_0_5::IsReplaced(const Engine::Json& _id) {
    // The type test must come first, since get_ref throws on a value that is not a string.
    if (!_id.is_string()) return false;
    const std::string& id = _id.get_ref<const std::string&>();
    return std::ranges::find(AUXSYSKEY_TO_REPLACE, id) != std::end(AUXSYSKEY_TO_REPLACE);
}

void RunStatePromoter_V1_0_5::UpdateSquadrons(Engine::Json& _tree) {
    for (Engine::Json& squadron : SaveTreeNavigation::RequireArray(_tree, "squadrons"))
        if (squadron.is_object()) squadron["guid"] = Engine::Guid::NewGuid().ToString();
}

// Keeps the list's length but not its order: [RepairDrones, A, StealthEngine, B] becomes [A, B,
// QuarksCoolingSystem, QuarksCoolingSystem]. Replaced entries lose their old fields and start with
// paramInt1 at 0.
void RunStatePromoter_V1_0_5::UpdateAuxSysInBattleship(Engine::Json& _tree) {
    Engine::Json& systems = SaveTreeNavigation::RequireArray(_tree, "auxiliarySystems");
    Engine::Json kept = Engine::Json::array();
    int removed = 0;
    for (Engine::Json& system : systems) {
        if (system.is_object() && system.contains("auxSysKey") && IsReplaced(system["auxSysKey"]))
            ++removed;
        else
            kept.push_back(std::move(system));
    }
    for (int i = 0; i < removed; ++i)
        kept.push_back(Engine::Json{{"auxSysKey", REPLACEMENT_AUXSYS_ID}, {"paramInt1", 0}});
    // systems refers into the tree, so this assignment is what puts the rebuilt list there.
    systems = std::move(kept);
}

// Unlike aboard, an item is changed in place and keeps its position and other fields; points
// without a shop or item array are skipped.
void RunStatePromoter_V1_0_5::UpdateAuxSysInShop(Engine::Json& _tree) {
    SaveTreeNavigation::ForEachPointOfInterest(_tree, [](Engine::Json& _poi) {
        if (!SaveTreeNavigation::HasValue(_poi, "shop")) return;
        Engine::Json& shop = _poi["shop"];
        if (!SaveTreeNavigation::HasValue(shop, "shopItems") || !shop["shopItems"].is_array()) return;
        for (Engine::Json& item : shop["shopItems"])
            if (item.is_object() && item.contains("definitionId") && IsReplaced(item["definitionId"]))
                item["definitionId"] = REPLACEMENT_AUXSYS_ID;
    });
}

}  // namespace Velmora::Core
