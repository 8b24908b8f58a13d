#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/IAuxiliarySystem.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmora {
class AuxiliarySystemDefinition;
}

namespace Velmora::PlayerStatus {

// Per-type lookups of the auxiliary systems: names, definitions, texts and stacking.
class AuxiliarySystemTypeExtension {
public:
    // The value's name ("RepairDrones"); empty for a value that names no type.
    static std::string_view Name(AuxiliarySystemType _type);
    // The type whose name is exactly `_name`, or nothing.
    static std::optional<AuxiliarySystemType> FromName(std::string_view _name);
    // "velx.definition.auxiliarySystems.{0}.name" with the type's name.
    static std::string GetNamedKey(AuxiliarySystemType _type);
    // Every type in value order.
    static std::span<const AuxiliarySystemType> AllTypes();

    // The definition whose id is the type's name, or nothing.
    static const AuxiliarySystemDefinition* Definition(AuxiliarySystemType _type);
    // That definition's icon; empty without a definition.
    static std::string Icon(AuxiliarySystemType _type);
    static std::string GetI18nName(AuxiliarySystemType _type);
    // The translated description of the type with its variables filled from the tuning, and from
    // the system when one is given (its side, its counters). The status-bar tooltip passes the
    // suffix ".effect"; everyone else an empty one.
    static std::string GetI18nDescription(AuxiliarySystemType _type, const IAuxiliarySystem* _auxSys,
                                          std::string_view _i18nSuffixModifier);
    // Whether a battleship may own the type more than once.
    static bool CanStack(AuxiliarySystemType _type);
};

}  // namespace Velmora::PlayerStatus
