/*
 * Describes an auxiliary system by its type, which also yields its name key; whether it is a
 * mutator depends on its tags instead.
 */
#pragma once

#include "definitions/GenericDefinitionWithIcon.h"
#include "playerstatus/AuxiliarySystemType.h"
#include "playerstatus/AuxiliarySystemTypeExtension.h"
#include "playerstatus/Team.h"

#include <string>

namespace Velmora {

// One auxiliary system, or faction mutator (tagged "mutator"), by type.
class AuxiliarySystemDefinition : public GenericDefinitionWithIcon {
public:
    std::string_view ClassName() const override { return "AuxiliarySystemDefinition"; }

    PlayerStatus::AuxiliarySystemType Type() const { return type; }
    // The key follows the type, not the id, so two definitions of one type share a name.
    std::string I18nNameKey() const { return PlayerStatus::AuxiliarySystemTypeExtension::GetNamedKey(type); }
    bool IsMutator() const { return HasTag(Tools::Tag("mutator")); }
    // A definition belongs to no side.
    PlayerStatus::Team Team() const { return PlayerStatus::Team::all; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("type", type);
    }

private:
    // The starting value is a real type, so a definition left unfilled reads as a
    // PirateTransponder.
    PlayerStatus::AuxiliarySystemType type = PlayerStatus::AuxiliarySystemType::PirateTransponder;
};

}  // namespace Velmora
