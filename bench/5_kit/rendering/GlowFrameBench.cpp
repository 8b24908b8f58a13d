/*
 * Measures full frames, an engine step followed by a software render, of a camera view with glow.
 * The scene is generated from a fixed seed, so each run draws the same discs and results can be
 * compared. A few untimed frames create the images first, and the allocation count then covers the
 * timed loop alone.
 */
#include "AllocationCounter.h"

#include "5_kit/rendering/SceneGlow.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora;

// A 1920 x 1080 frame of a space-like view, drawn by the software backend with its camera's glow:
// a few hundred bright discs (stars, lights) and some dim bodies, the glow shrunk to 640 pixels,
// blurred twice and added once. Reports the allocations made per frame once the glow's images exist.
void BM_GlowFrame1920x1080(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Device::SetScreenSize(1920, 1080);
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    Engine::Scene& scene = Engine::SceneManager::CreateScene("GlowBench");
    Engine::GameObject& eye = scene.CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // Half the view's height: 10.8 units over 1080 pixels make 100 pixels per unit, and the half
    // width is 9.6. A disc of radius 0.04 is thus about 8 pixels across.
    camera.orthographicSize = 5.4f;
    camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    Rendering::SceneGlow& glow = eye.AddComponent<Rendering::SceneGlow>();
    glow.blurIterations = 2;
    glow.blurSize = 1.0f;
    glow.glowIterations = 1;
    auto& shapes = scene.CreateGameObject("Bodies").AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle bright;
    bright.filled = true;
    bright.stroked = false;
    bright.fillColor = {1.0f, 0.95f, 0.8f, 1.0f};
    Engine::VectorShapeStyle dim = bright;
    dim.fillColor = {0.2f, 0.3f, 0.5f, 1.0f};
    std::uint32_t seed = 12345u;
    const auto next = [&seed](float _range) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give a fraction in [0, 1), mapped to [-_range,
        // _range): a fraction of 0.75 with range 9.6 gives 4.8.
        return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 2.0f * _range;
    };
    for (int i = 0; i < 300; ++i)
        shapes.Add(Engine::VectorShape::Disc({next(9.6f), next(5.4f), 0}, 0.04f, bright));
    for (int i = 0; i < 6; ++i) shapes.Add(Engine::VectorShape::Disc({next(8.0f), next(4.0f), 0}, 1.2f, dim));
    shapes.Add(Engine::VectorShape::Disc({-5.0f, 2.0f, 0}, 1.0f, bright));
    Engine::SoftwareRenderBackend backend(1920, 1080);
    Engine::RenderPass pass(backend);
    clock.SetStep(1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) {
        // The step comes before the render in each frame, here as in the timed loop.
        loop.Step();
        pass.Render();
    }
    const long long before = Velmora::Bench::AllocationCount();
    for (auto _ : _state) {
        loop.Step();
        pass.Render();
        benchmark::DoNotOptimize(backend.Target().rgba.data());
    }
    _state.counters["allocations/frame"] = static_cast<double>(Velmora::Bench::AllocationCount() - before) /
                                           static_cast<double>(_state.iterations());
    // Read before the reset, as glow lives in the scene.
    _state.counters["glowWidth"] = static_cast<double>(glow.ShrunkGlow().width);
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_GlowFrame1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
