/*
 * Runs the recurring power of a boss battleship. Two timers take turns: one counts down to the
 * strike, the other covers the warning after it, and both advance through Update or ForceAdvance.
 * The power's type selects a start function, run by InitForFight, and a strike function, run by
 * ApplySuperPower. Some strikes act on units at once, while others mark cells with dangers that go
 * off later or launch projectiles whose heat comes on impact. Random choices use the ground's
 * seeded source, so the order of the draws is part of the result.
 */
#include "4_game/fight/flow/BossSuperPower.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/PositionVector.h"
#include "2_rules/fight/model/Projectile.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/BossSuperPowerConfiguration.h"
#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>
#include <array>
#include <string>

namespace Velmora::Fight {

namespace {

using Team = PlayerStatus::Team;

const FightConfiguration& FightSettings() {
    return FightTuning::Fight();
}

const BossSuperPowerConfiguration& PowerSettings() {
    return FightSettings().BossSuperPowerConfiguration();
}

const DifficultyConfiguration& Difficulty() {
    if (const ICurrentRun* run = CurrentRun::Get()) {
        if (const DifficultyConfiguration* difficulty = run->CurrentDifficultyConfiguration())
            return *difficulty;
    }
    // Used when there is no run or the run has no difficulty. Being static, it stays valid behind
    // the returned reference.
    static const DifficultyConfiguration defaults;
    return defaults;
}

// Serves the assertion messages. The names are indexed by the enum's value, so their order has to
// follow it; a value outside 0 to 6 is written as its number.
std::string TypeName(BossSuperPowerType _type) {
    static constexpr std::array<std::string_view, 7> names = {
        "None",       "ScrapperReinforcement", "ChurchFreeze",    "AKCriticals",
        "KBMissiles", "EmpireInvicibility",    "ZavozadInhibitor"};
    const int value = static_cast<int>(_type);
    return value >= 0 && value < 7 ? std::string(names[static_cast<std::size_t>(value)])
                                   : std::to_string(value);
}

}  // namespace

// Keeps the address of the definition and a plain pointer to the boss, so both have to outlive the
// power. The boss may be null, which the strike that uses it checks.
BossSuperPower::BossSuperPower(const BossSuperPowerDefinition& _definition, IBossBattleship* _bossBattleship)
    : definition(&_definition), bossBattleship(_bossBattleship) {
    timerSubscription = timer.OnTimerLoopElapsed().Subscribe([this] { ApplySuperPower(); });
    timer.Start(definition->TimerDuration(), -1);
    warnSubscription = warnTimer.OnTimerLoopElapsed().Subscribe([this] { WarnEnded(); });
    warnTimer.Start(definition->WarnDuration(), -1);
    // The warning timer waits paused until the first strike restarts it, so the fight opens with
    // the countdown.
    warnTimer.Pause();
}

void BossSuperPower::InitForFight() {
    GetStartFunctionFor(definition->BossSuperWeaponType())(*this);
}

void BossSuperPower::Update(float _deltaTime) {
    // A definition whose timer does not update leaves the power still here; ForceAdvance can still
    // move it from outside.
    if (definition->TimerUpdating()) ForceAdvance(_deltaTime);
}

void BossSuperPower::ForceAdvance(float _deltaTime) {
    // A strike may take the power from its battleship, which may hold the last reference when the
    // push comes from outside its pass (the boss's charging turrets): the advance completes all the same.
    const std::shared_ptr<BossSuperPower> keepAlive = weak_from_this().lock();
    // The order matters: a strike set off here restarts warnTimer, which then already receives
    // this step's time below. When the warning ends instead, timer has had its turn and starts
    // counting on the next call.
    timer.Update(_deltaTime);
    warnTimer.Update(_deltaTime);
    incomingDangers.Update(_deltaTime);
}

void BossSuperPower::ApplySuperPower() {
    // A strike may take the power from its battleship; it completes all the same.
    const std::shared_ptr<BossSuperPower> keepAlive = weak_from_this().lock();
    GetApplyFunctionFor(definition->BossSuperWeaponType())(*this);
    // Raised after the strike has been carried out and before the timers change over.
    OnSuperPowerApplied.Raise();
    timer.Pause();
    warnTimer.Restart();
}

// The countdown resumes here, after the warning, so the time between strikes is the sum of both:
// with a countdown of 20 and a warning of 5, about 25.
void BossSuperPower::WarnEnded() {
    warnTimer.Pause();
    timer.Restart();
}

void BossSuperPower::Register(const std::shared_ptr<IncomingDanger>& _danger, float _duration) {
    _danger->Init(_duration);
    incomingDangers.Add(_danger);
    // Telling the cell lets later code see it as taken through GetIncomingDanger, which the
    // missile strike relies on to avoid doubling up.
    if (HexCell* cell = _danger->Cell()) cell->SetIncomingDanger(_danger);
}

// For dangers that run a given action on their cell. Unlike the overload below it does not raise
// OnIncomingDangerCreated.
std::shared_ptr<IncomingDanger> BossSuperPower::AddDanger(Coords _coords, float _duration,
                                                          IncomingDanger::Action _action) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    HexCell* cell = ground != nullptr ? ground->Grid().GetCellAt(_coords) : nullptr;
    if (cell == nullptr) return nullptr;  // trimmed rows and coordinates off the grid have no cell
    auto danger = std::make_shared<IncomingDanger>(*cell, std::move(_action));
    Register(danger, _duration);
    return danger;
}

std::shared_ptr<IncomingDanger> BossSuperPower::AddDanger(Coords _coords, float _duration,
                                                          const HcoSpawnedData& _data,
                                                          std::string_view _viewTemplate) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    HexCell* cell = ground != nullptr ? ground->Grid().GetCellAt(_coords) : nullptr;
    if (cell == nullptr) return nullptr;
    auto danger = std::make_shared<IncomingDanger>(*cell, _data, std::string(), Team::enemy);
    Register(danger, _duration);
    // Raised after Register, so listeners receive a danger that already has its duration and is
    // known to its cell.
    OnIncomingDangerCreated.Raise(danger, _viewTemplate);
    return danger;
}

// Types with nothing to do at the start are listed by name, so the default catches a type nobody
// has handled. It asserts but still returns a callable function, which spares InitForFight a null
// test.
BossSuperPower::ApplySuperPowerDelegate BossSuperPower::GetStartFunctionFor(BossSuperPowerType _type) {
    switch (_type) {
        case BossSuperPowerType::ZavozadInhibitor:
            return &StartZavozadBeacons;
        case BossSuperPowerType::ScrapperReinforcement:
        case BossSuperPowerType::ChurchFreeze:
        case BossSuperPowerType::AKCriticals:
        case BossSuperPowerType::KBMissiles:
        case BossSuperPowerType::EmpireInvicibility:
            return &Nothing;
        default:
            break;
    }
    Engine::PlatformLog::Assert("Unimplemented GetApplyFunctionFor for " + TypeName(_type));
    return &Nothing;
}

// A new power needs a case here and in GetStartFunctionFor, and its name in TypeName. The value
// None has no case and ends in the assertion.
BossSuperPower::ApplySuperPowerDelegate BossSuperPower::GetApplyFunctionFor(BossSuperPowerType _type) {
    switch (_type) {
        case BossSuperPowerType::ScrapperReinforcement:
            return &ApplyScrapperReinforcement;
        case BossSuperPowerType::ChurchFreeze:
            return &ApplyChurchFreeze;
        case BossSuperPowerType::AKCriticals:
            return &ApplyAKCriticals;
        case BossSuperPowerType::KBMissiles:
            return &ApplyKBMissiles;
        case BossSuperPowerType::EmpireInvicibility:
            return &ApplyEmpireInvicibility;
        case BossSuperPowerType::ZavozadInhibitor:
            return &ApplyZavozadInhibitor;
        default:
            break;
    }
    Engine::PlatformLog::Assert("Unimplemented GetApplyFunctionFor for " + TypeName(_type));
    return &Nothing;
}

void BossSuperPower::StartZavozadBeacons(BossSuperPower&) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    // Each beacon takes a cell drawn among the free ones within two cells of its coordinates.
    SquadronConfiguration beacon(Coords{}, Difficulty().ZavozadBeaconSquadronKey(), false);
    beacon.dispersionGabarit = HexGabarit::GetNeighbourGabaritForRange(2);
    // One configuration serves all beacons; its coordinates are replaced before each creation.
    for (const Coords& coords : PowerSettings().ZavozadBeaconCoords()) {
        beacon.squadronCoords = coords;
        battlefield->CreateSquadron(beacon, Team::enemy, -1.0f);
    }
}

void BossSuperPower::ApplyScrapperReinforcement(BossSuperPower& _power) {
    const BossSuperPowerConfiguration& settings = PowerSettings();
    const DifficultyConfiguration& difficulty = Difficulty();
    const auto& coords = settings.ScReinforcementsCoords();
    const int count =
        std::min(difficulty.ScrapperBossReinforcementMaxCount(), static_cast<int>(coords.size()));
    // The count above is capped by the number of coordinates, so the index stays in range: a
    // maximum of 6 with 4 coordinates brings 4 ships.
    const int fullLifeCount = difficulty.ScrapperBossReinforcementFullLifeCount();
    const std::string key = difficulty.ScrapperBossSquadronKey();
    for (int i = 0; i < count; ++i) {
        // Reinforcements 0 to the full-life count included arrive whole, the others wrecked.
        const bool wrecked = i > fullLifeCount;
        // Arrivals are staggered from the end of the warning: with a warning of 5 and an offset of
        // 0.5 they come at 5, 5.5, 6 and so on. A coordinate without a cell loses its ship, and
        // the others keep their times.
        _power.AddDanger(
            coords[static_cast<std::size_t>(i)],
            _power.definition->WarnDuration() + settings.ScReinforcementsTimeOffset() * static_cast<float>(i),
            [key, wrecked](HexCell& _cell) {
                // Runs when the danger goes off, long after this function has returned, which is
                // why the key and the flag are captured by value.
                HcoSquadronFactory::CreateFromDefinition(Team::enemy, _cell, key, wrecked);
            });
    }
}

void BossSuperPower::ApplyChurchFreeze(BossSuperPower& _power) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    if (ground == nullptr) return;
    // The registry lists every unit under the side "all".
    std::vector<std::shared_ptr<HexCellObject>> units;
    ground->FillWithUnits(units, Team::all, HexCellObject::StaticClass());
    const float duration = PowerSettings().ChEffectDuration();
    // The frost each frozen unit shows is the fight's own freeze effect.
    const std::string& effect = FightSettings().FreezeFXPrefabId();
    for (const auto& unit : units) {
        // Everything that is not on the enemy side is frozen, so units of a side other than the
        // player's are caught too.
        if (unit->Team() == Team::enemy) continue;
        // The shield goes first, so the stun acts on a unit that has already lost it.
        unit->PopShield();
        unit->Stun(&_power, duration, HcoAttributeModifierSubName::Freeze);
        if (!effect.empty()) ground->RequireEffect(effect, unit->Position());
    }
}

void BossSuperPower::ApplyAKCriticals(BossSuperPower& _power) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    if (ground == nullptr) return;
    const BossSuperPowerConfiguration& settings = PowerSettings();
    // Drops entries left by earlier strikes whose projectiles no longer exist, so the list does
    // not grow from strike to strike.
    std::erase_if(_power.impacts, [](const auto& _entry) { return _entry.first.expired(); });
    const FloatRect rect = settings.ASCriticalsTargetRect();
    const Tools::RandomValueGenerator depth = settings.ASCriticalsStartingPositionZ();
    const ProjectileData data = settings.ASCriticalsProjectileData();
    const float heat = settings.ASCriticalsHeat();
    Tools::SeededRandomizer& randomizer = ground->Randomizer();
    for (int i = 0; i < settings.ASCriticalsProjectileCount(); ++i) {
        // The shells damage the cell they land on, and their fall time decides when: where they land
        // and how high they start are drawn from the fight's seeded source, target first.
        const float targetX = randomizer.Range(rect.x, rect.x + rect.width);
        // X and Y are drawn in separate statements because C++ leaves the evaluation order of call
        // arguments open, and the same seed has to give the same target.
        const float targetY = randomizer.Range(rect.y, rect.y + rect.height);
        const Engine::Vector3 target(targetX, targetY, 0.0f);
        const Engine::Vector3 start(0.0f, 0.0f, depth.GetValueAt(randomizer.Value()));
        auto projectile = std::make_shared<Projectile>(std::make_shared<PositionVector>(start),
                                                       std::make_shared<PositionVector>(target), data, 1.0f,
                                                       std::weak_ptr<Weapon>());
        // Serves to recognise the projectile in its own callback without owning it, since an
        // owning capture would keep it alive through its own event.
        Projectile* raw = projectile.get();
        Engine::Subscription impact =
            projectile->OnImpact.Subscribe([&_power, raw, heat](Projectile&, Engine::Vector3) {
                IBattlefieldGround* battlefield = BattlefieldGround::Instance();
                if (battlefield != nullptr) {
                    // Range leaves out its upper bound for integers, as the draw over free cells
                    // in ApplyKBMissiles also needs, so the value is 0, 1 or 2. The room is drawn
                    // on landing, so the order of impacts affects the seeded sequence.
                    const auto room =
                        static_cast<PlayerStatus::BattleshipRoom>(battlefield->Randomizer().Range(0, 3));
                    battlefield->TryAddBattleshipHeat(Team::player, room, heat);
                }
                // Last step of the callback, because the entry it erases holds the subscription
                // being run.
                std::erase_if(_power.impacts,
                              [raw](const auto& _entry) { return _entry.first.lock().get() == raw; });
            });
        // Stored before the projectile is registered, so the subscription outlives this loop and
        // is in place before the ground drives the projectile.
        _power.impacts.emplace_back(projectile, std::move(impact));
        ground->RegisterUpdatable(projectile);
    }
}

// Strikes in two waves: first the cells around each player squadron, then a number of random cells
// among those still free.
void BossSuperPower::ApplyKBMissiles(BossSuperPower& _power) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    if (ground == nullptr) return;
    const BossSuperPowerConfiguration& settings = PowerSettings();
    const HcoSpawnedData missile = settings.KBMissileData();
    const std::string& view = settings.KBMissilePrefab();
    const float warn = _power.definition->WarnDuration();
    Tools::SeededRandomizer& randomizer = ground->Randomizer();
    auto announce = [&](HexCell& _cell) {
        // Each missile gets its own delay on top of the warning: a warning of 5 and a maximum
        // offset of 2 spread the landings between 5 and 7.
        _power.AddDanger(_cell.Coords(), warn + randomizer.Range(0.0f, settings.KBMissileDelayOffset()),
                         missile, view);
    };
    std::vector<std::shared_ptr<HexCellObject>> squadrons;
    ground->FillWithUnits(squadrons, Team::player, HcoSquadron::StaticClass());
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    for (const auto& squadron : squadrons) {
        if (squadron->MainCell() == nullptr) continue;
        squadron->MainCell()->FillWithNeighbors(*around, 0, 1);
        for (HexCell* cell : *around) {
            // announce marks the cell at once, so a cell shared by two neighbouring squadrons gets
            // a single missile.
            if (!cell->GetIncomingDanger()) announce(*cell);
        }
    }
    std::vector<HexCell*> free;
    for (const auto& cell : ground->Grid().Cells()) {
        // Collected after the first wave, so cells it has marked are left out. Trimmed places have
        // no cell and are skipped.
        if (cell && !cell->GetIncomingDanger()) free.push_back(cell.get());
    }
    // Ends early when no free cell is left: 5 additional missiles with 3 free cells give 3.
    for (int i = 0; i < settings.KBAdditionalMissileCount() && !free.empty(); ++i) {
        const int index = randomizer.Range(0, static_cast<int>(free.size()));
        HexCell* cell = free[static_cast<std::size_t>(index)];
        // Taking the cell out of the list keeps it from being drawn twice.
        free.erase(free.begin() + index);
        announce(*cell);
    }
    // Returns the list to the pool. An early return added after Reserve would have to do the same.
    Tools::PoolList<HexCell*>::Free(around);
}

void BossSuperPower::ApplyEmpireInvicibility(BossSuperPower& _power) {
    IBattlefieldGround* ground = BattlefieldGround::Instance();
    if (ground == nullptr) return;
    std::vector<std::shared_ptr<HexCellObject>> units;
    ground->FillWithUnits(units, Team::enemy, HexCellObject::StaticClass());
    const float duration = PowerSettings().EMInvincibilityDuration();
    // Covers the enemy units present at the strike; one that arrives later gets nothing from it.
    // The power's address marks it as the source of the modifier.
    for (const auto& unit : units) {
        unit->AddModifier(HexCellObject::ATTRIBUTE_NAME_INVINCIBLE, &_power, HcoAttribute::Invincibility,
                          Tools::AttributeModifierType::Set, 1.0f, duration, std::nullopt);
    }
}

void BossSuperPower::ApplyZavozadInhibitor(BossSuperPower& _power) {
    // The inhibited fights are added even without a boss; the criticals further down need one.
    if (const Battlefield* battlefield = Battlefield::Instance()) {
        if (const auto& player = battlefield->PlayerBattleship()) {
            player->BattleshipState().AddInhibitedFights(PowerSettings().ZavozadInhibitedFightCount());
        }
    }
    // Read into a local before the power is removed, so the rest no longer depends on _power.
    // ApplySuperPower holds a reference meanwhile, which lets it finish with the timers
    // afterwards.
    IBossBattleship* boss = _power.bossBattleship;
    if (boss == nullptr) return;
    // The power is gone, but this strike completes.
    boss->RemoveBossSuperPower();
    for (PlayerStatus::BattleshipRoom room :
         {PlayerStatus::BattleshipRoom::Hull, PlayerStatus::BattleshipRoom::Squadrons,
          PlayerStatus::BattleshipRoom::Weapons}) {
        // Called once for each of the three rooms, after the power has already left the boss.
        boss->AddPlayerDamagesCritical(room);
    }
}

}  // namespace Velmora::Fight
