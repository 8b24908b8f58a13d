#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Platform {

// Whether the service may show its sign-in prompt.
enum class SignInInteractivity { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

// How a sign-in ended.
enum class SignInStatus { Success, InternalError, Canceled, NetworkError, NotAuthenticated };

constexpr std::string_view SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::NetworkError:
            return "NetworkError";
        case SignInStatus::NotAuthenticated:
            break;
    }
    return "NotAuthenticated";
}

// The play-games service of a store: sign-in, achievement progress and its achievements screen.
// Answers arrive on the main thread.
class IPlayGamesService {
public:
    virtual ~IPlayGamesService() = default;
    virtual void Initialize(bool debugLogging) = 0;
    virtual bool IsAuthenticated() const = 0;
    // May throw when the request cannot be made.
    virtual void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> done) = 0;
    virtual void SignOut() = 0;
    virtual void ReportProgress(std::string_view achievementId, double progress) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace Velmora::Platform
