/*
 * Draws the shortcut lists and the build overlay with the software renderer and compares each
 * picture with a stored PNG. A test sets up its scene, steps two frames and passes a reference
 * name to ExpectDrawnLike, which either compares or, in update mode, rewrites the reference.
 * Whatever could change the picture, such as platform, seed, build text and system description, is
 * fixed first.
 */
#include "7_shell/frontend/debug/DebugLayerFixture.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextLegibility.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Velmora::Platform::DebugTesting {
namespace {

// The developer layer's two list kinds and the build overlay, drawn by the software renderer
// against their committed references.
class DebugScreenshotTest : public DebugLayerFixture {
protected:
    void SetUp() override {
        DebugLayerFixture::SetUp();
        // This must match the size of the backend below and of the stored pictures, or the size
        // check fails.
        Engine::Device::SetScreenSize(1280, 720);
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on and still does its
    // cleanup.
    void ExpectDrawnLike(const std::string& _name) {
        Engine::SoftwareRenderBackend backend(1280, 720);
        Engine::RenderPass pass(backend);
        pass.Render();
        const std::filesystem::path reference = std::filesystem::path(VELMORA_TEST_DATA_DIR) / _name;
        std::string error;
        // In update mode the picture is written and nothing is compared, the legibility check
        // included.
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        // The limit of 0.001 is about 921 of the 921,600 pixels in a 1280 by 720 picture. The
        // drawn frame is saved before the checks so that the path in the failure message leads to
        // a file.
        if (!d.sameSize || d.differingShare > 0.001) backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.001) << "the frame drawn is in " << actual;
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), _name);
    }
};

TEST_F(DebugScreenshotTest, TheTextListsOfTheDesktopAndTheButtonListsOfPhones) {
    for (const auto& [platform, reference] : {std::pair{"pg:desktop", "DebugShortcutsText.png"},
                                              std::pair{"pg:mobile", "DebugShortcutsButtons.png"}}) {
        SCOPED_TRACE(reference);
        // The platform has to be set before Start, because the layer builds text or button lists
        // to suit it.
        Tools::PlatformOverride::ApplyOverrideText(platform);
        DebugShortcuts::ResetStatics();
        DebugShortcuts& layer = Start();
        layer.ShowShortcuts();
        StepFrames(2);
        ExpectDrawnLike(reference);
        Engine::SceneManager::Reset();
        // The reset removed the old scene, so the next pass needs a new one to put its layer in.
        scene = &Engine::SceneManager::CreateScene("Screen");
        layerObject = nullptr;
    }
}

TEST_F(DebugScreenshotTest, TheBuildOverlayOverARun) {
    BuildManifest::SetManifestText(R"({"cloudBuildTargetName": "default", "buildNumber": "1"})");
    // Fixed so that the picture is the same on whatever machine draws it.
    BuildManifest::OverrideOsDescription("Linux");
    GameState::StartNewRun(7);
    GameState::CurrentRunState()->SetBattleShip("player-empire", {});
    GameState::SetCurrentScene(SceneName::Navigation, false);
    DebugShortcuts& layer = StartAuthorised();
    // The overlay is visible only while the layer is on, so without this chord the picture would
    // lack it.
    Activate(layer);
    scene->CreateGameObject("Overlay").AddComponent<BuildManifest>();
    StepFrames(2);
    ExpectDrawnLike("BuildOverlay.png");
    GameState::SetCurrentScene(SceneName::none, false);
    BuildManifest::SetManifestText("");
    // Both overrides are static and outlast the scene, so they are taken back here.
    BuildManifest::OverrideOsDescription(std::nullopt);
}

}  // namespace
}  // namespace Velmora::Platform::DebugTesting
