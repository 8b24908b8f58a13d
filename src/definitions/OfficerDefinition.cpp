/*
 * Derives an officer's text key, unlock key and tier test from its id and tags.
 */
#include "definitions/OfficerDefinition.h"

namespace Velmora::Fight {

bool OfficerDefinition::IsProcedural() const { return HasTag(Tools::Tag("procedural")); }

std::string OfficerDefinition::I18nNameKey() const {
    // Procedural officers share one name key, so their ids never enter it.
    if (IsProcedural()) return "velx.definition.officer." + std::string(GENERIC_OFFICER_KEY);
    return "velx.definition.officer." + Id();
}

std::optional<std::string> OfficerDefinition::UnlockKey() const {
    if (IsProcedural()) return std::nullopt;
    return "officer-" + Id();
}

// The comparison is textual, and a missing tag gives false.
bool OfficerDefinition::IsSecondTier() const { return GetTagValue(Tools::Tag("tier")) == "2"; }

}  // namespace Velmora::Fight
