/*
 * Leads the player through two dialogs in a row and reports one of four conclusions. The first
 * answer only selects the second question; the second may open the store page or a feedback mail,
 * and then concludes. Addresses and the link opener are process-wide state, and both links leave
 * through Open(), which does nothing until an address and an opener are set.
 */
#include "3_services/platform/GooglePlayGamesRatingHandler.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"

#include <memory>
#include <thread>

namespace Velmora::Platform {

namespace {

using Tools::Internationalization::i18n;

struct State {
    std::string storeAddress;
    std::string feedbackAddress;
    std::string editionTag;
    std::function<void(std::string_view)> opener;
};

State& Data() {
    static State state;
    return state;
}

// Percent-encodes each byte except ASCII letters, digits and - _ . ~, so that characters such as &
// or a line break can't end or split a field of the link. "[Velmora Feedback]" becomes
// "%5BVelmora%20Feedback%5D"; a two-byte UTF-8 character becomes two escapes.
std::string Escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Plain char may be signed; without the cast, a byte above 0x7F could give a negative
        // index into the hex table.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // High half first, then low: a space is 0x20, giving digits 2 and 0, so "%20".
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string DeviceSummary() {
    const std::string version(Engine::Device::AppVersion());
    std::string summary;
    summary += "App Version: " + version + "\r\n";
    summary += "OS: " + std::string(Engine::Device::Platform().name) + "\r\n";
    summary += "Model: " + Engine::Device::DeviceModel() + "\r\n";
    summary += "GPU: " + Engine::Device::GraphicsDeviceName() + ", 0mb\r\n";
    summary += "Graphics Version: \r\n";
    // hardware_concurrency() may return 0 when the count can't be determined.
    summary += "CPU: " + std::to_string(std::thread::hardware_concurrency()) + "cores  at 0MHz\r\n";
    return summary;
}

// One dialog of the flow: the answer goes to `next`.
void Ask(std::string_view message, std::string_view confirm, std::string_view dismiss,
         std::function<void(bool)> next) {
    UI::ConfirmPanel::Display("", i18n::t(message), i18n::t(confirm), i18n::t(dismiss), std::move(next));
}

}  // namespace

void GooglePlayGamesRatingHandler::RequestRating(std::function<void(RatingConclusion)> callback) {
    // The lambdas are copied into std::function objects; sharing the callback lets every copy
    // reach the same one.
    auto answer = std::make_shared<std::function<void(RatingConclusion)>>(std::move(callback));
    auto conclude = [answer](RatingConclusion conclusion) {
        if (*answer) (*answer)(conclusion);
    };
    // The nested lambdas hold this, so the handler must live until the second dialog is answered.
    // The callback isn't called between the two dialogs.
    Ask("velx.ui.popup.enjoying.question", "velx.ui.popup.action.yesexclamation",
        "velx.ui.popup.action.notreally", [this, conclude](bool enjoying) {
            if (enjoying) {
                Ask("velx.ui.popup.howaboutratingtheapp", "velx.ui.popup.action.oksure",
                    "velx.ui.popup.action.nothanks", [this, conclude](bool rate) {
                        // The conclusion follows the player's answer, not the result of opening:
                        // with no store address set, agreeing still reports LikedAndRated.
                        if (rate) ExplicitRequestRating();
                        conclude(rate ? RatingConclusion::LikedAndRated
                                      : RatingConclusion::LikedButDidNotRate);
                    });
            } else {
                Ask("velx.ui.popup.askforfeedbacks", "velx.ui.popup.action.oksure",
                    "velx.ui.popup.action.nothanks", [this, conclude](bool feedback) {
                        if (feedback) SendFeedbackMail();
                        conclude(feedback ? RatingConclusion::DislikedAndFeedback
                                          : RatingConclusion::DislikeAndNoFeedback);
                    });
            }
        });
}

void GooglePlayGamesRatingHandler::ExplicitRequestRating() {
    Open(Data().storeAddress);
}

void GooglePlayGamesRatingHandler::SendFeedbackMail() {
    // Checked here because the finished link is never empty, even without an address, so the empty
    // check in Open() wouldn't stop it.
    if (Data().feedbackAddress.empty()) return;
    Open(FeedbackMailLink());
}

std::string GooglePlayGamesRatingHandler::FeedbackMailLink() {
    std::string subject = Escape("[Velmora Feedback] Android " + std::string(Engine::Device::AppVersion()));
    if (!Data().editionTag.empty()) subject += " " + Data().editionTag;
    const std::string body =
        Escape("\r\n\r\n\r\n\r\n====================\r\n" + DeviceSummary() + "\r\n====================");
    return "mailto:" + Data().feedbackAddress + "?subject=" + subject + "&body=" + body;
}

// Returns a reference into the shared state, so a later SetDeploymentAddresses() or Reset() shows
// through it; copy the string to keep it.
const std::string& GooglePlayGamesRatingHandler::StoreAddress() {
    return Data().storeAddress;
}

const std::string& GooglePlayGamesRatingHandler::FeedbackAddress() {
    return Data().feedbackAddress;
}

void GooglePlayGamesRatingHandler::SetDeploymentAddresses(std::string storeAddress,
                                                          std::string feedbackAddress) {
    Data().storeAddress = std::move(storeAddress);
    Data().feedbackAddress = std::move(feedbackAddress);
}

void GooglePlayGamesRatingHandler::SetLinkOpener(std::function<void(std::string_view)> opener) {
    Data().opener = std::move(opener);
}

void GooglePlayGamesRatingHandler::Reset() {
    // Drops the opener along with the addresses, so nothing opens until both are set again.
    Data() = State{};
}

void GooglePlayGamesRatingHandler::Open(std::string_view address) {
    // Calling an empty std::function would throw, so a missing opener ends here. The opener gets a
    // view that may point into a temporary link, and must copy the text if it needs it after
    // returning.
    if (address.empty() || !Data().opener) return;
    Data().opener(address);
}

}  // namespace Velmora::Platform
