/*
 * Checks what a render pass makes of a scene: the order of its draws, the camera each belongs to,
 * and the colour, texture and shader values it carries. The tests build a scene from cameras and
 * sprites, render it, and read the result from a backend that records frames instead of showing
 * them. Most call the pass directly, while the last one lets the engine loop drive it. Settings
 * have to be made before the render they should affect, and each look at the backend concerns the
 * latest submitted frame.
 */
#include "RenderFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/ShaderGlobals.h"
#include "1_foundation/engine/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;

// The backend is declared before the pass because members are built in that order and the pass is
// constructed from the backend; swapping them would hand it an object that does not exist yet.
class RenderPassTest : public RenderFixture {
protected:
    // The camera stands at z = -10 and looks towards larger z, so a sprite at z = 3 is 13 units
    // away and one at z = -1 only 9. The tag is what DrawOrder(tag) later uses to pick out this
    // camera's draws, so it should differ between cameras of one test.
    Camera& AddCamera(Scene& scene, const std::string& name, const std::string& tag, float depth) {
        GameObject& object = At(scene.CreateGameObject(name), {0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = true;
        camera.tag = tag;
        camera.depth = depth;
        return camera;
    }
    // The name goes to both the object and its sprite, and the tests find draws by it. With the
    // default layer and order, sprites at the same z tie in everything but the order in which they
    // were enabled, so they draw in the order of these calls.
    SpriteRenderer& AddSprite(Scene& scene, const std::string& name, Vector3 at,
                              const std::string& layer = "Default", int order = 0) {
        SpriteRenderer& r = At(scene.CreateGameObject(name), at).AddComponent<SpriteRenderer>();
        r.SetSprite(Sprite::Placeholder(name, 10, 10));
        r.sortingLayerName = layer;
        r.sortingOrder = order;
        return r;
    }

    RecordingRenderBackend backend{320, 180};
    RenderPass pass{backend};
};

// Each sprite is placed so that a weaker sorting key would give a different answer. "stars" has
// order 100 and still comes first, because its layer is the lowest; "ui" has order -5 and still
// comes last. "unit-low" is the nearest unit, yet its order 1 puts it before the two with order 2,
// and of those the farther one (13 units against 9) is drawn first.
TEST_F(RenderPassTest, SortsByLayerThenOrderThenDistanceThenEnablingOrder) {
    RenderSortingLayers::SetLayers({"Background", "Default", "Units", "UI"});
    Scene& scene = NewScene();
    AddCamera(scene, "Camera", "MainCamera", 0);
    AddSprite(scene, "ui", {0, 0, 0}, "UI", -5);
    AddSprite(scene, "unit-front", {0, 0, -1}, "Units", 2);
    AddSprite(scene, "unit-back", {0, 0, 3}, "Units", 2);
    AddSprite(scene, "unit-low", {0, 0, -5}, "Units", 1);
    AddSprite(scene, "tie-first", {1, 0, 0});
    AddSprite(scene, "tie-second", {1, 0, 0});
    AddSprite(scene, "stars", {0, 0, 0}, "Background", 100);
    // At z = 5 it is 15 units from the camera against 10 for the two ties, so it leads them
    // although it is enabled after them.
    AddSprite(scene, "unknown-layer", {2, 0, 5}, "Nowhere", 0);  // sorts as Default, farther first

    pass.Render();
    EXPECT_THAT(backend.DrawOrder(), ElementsAre("stars", "unknown-layer", "tie-first", "tie-second",
                                                 "unit-low", "unit-back", "unit-front", "ui"));
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "Unknown sorting layer \"Nowhere\"; drawing it as \"Default\""),
              1);
    pass.Render();  // the order is the same frame after frame, and the warning is not repeated
    EXPECT_EQ(backend.DrawOrder().front(), "stars");
    // Matching by prefix counts a warning about any layer name, so one that came back in the
    // second frame with other wording after the prefix would be caught as well.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.starts_with("Unknown sorting layer"); }),
              1);
}

TEST_F(RenderPassTest, CamerasDrawByDepthAndShowTheirLayersOnly) {
    Scene& scene = NewScene();
    // Created first but with the higher depth, 5 against -1, so views[0] being the other camera
    // shows that depth decides and not creation order.
    Camera& ui = AddCamera(scene, "UI", "UICam", 5);
    ui.clearFlags = CameraClearFlags::Nothing;
    ui.cullingMask = 1u << 5;
    Camera& space = AddCamera(scene, "Space", "SpaceCamera", -1);
    // This mask is the exact complement of the other camera's, so every layer belongs to one of
    // the two and no sprite can be drawn twice.
    space.cullingMask = ~(1u << 5);
    AddSprite(scene, "ship", {0, 0, 0});
    AddSprite(scene, "button", {0, 0, 0}).gameObject().SetLayer(5);
    SpriteRenderer& hidden = AddSprite(scene, "hidden", {0, 0, 0});
    hidden.SetEnabled(false);
    AddSprite(scene, "inactive", {0, 0, 0}).gameObject().SetActive(false);
    AddSprite(scene, "invisible", {0, 0, 0}).color.a = 0.0f;

    pass.Render();
    const RenderFrame& frame = backend.LastFrame();
    // An assertion that stops the test, because the lines below index both views.
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_EQ(frame.views[0].camera, &space);
    EXPECT_TRUE(frame.views[0].clear);
    EXPECT_FALSE(frame.views[1].clear);
    EXPECT_THAT(backend.DrawOrder("SpaceCamera"), ElementsAre("ship"));
    EXPECT_THAT(backend.DrawOrder("UICam"), ElementsAre("button"));

    // Enabled again so that a renderer which could draw is present when its scene goes away.
    hidden.SetEnabled(true);
    SceneManager::UnloadScene(scene);  // an unloaded scene draws nothing, not even its cameras
    pass.Render();
    EXPECT_TRUE(backend.LastFrame().views.empty());
}

TEST_F(RenderPassTest, MaterialPropertiesBecomeTintAlphaAndTexture) {
    Scene& scene = NewScene();
    AddCamera(scene, "Camera", "MainCamera", 0);
    auto shared = std::make_shared<Material>("Sprites/Lit");
    // This tint is shared by two sprites, but only the first still uses it when the frame is
    // drawn, since the second gets a material of its own below.
    shared->properties.SetColor("_Color", {1.0f, 0.5f, 0.5f, 1.0f});

    SpriteRenderer& tinted = AddSprite(scene, "tinted", {0, 0, 0});
    tinted.color = {0.5f, 1.0f, 1.0f, 1.0f};
    tinted.sharedMaterial = shared;
    SpriteRenderer& faded = AddSprite(scene, "faded", {0, 0, 0});
    faded.sharedMaterial = shared;
    MaterialPropertySet block;
    // The two alpha properties multiply: 0.5 * 0.5 gives the 0.25 expected of this sprite.
    block.SetFloat("_Alpha", 0.5f);
    block.SetFloat("_AlphaMultiplier", 0.5f);
    faded.SetPropertyBlock(block);
    LineRenderer& line = scene.CreateGameObject("path").AddComponent<LineRenderer>();
    line.SetPositions(std::vector<Vector3>{{-1, 0, 0}, {1, 0, 0}});
    const auto texture = std::make_shared<const Image>(4, 4);
    MaterialPropertySet lineBlock;
    lineBlock.SetColor("_ForcedColor", {0.0f, 1.0f, 0.0f, 0.25f});
    lineBlock.SetTexture("_MainTex", texture);
    line.SetPropertyBlock(lineBlock);

    // A renderer's own material is a copy: changing it leaves the shared one alone.
    Material& own = faded.GetMaterial();
    own.EnableKeyword("DIFFUSE_LIGHTING");
    // White replaces the shared tint on the copy, so the sprite's expected colour keeps full red,
    // green and blue and shows only the fade from its property block.
    own.properties.SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(shared->IsKeywordEnabled("DIFFUSE_LIGHTING"));
    EXPECT_EQ(shared->properties.GetColor("_Color")->g, 0.5f);

    pass.Render();
    const auto& draws = backend.Draws();
    // All three tie in layer, order and distance, so they arrive in creation order and can be read
    // by index.
    ASSERT_EQ(draws.size(), 3u);
    // The sprite's colour times the material's, channel by channel: 0.5 * 1, 1 * 0.5, 1 * 0.5 and
    // 1 * 1.
    EXPECT_EQ(draws[0].color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(draws[1].color, (Color{1.0f, 1.0f, 1.0f, 0.25f}));
    EXPECT_EQ(draws[2].color, (Color{0.0f, 1.0f, 0.0f, 0.25f}));
    EXPECT_EQ(backend.LastFrame().commands[2].texture, texture);
    EXPECT_EQ(draws[2].kind, RenderKind::Line);
}

// Values reach a draw from three places, the renderer's property block, its material and the
// globals, and the recorded draw has to show them merged.
TEST_F(RenderPassTest, EachDrawKeepsEveryShaderValueAndKeywordItsShaderSees) {
    Scene& scene = NewScene();
    AddCamera(scene, "Camera", "MainCamera", 0);
    SpriteRenderer& sprite = AddSprite(scene, "figure", {0, 0, 0});
    auto material = std::make_shared<Material>("Sprites/Rim");
    material->properties.SetFloat("_AlphaCutoff", 0.25f);
    material->EnableKeyword("DIFFUSE_LIGHTING");
    sprite.sharedMaterial = material;
    const std::vector<Vector4> lights = {{1, 2, 3, 0}, {4, 5, 6, 1}};
    MaterialPropertySet block;
    block.SetVectorArray("_RimLightPositions", lights);
    block.SetFloatArray("_Weights", std::vector<float>{0.5f, 0.75f});
    block.SetVector("_Direction", {0, 1, 0, 0});
    sprite.SetPropertyBlock(block);
    ShaderGlobals::EnableKeyword("ENABLE_RIM");
    ShaderGlobals::EnableKeyword("DIFFUSE_LIGHTING");
    // The material sets the same property to 0.25, so this one must lose, while the exposure below
    // is set nowhere else and must come through.
    ShaderGlobals::SetFloat("_AlphaCutoff", 0.5f);
    ShaderGlobals::SetFloat("_Exposure", 2.0f);

    pass.Render();
    // Reset before the checks, so that an assertion that ends the test early leaves no globals
    // behind; it also means the draw must hold its own copy of the values.
    ShaderGlobals::Reset();
    const auto draws = backend.DrawsOf("figure");
    ASSERT_EQ(draws.size(), 1u);
    const MaterialPropertySet& seen = draws[0]->properties;
    EXPECT_EQ(seen.GetFloat("_AlphaCutoff"), 0.25f) << "the material's value comes before the global one";
    EXPECT_EQ(seen.GetFloat("_Exposure"), 2.0f);
    EXPECT_THAT(std::vector<Vector4>(seen.GetVectorArray("_RimLightPositions").begin(),
                                     seen.GetVectorArray("_RimLightPositions").end()),
                ::testing::ElementsAreArray(lights));
    EXPECT_EQ(seen.GetFloatArray("_Weights").size(), 2u);
    EXPECT_EQ(seen.GetVector("_Direction"), (Vector4{0, 1, 0, 0}));
    // The material and the globals both enable DIFFUSE_LIGHTING, yet it is listed once.
    EXPECT_EQ(draws[0]->keywords, (std::vector<std::string>{"DIFFUSE_LIGHTING", "ENABLE_RIM"}));
    // The block holds only what was set on the renderer itself; the cutoff came from the material,
    // so it appears in the merged properties alone.
    EXPECT_FALSE(draws[0]->block.Has("_AlphaCutoff"));

    // Rewriting an array of the same size keeps its storage.
    const Vector4* storage = block.GetVectorArray("_RimLightPositions").data();
    block.SetVectorArray("_RimLightPositions", std::vector<Vector4>{{7, 7, 7, 7}, {8, 8, 8, 8}});
    EXPECT_EQ(block.GetVectorArray("_RimLightPositions").data(), storage);
    EXPECT_TRUE(block.GetVectorArray("_Direction").empty()) << "a vector is not an array";
}

// Groups multiply down the hierarchy, with two exceptions: a disabled group counts for nothing,
// even at alpha 0, and one that ignores its parents starts afresh from its own alpha.
TEST_F(RenderPassTest, CanvasGroupsAboveAWorldRendererFadeItUntilItLeavesThem) {
    Scene& scene = NewScene();
    AddCamera(scene, "Camera", "MainCamera", 0);
    GameObject& faint = scene.CreateGameObject("faint-branch");
    faint.AddComponent<CanvasGroup>().alpha = 0.25f;
    GameObject& off = scene.CreateGameObject("disabled-branch");
    auto& disabled = off.AddComponent<CanvasGroup>();
    disabled.alpha = 0.0f;
    disabled.SetEnabled(false);
    const auto under = [&](GameObject& _parent, const std::string& _name) -> SpriteRenderer& {
        SpriteRenderer& sprite = AddSprite(scene, _name, {0, 0, 0});
        sprite.gameObject().SetParent(&_parent, false);
        return sprite;
    };
    AddSprite(scene, "alone", {0, 0, 0});
    under(faint, "faint").color.a = 0.8f;
    under(faint, "nested").gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& fresh = under(faint, "fresh").gameObject().AddComponent<CanvasGroup>();
    fresh.alpha = 0.5f;
    fresh.ignoreParentGroups = true;
    under(off, "disabled");
    SpriteRenderer& leaving = under(faint, "leaving");

    const auto alphaOf = [&](const std::string& _name) {
        for (const auto& draw : backend.Draws()) {
            if (draw.objectName == _name) return draw.color.a;
        }
        // No real alpha is negative, so a sprite that was not drawn fails the comparison instead
        // of passing as transparent.
        return -1.0f;
    };
    pass.Render();
    // "faint" is 0.8 * 0.25 = 0.2 and "nested" is 0.25 * 0.5 = 0.125. "fresh" has the same two
    // groups as "nested" but skips the outer one and stays at 0.5.
    const std::vector<std::pair<std::string, float>> expected = {{"alone", 1.0f},    {"faint", 0.2f},
                                                                 {"nested", 0.125f}, {"fresh", 0.5f},
                                                                 {"disabled", 1.0f}, {"leaving", 0.25f}};
    for (const auto& [name, alpha] : expected) EXPECT_FLOAT_EQ(alphaOf(name), alpha) << name;

    // Taken out of the branch (back to a pool), it is drawn opaque again.
    leaving.gameObject().SetParent(nullptr, false);
    // The same sprite was drawn at 0.25 a frame ago, so the groups above it must be looked up
    // again after the change of parent.
    pass.Render();
    EXPECT_FLOAT_EQ(alphaOf("leaving"), 1.0f);
}

TEST_F(RenderPassTest, ACameraWithARenderTextureDrawsIntoItAndTheScreenCanShowIt) {
    Scene& scene = NewScene();
    // The screen camera shows layer 0; the off-screen one shows layer 8 only, into 64 × 36 pixels.
    Camera& screen = AddCamera(scene, "Screen", "MainCamera", 0);
    screen.cullingMask = 1u;
    Camera& offscreen = AddCamera(scene, "Depth", "SpaceCamera", -1);
    offscreen.cullingMask = 1u << 8;
    offscreen.backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    auto target = std::make_shared<RenderTexture>(64, 36);
    offscreen.targetTexture = target;
    SpriteRenderer& hidden = AddSprite(scene, "hidden", {0, 0, 0});
    hidden.gameObject().SetLayer(8);
    // An opaque white pixel stretched to 2 by 2 units, which cannot be confused with the blue
    // background when the pixels are read back.
    hidden.SetSprite(Sprite::FromImage("white", [] {
        Image white(1, 1);
        std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
        return white;
    }()));
    hidden.size = {2, 2};
    // A screen sprite that shows the texture.
    SpriteRenderer& monitor = AddSprite(scene, "monitor", {0, 0, 0});
    MaterialPropertySet block;
    // The sprite holds the image object itself, so it relies on the render texture keeping that
    // object when it draws or is resized.
    block.SetTexture("_MainTex", target->Texture());
    monitor.SetPropertyBlock(block);

    pass.Render();
    // Only the screen camera reaches the backend.
    EXPECT_THAT(backend.DrawOrder(), ElementsAre("monitor"));
    EXPECT_EQ(backend.LastFrame().views.size(), 1u);
    EXPECT_EQ(backend.LastFrame().commands[0].texture, target->Texture());
    // Read back: the camera's background, and the sprite in the middle (ortho size 5 over 36
    // pixels: 3.6 pixels a unit, so the 2-unit sprite covers about 7 pixels about the centre).
    const Image& pixels = target->Pixels();
    EXPECT_EQ(target->DrawCount(), 1);
    const std::uint8_t* corner = pixels.Pixel(0, 0);
    EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2], corner[3]}),
              (std::vector<int>{0, 0, 255, 255}));
    const std::uint8_t* middle = pixels.Pixel(32, 18);
    EXPECT_EQ((std::vector<int>{middle[0], middle[1], middle[2]}), (std::vector<int>{255, 255, 255}));
    // The camera's conversions use the texture's size.
    EXPECT_NEAR(offscreen.WorldToScreenPoint({0, 0, 0}).x, 32.0f, 1e-3f);

    // A resize keeps the image object and tells holders of a copy by its revision.
    const std::uint64_t revision = pixels.revision;
    target->Resize(32, 18);
    // The old revision was copied into a variable because pixels refers to the live image, whose
    // revision the resize changes.
    EXPECT_GT(target->Pixels().revision, revision);
    EXPECT_EQ(&target->Pixels(), target->Texture().get());
    pass.Render();
    EXPECT_EQ(target->Pixels().width, 32);
    // At 18 rows the scale is 1.8 pixels a unit, so the sprite covers about 3.6 pixels round the
    // new centre (16, 9).
    EXPECT_EQ(target->Pixels().Pixel(16, 9)[0], 255);
    offscreen.targetTexture.reset();  // back on the screen, layer 8 only
    pass.Render();
    EXPECT_THAT(backend.DrawOrder("SpaceCamera"), ElementsAre("hidden"));
}

TEST_F(RenderPassTest, ThePassRunsInTheRenderPhaseAndSetsTheScreenSize) {
    Scene& scene = NewScene();
    Camera& camera = AddCamera(scene, "Camera", "MainCamera", 0);
    AddSprite(scene, "ship", {0, 0, 0});
    // The fixture set the screen to 320 by 180, so the 640 by 360 found below can only have come
    // from the backend by way of the pass.
    backend.Resize(640, 360);
    // From here the loop renders; the test never calls Render itself, so the submit count equals
    // the number of visible frames stepped.
    const Subscription ticker = pass.Install(loop);
    StepFrames(2);
    EXPECT_EQ(backend.SubmitCount(), 2);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);
    // The sprite sits in the middle of the screen: 36 pixels a unit, 10 pixels = 0.1 unit wide.
    const RenderFrame& frame = backend.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    const RenderVertex& corner = frame.vertices[frame.commands[0].firstVertex];
    // The view is 10 units high on 360 rows, which gives 36 pixels a unit; 0.1 unit is 3.6 pixels,
    // and the corner lies half of that, 1.8, from the centre.
    EXPECT_NEAR(corner.position.x, 320.0f - 1.8f, 1e-3f);
    EXPECT_NEAR(corner.position.y, 180.0f - 1.8f, 1e-3f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).x, 320.0f, 1e-3f);

    // Nothing is drawn while the backend cannot be seen (a minimised window).
    backend.SetVisible(false);
    StepFrames(3);
    EXPECT_EQ(backend.SubmitCount(), 2);
    backend.SetVisible(true);
    StepFrames(1);
    // One more submit for one more frame: the three frames skipped while hidden are not made up
    // for.
    EXPECT_EQ(backend.SubmitCount(), 3);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
