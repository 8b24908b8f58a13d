/*
 * Runs the splash screen controller through its desktop and mobile starts and checks when it asks
 * for the root. Splash() builds the controller with its text and button, and a fake downloader
 * stands in for the expansion file service. The desktop result is read right after activation,
 * while the mobile ones need stepped frames.
 */
#include "1_foundation/ui/SplashScreenController.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Time.h"

namespace Velmora::UI {
namespace {

// Answers with fixed paths; clearing present makes the main expansion file look missing, and
// fetches counts the requests.
class FakeDownloader : public IExpansionFileDownloader {
public:
    void SetPublicKey(std::string_view) override {}
    std::optional<std::string> ExpansionFilePath() override { return std::string("/obb"); }
    std::optional<std::string> MainExpansionFilePath() override {
        return present ? std::optional<std::string>("/obb/main.obb") : std::nullopt;
    }
    std::string ExpectedMainFilePath() override { return "/obb/main.obb"; }
    void Fetch() override { ++fetches; }
    bool present = true;
    int fetches = 0;
};

class SplashScreenTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        SplashScreenController::SetDownloader(&downloader);
    }
    void TearDown() override {
        // The controller was given the address of a fixture member, so the pointer is cleared
        // before that member is destroyed.
        SplashScreenController::SetDownloader(nullptr);
        WidgetFixture::TearDown();
    }
    SplashScreenController& Splash(std::vector<std::string> required = {"fonts/Fonts.json"}) {
        auto& object = NewObject("SplashScreen");
        // The object stays inactive until its fields are set, so the controller finds its required
        // files, text and button in place when activation starts it.
        object.SetActive(false);
        auto& splash = object.AddComponent<SplashScreenController>();
        splash.requiredDataFiles = std::move(required);
        splash.OBBIssueText = &object.CreateChild("Issue").AddComponent<Engine::UIText>();
        auto& button = object.CreateChild("Continue").AddComponent<Engine::Button>();
        button.gameObject().CreateChild("Label").AddComponent<Engine::UIText>();
        splash.continueAfterOBBDownloadButton = &button;
        object.SetActive(true);
        return splash;
    }
    FakeDownloader downloader;
};

TEST_F(SplashScreenTest, DesktopStartsAtOnceOrNamesTheMissingDataFiles) {
    EXPECT_TRUE(Splash().RootRequested());
    logCapture.Expect("data files are missing");
    SplashScreenController& broken = Splash({"fonts/Fonts.json", "definitions/Missing.json"});
    EXPECT_FALSE(broken.RootRequested());
    // The issue text must name the absent file; the file that exists is passed along with it in
    // the same list.
    EXPECT_NE(broken.OBBIssueText->Text().find("definitions/Missing.json"), std::string::npos);
    EXPECT_TRUE(broken.OBBIssueText->gameObject().ActiveSelf());
}

TEST_F(SplashScreenTest, MobileWaitsHalfASecondOfRealTimeEvenWhilePaused) {
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    // Game time stands still at scale 0, so a wait counted in game time would never end. The half
    // second must run out between the 20th and the 40th frame.
    Engine::Time::SetTimeScale(0.0f);
    SplashScreenController& splash = Splash();
    StepFrames(20);
    EXPECT_FALSE(splash.RootRequested());
    StepFrames(20);
    EXPECT_TRUE(splash.RootRequested());
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SplashScreenTest, AMissingExpansionFileIsFetchedAndThePlayerContinuesOnce) {
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    downloader.present = false;
    SplashScreenController& splash = Splash();
    // Steps 360 frames, long enough for repeated requests to show up in the count, which must stay
    // at 1.
    StepFrames(60 * 6);
    EXPECT_EQ(downloader.fetches, 1);
    EXPECT_FALSE(splash.RootRequested());
    ASSERT_TRUE(splash.continueAfterOBBDownloadButton->gameObject().ActiveSelf());
    // Raises the click directly, without a pointer. The button must then refuse further input, so
    // the player can't continue twice.
    splash.continueAfterOBBDownloadButton->onClick.Raise();
    EXPECT_TRUE(splash.RootRequested());
    EXPECT_FALSE(splash.continueAfterOBBDownloadButton->interactable);
}

}  // namespace
}  // namespace Velmora::UI
