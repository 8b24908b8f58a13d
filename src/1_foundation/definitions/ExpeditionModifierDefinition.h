#pragma once

#include "1_foundation/definitions/ExpeditionModifierType.h"
#include "1_foundation/definitions/GenericDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Expedition {

// An artefact (the prize an expedition is named after, tagged "artefact") or a predicament (the
// ambush its commandos meet, tagged "predicament"): its kind, the outcome filter of an artefact's
// reward and the mini-scenes that may stage it. Names and descriptions are translated under
// "expedition.modifier." + the id, with no area prefix.
class ExpeditionModifierDefinition : public GenericDefinition {
public:
    static constexpr std::string_view PREDICAMENT_TAG_VALUE = "predicament";
    static constexpr std::string_view ARTEFACT_TAG_VALUE = "artefact";
    static constexpr std::string_view FIELD_TAG_VALUE = "field";

    std::string_view ClassName() const override { return "ExpeditionModifierDefinition"; }

    ExpeditionModifierType GetExpeditionModifierType() const { return expeditionModifierType; }
    const std::string& ArtefactRewardFilter() const { return artefactRewardFilter; }
    ExpeditionFieldModifierType FieldModifierType() const { return fieldModifierType; }
    const std::vector<SayneteType>& EligibleSayneteTypes() const { return eligibleSayneteTypes; }
    std::string I18nNameKey() const { return "expedition.modifier." + Id(); }
    std::string I18nName() const;
    std::string I18nDescKey() const { return I18nNameKey() + ".description"; }
    std::string I18nDescription() const;
    // A definition made by code: id, tags, reward filter and kind.
    void Init(std::string _id, Tools::TagsList _tags, std::string _artefactFilter,
              ExpeditionModifierType _type = ExpeditionModifierType::Artefact);
    using GenericDefinition::Init;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("expeditionModifierType", expeditionModifierType);
        _v("artefactRewardFilter", artefactRewardFilter);
        _v("ExpeditionFieldModifierType", fieldModifierType);
        _v("eligibleSayneteTypes", eligibleSayneteTypes);
    }

private:
    ExpeditionModifierType expeditionModifierType = ExpeditionModifierType::none;
    std::string artefactRewardFilter;
    ExpeditionFieldModifierType fieldModifierType = ExpeditionFieldModifierType::none;
    std::vector<SayneteType> eligibleSayneteTypes;
};

}  // namespace Velmora::Expedition
