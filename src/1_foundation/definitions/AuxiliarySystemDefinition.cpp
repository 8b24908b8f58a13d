/*
 * Builds a definition's translated texts from its type.
 */
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"

#include "1_foundation/tools/i18n.h"

namespace Velmora {

std::string AuxiliarySystemDefinition::I18nName() const {
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

std::string AuxiliarySystemDefinition::I18nDescription() const {
    // With no system, owned figures read as 0 and no side's line is added.
    return PlayerStatus::AuxiliarySystemTypeExtension::GetI18nDescription(type, nullptr, "");
}

}  // namespace Velmora
