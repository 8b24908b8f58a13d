#include "RenderFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/TrailRenderer.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

class RenderEffectsTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        scene = &NewScene("Effects");
        Camera& camera = At(scene->CreateGameObject("Camera"), {0, 0, -10}).AddComponent<Camera>();
        camera.orthographic = true;
    }

    Scene* scene = nullptr;
    RecordingRenderBackend backend{320, 180};
    RenderPass pass{backend};
};

TEST_F(RenderEffectsTest, TrailsRecordMovementAndFadeAfterTheirTime) {
    GameObject& ship = scene->CreateGameObject("Ship");
    TrailRenderer& trail = ship.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.25f;
    const Subscription ticker = pass.Install(loop);

    StepFrames(1, 0.1f);
    EXPECT_EQ(trail.PositionCount(), 1u);
    ship.transform().SetPosition({0.1f, 0, 0});  // too close to the last point to record
    StepFrames(1, 0.1f);
    EXPECT_EQ(trail.PositionCount(), 1u);
    for (int i = 1; i <= 3; ++i) {
        ship.transform().SetPosition({static_cast<float>(i), 0, 0});
        StepFrames(1, 0.1f);
    }
    EXPECT_EQ(trail.PositionCount(), 4u);
    EXPECT_EQ(backend.Draws().back().kind, RenderKind::Trail);
    // The head is opaque, the tail fades towards the end colour's alpha of 0.
    const RenderFrame& frame = backend.LastFrame();
    const RenderCommand& command = frame.commands.back();
    EXPECT_EQ(frame.vertices[command.firstVertex].color.a, 1.0f);
    EXPECT_LT(frame.vertices[command.firstVertex + command.vertexCount - 1].color.a, 1.0f);

    // The ship stops: its points age out; a paused game (time scale 0) keeps them.
    StepFrames(2, 0.1f);
    EXPECT_EQ(trail.PositionCount(), 3u);
    Time::SetTimeScale(0.0f);
    StepFrames(10, 0.1f);
    EXPECT_EQ(trail.PositionCount(), 3u);
    Time::SetTimeScale(1.0f);
    trail.emitting = false;
    StepFrames(6, 0.1f);
    EXPECT_EQ(trail.PositionCount(), 0u);
    EXPECT_TRUE(backend.Draws().empty() || backend.Draws().back().kind != RenderKind::Trail);
}

TEST_F(RenderEffectsTest, ParticlesLiveTheirLifetimeAndStopEmittingOnRequest) {
    ParticleEmitter& sparks = scene->CreateGameObject("Sparks").AddComponent<ParticleEmitter>();
    sparks.rate = 20.0f;
    sparks.lifetime = 0.55f;  // clear of the frame boundaries
    sparks.maxParticles = 8;
    StepFrames(1, 0.1f);  // 2 particles
    EXPECT_EQ(sparks.ParticleCount(), 2u);
    StepFrames(4, 0.1f);
    EXPECT_EQ(sparks.ParticleCount(), 8u);  // the limit, not 10
    sparks.Stop();
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_TRUE(sparks.IsAlive());
    StepFrames(4, 0.1f);
    EXPECT_GT(sparks.ParticleCount(), 0u);  // the youngest are still flying
    StepFrames(2, 0.1f);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
    EXPECT_FALSE(sparks.IsAlive());

    sparks.Play();
    StepFrames(2, 0.1f);
    pass.Render();
    ASSERT_FALSE(backend.Draws().empty());
    EXPECT_EQ(backend.Draws().back().kind, RenderKind::Particles);
    EXPECT_EQ(backend.Draws().back().vertexCount, 6u * sparks.ParticleCount());
    sparks.Stop(true);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
}

// A field of motes: an emitter with an area, prewarmed and seeded, is full from its first frame,
// its particles spread over the box rather than leaving one point; two of one seed draw the same,
// and neither takes a value from the shared cosmetic source.
TEST_F(RenderEffectsTest, ASeededPrewarmedFieldIsFullAtOnceSpreadOverItsAreaAndLeavesTheCosmeticSourceAlone) {
    UnseededRandom::Seed(11);
    const float expected[2] = {UnseededRandom::Value(), UnseededRandom::Value()};
    UnseededRandom::Seed(11);
    const auto field = [this](const char* _name) -> ParticleEmitter& {
        ParticleEmitter& motes = scene->CreateGameObject(_name).AddComponent<ParticleEmitter>();
        motes.area = {8.0f, 4.0f, 0.0f};
        motes.prewarm = true;
        motes.seed = 42u;
        motes.rate = 10.0f;
        motes.lifetime = 3.0f;
        motes.startSpeed = 0.1f;
        motes.maxParticles = 50;
        return motes;
    };
    ParticleEmitter& one = field("One");
    ParticleEmitter& two = field("Two");
    StepFrames(1, 0.1f);
    // A lifetime's worth at once (30) and the frame's one, less the oldest that ran out in it.
    EXPECT_GE(one.ParticleCount(), 25u);
    EXPECT_LE(one.ParticleCount(), 31u);
    EXPECT_EQ(two.ParticleCount(), one.ParticleCount());
    pass.Render();
    const RenderFrame& frame = backend.LastFrame();
    ASSERT_GE(frame.commands.size(), 2u);
    const RenderCommand& first = frame.commands[frame.commands.size() - 2];
    const RenderCommand& second = frame.commands.back();
    ASSERT_EQ(first.vertexCount, second.vertexCount);
    float left = 1e9f;
    float right = -1e9f;
    for (std::size_t i = 0; i < first.vertexCount; ++i) {
        const RenderVertex& a = frame.vertices[first.firstVertex + i];
        const RenderVertex& b = frame.vertices[second.firstVertex + i];
        EXPECT_EQ(a.position.x, b.position.x);
        EXPECT_EQ(a.position.y, b.position.y);
        left = std::min(left, a.position.x);
        right = std::max(right, a.position.x);
    }
    EXPECT_GT(right - left, 80.0f) << "spread over the box, not leaving one point";
    for (const float value : expected) EXPECT_EQ(UnseededRandom::Value(), value);
}

TEST_F(RenderEffectsTest, AnUnboundedParticleCountIsCappedWithOneWarning) {
    ParticleEmitter& storm = scene->CreateGameObject("Storm").AddComponent<ParticleEmitter>();
    storm.maxParticles = 2'000'000'000;
    storm.rate = 1e30f;
    storm.lifetime = 10.0f;
    StepFrames(3, 0.1f);
    EXPECT_EQ(storm.ParticleCount(), static_cast<std::size_t>(ParticleEmitter::particleLimit));
    storm.Emit(1'000'000);
    EXPECT_EQ(storm.ParticleCount(), static_cast<std::size_t>(ParticleEmitter::particleLimit));
    pass.Render();
    ASSERT_FALSE(backend.Draws().empty());
    EXPECT_EQ(backend.Draws().back().vertexCount, 6u * ParticleEmitter::particleLimit);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\"Storm\": maxParticles 2000000000 is more than 10000"), std::string::npos)
        << messages[0];
}

TEST_F(RenderEffectsTest, TextIsRasterisedOnceUntilItChanges) {
    TextRenderer& label = scene->CreateGameObject("Label").AddComponent<TextRenderer>();
    label.SetText("Hull 100%");
    for (int i = 0; i < 3; ++i) pass.Render();
    EXPECT_EQ(label.RenderCount(), 1);
    label.SetText("Hull 100%");
    pass.Render();
    EXPECT_EQ(label.RenderCount(), 1);
    label.SetText("Hull 90%");
    pass.Render();
    EXPECT_EQ(label.RenderCount(), 2);
    label.EditSettings().size = 30.0f;
    pass.Render();
    pass.Render();
    EXPECT_EQ(label.RenderCount(), 3);
    label.SetText("");
    pass.Render();
    EXPECT_EQ(label.RenderCount(), 3);
    EXPECT_EQ(label.RenderedImage(), nullptr);
}

TEST_F(RenderEffectsTest, TextIsRasterisedAtTheSizeItIsDrawnOnScreen) {
    // 18 pixels a unit on screen, 12 text pixels a unit: drawn 1.5 times its size, the text is
    // rasterised 1.5 times larger and laid on the screen pixel for pixel, on whole pixels.
    TextRenderer& label =
        At(scene->CreateGameObject("Label"), {0.33f, 0.21f, 0}).AddComponent<TextRenderer>();
    label.SetText("Fleet ready");
    label.pixelsPerUnit = 12.0f;
    label.EditSettings().size = 20.0f;
    const Vector2 authored = label.Measure();
    pass.Render();
    const RenderFrame& frame = backend.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    const RenderCommand& command = frame.commands[0];
    ASSERT_TRUE(command.texture);
    EXPECT_NEAR(static_cast<float>(command.texture->width), 1.5f * authored.x, 3.0f);
    EXPECT_NEAR(static_cast<float>(command.texture->height), 1.5f * authored.y, 3.0f);
    const RenderVertex& bottomLeft = frame.vertices[command.firstVertex];
    const RenderVertex& bottomRight = frame.vertices[command.firstVertex + 1];
    EXPECT_NEAR(bottomRight.position.x - bottomLeft.position.x, static_cast<float>(command.texture->width),
                1e-3f);
    EXPECT_NEAR(bottomLeft.position.x, std::round(bottomLeft.position.x), 1e-3f);
    EXPECT_NEAR(bottomLeft.position.y, std::round(bottomLeft.position.y), 1e-3f);
    // Drawn at another scale, it is rasterised again; at the same scale it is kept.
    pass.Render();
    EXPECT_EQ(label.RenderCount(), 1);
    label.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    pass.Render();
    EXPECT_EQ(label.RenderCount(), 2);
    EXPECT_NEAR(static_cast<float>(backend.LastFrame().commands[0].texture->width), 0.75f * authored.x, 3.0f);
}

TEST_F(RenderEffectsTest, TextSettingsComeFromTheLayoutAndUnknownModesAreReported) {
    const Json layout{{"text", "Fuel 14"},      {"size", 20},  {"alignment", "Center"},
                      {"overflow", "Ellipsis"}, {"width", 80}, {"wrap", false}};
    TextRenderer text;
    FieldReader fields(layout);
    text.Read(fields);
    EXPECT_TRUE(fields.Problems().empty());
    EXPECT_EQ(text.Text(), "Fuel 14");
    EXPECT_EQ(text.Settings().alignment, TextAlignment::Center);
    EXPECT_EQ(text.Settings().overflow, TextOverflow::Ellipsis);
    EXPECT_EQ(text.Settings().width, 80.0f);
    EXPECT_FALSE(text.Settings().wrap);

    const Json wrong{{"alignment", "Middle"}, {"overflow", "Scroll"}};
    TextRenderer other;
    FieldReader bad(wrong);
    other.Read(bad);
    EXPECT_EQ(bad.Problems().size(), 2u);
    EXPECT_EQ(other.Settings().overflow, TextOverflow::Overflow);
}

// Shapes on a 40 × 40 screen at one pixel a unit, the origin at its centre: world (x, y) is pixel
// (20 + x, 20 - y), rows counting from the top.
class VectorShapeTest : public RenderFixture {
protected:
    VectorShapeRenderer& Shapes() {
        Scene& scene = NewScene("Shapes");
        Device::SetScreenSize(40, 40);
        Camera& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
        camera.transform().SetPosition({0, 0, -10});
        camera.orthographic = true;
        camera.orthographicSize = 20.0f;
        camera.backgroundColor = {0, 0, 0, 1};
        return scene.CreateGameObject("Shapes").AddComponent<VectorShapeRenderer>();
    }
    const Image& Draw() {
        RenderPass pass(backend);
        pass.Render();
        return backend.Target();
    }
    static int Red(const Image& image, int x, int y) { return image.Pixel(x, y)[0]; }

    SoftwareRenderBackend backend{40, 40};
};

TEST_F(VectorShapeTest, AConcaveOutlineFillsOnlyItsInside) {
    // A "U": its notch between the arms stays empty, both arms and the base are filled.
    VectorShapeStyle fill;
    fill.filled = true;
    fill.fillColor = {1, 0, 0, 1};
    fill.stroked = false;
    Shapes().Add(VectorShape::Polyline({{-10, -10, 0},
                                        {10, -10, 0},
                                        {10, 10, 0},
                                        {5, 10, 0},
                                        {5, -5, 0},
                                        {-5, -5, 0},
                                        {-5, 10, 0},
                                        {-10, 10, 0}},
                                       true, fill));
    const Image& image = Draw();
    EXPECT_EQ(Red(image, 20, 12), 0);    // world (0, 8): in the notch
    EXPECT_EQ(Red(image, 20, 18), 0);    // world (0, 2): deep in the notch
    EXPECT_EQ(Red(image, 22, 22), 0);    // world (2, -2): by the notch's floor
    EXPECT_EQ(Red(image, 12, 12), 255);  // the left arm
    EXPECT_EQ(Red(image, 27, 12), 255);  // the right arm
    EXPECT_EQ(Red(image, 20, 27), 255);  // the base
}

TEST_F(VectorShapeTest, ShapeAndLineEdgesAreSmooth) {
    // A disc and a slanted stroke, white on black: solid inside, and their edges fade through
    // shades of grey instead of stepping from black to white.
    VectorShapeStyle fill;
    fill.filled = true;
    fill.stroked = false;
    VectorShapeRenderer& shapes = Shapes();
    shapes.Add(VectorShape::Disc({-8, 8, 0}, 7, fill));
    VectorShapeStyle stroke;
    stroke.strokeWidth = 3.0f;
    shapes.Add(VectorShape::Line({0, -15, 0}, {15, -2, 0}, stroke));
    const Image& image = Draw();
    EXPECT_EQ(Red(image, 12, 12), 255);  // the disc's centre
    int discShades = 0;
    int lineShades = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int v = Red(image, x, y);
            if (v > 0 && v < 255) ++(y < 20 ? discShades : lineShades);
        }
    }
    EXPECT_GE(discShades, 20);
    EXPECT_GE(lineShades, 20);
}

TEST_F(VectorShapeTest, FillsAndStrokesLandOnTheirPixels) {
    VectorShapeRenderer& shapes = Shapes();
    VectorShapeStyle disc;
    disc.filled = true;
    disc.fillColor = {1, 0, 0, 1};
    disc.stroked = false;
    shapes.Add(VectorShape::Disc({-10, 0, 0}, 6, disc));
    VectorShapeStyle outline;
    outline.strokeColor = {0, 1, 0, 1};
    outline.strokeWidth = 2.0f;
    shapes.Add(VectorShape::Rectangle({10, 0, 0}, 12, 12, outline));
    shapes.Add(VectorShape::Arc({0, 10, 0}, 6, 0, 90, disc));  // a quarter pie up and right of its centre

    const Image& image = Draw();
    auto red = [&](int x, int y) { return image.Pixel(x, y)[0] == 255; };
    auto green = [&](int x, int y) { return image.Pixel(x, y)[1] == 255; };
    EXPECT_TRUE(red(10, 20));     // the disc's centre
    EXPECT_FALSE(red(10, 13));    // beyond its radius
    EXPECT_TRUE(green(24, 20));   // the rectangle's left edge
    EXPECT_FALSE(green(30, 20));  // its inside is not filled
    EXPECT_TRUE(red(22, 8));      // inside the quarter pie
    EXPECT_FALSE(red(17, 8));     // left of the pie's centre
}

// A circle is cut into as few segments as keep every chord within a tenth of a pixel of it, and
// never fewer than eight: a small pip takes few, a larger ring more, and none strays visibly.
TEST_F(VectorShapeTest, CirclesTakeTheSegmentsTheirSizeNeeds) {
    constexpr float kPi = 3.14159265f;
    constexpr float kTolerance = 0.1f;
    VectorShapeRenderer& shapes = Shapes();
    for (const float radius : {1.0f, 3.0f, 5.0f, 9.0f, 16.0f}) {
        SCOPED_TRACE(radius);
        VectorShapeStyle fill;
        fill.filled = true;
        fill.stroked = false;
        shapes.ClearShapes();
        shapes.Add(VectorShape::Disc({0, 0, 0}, radius, fill));
        RenderPass pass(backend);
        pass.Render();
        // The outline's corners (with their smoothing fringe on the same rays) by angle round the
        // centre, one pixel a unit with the centre at pixel (20, 20).
        std::vector<float> angles;
        for (const RenderVertex& v : pass.LastFrame().vertices) {
            const float dx = v.position.x - 20.0f;
            const float dy = v.position.y - 20.0f;
            if (std::hypot(dx, dy) < 0.25f) continue;
            const float a = std::atan2(dy, dx);
            angles.push_back(a < 0.0f ? a + 2.0f * kPi : a);
        }
        ASSERT_FALSE(angles.empty());
        std::sort(angles.begin(), angles.end());
        int segments = 1;
        for (std::size_t i = 1; i < angles.size(); ++i) segments += angles[i] - angles[i - 1] > 0.01f ? 1 : 0;
        if (angles.front() + 2.0f * kPi - angles.back() <= 0.01f) --segments;
        EXPECT_GE(segments, 8);
        EXPECT_LE(radius * (1.0f - std::cos(kPi / static_cast<float>(segments))), kTolerance);
        // One segment fewer would stray further (by the estimate the cut is made by).
        if (segments > 8) {
            const auto fewer = static_cast<float>(segments - 1);
            EXPECT_GT(radius * kPi * kPi / (2.0f * fewer * fewer), kTolerance);
        }
    }
}

// A transparent part of a shape leaves every pixel as it is, so it is not sent at all: a ring with a
// transparent fill costs what the ring alone costs, and a renderer faded out sends nothing.
TEST_F(VectorShapeTest, FullyTransparentShapesAreNotSent) {
    VectorShapeRenderer& shapes = Shapes();
    VectorShapeStyle ring;
    ring.strokeColor = {0, 1, 0, 1};
    ring.strokeWidth = 2.0f;
    shapes.Add(VectorShape::Disc({0, 0, 0}, 8, ring));
    RenderPass pass(backend);
    pass.Render();
    const std::size_t ringOnly = pass.LastFrame().vertices.size();
    ASSERT_GT(ringOnly, 0u);

    shapes.ClearShapes();
    ring.filled = true;
    ring.fillColor = {1, 0, 0, 0};
    shapes.Add(VectorShape::Disc({0, 0, 0}, 8, ring));
    pass.Render();
    EXPECT_EQ(pass.LastFrame().vertices.size(), ringOnly) << "the transparent fill is skipped";
    const Image& image = backend.Target();
    EXPECT_EQ(image.Pixel(20, 20)[0], 0) << "and its inside stays as it was";
    EXPECT_GT(image.Pixel(28, 20)[1], 200) << "the ring is drawn";

    shapes.color = {1, 1, 1, 0};
    pass.Render();
    EXPECT_TRUE(pass.LastFrame().vertices.empty()) << "a faded-out renderer sends nothing";
    EXPECT_EQ(backend.Target().Pixel(28, 20)[1], 0);
}

// A renderer sends the triangles it kept while nothing they came from changed; every change (a
// shape edited in place, the tint, the placement, the camera) gives what a renderer built afresh
// in that state gives.
TEST_F(VectorShapeTest, KeptTrianglesFollowEveryChangeOfWhatTheyWereBuiltFrom) {
    VectorShapeRenderer& kept = Shapes();
    VectorShapeStyle style;
    style.filled = true;
    style.fillColor = {1, 0, 0, 0.5f};
    style.strokeWidth = 1.5f;
    kept.Add(VectorShape::Disc({2, 1, 0}, 6, style));
    kept.Add(VectorShape::Polyline({{-12, -12, 0}, {-2, -10, 0}, {-6, -3, 0}}, true, style));
    Camera* camera = Camera::AllCameras().front();
    RenderPass pass(backend);
    const auto drawn = [&] {
        pass.Render();
        return pass.LastFrame().vertices;
    };
    // What a new renderer with the kept one's shapes, tint and placement draws.
    const auto afresh = [&] {
        kept.gameObject().SetActive(false);
        GameObject& object = kept.gameObject().GetScene()->CreateGameObject("Afresh");
        object.transform().SetLocalPosition(kept.transform().LocalPosition());
        object.transform().SetLocalScale(kept.transform().LocalScale());
        auto& fresh = object.AddComponent<VectorShapeRenderer>();
        for (const VectorShape& shape : kept.Shapes()) fresh.Add(shape);
        fresh.color = kept.color;
        const auto vertices = drawn();
        object.SetActive(false);
        kept.gameObject().SetActive(true);
        return vertices;
    };
    const auto same = [](const std::vector<RenderVertex>& a, const std::vector<RenderVertex>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].position != b[i].position || a[i].uv != b[i].uv || a[i].color != b[i].color)
                return false;
        }
        return !a.empty();
    };

    const std::vector<RenderVertex> first = drawn();
    EXPECT_TRUE(same(drawn(), first)) << "an unchanged renderer sends the same triangles";
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a shape's radius edited in place", [&] { kept.ShapeAt(0)->radius = 9.0f; }},
        {"a shape's colour edited in place",
         [&] {
             kept.ShapeAt(1)->style.fillColor = {0, 1, 0, 0.7f};
         }},
        {"a point of an outline moved",
         [&] {
             kept.ShapeAt(1)->points[2] = {-4, 0, 0};
         }},
        {"the tint",
         [&] {
             kept.color = {1, 1, 1, 0.4f};
         }},
        {"the position",
         [&] {
             kept.transform().SetLocalPosition({3, -2, 0});
         }},
        {"the scale",
         [&] {
             kept.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
         }},
        {"the camera's size", [&] { camera->orthographicSize = 12.0f; }},
        {"the camera's position",
         [&] {
             camera->transform().SetPosition({4, 0, -10});
         }},
    };
    for (const auto& step : changes) {
        const std::vector<RenderVertex> before = drawn();
        step.apply();
        const std::vector<RenderVertex> after = drawn();
        EXPECT_FALSE(same(after, before)) << step.change << " changes the triangles";
        EXPECT_TRUE(same(after, afresh())) << step.change << ": the kept triangles are those built afresh";
    }
}

}  // namespace
}  // namespace Velmora::Engine::Testing
