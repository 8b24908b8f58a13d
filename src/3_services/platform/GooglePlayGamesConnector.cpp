/*
 * Keeps the current connector and the service in one process-wide state, and the player's sign-in
 * choices in stored settings. Waking initializes the service and signs in again if the stored
 * flags allow it. Authenticate() records the request, then answers its callback from the present
 * state or from the service's later status; success sets the enabled flag, which the achievement
 * handler also reads.
 */
#include "3_services/platform/GooglePlayGamesConnector.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"
#include "2_rules/options/PlayerPrefsTools.h"

#include <exception>

namespace Velmora::Platform {

namespace {

using Engine::StoredSettings;
using PlayerStatus::PlayerPrefsTools;

constexpr std::string_view logContext = "GooglePlayGamesConnector";

// Both pointers are borrowed: nothing here deletes them, so an installed service must outlive its
// use or be replaced through SetService().
struct State {
    GooglePlayGamesConnector* instance = nullptr;
    IPlayGamesService* service = nullptr;
};

State& Data() {
    static State state;
    return state;
}

}  // namespace

GooglePlayGamesConnector* GooglePlayGamesConnector::Instance() {
    return Data().instance;
}

void GooglePlayGamesConnector::SetService(IPlayGamesService* service) {
    Data().service = service;
}

IPlayGamesService* GooglePlayGamesConnector::Service() {
    return Data().service;
}

bool GooglePlayGamesConnector::Enabled() {
    return StoredSettings::GetInt(PlayerPrefsTools::GOOGLEPLAYGAMES_ENABLED_PREFNAME, 0) == 1;
}

void GooglePlayGamesConnector::SetEnabled(bool enabled) {
    StoredSettings::SetInt(PlayerPrefsTools::GOOGLEPLAYGAMES_ENABLED_PREFNAME, enabled ? 1 : 0);
}

bool GooglePlayGamesConnector::RequestedByUser() {
    return StoredSettings::GetInt(PlayerPrefsTools::GOOGLEPLAYGAMES_REQUESTED_BY_USER_PREFNAME, 0) == 1;
}

void GooglePlayGamesConnector::SetRequestedByUser(bool requested) {
    StoredSettings::SetInt(PlayerPrefsTools::GOOGLEPLAYGAMES_REQUESTED_BY_USER_PREFNAME, requested ? 1 : 0);
}

bool GooglePlayGamesConnector::OfferedToUser() {
    // Tests for the key, not its value: a stored 0 still counts as offered.
    return StoredSettings::HasKey(PlayerPrefsTools::GOOGLEPLAYGAMES_REQUESTED_BY_USER_PREFNAME);
}

int GooglePlayGamesConnector::NonSuccessfulAuthAttempts() {
    return StoredSettings::GetInt(PlayerPrefsTools::GOOGLEPLAYGAMES_NON_SUCCESSFUL_AUTH_ATTEMPTS, 0);
}

void GooglePlayGamesConnector::SetNonSuccessfulAuthAttempts(int attempts) {
    StoredSettings::SetInt(PlayerPrefsTools::GOOGLEPLAYGAMES_NON_SUCCESSFUL_AUTH_ATTEMPTS, attempts);
}

bool GooglePlayGamesConnector::Authenticated() {
    // True implies a non-null service, which lets callers use Service() right after this check.
    return Data().service != nullptr && Data().service->IsAuthenticated();
}

void GooglePlayGamesConnector::Awake() {
    if (Data().instance != nullptr)
        Engine::PlatformLog::Assert("GooglePlayGamesConnector instance should be null", logContext);
    Data().instance = this;
    // The service has to be set before the connector wakes, as this is where it gets initialized.
    if (IPlayGamesService* service = Data().service)
        service->Initialize(Engine::Device::IsDevelopmentBuild());
    // Both flags are needed: after Logout() the request flag is still 1 but the enabled flag is 0,
    // so the next start doesn't sign in by itself.
    if (RequestedByUser() && Enabled()) Authenticate({}, SignInInteractivity::CanPromptOnce);
}

GooglePlayGamesConnector::~GooglePlayGamesConnector() {
    // An older connector destroyed after a newer one woke must not clear the newer one's entry.
    if (Data().instance == this) Data().instance = nullptr;
}

void GooglePlayGamesConnector::Authenticate(AuthenticateCb callback, SignInInteractivity interactivity) {
    // Recorded before any outcome is known, so OfferedToUser() is true even after a failed sign-in
    // or with no service.
    SetRequestedByUser(true);
    if (Authenticated()) {
        if (callback) callback(true);
        return;
    }
    IPlayGamesService* service = Data().service;
    if (service == nullptr) {
        if (callback) callback(false);
        return;
    }
    try {
        // The lambda holds its own copy of the callback and no pointer to the connector, so the
        // status may arrive after this method has returned or the connector is gone.
        service->Authenticate(interactivity, [callback](SignInStatus status) {
            if (status != SignInStatus::Success) {
                Engine::PlatformLog::Assert(
                    "Android sign in went wrong: " + std::string(SignInStatusName(status)), logContext);
                // A failure raises the count but leaves the enabled flag as it was, so a player
                // who had signed in before is tried again at the next start.
                SetNonSuccessfulAuthAttempts(NonSuccessfulAuthAttempts() + 1);
                if (callback) callback(false);
                return;
            }
            SetEnabled(true);
            if (callback) callback(true);
        });
    } catch (const std::exception& exception) {
        // An exception from the service is logged and turned into a false answer, without raising
        // the failure count.
        Engine::PlatformLog::Write(Engine::LogType::Exception, exception.what(), logContext);
        if (callback) callback(false);
    }
}

void GooglePlayGamesConnector::Logout() {
    if (!Authenticated()) return;
    Data().service->SignOut();
    SetEnabled(false);
}

void GooglePlayGamesConnector::ShowAchievements() {
    if (IPlayGamesService* service = Data().service) service->ShowAchievementsUI();
}

void GooglePlayGamesConnector::Reset() {
    // Forgets the connector and the service; the stored settings stay.
    Data() = State{};
}

}  // namespace Velmora::Platform
