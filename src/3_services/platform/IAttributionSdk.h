/*
 * Declares both sides of install attribution: the calls the game makes to the library, and the
 * listener handed over in InitSdk through which answers come back.
 */
#pragma once

#include <string_view>

namespace Velmora::Platform {

// Receives the install-attribution answers.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;
    // The texts passed to these four callbacks are views, so a listener that needs one after the
    // call must copy it.
    virtual void onConversionDataSuccess(std::string_view data) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view data) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;
};

// The install-attribution library as the game calls it.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(std::string_view devKey, std::string_view appId,
                         IConversionDataListener* listener) = 0;
    virtual void StartSdk() = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
};

}  // namespace Velmora::Platform
