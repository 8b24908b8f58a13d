/*
 * Drives the rating prompt, the play-games sign-in, the achievement reports and the cloud save
 * through scripted fakes, and checks what reaches the fakes and what the services remember. A test
 * installs its fake through a static setter, makes a request, then answers it through the fake or
 * moves time on with PassMinutes or Advance. Some fakes call back inside the request, others hold
 * the callback until the test fires it, which lets a test look at the state in between. The
 * services are reached mostly through static functions, so their state outlasts a single call, and
 * the dialog cases call ResetAll between them.
 */
#include "PlatformTestSupport.h"

#include "3_services/platform/ContiguousPlayTimeTracker.h"
#include "3_services/platform/GooglePlayGamesAchievementHandler.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "2_rules/save/ISerializationErrorHandler.h"
#include "support/LogCapture.h"

#include <deque>
#include <memory>

namespace Velmora::Platform {
namespace {

using Testing::PlatformTest;

// Answers each rating request with the next canned conclusion.
class FakeRatingHandler : public IRatingHandler {
public:
    // This default does not count as having rated, so later prompts stay possible and the test can
    // reach the limit on proposals.
    RatingConclusion answer = RatingConclusion::LikedButDidNotRate;
    int requests = 0;
    int explicitRequests = 0;
    // Answers inside the call, so the effects of a request can be checked as soon as it returns.
    void RequestRating(std::function<void(RatingConclusion)> callback) override {
        ++requests;
        callback(answer);
    }
    void ExplicitRequestRating() override { ++explicitRequests; }
};

// Each refused request is set up so that one missing condition explains it, and the two counters
// are read together: requests tells whether the player was asked, continued whether the caller was
// let go on.
TEST_F(PlatformTest, TheRatingPromptFollowsItsPolicy) {
    FakeRatingHandler handler;
    RatingManager::SetHandler(&handler);
    int continued = 0;
    // The first argument is the forced flag, false here. The continuation must run whether or not
    // a prompt is shown, or a caller waiting on it would be stuck after a refusal.
    auto request = [&continued] { RatingManager::RequestRating(false, [&continued] { ++continued; }); };

    RatingManager::SetChapterWonDuringLastSession(3);
    request();
    EXPECT_EQ(handler.requests, 0) << "before Init nothing prompts";
    EXPECT_EQ(continued, 1);

    RatingManager::Init();
    PassMinutes(9);
    request();
    EXPECT_EQ(handler.requests, 0) << "nine minutes of play";
    PassMinutes(1);
    // The play time now stands at 9 + 1 = 10 minutes, enough for a prompt, so the -1 is what holds
    // this one back.
    RatingManager::SetChapterWonDuringLastSession(-1);
    request();
    EXPECT_EQ(handler.requests, 0) << "after a defeat";

    // Two proposals after any chapter victory, declined.
    for (int i = 0; i < 2; ++i) {
        // Set again in each pass because a shown prompt uses the victory up: the value reads -1
        // after the loop. Chapter 2 is enough for the first two proposals.
        RatingManager::SetChapterWonDuringLastSession(2);
        PassMinutes(10);
        request();
    }
    EXPECT_EQ(handler.requests, 2);
    EXPECT_EQ(RatingManager::NumberOfTimeProposedRatingToPlayer(), 2);
    EXPECT_EQ(RatingManager::ChapterWonDuringLastSession(), -1);

    // The third needs chapter 6; a pause restarts the play time.
    RatingManager::SetChapterWonDuringLastSession(5);
    // Seventy minutes is well past the ten needed, so the refusal comes from chapter 5 being below
    // 6. A play time cut down to its minutes within the hour would still give 10 here.
    PassMinutes(70);  // more than an hour counts too
    request();
    EXPECT_EQ(handler.requests, 2);
    RatingManager::SetChapterWonDuringLastSession(6);
    // No time passes between the return and the request, so the 70 minutes gathered before the
    // pause must be gone for it to be refused.
    Engine::SceneManager::SendApplicationPause(true);
    Engine::SceneManager::SendApplicationPause(false);
    request();
    EXPECT_EQ(handler.requests, 2) << "the return from a pause restarts the count";
    // The chapter is not set again before this request: a refused one leaves the victory in place,
    // and only the ten minutes were wanting.
    PassMinutes(10);
    request();
    EXPECT_EQ(handler.requests, 3);
    RatingManager::SetChapterWonDuringLastSession(6);
    PassMinutes(10);
    request();
    EXPECT_EQ(handler.requests, 3) << "three proposals at most";
    // Nine calls went through the lambda: one before Init, one at nine minutes, one after the
    // defeat, two in the loop, and four since. Three of them prompted, yet all nine continued.
    EXPECT_EQ(continued, 9);

    // A forced request still counts; an explicit one counts nothing and stops the prompts.
    RatingManager::RequestRating(true);
    // The forced request passes the limit of three and takes the count from 3 to 4, with neither a
    // new victory nor more play time.
    EXPECT_EQ(RatingManager::NumberOfTimeProposedRatingToPlayer(), 4);
    RatingManager::ExplicitRequestRating();
    EXPECT_EQ(handler.explicitRequests, 1);
    EXPECT_EQ(RatingManager::NumberOfTimeProposedRatingToPlayer(), 4);
    EXPECT_TRUE(RatingManager::HasAlreadyRatedOrSaidTheyDidntEnjoyTheGame());

    TestSupport::LogCapture log;
    log.Expect("has already been initialized");
    RatingManager::Init();
}

// The first answer picks the second question, and the two answers together pick the conclusion.
// For example, not enjoying and then agreeing asks for feedback, ends in DislikedAndFeedback and
// opens one mail link.
TEST_F(PlatformTest, TheRatingDialogsAnswerWithTheConclusion) {
    const struct {
        bool enjoying, agrees;
        RatingConclusion conclusion;
        const char* secondQuestion;
    } cases[] = {
        {true, true, RatingConclusion::LikedAndRated, "MT:velx.ui.popup.howaboutratingtheapp"},
        {true, false, RatingConclusion::LikedButDidNotRate, "MT:velx.ui.popup.howaboutratingtheapp"},
        {false, true, RatingConclusion::DislikedAndFeedback, "MT:velx.ui.popup.askforfeedbacks"},
        {false, false, RatingConclusion::DislikeAndNoFeedback, "MT:velx.ui.popup.askforfeedbacks"},
    };
    for (const auto& c : cases) {
        // Clears what the case before left behind, the addresses included, so they are set again
        // below in each pass.
        ResetAll();
        std::vector<std::string> opened;
        GooglePlayGamesRatingHandler::SetDeploymentAddresses("https://store.example/app?id=velmora",
                                                             "team@example");
        // The opener keeps a reference to this pass's vector, so each pass has to install its own.
        GooglePlayGamesRatingHandler::SetLinkOpener(
            [&opened](std::string_view url) { opened.emplace_back(url); });
        TestSupport::LogCapture log;
        log.Allow("Unable to find key");
        log.Allow("velx.ui.popup");
        GooglePlayGamesRatingHandler handler;
        // Left empty until the callback runs. An empty optional equals no conclusion, so a
        // callback that never fires fails the comparison below.
        std::optional<RatingConclusion> answer;
        handler.RequestRating([&answer](RatingConclusion conclusion) { answer = conclusion; });
        ASSERT_TRUE(UI::ConfirmPanel::HasPendingQuestion());
        EXPECT_EQ(UI::ConfirmPanel::PendingMessage(), "MT:velx.ui.popup.enjoying.question");
        UI::ConfirmPanel::Answer(c.enjoying);
        EXPECT_EQ(UI::ConfirmPanel::PendingMessage(), c.secondQuestion);
        UI::ConfirmPanel::Answer(c.agrees);
        EXPECT_EQ(answer, c.conclusion);
        EXPECT_EQ(opened.size(), c.agrees ? 1u : 0u);
        if (c.agrees && !c.enjoying) {
            // The subject is percent-encoded: %5B stands for an opening square bracket, so it
            // begins with "[Velmora".
            EXPECT_TRUE(opened[0].starts_with("mailto:team@example?subject=%5BVelmora"));
        }
    }
    // This edition has no addresses: nothing opens.
    ResetAll();
    std::vector<std::string> opened;
    GooglePlayGamesRatingHandler::SetLinkOpener(
        [&opened](std::string_view url) { opened.emplace_back(url); });
    GooglePlayGamesRatingHandler handler;
    handler.ExplicitRequestRating();
    handler.SendFeedbackMail();
    EXPECT_TRUE(opened.empty());
}

// A play-games service that signs in when told to.
class FakePlayGames : public IPlayGamesService {
public:
    bool signedIn = false;
    // Holds the callback of the sign-in under way; a second Authenticate before the answer
    // replaces it.
    std::function<void(SignInStatus)> pending;
    std::vector<std::string> reported;
    void Initialize(bool) override {}
    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(SignInInteractivity, std::function<void(SignInStatus)> done) override {
        pending = std::move(done);
    }
    void SignOut() override { signedIn = false; }
    void ReportProgress(std::string_view id, double) override { reported.emplace_back(id); }
    void ShowAchievementsUI() override {}
    // Ends the sign-in under way, so Authenticate must have come first: calling an empty
    // std::function throws. The signed-in state is set before the callback, which may ask for it,
    // and the pending slot is emptied first so that a callback starting another sign-in does not
    // lose it.
    void Answer(SignInStatus status) {
        signedIn = status == SignInStatus::Success;
        auto done = std::exchange(pending, {});
        done(status);
    }
};

// Follows the remembered choice through a canceled sign-in, a logout without a session, a
// successful sign-in and a real logout.
TEST_F(PlatformTest, SignInIsRememberedAndCountsFailures) {
    FakePlayGames service;
    GooglePlayGamesConnector::SetService(&service);
    Engine::Scene& scene = Engine::SceneManager::CreateScene("test");
    auto& connector = scene.CreateGameObject("connector").AddComponent<GooglePlayGamesConnector>();
    EXPECT_EQ(GooglePlayGamesConnector::Instance(), &connector);
    EXPECT_FALSE(GooglePlayGamesConnector::OfferedToUser());

    std::vector<bool> results;
    connector.Authenticate([&results](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(GooglePlayGamesConnector::RequestedByUser());
    {
        TestSupport::LogCapture log;
        log.Expect("Android sign in went wrong: Canceled");
        service.Answer(SignInStatus::Canceled);
    }
    EXPECT_EQ(GooglePlayGamesConnector::NonSuccessfulAuthAttempts(), 1);
    // A canceled sign-in adds one to the failures and leaves the connector disabled, though
    // RequestedByUser was already set when the request went out.
    EXPECT_FALSE(GooglePlayGamesConnector::Enabled());

    // Turning the toggle off while not signed in changes nothing.
    GooglePlayGamesConnector::SetEnabled(true);
    connector.Logout();
    EXPECT_TRUE(GooglePlayGamesConnector::Enabled());
    // Switched off again so that the Enabled seen after the next sign-in can only come from its
    // success.
    GooglePlayGamesConnector::SetEnabled(false);

    connector.Authenticate([&results](bool ok) { results.push_back(ok); });
    service.Answer(SignInStatus::Success);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_TRUE(GooglePlayGamesConnector::Enabled());
    connector.Logout();
    EXPECT_FALSE(GooglePlayGamesConnector::Enabled());
    EXPECT_FALSE(service.signedIn);
}

TEST_F(PlatformTest, AchievementReportsWaitForTheSignInEvenWhilePaused) {
    FakePlayGames service;
    GooglePlayGamesConnector::SetService(&service);
    auto handler = std::make_shared<GooglePlayGamesAchievementHandler>();
    Achievements::AchievementDefinition first;
    first.SetGPGID("gpg-first");
    Achievements::AchievementDefinition withoutId;

    handler->UnlockAchievement(first);  // not enabled: dropped for good
    GooglePlayGamesConnector::SetEnabled(true);
    service.signedIn = true;
    // The conditions are now met and three seconds go by, so a report kept from the disabled time
    // would show up here.
    Advance(1.0f, 3);
    EXPECT_TRUE(service.reported.empty());

    service.signedIn = false;
    // Stops scaled time, as a paused game does. The retry must wait on unscaled time or the report
    // would never go out.
    Engine::Time::SetTimeScale(0.0f);
    handler->UnlockAchievement(first);
    handler->UnlockAchievement(withoutId);
    Advance(0.4f);
    service.signedIn = true;
    // Being signed in sends nothing by itself; the report goes out at the next retry. That falls
    // between 0.4 and 0.6 seconds after the unlock, and the definition without an id adds nothing
    // to the list.
    EXPECT_TRUE(service.reported.empty());
    Advance(0.2f);
    EXPECT_EQ(service.reported, std::vector<std::string>{"gpg-first"});
    Advance(1.0f, 3);
    EXPECT_EQ(service.reported.size(), 1u) << "reported once";

    // Signing out of the service for good stops the retries.
    service.signedIn = false;
    handler->UnlockAchievement(first);
    // The toggle goes off while a report is waiting, so the sign-in that follows finds nothing
    // left to send.
    GooglePlayGamesConnector::SetEnabled(false);
    service.signedIn = true;
    Advance(1.0f, 3);
    EXPECT_EQ(service.reported.size(), 1u);
}

// A cloud service with scripted answers to fetches.
class FakeCloud : public ICloudSaveHandler {
public:
    bool enabled = true;
    int fetches = 0;
    std::vector<double> fetchTimes;
    // With both this and the data empty, a fetch succeeds but brings no save, which is what makes
    // the manager try again.
    std::optional<std::string> timestamp;
    std::optional<std::string> data;
    std::string Key() const override { return "testCloud"; }
    bool Enabled() const override { return enabled; }
    bool HasCloudSave() const override { return true; }
    void SaveGame(std::string_view, CloudSaveSaveGameCallback callback) override {
        callback(true, 0, "2024-05-01T10:20:30.1234567Z");
    }
    void FetchMostRecentGame(std::string_view, CloudSaveFetchGameCallback callback) override {
        ++fetches;
        fetchTimes.push_back(Engine::Time::UnscaledTime());
        callback(true, 0, timestamp, data, timestamp);
    }
    void DeleteSaveGame(CloudSaveDeleteGameCallback callback) override { callback(true, 0); }
};

class NullErrorHandler : public ISerializationErrorHandler {
public:
    void OnSerializationErrorNotifCb() override {}
    void OnSaveStateLoadErrorConfirmCb(bool) override {}
    void OnRunStateLoadErrorConfirmCb(bool) override {}
    void OnLaterIncompatibleVersionDroppedCb() override {}
};

class WaitingScreen : public ICloudSaveFetchGameCallbackHandler {
public:
    int dismissed = 0;
    int valid = 0;
    NullErrorHandler errors;
    // The reference is to a member, so it is good only as long as the screen itself.
    ISerializationErrorHandler& SerializationErrorHandler() override { return errors; }
    void OnDismissFetchedGameCb() override { ++dismissed; }
    void OnValidFetchedGameCb() override { ++valid; }
};

class RecordingCloudPanel : public ICloudSavePanel {
public:
    int waiting = 0;
    int offers = 0;
    std::function<void(bool)> offer;
    void ShowWaiting(std::string_view, std::string_view, float) override { ++waiting; }
    // Runs the continuation at once, as if the panel had no closing time.
    void DismissWaiting(std::function<void()> closed) override { closed(); }
    void Offer(std::string_view, std::string_view, std::string_view, std::string_view,
               std::function<void(bool)> closed) override {
        ++offers;
        // Kept for the test to call with true to accept the offer or false to decline it.
        offer = std::move(closed);
    }
};

TEST_F(PlatformTest, ACloudFetchRetriesTenSecondsApartThenDismisses) {
    FakeCloud cloud;
    RecordingCloudPanel panel;
    CloudSaveManager::InstallHandlerForTests(&cloud);
    CloudSaveManager::SetPanel(&panel);
    WaitingScreen screen;
    TestSupport::LogCapture log;
    log.Allow("Unable to find key");
    CloudSaveManager::FetchMostRecentGame(&screen, CloudSaveManager::DEFAULT_REMAINING_TRIES, 1.0f);
    // Sixty steps of half a second make 30 seconds, enough for fetches about 0, 10 and 20 seconds
    // after the first and for the dismissal that follows the last.
    Advance(0.5f, 60);
    EXPECT_EQ(cloud.fetches, 3);
    ASSERT_EQ(cloud.fetchTimes.size(), 3u);
    // A fetch can only happen on a step, so it may come up to half a second late; 0.6 leaves room
    // for that.
    EXPECT_NEAR(cloud.fetchTimes[1] - cloud.fetchTimes[0], 10.0, 0.6);
    EXPECT_NEAR(cloud.fetchTimes[2] - cloud.fetchTimes[1], 10.0, 0.6);
    EXPECT_EQ(panel.waiting, 3);
    EXPECT_EQ(screen.dismissed, 1);

    // A disabled service dismisses at once, without a panel.
    cloud.enabled = false;
    CloudSaveManager::FetchMostRecentGame(&screen, 3, 1.0f);
    // Checked with no Advance in between: the dismissal has to come within the call.
    EXPECT_EQ(screen.dismissed, 2);
    EXPECT_EQ(panel.waiting, 3);
}

TEST_F(PlatformTest, DecliningOrAnUnreadableCloudSaveLeavesTheLocalSaveAlone) {
    FakeCloud cloud;
    cloud.timestamp = "2030-01-01T00:00:00Z";
    RecordingCloudPanel panel;
    CloudSaveManager::InstallHandlerForTests(&cloud);
    CloudSaveManager::SetPanel(&panel);
    CloudSaveManager::SetLastCloudSaveTimestamp("2024-01-01T00:00:00Z");
    WaitingScreen screen;
    TestSupport::LogCapture log;
    log.Allow("Unable to find key");

    // A single try, with no data set yet: the timestamp alone is enough for the offer to appear.
    CloudSaveManager::FetchMostRecentGame(&screen, 1, 0.0f);
    Advance(0.1f, 2);
    ASSERT_EQ(panel.offers, 1);
    panel.offer(false);
    EXPECT_EQ(screen.dismissed, 1);
    EXPECT_EQ(CloudSaveManager::LastCloudSaveTimestamp(), "2024-01-01T00:00:00Z");

    // Each bundle breaks at a deeper level: the outer text, the missing profile, the profile's
    // missing version, then the run's version. In the last the profile's version is well formed,
    // yet the bad run drops the whole bundle.
    const struct {
        const char* name;
        const char* data;
    } unreadable[] = {
        {"not a bundle", "garbage"},
        {"no profile", R"({"runStateJson": null})"},
        {"profile without version", R"({"saveStateJson": "{\"x\": 1}"})"},
        {"run with a broken version",
         R"({"saveStateJson": "{\"saveVersion\": \"1.2\"}", "runStateJson": "{\"saveVersion\": \"x\"}"})"},
    };
    for (const auto& c : unreadable) {
        cloud.data = c.data;
        log.Allow("Unable to find key");
        log.Expect("cannot be read and is dropped");
        CloudSaveManager::FetchMostRecentGame(&screen, 1, 0.0f);
        Advance(0.1f, 2);
        panel.offer(true);
        EXPECT_EQ(screen.valid, 0) << c.name;
        // Settles the expected line within its own case, so one bundle's message cannot stand in
        // for another's.
        log.Verify();
    }
    // One dismissal for the declined offer and one for each of the four unreadable bundles.
    EXPECT_EQ(screen.dismissed, 5);
    EXPECT_EQ(CloudSaveManager::LastCloudSaveTimestamp(), "2024-01-01T00:00:00Z");
}

// Whatever form is written, the value reads back in one form. For example, 12:20:30.5 at +02:00
// loses two hours and its fraction and reads 10:20:30Z; a time without a zone is taken as UTC, and
// repeated Z marks count as one.
TEST_F(PlatformTest, TheCloudTimestampIsKeptInUtcWithoutFraction) {
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"2024-05-01T10:20:30.1234567Z", "2024-05-01T10:20:30Z"},
        {"2024-05-01T10:20:30", "2024-05-01T10:20:30Z"},
        {"2024-05-01T12:20:30.5+02:00", "2024-05-01T10:20:30Z"},
        {"2024-05-01T10:20:30ZZZ", "2024-05-01T10:20:30Z"},
    };
    for (const auto& c : cases) {
        CloudSaveManager::SetLastCloudSaveTimestamp(c.written);
        EXPECT_EQ(CloudSaveManager::LastCloudSaveTimestamp(), c.read) << c.written;
    }
    // Goes past the setter into the stored settings, which shows that reading normalizes too and
    // not just writing.
    Engine::StoredSettings::SetString("lastCloudSaveTimestamp", "2024-05-01T10:20:30.1234567Z");
    EXPECT_EQ(CloudSaveManager::LastCloudSaveTimestamp(), "2024-05-01T10:20:30Z");
    Engine::StoredSettings::DeleteKey("lastCloudSaveTimestamp");
    // With nothing stored, the earliest date comes back, so any real cloud save is later.
    EXPECT_EQ(CloudSaveManager::LastCloudSaveTimestamp(), "0001-01-01T00:00:00Z");

    // No handler in this edition: no cloud save, and a save counts as done now.
    EXPECT_FALSE(CloudSaveManager::HasCloudSave());
    EXPECT_EQ(CloudSaveManager::HandlerKey(), "gameCenter");
    TestSupport::LogCapture log;
    CloudSaveManager::Save("{}");
    // This is the moment the test clock stands at, 1,700,000,000 seconds after the Unix epoch.
    EXPECT_EQ(CloudSaveManager::LastCloudSaveTimestamp(), "2023-11-14T22:13:20Z");
}

}  // namespace
}  // namespace Velmora::Platform
