/*
 * Times the software renderer at 1280 by 720 on two workloads. The first builds a scene of sprites
 * and text through the engine and draws it with a RenderPass, once with fixed text and once with
 * every run rewritten each frame. The second bypasses scenes: it fills RenderFrames by hand with a
 * field of hexagons, then draws them whole or submits them to a backend that persists between
 * frames. The scene benchmarks work on static engine state, so each calls BuildScene first and
 * TearDownScene last.
 */
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A cheap, fixed scatter of positions over the view, the same on every run.
struct Scatter {
    std::uint32_t state = 12345u;
    float Next(float range) {
        // Unsigned arithmetic wraps at 32 bits, which is well defined and keeps the sequence the
        // same on every platform.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give a fraction from 0 up to but not including
        // 1, which is then stretched to run from -range up to range. The first call, Next(17), has
        // state 87628868, a fraction of about 0.0204 and a result of about -16.31.
        return (static_cast<float>(state >> 8) / 16777216.0f - 0.5f) * 2.0f * range;
    }
};

// A busy fight screen: 2,000 sprites of four kinds on three sorting orders, and 200 HUD-like text
// runs (numbers, coloured damage, Russian and Japanese labels, an icon) in the game's fonts.
void BuildScene() {
    PlatformLog::SetEcho(false);
    TextEngine::Reset();
    FontTable table;
    table.Add({"Default", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, {"MainJA"}});
    table.Add({"MainJA", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, {}});
    FontLibrary::SetTable(std::move(table));
    Device::SetScreenSize(kWidth, kHeight);

    Scene& scene = SceneManager::CreateScene("Bench");
    GameObject& eye = scene.CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10.0f;
    camera.tag = "MainCamera";

    const std::shared_ptr<const Sprite> sprites[] = {
        Sprite::Placeholder("Squadron", 48, 48),
        Sprite::Placeholder("Projectile", 16, 16),
        Sprite::Placeholder("Cell", 64, 56),
        Sprite::Placeholder("Wreck", 32, 32),
    };
    Scatter scatter;
    for (int i = 0; i < 2000; ++i) {
        GameObject& object = scene.CreateGameObject("Sprite");
        // Values inside braces are evaluated left to right, so x is drawn before y. As plain
        // function arguments their order would be unspecified and the layout could differ between
        // compilers.
        object.transform().SetPosition({scatter.Next(17.0f), scatter.Next(9.5f), 0.0f});
        object.transform().SetLocalEulerAngles({0, 0, scatter.Next(180.0f)});
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        // Kind, order and opacity cycle with periods 4, 3 and 5, which share no factor, so all 60
        // combinations occur. One sprite in five, 400 in all, is translucent.
        renderer.SetSprite(sprites[i % 4]);
        renderer.sortingOrder = i % 3;
        renderer.color = {1.0f, 1.0f, 1.0f, i % 5 == 0 ? 0.6f : 1.0f};
    }
    const char* samples[] = {
        "Hull 120/300",   "<color=#FF3C3CFF>-12</color>",        "Корпус <b>85%</b>",
        "敵艦隊が接近中", "Fuel <sprite name=\"Icon_Fuel\"> 14", "<size=80%>x2</size> Scrap",
    };
    for (int i = 0; i < 200; ++i) {
        GameObject& object = scene.CreateGameObject("Text");
        object.transform().SetPosition({scatter.Next(17.0f), scatter.Next(9.5f), 0.0f});
        TextRenderer& text = object.AddComponent<TextRenderer>();
        text.pixelsPerUnit = 36.0f;
        // Higher than the sprites' orders of 0 to 2, so text and sprites never share an order.
        text.sortingOrder = 5;
        text.EditSettings().size = 18.0f;
        // The appended index makes all 200 strings distinct, even where they come from the same
        // sample.
        text.SetText(samples[i % 6] + std::string(" ") + std::to_string(i));
    }
}

void TearDownScene() {
    SceneManager::Reset();
    TextEngine::Reset();
    Device::Reset();
}

// One frame laid out and drawn off-screen; the text pictures are made on the first frame and kept.
void BM_SoftwareFrameOf2000SpritesAnd200TextRuns(benchmark::State& state) {
    BuildScene();
    SoftwareRenderBackend backend(kWidth, kHeight);
    RenderPass pass(backend);
    // This is the untimed first frame, so the loop measures frames whose text pictures already
    // exist.
    pass.Render();
    for (auto _ : state) {
        pass.Render();
        benchmark::DoNotOptimize(backend.Target().rgba.data());
    }
    state.SetItemsProcessed(state.iterations() * 2200);
    TearDownScene();
}
BENCHMARK(BM_SoftwareFrameOf2000SpritesAnd200TextRuns)->Unit(benchmark::kMillisecond);

// The same frame when every text run changes each frame and is rasterised again.
void BM_SoftwareFrameWithEveryTextRunChanging(benchmark::State& state) {
    BuildScene();
    SoftwareRenderBackend backend(kWidth, kHeight);
    RenderPass pass(backend);
    std::vector<TextRenderer*> texts;
    // The list also holds the 2,000 sprite renderers, and the cast keeps just the text ones. The
    // pointers are borrowed from the scene, so they are used only before TearDownScene.
    for (Renderer* renderer : Renderer::ActiveRenderers()) {
        if (auto* text = dynamic_cast<TextRenderer*>(renderer)) texts.push_back(text);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // All runs get the same string within a frame, but it always differs from the previous
        // frame's, also at the wrap: frame 299 gives 299/300 and frame 300 gives 0/300.
        for (TextRenderer* text : texts) text->SetText("Hull " + std::to_string(frame % 300) + "/300");
        pass.Render();
        benchmark::DoNotOptimize(backend.Target().rgba.data());
    }
    state.SetItemsProcessed(state.iterations() * 2200);
    TearDownScene();
}
BENCHMARK(BM_SoftwareFrameWithEveryTextRunChanging)->Unit(benchmark::kMillisecond);

// A battlefield of 20 x 12 translucent hexagonal cells over an opaque ground, each its own
// command: a fill of six triangles and an outline whose outer fringe fades to nothing (the
// gradient slivers a shape's edge is drawn with). `lit` is the cell drawn brighter.
RenderFrame HexField(int lit) {
    RenderFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    RenderView view;
    view.width = kWidth;
    view.height = kHeight;
    view.background = {0.02f, 0.04f, 0.08f, 1.0f};
    constexpr float kRadius = 24.0f;
    constexpr int kColumns = 20;
    constexpr int kRows = 12;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int cell = row * kColumns + column;
            // Columns stand 36 pixels apart and rows about 41.57, with odd columns half a row
            // lower, which interlocks flat-topped hexagons. Row 1, column 1 is centred at x 216
            // and y about 182.35.
            const float cx = 180.0f + static_cast<float>(column) * kRadius * 1.5f;
            const float cy = 120.0f + static_cast<float>(row) * kRadius * 1.732f +
                             (column % 2 == 1 ? kRadius * 0.866f : 0.0f);
            const Color fill = cell == lit ? Color{0.3f, 0.8f, 1.0f, 0.5f} : Color{0.2f, 0.3f, 0.4f, 0.25f};
            const Color edge{0.4f, 0.6f, 0.8f, 0.9f};
            const Color faded{0.4f, 0.6f, 0.8f, 0.0f};
            RenderCommand command;
            command.kind = RenderKind::Shape;
            // Taken before this cell adds its vertices, so that the count below is the difference:
            // 54 per cell, and the second cell starts at vertex 54.
            command.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
            for (int side = 0; side < 6; ++side) {
                // Each side spans a sixth of a turn in radians. The first corner lies at angle 0,
                // straight along x, as the column spacing requires.
                const float a0 = static_cast<float>(side) * 1.0471976f;
                const float a1 = static_cast<float>(side + 1) * 1.0471976f;
                // The fill ends at radius 22 and the fringe at 23.2, short of the cell's 24, so
                // neighbouring cells do not overlap and blend twice.
                const Vector2 inner0{cx + std::cos(a0) * (kRadius - 2.0f),
                                     cy + std::sin(a0) * (kRadius - 2.0f)};
                const Vector2 inner1{cx + std::cos(a1) * (kRadius - 2.0f),
                                     cy + std::sin(a1) * (kRadius - 2.0f)};
                const Vector2 outer0{cx + std::cos(a0) * (kRadius - 0.8f),
                                     cy + std::sin(a0) * (kRadius - 0.8f)};
                const Vector2 outer1{cx + std::cos(a1) * (kRadius - 0.8f),
                                     cy + std::sin(a1) * (kRadius - 0.8f)};
                frame.vertices.push_back({{cx, cy}, {}, fill});
                frame.vertices.push_back({inner0, {}, fill});
                frame.vertices.push_back({inner1, {}, fill});
                // Two triangles make up the outline strip of this side. Both colours share their
                // red, green and blue, so only the opacity falls, from 0.9 to 0.
                frame.vertices.push_back({inner0, {}, edge});
                frame.vertices.push_back({outer0, {}, faded});
                frame.vertices.push_back({outer1, {}, faded});
                frame.vertices.push_back({inner0, {}, edge});
                frame.vertices.push_back({outer1, {}, faded});
                frame.vertices.push_back({inner1, {}, edge});
            }
            command.vertexCount = static_cast<std::uint32_t>(frame.vertices.size()) - command.firstVertex;
            frame.commands.push_back(command);
        }
    }
    // Set once the loops are done, when the frame holds its 240 commands.
    view.commandCount = static_cast<std::uint32_t>(frame.commands.size());
    frame.views.push_back(view);
    return frame;
}

// The rasteriser's fill: the hex field drawn whole each frame, the lit cell moving on.
void BM_SoftwareFillOfAHexFieldDrawnWhole(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    std::vector<RenderFrame> frames;
    // The lit cells run from 0 to 203 in steps of 29, all below 240, so every frame has one.
    // Building the frames here keeps that work out of the timing.
    for (int lit = 0; lit < 8; ++lit) frames.push_back(HexField(lit * 29));
    Image target(kWidth, kHeight);
    std::size_t i = 0;
    for (auto _ : state) {
        SoftwareRenderBackend::Draw(target, frames[i++ % frames.size()]);
        benchmark::DoNotOptimize(target.rgba.data());
    }
}
BENCHMARK(BM_SoftwareFillOfAHexFieldDrawnWhole)->Unit(benchmark::kMillisecond);

// The same frames submitted to a backend that keeps the last one: only the cells whose light
// went on or off are drawn again.
void BM_SoftwareFillOfAHexFieldRedrawnWhereItChanged(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    std::vector<RenderFrame> frames;
    for (int lit = 0; lit < 8; ++lit) frames.push_back(HexField(lit * 29));
    SoftwareRenderBackend backend(kWidth, kHeight);
    // Starting from the last frame makes the first timed submit like the later ones: two cells
    // change, here 203 going dark and 0 lighting up.
    backend.Submit(frames.back());
    std::size_t i = 0;
    for (auto _ : state) {
        backend.Submit(frames[i++ % frames.size()]);
        benchmark::DoNotOptimize(backend.Target().rgba.data());
    }
}
BENCHMARK(BM_SoftwareFillOfAHexFieldRedrawnWhereItChanged)->Unit(benchmark::kMillisecond);

}  // namespace
