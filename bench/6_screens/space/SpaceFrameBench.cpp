#include "AllocationCounter.h"

#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/Transform.h"
#include "5_kit/rendering/SceneGlow.h"
#include "5_kit/rendering/SceneSwirl.h"
#include "6_screens/space/SpaceProp.h"
#include "6_screens/space/StellarObjectViz.h"
#include "6_screens/space/SunLensFlare.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmora;

Space::SpaceProp& AddProp(Engine::GameObject& _parent, const char* _name, const char* _kind,
                          Engine::Vector3 _position, float _scale) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    object.transform().SetLocalPosition(_position);
    object.transform().SetLocalScale(Engine::Vector3::One() * _scale);
    auto& prop = object.AddComponent<Space::SpaceProp>();
    prop.kind = _kind;
    prop.Build();
    return prop;
}

// A 1920 x 1080 frame of the space behind the bridge glass at a planet, drawn by the software
// backend through the perspective space camera as the command centre's space block lays it out:
// the star field, the sun with its lens flare and a planet, a station and a battleship in front,
// the jump's swirl letting the picture through and the on-demand glow with nothing asked of it.
// Reports the allocations made per frame once everything has been drawn a few times.
void BM_SpaceFrame1920x1080(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Device::SetScreenSize(1920, 1080);
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    Engine::Scene& scene = Engine::SceneManager::CreateScene("SpaceBench");
    Engine::GameObject& root = scene.CreateGameObject("SpaceScene");
    Engine::GameObject& eye = root.CreateChild("SpaceCamera");
    eye.transform().SetLocalPosition({0.0f, 0.0f, -3000.0f});
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 100000.0f;
    camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    auto& swirl = eye.AddComponent<Rendering::SceneSwirl>();
    swirl.swirlAmount = -1.0f;
    auto& glow = eye.AddComponent<Rendering::SceneGlow>();
    glow.onDemandOnly = true;
    glow.blurIterations = 2;
    glow.blurSize = 1.5f;
    glow.glowIterations = 1;
    eye.CreateChild("StarField").AddComponent<Space::SpaceStarField>();

    Space::StellarObjectAmbianceDefinition sunLook;
    Space::StellarObjectAmbianceDefinition planetLook;
    Engine::GameObject& sun = root.CreateChild("Sun");
    sun.transform().SetLocalScale(Engine::Vector3::One() * 120.0f);
    auto& sunBody = sun.AddComponent<Space::StellarObjectViz>();
    sunBody.isSun = true;
    sunBody.ApplyAmbianceDefinition(&sunLook);
    sun.CreateChild("SunFlare").AddComponent<Space::SunLensFlare>();
    Engine::GameObject& content = root.CreateChild("POIContentHolder");
    content.transform().SetLocalPosition({0.0f, 0.0f, -3000.0f});
    Engine::GameObject& planet = content.CreateChild("Planet");
    planet.transform().SetLocalPosition({420.0f, 40.0f, 1100.0f});
    planet.transform().SetLocalScale(Engine::Vector3::One() * 560.0f);
    planet.AddComponent<Space::StellarObjectViz>().ApplyAmbianceDefinition(&planetLook);
    AddProp(content, "Station", "station", {-40.0f, -30.0f, 340.0f}, 4.0f);
    AddProp(content, "Battleship", "battleship", {60.0f, -60.0f, 240.0f}, 1.0f);

    Engine::SoftwareRenderBackend backend(1920, 1080);
    Engine::RenderPass pass(backend);
    clock.SetStep(1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) {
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
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_SpaceFrame1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
