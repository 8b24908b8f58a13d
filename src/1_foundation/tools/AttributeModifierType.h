#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora::Tools {

// How a modifier acts on its attribute: the current value is the last Set when there is one, else
// the sum of the Adds plus the product of the Multiplies times the base value. AddBySeconds takes no
// part in that fold; each step adds its value times the elapsed seconds to the base value.
enum class AttributeModifierType : std::int32_t {
    Multiply = 0,
    Add = 1,
    Set = 2,
    AddBySeconds = 3,
};

// The value's name, as messages and debug texts write it.
constexpr std::string_view ToString(AttributeModifierType type) {
    switch (type) {
        case AttributeModifierType::Multiply:
            return "Multiply";
        case AttributeModifierType::Add:
            return "Add";
        case AttributeModifierType::Set:
            return "Set";
        case AttributeModifierType::AddBySeconds:
            return "AddBySeconds";
    }
    return "Unknown";
}

}  // namespace Velmora::Tools
