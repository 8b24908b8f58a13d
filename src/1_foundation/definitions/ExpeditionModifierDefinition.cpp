/*
 * Looks up the translated name and description from keys built on the id, and fills a definition
 * made by code.
 */
#include "1_foundation/definitions/ExpeditionModifierDefinition.h"

#include "1_foundation/tools/i18n.h"

namespace Velmora::Expedition {

std::string ExpeditionModifierDefinition::I18nName() const {
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

std::string ExpeditionModifierDefinition::I18nDescription() const {
    return Tools::Internationalization::i18n::t(I18nDescKey());
}

void ExpeditionModifierDefinition::Init(std::string _id, Tools::TagsList _tags, std::string _artefactFilter,
                                        ExpeditionModifierType _type) {
    // The field sub-kind and the eligible scenes are not parameters, so they keep the values they
    // had.
    GenericDefinition::Init(std::move(_id), std::move(_tags));
    artefactRewardFilter = std::move(_artefactFilter);
    expeditionModifierType = _type;
}

}  // namespace Velmora::Expedition
