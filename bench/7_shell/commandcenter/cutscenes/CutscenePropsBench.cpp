#include "AllocationCounter.h"

#include "7_shell/commandcenter/cutscenes/CutsceneProps.h"

#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TimelineAsset.h"
#include "1_foundation/engine/TimelinePlayer.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "5_kit/behaviours/SceneBehaviours.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Velmora::Cutscenes {
namespace {

// The layout and the timeline of the props' test fixture (tests/7_shell/commandcenter/data/cutscenes).
constexpr const char* kPropsLayout = "cutscenes/CutsceneProps";
constexpr const char* kPropsTimeline = "cutscenes/PropsTimeline";
// The intro's timeline, in the shipped content.
constexpr const char* kIntroTimeline = "timelines/CS001_Rurirav_TheAwakening";

Engine::GameObject* PropsRoot(const Engine::Scene& _scene, const std::string& _name) {
    for (std::size_t i = 0; i < _scene.RootCount(); ++i)
        if (_scene.GetRoot(i)->Name() == _name) return _scene.GetRoot(i);
    return nullptr;
}

// A cutscene frame with 200 props at work while its timeline plays and loops: a tower of 150
// pods floating their bodies, 40 groups of breathing cryo lights and 10 pod machines whose glows
// follow their pods (the timeline switches one machine and one group of lights on and off).
// Reports the allocations per frame once every prop has started.
void BM_CutsceneFrameWithTwoHundredProps(benchmark::State& _state) {
    Engine::ManualClock clock;
    Engine::EngineLoop loop(clock);
    std::vector<Engine::Subscription> systems = Engine::EngineSystems::Install(loop);
    Engine::EngineSystems::Configure();
    Engine::UnseededRandom::Seed(7);
    Engine::ContentPaths::SetRoot(VELMORA_FIXTURE_DIR);
    Engine::RenderComponents::Register();
    Engine::AnimationComponents::Register();
    CutsceneProps::Register();
    {
        const Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene(kPropsLayout);
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName("CutsceneProps");
        if (!loaded.Ok() || scene == nullptr) {
            _state.SkipWithError(("The props fixture did not load: " + loaded.error).c_str());
            return;
        }
        Engine::GameObject* tower = PropsRoot(*scene, "Tower");
        Engine::GameObject* lights = PropsRoot(*scene, "Cryo Lights A");
        Engine::GameObject* machine = PropsRoot(*scene, "Machine");
        Engine::GameObject& cutscene = scene->CreateGameObject("Cutscene");
        Engine::GameObject* pod = tower->GetChild(1);
        for (std::size_t i = tower->ChildCount(); i < 150; ++i)
            Engine::EngineObject::Instantiate(*pod, tower);
        for (int i = 1; i < 40; ++i) Engine::EngineObject::Instantiate(*lights, nullptr);
        for (int i = 1; i < 10; ++i) Engine::EngineObject::Instantiate(*machine, nullptr);
        // The timeline's targets are paths under its player's object.
        for (Engine::GameObject* target : {machine, PropsRoot(*scene, "Cryo Lights B"), tower})
            target->SetParent(&cutscene, false);
        auto& player = cutscene.AddComponent<Engine::TimelinePlayer>();
        player.SetTimeline(Engine::TimelineAsset::Load(kPropsTimeline));
        player.SetWrapMode(Engine::TimelineWrapMode::Loop);
        player.Play();
        clock.SetStep(1.0f / 60.0f);
        // Past the longest start offset of the lights, so every group breathes.
        for (int i = 0; i < 400; ++i) loop.Step();

        long long frames = 0;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            loop.Step();
            ++frames;
        }
        const long long made = Bench::AllocationCount() - before;
        _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
        _state.SetItemsProcessed(frames);
    }
    Engine::SceneManager::Reset();
    Engine::EngineSystems::ResetAll();
}
BENCHMARK(BM_CutsceneFrameWithTwoHundredProps)->Unit(benchmark::kMicrosecond);

// A cutscene frame with 200 of the small scene behaviours a set carries (turning, swinging,
// swaying and pointer-swaying objects, 50 of each) on the intro's stage while the intro's own
// timeline (content/timelines/CS001_Rurirav_TheAwakening: the travelling shot's sets switched
// on and off, then the awakening) plays and loops over it. Reports the allocations per frame once
// everything has started.
void BM_CutsceneFrameWithTwoHundredSmallBehaviours(benchmark::State& _state) {
    Engine::ManualClock clock;
    Engine::EngineLoop loop(clock);
    std::vector<Engine::Subscription> systems = Engine::EngineSystems::Install(loop);
    Engine::EngineSystems::Configure();
    Engine::UnseededRandom::Seed(7);
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    {
        auto timeline = Engine::TimelineAsset::Load(kIntroTimeline);
        if (!timeline) {
            _state.SkipWithError("The intro's timeline did not load");
            return;
        }
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Intro");
        Engine::GameObject& intro = scene.CreateGameObject("CS001_Rurirav_TheAwakening");
        Engine::GameObject& stage = intro.CreateChild("Stage");
        // The timeline's targets, by the paths the intro's layout gives them, and beside them a set
        // the timeline leaves on, so all 200 behaviours work every frame.
        for (const char* name :
             {"ShotSky", "ShotTowerTop", "ShotTowerBase", "TowerHall", "TimeLinePauser", "Awakening"})
            stage.CreateChild(name);
        Engine::GameObject& set = stage.CreateChild("Set");
        for (int i = 0; i < 50; ++i) {
            set.CreateChild("Turning").AddComponent<InfoPanels::AutoRotate>();
            set.CreateChild("Swinging").AddComponent<InfoPanels::SwingScale>();
            set.CreateChild("Swaying").AddComponent<InfoPanels::BattleShipIdleState>();
            set.CreateChild("Hull").CreateChild("Rotator").AddComponent<InfoPanels::MouseRotator>();
        }
        auto& player = intro.AddComponent<Engine::TimelinePlayer>();
        player.SetTimeline(std::move(timeline));
        player.SetWrapMode(Engine::TimelineWrapMode::Loop);
        player.Play();
        clock.SetStep(1.0f / 60.0f);
        for (int i = 0; i < 400; ++i) loop.Step();

        long long frames = 0;
        const long long before = Bench::AllocationCount();
        for (auto _ : _state) {
            loop.Step();
            ++frames;
        }
        const long long made = Bench::AllocationCount() - before;
        _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
        _state.SetItemsProcessed(frames);
    }
    Engine::SceneManager::Reset();
    Engine::EngineSystems::ResetAll();
}
BENCHMARK(BM_CutsceneFrameWithTwoHundredSmallBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Cutscenes
