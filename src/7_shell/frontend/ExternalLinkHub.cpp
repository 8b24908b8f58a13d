/*
 * Gives menu buttons one method per outside page. Each method passes its own address constant from
 * the class to UrlOpener and keeps no state, so calls can come in any order; the Nintendo eShop
 * method is the exception and writes a log line.
 */
#include "7_shell/frontend/ExternalLinkHub.h"

#include "7_shell/frontend/UrlOpener.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::FrontEnd {

void ExternalLinkHub::OpenFeedbackQuestionary() {
    UrlOpener::Open(FEEDBACK_URL);
}
void ExternalLinkHub::OpenForum() {
    UrlOpener::Open(COMMUNITY_WEBPAGE);
}
void ExternalLinkHub::OpenKickstarter() {
    UrlOpener::Open(KICKSTARTER_WEBPAGE);
}
void ExternalLinkHub::OpenBackerKit() {
    UrlOpener::Open(BACKERKIT_LINK_WEBPAGE);
}
void ExternalLinkHub::OpenSteamPage() {
    UrlOpener::Open(STEAM_WEBPAGE);
}
// Static like the Brenvale one below, so it can be called without a hub in the scene.
void ExternalLinkHub::OpenSteamQuillmarkPage() {
    UrlOpener::Open(STEAM_QUILLMARK_FORUM);
}
void ExternalLinkHub::OpenSteamBrenvalePage() {
    UrlOpener::Open(STEAM_BRENVALE_FORUM);
}
void ExternalLinkHub::OpenGogPage() {
    UrlOpener::Open(GOG_WEBPAGE);
}
void ExternalLinkHub::OpenEGSPage() {
    UrlOpener::Open(EGS_WEBPAGE);
}
// There is no address constant for this shop: the call leaves a log entry and never reaches
// UrlOpener.
void ExternalLinkHub::OpenNintendoEShopPage() {
    Engine::PlatformLog::Write(Engine::LogType::Log, "Open eShop", "ExternalLinkHub");
}
void ExternalLinkHub::OpenFacebook() {
    UrlOpener::Open(FACEBOOK_WEBPAGE);
}
void ExternalLinkHub::OpenTwitter() {
    UrlOpener::Open(TWITTER_WEBPAGE);
}
void ExternalLinkHub::OpenVOV() {
    UrlOpener::Open(VOV_WEBPAGE);
}
void ExternalLinkHub::OpenRegion() {
    UrlOpener::Open(REGION_WEBPAGE);
}
void ExternalLinkHub::OpenDiscord() {
    UrlOpener::Open(DISCORD);
}
void ExternalLinkHub::OpenAppleAppStore() {
    UrlOpener::Open(APPLE_APP_STORE);
}
void ExternalLinkHub::OpenGooglePlayStore() {
    UrlOpener::Open(GOOGLE_PLAY_STORE);
}

void ExternalLinkHub::Register() {
    Engine::ComponentRegistry::Register<ExternalLinkHub>("ExternalLinkHub");
}

}  // namespace Velmora::FrontEnd
