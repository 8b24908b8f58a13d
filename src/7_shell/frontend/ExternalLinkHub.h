#pragma once

#include "1_foundation/engine/Component.h"

#include <string_view>

namespace Velmora::FrontEnd {

// Opens the game's outside pages in the browser for the menu buttons bound to it. This edition
// has no store, community or crowdfunding pages: their addresses are empty, so those buttons open
// nothing (logged) and no layout offers them.
class ExternalLinkHub : public Engine::ComponentOf<ExternalLinkHub> {
public:
    static constexpr std::string_view FEEDBACK_URL = "";
    static constexpr std::string_view COMMUNITY_WEBPAGE = "";
    static constexpr std::string_view KICKSTARTER_WEBPAGE = "";
    static constexpr std::string_view BACKERKIT_LINK_WEBPAGE = "";
    static constexpr std::string_view STEAM_WEBPAGE = "";
    static constexpr std::string_view STEAM_QUILLMARK_FORUM = "";
    static constexpr std::string_view STEAM_BRENVALE_FORUM = "";
    static constexpr std::string_view GOG_WEBPAGE = "";
    static constexpr std::string_view EGS_WEBPAGE = "";
    static constexpr std::string_view FACEBOOK_WEBPAGE = "";
    static constexpr std::string_view TWITTER_WEBPAGE = "";
    static constexpr std::string_view VOV_WEBPAGE = "";
    static constexpr std::string_view REGION_WEBPAGE = "";
    static constexpr std::string_view DISCORD = "";
    static constexpr std::string_view APPLE_APP_STORE = "";
    static constexpr std::string_view GOOGLE_PLAY_STORE = "";

    void OpenFeedbackQuestionary();
    void OpenForum();
    void OpenKickstarter();
    void OpenBackerKit();
    void OpenSteamPage();
    static void OpenSteamQuillmarkPage();
    static void OpenSteamBrenvalePage();
    void OpenGogPage();
    void OpenEGSPage();
    void OpenNintendoEShopPage();
    void OpenFacebook();
    void OpenTwitter();
    void OpenVOV();
    void OpenRegion();
    void OpenDiscord();
    void OpenAppleAppStore();
    void OpenGooglePlayStore();

    static void Register();
};

}  // namespace Velmora::FrontEnd
