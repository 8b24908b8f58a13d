/*
 * Exercises three steps around the player's privacy: storing the consent and telling the
 * registered handlers, working out which restriction the region brings, and starting attribution
 * only after an opt-in. Network answers come from a queue in FakeRequester, which calls back
 * before Get returns, so the result is there as soon as CheckEEA is done. The services keep their
 * state in statics, so the region cases reset them before each pass.
 */
#include "PlatformTestSupport.h"

#include "3_services/platform/AppsFlyerObjectCustomScript.h"
#include "3_services/platform/NullAttributionSdk.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "support/LogCapture.h"

#include <deque>

namespace Velmora::Platform {
namespace {

using Testing::PlatformTest;

class CountingHandler : public IDataProcessingHandler {
public:
    std::vector<bool> told;
    void UpdateOptIn(bool optIn) override { told.push_back(optIn); }
};

// Answers each request with the next canned answer, at once.
class FakeRequester : public IHttpRequester {
public:
    std::deque<HttpResponse> answers;
    std::vector<std::string> urls;
    void Get(std::string_view url, float, std::function<void(const HttpResponse&)> done) override {
        urls.emplace_back(url);
        // An empty queue gives a default response, the same value the cases use for having no
        // network.
        HttpResponse answer = answers.empty() ? HttpResponse{} : answers.front();
        // Taken off the queue before the callback runs, because a callback that sends the next
        // request must find the next answer in front.
        if (!answers.empty()) answers.pop_front();
        done(answer);
    }
};

HttpResponse Ok(std::string body) {
    return HttpResponse{false, 200, std::move(body), {}};
}

// Acknowledged says that the player has answered, OptIn what the answer was: after a refusal the
// first stays true.
TEST_F(PlatformTest, ConsentIsStoredAndToldOnceToEachHandler) {
    EXPECT_FALSE(DataProcessingManager::Acknowledged());
    EXPECT_FALSE(DataProcessingManager::OptIn());
    CountingHandler handler;
    DataProcessingManager::RegisterHandler(&handler);
    // Registered twice on purpose: the single entry expected in told shows that the second call
    // adds nothing.
    DataProcessingManager::RegisterHandler(&handler);
    DataProcessingManager::SetOptIn(true);
    EXPECT_EQ(handler.told, std::vector<bool>{true});
    EXPECT_TRUE(DataProcessingManager::Acknowledged());
    // The save error reports look at this same key for the player's agreement.
    EXPECT_EQ(Engine::StoredSettings::GetInt("dataProcessingOn"), 1);

    // The manager holds the address of a local, and a handler taken out must not hear of the
    // refusal that follows.
    DataProcessingManager::UnregisterHandler(&handler);
    DataProcessingManager::SetOptIn(false);
    EXPECT_EQ(handler.told.size(), 1u);
    EXPECT_TRUE(DataProcessingManager::Acknowledged());

    TestSupport::LogCapture log;
    log.Expect("Handler should not be null");
    DataProcessingManager::RegisterHandler(nullptr);
}

// The consent endpoint is asked first, then geolocation, then the system region. In the California
// case the system region FR alone would give GDPR, so COPPA proves that geolocation decided. Lower
// case matters for geolocation only: "fr" from the system is matched, "de" from the answer is not.
TEST_F(PlatformTest, TheRegionCheckFallsThroughToTheSystemRegion) {
    const struct {
        const char* name;
        std::vector<HttpResponse> answers;  // consent endpoint, then geolocation
        std::optional<std::string> systemRegion;
        RegionRestriction region;
    } cases[] = {
        {"no network, listed country", {HttpResponse{}, HttpResponse{}}, "fr", RegionRestriction::GDPR},
        {"no network, other country", {HttpResponse{}, HttpResponse{}}, "US", RegionRestriction::NONE},
        {"no network, no region", {HttpResponse{}, HttpResponse{}}, std::nullopt, RegionRestriction::NONE},
        {"consent endpoint says EEA",
         {Ok(R"({"is_request_in_eea_or_unknown": true})")},
         "US",
         RegionRestriction::GDPR},
        {"California",
         {Ok(R"({"is_request_in_eea_or_unknown": false})"),
          Ok(R"({"country_code": "US", "country_code3": "USA", "region": "California"})")},
         "FR",
         RegionRestriction::COPPA},
        {"elsewhere in the USA",
         {Ok(R"({"is_request_in_eea_or_unknown": false})"),
          Ok(R"({"country_code": "US", "country_code3": "USA", "region": "Oregon"})")},
         "FR",
         RegionRestriction::NONE},
        {"a listed code in lower case is not matched",
         {HttpResponse{}, Ok(R"({"country_code": "de", "country_code3": "DEU", "region": "Bayern"})")},
         "FR",
         RegionRestriction::NONE},
        {"a broken answer ends with the system region",
         {HttpResponse{}, Ok("{not json")},
         "IT",
         RegionRestriction::GDPR},
    };
    for (const auto& c : cases) {
        // Clears the region found by the case before, and must precede the two overrides, which it
        // would undo.
        ResetAll();
        FakeRequester requester;
        requester.answers.assign(c.answers.begin(), c.answers.end());
        RegionRestrictionChecker::SetRequester(&requester);
        SystemRegion::SetOverride(c.systemRegion);
        RegionRestrictionChecker checker;
        checker.consentEndpoint = "https://consent.example";
        checker.geolocationEndpoint = "https://geo.example/";
        TestSupport::LogCapture log;
        log.Allow("could not be read");
        checker.CheckEEA();
        EXPECT_EQ(RegionRestrictionChecker::DetectedRegionRestriction(), c.region) << c.name;
        EXPECT_TRUE(RegionRestrictionChecker::RegionRestrictionChecked()) << c.name;
        // Stops here if nothing was requested, as the next line reads the first address.
        ASSERT_FALSE(requester.urls.empty()) << c.name;
        EXPECT_EQ(requester.urls[0], "https://consent.example/getconfig/pubvendors") << c.name;
    }
}

// With no endpoint set, the system region decides alone, and "gb" in lower case is still matched.
// The result is stored under its name.
TEST_F(PlatformTest, ThisEditionChecksTheRegionWithoutAnyRequest) {
    EXPECT_EQ(RegionRestrictionChecker::DetectedRegionRestriction(), RegionRestriction::UNDEFINED);
    FakeRequester requester;
    RegionRestrictionChecker::SetRequester(&requester);
    SystemRegion::SetOverride("gb");
    RegionRestrictionChecker checker;  // no endpoint configured
    checker.CheckEEA();
    EXPECT_TRUE(requester.urls.empty());
    EXPECT_EQ(Engine::StoredSettings::GetString("regionChecked"), "GDPR");

    // A plain-text endpoint is refused, not called.
    checker.consentEndpoint = "http://consent.example";
    TestSupport::LogCapture log;
    log.Expect("must be an https address");
    checker.CheckEEA();
    // Still empty after the second check: the address was turned down before any request.
    EXPECT_TRUE(requester.urls.empty());

    // A stored name that matches no restriction reads as not yet checked.
    Engine::StoredSettings::SetString("regionChecked", "SOMEWHERE");
    EXPECT_EQ(RegionRestrictionChecker::DetectedRegionRestriction(), RegionRestriction::UNDEFINED);
    // The region is the part between the underscore and the dot; "C.UTF-8" has none.
    EXPECT_EQ(SystemRegion::FromLocale("fr_FR.UTF-8"), "FR");
    EXPECT_EQ(SystemRegion::FromLocale("C.UTF-8"), std::nullopt);
}

TEST_F(PlatformTest, AttributionStartsOnlyOnceThePlayerOptsIn) {
    NullAttributionSdk sdk;
    // Set before the frame below, in which the script's Start runs.
    AppsFlyerObjectCustomScript::SetSdk(&sdk);
    Engine::Scene& scene = Engine::SceneManager::CreateScene("test");
    auto& script = scene.CreateGameObject("attribution").AddComponent<AppsFlyerObjectCustomScript>();
    Engine::SceneManager::StepUpdate();  // Start
    EXPECT_FALSE(script.SdkStarted()) << "unanswered";

    // No further frame is stepped from here on: the script hears of each answer directly through
    // SetOptIn.
    DataProcessingManager::SetOptIn(false);
    EXPECT_FALSE(script.SdkStarted()) << "declined";
    DataProcessingManager::SetOptIn(true);
    EXPECT_TRUE(script.SdkStarted());
    // The options screen's opt-out anonymises at once.
    DataProcessingManager::SetOptIn(false);
    EXPECT_EQ(sdk.Calls().back(), "anonymize:1");
    int starts = 0;
    // Each comparison adds 0 or 1, so this counts the starts: one opt-in between two refusals must
    // give exactly one.
    for (const std::string& call : sdk.Calls()) starts += call == "start";
    EXPECT_EQ(starts, 1);
    // The scene lives on until TearDown, while sdk ends with this function, so the script must
    // lose the pointer first.
    AppsFlyerObjectCustomScript::SetSdk(nullptr);
}

}  // namespace
}  // namespace Velmora::Platform
