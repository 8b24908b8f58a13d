/*
 * Freezes what a seed used to produce: for each procedural officer and squadron the PreV300
 * generator is run again with the saved seed, and the resulting ability is written beside it as an
 * index. Both passes look up the definition by the saved key and throw if it is unknown. The
 * version is set only after both have succeeded.
 */
#include "1_foundation/core/RunStatePromoter_V3_0_0_Brenvale.h"

#include "1_foundation/core/SaveTreeNavigation.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"

namespace Velmora::Core {

namespace {
// Covers a non-object element, a missing key and a value of another type with one error, so
// callers always get a string.
std::string KeyOf(const Engine::Json& _element, const char* _key) {
    if (!_element.is_object() || !_element.contains(_key) || !_element[_key].is_string())
        throw SaveReadError(std::string("missing ") + _key);
    // Returned as a copy, so the key does not depend on the tree that the callers go on to change.
    return _element[_key].get<std::string>();
}
}  // namespace

Engine::Json RunStatePromoter_V3_0_0_Brenvale::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = CopyTree(_tree);
    SaveOfficerDetails(tree);
    SaveSquadronDetails(tree);
    SetToMaxVersion(tree);
    return tree;
}

void RunStatePromoter_V3_0_0_Brenvale::SaveOfficerDetails(Engine::Json& _tree) {
    Operation op(*this, "SaveOfficerDetails");
    for (Engine::Json& officer : SaveTreeNavigation::RequireArray(_tree, "officers")) {
        const std::string key = KeyOf(officer, "officerKey");
        const auto* definition =
            GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, key);
        if (definition == nullptr) throw SaveReadError("unknown officer " + key);
        // Definitions that are not procedural have nothing rolled, so their entries get no
        // override.
        if (!definition->IsProcedural()) continue;
        // The roll must use the PreV300 generator and the saved seed; another generator could give
        // the player a different ability.
        const auto rolled = definition->CreateRandomOfficerDefinition_PreV300(GetInt(&officer, "seed", 0));
        if (rolled == nullptr) throw SaveReadError("officer " + key + " could not be rolled");
        // Stored as the enum's number, so renumbering the ability enum would change the meaning of
        // promoted saves.
        officer["abilityOverrideIndex"] = static_cast<int>(rolled->OfficerAbillity());
    }
}

void RunStatePromoter_V3_0_0_Brenvale::SaveSquadronDetails(Engine::Json& _tree) {
    Operation op(*this, "SaveSquadronDetails");
    for (Engine::Json& squadron : SaveTreeNavigation::RequireArray(_tree, "squadrons")) {
        const std::string key = KeyOf(squadron, "squadronKey");
        const auto* definition =
            GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, key);
        if (definition == nullptr) throw SaveReadError("unknown squadron " + key);
        if (!definition->IsProcedural()) continue;
        const auto rolled = definition->CreateRandomSquadronDefinition_PreV300(GetInt(&squadron, "seed", 0));
        // The empty test guards the access to element 0 below; only that first ability is kept.
        if (rolled == nullptr || rolled->Abilities().empty())
            throw SaveReadError("generated squadron " + key + " has no ability");
        squadron["ability1OverrideIndex"] = static_cast<int>(rolled->Abilities()[0]);
    }
}

}  // namespace Velmora::Core
