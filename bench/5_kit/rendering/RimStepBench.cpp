#include "AllocationCounter.h"

#include "5_kit/rendering/IRimLightsTarget.h"
#include "5_kit/rendering/RimDirectionMapKernel.h"
#include "5_kit/rendering/RimGenerator.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/MaterialEffects.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Transform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora;

// A rim-lit figure as the bridge's officers are: it puts the map into its renderer's block.
class BenchRimFigure : public Engine::ComponentOf<BenchRimFigure>, public Rendering::IRimLightsTarget {
public:
    Engine::Component& RimComponent() override { return *this; }
    void SetRimLightTexture(const std::shared_ptr<const Engine::Image>& _texture) override {
        auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>();
        renderer->GetPropertyBlock(block);
        block.SetTexture(Engine::MaterialEffects::RIM_TEXTURE, _texture);
        renderer->SetPropertyBlock(block);
    }
    Engine::MaterialPropertySet block;
};

// The benchmarks' bridge: a 1920 x 1080 screen, the main camera, the kernel registered and a rim
// generator, in a scene of their own.
Rendering::RimGenerator& RimBenchGenerator() {
    Engine::PlatformLog::SetEcho(false);
    Engine::Device::SetScreenSize(1920, 1080);
    Rendering::RimDirectionMapKernel::Register();
    Engine::Scene& scene = Engine::SceneManager::CreateScene("RimBench");
    Engine::GameObject& eye = scene.CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.4f;
    camera.tag = "MainCamera";
    return scene.CreateGameObject("RimGenerator").AddComponent<Rendering::RimGenerator>();
}

// One rim step at 1920 x 1080 on the CPU kernel: six officer-sized figures drawn as silhouettes,
// the direction map made from them and handed out. Reports the allocations per step once the
// silhouette texture exists.
void BM_RimStepSixFigures1920x1080(benchmark::State& _state) {
    Rendering::RimGenerator& generator = RimBenchGenerator();
    Engine::Scene& scene = *generator.gameObject().GetScene();
    Engine::Image body(24, 64);
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            std::uint8_t* p = body.Pixel(x, y);
            p[0] = p[1] = p[2] = 200;
            // A rounded head over a body: a silhouette with curves, not a plain box.
            const float dx = static_cast<float>(x) - 12.0f;
            const float dy = static_cast<float>(y) - 10.0f;
            p[3] = (y > 20 || dx * dx + dy * dy < 80.0f) ? 255 : 0;
        }
    }
    const auto sprite = Engine::Sprite::FromImage("officer", std::move(body), 10.0f);
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& figure = scene.CreateGameObject("Officer" + std::to_string(i));
        figure.transform().SetPosition({-7.5f + 3.0f * static_cast<float>(i), -1.0f, 0.0f});
        figure.AddComponent<Engine::SpriteRenderer>().SetSprite(sprite);
        generator.AddLightsObject(figure.AddComponent<BenchRimFigure>());
    }
    for (int i = 0; i < 3; ++i) generator.Generate();
    const long long before = Velmora::Bench::AllocationCount();
    for (auto _ : _state) {
        generator.Generate();
        benchmark::DoNotOptimize(generator.SilhouetteTexture()->Pixels().rgba.data());
    }
    _state.counters["allocations/step"] = static_cast<double>(Velmora::Bench::AllocationCount() - before) /
                                          static_cast<double>(_state.iterations());
    Engine::SceneManager::Reset();
    Rendering::RimGenerator::ResetShared();
}
BENCHMARK(BM_RimStepSixFigures1920x1080)->Unit(benchmark::kMillisecond);

// The bridge's rim step as it runs there: six figures drawn on the bridge's canvas, which the
// silhouette camera does not draw, so the step has nothing to draw. Reports the allocations per
// step (none: no texture, no render, no kernel).
void BM_RimStepNothingToDraw1920x1080(benchmark::State& _state) {
    Rendering::RimGenerator& generator = RimBenchGenerator();
    Engine::Scene& scene = *generator.gameObject().GetScene();
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& figure = scene.CreateGameObject("Officer" + std::to_string(i));
        generator.AddLightsObject(figure.AddComponent<BenchRimFigure>());
    }
    for (int i = 0; i < 3; ++i) generator.Generate();
    const long long before = Velmora::Bench::AllocationCount();
    for (auto _ : _state) {
        generator.Generate();
        benchmark::DoNotOptimize(generator.SilhouetteTexture());
    }
    _state.counters["allocations/step"] = static_cast<double>(Velmora::Bench::AllocationCount() - before) /
                                          static_cast<double>(_state.iterations());
    Engine::SceneManager::Reset();
    Rendering::RimGenerator::ResetShared();
}
BENCHMARK(BM_RimStepNothingToDraw1920x1080)->Unit(benchmark::kNanosecond);

}  // namespace
