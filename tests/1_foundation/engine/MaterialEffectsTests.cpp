/*
 * Checks that colours near a reference are swapped for a replacement and that a rim map brightens
 * a sprite's edge, first by calling MaterialEffects directly, then by reading back drawn pixels.
 * In the drawn tests a MaterialPropertySet goes onto the sprite, and RenderPass draws the scene
 * into a 40 by 20 software target. The picture and the property block have to be set before
 * Render, and pixels are read after it. The fixture resets MaterialEffects around each test, so
 * none depends on what another left behind.
 */
#include "RenderFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/MaterialEffects.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <array>

namespace Velmora::Engine::Testing {
namespace {

using Replacements = MaterialEffects::ColorReplacements;

// Fills slot 0 alone; the count of 1 is what keeps the other slots out of the match.
Replacements MagentaTo(Color _replacement, float _threshold) {
    Replacements r;
    r.count = 1;
    r.references[0] = {1, 0, 1, 1};
    r.replacements[0] = _replacement;
    r.thresholds[0] = _threshold;
    return r;
}

TEST(MaterialEffectsThresholdTest, AColourWithinTheThresholdTakesTheReplacement) {
    const Color blue{0, 0, 1, 1};
    struct ThresholdCase {
        Color color;
        float threshold;
        bool replaced;
    };
    // The fifth row also pins how distance is measured: each channel is off by 0.05, a
    // straight-line distance of about 0.087, inside 0.1, while the summed differences, 0.15, would
    // fall outside.
    const ThresholdCase cases[] = {
        {{1, 0, 1, 1}, 0.001f, true},            // the reference itself
        {{1, 0, 1, 0.4f}, 0.001f, true},         // alpha is not compared, and is kept
        {{1, 0.0005f, 1, 1}, 0.001f, true},      // inside
        {{1, 0.002f, 1, 1}, 0.001f, false},      // just outside
        {{0.95f, 0.05f, 0.95f, 1}, 0.1f, true},  // a wider threshold
        {{0, 1, 0, 1}, 0.5f, false},             // far away
    };
    for (const ThresholdCase& c : cases) {
        const Color out = MaterialEffects::Replace(c.color, MagentaTo(blue, c.threshold));
        EXPECT_EQ(out == Color(blue.r, blue.g, blue.b, c.color.a), c.replaced)
            << c.color.r << " " << c.color.g << " " << c.color.b << " at " << c.threshold;
        // The check above only shows that the result is not the replacement; a colour left alone
        // must also come back exactly as it went in.
        if (!c.replaced) {
            EXPECT_EQ(out, c.color);
        }
    }
}

// The first matching replacement wins; a block reads before the material.
TEST(MaterialEffectsThresholdTest, BlockNamesReplacementsInOrder) {
    MaterialPropertySet block;
    block.SetFloat(MaterialEffects::REPLACEMENT_COUNT, 2);
    // The array is flat, reference then replacement: magenta to blue at threshold 0.01, then
    // magenta to green at 0.5. Four vectors therefore make two pairs.
    const Vector4 pairs[] = {{1, 0, 1, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}};
    const float thresholds[] = {0.01f, 0.5f};
    block.SetVectorArray(MaterialEffects::REPLACEMENT_COLORS, pairs);
    block.SetFloatArray(MaterialEffects::REPLACEMENT_THRESHOLDS, thresholds);
    Replacements read;
    ASSERT_TRUE(MaterialEffects::ReadColorReplacements(&block, nullptr, read));
    EXPECT_EQ(read.count, 2);
    // Pure magenta matches both pairs, so blue proves the order. The next colour is off by 0.1 in
    // each channel, about 0.17 away: too far for the first pair, within the second, hence green.
    EXPECT_EQ(MaterialEffects::Replace({1, 0, 1, 1}, read), (Color{0, 0, 1, 1}));
    EXPECT_EQ(MaterialEffects::Replace({0.9f, 0.1f, 0.9f, 1}, read), (Color{0, 1, 0, 1}));
    MaterialPropertySet none;
    EXPECT_FALSE(MaterialEffects::ReadColorReplacements(&none, nullptr, read));
    // A count beyond the pairs the array holds reads only those.
    block.SetFloat(MaterialEffects::REPLACEMENT_COUNT, 5);
    ASSERT_TRUE(MaterialEffects::ReadColorReplacements(&block, nullptr, read));
    EXPECT_EQ(read.count, 2);
}

class MaterialEffectsDrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MaterialEffects::Reset();
        Device::SetScreenSize(40, 20);
        Scene& scene = NewScene();
        Camera& camera = At(scene.CreateGameObject("Camera"), {0, 0, -10}).AddComponent<Camera>();
        camera.orthographic = true;
        // Half the view's height in units: 20 pixels cover 2 units, and the 40 pixel width covers
        // 4, which is why a 4 by 2 sprite fills the screen.
        camera.orthographicSize = 1.0f;  // 10 pixels a unit
        camera.backgroundColor = {0, 0, 0, 1};
        sprite = &scene.CreateGameObject("Sprite").AddComponent<SpriteRenderer>();
        sprite->size = {4, 2};  // the whole screen
    }
    void TearDown() override {
        MaterialEffects::Reset();
        RenderFixture::TearDown();
    }
    // A two-texel picture: `_left` and `_right` halves.
    void Picture(Color _left, Color _right) {
        Image image(2, 1);
        const Color texels[2] = {_left, _right};
        for (int x = 0; x < 2; ++x) {
            std::uint8_t* p = image.Pixel(x, 0);
            // The cast truncates, so only channel values of 0 and 1, as the tests here use, are
            // sure to land exactly on 0 and 255.
            p[0] = static_cast<std::uint8_t>(texels[x].r * 255.0f);
            p[1] = static_cast<std::uint8_t>(texels[x].g * 255.0f);
            p[2] = static_cast<std::uint8_t>(texels[x].b * 255.0f);
            p[3] = 255;
        }
        sprite->SetSprite(Sprite::FromImage("two", std::move(image)));
    }
    void ReplaceMagentaWith(Color _replacement) {
        MaterialPropertySet block;
        block.SetFloat(MaterialEffects::REPLACEMENT_COUNT, 1);
        const Vector4 pair[] = {{1, 0, 1, 1},
                                {_replacement.r, _replacement.g, _replacement.b, _replacement.a}};
        // Narrower than one step of an 8-bit channel (1/255, about 0.004), so a texel one step off
        // magenta is already left alone.
        const float threshold[] = {0.001f};
        block.SetVectorArray(MaterialEffects::REPLACEMENT_COLORS, pair);
        block.SetFloatArray(MaterialEffects::REPLACEMENT_THRESHOLDS, threshold);
        sprite->SetPropertyBlock(block);
    }
    // Red, green and blue of one target pixel, without alpha. This overload would hide the
    // fixture's own At, which SetUp uses to place the camera; the using declaration below keeps
    // both visible.
    std::array<int, 3> At(int _x, int _y) {
        const std::uint8_t* p = backend.Target().Pixel(_x, _y);
        return {p[0], p[1], p[2]};
    }
    using RenderFixture::At;

    // Not owned: it points at the component SetUp adds to the scene, and is valid only from then
    // on.
    SpriteRenderer* sprite = nullptr;
    // Declared before the pass, which is built from it: members are initialised in this order and
    // destroyed in reverse.
    SoftwareRenderBackend backend{40, 20};
    RenderPass pass{backend};
};

// Texels and vertex colours near the reference both take the replacement.
TEST_F(MaterialEffectsDrawTest, TexelsAndVertexColoursAreReplaced) {
    struct DrawCase {
        const char* name;
        Color left, right, tint;
        std::array<int, 3> leftShown, rightShown;
    };
    // In the second row the texels are white, so the tint is the only source of magenta. Yellow
    // and cyan in the third each share one full channel with magenta but differ by 1 in the other
    // two.
    const DrawCase cases[] = {
        {"magenta texels", {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 255}, {0, 255, 0}},
        {"a magenta tint on white", {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}, {0, 0, 255}, {0, 0, 255}},
        {"nothing near the reference",
         {1, 1, 0, 1},
         {0, 1, 1, 1},
         {1, 1, 1, 1},
         {255, 255, 0},
         {0, 255, 255}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture(c.left, c.right);
        sprite->color = c.tint;
        ReplaceMagentaWith({0, 0, 1, 1});
        pass.Render();
        // Each texel covers 20 columns; 3 and 36 lie well inside their halves, clear of the seam
        // at column 20.
        EXPECT_EQ(At(3, 10), c.leftShown);
        EXPECT_EQ(At(36, 10), c.rightShown);
    }
}

// The rim map's strength tints the edge white; where it is 0 the sprite shows as drawn.
TEST_F(MaterialEffectsDrawTest, RimTextureTintsTheEdge) {
    // Black all over, so any brightness in the frame comes from the rim.
    Picture({0, 0, 0, 1}, {0, 0, 0, 1});
    // One map texel for each screen pixel. Only columns 0 to 3 are written; column 1 is read as
    // the edge and column 30 as the untouched part.
    auto map = std::make_shared<Image>(40, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = map->Pixel(x, y);
            p[2] = 255;  // full strength
            p[3] = 255;  // inside the silhouette
        }
    }
    MaterialPropertySet block;
    block.SetTexture(MaterialEffects::RIM_TEXTURE, map);
    sprite->SetPropertyBlock(block);
    pass.Render();
    EXPECT_EQ(At(1, 10), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(At(30, 10), (std::array<int, 3>{0, 0, 0}));
    // Half the global intensity: a grey edge.
    block.SetFloat(MaterialEffects::RIM_INTENSITY, 0.5f);
    // Set again after the change, so the new intensity reaches the sprite even if the renderer
    // holds its own copy.
    sprite->SetPropertyBlock(block);
    pass.Render();
    // Half of 255 is 127.5; the tolerance leaves room for rounding.
    EXPECT_NEAR(At(1, 10)[0], 128, 2);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
