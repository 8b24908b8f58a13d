/*
 * Runs one fight: it steps the objects that live in it, keeps them findable by side and class, and
 * holds the two battleships, the grid, the randomizers and the speed mode. Objects enter through
 * the updatables list, whose added and removed events fill and empty the per-team lists that
 * queries read. The creation methods also hook team changes, removals and weapon fire, so new
 * shots join the same list. The current battlefield sits in one static slot; any callback during a
 * step may clear it, so the step checks the slot again after each such call. Speed state is static
 * as well, and outlives a single battlefield.
 */
#include "4_game/fight/flow/Battlefield.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattlefieldNotifications.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/FightEffectIds.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/IHexCell.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/ProxyITeamed.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "2_rules/playerstatus/TutorialController.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

// The enum value is used directly as an array index, so Team values must stay non-negative and
// within the size of the per-team arrays.
std::size_t TeamIndex(Team _team) {
    return static_cast<std::size_t>(_team);
}

// An item that has no side at all is filed under Team::none, so it can still be found there and
// under Team::all.
Team TeamOf(const Battlefield::Entry& _item) {
    const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(_item.get());
    return teamed != nullptr ? teamed->Team() : Team::none;
}

// The address of the returned class is the key of the registry, so a class must be one long-lived
// object and not a copy. Items that are not fight objects share the fallback class.
const FightObjectClass& ClassOf(const Battlefield::Entry& _item) {
    if (const auto* classed = dynamic_cast<const IFightObject*>(_item.get())) return classed->ObjectClass();
    return Battlefield::UpdatableClass();
}

// The side an item was registered under. A projectile's side follows its weapon's owner, which
// may be gone by the time the shot lands: the item still leaves the lists it was put in.
Team RegisteredTeam(const Battlefield& _battlefield, const Battlefield::Entry& _item) {
    const Team current = TeamOf(_item);
    // Team::all is not probed below: items of every side are filed there too, so a hit would not
    // tell which side's list to clean.
    const auto holds = [&](Team _team) {
        const Battlefield::List* list = _battlefield.GetList(_team, ClassOf(_item));
        return list != nullptr && std::find(list->begin(), list->end(), _item) != list->end();
    };
    if (holds(current)) return current;
    for (Team team : {Team::none, Team::player, Team::enemy, Team::ensuredEnemyToAll}) {
        if (team != current && holds(team)) return team;
    }
    // Found in no list: the current side is returned and the removal that follows finds nothing to
    // erase.
    return current;
}

// Shots kept ready for a fight: more than a crowded field has in the air at once.
constexpr int PREPARED_SHOTS = 64;

}  // namespace

Battlefield::Battlefield(std::shared_ptr<const FightConfiguration> _fightConfigs)
    : ownerToken(std::make_shared<int>(0)), fightConfigs(std::move(_fightConfigs)) {
    // The registry is fed only by these two events, so code that adds an object calls
    // updatables.Add and does not touch the team lists itself.
    listSubscriptions[0] =
        updatables.OnUpdatableAdded().Subscribe([this](const Entry& _item) { Add(_item); });
    listSubscriptions[1] =
        updatables.OnUpdatableRemoved().Subscribe([this](const Entry& _item) { Remove(_item); });
    // The updatables list watches this token. Dropping it in Clear is how a pass under way learns
    // that it has to stop.
    updatables.SetNonNullObject(ownerToken);
    reinforcementArrival = reinforcementManager.OnReinforcementArrived.Subscribe(
        [this](PendingReinforcement& _arrived) { CreateSquadrons(_arrived.Reinforcements(), Team::enemy); });
    // The tutorial event is static and reaches any battlefield still alive, so one that has been
    // replaced but is still held somewhere must ignore it.
    tutorialShowing = CommandCenter::TutorialController::OnTutorialShowing().Subscribe([this] {
        if (Instance() == this) OnTutorialShowingCb();
    });
}

// A battlefield can outlive its time in the slot if someone still holds it. The comparisons keep
// its late destruction from unhooking the battlefield that took its place.
Battlefield::~Battlefield() {
    if (BattlefieldGround::Instance() == this) BattlefieldGround::Reset();
    if (BattlefieldNotifications::Instance() == this) BattlefieldNotifications::Reset();
}

std::shared_ptr<Battlefield>& Battlefield::Slot() {
    static std::shared_ptr<Battlefield> instance;
    return instance;
}

// Static, so the amount can still be read after the battlefield is cleared; it goes back to zero
// when the next one is created.
float& Battlefield::StolenScrapForPlayer() {
    static float stolen = 0.0f;
    return stolen;
}

// Its parent is null, which ends the walk up the class chain in Register and Unregister.
const FightObjectClass& Battlefield::UpdatableClass() {
    static const FightObjectClass updatableClass{"IUpdatable", nullptr};
    return updatableClass;
}

Battlefield& Battlefield::CreateInstance(std::shared_ptr<const FightConfiguration> _fightConfigs) {
    // Assigning the slot releases the previous battlefield, whose destructor may reset the two
    // global pointers. They are therefore set after this line, not before.
    Slot() = std::make_shared<Battlefield>(std::move(_fightConfigs));
    BattlefieldGround::SetInstance(Slot().get());
    BattlefieldNotifications::SetInstance(Slot().get());
    StolenScrapForPlayer() = 0.0f;
    // Shots for the fire of a busy fight, made before it starts rather than while it goes on.
    Projectile::PrepareSpentShots(PREPARED_SHOTS);
    return *Slot();
}

void Battlefield::Clear() {
    // This local reference keeps the object alive once the slot is emptied. The slot goes first,
    // so that whatever is torn down below already sees no current battlefield.
    std::shared_ptr<Battlefield> battlefield = Slot();
    if (!battlefield) return;
    Slot().reset();
    BattlefieldGround::Reset();
    BattlefieldNotifications::Reset();
    battlefield->tutorialShowing.Reset();
    if (battlefield->updatables.BeingUpdated()) {
        // The pass under way sees its owner gone, stops and empties the list once.
        battlefield->ownerToken.reset();
        return;
    }
    battlefield->updatables.Clear();
    // The fight's spent shots are not kept for the next one.
    Projectile::FreeSpentShots();
}

// Does nothing when there is no current battlefield.
void Battlefield::ChangeState(FightState _state) {
    if (Battlefield* battlefield = Instance()) battlefield->fightState = _state;
}

void Battlefield::Update(float _time) {
    const std::shared_ptr<Battlefield> self = shared_from_this();  // alive even if the step clears it
    const FightState state = fightState;
    // The clock advances in each state, even when the fight is not in progress; only the steps
    // below depend on the state.
    time += _time;
    if (state != FightState::InProgress) return;
    updatables.Update(_time);
    if (Slot().get() != this) return;  // the fight ended during the step
    // A battleship defeated during the pass ends the fight now, the player's defeat tested first.
    if (endCheckPending) CheckEndOfFight();
    if (Slot().get() != this) return;
    reinforcementManager.Update(_time);
    if (Slot().get() != this) return;
    // Counts unpaused steps only, unlike the plain clock above.
    if (!IsPaused()) playingTimeSinceFightStart += _time;
    // Reached at the end of the first step in progress, and the flag is set before deploying so it
    // happens once. A missing battleship is a null pointer, which the cast turns into null and the
    // loop skips.
    if (!hasDeployedVanguard) {
        hasDeployedVanguard = true;
        // The enemy's vanguards go first, then the player's.
        for (PlayerStatus::IBattleshipStateForFight* battleship :
             {enemyBattleship.get(), playerBattleship.get()}) {
            if (auto* fightBattleship = dynamic_cast<BattleshipStateForFight*>(battleship))
                fightBattleship->DeployAllVanguards();
        }
    }
    CheckSurrenderOpportunity(false);
}

// Registry.

const Battlefield::List* Battlefield::GetList(Team _team, const FightObjectClass& _class) const {
    // Null means that nothing of this class was ever filed for that side. A list that was filled
    // and then emptied still exists, so callers must handle both null and an empty list.
    const auto it = dictionaryLists.find(&_class);
    if (it == dictionaryLists.end()) return nullptr;
    return it->second[TeamIndex(_team)].get();
}

void Battlefield::Add(const Entry& _item) {
    if (auto* unit = dynamic_cast<HexCellObject*>(_item.get())) {
        // The unit's own event will hold this callback. A strong pointer in it would make the unit
        // keep itself alive, hence the weak one.
        std::weak_ptr<IUpdatable> weak = _item;
        rekeying[_item.get()] =
            unit->OnTeamChanged().Subscribe([this, weak](IHexCellObject&, Team _previous) {
                if (const auto item = weak.lock()) OnUnitTeamChanged(item, _previous);
            });
    }
    Register(_item, TeamOf(_item));
}

// Files the item once per class up the parent chain, under its side and under Team::all. An enemy
// item whose class has one parent lands in four lists: two classes times two sides. This is why a
// query for a base class also finds derived objects.
void Battlefield::Register(const Entry& _item, Team _team) {
    for (const FightObjectClass* c = &ClassOf(_item); c != nullptr; c = c->parent) {
        TeamLists& lists = dictionaryLists[c];
        for (Team team : {_team, Team::all}) {
            // Lists are made on first use and held by pointer, so a list obtained from GetList
            // stays where it is when the dictionary grows.
            std::unique_ptr<List>& list = lists[TeamIndex(team)];
            if (!list) list = std::make_unique<List>();
            list->push_back(_item);
            // With Team::all as the side, both loop values are the same list; stopping here keeps
            // the item from being filed twice.
            if (_team == Team::all) break;
        }
    }
}

// Must walk the same classes and sides as Register, or stale entries remain. Only the first match
// is erased and the rest keep their order. A list that was never created is logged, while an item
// absent from an existing list is passed over silently.
void Battlefield::Unregister(const Entry& _item, Team _team) {
    for (const FightObjectClass* c = &ClassOf(_item); c != nullptr; c = c->parent) {
        for (Team team : {_team, Team::all}) {
            const auto it = dictionaryLists.find(c);
            List* list = it != dictionaryLists.end() ? it->second[TeamIndex(team)].get() : nullptr;
            if (list == nullptr) {
                Engine::PlatformLog::Write(Engine::LogType::Warning,
                                           "Trying to remove a IUpdatable not in the lists");
            } else {
                const auto found = std::find(list->begin(), list->end(), _item);
                if (found != list->end()) list->erase(found);
            }
            if (_team == Team::all) break;
        }
    }
}

// The team hook goes first, so a later change of side cannot file the removed item again.
void Battlefield::Remove(const Entry& _item) {
    rekeying.erase(_item.get());
    Unregister(_item, RegisteredTeam(*this, _item));
}

// The unit already reports its new side here, so the old one has to come from the event. Leaving
// and rejoining also moves the unit to the end of the Team::all lists.
void Battlefield::OnUnitTeamChanged(const Entry& _item, Team _previous) {
    Unregister(_item, _previous);
    Register(_item, TeamOf(_item));
}

// Registration of fight objects.

void Battlefield::BattleshipCreated(std::shared_ptr<PlayerStatus::IBattleshipStateForFight> _battleship) {
    if (!_battleship) return;
    // Any side other than enemy takes the player's slot.
    const bool enemy = _battleship->Team() == Team::enemy;
    std::shared_ptr<PlayerStatus::IBattleshipStateForFight>& slot =
        enemy ? enemyBattleship : playerBattleship;
    if (slot) {
        // Setup goes on with the first battleship of that side.
        Engine::PlatformLog::Assert(enemy ? "Two ennemy battleship created" : "Two human battleship created");
        return;
    }
    slot = _battleship;
    if (auto* fightBattleship = dynamic_cast<BattleshipStateForFight*>(_battleship.get())) {
        // Index 1 is the enemy's hook and index 0 the player's.
        defeatHooks[enemy ? 1 : 0] = fightBattleship->OnDefeated.Subscribe(
            [this](BattleshipStateForFight&) { OnBattleshipDefeatedCb(); });
    }
    if (auto updatable = std::dynamic_pointer_cast<IUpdatable>(_battleship))
        updatables.Add(std::move(updatable));
}

void Battlefield::HcoCreated(const std::shared_ptr<HexCellObject>& _unit) {
    if (!_unit) return;
    updatables.Add(_unit);
    OnHcoCreated.Raise(_unit);
    std::weak_ptr<HexCellObject> weak = _unit;
    // Keyed by the raw address, so the entry has to be erased when the unit is removed; otherwise
    // a later unit at the same address would meet old hooks. HcoRemoved does this.
    std::array<Engine::Subscription, 2>& hooks = unitHooks[_unit.get()];
    hooks[0] = _unit->OnTeamChanged().Subscribe([this, weak](IHexCellObject&, Team _previous) {
        if (const auto unit = weak.lock()) OnHcoTeamChanged.Raise(unit, _previous);
    });
    hooks[1] = _unit->OnRemove().Subscribe([this, weak](IRemovableUpdatable&) {
        if (const auto unit = weak.lock()) HcoRemoved(unit);
    });
    ListenToWeaponsOf(*_unit);
}

// Makes shots from the unit's two weapons join the fight. Calling it again replaces both hooks,
// and a missing weapon stores an empty subscription, so nothing from an earlier weapon lingers.
void Battlefield::ListenToWeaponsOf(HexCellObject& _unit) {
    std::array<Engine::Subscription, 2>& hooks = weaponHooks[&_unit];
    Weapon* weapons[2] = {_unit.SkirmishWeapon(), _unit.RangedWeapon()};
    for (std::size_t i = 0; i < 2; ++i) {
        hooks[i] = weapons[i] != nullptr ? weapons[i]->OnProjectileCreated.Subscribe(
                                               [this](Weapon&, const std::shared_ptr<Projectile>& _shot) {
                                                   updatables.Add(_shot);
                                                   OnProjectileCreated.Raise(_shot);
                                               })
                                         : Engine::Subscription();
    }
}

// Appends without clearing the output. The copied references let the caller go on looping even if
// units leave the registry meanwhile.
void Battlefield::FillWithUnits(std::vector<std::shared_ptr<HexCellObject>>& _out, Team _team,
                                const FightObjectClass& _class) const {
    if (const List* list = GetList(_team, _class)) {
        for (const Entry& entry : *list) {
            if (auto unit = std::dynamic_pointer_cast<HexCellObject>(entry)) _out.push_back(std::move(unit));
        }
    }
}

bool Battlefield::BattleshipHasAuxiliarySystem(Team _team, PlayerStatus::AuxiliarySystemType _type) const {
    const PlayerStatus::IBattleshipStateForFight* battleship = GetBattleship(_team);
    return battleship != nullptr && battleship->BattleshipState().HasAuxiliarySystemType(_type);
}

// Without a battleship on that side the factor is 1, which leaves a multiplied life unchanged; the
// wrecked factor below follows the same rule.
float Battlefield::BattleshipSquadronMaxLifeFactor(Team _team) const {
    const PlayerStatus::IBattleshipStateForFight* battleship = GetBattleship(_team);
    return battleship != nullptr ? battleship->BattleshipState().GetSquadronMaxLifeFactor() : 1.0f;
}

float Battlefield::BattleshipWreckedLifeFactor(Team _team) const {
    const PlayerStatus::IBattleshipStateForFight* battleship = GetBattleship(_team);
    return battleship != nullptr ? battleship->BattleshipState().WreckedLifeFactor() : 1.0f;
}

void Battlefield::HcoRemoved(const std::shared_ptr<HexCellObject>& _unit) {
    unitHooks.erase(_unit.get());
    weaponHooks.erase(_unit.get());
    // Units that leave with life remaining, for instance by being withdrawn, are not losses. Only
    // those at zero or below are counted and recorded.
    if (_unit->Life() > 0.0f) return;
    const Team team = _unit->Team();
    if (_unit->Kind() == HexCellObjectKind::Squadron) ++wreckedSquadrons[TeamIndex(team)];
    if (team == Team::player) lastPlayerDeadHcos.push_back({_unit, time, Engine::Time::FrameCount()});
    if (team == Team::enemy) lastEnnemyDeadHcos.push_back({_unit, time, Engine::Time::FrameCount()});
}

PlayerStatus::IBattleshipStateForFight* Battlefield::GetBattleship(Team _team) const {
    if (_team == Team::player) return playerBattleship.get();
    if (_team == Team::enemy) return enemyBattleship.get();
    return nullptr;
}

// Not the mirror of GetBattleship: any side except enemy, Team::none included, is answered with
// the enemy's battleship rather than null.
PlayerStatus::IBattleshipStateForFight* Battlefield::GetEnemyBattleship(Team _team) const {
    return _team == Team::enemy ? playerBattleship.get() : enemyBattleship.get();
}

int Battlefield::WreckedSquadrons(Team _team) const {
    return wreckedSquadrons[TeamIndex(_team)];
}

void Battlefield::WeaponDeployed(IDeployableWeapon& _weapon) {
    if (auto* deployable = dynamic_cast<DeployableWeapon*>(&_weapon)) {
        // Hooked before the event below is raised, so a shot fired by one of its listeners is
        // already registered. The entry is dropped again when the weapon is undeployed.
        deployedWeaponHooks[&_weapon] = deployable->GetWeapon().OnProjectileCreated.Subscribe(
            [this](Weapon&, const std::shared_ptr<Projectile>& _shot) {
                updatables.Add(_shot);
                OnProjectileCreated.Raise(_shot);
            });
    }
    OnWeaponDeployed.Raise(_weapon);
}

void Battlefield::WeaponUnDeployed(IDeployableWeapon& _weapon) {
    deployedWeaponHooks.erase(&_weapon);
    OnWeaponUnDeployed.Raise(_weapon);
}

HexCell* Battlefield::GetDeployCell(Team _team) {
    const auto* battleship = dynamic_cast<const IFightBattleship*>(
        _team == Team::player ? playerBattleship.get() : enemyBattleship.get());
    // Without a battleship in the fight (model-only fights) there is no deploy cell.
    return battleship != nullptr ? battleship->DeployCell() : nullptr;
}

HexCell* Battlefield::GetDeployDestCell(Team _team) {
    HexCell* deploy = GetDeployCell(_team);
    if (deploy == nullptr) {
        Engine::PlatformLog::Assert("Unable to find deployCell for team \"" +
                                    std::string(PlayerStatus::TeamExtensions::Name(_team)) + "\"");
        return nullptr;
    }
    const Coords at = deploy->Coords();
    // One diagonal step away from the battleship. A deploy cell at (3, 5) gives (4, 4) for the
    // player and (2, 6) for the other side.
    return _team == Team::player ? Grid().GetCellAt(at.x + 1, at.y - 1)
                                 : Grid().GetCellAt(at.x - 1, at.y + 1);
}

HexGabarit Battlefield::GetBattleshipNeighbourGabarit(Team _team) {
    // The player's battleship faces up the grid, every other side down.
    const int side = _team == Team::player ? 1 : -1;
    std::vector<HexGabaritItem> row;
    // For the player this gives (0, -1), (1, -1), (2, -1), (3, -1); for the other side (0, 1),
    // (-1, 1), (-2, 1), (-3, 1).
    for (int i = 0; i < 4; ++i) row.emplace_back(side * i, -side);
    return HexGabarit(std::move(row));
}

void Battlefield::FillWithPossibleBattleshipPartsCoords(Team _team, std::vector<Coords>& _out) const {
    if (const auto* battleship = dynamic_cast<const BattleshipStateForFight*>(GetBattleship(_team))) {
        battleship->FillWithPossibleBattleshipPartsCoords(_out);
    }
}

// Squadrons placed without a dock.

std::shared_ptr<HcoSquadron> Battlefield::CreateSquadron(const SquadronConfiguration& _squadronConfig,
                                                         Team _team, float _life) {
    // The roll, the procedural draw and the cell search use the same randomizer in this order.
    // Reordering them, or adding a draw between them, changes what a given seed produces.
    const SquadronConfigurationData* rolled = _squadronConfig.RollSquadron(randomizer);
    if (rolled == nullptr) return nullptr;
    // The factory's own definitions are asked first; the shipped configuration is the fallback
    // when it has none for this key.
    std::shared_ptr<const SquadronDefinition> definition =
        HcoSquadronFactory::FindDefinition(rolled->squadronKey);
    if (!definition) {
        const auto* shipped =
            GameConfig::GetDefinition<SquadronDefinition>(DatabaseType::Squadrons, rolled->squadronKey);
        // Shipped definitions live as long as the program: a handle that owns nothing.
        if (shipped != nullptr)
            definition = std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(), shipped);
    }
    // A procedural definition is only a template: the concrete one is generated from a number
    // drawn here and replaces it.
    if (definition && definition->IsProcedural()) {
        definition = definition->CreateRandomSquadronDefinition(randomizer.IntValue(), false);
    }
    if (!definition) return nullptr;
    // The search yields a read-only cell interface, so its coordinates are used to fetch the
    // grid's own modifiable cell.
    const IHexCell* found = _squadronConfig.FindCell(Grid(), randomizer);
    HexCell* cell = found != nullptr ? Grid().GetCellAt(found->Coords()) : nullptr;
    if (cell == nullptr) {
        Engine::PlatformLog::Assert("Unable to find unoccupied cell for squadron configuration " +
                                    _squadronConfig.Name());
        return nullptr;
    }
    // Exactly -1 means that the caller gave no life. For a wrecked roll it is then derived: a
    // wrecked life of 20 with a factor of 0.5 gives 10. An explicit life is kept, and an intact
    // roll passes -1 on to the factory.
    if (_life == -1.0f && rolled->isWrecked)
        _life = definition->WreckedLife() * BattleshipWreckedLifeFactor(_team);
    std::shared_ptr<HcoSquadron> squadron =
        HcoSquadronFactory::CreateFromDefinition(_team, *cell, definition, {}, rolled->isWrecked, _life);
    if (!squadron || _squadronConfig.squadronDestinations.empty()) return squadron;
    HexGrid::Path destinations;
    HexGrid::Path leg;
    const PlayerStatus::ProxyITeamed side(_team);
    HexCell* start = cell;
    for (const Coords& coords : _squadronConfig.squadronDestinations) {
        HexCell* destination = Grid().GetCellAt(coords);
        // A destination outside the grid is skipped and the start stays put, so the next leg sets
        // out from the last valid one.
        if (destination == nullptr) continue;
        leg.clear();
        Grid().FillWithSafestPathBetween(&leg, start, destination, &side, 1.0f);
        // Each leg begins with the cell it starts from, which is dropped so that joints are not
        // repeated. Legs A-B-C and C-D-E join into B, C, D, E, without the squadron's own cell A.
        if (!leg.empty()) destinations.insert(destinations.end(), leg.begin() + 1, leg.end());
        start = destination;
    }
    squadron->SetDestinations(destinations, true);
    return squadron;
}

// The life of -1 leaves it to each configuration. One that cannot be placed yields null and does
// not stop the others.
void Battlefield::CreateSquadrons(std::span<const SquadronConfiguration> _configurations, Team _team) {
    for (const SquadronConfiguration& configuration : _configurations)
        CreateSquadron(configuration, _team, -1.0f);
}

void Battlefield::RequireDisapearingTextAndIcon(Engine::Vector3 _position, std::string_view _text,
                                                std::string_view _icon, FeedbackColorType _color,
                                                const void* _source) {
    // The views are copied into strings, so the data no longer depends on the caller's buffers.
    OnDisapearingTextAndIconRequired.Raise(
        DisapearingTextData{_position, std::string(_text), std::string(_icon), _color, _source});
}

// Queries.

HexGrid& Battlefield::Grid() {
    // An empty grid is made on demand, so the returned reference is valid even before SetGrid.
    if (!hexGrid) hexGrid = std::make_unique<HexGrid>(0, 0, 1.0f);
    return *hexGrid;
}

// Destroys the previous grid and its cells, so cell pointers taken earlier dangle. Call it before
// anything is placed.
HexGrid& Battlefield::SetGrid(int _xCount, int _yCount, float _halfCellSize) {
    hexGrid = std::make_unique<HexGrid>(_xCount, _yCount, _halfCellSize);
    return *hexGrid;
}

// Two separate sequences: draws from the AI's one do not shift the results of squadron creation,
// which uses the first.
void Battlefield::SetRandomizers(Tools::SeededRandomizer _randomizer,
                                 Tools::SeededRandomizer _randomizerForAi) {
    randomizer = std::move(_randomizer);
    randomizerForAi = std::move(_randomizerForAi);
}

float Battlefield::ActionBufferTime() const {
    return FightTuning::Fight().ActionBufferTime();
}

std::shared_ptr<HexCellObject> Battlefield::GetHoveredSquadron() const {
    const List* list = GetList<HexCellObject>(Team::all);
    if (list == nullptr) return nullptr;
    for (const Entry& entry : *list) {
        auto unit = std::dynamic_pointer_cast<HexCellObject>(entry);
        if (unit && unit->Kind() == HexCellObjectKind::Squadron && unit->Hovered()) return unit;
    }
    return nullptr;
}

bool Battlefield::TryUnsummonOnCell(HexCell& _cell, bool _includeBufferedOccupants,
                                    const HexCellObject* _caller) {
    bool unsummoned = false;
    // The loops do not stop at the first success: each occupant other than the caller is asked,
    // and one success is enough for the result.
    auto ask = [&](const HexCell::Occupant& _occupant) {
        auto* unit = dynamic_cast<HexCellObject*>(_occupant.get());
        if (unit != nullptr && unit != _caller && unit->TryUnsummon()) unsummoned = true;
    };
    if (_includeBufferedOccupants) {
        // Works on a copy, because a unit that agrees to leave may change the cell's lists while
        // they are being walked. The occupants below are copied for the same reason.
        const std::vector<HexCell::Occupant> buffered = [&] {
            std::vector<HexCell::Occupant> copy;
            for (const auto& previous : _cell.GetBufferedOccupants()) copy.push_back(previous.occupant);
            return copy;
        }();
        for (const auto& occupant : buffered) ask(occupant);
    }
    const std::vector<HexCell::Occupant> occupants = _cell.Occupants();
    for (const auto& occupant : occupants) ask(occupant);
    // Played once for the cell, however many units left.
    if (unsummoned) RequireEffect(FightEffectIds::UNSUMMON, _cell.Position());
    return unsummoned;
}

// Looks at the unit's main cell only, and returns null when the unit has none.
std::shared_ptr<IHexCellObject> Battlefield::TryGetAsteroidFieldForSquadron(
    const HexCellObject& _unit) const {
    HexCell* cell = _unit.MainCell();
    return cell != nullptr ? cell->GetFirstDamageAbsorber() : nullptr;
}

// Speed modes.

Battlefield::SpeedState& Battlefield::Speed() {
    static SpeedState speed;
    return speed;
}

// With no check installed, no dialog counts as open.
bool Battlefield::ConfirmDialogOpen() {
    const SpeedState& speed = Speed();
    return speed.confirmDialogOpen && speed.confirmDialogOpen();
}

void Battlefield::ResetSpeed() {
    // Clears everything at once, pause requests and the installed dialog check included; the
    // latter must be set again to have an effect.
    Speed() = SpeedState{};
    Engine::Time::SetTimeScale(TIME_SCALE_PLAY);
}

void Battlefield::Pause(bool _force) {
    Battlefield* battlefield = Instance();
    if (battlefield == nullptr) return;
    SpeedState& speed = Speed();
    // Forcing repeats the time scale, the sound and the event even when already paused. An open
    // confirm dialog does not block pausing, only the two running speeds.
    if (speed.currentSpeedMode == FightSpeedModeType::Pause && !_force) return;
    Engine::Time::SetTimeScale(TIME_SCALE_PAUSE);
    speed.currentSpeedMode = FightSpeedModeType::Pause;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::FightPaused);
    battlefield->OnSpeedChanged.Raise();
}

void Battlefield::AfterSwitchToRunning(Battlefield& _battlefield) {
    if (_battlefield.fightState == FightState::InProgress) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::FightRegular);
    }
    _battlefield.isDuringFirstPause = false;
    _battlefield.OnSpeedChanged.Raise();
    // Running again on a console hands the selection from the HUD back to the grid.
    if (Tools::PlatformOverride::IsConsole()) {
        if (FightController* controller = FightController::Instance()) controller->TryCancelNavigation();
    }
}

void Battlefield::SetNormalSpeed() {
    Battlefield* battlefield = Instance();
    if (battlefield == nullptr || ConfirmDialogOpen()) return;
    SpeedState& speed = Speed();
    // Choosing a running speed overrides all pending pause requests. Their holders may still
    // unregister later: they are no longer found, so the speed is left alone.
    speed.pauseRegistered.clear();
    speed.currentSpeedMode = FightSpeedModeType::Play;
    Engine::Time::SetTimeScale(TIME_SCALE_PLAY);
    AfterSwitchToRunning(*battlefield);
}

void Battlefield::FastForward() {
    Battlefield* battlefield = Instance();
    SpeedState& speed = Speed();
    // Repeating the request must stop here, or the saved mode below would become FastForward
    // itself and RestorePreviousSpeed could not leave it.
    if (battlefield == nullptr || speed.currentSpeedMode == FightSpeedModeType::FastForward ||
        ConfirmDialogOpen()) {
        return;
    }
    speed.pauseRegistered.clear();
    speed.speedModeBeforeAcceleration = speed.currentSpeedMode;
    speed.currentSpeedMode = FightSpeedModeType::FastForward;
    Engine::Time::SetTimeScale(TIME_SCALE_FASTFORWARD);
    AfterSwitchToRunning(*battlefield);
}

void Battlefield::SetSpeedMode(FightSpeedModeType _mode) {
    switch (_mode) {
        case FightSpeedModeType::Play:
            SetNormalSpeed();
            return;
        case FightSpeedModeType::Pause:
            Pause(false);
            return;
        case FightSpeedModeType::FastForward:
            FastForward();
            return;
    }
    // Reached only by a value outside the enum's handled modes, since each case returns.
    Engine::PlatformLog::Assert("Not implemented for speedMode " + std::to_string(static_cast<int>(_mode)));
}

void Battlefield::RestorePreviousSpeed() {
    // The state has to change first: the switch to a running speed triggers the regular fight
    // sound only while the fight is in progress.
    ChangeState(FightState::InProgress);
    SetSpeedMode(Speed().speedModeBeforeAcceleration);
}

// The pause lasts until the last requester leaves. From FastForward, A then B register: only A's
// call saves the speed, as B's would save Pause. When A leaves nothing changes; when B leaves,
// FastForward is requested again.
void Battlefield::RegisterForPause(const void* _requester) {
    SpeedState& speed = Speed();
    if (speed.pauseRegistered.empty()) speed.speedBeforePause = speed.currentSpeedMode;
    // Requesters are compared by address and never dereferenced. Registering twice counts once, so
    // a single unregister releases it.
    if (std::find(speed.pauseRegistered.begin(), speed.pauseRegistered.end(), _requester) ==
        speed.pauseRegistered.end()) {
        speed.pauseRegistered.push_back(_requester);
    }
    Pause(false);
}

void Battlefield::UnregisterForPause(const void* _requester) {
    SpeedState& speed = Speed();
    const auto it = std::find(speed.pauseRegistered.begin(), speed.pauseRegistered.end(), _requester);
    // An unknown requester must not reach the test below, since an already empty list would
    // restore an old speed over the current one.
    if (it == speed.pauseRegistered.end()) return;
    speed.pauseRegistered.erase(it);
    if (speed.pauseRegistered.empty()) SetSpeedMode(speed.speedBeforePause);
}

}  // namespace Velmora::Fight
