/*
 * Measures whole engine-loop frames in two scenes lit by the same 30 lights: one with 60 consumers
 * that each choose their own lights, one with 64 parts that share a single group's block. Both
 * runs build the scene, step a few frames to settle it, and count allocations only across the
 * timed loop. They share the static scene manager and engine time, so each resets both at its end.
 */
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "5_kit/rendering/DiffuseLights.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace Velmora;

// 30 registered lights in three priority groups spread over a 60-unit line.
void AddLights(Engine::Scene& _scene) {
    for (int i = 0; i < 30; ++i) {
        Engine::GameObject& object = _scene.CreateGameObject("Light");
        // The same i % 3 gives the height and the priority, so each row of ten lights has one
        // priority: light 7 stands at (14, 1) with priority 1.
        object.transform().SetPosition({static_cast<float>(i * 2), static_cast<float>(i % 3), 0.0f});
        auto& light = object.AddComponent<Rendering::FakeLight>();
        light.priority = i % 3;
        // Lights are 2 units apart in x, so a point at (0, 1) has 13 of them within 25 units and
        // one at (30, 1) has 25; the number of candidates varies along the line.
        light.maxLightDistance = 25.0f;
        // Switched off and on after the fields are set, so that what enabling does with the light
        // sees this priority and distance, not the defaults.
        light.SetEnabled(false);
        light.SetEnabled(true);
    }
}

// One frame's selections of 60 diffuse consumers among 30 lights (listed and automatic), each
// writing its renderer's block; reports the allocations per frame in steady state.
void BM_FillBuffersSixtyConsumersThirtyLights(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Bench");
    AddLights(scene);
    for (int i = 0; i < 60; ++i) {
        Engine::GameObject& object = scene.CreateGameObject("Consumer");
        // One unit apart from x = 0 to 59, alongside the lights, which run from 0 to 58.
        object.transform().SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        object.AddComponent<Engine::VectorShapeRenderer>();
        auto& diffuse = object.AddComponent<Rendering::DiffuseLights>();
        // No light is listed here, so the choice rests on the automatic detection.
        diffuse.ConfigureDetectionStrategy(Rendering::LightSourcesDetectionStrategy::ListedAndAuto, false,
                                           Rendering::AbstractFakeLightConsumerBehaviour::ALL_LAYERS);
    }
    Engine::ManualClock clock;
    Engine::EngineLoop loop(clock);
    // First-frame work and growing buffers belong to these three steps and stay out of the count.
    for (int i = 0; i < 3; ++i) loop.Step();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) loop.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
}
BENCHMARK(BM_FillBuffersSixtyConsumersThirtyLights);

// One frame of a group of 64 consumers sharing one diffuse block (a figure of 64 parts).
void BM_GroupOfSixtyFourConsumers(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Bench");
    AddLights(scene);
    Engine::GameObject& figure = scene.CreateGameObject("Figure");
    // Kept inactive until its 64 parts exist and each holds its handle to the group, so the figure
    // does not come alive half built.
    figure.SetActive(false);
    auto& group = figure.AddComponent<Rendering::MaterialPropertyBlockGroup>();
    auto& diffuse = figure.AddComponent<Rendering::DiffuseLights>();
    // The figure has no renderer of its own; its extent comes from the parts.
    diffuse.boundingBoxIncludesChildren = true;
    diffuse.ConfigureDetectionStrategy(Rendering::LightSourcesDetectionStrategy::AutoOnly, false,
                                       Rendering::AbstractFakeLightConsumerBehaviour::ALL_LAYERS);
    for (int i = 0; i < 64; ++i) {
        Engine::GameObject& part = figure.CreateChild("Part");
        // An 8 x 8 grid filled row by row: part 19 goes to (3, 2).
        part.transform().SetLocalPosition({static_cast<float>(i % 8), static_cast<float>(i / 8), 0.0f});
        part.AddComponent<Engine::VectorShapeRenderer>();
        part.AddComponent<Rendering::MaterialPropertyBlockConsumer>().materialPropertyBlockGroup =
            Engine::ObjectHandle<Rendering::MaterialPropertyBlockGroup>(group);
    }
    figure.SetActive(true);
    Engine::ManualClock clock;
    Engine::EngineLoop loop(clock);
    for (int i = 0; i < 3; ++i) loop.Step();
    const long long before = Bench::AllocationCount();
    for (auto _ : state) loop.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // Shows whether all 64 parts joined the group. It must be read before the reset below, since
    // group refers to a component of the scene.
    state.counters["consumers"] = static_cast<double>(group.ConsumerCount());
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
}
BENCHMARK(BM_GroupOfSixtyFourConsumers);

}  // namespace
