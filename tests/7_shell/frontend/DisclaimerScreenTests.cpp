/*
 * Draws the beta start and the demo end disclaimer with the software renderer, compares the frames
 * with reference pictures, and checks when the data disclaimer agrees to show. The play mode
 * decides what appears, so both tests force it first; the fixture's TearDown takes the forced mode
 * away again. When references are being updated, the comparison saves the new picture and checks
 * nothing.
 */
#include "FrontEndFixture.h"

#include "7_shell/frontend/DataDisclaimer.h"
#include "7_shell/frontend/EndDisclaimerController.h"
#include "7_shell/frontend/StartDisclaimerController.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextLegibility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::FrontEnd::Testing {
namespace {

// The disclaimer screens of demo and beta builds, drawn with the play mode forced (this build
// plays Normal and never shows them), against their committed references.
class DisclaimerScreenTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        // The same size as the render backend created in the picture test, so the layout fills
        // exactly the frame that is compared.
        Engine::Device::SetScreenSize(1280, 720);
    }
    // An ASSERT here returns from this helper alone: the calling test goes on to its legibility
    // check and unloads its scene.
    void ExpectFrameLooksLike(Engine::SoftwareRenderBackend& _backend, const std::string& _name) {
        const std::filesystem::path reference = std::filesystem::path(VELMORA_TEST_DATA_DIR) / _name;
        std::string error;
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(_backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(_backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        // Saved before the expectations run and only when one of them will fail, so the failure
        // message can point to the picture.
        if (!d.sameSize || d.differingShare > 0.001) _backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.001) << "the frame drawn is in " << actual;
    }
};

TEST_F(DisclaimerScreenTest, TheBetaStartAndTheDemoEndDisclaimersLookAsDesigned) {
    struct Case {
        PlayMode mode;
        bool start;
        const char* reference;
    };
    for (const Case& c : {Case{PlayMode::Beta, true, "StartDisclaimerBeta.png"},
                          Case{PlayMode::Demo, false, "EndDisclaimerDemo.png"}}) {
        SCOPED_TRACE(c.reference);
        // Forced before the controller is added, so the controller starts under the mode of its
        // case.
        FrontEndPlayMode::ForceForTests(c.mode);
        Engine::Scene& screen = Engine::SceneManager::CreateScene("Disclaimer");
        Engine::GameObject& object = screen.CreateGameObject("Disclaimer");
        if (c.start) {
            object.AddComponent<StartDisclaimerController>();
        } else {
            object.AddComponent<EndDisclaimerController>();
        }
        // The cover is off after its fade (0.15 s for the start, 1 s and 0.5 s for the end); only
        // the frame kept is drawn.
        StepFrames(120);
        Engine::SoftwareRenderBackend backend(1280, 720);
        Engine::RenderPass pass(backend);
        pass.Render();
        ExpectFrameLooksLike(backend, c.reference);
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), c.reference);
        // The next case draws whatever is loaded, so this screen must be gone before then.
        Engine::SceneManager::UnloadScene(screen);
        StepFrames(1);
    }
}

// The panel starts opted out, which keeps it hidden in Normal and in Beta alike. The loop ends on
// Beta, and that mode stays forced for the rest of the test, so clearing isOptOut is the one
// change that lets TryShow succeed.
TEST_F(DisclaimerScreenTest, TheDataDisclaimerShowsOnlyInBetaAndOnlyToAPlayerWhoHasNotOptedOut) {
    DataDisclaimer& panel = scene->CreateGameObject("Data").AddComponent<DataDisclaimer>();
    StepFrames(1);
    for (const PlayMode mode : {PlayMode::Normal, PlayMode::Beta}) {
        FrontEndPlayMode::ForceForTests(mode);
        panel.TryShow();
        StepFrames(5);
        EXPECT_EQ(panel.uIGroupManager.Get()->State(), UI::UIGroupManagerState::hidden);
    }
    // Nothing clears the opt-out: shown only once the player is counted in.
    panel.isOptOut = false;
    panel.TryShow();
    StepFrames(60);
    EXPECT_EQ(panel.uIGroupManager.Get()->State(), UI::UIGroupManagerState::shown);
    // Hiding records the panel as seen in the stored settings, and that key makes the next TryShow
    // do nothing although mode and opt-in still allow it.
    panel.Hide();
    EXPECT_TRUE(Engine::StoredSettings::HasKey(DataDisclaimer::SEEN_SETTING));
    StepFrames(60);
    panel.TryShow();
    StepFrames(5);
    EXPECT_EQ(panel.uIGroupManager.Get()->State(), UI::UIGroupManagerState::hidden);
    Engine::StoredSettings::DeleteKey(DataDisclaimer::SEEN_SETTING);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing
