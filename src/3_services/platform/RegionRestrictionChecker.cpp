/*
 * Finds the player's data-protection region by a chain of checks and stores the result by name.
 * Start runs the chain while consent is unanswered: CheckEEA asks the consent endpoint,
 * CheckWithIP the geolocation endpoint, and CheckFromSystemInfo decides from the system locale
 * without a request. A step that cannot send its request, or whose request fails, hands over to
 * the next, while an unreadable answer jumps straight to the system region. The steps are static
 * and share just the requester pointer, so a late reply does not depend on the component still
 * existing.
 */
#include "3_services/platform/RegionRestrictionChecker.h"

#include "3_services/platform/DataProcessingManager.h"
#include "3_services/platform/SystemRegion.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonReading.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"

#include <algorithm>
#include <exception>

namespace Velmora::Platform {

namespace {

constexpr std::string_view logContext = "RegionRestrictionChecker";

// Returns a reference to the pointer, so that SetRequester and Reset can assign through it. The
// requester is not owned and must stay alive while it is set.
IHttpRequester*& Requester() {
    static IHttpRequester* requester = nullptr;
    return requester;
}

// Compares exactly against upper-case codes: "FR" is found, "fr" is not.
bool IsListed(std::string_view code) {
    const auto& list = RegionRestrictionChecker::EEACountries;
    return std::find(list.begin(), list.end(), code) != list.end();
}

void DebugLog(std::string_view text) {
    if (Engine::Device::IsDevelopmentBuild())
        Engine::PlatformLog::Write(Engine::LogType::Log, text, logContext);
}

// An answer that could not be read ends the check with the system region.
void EndAfterFault(std::string_view step, std::string_view what) {
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               std::string(step) + ": the answer could not be read (" + std::string(what) +
                                   "); the system region decides",
                               logContext);
    RegionRestrictionChecker::CheckFromSystemInfo();
}

// A missing field and one that is not a string, such as null, both give an empty text instead of
// an exception.
std::string StringField(const Engine::Json& tree, const char* name) {
    const auto it = tree.find(name);
    return it != tree.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The list is wider than the EEA: CH and TR are in it and lead to GDPR too. Greece and the United
// Kingdom appear under two codes each (GR and EL, GB and UK). The size must equal the number of
// entries, since a larger one would leave empty entries that match an empty code.
const std::array<std::string_view, 44> RegionRestrictionChecker::EEACountries{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "PF",
    "TF", "EL", "UK", "IS", "LI", "NO", "CH", "AL", "BA", "MK", "XK", "ME", "RS", "TR"};

RegionRestriction RegionRestrictionChecker::DetectedRegionRestriction() {
    const std::string text = Engine::StoredSettings::GetString(REGION_CHECKED_PREFNAME, "UNDEFINED");
    // A stored text that is no known name reads as UNDEFINED, so the region counts as not checked
    // yet.
    return RegionRestrictionFromName(text).value_or(RegionRestriction::UNDEFINED);
}

void RegionRestrictionChecker::SetDetectedRegionRestriction(RegionRestriction region) {
    Engine::StoredSettings::SetString(REGION_CHECKED_PREFNAME, RegionRestrictionName(region));
}

bool RegionRestrictionChecker::RegionRestrictionChecked() {
    return DetectedRegionRestriction() != RegionRestriction::UNDEFINED;
}

void RegionRestrictionChecker::SetRequester(IHttpRequester* requester) {
    Requester() = requester;
}

void RegionRestrictionChecker::Start() {
    if (!DataProcessingManager::Acknowledged()) CheckEEA();
}

void RegionRestrictionChecker::CheckEEA() {
    // Hands copies of the endpoints to the static overload, because the second one is needed only
    // when the first reply arrives, at a later frame.
    CheckEEA(consentEndpoint, geolocationEndpoint);
}

void RegionRestrictionChecker::CheckWithIP() {
    CheckWithIP(geolocationEndpoint);
}

void RegionRestrictionChecker::CheckEEA(std::string consent, std::string geolocation) {
    DebugLog("Start CheckEEA");
    const std::string url = Endpoint(consent, "/getconfig/pubvendors");
    if (url.empty() || Requester() == nullptr) {
        CheckWithIP(std::move(geolocation));
        return;
    }
    // Captures the geolocation address by value and not the component, which may be destroyed
    // before the reply comes. With both endpoints in use, two timeouts of 5 seconds can pass
    // before the system region decides.
    Requester()->Get(url, REQUEST_TIMEOUT, [geolocation](const HttpResponse& response) {
        if (response.failed) {
            CheckWithIP(geolocation);
            return;
        }
        try {
            DebugLog(response.body);
            const Engine::Json tree = Engine::ParseJsonOrThrow(response.body, "the region service's reply");
            const auto it = tree.find("is_request_in_eea_or_unknown");
            // Only a boolean true settles the region here. False, a missing field or another type
            // goes on to the IP check, which can also tell California apart.
            if (it != tree.end() && it->is_boolean() && it->get<bool>()) {
                SetDetectedRegionRestriction(RegionRestriction::GDPR);
                return;
            }
        } catch (const std::exception& exception) {
            EndAfterFault("CheckEEA", exception.what());
            // The fault handler has already stored a region; going on would start a second check
            // that could overwrite it.
            return;
        }
        CheckWithIP(geolocation);
    });
}

void RegionRestrictionChecker::CheckWithIP(std::string geolocation) {
    const std::string url = Endpoint(geolocation, "/v1/ip/geo.json");
    if (url.empty() || Requester() == nullptr) {
        CheckFromSystemInfo();
        return;
    }
    Requester()->Get(url, REQUEST_TIMEOUT, [](const HttpResponse& response) {
        if (response.failed) {
            CheckFromSystemInfo();
            return;
        }
        try {
            const Engine::Json tree = Engine::ParseJsonOrThrow(response.body, "the region service's reply");
            // Valid JSON such as a list would otherwise yield three empty fields and end as NONE;
            // throwing sends it to the system region instead.
            if (!tree.is_object()) throw std::runtime_error("not a JSON object");
            const std::string countryCode = StringField(tree, "country_code");
            const std::string countryCode3 = StringField(tree, "country_code3");
            const std::string region = StringField(tree, "region");
            DebugLog(countryCode + " " + countryCode3 + " " + region);
            // Examples: "FR" gives GDPR whatever the other fields say; "US", "USA", "California"
            // gives COPPA; "US", "USA", "Texas" gives NONE.
            if (IsListed(countryCode)) {
                SetDetectedRegionRestriction(RegionRestriction::GDPR);
            } else if (countryCode3 == USA_COUNTRY_CODE_3 && region == CALIFORNIA) {
                SetDetectedRegionRestriction(RegionRestriction::COPPA);
            } else {
                SetDetectedRegionRestriction(RegionRestriction::NONE);
            }
        } catch (const std::exception& exception) {
            EndAfterFault("CheckWithIP", exception.what());
        }
    });
}

void RegionRestrictionChecker::CheckFromSystemInfo() {
    std::optional<std::string> code = SystemRegion::Code();
    // The locale's territory comes as written, so "fr" must become "FR" before the list lookup.
    if (code)
        std::transform(code->begin(), code->end(), code->begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A system that names no territory is stored as NONE, not UNDEFINED, so the check counts as
    // done.
    SetDetectedRegionRestriction(code && IsListed(*code) ? RegionRestriction::GDPR : RegionRestriction::NONE);
}

std::string RegionRestrictionChecker::Endpoint(std::string_view base, std::string_view path) {
    if (base.empty()) return {};
    // The prefix test is case-sensitive. A refused address returns the same empty text as an unset
    // one, so callers move on to their next step.
    if (!base.starts_with("https://")) {
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "A region endpoint must be an https address; it is not used", logContext);
        return {};
    }
    while (base.ends_with('/')) base.remove_suffix(1);
    // Slashes at the end of the base were removed because `path` brings its own, so the two join
    // with exactly one.
    return std::string(base) + std::string(path);
}

void RegionRestrictionChecker::Reset() {
    Requester() = nullptr;
}

}  // namespace Velmora::Platform
