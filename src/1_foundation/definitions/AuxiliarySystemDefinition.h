#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/IAuxiliarySystem.h"
#include "1_foundation/definitions/Team.h"

#include <string>

namespace Velmora {

// One auxiliary system, or faction mutator (tagged "mutator"), by type. Shops and outcomes offer
// the definition itself as an item, so it answers as an auxiliary system of no side would.
class AuxiliarySystemDefinition : public GenericDefinitionWithIcon, public PlayerStatus::IAuxiliarySystem {
public:
    std::string_view ClassName() const override { return "AuxiliarySystemDefinition"; }

    PlayerStatus::AuxiliarySystemType Type() const override { return type; }
    std::string I18nNameKey() const { return PlayerStatus::AuxiliarySystemTypeExtension::GetNamedKey(type); }
    bool IsMutator() const override { return HasTag(Tools::Tag("mutator")); }
    // A definition belongs to no side.
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::all; }
    std::string I18nName() const override;
    // The description of the type alone, with no system and no suffix.
    std::string I18nDescription() const override;
    const AuxiliarySystemDefinition* GetDefinition() const override { return this; }
    const std::string& Id() const override { return GenericDefinition::Id(); }
    const GenericDefinition* GetGenericDefinition() const override { return this; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("type", type);
    }

private:
    PlayerStatus::AuxiliarySystemType type = PlayerStatus::AuxiliarySystemType::PirateTransponder;
};

}  // namespace Velmora
