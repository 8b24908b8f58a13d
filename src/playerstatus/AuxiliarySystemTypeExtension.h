#pragma once

#include "playerstatus/AuxiliarySystemType.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmora::PlayerStatus {

// Names and text keys of the auxiliary system types.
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
};

}  // namespace Velmora::PlayerStatus
