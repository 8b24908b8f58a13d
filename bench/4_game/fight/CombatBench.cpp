#include "ShippedFightTuning.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

constexpr float FRAME = 1.0f / 60.0f;

// One frame of the game: the engine's clocks advance, then the battlefield steps.
void Frame(Battlefield& _battlefield) {
    Engine::Time::BeginFrame(FRAME, FRAME);
    _battlefield.Update(FRAME);
}

// A target that lives through any amount of fire.
std::shared_ptr<HexCellObject> Hulk(Team _team, HexCell& _cell) {
    auto unit = std::make_shared<HexCellObject>(_team, "bench");
    unit->SetLifeMax(1.0e9f);
    unit->SetLife(1.0e9f);
    unit->SetPosition(_cell);
    return unit;
}

// A weapon that is nobody's, whose shots the battlefield steps.
struct Battery {
    std::shared_ptr<Weapon> weapon;
    Engine::Subscription registration;
    long long created = 0;
};
std::unique_ptr<Battery> MakeBattery(Battlefield& _battlefield, const ProjectileData& _shot) {
    WeaponData data;
    data.fireBySeconds = 1.0f;
    data.projectileData = _shot;
    auto battery = std::make_unique<Battery>();
    battery->weapon = std::make_shared<Weapon>(data, nullptr);
    battery->registration = battery->weapon->OnProjectileCreated.Subscribe(
        [&_battlefield, counted = battery.get()](Weapon&, const std::shared_ptr<Projectile>& _projectile) {
            ++counted->created;
            _battlefield.AddUpdatable(_projectile);
        });
    return battery;
}
void Launch(Battery& _battery, HexCell& _from, HexCell& _to) {
    auto shot = std::make_shared<Projectile>(_from.shared_from_this(), _to.shared_from_this(),
                                             _battery.weapon->Data(), 1.0f, _battery.weapon);
    _battery.weapon->NotifyProjectileCreation(shot);
}

// 500 shots launched together across a 24 × 16 battlefield, each striking the cells within 2 of
// where it lands and chaining through the groups of six enemies standing on every third row; one
// iteration runs every frame until the last shot and link have landed.
void BM_FiveHundredChainingProjectilesWithRadiusTwoImpacts(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Battlefield::ResetSpeed();
    const ShippedGameConfiguration shipped;
    if (shipped.configuration == nullptr) {
        _state.SkipWithError("the content pack did not load");
        return;
    }
    Battlefield& battlefield = Battlefield::CreateInstance(ShippedFightConfiguration());
    HexGrid& grid = battlefield.SetGrid(24, 16, 0.5f);
    std::vector<std::shared_ptr<HexCellObject>> lines;
    for (int y = 1; y < 16; y += 3) {
        for (int x = 0; x < 24; ++x) {
            if (x % 8 >= 6) continue;
            lines.push_back(Hulk(Team::enemy, *grid.GetCellAt(x, y)));
            battlefield.HcoCreated(lines.back());
        }
    }
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    ProjectileData shot;
    shot.damages = 1.0f;
    shot.speed = 8.0f;
    shot.gabarit = HexGabarit::GetNeighbourGabaritForRange(2);
    shot.propagationType = ProjectilePropagationType::HcoChain;
    std::unique_ptr<Battery> battery = MakeBattery(battlefield, shot);
    // On the shipped set-up nothing is logged: an error or assertion here would be measured too.
    long long faults = 0;
    const Engine::Subscription listening =
        Engine::PlatformLog::OnMessage().Subscribe([&faults](const Engine::LogMessage& _message) {
            if (_message.type == Engine::LogType::Error || _message.type == Engine::LogType::Assert) ++faults;
        });
    long long frames = 0;
    for (auto _ : _state) {
        for (int i = 0; i < 500; ++i) {
            Launch(*battery, *grid.GetCellAt(i % 24, 0), *grid.GetCellAt((i * 7) % 24, 1 + (i * 5) % 15));
        }
        for (int frame = 0; frame < 2400 && battlefield.Updatables().Count() > static_cast<int>(lines.size());
             ++frame) {
            Frame(battlefield);
            ++frames;
        }
    }
    // Items are shots and chain links, all landed.
    _state.counters["frames/iteration"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    _state.counters["shots/iteration"] =
        benchmark::Counter(static_cast<double>(battery->created), benchmark::Counter::kAvgIterations);
    _state.counters["errors logged"] = static_cast<double>(faults);
    _state.SetItemsProcessed(battery->created);
    Battlefield::Clear();
    Battlefield::ResetSpeed();
}
BENCHMARK(BM_FiveHundredChainingProjectilesWithRadiusTwoImpacts)->Unit(benchmark::kMillisecond);

// A fighter squadron with a melee gun and a long gun, too tough to die during the run.
std::shared_ptr<const SquadronDefinition> Gunship() {
    auto definition = std::make_shared<SquadronDefinition>();
    const auto json = Engine::ParseJson(R"({"id": "gunship", "life": 1000000, "speed": 1.6, "type": 2,
        "shield": {"maxValue": 1, "recoverDelay": 2, "recoverAmount": 1},
        "skirmishWeapon": {"projectileCount": 1, "fireBySeconds": 1.0, "aimingDuration": 0,
            "projectileData": {"damages": 5, "speed": 12, "gabarit": [{"x": 0, "y": 0}]}, "range": 0},
        "rangedWeapon": {"projectileCount": 1, "fireBySeconds": 0.5, "aimingDuration": 0.5,
            "projectileData": {"damages": 8, "speed": 6, "gabarit": [{"x": 0, "y": 0}]}, "range": 4}})",
                                        "bench");
    if (json) Engine::JsonRecord::FromJson(*json, *definition);
    return definition;
}

// A whole battlefield step with 40 squadrons (two lines of 20 face to face, meleeing and firing
// their long guns) and a barrage topping the shots in flight up to 100 every frame (the top-up, a
// scan of the stepped list, is timed with the step).
void BM_FightStepFortySquadronsHundredProjectiles(benchmark::State& _state) {
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Battlefield::ResetSpeed();
    Battlefield& battlefield = Battlefield::CreateInstance();
    HexGrid& grid = battlefield.SetGrid(16, 10, 0.5f);
    const std::shared_ptr<const SquadronDefinition> gunship = Gunship();
    std::vector<std::shared_ptr<HcoSquadron>> squadrons;
    for (int i = 0; i < 40; ++i) {
        const bool player = i % 2 == 0;
        HexCell& cell = *grid.GetCellAt(player ? 6 + (i / 20) * -1 : 7 + (i / 20), (i / 2) % 10);
        squadrons.push_back(
            HcoSquadronFactory::CreateFromDefinition(player ? Team::player : Team::enemy, cell, gunship));
    }
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    ProjectileData barrageShot;
    barrageShot.damages = 1.0f;
    barrageShot.speed = 3.0f;
    barrageShot.gabarit = HexGabarit::GetNeighbourGabaritForRange(1);
    std::unique_ptr<Battery> barrage = MakeBattery(battlefield, barrageShot);
    int launched = 0;
    auto topUp = [&] {
        int flying = 0;
        const UpdatableList& list = battlefield.Updatables();
        for (int i = 0; i < list.Count(); ++i)
            flying += dynamic_cast<const Projectile*>(list[i].get()) != nullptr ? 1 : 0;
        for (; flying < 100; ++flying, ++launched) {
            Launch(*barrage, *grid.GetCellAt(launched % 16, 0), *grid.GetCellAt((launched * 7) % 16, 9));
        }
    };
    // Into the thick of it first: both lines engaged and the sky full.
    for (int frame = 0; frame < 300; ++frame) {
        topUp();
        Frame(battlefield);
    }
    long long frames = 0;
    for (auto _ : _state) {
        topUp();
        Frame(battlefield);
        ++frames;
    }
    _state.SetItemsProcessed(frames);
    Battlefield::Clear();
    Battlefield::ResetSpeed();
}
BENCHMARK(BM_FightStepFortySquadronsHundredProjectiles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight
