/*
 * Puts one shared query ahead of the base rule: without a query, or when it answers false, the
 * group is inactive and InputContextUI is not asked.
 */
#include "1_foundation/ui/FirstExpeditionInputContextUI.h"

namespace Velmora::UI {

namespace {

std::function<bool()>& Query() {
    static std::function<bool()> query;
    return query;
}

}  // namespace

void FirstExpeditionInputContextUI::SetHasDoneFirstExpeditionQuery(std::function<bool()> query) {
    Query() = std::move(query);
}

bool FirstExpeditionInputContextUI::ShouldBeActive() const {
    if (!Query() || !Query()()) return false;
    return InputContextUI::ShouldBeActive();
}

}  // namespace Velmora::UI
