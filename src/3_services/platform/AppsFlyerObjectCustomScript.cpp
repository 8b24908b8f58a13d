/*
 * Drives the attribution library from two inputs, the component's start and the player's consent
 * answer, which may come in either order. Start initialises the library, then applies an answer
 * already given or registers for a later one; UpdateOptIn does the actual starting. The library
 * pointer is shared by all instances, while the progress flags belong to each one.
 */
#include "3_services/platform/AppsFlyerObjectCustomScript.h"

#include "3_services/platform/DataProcessingManager.h"
#include "3_services/platform/NullAttributionSdk.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Platform {

namespace {

constexpr std::string_view logContext = "AppsFlyer";

IAttributionSdk*& SdkSlot() {
    static IAttributionSdk* sdk = nullptr;
    return sdk;
}

// The payloads may carry identifiers: development builds only.
void DebugLog(std::string_view what, std::string_view data) {
    if (Engine::Device::IsDevelopmentBuild())
        Engine::PlatformLog::Write(Engine::LogType::Log, std::string(what) + " " + std::string(data),
                                   logContext);
}

}  // namespace

// Copies the settings but not the progress: the copy has neither initialised nor started anything
// and must go through its own Start.
AppsFlyerObjectCustomScript::AppsFlyerObjectCustomScript(const AppsFlyerObjectCustomScript& other)
    : ComponentOf(other),
      devKey(other.devKey),
      appID(other.appID),
      getConversionData(other.getConversionData) {}

AppsFlyerObjectCustomScript::~AppsFlyerObjectCustomScript() {
    DataProcessingManager::UnregisterHandler(this);
}

void AppsFlyerObjectCustomScript::SetSdk(IAttributionSdk* sdk) {
    SdkSlot() = sdk;
}

IAttributionSdk& AppsFlyerObjectCustomScript::Sdk() {
    // Stands in while no library is set, so callers need no null check.
    static NullAttributionSdk nullSdk;
    return SdkSlot() != nullptr ? *SdkSlot() : nullSdk;
}

void AppsFlyerObjectCustomScript::Start() {
    Sdk().SetIsDebug(Engine::Device::IsDevelopmentBuild());
    Sdk().InitSdk(devKey, appID.Value(), getConversionData ? this : nullptr);
    // Must be set before UpdateOptIn is called below, which otherwise returns without starting.
    initialised = true;
    if (DataProcessingManager::Acknowledged()) UpdateOptIn(DataProcessingManager::OptIn());
    // A player who has not opted in yet may still do so: the answer starts the library.
    if (!sdkStarted) DataProcessingManager::RegisterHandler(this);
}

void AppsFlyerObjectCustomScript::OnDestroy() {
    DataProcessingManager::UnregisterHandler(this);
}

void AppsFlyerObjectCustomScript::UpdateOptIn(bool optIn) {
    if (!sdkStarted) {
        // A refusal before the start needs no call to the library, and a consent that comes before
        // Start is picked up there through Acknowledged.
        if (!optIn || !initialised) return;
        Sdk().AnonymizeUser(false);
        Sdk().StartSdk();
        sdkStarted = true;
        return;
    }
    // Once started, only anonymity changes: false gives AnonymizeUser(true), and a new opt-in
    // lifts it again.
    Sdk().AnonymizeUser(!optIn);
}

void AppsFlyerObjectCustomScript::onConversionDataSuccess(std::string_view data) {
    DebugLog("didReceiveConversionData", data);
}

void AppsFlyerObjectCustomScript::onConversionDataFail(std::string_view error) {
    DebugLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerObjectCustomScript::onAppOpenAttribution(std::string_view data) {
    DebugLog("onAppOpenAttribution", data);
}

void AppsFlyerObjectCustomScript::onAppOpenAttributionFailure(std::string_view error) {
    DebugLog("onAppOpenAttributionFailure", error);
}

}  // namespace Velmora::Platform
