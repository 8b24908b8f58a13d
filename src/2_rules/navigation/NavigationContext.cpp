/*
 * Keeps one process-wide pointer to the active navigation context and supplies the two base
 * answers that need no run. Set stores the pointer without owning it, and Get falls back to a
 * lazily built default while none is set.
 */
#include "2_rules/navigation/NavigationContext.h"

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "2_rules/exploration/ShopDatabase.h"

#include <algorithm>

namespace Velmora::Navigation {

namespace {

// Returns the pointer by reference so that Set can overwrite the same static that Get reads.
INavigationContext*& Slot() {
    static INavigationContext* context = nullptr;
    return context;
}

INavigationContext& Default() {
    static INavigationContext context;
    return context;
}

}  // namespace

// No dates are compared: the first non-null entry in the caller's order counts as the oldest.
const Events::EventDefinition* INavigationContext::GetOldestEvent(
    std::span<const Events::EventDefinition* const> _definitions) const {
    for (const Events::EventDefinition* definition : _definitions) {
        if (definition != nullptr) return definition;
    }
    return nullptr;
}

const Shop* INavigationContext::GetNextShop(Tools::SeededRandomizer& _randomizer) {
    const Definitions* definitions = GameConfig::Definitions();
    if (definitions == nullptr || definitions->Shops() == nullptr) return nullptr;
    return definitions->Shops()->GetDefinitionFromFilterId(_randomizer, "shop");
}

INavigationContext& NavigationContext::Get() {
    INavigationContext* context = Slot();
    return context != nullptr ? *context : Default();
}

bool NavigationContext::HasContext() {
    return Slot() != nullptr;
}

void NavigationContext::Set(INavigationContext* _context) {
    Slot() = _context;
}

}  // namespace Velmora::Navigation
