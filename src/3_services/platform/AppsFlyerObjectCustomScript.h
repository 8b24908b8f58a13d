#pragma once

#include "3_services/platform/IAttributionSdk.h"
#include "3_services/platform/IDataProcessingHandler.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/tools/OverridableProperties.h"

#include <string>

namespace Velmora::Platform {

// Starts the install-attribution library with the player's consent. Nothing starts while the
// consent is unanswered or declined; an opt-in (now or later, from the consent question) starts
// it once, and a later opt-out anonymises the player. No game events are sent to it. The keys
// are deployment settings, empty in this edition, and never logged.
class AppsFlyerObjectCustomScript : public Engine::ComponentOf<AppsFlyerObjectCustomScript>,
                                    public IConversionDataListener,
                                    public IDataProcessingHandler {
public:
    std::string devKey;
    Tools::OverridableStringProperty appID;
    bool getConversionData = false;

    AppsFlyerObjectCustomScript() = default;
    AppsFlyerObjectCustomScript(const AppsFlyerObjectCustomScript& other);
    ~AppsFlyerObjectCustomScript() override;

    bool SdkStarted() const { return sdkStarted; }

    // The library the script drives; none is the null library of this edition.
    static void SetSdk(IAttributionSdk* sdk);
    static IAttributionSdk& Sdk();

    void onConversionDataSuccess(std::string_view data) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view data) override;
    void onAppOpenAttributionFailure(std::string_view error) override;
    void UpdateOptIn(bool optIn) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool sdkStarted = false;
    bool initialised = false;
};

}  // namespace Velmora::Platform
