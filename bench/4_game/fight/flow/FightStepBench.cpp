#include "AllocationCounter.h"
#include "support/TestBattleship.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

constexpr float FRAME = 1.0f / 60.0f;

template <class T>
std::shared_ptr<T> FromJson(std::string_view _text) {
    auto record = std::make_shared<T>();
    if (const auto json = Engine::ParseJson(_text, "bench")) Engine::JsonRecord::FromJson(*json, *record);
    return record;
}

// A battleship on four parts (hull, squadrons, weapons and a part of no room) with docks, a hull too
// big to fall during the run and rooms that overheat at 10.
std::shared_ptr<BattleshipStateForFight> Battleship(
    Battlefield& _battlefield, Team _team, std::vector<std::shared_ptr<BattleshipDefinition>>& _definitions) {
    using PlayerStatus::UpgradeType;
    Velmora::TestSupport::TestBattleship ship;
    ship.id = "bench-ship";
    ship.factionTags = false;
    ship.maxAuxiliarySystemCount.reset();
    ship.upgrades = {
        {UpgradeType::SquadronDock, 2}, {UpgradeType::WeaponDock, 1}, {UpgradeType::HullSupportDock, 1}};
    ship.seed = 17;
    ship.hullBar = 1.0e9f;
    ship.hullBars = 1;
    return ship.Build(_team, &_battlefield, _definitions);
}

// A squadron with a melee gun and a long gun, too tough to die during the run.
std::shared_ptr<const SquadronDefinition> Gunship() {
    return FromJson<SquadronDefinition>(R"({"id": "gunship", "life": 1000000, "speed": 1.6, "type": 2,
        "shield": {"maxValue": 1, "recoverDelay": 2, "recoverAmount": 1},
        "skirmishWeapon": {"projectileCount": 1, "fireBySeconds": 1.0, "aimingDuration": 0,
            "projectileData": {"damages": 5, "speed": 12, "gabarit": [{"x": 0, "y": 0}]}, "range": 0},
        "rangedWeapon": {"projectileCount": 1, "fireBySeconds": 0.5, "aimingDuration": 0.5,
            "projectileData": {"damages": 8, "speed": 6, "gabarit": [{"x": 0, "y": 0}]}, "range": 4}})");
}

// A weapon that is nobody's, whose shots the battlefield steps.
struct Barrage {
    std::shared_ptr<Weapon> weapon;
    Engine::Subscription registration;
};

// Two battleships of four parts on a 24 x 16 battlefield, their rooms burning (a damages effect and
// three fires each, so every overheat and every spreading fire is refused and tried again), the
// squadrons in two lines face to face in the middle, meleeing and firing their long guns, and a
// barrage on the battleships' parts keeping 100 shots in flight. One frame: the engine's clocks, the
// battlefield's step, both battleship states (docks, cooling, critical recovery), then the barrage's
// top-up. The shipped language pack gives the floating texts their words, as in the game. Reported
// per frame: the allocations of the step and states, the shots the squadrons created in them (a
// new shot takes a spent one's place, its storage and its handler slots: 0 in steady state), the
// same allocations over the frames without a new shot (0 in steady state), and those of the
// top-up.
void BM_FullFightStepPerFrame(benchmark::State& _state) {
    const int squadronCount = static_cast<int>(_state.range(0));
    Engine::PlatformLog::SetEcho(false);
    Engine::Time::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // The configuration's built-in values, as the game reads them through its holder.
    GameConfig::Reset();
    Engine::SceneManager::Reset();
    Engine::SceneManager::CreateScene("Root")
        .CreateGameObject("Configuration")
        .AddComponent<ConfigurationHolder>()
        .SetGameConfig(std::make_shared<Configuration>());
    FightSideFactory::Register();
    GameState::SetCurrentScene(SceneName::Fight, false);
    Battlefield::ResetSpeed();
    Battlefield& battlefield = Battlefield::CreateInstance();
    HexGrid& grid = battlefield.SetGrid(24, 16, 0.5f);
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    const auto player = Battleship(battlefield, Team::player, definitions);
    const auto enemy = Battleship(battlefield, Team::enemy, definitions);

    const std::shared_ptr<const SquadronDefinition> gunship = Gunship();
    std::vector<std::shared_ptr<HcoSquadron>> squadrons;
    for (int i = 0; i < squadronCount; ++i) {
        const bool isPlayer = i % 2 == 0;
        const int rank = i / 2;
        const int column = isPlayer ? 11 - rank / 10 : 12 + rank / 10;
        HexCell& cell = *grid.GetCellAt(column, 3 + rank % 10);
        squadrons.push_back(
            HcoSquadronFactory::CreateFromDefinition(isPlayer ? Team::player : Team::enemy, cell, gunship));
    }
    for (const auto& side : {player, enemy}) {
        for (BattleshipRoom room : BattleshipStateForFight::POSSIBLE_CRITIC_ROOMS) {
            side->AddCriticalEffect(room, CriticalEffectType::damages);
            for (int fire = 0; fire < 3; ++fire) side->AddCriticalEffect(room, CriticalEffectType::fire);
        }
    }
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    Battlefield::SetNormalSpeed();

    WeaponData barrageData;
    barrageData.fireBySeconds = 1.0f;
    barrageData.projectileData.damages = 1.0f;
    barrageData.projectileData.speed = 4.0f;
    barrageData.projectileData.gabarit = HexGabarit::GetNeighbourGabaritForRange(1);
    Barrage barrage;
    barrage.weapon = std::make_shared<Weapon>(barrageData, nullptr);
    barrage.registration = barrage.weapon->OnProjectileCreated.Subscribe(
        [&battlefield](Weapon&, const std::shared_ptr<Projectile>& _projectile) {
            battlefield.AddUpdatable(_projectile);
        });
    std::vector<HexCell*> targets;
    for (const auto& side : {player, enemy}) {
        for (const auto& part : side->BattleshipParts()) targets.push_back(part->MainCell());
    }
    long long shotsCreated = 0;
    auto countShots = [&shotsCreated](Weapon&, const std::shared_ptr<Projectile>&) { ++shotsCreated; };
    std::vector<Engine::Subscription> shotCounters;
    for (const auto& squadron : squadrons) {
        for (Weapon* weapon : {squadron->SkirmishWeapon(), squadron->RangedWeapon()}) {
            if (weapon != nullptr) shotCounters.push_back(weapon->OnProjectileCreated.Subscribe(countShots));
        }
    }
    long long launched = 0;
    auto topUp = [&] {
        int flying = 0;
        const UpdatableList& list = battlefield.Updatables();
        for (int i = 0; i < list.Count(); ++i)
            flying += dynamic_cast<const Projectile*>(list[i].get()) != nullptr ? 1 : 0;
        for (; flying < 100; ++flying, ++launched) {
            HexCell& from = *grid.GetCellAt(static_cast<int>(launched % 24), 8);
            HexCell& to = *targets[static_cast<std::size_t>(launched) % targets.size()];
            auto shot = Projectile::Create(from.shared_from_this(), to.shared_from_this(),
                                           barrage.weapon->Data(), 1.0f, barrage.weapon);
            barrage.weapon->NotifyProjectileCreation(shot);
        }
    };
    long long stepAllocations = 0;
    long long topUpAllocations = 0;
    long long quietFrames = 0;
    long long quietAllocations = 0;
    auto frame = [&] {
        const long long shotsBefore = shotsCreated;
        const long long before = Bench::AllocationCount();
        Engine::Time::BeginFrame(FRAME, FRAME);
        battlefield.Update(FRAME);
        player->BattleshipState().Update(FRAME);
        enemy->BattleshipState().Update(FRAME);
        const long long afterStep = Bench::AllocationCount();
        topUp();
        stepAllocations += afterStep - before;
        topUpAllocations += Bench::AllocationCount() - afterStep;
        if (shotsCreated == shotsBefore) {
            ++quietFrames;
            quietAllocations += afterStep - before;
        }
    };
    // Into the thick of it first: the lines engaged, the sky full, the rooms through their first
    // recovery and every fire through a propagation.
    for (int i = 0; i < 1200; ++i) frame();

    stepAllocations = 0;
    topUpAllocations = 0;
    quietFrames = 0;
    quietAllocations = 0;
    shotsCreated = 0;
    long long frames = 0;
    for (auto _ : _state) {
        frame();
        ++frames;
    }
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0.0;
    _state.counters["step allocs/frame"] = static_cast<double>(stepAllocations) * perFrame;
    _state.counters["squadron shots/frame"] = static_cast<double>(shotsCreated) * perFrame;
    // The frames in which no squadron fired: what is left of the step once shots are set aside.
    _state.counters["step allocs/frame without a new shot"] =
        quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    _state.counters["top-up allocs/frame"] = static_cast<double>(topUpAllocations) * perFrame;
    _state.counters["criticals"] =
        static_cast<double>(player->GetCriticalEffectCount() + enemy->GetCriticalEffectCount());
    _state.SetItemsProcessed(frames);

    shotCounters.clear();
    squadrons.clear();
    Battlefield::Clear();
    Battlefield::ResetSpeed();
    GameState::SetCurrentScene(SceneName::none, false);
    GameConfig::Reset();
    Engine::SceneManager::Reset();
    Tools::Internationalization::i18n::Reset();
    Engine::ContentPaths::Reset();
}
BENCHMARK(BM_FullFightStepPerFrame)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Fight
