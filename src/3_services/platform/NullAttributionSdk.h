#pragma once

#include "3_services/platform/IAttributionSdk.h"

#include <string>
#include <vector>

namespace Velmora::Platform {

// The attribution library of this edition: there is none, so it sends nothing and only records
// the calls it was given ("init", "start", "anonymize:1" ...), for tests.
class NullAttributionSdk final : public IAttributionSdk {
public:
    void SetIsDebug(bool debug) override;
    void InitSdk(std::string_view devKey, std::string_view appId, IConversionDataListener* listener) override;
    void StartSdk() override;
    void AnonymizeUser(bool anonymize) override;

    const std::vector<std::string>& Calls() const { return calls; }

private:
    std::vector<std::string> calls;
};

}  // namespace Velmora::Platform
