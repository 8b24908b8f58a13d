#pragma once

#include <string>

namespace Velmora::Core {

// Start-up settings of the whole game: the language it starts in, the tween pools and the version
// id shown in the menus and in user reports. The root scene runs GlobalSettingsInitializer and
// InitVersionId once after the first scene has loaded; their order does not matter.
class GlobalGameSettings {
public:
    // The version id built by InitVersionId (empty before).
    static const std::string& VersionId();

    // InitLanguage, then the tween pools (2048 tweens, 2048 sequences).
    static void GlobalSettingsInitializer();
    // Switches to the stored "SelectedLanguage" when it names a language the configuration offers;
    // otherwise (none stored, or any other text, reported) to the detected default language.
    static void InitLanguage();
    // The device's language as a language key ("EN", "FR", ...): English, or any language the game
    // does not know, gives "EN"; a language the configuration does not offer gives "EN" too.
    static std::string GetDetectedDefaultLanguage();
    // The application's version, followed by " - " + mode + " - " in a build that is not Normal.
    static void InitVersionId();

    static void Reset();
};

}  // namespace Velmora::Core
