/*
 * Turns the profile's unlock list into one special officer entry per unlockable id, then makes
 * sure the list of recent battleships exists. Missing or malformed unlocks end the load, because
 * the officers' levels depend on them.
 */
#include "1_foundation/core/SaveStatePromoter_V1_0_5.h"

#include "1_foundation/core/SaveTreeNavigation.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

#include <algorithm>

namespace Velmora::Core {

Engine::Json SaveStatePromoter_V1_0_5::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    InitSpecialOfficers(tree);
    InitRecentUnlockedBattleshipId(tree);
    SetToMaxVersion(tree);
    return tree;
}

void SaveStatePromoter_V1_0_5::InitSpecialOfficers(Engine::Json& _tree) {
    Operation op(*this, "InitSpecialOfficers");
    const Engine::Json* unlocks = EnsureGetJsonData(&_tree, "unlocksData");
    if (unlocks == nullptr) throw SaveReadError("missing unlocksData");
    std::vector<std::string> unlockedKeys;
    // find is called only on an object; end() merely gives items a value otherwise, and the check
    // below tests the type before using it.
    auto items = unlocks->is_object() ? unlocks->find("items") : unlocks->end();
    if (!unlocks->is_object() || items == unlocks->end() || !items->is_array())
        throw SaveReadError("unlocksData without items");
    // Entries without a usable unlockKey are skipped and do not fail the load.
    for (const Engine::Json& item : *items)
        if (auto key = EnsureGetString(&item, "unlockKey", std::nullopt)) unlockedKeys.push_back(*key);

    const Configuration* config = GameConfig::Configuration();
    // Without a configuration the maximum is 0, so even unlocked officers start at level 0.
    const int maxLevel =
        config != nullptr ? config->OfficerConfiguration().MaxSpecialOfficerGrowthLevel() : 0;
    Engine::Json officers = Engine::Json::array();
    for (std::string_view id : UNLOCKABLE_OFFICERS) {
        // Compared with the full id, prefix included; only the saved officerKey is shortened.
        const bool unlocked = std::ranges::find(unlockedKeys, id) != unlockedKeys.end();
        Engine::Json officer = Engine::Json::object();
        // Cuts the first 8 characters without checking them, so "officer-abc" is saved as "abc".
        // Each id must therefore start with that prefix.
        officer["officerKey"] = std::string(id.substr(std::string_view("officer-").size()));
        officer["isInjured"] = false;
        officer["seed"] = 0;
        officer["dockIndex"] = 0;
        officer["dockType"] = "supportSquadron";
        officer["growingLevel"] = unlocked ? maxLevel : 0;
        officers.push_back(std::move(officer));
    }
    // Replaces any list already present. unlocks points into this same tree, so it is read before
    // this write.
    _tree["specialOfficers"] = std::move(officers);
}

void SaveStatePromoter_V1_0_5::InitRecentUnlockedBattleshipId(Engine::Json& _tree) {
    // An existing list is kept as it is, unlike the officers above.
    if (!_tree.contains("recentlyUnlockedBattleshipIds"))
        _tree["recentlyUnlockedBattleshipIds"] = Engine::Json::array();
}

}  // namespace Velmora::Core
