/*
 * Lets the shared 2.0.0 promotion produce the new tree, then removes roster entries that are not
 * the generic officer. A missing roster throws.
 */
#include "1_foundation/core/SaveStatePromoter_V2_0_0_Quillmark.h"

#include "1_foundation/core/SaveTreeNavigation.h"

namespace Velmora::Core {

Engine::Json SaveStatePromoter_V2_0_0_Quillmark::Promote(Engine::Json _tree) {
    Operation op(*this, "Promote");
    LogApplying();
    Engine::Json tree = QuillmarkPromoter_V2_0_0::Promote(std::move(_tree));
    UpdateRoster(tree);
    return tree;
}

void SaveStatePromoter_V2_0_0_Quillmark::UpdateRoster(Engine::Json& _tree) {
    Engine::Json& roster = SaveTreeNavigation::RequireArray(_tree, "officerStartingRoster");
    // Walks from the back so that an erase shifts only entries already visited. The test before
    // the decrement also ends the unsigned loop correctly for an empty roster.
    for (std::size_t i = roster.size(); i-- > 0;) {
        const Engine::Json& officer = roster[i];
        const bool generic = officer.is_object() && officer.contains("officerKey") &&
                             officer["officerKey"].is_string() && officer["officerKey"] == "_generic-officer";
        if (!generic) roster.erase(i);
    }
}

}  // namespace Velmora::Core
