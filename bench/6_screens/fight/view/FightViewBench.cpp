/*
 * Measures the fight views on a crowded battlefield: a whole frame, the outline queries, and the
 * contour drawing both under heavy load and in a setting closer to play. The four benchmarks share
 * one fixture, which loads the content, fills the grid, launches the shots and runs 600 frames so
 * that the lists and pools have grown before anything is counted. Each benchmark then changes the
 * hover, selection or camera state it needs, takes an allocation baseline and loops. The fixture
 * signals a failed load through a null configuration, which has to be checked before its other
 * members are used.
 */
#include "AllocationCounter.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/ContourGenerator.h"
#include "6_screens/fight/view/ContourGeneratorProducer.h"
#include "6_screens/fight/view/HcoSquadronViz.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/ProjectileViz.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "4_game/fight/flow/Battlefield.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// A fixed place a shot flies from or to.
class Spot : public IWithPosition {
public:
    // Copies the position, so a spot built from a cell does not follow that cell afterwards.
    explicit Spot(Engine::Vector3 _position) : position(_position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 position;
};

// The shipped content, the fight views in a scene on a fixed step, and a 13 x 9 battlefield holding
// 40 squadrons of 6 drones (half of them skirmishing with a neighbour, so their ships fire), 30 other
// units, 150 shots of the model and 300 cosmetic shots kept in flight. The fight stays unstarted, so
// each frame is the views' work only.
class FullBattlefield {
public:
    // Builds in dependency order: configuration, engine systems, views, battlefield and grid, then
    // the units and shots placed on that grid. The overlay can only be attached once SetGrid has
    // returned the grid.
    FullBattlefield() {
        Engine::PlatformLog::SetEcho(false);
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        configuration = ConfigurationLoader::Load("Configuration", &errors);
        // Leaves the pointers null and the lists empty. The constructor still completes, so the
        // destructor runs and undoes the settings made so far.
        if (configuration == nullptr) return;
        // Seeded before the systems and the views exist, so that random choices during set-up and
        // warm-up repeat from run to run.
        Engine::UnseededRandom::Seed(5);
        Engine::SceneManager::CreateScene("Root")
            .CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(configuration);
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Fight");
        overlay = &scene.CreateGameObject("HexGrid").AddComponent<HexGridUI>();
        overlay->nbCellH = 13;
        overlay->nbCellV = 9;
        hub = &scene.CreateGameObject("Battlefield").AddComponent<BattlefieldUI>();
        Battlefield::ResetSpeed();
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(13, 9, 0.5f);
        overlay->AttachTo(*grid);
        hub->InitBeforeFightBuilt();
        overlay->StartShowing();
        // Squadrons fill the first rows two by two, a player's next to an enemy's.
        for (int i = 0; i < 40; ++i) {
            // Fills row by row along the 13 columns: squadron 27 stands at (1, 2) and the last,
            // 39, at (0, 3). Even numbers are the player's and odd ones the enemy's.
            const Coords cell(i % 13, i / 13);
            const Team team = i % 2 == 0 ? Team::player : Team::enemy;
            if (auto squadron =
                    battlefield->CreateSquadron(SquadronConfiguration(cell, "drone-mk1", false), team)) {
                squadrons.push_back(squadron);
            }
        }
        // Pairs by list index, 0 with 1 up to 38 with 39 when all forty were created, and both
        // members target each other. The bound on i + 1 leaves an unpaired last squadron without a
        // target.
        for (std::size_t i = 0; i + 1 < squadrons.size(); i += 2) {
            squadrons[i]->SetEngagedTargetHco(squadrons[i + 1].get());
            squadrons[i + 1]->SetEngagedTargetHco(squadrons[i].get());
        }
        for (int i = 0; i < 30; ++i) {
            auto asteroid = std::make_shared<HcoAsteroidBig>();
            // Rows 4 to 6, below the forty squadrons: asteroid 0 is at (0, 4) and asteroid 29 at
            // (3, 6).
            asteroid->SetPosition(*grid->GetCellAt(Coords(i % 13, 4 + i / 13)));
            // The asteroid was made directly and not through the battlefield, so its creation has
            // to be announced by hand.
            battlefield->HcoCreated(asteroid);
            units.push_back(asteroid);
        }
        for (int i = 0; i < 150; ++i) {
            // Shots leave from rows 7 and 8 and aim at rows 0 to 3. Shot 20 goes from (7, 8) to
            // (10, 0), since 140 % 13 is 10.
            const Engine::Vector3 from = grid->GetCellAt(Coords(i % 13, 7 + (i / 13) % 2))->Position();
            const Engine::Vector3 to = grid->GetCellAt(Coords((i * 7) % 13, i % 4))->Position();
            // The empty weak pointer means that no weapon is behind the shot. The list below holds
            // shared ownership, and raising the event is what tells listeners about a shot made
            // outside the normal firing path.
            auto projectile =
                std::make_shared<Projectile>(std::make_shared<Spot>(from), std::make_shared<Spot>(to),
                                             ProjectileData(), 1.0f, std::weak_ptr<Weapon>());
            projectiles.push_back(projectile);
            battlefield->OnProjectileCreated.Raise(projectile);
        }
        // Plain pointers to objects created under the hub's holder: the fixture never deletes
        // them, and they must not be used after the scenes are reset.
        for (int i = 0; i < 300; ++i) fakeShots.push_back(&ProjectileViz::Create(hub->HcoHolder()));
        RelaunchFakeShots();
        // Warm up: every pool, list and shot has reached its steady size.
        for (int i = 0; i < 600; ++i) Frame();
    }
    // Lets go of the fixture's own references first, then clears the battlefield, the scenes and
    // finally the engine systems. Without the explicit clears the shared units would be released
    // only after this body, when the battlefield, scenes and configuration they were built with
    // had already been reset.
    ~FullBattlefield() {
        fakeShots.clear();
        projectiles.clear();
        squadrons.clear();
        units.clear();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        Engine::SceneManager::Reset();
        systems.clear();
        GameConfig::Reset();
        Engine::EngineSystems::ResetAll();
        Engine::UnseededRandom::Reset();
        Engine::ContentPaths::Reset();
        Engine::PlatformLog::SetEcho(true);
    }

    // Cosmetic shots that have landed leave again, so 300 stay in flight.
    void RelaunchFakeShots() {
        for (std::size_t i = 0; i < fakeShots.size(); ++i) {
            ProjectileViz& shot = *fakeShots[i];
            // Leaves alone a shot that is still flying as a cosmetic one. A parked shot is
            // launched again, and so is one that is no longer marked as fake.
            if (!shot.IsParked() && shot.IsFake()) continue;
            // Both ends follow from the index, so a shot repeats its own route: shot 20 flies from
            // (7, 1) to (9, 6). The spots are locals that end with this pass, so FakeInit has to
            // take what it needs from them during the call.
            const Spot from(
                grid->GetCellAt(Coords(static_cast<int>(i) % 13, static_cast<int>(i / 13) % 9))->Position());
            const Spot to(grid->GetCellAt(Coords(static_cast<int>(i * 5) % 13, static_cast<int>(i * 3) % 9))
                              ->Position());
            shot.FakeInit(from, nullptr, to, 2.0f, i % 3 != 0, i % 2 == 0 ? Team::player : Team::enemy);
        }
    }
    // Relaunching comes after the step, so a shot that landed during it is flying again when the
    // next frame starts.
    void Frame() {
        loop.Step();
        RelaunchFakeShots();
    }

    // Null after a failed load, which is how the benchmarks tell that the rest of the fixture was
    // not built.
    std::shared_ptr<Configuration> configuration;
    // Must stay above the loop, which is constructed from it.
    Engine::ManualClock clock{1.0f / 60.0f};
    Engine::EngineLoop loop{clock};
    std::vector<Engine::Subscription> systems;
    HexGridUI* overlay = nullptr;
    BattlefieldUI* hub = nullptr;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    std::vector<std::shared_ptr<HcoSquadron>> squadrons;
    std::vector<std::shared_ptr<HexCellObject>> units;
    std::vector<std::shared_ptr<Projectile>> projectiles;
    std::vector<ProjectileViz*> fakeShots;
};

// Times the engine step together with the relaunching of landed shots. The warm-up has already run
// in the fixture's constructor, so the baseline can be read straight away.
void BM_FightViewFrame(benchmark::State& _state) {
    FullBattlefield fight;
    if (fight.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    long long frames = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        fight.Frame();
        ++frames;
    }
    const long long made = Bench::AllocationCount() - before;
    // Counts the visuals held by the hub, so the reported load is what was really displayed and
    // not what was requested.
    _state.counters["squadrons"] = static_cast<double>(fight.hub->SquadronVizCount());
    _state.counters["allocs/frame"] = static_cast<double>(made) / static_cast<double>(frames);
    _state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FightViewFrame)->Unit(benchmark::kMicrosecond);

// The three outline queries the contour renderer asks each frame, over 60 squadron visuals: every
// other squadron hovered or selected, each of those engaged with its neighbour. The lists are
// refilled on every call, so a call allocates nothing once they have grown.
void BM_OutlineQueries(benchmark::State& _state) {
    FullBattlefield fight;
    if (fight.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    for (int i = 40; i < 60; ++i) {
        // Continues the fixture's numbering, so 40 gives (1, 3), the cell after the last squadron
        // placed there. A squadron that is not created is skipped.
        const Coords cell(i % 13, i / 13);
        const Team team = i % 2 == 0 ? Team::player : Team::enemy;
        if (auto squadron =
                fight.battlefield->CreateSquadron(SquadronConfiguration(cell, "drone-mk1", false), team)) {
            fight.squadrons.push_back(squadron);
        }
    }
    for (std::size_t i = 0; i < fight.squadrons.size(); i += 2) {
        // Only even indices are marked, and they alternate: 0 is hovered, 2 selected, 4 hovered. A
        // full list of 60 gives 15 of each.
        fight.squadrons[i]->SetHovered(i % 4 == 0);
        fight.squadrons[i]->SetSelected(i % 4 != 0);
        if (i + 1 < fight.squadrons.size())
            fight.squadrons[i]->SetEngagedTargetHco(fight.squadrons[i + 1].get());
    }
    // One frame passes after the changes and before the baseline, so the views' reaction to them
    // is not counted.
    fight.Frame();
    std::size_t outlined = 0;
    long long calls = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        // Adds the lengths of the three lists, so a visual found in two of them counts twice.
        // Using the sum also keeps the calls from being optimised away.
        outlined = fight.hub->HoveredOrSelectedHcoViz().size() +
                   fight.hub->SelectedAndHoveredSquadronShipViz().size() +
                   fight.hub->AttackedSquadronShipViz().size();
        benchmark::DoNotOptimize(outlined);
        ++calls;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["squadrons"] = static_cast<double>(fight.hub->SquadronVizCount());
    _state.counters["outlined"] = static_cast<double>(outlined);
    _state.counters["allocs/call"] = static_cast<double>(made) / static_cast<double>(std::max(1LL, calls));
}
BENCHMARK(BM_OutlineQueries)->Unit(benchmark::kMicrosecond);

// One contour step at 1280 x 720 over the full battlefield with every other squadron hovered or
// selected and engaged with its neighbour: the squadrons' ships moved onto the isolation layer,
// drawn as outlines, put back, then the attacked ones. Reports the allocations per step once the
// image and the layer map have grown.
void BM_ContourStep(benchmark::State& _state) {
    // Set before the fixture and the generator are built, so that both start with this screen
    // size.
    Engine::Device::SetScreenSize(1280, 720);
    FullBattlefield fight;
    if (fight.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    Engine::Scene& scene = *fight.hub->gameObject().GetScene();
    Engine::GameObject& eye = scene.CreateGameObject("FightCamera");
    eye.transform().SetPosition({0, 0, -10});
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4.0f;
    camera.tag = "MainCamera";
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    ContourGenerator& generator = ContourGenerator::Create(scene.CreateGameObject("Contours"), canvas);
    // Marks every other squadron but sets no targets, because the fixture has already engaged the
    // pairs with each other.
    for (std::size_t i = 0; i < fight.squadrons.size(); i += 2) {
        fight.squadrons[i]->SetHovered(i % 4 == 0);
        fight.squadrons[i]->SetSelected(i % 4 != 0);
    }
    fight.Frame();
    // Three untimed steps let the image and the layer map reach their size before the baseline is
    // read.
    for (int i = 0; i < 3; ++i) generator.Generate();
    long long steps = 0;
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        generator.Generate();
        benchmark::DoNotOptimize(generator.TargetRenderTexture()->Pixels().rgba.data());
        ++steps;
    }
    // Taken before the counters are filled, so allocations made by the reporting itself are left
    // out.
    const long long made = Bench::AllocationCount() - before;
    _state.counters["outlined ships"] =
        static_cast<double>(fight.hub->SelectedAndHoveredSquadronShipViz().size());
    _state.counters["allocations/step"] =
        static_cast<double>(made) / static_cast<double>(std::max(1LL, steps));
    Engine::Device::Reset();
}
BENCHMARK(BM_ContourStep)->Unit(benchmark::kMillisecond);

// A played fight frame's outlines at 1280 x 720: one squadron hovered, engaged with its neighbour,
// and a target-line marker shown, the fight's views stepped between two contour steps (outside the
// timing). "drawn/step" is the share of steps that drew the picture again.
void BM_ContourPlayedFrame(benchmark::State& _state) {
    Engine::Device::SetScreenSize(1280, 720);
    FullBattlefield fight;
    if (fight.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    Engine::Scene& scene = *fight.hub->gameObject().GetScene();
    Engine::GameObject& eye = scene.CreateGameObject("FightCamera");
    eye.transform().SetPosition({0, 0, -10});
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4.0f;
    camera.tag = "MainCamera";
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    ContourGenerator& generator = ContourGenerator::Create(scene.CreateGameObject("Contours"), canvas);
    Engine::GameObject& marker = scene.CreateGameObject("TargetLineMarker");
    marker.transform().SetPosition({1.0f, 0.5f, 0});
    Engine::Image white(1, 1);
    // Sets all the bytes of the single pixel to 255, an opaque white that the sprite renderer can
    // stretch into a line.
    std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
    auto& line = marker.AddComponent<Engine::SpriteRenderer>();
    line.SetSprite(Engine::Sprite::FromImage("white", std::move(white)));
    line.size = {2.0f, 0.05f};
    // The layer is chosen before the producer component is added, so the marker is already on it
    // when the component starts.
    marker.SetLayer(ContourGenerator::ATTACK_UI);
    marker.AddComponent<ContourGeneratorProducer>();
    // One hover is enough for an attacked squadron too, since the fixture engaged squadron 0 with
    // squadron 1.
    fight.squadrons[0]->SetHovered(true);
    fight.Frame();
    for (int i = 0; i < 3; ++i) generator.Generate();
    // With 0 the generator is called repeatedly on an unchanged scene; with 1 the fight moves on
    // by a frame before each call. Comparing the two shows what redrawing costs over keeping the
    // picture.
    const bool stepped = _state.range(0) != 0;
    long long steps = 0;
    // The three warm-up steps may have drawn already, so their draws are subtracted from the final
    // count.
    const long long drawnBefore = generator.DrawnCount();
    const long long before = Bench::AllocationCount();
    for (auto _ : _state) {
        if (stepped) {
            // Pausing stops the clock only. The allocation counter keeps running, so in the
            // stepped run the allocations per step include those of the fight frame.
            _state.PauseTiming();
            fight.Frame();
            _state.ResumeTiming();
        }
        generator.Generate();
        ++steps;
    }
    const long long made = Bench::AllocationCount() - before;
    _state.counters["outlined ships"] =
        static_cast<double>(fight.hub->SelectedAndHoveredSquadronShipViz().size());
    // A ratio of draws to calls: 30 draws over 120 steps give 0.25, and 1 means that each step
    // drew. The lower bound of 1 on the divisor rules out a division by zero.
    _state.counters["drawn/step"] =
        static_cast<double>(generator.DrawnCount() - drawnBefore) / static_cast<double>(std::max(1LL, steps));
    _state.counters["allocations/step"] =
        static_cast<double>(made) / static_cast<double>(std::max(1LL, steps));
    Engine::Device::Reset();
}
// Registers two runs, reported as stepped:0 and stepped:1, whose argument is what range(0) reads
// above.
BENCHMARK(BM_ContourPlayedFrame)->ArgName("stepped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight
