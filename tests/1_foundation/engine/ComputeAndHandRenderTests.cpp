/*
 * Exercises two kinds of rendering done on request: compute kernels that run as C++ callbacks, and
 * a camera drawn by hand into its target texture. The compute tests register shaders by name in a
 * static registry, which their fixture resets after each test. The camera tests share one disabled
 * orthographic camera and one sprite, built afresh for each test, and read the pixels back from
 * the target texture. Many of them render several times in a row, because the result depends on
 * the clear flags and on what the texture already holds.
 */
#include "RenderFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComputeShader.h"
#include "1_foundation/engine/HandRenderedCamera.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

class ComputeFacilityTest : public EngineFixture {
protected:
    void TearDown() override {
        // The registry is static, so a shader registered by one test would otherwise still be
        // there for the next.
        ComputeShaders::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(ComputeFacilityTest, KernelRunsOncePerGroupOverItsTexturesAndIntegers) {
    ComputeShader& shader = ComputeShaders::Register("Test/Fill");
    std::vector<std::array<std::uint32_t, 3>> groups;
    // The callback is called once for a whole group and loops over the group's threads itself,
    // using the size it is handed, here 4 by 2 by 1.
    const int kernel = shader.AddKernel(
        "CSMain", {4, 2, 1},
        [&](const ComputeKernelArguments& _args, std::uint32_t _x, std::uint32_t _y, std::uint32_t _z,
            ComputeThreadGroupSize _size) {
            groups.push_back({_x, _y, _z});
            Image* out = _args.Texture("Result");
            for (std::uint32_t ty = 0; ty < _size.y; ++ty) {
                for (std::uint32_t tx = 0; tx < _size.x; ++tx) {
                    // A thread's pixel is its group's index times the group size plus its place in
                    // the group: group 1, thread 3 gives column 1 × 4 + 3 = 7, the last of the 8
                    // columns.
                    const int px = static_cast<int>(_x * _size.x + tx);
                    const int py = static_cast<int>(_y * _size.y + ty);
                    // Groups are dispatched whole, so an image whose sides are not multiples of
                    // the group size would have threads past its edge. Here 2 by 2 groups cover
                    // the 8 by 4 pixels exactly.
                    if (px < out->width && py < out->height)
                        out->Pixel(px, py)[0] = static_cast<std::uint8_t>(_args.Int("value"));
                }
            }
        });
    // Registering a name again gives back the same shader with its kernels intact, as the lookup
    // that follows shows.
    EXPECT_EQ(&ComputeShaders::Register("Test/Fill"), &shader);
    EXPECT_EQ(shader.FindKernel("CSMain"), kernel);
    EXPECT_EQ(shader.FindKernel("Other"), -1);
    EXPECT_EQ(shader.GetKernelThreadGroupSizes(kernel).x, 4u);
    Image texture(8, 4);
    // A texture is bound to one kernel, while the integer below is set on the shader as a whole.
    // The kernel writes straight into this image, which is why the test can read the result from
    // it.
    shader.SetTexture(kernel, "Result", texture);
    shader.SetInt("value", 200);
    ASSERT_TRUE(shader.Dispatch(kernel, 2, 2, 1));
    EXPECT_EQ(groups.size(), 4u);
    // The z index stays 0 because one group is asked for in that direction, and the last group to
    // run has the highest x and y.
    EXPECT_EQ(groups.back(), (std::array<std::uint32_t, 3>{1, 1, 0}));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(texture.Pixel(x, y)[0], 200);
    }
}

TEST_F(ComputeFacilityTest, RefusedDispatchesSayWhy) {
    ComputeShader& shader = ComputeShaders::Register("Test/Empty");
    const int kernel = shader.AddKernel("CSMain", {1, 1, 1}, [](auto&&...) {});
    // The message must be announced before the dispatch, because the log capture fails the test on
    // an error line it does not expect.
    logCapture.Expect("Compute shader Test/Empty has no kernel 3");
    EXPECT_FALSE(shader.Dispatch(3, 1, 1, 1));
    ComputeShaders::SetSupported(false);
    logCapture.Expect("Compute kernels are not supported: Test/Empty was not dispatched");
    // The kernel index is valid this time, so the refusal can only come from the support switch,
    // which applies to every shader.
    EXPECT_FALSE(shader.Dispatch(kernel, 1, 1, 1));
    EXPECT_FALSE(ComputeShaders::Supported());
}

// The numbers in these tests follow from the scale set here: a size of 1 means 2 units over 20
// pixels, so one unit is 10 pixels and x = 0 falls at column 20.
class HandRenderedCameraTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Scene& scene = NewScene();
        camera = &At(scene.CreateGameObject("Camera"), {0, 0, -10}).AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.0f;
        // Rendering by hand works on a disabled camera, so the pictures in these tests come from
        // the explicit calls alone.
        camera->SetEnabled(false);
        camera->backgroundColor = {0, 0, 0, 0};
        camera->targetTexture = std::make_shared<RenderTexture>(40, 20);
        // A half-transparent red square of 8 × 8 pixels in the middle.
        sprite = &scene.CreateGameObject("Square").AddComponent<SpriteRenderer>();
        // A single white pixel stretched over the square leaves the sprite's own colour to decide
        // what is drawn.
        Image white(1, 1);
        std::fill(white.rgba.begin(), white.rgba.end(), 255);
        sprite->SetSprite(Sprite::FromImage("white", std::move(white)));
        sprite->size = {0.8f, 0.8f};
        // The alpha of 0.5 lies between the two cutoffs of the silhouette test, 0.2 and 0.6, so
        // changing it past either one breaks that test.
        sprite->color = {1, 0, 0, 0.5f};
    }
    // Returns the channels as ints so that a failed comparison prints numbers instead of
    // characters. The camera must have a target texture when this is called.
    std::array<int, 4> Pixel(int _x, int _y) const {
        const std::uint8_t* p = camera->targetTexture->Pixels().Pixel(_x, _y);
        return {p[0], p[1], p[2], p[3]};
    }

    Camera* camera = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(HandRenderedCameraTest, SilhouetteKeepsWhatPassesTheCutoff) {
    struct CutoffCase {
        float cutoff;
        std::array<int, 4> centre;
    };
    // The square's alpha of 0.5 passes a cutoff of 0.2, and the silhouette is then solid white,
    // with neither the sprite's red nor its transparency. It fails a cutoff of 0.6, and nothing is
    // drawn.
    const CutoffCase cases[] = {{0.2f, {255, 255, 255, 255}}, {0.6f, {0, 0, 0, 0}}};
    for (const CutoffCase& c : cases) {
        ASSERT_TRUE(HandRenderedCamera::Render(
            *camera, {CameraReplacementMode::Silhouette, {1, 1, 1, 1}, c.cutoff, 0}));
        EXPECT_EQ(Pixel(20, 10), c.centre);
        EXPECT_EQ(Pixel(2, 2), (std::array<int, 4>{0, 0, 0, 0}));
    }
}

TEST_F(HandRenderedCameraTest, GlowRingsTheObjectAndLeavesItClear) {
    // The square covers columns 16 to 23, so a glow 3 pixels wide starts at column 24 on the right
    // and has ended well before column 35.
    const CameraReplacement glow{CameraReplacementMode::Glow, {0, 1, 0, 1}, 0.0f, 3};
    ASSERT_TRUE(HandRenderedCamera::Render(*camera, glow));
    EXPECT_EQ(Pixel(20, 10)[3], 0);    // inside: clear
    EXPECT_EQ(Pixel(24, 10)[1], 255);  // the first pixel out: the glow's colour
    EXPECT_GT(Pixel(24, 10)[3], 200);
    EXPECT_EQ(Pixel(35, 10)[3], 0);  // beyond the width: clear
}

// Whatever earlier renders left in the texture, a clearing render gives the picture a fresh texture
// gets: what they laid is cleared, and the glow keeps its whole width round the object.
TEST_F(HandRenderedCameraTest, AClearingRenderGivesTheFreshPicture) {
    const CameraReplacement glow{CameraReplacementMode::Glow, {0, 1, 0, 1}, 0.0f, 3};
    const CameraReplacement fill{CameraReplacementMode::Silhouette, {0, 0, 1, 1}, 0.0f, 0};
    struct EarlierCase {
        const char* name;
        float x;
        bool overlay;     // a second render laid over the first without clearing
        bool otherDraws;  // something else drew into the texture after them
    };
    const EarlierCase cases[] = {
        {"a glow elsewhere", -1.2f, false, false},
        {"an overlay at the edge", 1.6f, true, false},
        {"a picture drawn by someone else", 0.0f, false, true},
    };
    // The cases run one after another on this same texture, so the later ones also start from what
    // the earlier ones left. Each case swaps in a fresh texture at its end, hence the need to put
    // this one back.
    const std::shared_ptr<RenderTexture> kept = camera->targetTexture;
    for (const EarlierCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera->targetTexture = kept;
        camera->clearFlags = CameraClearFlags::SolidColor;
        // At 10 pixels a unit, x = -1.2 centres the square on column 8. In the overlay case x =
        // 1.6 centres it on column 36, so it touches the right edge and its glow is cut off there.
        sprite->transform().SetPosition({c.x, 0, 0});
        ASSERT_TRUE(HandRenderedCamera::Render(*camera, glow));
        if (c.overlay) {
            camera->clearFlags = CameraClearFlags::Nothing;
            // The overlay goes to the opposite side, so the texture holds marks in two separate
            // places that the next clearing render must both remove.
            sprite->transform().SetPosition({-c.x, 0.5f, 0});
            ASSERT_TRUE(HandRenderedCamera::Render(*camera, fill));
        }
        if (c.otherDraws) {
            // The fill reaches every byte, including places no glow touched, so whatever the next
            // render fails to clear shows up in the comparison.
            std::fill(kept->Target().rgba.begin(), kept->Target().rgba.end(), std::uint8_t{7});
            kept->MarkDrawn();
        }
        camera->clearFlags = CameraClearFlags::SolidColor;
        sprite->transform().SetPosition({0.3f, 0, 0});
        ASSERT_TRUE(HandRenderedCamera::Render(*camera, glow));
        const std::vector<std::uint8_t> drawn = kept->Pixels().rgba;
        // The same scene drawn into a new texture is the reference picture for the reused one.
        camera->targetTexture = std::make_shared<RenderTexture>(40, 20);
        ASSERT_TRUE(HandRenderedCamera::Render(*camera, glow));
        EXPECT_EQ(drawn, camera->targetTexture->Pixels().rgba);
        // The square spans pixels 19 to 26: three pixels out on each side the glow still shows.
        EXPECT_GT(Pixel(29, 10)[3], 0);
        EXPECT_GT(Pixel(16, 10)[3], 0);
        // The glow ends at columns 29 and 16, so 31 and 14 are two pixels past it. Pixel reads the
        // fresh texture here, and the comparison above ties the kept one to it.
        EXPECT_EQ(Pixel(31, 10)[3], 0);
        EXPECT_EQ(Pixel(14, 10)[3], 0);
    }
}

// A layout matches the one drawn last until what it would draw changes: a moved or recoloured
// object, a texture redrawn, another texture size; and drawing a layout gives Render's picture.
TEST_F(HandRenderedCameraTest, ALayoutKnowsWhetherItsPictureChanged) {
    const CameraReplacement glow{CameraReplacementMode::Glow, {0, 1, 0, 1}, 0.0f, 3};
    // The square's sprite on a texture of the test's own, to redraw.
    const auto texture = std::make_shared<Image>(*sprite->GetSprite()->texture);
    auto ownSprite = std::make_shared<Sprite>(*sprite->GetSprite());
    // The test keeps a non-const pointer to the image the sprite now uses, so it can raise the
    // image's revision later.
    ownSprite->texture = texture;
    sprite->SetSprite(ownSprite);
    HandRenderedLayout layout;
    ASSERT_TRUE(HandRenderedCamera::Layout(*camera, layout));
    // Nothing has been drawn yet, so a new layout has nothing to match.
    EXPECT_FALSE(HandRenderedCamera::SameAsDrawn(layout));
    ASSERT_TRUE(HandRenderedCamera::RenderLayout(*camera, glow, layout));
    const std::vector<std::uint8_t> drawn = camera->targetTexture->Pixels().rgba;
    ASSERT_TRUE(HandRenderedCamera::Render(*camera, glow));
    EXPECT_EQ(camera->targetTexture->Pixels().rgba, drawn);
    ASSERT_TRUE(HandRenderedCamera::Layout(*camera, layout));
    EXPECT_TRUE(HandRenderedCamera::SameAsDrawn(layout));
    struct ChangeCase {
        const char* name;
        std::function<void()> change;
    };
    // The texture case raises only the revision and leaves the pixels alone, so a change has to be
    // noticed through that counter.
    const ChangeCase cases[] = {
        {"moved",
         [this] {
             sprite->transform().SetPosition({0.1f, 0, 0});
         }},
        {"recoloured",
         [this] {
             sprite->color = {0, 1, 0, 0.5f};
         }},
        {"its texture redrawn", [&texture] { ++texture->revision; }},
        {"resized texture", [this] { camera->targetTexture->Resize(41, 20); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes add up. Each case draws after its change, and that drawing becomes the state
        // the next case is compared with.
        c.change();
        ASSERT_TRUE(HandRenderedCamera::Layout(*camera, layout));
        EXPECT_FALSE(HandRenderedCamera::SameAsDrawn(layout));
        ASSERT_TRUE(HandRenderedCamera::RenderLayout(*camera, glow, layout));
        ASSERT_TRUE(HandRenderedCamera::Layout(*camera, layout));
        EXPECT_TRUE(HandRenderedCamera::SameAsDrawn(layout));
    }
    camera->targetTexture.reset();
    // Without a target texture there is nothing to lay out for, and the call reports failure.
    EXPECT_FALSE(HandRenderedCamera::Layout(*camera, layout));
}

// A camera that does not clear lays its replacement over what its texture holds.
TEST_F(HandRenderedCameraTest, WithoutClearingThePassesAccumulate) {
    ASSERT_TRUE(
        HandRenderedCamera::Render(*camera, {CameraReplacementMode::Silhouette, {0, 0, 1, 1}, 0.0f, 0}));
    // This moves the square's centre to column 5, so it covers columns 1 to 8 and does not overlap
    // the blue one at 16 to 23.
    sprite->transform().SetPosition({-1.5f, 0, 0});
    camera->clearFlags = CameraClearFlags::Nothing;
    ASSERT_TRUE(
        HandRenderedCamera::Render(*camera, {CameraReplacementMode::Silhouette, {1, 0, 0, 1}, 0.0f, 0}));
    // The blue from the first render is still there because the second one did not clear.
    EXPECT_EQ(Pixel(20, 10), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(5, 10), (std::array<int, 4>{255, 0, 0, 255}));
    camera->targetTexture.reset();
    EXPECT_FALSE(HandRenderedCamera::Render(*camera, {}));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
