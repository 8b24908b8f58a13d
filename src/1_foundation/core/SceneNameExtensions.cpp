/*
 * Converts scene names to and from text and sorts them into kinds. One table serves all three
 * conversions through a linear search, so a name reads back to the value it was written from. The
 * two kind tests use their own lists and do not consult the table.
 */
#include "1_foundation/core/SceneNameExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Velmora {

namespace {

// A new scene needs a line here and a higher count. A count above the number of lines would pad
// the table with {none, ""}, and Parse("") would then return none.
constexpr std::array<std::pair<SceneName, std::string_view>, 28> kNames{{
    {SceneName::none, "none"},
    {SceneName::Menu, "Menu"},
    {SceneName::Navigation, "Navigation"},
    {SceneName::Fight, "Fight"},
    {SceneName::Exploration, "Exploration"},
    {SceneName::Defeat, "Defeat"},
    {SceneName::Victory, "Victory"},
    {SceneName::UNUSED_command_center_transition, "UNUSED_command_center_transition"},
    {SceneName::CS001_Rurirav_TheAwakening, "CS001_Rurirav_TheAwakening"},
    {SceneName::CommandCenter, "CommandCenter"},
    {SceneName::Expedition, "Expedition"},
    {SceneName::StartDisclaimer, "StartDisclaimer"},
    {SceneName::EndDisclaimer, "EndDisclaimer"},
    {SceneName::RunCustomization, "RunCustomization"},
    {SceneName::any, "any"},
    {SceneName::ReloadingScreen, "ReloadingScreen"},
    {SceneName::CS100_Vidiza, "CS100_Vidiza"},
    {SceneName::Credits, "Credits"},
    {SceneName::CS002_Jail, "CS002_Jail"},
    {SceneName::CS004_Master_Node_Terminal, "CS004_Master_Node_Terminal"},
    {SceneName::CS004_Master_Node_Terminal_part_2, "CS004_Master_Node_Terminal_part_2"},
    {SceneName::CS005_Dedirir_Cryoprison, "CS005_Dedirir_Cryoprison"},
    {SceneName::CS101_Vidiza_Ending, "CS101_Vidiza_Ending"},
    {SceneName::CS000_Vadar_Cryopod_Awakening, "CS000_Vadar_Cryopod_Awakening"},
    {SceneName::CS003_Awakening_Scene, "CS003_Awakening_Scene"},
    {SceneName::RuriravMenu, "RuriravMenu"},
    {SceneName::CS101_Emperor_Ending, "CS101_Emperor_Ending"},
    {SceneName::CS006_Earth_Ending, "CS006_Earth_Ending"},
}};

}  // namespace

bool SceneNameExtensions::IsCutscene(SceneName _scene) {
    switch (_scene) {
        case SceneName::CS001_Rurirav_TheAwakening:
        case SceneName::CS100_Vidiza:
        case SceneName::Credits:
        case SceneName::CS002_Jail:
        case SceneName::CS004_Master_Node_Terminal:
        case SceneName::CS004_Master_Node_Terminal_part_2:
        case SceneName::CS005_Dedirir_Cryoprison:
        case SceneName::CS101_Vidiza_Ending:
        case SceneName::CS000_Vadar_Cryopod_Awakening:
            return true;
        // Scenes not listed above count as no cutscene, so a new one has to be added to the list.
        default:
            return false;
    }
}

bool SceneNameExtensions::StartsFromMenu(SceneName _scene) {
    return _scene == SceneName::CS000_Vadar_Cryopod_Awakening ||
           _scene == SceneName::CS001_Rurirav_TheAwakening || _scene == SceneName::Credits;
}

// The returned view points at a string literal and so never expires.
std::string_view SceneNameExtensions::ToString(SceneName _scene) {
    for (const auto& [value, name] : kNames) {
        if (value == _scene) return name;
    }
    // Reached for a number without a table entry, such as a cast from 99.
    return {};
}

// Needs the exact spelling and case: "Menu" is found, "menu" is not.
std::optional<SceneName> SceneNameExtensions::Parse(std::string_view _name) {
    for (const auto& [value, name] : kNames) {
        if (name == _name) return value;
    }
    return std::nullopt;
}

// Only the table's names are lowered, not the tag, so a tag must already be in lower case:
// "cs100-vidiza" gives CS100_Vidiza, "CS100-Vidiza" gives nothing.
std::optional<SceneName> SceneNameExtensions::FromTag(std::string_view _tag) {
    std::string wanted(_tag);
    // Member names cannot contain a hyphen, so turning each one into an underscore loses nothing.
    std::replace(wanted.begin(), wanted.end(), '-', '_');
    for (const auto& [value, name] : kNames) {
        std::string lower(name);
        // The unsigned char parameter matters, because tolower is undefined for negative values
        // other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
        if (lower == wanted) return value;
    }
    return std::nullopt;
}

}  // namespace Velmora
