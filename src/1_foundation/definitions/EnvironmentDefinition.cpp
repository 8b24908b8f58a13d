/*
 * Builds the translated name and description of an environmental hazard, filling the description's
 * placeholders from the strike data the definition holds.
 */
#include "1_foundation/definitions/EnvironmentDefinition.h"

#include "1_foundation/tools/i18n.h"

#include <charconv>

namespace Velmora {
namespace {

// std::to_chars writes the shortest text that reads back as the same float and no terminating
// null, so written.ptr marks the end: 2.5f gives "2.5".
std::string FloatText(float _value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), _value);
    return std::string(buffer, written.ptr);
}

}  // namespace

std::string EnvironmentDefinition::I18nName() const {
    return Tools::Internationalization::i18n::t(I18nNameKey());
}

std::string EnvironmentDefinition::I18nDescription() const {
    const std::optional<Fight::HcoModifierData> stun = hcoSpawnedData.GetFirstModifier();
    const std::string damages = FloatText(hcoSpawnedData.damagesUponEntering);
    const std::string stunDuration = stun ? FloatText(stun->Duration()) : "0";
    const std::string teleport = std::to_string(hcoSpawnedData.teleportDistance);
    // Placeholder names and values alternate, so each name must stay directly before its text.
    return Tools::Internationalization::i18n::t(
        I18nDescriptionKey(),
        {"DAMAGES", damages, "STUN_DURATION", stunDuration, "TELEPORT_DISTANCE", teleport});
}

}  // namespace Velmora
