#pragma once

#include "3_services/platform/IRatingHandler.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Platform {

// The store's rating dialogs on the confirm panel: "enjoying the game?", then either "rate it?"
// (the store page) or "send feedback?" (a mail). The store address and the feedback address are
// deployment settings, empty in this edition, so nothing is opened here.
class GooglePlayGamesRatingHandler final : public IRatingHandler {
public:
    void RequestRating(std::function<void(RatingConclusion)> callback) override;
    void ExplicitRequestRating() override;
    void SendFeedbackMail();

    // The mail link, with the feedback address, the escaped subject and body.
    static std::string FeedbackMailLink();

    static const std::string& StoreAddress();
    static const std::string& FeedbackAddress();
    static void SetDeploymentAddresses(std::string storeAddress, std::string feedbackAddress);
    // Opens an address in the system browser or mail client; none opens nothing (this edition).
    static void SetLinkOpener(std::function<void(std::string_view)> opener);
    static void Reset();

private:
    static void Open(std::string_view address);
};

}  // namespace Velmora::Platform
