#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Velmora::PlayerStatus {

// A width:height pair of the aspect-ratio list.
struct AspectRatio {
    int width = 0;
    int height = 0;
};

// One key of the device-local stored settings: the name of its constant and the key itself.
struct StoredSettingKey {
    std::string_view constant;
    std::string_view key;
};

// The layout of the device-local stored settings (options, display, front-end flags, sign-in,
// rating, consent and region): every key the program owns there, and the option constants. The
// settings live outside the save documents, so resetting the profile leaves them alone. Booleans
// are stored as 1 (on) or 0 (off) and only 1 reads as on; a few flags count by presence alone.
class PlayerPrefsTools {
public:
    static constexpr std::string_view FX_RIM_PREFNAME = "fx_rim_enabled";
    static constexpr std::string_view SCREEN_WIDTH_PREFNAME = "Screenmanager Resolution Width";
    static constexpr std::string_view SCREEN_HEIGHT_PREFNAME = "Screenmanager Resolution Height";
    static constexpr std::string_view SCREEN_FULLSCREEN_2017_PREFNAME = "Screenmanager Is Fullscreen mode";
    static constexpr std::string_view SCREEN_FULLSCREEN_PREFNAME = "Screenmanager Fullscreen mode";
    static constexpr std::string_view SCREEN_RESOLUTION_SET_PREFNAME = "screenResolutionSet";
    static constexpr std::string_view SCREEN_RESOLUTION_SELECTED_OPTION_WIDTH_PREFNAME =
        "screenResolutionOptionWidth";
    static constexpr std::string_view SCREEN_RESOLUTION_SELECTED_OPTION_HEIGHT_PREFNAME =
        "screenResolutionOptionHeight";
    static constexpr std::string_view SCREEN_ASPECT_RATIO_PREFNAME = "screenAspectRatio";
    static constexpr std::string_view FPS_LIMITER_PREFNAME = "fps_limiter";
    static constexpr std::string_view SFX_MUTED_PREFNAME = "sfx_muted";
    static constexpr std::string_view SFX_VOLUME_PREFNAME = "sfx_volume";
    static constexpr std::string_view MUSIC_MUTED_PREFNAME = "music_muted";
    static constexpr std::string_view MUSIC_VOLUME_PREFNAME = "music_volume";
    static constexpr std::string_view MASTER_VOLUME_PREFNAME = "master_volume";
    static constexpr std::string_view INTERFACE_VOLUME_PREFNAME = "interface_volume";
    static constexpr std::string_view LANG_PREFNAME = "SelectedLanguage";
    static constexpr std::string_view DISCLAIMER_SEEN_PREFNAME = "dataDisclaimerSeen";
    static constexpr std::string_view HIDE_EXTRA_TEXTS_PREFNAME = "velmora.options.hideExtraTexts";
    static constexpr std::string_view HIDE_BETA_MARKERS_PREFNAME = "velmora.options.hideBetaMarkers";
    static constexpr std::string_view DEBUG_ACTIVATION_PREFNAME = "velx.debug.activation";
    static constexpr std::string_view TYPEWRITING_PREFNAME = "typewritingOn";
    static constexpr std::string_view VADAR_SKIN_PREFNAME = "vadarSkinKey";
    static constexpr std::string_view GAMECENTER_REQUESTED_BY_USER_PREFNAME = "gameCenterRequestedByUser";
    static constexpr std::string_view GAMECENTER_ENABLED_PREFNAME = "gameCenterEnabled";
    static constexpr std::string_view GOOGLEPLAYGAMES_REQUESTED_BY_USER_PREFNAME =
        "googlePlayGamesRequestedByUser";
    static constexpr std::string_view GOOGLEPLAYGAMES_ENABLED_PREFNAME = "googlePlayGamesEnabled";
    static constexpr std::string_view GOOGLEPLAYGAMES_NON_SUCCESSFUL_AUTH_ATTEMPTS =
        "googlePlayGamesNonSuccessfulAuthAttempts";
    static constexpr std::string_view HAS_ALREADY_RATED_OR_SAID_THEY_DIDNT_ENJOY_THE_GAME =
        "hasAlreadyRatedOrSaidTheyDidntEnjoyTheGame";
    static constexpr std::string_view NUMBER_OF_TIME_PROPOSED_RATING_TO_PLAYER =
        "numberOfTimeProposedRatingToPlayer";
    static constexpr std::string_view CHAPTER_WON_DURING_LAST_SESSION = "chapterWonDuringLastSession";
    static constexpr std::string_view LAST_CLOUD_SAVE_TIMESTAMP_PREFNAME = "lastCloudSaveTimestamp";
    static constexpr std::string_view LAST_LOCAL_SAVE_TIMESTAMP_PREFNAME = "lastLocalSaveTimestamp";
    static constexpr std::string_view MOBILE_VERSION_BANNER_PREFNAME = "mobileVersionBanner";

    static constexpr std::array<AspectRatio, 5> supportedAspectRatios{
        {{4, 3}, {16, 10}, {16, 9}, {21, 9}, {32, 9}}};
    static constexpr int RECOMMENDED_ASPECT_RATIO_INDEX = 2;
    // -1 is no limit.
    static constexpr std::array<int, 4> fpsLimiterAcceptableValues{30, 60, 120, -1};
    static constexpr int FPS_LIMITER_PROD_VALUE = 60;
    static constexpr int FPS_LIMITER_INTEL_VALUE = 30;
    static constexpr std::string_view VADAR_SKIN_CLASSIC = "skin-vadar-classic";
    static constexpr std::string_view VADAR_SKIN_GRAND_ADMIRAL = "skin-vadar-grand-admiral";

    // The owned keys in table order.
    static std::span<const StoredSettingKey> KeyTable();

    // Writes the store to disk now.
    static void Save();
    // The developer reset of the settings: the user-experience keys only.
    static void DeleteAllUserPreferences();
    // Deletes every key of the table whose constant ends in "_PREFNAME": the rating and sign-in
    // counters survive, and so do the consent answer and the region, which the table does not own.
    static void DeleteUXRelatedPrefs();
};

}  // namespace Velmora::PlayerStatus
