#pragma once

#include "3_services/platform/IHttpRequester.h"
#include "3_services/platform/RegionRestriction.h"

#include "1_foundation/engine/Component.h"

#include <array>
#include <string>
#include <string_view>

namespace Velmora::Platform {

// Works out the player's data-protection region once, while the consent is still unanswered:
// the ad-consent endpoint first, then the IP geolocation endpoint, then the system's region. Any
// failure falls through to the next step, so a check always ends with a stored region. The
// endpoints are deployment settings, empty in this edition (the system region decides); a
// configured endpoint must be https, anything else is refused. Faults in an answer are logged and
// end the check with the system region.
class RegionRestrictionChecker : public Engine::ComponentOf<RegionRestrictionChecker> {
public:
    static constexpr std::string_view CALIFORNIA = "California";
    static constexpr std::string_view USA_COUNTRY_CODE_3 = "USA";
    static constexpr std::string_view REGION_CHECKED_PREFNAME = "regionChecked";
    static constexpr float REQUEST_TIMEOUT = 5.0f;
    static const std::array<std::string_view, 44> EEACountries;

    // Base addresses ("https://host"); the paths are added.
    std::string consentEndpoint;
    std::string geolocationEndpoint;

    static RegionRestriction DetectedRegionRestriction();
    static void SetDetectedRegionRestriction(RegionRestriction region);
    static bool RegionRestrictionChecked();

    // Who sends the requests; none sends nothing (the checks go straight to the system region).
    static void SetRequester(IHttpRequester* requester);

    // The whole check, from the consent endpoint on.
    void CheckEEA();
    void CheckWithIP();
    static void CheckFromSystemInfo();

    static void Reset();

protected:
    void Start() override;

private:
    static void CheckEEA(std::string consent, std::string geolocation);
    static void CheckWithIP(std::string geolocation);
    // The configured address with its path, or empty when it is not usable.
    static std::string Endpoint(std::string_view base, std::string_view path);
};

}  // namespace Velmora::Platform
