/*
 * Draws the whole fight screen at several window sizes and checks that the HUD leaves the grid
 * free in four situations: at the start, with the hangar open, after a deployment and when paused.
 * Each situation is drawn twice, with the HUD and without it, and the two pictures must agree over
 * the grid's rectangle. The full picture is also compared with a stored reference and checked for
 * legible text. The window size has to be set before the fight is entered, and the situations
 * follow from one another, so their order matters.
 */
#include "8_program/app/FightSceneFixture.h"

#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextLegibility.h"
#include "6_screens/fight/screen/FightSceneViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Velmora::App {
namespace {

using Testing::FightSceneViewsTest;

// Gives two events joined by a comma, without the brackets of an array: Tap("Space") presses Space
// at frame 1 and releases it at frame 2. The key is inserted unescaped, so it must not contain
// quotes.
std::string Tap(const std::string& _key) {
    return R"({"frame": 1, "key": ")" + _key + R"(", "state": "down"}, {"frame": 2, "key": ")" + _key +
           R"(", "state": "up"})";
}

// The composed fight screen drawn by the software renderer at a window size: the grid framed by
// the fight's camera in the space the HUDs leave.
class FightScreenTest : public FightSceneViewsTest, public ::testing::WithParamInterface<Engine::Vector2> {
protected:
    // The base fixture is set up first and the screen size last, still ahead of the test body, so
    // the fight is laid out for the parameter's size. The text engine is reset here and in
    // TearDown so that its state does not pass from one size to the next.
    void SetUp() override {
        FightSceneViewsTest::SetUp();
        Engine::TextEngine::Reset();
        Engine::RenderComponents::Register();
        Engine::Sprite::RegisterLoader();
        Engine::Device::SetScreenSize(Width(), Height());
    }
    void TearDown() override {
        Engine::TextEngine::Reset();
        FightSceneViewsTest::TearDown();
    }
    int Width() const { return static_cast<int>(GetParam().x); }
    int Height() const { return static_cast<int>(GetParam().y); }
    // "Start" at 1280 x 720 becomes "FightScreenStart1280x720", so each situation has a reference
    // of its own for each size.
    std::string Name(const std::string& _state) const {
        return "FightScreen" + _state + std::to_string(Width()) + "x" + std::to_string(Height());
    }

    // The screen's rectangle (x, y from the bottom left, in pixels) that holds every cell of the grid.
    Engine::Rect GridOnScreen(const FightScreen::FightSceneViews& _wiring) const {
        // The bounds start inverted, so the first corner sets all four. If no cell is active they
        // stay that way and the width is negative, which fails the width check in Shoot.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        const float radius = _wiring.Grid()->halfCellSize;
        for (const Fight::HexCellUI* cell : _wiring.Grid()->CellUIs()) {
            if (cell == nullptr || !cell->gameObject().ActiveInHierarchy()) continue;
            for (const Engine::Vector3 corner :
                 {Engine::Vector3{-radius, -radius, 0}, Engine::Vector3{radius, radius, 0}}) {
                const Engine::Vector3 at =
                    _wiring.SpaceCamera()->WorldToScreenPoint(cell->Position() + corner);
                minX = std::min(minX, at.x);
                maxX = std::max(maxX, at.x);
                minY = std::min(minY, at.y);
                maxY = std::max(maxY, at.y);
            }
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }

    // Draws the frame, compares it with its reference, and checks that no HUD pixel lies on the
    // grid: the frame drawn again without the HUD is the same over the grid's rectangle.
    void Shoot(FightScreen::FightSceneViews& _wiring, const std::string& _state) {
        Engine::SoftwareRenderBackend backend(Width(), Height());
        Engine::RenderPass pass(backend);
        pass.Render();
        // This has to be a copy, as the second render draws into the same target and would
        // overwrite it.
        const Engine::Image composed = backend.Target();
        ExpectMatches(backend, Name(_state));
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), composed, Name(_state));

        // Only the HUD objects that were active are noted, so restoring them does not switch on
        // one that the game had hidden.
        std::vector<Engine::GameObject*> hidden;
        for (Engine::GameObject* hud : _wiring.HudObjects()) {
            if (!hud->ActiveSelf()) continue;
            hud->SetActive(false);
            hidden.push_back(hud);
        }
        pass.Render();
        const Engine::Image bare = backend.Target();
        // The HUD is restored before anything is checked, because the test goes on to click on it.
        for (Engine::GameObject* hud : hidden) hud->SetActive(true);
        const Engine::Rect grid = GridOnScreen(_wiring);
        EXPECT_GT(grid.width, Width() * 0.3f) << _state << ": the grid fills the screen's middle";
        EXPECT_GE(grid.x, 0.0f) << _state;
        EXPECT_LE(grid.x + grid.width, static_cast<float>(Width())) << _state;
        int covered = 0;
        // The rectangle is clamped to the picture, so a grid that reaches beyond the screen fails
        // the checks above without pixels being read out of bounds.
        for (int y = std::max(0, static_cast<int>(grid.y));
             y < std::min(Height(), static_cast<int>(grid.y + grid.height)); ++y) {
            for (int x = std::max(0, static_cast<int>(grid.x));
                 x < std::min(Width(), static_cast<int>(grid.x + grid.width)); ++x) {
                // The image's rows run from the top.
                const std::uint8_t* a = composed.Pixel(x, Height() - 1 - y);
                const std::uint8_t* b = bare.Pixel(x, Height() - 1 - y);
                // The three channel differences are added up: 8 + 8 + 8 = 24 is still tolerated,
                // 25 counts as covered.
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24) ++covered;
            }
        }
        EXPECT_EQ(covered, 0) << _state << ": HUD pixels over the grid";
    }

    void ExpectMatches(Engine::SoftwareRenderBackend& _backend, const std::string& _name) {
        const std::filesystem::path reference =
            std::filesystem::path(VELMORA_TEST_DATA_DIR) / (_name + ".png");
        std::string error;
        // An assertion that fails in this method returns only from here, so Shoot still goes on to
        // its grid check.
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(_backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(_backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        // At 1280 x 720 the limit of 0.002 allows about 1843 differing pixels. A failing picture
        // is saved for comparison with the reference.
        if (!d.sameSize || d.differingShare > 0.002) _backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.002) << "the frame drawn is in " << actual;
    }
};

TEST_P(FightScreenTest, TheComposedFightScreenLeavesTheGridToTheFightAtTheStartHangarDeployAndPause) {
    FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    StepFrames(150);  // the first pause's splash has given way to the hint
    Shoot(*wiring, "Start");

    Fight::BattleshipStateUI& hud = *wiring->Hud();
    Fight::DockUI& dockUI = *hud.SquadronsDockUIGroup().DockUIs()[0];
    Click(CenterOf(dockUI.gameObject()));
    StepFrames(40);
    Fight::DeployableCandidatesPanelUI& hangar = hud.SquadronCandidatesPanelUI();
    ASSERT_TRUE(hangar.ShownOrShowing());
    Shoot(*wiring, "HangarOpen");

    ASSERT_FALSE(hangar.Cards().empty());
    Click(CenterOf(hangar.Cards()[0]->gameObject()));
    StepFrames(3);
    // Space starts the fight here, and the same key pauses it again further down.
    PlayEvents(Tap("Space"));
    StepFrames(300);  // the squadron launches and the fight runs five seconds
    ASSERT_TRUE(Fight::Battlefield::IsPlayingNormalSpeed());
    Shoot(*wiring, "AfterDeploy");

    PlayEvents(Tap("Space"));
    StepFrames(30);
    ASSERT_TRUE(Fight::Battlefield::IsPaused());
    Shoot(*wiring, "Paused");
    // A run that writes references has compared nothing with them, so it is reported as skipped
    // and not as passed.
    if (Engine::Testing::UpdatingReferences()) GTEST_SKIP() << "wrote the references";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FightScreenTest,
                         ::testing::Values(Engine::Vector2{1280, 720}, Engine::Vector2{1920, 1080},
                                           Engine::Vector2{1024, 768}),
                         [](const ::testing::TestParamInfo<Engine::Vector2>& _info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is written as, for example, 1024x768.
                             return std::to_string(static_cast<int>(_info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(_info.param.y));
                         });

}  // namespace
}  // namespace Velmora::App
