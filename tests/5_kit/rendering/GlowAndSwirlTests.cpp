/*
 * These tests draw small scenes in software and check glow, swirl, dimming and the low-resolution
 * camera by reading pixels and material values. MakeScene sets up a camera over a white square on
 * black, a test adds the component it wants to that scene, and Draw steps a frame and renders it.
 * Post passes, the objects registered for on-demand glow and the shared render target are static
 * state, so the fixture clears them around the tests. Pixel positions follow from the camera's
 * fixed size, which is why the helpers compute them from the picture's height.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/ObjectGlowDimmer.h"
#include "5_kit/rendering/OnDeviceDisplayCamera.h"
#include "5_kit/rendering/OnDeviceRenderCamera.h"
#include "5_kit/rendering/SceneGlow.h"
#include "5_kit/rendering/SceneSwirl.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CameraPostPass.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace Velmora::Rendering {
namespace {

// A camera looking at a bright square on black, drawn by the software backend.
class GlowAndSwirlTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The swirl reads its per-platform setting through the content's fallbacks.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        SceneGlow::ResetOnDemand();
        OnDeviceRenderCamera::Reset();
    }
    // The scene goes first, taking its components with it, and the static registries they use are
    // cleared after that.
    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::CameraPostPasses::Reset();
        SceneGlow::ResetOnDemand();
        OnDeviceRenderCamera::Reset();
        EngineFixture::TearDown();
    }
    // Sets the scene up for one picture size. An orthographic size of 20 makes the view 40 units
    // high, so the square of 8 units covers a fifth of the height at any resolution;
    // RedBesideTheSquare relies on this.
    Engine::Camera& MakeScene(int _width, int _height) {
        // Backend and device must be given the same size, because the drawing goes to the one
        // while components may ask the other for the screen.
        backend.Resize(_width, _height);
        Engine::Device::SetScreenSize(_width, _height);
        scene = &Engine::SceneManager::CreateScene("Glow");
        cameraObject = &scene->CreateGameObject("Camera");
        Engine::Camera& camera = cameraObject->AddComponent<Engine::Camera>();
        camera.transform().SetPosition({0, 0, -10});
        camera.orthographic = true;
        camera.orthographicSize = 20.0f;
        camera.backgroundColor = {0, 0, 0, 1};
        square = &scene->CreateGameObject("Square");
        Engine::VectorShapeStyle fill;
        fill.filled = true;
        fill.stroked = false;
        fill.fillColor = {1, 1, 1, 1};
        square->AddComponent<Engine::VectorShapeRenderer>().Add(
            Engine::VectorShape::Rectangle({0, 0, 0}, 8, 8, fill));
        return camera;
    }
    // The frame is stepped before rendering, so fields a test has just changed go through the
    // components' updates first. The result refers to the backend's own target, so numbers must be
    // read out before the next call.
    const Engine::Image& Draw() {
        StepFrames(1);
        Engine::RenderPass pass(backend);
        pass.Render();
        return backend.Target();
    }
    // Red of the pixel `_offset` pixels right of the square's right edge, on the middle row.
    int RedBesideTheSquare(const Engine::Image& _image, int _offset) const {
        // The square reaches 4 units right of the centre, out of 40 for the height. At 1280 x 720
        // that is 72 pixels, which puts the edge at 640 + 72 = 712.
        const int edge = _image.width / 2 + _image.height * 4 / 40;
        return _image.Pixel(edge + _offset, _image.height / 2)[0];
    }

    Engine::SoftwareRenderBackend backend{64, 64};
    Engine::Scene* scene = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    Engine::GameObject* square = nullptr;
};

TEST(SceneGlowDownScale, TheShrunkGlowStaysAtLeast640PixelsWide) {
    struct DownScaleCase {
        int downScale, width, expected;
    };
    // The divisor is lowered until the shrunk width is at least 640: 1920 / 4 is 480, so 3 is
    // used, while 2560 / 4 is exactly 640 and stays at 4. It does not go below 1, so a picture of
    // 300 or 320 pixels keeps its own width, and 0 or a negative divisor also gives 1.
    const DownScaleCase cases[] = {
        {4, 1920, 3}, {4, 1280, 2},  {4, 2560, 4}, {2, 800, 1},
        {0, 1920, 1}, {-3, 1920, 1}, {1, 300, 1},  {4, 320, 1},
    };
    for (const DownScaleCase& c : cases) {
        EXPECT_EQ(SceneGlow::AdjustedDownScale(c.downScale, c.width), c.expected)
            << c.downScale << " at " << c.width << " px";
    }
}

TEST_F(GlowAndSwirlTest, TheGlowBleedsLightAroundBrightPartsAndPassesTheFrameWithNothingToAdd) {
    MakeScene(1280, 720);
    // Without the component the pixel next to the square is black, so red found there later must
    // come from the glow.
    const int plain = RedBesideTheSquare(Draw(), 6);
    EXPECT_EQ(plain, 0);
    SceneGlow& glow = cameraObject->AddComponent<SceneGlow>();
    Draw();
    EXPECT_EQ(RedBesideTheSquare(backend.Target(), 6), 0)
        << "all three amounts 0: the frame passes unchanged";
    ASSERT_NE(glow.GlowBaseRenderTexture(), nullptr);
    EXPECT_EQ(glow.GlowBaseRenderTexture()->Width(), 1280);
    // 2 is the largest divisor that fits this width, since 1280 / 3 would fall under 640.
    EXPECT_EQ(glow.downScale, 2) << "1280 / 2 = 640";
    glow.blurIterations = 2;
    glow.blurSize = 2.0f;
    glow.glowIterations = 1;
    const Engine::Image& glowing = Draw();
    EXPECT_EQ(glow.ShrunkGlow().width, 640);
    EXPECT_GT(RedBesideTheSquare(glowing, 6), 0) << "light bleeds past the edge";
    EXPECT_GT(RedBesideTheSquare(glowing, 2), RedBesideTheSquare(glowing, 10))
        << "and fades with the distance";
    glow.glowIterations = 2;
    // The red value is stored as a number because the next Draw reuses the picture it came from.
    const int twice = RedBesideTheSquare(Draw(), 6);
    glow.glowIterations = 1;
    EXPECT_GT(twice, RedBesideTheSquare(Draw(), 6)) << "each iteration adds the glow again";
    EXPECT_EQ(glow.GlowCamera()->gameObject().Name(), SceneGlow::GLOW_CAMERA_NAME);
    EXPECT_FALSE(glow.GlowCamera()->Enabled()) << "the glow camera is drawn by hand only";
}

TEST_F(GlowAndSwirlTest, OnDemandTheGlowSeesOnlyTheRegisteredObjectsAndPutsTheirLayersBack) {
    MakeScene(640, 360);
    SceneGlow& glow = cameraObject->AddComponent<SceneGlow>();
    glow.onDemandOnly = true;
    glow.blurIterations = 1;
    glow.blurSize = 4.0f;
    glow.glowIterations = 1;
    EXPECT_EQ(RedBesideTheSquare(Draw(), 2), 0) << "nothing registered: nothing glows";
    // A layer other than the glow's own, so the check further down can tell whether it was put
    // back.
    square->SetLayer(5);
    SceneGlow::RegisterOnDemandGameObject(*square);
    // The second registration of the same object must not add another entry, or one unregister
    // call would leave it glowing.
    SceneGlow::RegisterOnDemandGameObject(*square);
    EXPECT_EQ(SceneGlow::OnDemandCount(), 1u);
    EXPECT_GT(RedBesideTheSquare(Draw(), 2), 0);
    EXPECT_EQ(square->Layer(), 5) << "back on its layer after the glow";
    // The glow camera sees just the isolation layer. Registered objects are moved there while it
    // draws and then returned, which keeps the others out of the glow.
    EXPECT_EQ(glow.GlowCamera()->cullingMask, 1u << SceneGlow::ISOLATION_LAYER);
    SceneGlow::UnregisterOnDemandGameObject(*square);
    EXPECT_EQ(RedBesideTheSquare(Draw(), 2), 0);
}

TEST_F(GlowAndSwirlTest, TheSwirlTintsAroundTheCentreUnlessItsAmountIsNegative) {
    MakeScene(200, 100);
    // With the square hidden the picture is black, so red can come from the swirl alone.
    square->SetActive(false);
    SceneSwirl& swirl = cameraObject->AddComponent<SceneSwirl>();
    swirl.swirlColor = {1, 0, 0, 1};
    swirl.swirlRadius = 1.0f;
    swirl.fadingRadiusIn = 0.2f;
    swirl.fadingRadiusOut = 0.8f;
    // An amount, whether the swirl draws with it, and the red expected at the centre.
    struct SwirlCase {
        float amount;
        bool drawn;
        int centreRed;
    };
    // The negative amount has to come first: the same swirl is used throughout, and once an amount
    // has been written its material property exists. An amount of 0 still counts as drawn; just a
    // negative one holds the pass back.
    for (const SwirlCase c :
         {SwirlCase{-1.0f, false, 0}, SwirlCase{0.0f, true, 0}, SwirlCase{1.0f, true, 0}}) {
        SCOPED_TRACE(c.amount);
        swirl.swirlAmount = c.amount;
        const Engine::Image& image = Draw();
        EXPECT_EQ(swirl.SwirlMaterial().properties.GetFloat("_SwirlPercent").has_value(),
                  c.drawn || c.amount >= 0);
        if (c.drawn) {
            EXPECT_EQ(swirl.SwirlMaterial().properties.GetFloat("_SwirlPercent").value_or(-9), c.amount);
        }
        EXPECT_EQ(image.Pixel(100, 50)[0], c.centreRed) << "the centre is clear inside fadingRadiusIn";
        // This corner lies 98 pixels across and 48 down from the centre, about 2.2 units of the
        // radii, well past the swirl.
        EXPECT_EQ(image.Pixel(2, 2)[0], 0) << "outside the swirl's disc";
    }
    swirl.swirlAmount = 1.0f;
    // Half the picture's height, 50 pixels, is one unit of the radii: the ring just past the clear
    // centre is tinted most and fades out towards fadingRadiusOut.
    EXPECT_GT(Draw().Pixel(100 + 22, 50)[0], 100);
    // 22 pixels are 0.44 units and 35 pixels 0.7, both between the clear radius of 0.2 and the
    // outer 0.8, with the second nearer to the end of the fade.
    EXPECT_GT(Draw().Pixel(100 + 22, 50)[0], Draw().Pixel(100 + 35, 50)[0]) << "fading out from the centre";
    EXPECT_FALSE(swirl.SwirlMaterial().IsKeywordEnabled(SceneSwirl::MANUAL_GLOW_KEYWORD));
}

// Coming out of a jump the clear radius grows from 0 to the fading radius: the view is revealed
// from the centre outward, through a soft rim, until no tint is left. Half the picture's height, 50
// pixels, is one unit of the radii.
TEST_F(GlowAndSwirlTest, TheSwirlClearsFromTheCentreOutwardAsItsClearRadiusGrows) {
    MakeScene(200, 100);
    square->SetActive(false);
    SceneSwirl& swirl = cameraObject->AddComponent<SceneSwirl>();
    swirl.swirlColor = {1, 0, 0, 1};
    swirl.swirlAmount = 1.0f;
    swirl.swirlRadius = 2.0f;
    swirl.fadingRadiusOut = 1.0f;
    // A clear radius, the red expected at the centre to within 1, and whether tint remains on the
    // row to its right.
    struct ClearCase {
        float clearRadius;
        int centreRed;
        bool tintLeft;
    };
    // The clear radius runs from 0 to 1, the value of fadingRadiusOut. At 0 the centre is almost
    // fully red, and at 1 the two radii meet and nothing is left to tint.
    for (const ClearCase c : {ClearCase{0.0f, 251, true}, ClearCase{0.3f, 0, true}, ClearCase{0.6f, 0, true},
                              ClearCase{0.8f, 0, true}, ClearCase{1.0f, 0, false}}) {
        SCOPED_TRACE(c.clearRadius);
        swirl.fadingRadiusIn = c.clearRadius;
        const Engine::Image& image = Draw();
        EXPECT_NEAR(image.Pixel(100, 50)[0], c.centreRed, 1);
        int previous = image.Pixel(100, 50)[0];
        int strongest = 0;
        // Walks the middle row from the centre to the right border, remembering the pixel before
        // to measure steps and the strongest red to tell whether tint is left.
        for (int x = 101; x < 200; ++x) {
            const int red = image.Pixel(x, 50)[0];
            // One pixel is taken off to allow for rounding at the rim. With a clear radius of 0.3,
            // or 15 pixels, the ones closer than 14 must be black, so x = 101 to 113.
            if (static_cast<float>(x - 100) < c.clearRadius * 50.0f - 1.0f) {
                EXPECT_EQ(red, 0) << "cleared at " << x;
            }
            // A step of at most 24 out of 255 between neighbours is what counts as a soft rim.
            EXPECT_LE(std::abs(red - previous), 24) << "a hard edge at " << x;
            strongest = std::max(strongest, red);
            previous = red;
        }
        EXPECT_EQ(strongest > 0, c.tintLeft);
    }
}

// Dim limits its value to 0 to 1, so 1.7 becomes 1 and -1 becomes 0, while 0.4 passes as it is.
TEST_F(GlowAndSwirlTest, TheDimmerClampsAndWritesItsRenderersBlockAndKeywords) {
    MakeScene(64, 64);
    ObjectGlowDimmer& dimmer = square->AddComponent<ObjectGlowDimmer>();
    dimmer.Dim(1.7f);
    EXPECT_EQ(dimmer.dimGlow, 1.0f);
    dimmer.Dim(-1.0f);
    EXPECT_EQ(dimmer.dimGlow, 0.0f);
    dimmer.Dim(0.4f);
    dimmer.glowOnly = true;
    // The dim value and the keywords are read after a drawn frame, from the renderer's block and
    // its active material rather than from the component.
    Draw();
    const auto* renderer = square->GetComponent<Engine::VectorShapeRenderer>();
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_DimGlow").value_or(-1.0f), 0.4f);
    ASSERT_NE(renderer->ActiveMaterial(), nullptr);
    // With glowOnly set, the high-pass keyword is on and the direct-colour one stays off.
    EXPECT_TRUE(renderer->ActiveMaterial()->IsKeywordEnabled(ObjectGlowDimmer::HIGH_PASS_ONLY_KEYWORD));
    EXPECT_FALSE(
        renderer->ActiveMaterial()->IsKeywordEnabled(ObjectGlowDimmer::HIGH_PASS_DIRECT_COLOR_KEYWORD));
}

TEST_F(GlowAndSwirlTest, TheDisplayCameraShowsTheSharedTargetScaledToItsScreen) {
    Engine::Camera& display = MakeScene(160, 90);
    // Set before the low-resolution camera exists; half of 160 pixels gives the width of 80
    // checked below.
    OnDeviceRenderCamera::SetRenderRatio(0.5f);
    Engine::GameObject& low = scene->CreateGameObject("LowResolutionCamera");
    Engine::Camera& lowCamera = low.AddComponent<Engine::Camera>();
    lowCamera.transform().SetPosition({0, 0, -10});
    lowCamera.orthographic = true;
    lowCamera.orthographicSize = 20.0f;
    lowCamera.backgroundColor = {0, 0, 1, 1};
    // The lower depth draws this camera ahead of the display camera, so the shared target holds
    // its picture by the time it is shown.
    lowCamera.depth = -1.0f;
    low.AddComponent<OnDeviceRenderCamera>();
    display.depth = 1.0f;
    cameraObject->AddComponent<OnDeviceDisplayCamera>();
    // The white square would also have blue in it. Without it, blue can come just from the
    // low-resolution camera's background, as the display camera's own is black.
    square->SetActive(false);
    Draw();
    const Engine::Image& image = Draw();
    ASSERT_EQ(OnDeviceRenderCamera::RenderTexture()->Width(), 80);
    EXPECT_EQ(image.Pixel(5, 5)[2], 255) << "the half-size picture fills the screen";
    EXPECT_EQ(image.Pixel(150, 80)[2], 255);
    EXPECT_EQ(Engine::CameraPostPasses::Count(display), 1u);
    // Disabling the component takes its pass off the camera, so the count falls from 1 to 0 and
    // the shared picture is no longer laid over the camera's own.
    cameraObject->GetComponent<OnDeviceDisplayCamera>()->SetEnabled(false);
    EXPECT_EQ(Engine::CameraPostPasses::Count(display), 0u);
    EXPECT_EQ(Draw().Pixel(5, 5)[2], 0) << "its own black picture again";
}

}  // namespace
}  // namespace Velmora::Rendering
