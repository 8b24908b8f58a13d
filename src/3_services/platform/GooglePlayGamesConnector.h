#pragma once

#include "3_services/platform/IPlayGamesService.h"

#include "1_foundation/engine/Component.h"

#include <functional>

namespace Velmora::Platform {

// Signs the player in to the store's play-games service (opt-in, remembered in the stored
// settings) and reaches it for the achievements. The desktop edition has no such service: no
// connector is placed in its scenes, so Instance() stays empty. The service is given through
// SetService; debug logging of the service runs in development builds only.
class GooglePlayGamesConnector : public Engine::ComponentOf<GooglePlayGamesConnector> {
public:
    using AuthenticateCb = std::function<void(bool)>;

    // The connector that woke last, or none.
    static GooglePlayGamesConnector* Instance();
    static void SetService(IPlayGamesService* service);
    static IPlayGamesService* Service();

    // Stored state: signed in once and not signed out ("googlePlayGamesEnabled").
    static bool Enabled();
    static void SetEnabled(bool enabled);
    // The player asked for sign-in ("googlePlayGamesRequestedByUser" = 1).
    static bool RequestedByUser();
    static void SetRequestedByUser(bool requested);
    // Sign-in was offered at all: the key exists.
    static bool OfferedToUser();
    static int NonSuccessfulAuthAttempts();
    static void SetNonSuccessfulAuthAttempts(int attempts);
    // Signed in at this moment.
    static bool Authenticated();

    void Authenticate(AuthenticateCb callback = {},
                      SignInInteractivity interactivity = SignInInteractivity::CanPromptOnce);
    // Signs out when signed in; does nothing otherwise.
    void Logout();
    void ShowAchievements();

    ~GooglePlayGamesConnector() override;
    static void Reset();

protected:
    void Awake() override;
};

}  // namespace Velmora::Platform
