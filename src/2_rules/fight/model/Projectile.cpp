/*
 * Carries a shot from launch through flight to its strike and recycles the object afterwards.
 * Create takes a spent shot or makes one, and Start fills it in. Update moves it, and on arrival
 * Impact strikes either the unit or the cells of the area, then flags the shot for removal. Splits
 * and chains make further shots through MakeChild, announced through the weapon or, without one,
 * registered with the battlefield. When the last handle goes, Spender empties the shot with Spend
 * and returns it to a list shared by all shots, so Start can rely on finding it empty.
 */
#include "2_rules/fight/model/Projectile.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/BattlegroundItemFactory.h"
#include "2_rules/fight/model/FeedbackTexts.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoSpawned.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/ProjectileDataExtensions.h"
#include "2_rules/fight/model/ScratchList.h"
#include "2_rules/fight/model/Weapon.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/definitions/SquadronTypeExtensions.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

// With the smallest positive float as its limit, the arrival test in Update passes only at a
// distance of exactly zero. That works because the last step sets the position to the aim itself,
// not to a point near it.
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

// Counts launches, not objects: Start takes the next number each time, so a reused shot gets a
// fresh serial. The first launch gets 1, and a shot prepared ahead keeps 0 until it is started.
std::uint64_t& SerialCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

std::string VectorText(Engine::Vector3 _v) {
    std::ostringstream text;
    text << "(" << _v.x << ", " << _v.y << ", " << _v.z << ")";
    return text.str();
}

// The argument is not read: the settings come from FightTuning whatever battlefield is passed.
const FightConfiguration& FightConfigOf(IBattlefieldGround*) {
    return FightTuning::Fight();
}

// Without a configuration the icon name is empty, so the caller needs no null check.
std::string DamageIconOf(IBattlefieldGround& _battlefield) {
    const Configuration* configuration = _battlefield.GameConfiguration();
    return configuration != nullptr ? configuration->IconsConfiguration().DamageIcon() : std::string();
}

std::string NumberText(float _value) {
    std::ostringstream text;
    text << _value;
    return text.str();
}

}  // namespace

Projectile::Projectile(std::shared_ptr<IWithPosition> _source, std::shared_ptr<IWithPosition> _target,
                       const ProjectileData& _data, float _damageFactor,
                       std::weak_ptr<Weapon> _weaponOrigin) {
    Start(std::move(_source), std::move(_target), _data, _damageFactor, std::move(_weaponOrigin));
}

// Resets what differs per launch, but not alreadySpreadCells, firstSpreadProjectile or
// weaponRelays. Those are empty on a new shot and emptied by Spend on a reused one. A new field
// has to be reset in one of the two places, or its value carries over into the next flight.
void Projectile::Start(std::shared_ptr<IWithPosition> _source, std::shared_ptr<IWithPosition> _target,
                       const ProjectileData& _data, float _damageFactor,
                       std::weak_ptr<Weapon> _weaponOrigin) {
    data = _data;
    target = std::move(_target);
    source = std::move(_source);
    position = Engine::Vector3();
    shouldBeRemoved = false;
    isSubProjectile = false;
    damageFactor = _damageFactor;
    effectDurationFactor = 1.0f;
    spreadIterationLeft = SPREAD_ITERATION_MAX;
    weaponOrigin = std::move(_weaponOrigin);
    serial = ++SerialCounter();
    if (!target) Engine::PlatformLog::Assert("Projectile target must not be null");
    // With no source the shot starts at the default position set above.
    if (source) position = source->Position();
    // Only a unit with a main cell gives a launch cell to measure drift from. For other targets it
    // stays empty, and Update then skips the drift test.
    if (const auto* unit = dynamic_cast<const HexCellObject*>(target.get())) {
        if (HexCell* cell = unit->MainCell()) targetInitialCell = cell->weak_from_this();
    }
    createdAt = static_cast<float>(Engine::Time::TimeSinceStart());
}

// Handlers and references go now, not at the next launch, because a shot may wait long among the
// spent ones and would otherwise keep units, cells and other shots alive.
void Projectile::Spend() {
    OnImpact.Clear();
    OnCellHit.Clear();
    OnCellHitBeforeSpawn.Clear();
    OnCellHitAfterSpawn.Clear();
    OnDamageDealt.Clear();
    onRemove.Clear();
    for (Engine::Subscription& relay : weaponRelays) relay = Engine::Subscription();
    target.reset();
    // A split part or chain link holds its parent as source, so this can release the last handle
    // to the parent. The parent is then spent inside this call and enters the list before its
    // child.
    source.reset();
    targetInitialCell.reset();
    weaponOrigin.reset();
    alreadySpreadCells.reset();
    firstSpreadProjectile.reset();
}

namespace {

// The spent shots waiting to fly again, and the shared-pointer blocks of the shots, kept for
// reuse. Main thread only, like the fight. Both are bounded by the most shots a fight had in the
// air at once; beyond SPENT_SHOTS_KEPT a spent shot is freed.
constexpr std::size_t SPENT_SHOTS_KEPT = 4096;

// The list is allocated once and never deleted, so a shot released during program exit still finds
// it.
std::vector<Projectile*>& SpentShots() {
    static std::vector<Projectile*>* shots = new std::vector<Projectile*>();  // outlives every shot
    return *shots;
}

// Hands the shots' shared-pointer blocks out again once freed, instead of freeing them.
template <class T>
struct SpentBlockAllocator {
    using value_type = T;
    SpentBlockAllocator() = default;
    template <class U>
    SpentBlockAllocator(const SpentBlockAllocator<U>&) {}
    struct FreeBlock {
        FreeBlock* next;
    };
    static_assert(sizeof(T) >= sizeof(FreeBlock));
    // One list exists per block type, so its blocks all have the same size. The shared pointer
    // rebinds the allocator to its own control block type, and that type's list is the one that
    // fills.
    static inline FreeBlock* freeBlocks = nullptr;  // reachable, never destroyed
    T* allocate(std::size_t _n) {
        // Only requests for a single block are served from the list; larger ones go to the heap
        // here and in deallocate, which keeps both sides in agreement about where a block belongs.
        if (_n == 1 && freeBlocks != nullptr) {
            FreeBlock* block = freeBlocks;
            freeBlocks = block->next;
            return reinterpret_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(_n * sizeof(T)));
    }
    void deallocate(T* _p, std::size_t _n) {
        if (_n != 1) {
            ::operator delete(_p);
            return;
        }
        // The freed memory itself stores the link to the next free block, so the list needs no
        // storage of its own. The size assertion above guarantees that the link fits.
        auto* block = reinterpret_cast<FreeBlock*>(_p);
        block->next = freeBlocks;
        freeBlocks = block;
    }
    template <class U>
    bool operator==(const SpentBlockAllocator<U>&) const {
        // The allocator has no state per instance, so a block from one may be given back through
        // another.
        return true;
    }
};

}  // namespace

// Called when the last strong handle to a shot from Create lets go.
struct Projectile::Spender {
    void operator()(Projectile* _shot) const {
        std::vector<Projectile*>& spent = SpentShots();
        // The limit is tested before Spend, so a shot to be deleted skips the emptying and its
        // destructor drops the references instead.
        if (spent.size() >= SPENT_SHOTS_KEPT) {
            delete _shot;
            return;
        }
        _shot->Spend();
        spent.push_back(_shot);
    }
};

// The most recently spent shot is taken first. Start must run before the shot is handed out, since
// a spent one has no target and still carries the data of its last flight.
std::shared_ptr<Projectile> Projectile::Create(std::shared_ptr<IWithPosition> _source,
                                               std::shared_ptr<IWithPosition> _target,
                                               const ProjectileData& _data, float _damageFactor,
                                               std::weak_ptr<Weapon> _weaponOrigin) {
    std::vector<Projectile*>& spent = SpentShots();
    Projectile* shot = nullptr;
    if (spent.empty()) {
        shot = new Projectile(std::move(_source), std::move(_target), _data, _damageFactor,
                              std::move(_weaponOrigin));
    } else {
        shot = spent.back();
        spent.pop_back();
        shot->Start(std::move(_source), std::move(_target), _data, _damageFactor, std::move(_weaponOrigin));
    }
    // The shot's own weak pointer has expired by now, so the new owner sets it again and
    // shared_from_this works for this flight. Old weak handles stay tied to the old block and
    // remain empty. That block is released only after the new one is taken, so it serves a later
    // launch.
    return std::shared_ptr<Projectile>(shot, Spender(), SpentBlockAllocator<Projectile>());
}

void Projectile::PrepareSpentShots(int _count) {
    // Handlers a shot's views, its weapon's relays and its sounds hang on its events.
    constexpr std::size_t HANDLERS_KEPT = 4;
    // Room for the names of its view and of its sub-projectiles' view.
    constexpr std::size_t NAME_LENGTH_KEPT = 48;
    std::vector<Projectile*>& spent = SpentShots();
    // The count is held between 0 and SPENT_SHOTS_KEPT: -5 becomes 0 and 5000 becomes 4096, since
    // Spender would delete the surplus anyway.
    const std::size_t wanted = std::min(static_cast<std::size_t>(std::max(_count, 0)), SPENT_SHOTS_KEPT);
    if (spent.size() >= wanted) return;
    // Room is made up front so that the shots returned at the end do not make the list grow.
    spent.reserve(wanted);
    std::vector<std::shared_ptr<Projectile>> prepared;
    prepared.reserve(wanted - spent.size());
    // The new shots stay in prepared until the end, so both lists count towards the goal. With 30
    // waiting and 100 wanted, 70 are made, each with a shared-pointer block of its own.
    while (spent.size() + prepared.size() < wanted) {
        auto* shot = new Projectile();
        for (auto* event : {&shot->OnCellHit, &shot->OnCellHitBeforeSpawn, &shot->OnCellHitAfterSpawn}) {
            event->Reserve(HANDLERS_KEPT);
        }
        shot->OnImpact.Reserve(HANDLERS_KEPT);
        shot->OnDamageDealt.Reserve(HANDLERS_KEPT);
        shot->onRemove.Reserve(HANDLERS_KEPT);
        shot->data.projectileVizId.reserve(NAME_LENGTH_KEPT);
        shot->data.subProjectileVizId.reserve(NAME_LENGTH_KEPT);
        // The shared-pointer block made here is kept for the shot's next flight as well.
        prepared.push_back(std::shared_ptr<Projectile>(shot, Spender(), SpentBlockAllocator<Projectile>()));
    }
    // Letting go sends each to the spent shots.
}

void Projectile::FreeSpentShots() {
    std::vector<Projectile*> spent;
    // The list is emptied before anything is deleted, so it is never walked while a release could
    // change it. The shared-pointer blocks return to the allocator's free list, not to the heap.
    spent.swap(SpentShots());
    for (Projectile* shot : spent) delete shot;
}

int Projectile::SpentShotCount() {
    return static_cast<int>(SpentShots().size());
}

Projectile::~Projectile() = default;

const FightObjectClass& Projectile::StaticClass() {
    static const FightObjectClass projectileClass{"Projectile", nullptr};
    return projectileClass;
}

// The side is looked up through the weapon at each call, not stored at launch. A shot whose weapon
// has gone or has no owner therefore counts as none from then on.
PlayerStatus::Team Projectile::Team() const {
    const std::shared_ptr<Weapon> weapon = weaponOrigin.lock();
    if (weapon && weapon->Owner() != nullptr) return weapon->Owner()->FleetTeam();
    return Team::none;
}

bool Projectile::ForceShieldBlast() const {
    return ProjectileDataExtensions::HasNegativeModifiers(data);
}

std::string Projectile::ToString() const {
    return "Projectile_" + std::to_string(serial);
}

void Projectile::CleanUponRemoval() {
    onRemove.Raise(*this);
}

// Works once per flight: a shot that already belongs to a chain, or has started one, is refused.
// The cell list is shared, not copied, so all links of a chain see the cells taken by the others.
void Projectile::SetupSpread(int _spreadIterationLeft, std::shared_ptr<ChainCells> _alreadySpreadCells,
                             std::weak_ptr<Projectile> _firstSpreadProjectile) {
    if (alreadySpreadCells) {
        Engine::PlatformLog::Assert("alreadySpreadCells must be null when setting up spread data");
        return;
    }
    spreadIterationLeft = _spreadIterationLeft;
    alreadySpreadCells = std::move(_alreadySpreadCells);
    firstSpreadProjectile = std::move(_firstSpreadProjectile);
}

void Projectile::Update(float _deltaTime) {
    // Shots dropped here or by the drift test below are removed without an impact, so they raise
    // no hit events.
    if (!target) {
        shouldBeRemoved = true;
        return;
    }
    if (const auto* unit = dynamic_cast<const HexCellObject*>(target.get())) {
        if (const std::shared_ptr<HexCell> initial = targetInitialCell.lock()) {
            const HexCell* now = unit->MainCell();
            // The launch cell is the fixed reference, not the last cell seen. At distance 2 the
            // shot still follows, at 3 it is dropped. A unit that currently has no main cell is
            // still followed.
            if (unit->State() == HcoState::beingRemoved ||
                (now != nullptr &&
                 HexGrid::Distance(now, initial.get()) > MAX_TARGET_DIST_FROM_INITIAL_CELL)) {
                shouldBeRemoved = true;
                return;
            }
        }
    }
    const Engine::Vector3 aim = target->Position();
    // A shot that does not fly lands at once; only a split's own parts keep their set speed.
    if (data.speed <= 0.0f && !isSubProjectile) {
        position = aim;
    } else {
        const Engine::Vector3 toAim = aim - position;
        const float distance = toAim.Magnitude();
        const float step = data.speed * _deltaTime;
        // Snapping to the aim prevents overshooting and also avoids dividing by a zero distance.
        // With speed 10, a time step of 0.1 and 4 units to go, the step is 1 and the shot covers a
        // quarter of the way.
        position = step >= distance ? aim : position + toAim * (step / distance);
    }
    if ((target->Position() - position).Magnitude() < EPSILON) Impact();
}

void Projectile::Impact() {
    if (data.damageUnitOnly) {
        UnitImpact();
    } else {
        CellImpact();
    }
    // Set after the strike, so handlers called during it still see a live shot. One strike ends
    // the flight, even if it hit nothing.
    shouldBeRemoved = true;
}

void Projectile::UnitImpact() {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) {
        Engine::PlatformLog::Assert("Battlefield should exist when trying to unitImpact");
        return;
    }
    if (auto* unit = dynamic_cast<HexCellObject*>(target.get())) {
        // The squadron factors need the weapon to be alive and both sides to be squadrons;
        // otherwise the factor stays 1. They multiply: an enemy with a type advantage of 1.5 and
        // an enemy factor of 1.2 deals 1.8 times the damage.
        float factor = 1.0f;
        const std::shared_ptr<Weapon> weapon = weaponOrigin.lock();
        const auto* shooter = weapon ? dynamic_cast<const HcoSquadron*>(weapon->Owner()) : nullptr;
        const auto* victim = dynamic_cast<const HcoSquadron*>(unit);
        if (shooter != nullptr && victim != nullptr) {
            if (SquadronTypeExtensions::StrongAgainst(shooter->GetSquadronType(),
                                                      victim->GetSquadronType())) {
                const float difficulty =
                    shooter->Team() == Team::player ? battlefield->StrongAgainstFactorForPlayer() : 1.0f;
                factor =
                    difficulty * static_cast<float>(FightConfigOf(battlefield).StrongAgainstDamageFactor());
            }
            if (shooter->Team() == Team::enemy) factor *= battlefield->EnemySquadronDamageFactor();
        }
        const std::shared_ptr<IHexCellObject> damaged =
            unit->TryReceiveDamages(factor * data.damages * damageFactor, this);
        // The event names the object returned by the damage call, which need not be the unit aimed
        // at. If nothing is returned, no damage is announced.
        if (auto* hit = dynamic_cast<HexCellObject*>(damaged.get())) NotifyOnDamageDealt(*hit);
    }
    OnImpact.Raise(*this, position);
}

// The shot must be owned by a shared pointer, as from Create, for shared_from_this to work. Being
// the source, it stays alive as long as the child, which starts from its position. The effect
// factor is set afterwards because Start resets it to 1.
std::shared_ptr<Projectile> Projectile::MakeChild(std::shared_ptr<IWithPosition> _target,
                                                  const ProjectileData& _data) {
    auto child = Create(shared_from_this(), std::move(_target), _data, damageFactor, weaponOrigin);
    child->effectDurationFactor = effectDurationFactor;
    return child;
}

// Needs a target, which Update has checked before it calls Impact.
void Projectile::CellImpact() {
    if (data.gabarit.Empty()) Engine::PlatformLog::Assert("Projectil Gabarit is Empty");
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) return;
    HexGrid& grid = battlefield->Grid();
    const Engine::Vector3 aim = target->Position();
    HexCell* centre = grid.GetCellAt(Engine::Vector2(aim.x, aim.y));
    if (centre == nullptr) {
        // Aimed off the grid (beside it, or where an edge row's cell was trimmed away): the shot
        // lands where it was aimed and strikes no cell.
        OnImpact.Raise(*this, aim);
        return;
    }
    const auto cells = Tools::PoolList<HexCell*>::Reserve();
    grid.FillWithCellsUnderGabarit(data.gabarit, centre->Coords(), *cells);
    // Raised before any cell is struck, with the centre of the cell rather than the exact aim.
    OnImpact.Raise(*this, centre->Position());
    // A shot that splits does no damage itself: each cell gets a part carrying the sub-projectile
    // data, and the function returns before the direct strike below.
    if (data.HasSubProjectile()) {
        const ProjectileData sub = data.GetSubProjectileData();
        const std::shared_ptr<Weapon> weapon = weaponOrigin.lock();
        for (HexCell* cell : *cells) {
            if (data.onCellWithUnitsOnly && cell->IsEmpty()) continue;
            const std::shared_ptr<Projectile> child = MakeChild(cell->shared_from_this(), sub);
            child->isSubProjectile = true;
            if (weapon) {
                weapon->NotifyProjectileCreation(child);
            } else {
                battlefield->RegisterUpdatable(child);
            }
            // The part is announced first, so handlers attached on its creation also hear an
            // instant hit. It then flies at speed 1 in steps of a sixtieth: a cell 2 units away
            // takes about 120 steps, and the step limit ends the loop after roughly 1,666 units.
            if (sub.speed == -1.0f) {
                // An instant part strikes its cell within this impact.
                child->SetSpeed(1.0f);
                for (int step = 0; step < 100000 && !child->ShouldBeRemoved(); ++step)
                    child->Update(1.0f / 60.0f);
            }
        }
        Tools::PoolList<HexCell*>::Free(cells);
        return;
    }
    // Units are gathered before any damage, while the shields are as the shot found them: one
    // whose shield falls to this very strike gets no negative modifiers. The shared pointers keep
    // the units alive until the modifiers are put on.
    const auto targets = Tools::PoolList<std::shared_ptr<HexCellObject>>::Reserve();
    const bool negative = ProjectileDataExtensions::HasNegativeModifiers(data);
    if (data.HasModifiers()) {
        auto consider = [&](const HexCell::Occupant& _occupant) {
            auto unit = std::dynamic_pointer_cast<HexCellObject>(_occupant);
            if (unit && (!negative || unit->CurrentShield() == 0.0f)) targets->push_back(unit);
        };
        for (HexCell* cell : *cells) {
            if (negative && cell->HasAbsorber()) continue;
            for (const HexCell::Occupant& occupant : cell->Occupants()) consider(occupant);
            for (const HexCell::PreviousOccupant& previous : cell->GetBufferedOccupants())
                consider(previous.occupant);
        }
    }
    for (HexCell* cell : *cells) {
        if (data.onCellWithUnitsOnly && cell->IsEmpty()) continue;
        // The flag covers the whole area: one unit to be modified in any cell sets it for all of
        // them.
        CellImpactAt(*cell, !targets->empty());
    }
    for (const std::shared_ptr<HexCellObject>& unit : *targets) AddProjectileModifiers(*unit);
    Tools::PoolList<std::shared_ptr<HexCellObject>>::Free(targets);
    Tools::PoolList<HexCell*>::Free(cells);
}

std::string Projectile::TargetText() const {
    return target ? VectorText(target->Position()) : std::string("null");
}

void Projectile::CellImpactAt(HexCell& _cell, bool _willApplyModifiers) {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    // Comes first, so the absorber search and the damage below see the cell as the meltdown left
    // it.
    TryMeltdown(_cell);
    const bool positive = data.HasModifiers() && !ProjectileDataExtensions::HasNegativeModifiers(data);
    const float damage = data.damages * damageFactor;
    bool struck = false;
    // An absorber takes the damage alone, and the other occupants are neither hit nor announced.
    // The cell counts as struck whatever the absorber made of it.
    if (const HexCell::Occupant absorberOccupant = _cell.GetFirstDamageAbsorber()) {
        auto absorber = std::dynamic_pointer_cast<HexCellObject>(absorberOccupant);
        if (absorber) {
            absorber->TryReceiveDirectDamages(damage, this);
            // Only a shot with modifiers and no damage shows the resist text, and only when the
            // absorber is alone in the cell.
            if (damage == 0.0f && data.HasModifiers() && _cell.Occupants().size() == 1 &&
                battlefield != nullptr) {
                battlefield->RequireDisapearingText(absorber->Position(),
                                                    FeedbackTexts::Get("velx.fight.feedback.resist"),
                                                    FeedbackColorType::Neutral);
            }
            NotifyOnDamageDealt(*absorber);
        }
        struck = true;
    } else {
        // When modifiers without a negative one have found a unit, the cell counts as struck and
        // its damage call is skipped. In the other cases the cell reports whether it was hit.
        struck = (_willApplyModifiers && positive) ? true : _cell.TryReceiveDamage(damage, this);
        // Works on a copy, since handlers may change who stands in the cell.
        const ScratchList<HexCell::Occupant> occupants;
        occupants->assign(_cell.Occupants().begin(), _cell.Occupants().end());
        for (const HexCell::Occupant& occupant : *occupants) {
            if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get())) NotifyOnDamageDealt(*unit);
        }
    }
    if (data.healPercent > 0.0f) {
        const ScratchList<HexCell::Occupant> occupants;
        occupants->assign(_cell.Occupants().begin(), _cell.Occupants().end());
        for (const HexCell::Occupant& occupant : *occupants) {
            auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
            // A unit at zero life is not revived. The share is of full life and rounded to a whole
            // number: 0.25 of 80 adds 20. Side and absorbers play no part here.
            if (unit != nullptr && unit->Life() > 0.0f) {
                unit->SetLife(unit->Life() + std::nearbyint(data.healPercent * unit->LifeMax()));
            }
        }
    }
    OnCellHitBeforeSpawn.Raise(*this, _cell, struck);
    if (data.weaponHcoData.HasSomethingToSpawn() && !_cell.HasBattleshipPart(Team::all)) {
        std::shared_ptr<HexCellObject> spawned;
        if (data.weaponHcoData.battlegroundItemType != BattlegroundItemType::Nothing) {
            spawned = BattlegroundItemFactory::CreateHco(data.weaponHcoData.battlegroundItemType);
        } else {
            // Only the copy is scaled, because chain links take over this shot's data and would
            // otherwise stretch the life span again. A span of 4 with a factor of 1.5 becomes 6.
            HcoSpawnedData copy = data.weaponHcoData;
            copy.battlegroundItemType = BattlegroundItemType::Nothing;
            // An untimed hazard stays untimed whatever the weapon's effect factor.
            if (copy.hcoLifeSpan != HcoSpawned::INFINITE_LIFE_SPAN) copy.hcoLifeSpan *= effectDurationFactor;
            spawned = std::make_shared<HcoSpawned>(copy, this, Team::all);
        }
        if (spawned) {
            if (battlefield == nullptr) {
                Engine::PlatformLog::Assert(
                    "Battlefield should exist when creating a new battlefield element");
            } else {
                // The spawned object gets its cell before it is registered, so the battlefield
                // receives it already in place.
                spawned->SetPosition(_cell);
                battlefield->RegisterHco(spawned);
            }
        }
    }
    OnCellHitAfterSpawn.Raise(*this, _cell, struck);
    // The chain starts before OnCellHit, so the links have been announced by the time its handlers
    // run.
    if (struck && data.propagationType == ProjectilePropagationType::HcoChain) SpreadImpactFrom(_cell);
    OnCellHit.Raise(*this, _cell, struck);
}

void Projectile::AddProjectileModifiers(HexCellObject& _unit) {
    if (!data.HasModifiers()) return;
    // The shield is tested again because a unit chosen before the damage may have one by now.
    if (_unit.CurrentShield() != 0.0f && ProjectileDataExtensions::HasNegativeModifiers(data)) return;
    const std::shared_ptr<Weapon> weapon = weaponOrigin.lock();
    for (const HcoModifierData& modifier : data.projectileModifiers) {
        // An untimed modifier stays untimed whatever the effect factor.
        const float duration =
            modifier.Duration() == -1.0f ? -1.0f : modifier.Duration() * effectDurationFactor;
        _unit.ModifyOrAddModifier(HcoAttributeModifierExtensions::EGetStringName(modifier.Key()),
                                  weapon.get(), modifier.ModifiedAttribute(), modifier.Type(),
                                  modifier.Value(), duration,
                                  HcoAttributeModifierExtensions::EGetStringName(modifier.SubKey()), true);
    }
}

bool Projectile::IsCellOccupiedByPropagatingObject(const HexCell& _cell) {
    for (const HexCell::Occupant& occupant : _cell.Occupants()) {
        const auto* unit = dynamic_cast<const HexCellObject*>(occupant.get());
        if (unit != nullptr && unit->AllowsPropagation()) return true;
    }
    return false;
}

void Projectile::SpreadImpactFrom(HexCell& _cell) {
    // Only the shot that starts the chain creates the list and slows down. Links copy its data
    // with the reduced speed and are not slowed again: 20 becomes 2 for the whole chain.
    if (!alreadySpreadCells) {
        alreadySpreadCells = std::make_shared<ChainCells>(ChainCells{&_cell});
        data.speed *= SPREAD_PROJECTILE_SPEED_FACTOR;
    }
    // The first shot has 10 iterations left and its links 9, down to links with 0 that spread no
    // further, so a chain runs at most ten links deep.
    if (spreadIterationLeft < 1) return;
    HexGrid* grid = _cell.Grid();
    if (grid == nullptr) return;
    const auto neighbours = Tools::PoolList<HexCell*>::Reserve();
    grid->FillWithNeighbors(&_cell, *neighbours, 1, 1);
    const std::shared_ptr<Weapon> weapon = weaponOrigin.lock();
    for (HexCell* neighbour : *neighbours) {
        if (!IsCellOccupiedByPropagatingObject(*neighbour)) continue;
        if (std::find(alreadySpreadCells->begin(), alreadySpreadCells->end(), neighbour) !=
            alreadySpreadCells->end()) {
            continue;
        }
        if (neighbour->HasBattleshipPart(Team::all)) continue;
        if (!target) {
            Engine::PlatformLog::Assert("Projectile without a target will cause a crash");
            continue;
        }
        // The cell is marked when the link is launched, not when it lands, so two links in flight
        // cannot choose the same cell.
        alreadySpreadCells->push_back(neighbour);
        const std::shared_ptr<Projectile> link = MakeChild(neighbour->shared_from_this(), data);
        // Passes on the chain's first shot, or this one if it is the first. Links hold their
        // parents as source, so the first shot lives as long as the chain does.
        link->SetupSpread(spreadIterationLeft - 1, alreadySpreadCells,
                          firstSpreadProjectile.expired() ? weak_from_this() : firstSpreadProjectile);
        if (weapon) {
            weapon->NotifyProjectileCreation(link);
        } else if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
            battlefield->RegisterUpdatable(link);
        }
    }
    Tools::PoolList<HexCell*>::Free(neighbours);
}

// Candidates share the shooter's side, are not battleship parts and are not already due for
// removal. With no candidate nothing happens, not even the explosion effect.
void Projectile::TryMeltdown(HexCell& _cell) {
    if (!data.engineMeltdown) return;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) return;
    const PlayerStatus::Team team = Team();
    std::vector<std::shared_ptr<HexCellObject>> candidates;
    for (const HexCell::Occupant& occupant : _cell.Occupants()) {
        auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant);
        if (unit && unit->Team() == team && unit->Kind() != HexCellObjectKind::BattleshipPart &&
            !unit->ShouldBeRemoved()) {
            candidates.push_back(unit);
        }
    }
    if (candidates.empty()) return;
    // The pick draws from the battlefield's own randomizer, so adding or removing a draw shifts
    // the later ones.
    const std::shared_ptr<HexCellObject> melted = battlefield->Randomizer().PickFrom(candidates);
    HexCell* meltedCell = melted->MainCell();
    // Cell and damage are read before the kill, because the damage depends on the life the unit
    // still had.
    const float damage = FightConfigOf(battlefield).GetMeltDownDamage(melted->Life());
    melted->InstaKill();
    const bool spared = battlefield->BattleshipHasAuxiliarySystem(
        Team::player, PlayerStatus::AuxiliarySystemType::MutatorHousekb);
    if (meltedCell != nullptr && meltedCell->Grid() != nullptr) {
        meltedCell->Grid()->DoOnNeighbors(
            meltedCell,
            [&](HexCell& _around) {
                // A cell holding nothing but the melted unit is passed over, so no damage text
                // appears there.
                if (_around.Occupants().size() < 2 && _around.HasOccupant(melted.get())) return true;
                bool someoneHit = false;
                // Copied because the damage may remove occupants while the loop runs.
                const std::vector<HexCell::Occupant> occupants = _around.Occupants();
                for (const HexCell::Occupant& occupant : occupants) {
                    // With the auxiliary system present, occupants on the melted unit's side take
                    // no blast damage. A cell where everyone is passed over shows no text;
                    // otherwise one text stands for the whole cell.
                    if (spared && occupant->Team() == melted->Team()) continue;
                    someoneHit = true;
                    occupant->TryReceiveDamages(damage, nullptr);
                }
                if (someoneHit) {
                    battlefield->RequireDisapearingTextAndIcon(_around.Position(), NumberText(damage),
                                                               DamageIconOf(*battlefield),
                                                               FeedbackColorType::Negative, this);
                }
                return true;
            },
            0, 1);
    }
    // The explosion is shown even if the melted unit had no cell and the blast struck nobody.
    battlefield->RequireEffect(FightConfigOf(battlefield).CoreBlasterExplosionPrefabId(), melted->Position());
}

}  // namespace Velmora::Fight
