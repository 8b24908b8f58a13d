/*
 * Maps a modifier kind to a one-character sign, and turns whatever has no sign into a logged
 * warning and a placeholder text.
 */
#include "1_foundation/tools/AttributeModifierTypeExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Tools {

std::string_view AttributeModifierTypeExtensions::ToShortDescription(AttributeModifierType type) {
    switch (type) {
        case AttributeModifierType::Multiply:
            return "x";
        case AttributeModifierType::Add:
            return "+";
        case AttributeModifierType::Set:
            return "=";
        default:
            break;
    }
    // AddBySeconds lands here under its own name; a number outside the enum is logged as
    // "Unknown".
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "Unkown Attribute Modifier Type: " + std::string(ToString(type)));
    return "ERROR";
}

}  // namespace Velmora::Tools
