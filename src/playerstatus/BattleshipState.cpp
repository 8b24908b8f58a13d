/*
 * Holds one battleship's state: its life, units, docks, heat, upgrades and auxiliary systems.
 * Creation rolls the rosters from a definition, wraps the units in deployables, then loads
 * upgrades, whose callback adds docks and life. Adding or removing a unit changes its roster,
 * rebuilds the deployables, hands docks the new candidates, and only then raises events. The
 * rosters own the units, while docks work on the wrappers made for them. `Update` steps life
 * first, then docks, systems, cooling, hangar repair and critical recovery. The ship must be owned
 * by a `shared_ptr` before units are added, since they receive a pointer to it.
 */
#include "playerstatus/BattleshipState.h"

#include "definitions/UpgradeItem.h"
#include "playerstatus/AuxiliarySystem.h"
#include "playerstatus/BattleshipLife.h"
#include "playerstatus/BattleshipRoomExtensions.h"
#include "playerstatus/BattleshipWeaponState.h"
#include "playerstatus/OfficerState.h"
#include "playerstatus/SquadronState.h"
#include "playerstatus/UpgradeModel.h"

#include "core/profile/ICurrentProfile.h"
#include "definitions/AuxSysGenerator.h"
#include "definitions/AuxiliarySystemDefinition.h"
#include "definitions/BattleshipDefinition.h"
#include "definitions/BattleshipWeaponDefinition.h"
#include "definitions/Configuration.h"
#include "definitions/CurrentRun.h"
#include "definitions/DifficultyConfiguration.h"
#include "definitions/GameConfig.h"
#include "definitions/ISquadron.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/SquadronDefinition.h"
#include "engine/PlatformLog.h"
#include "playerstatus/DockTypeExtension.h"
#include "playerstatus/FightFlowFactory.h"
#include "playerstatus/IDeployableOfficer.h"
#include "playerstatus/IDeployableSquadron.h"
#include "playerstatus/IDeployableWeapon.h"
#include "playerstatus/IDock.h"
#include "playerstatus/ISquadronUnit.h"
#include "tools/SeededRandomizer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::PlayerStatus {

namespace {

// Modifiers under this key also raise a state change for the weapons room when they are added or
// removed.
constexpr std::string_view kOfficerWeaponBoost = "officer-weapon-boost";
// The rooms that have heat and support docks. Initialisation makes the map entries from this list,
// and cooling and resets walk it, so a room missing here has no heat and refuses support docks.
constexpr BattleshipRoom kRooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                     BattleshipRoom::Weapons};

// Calls a dock's deployable back when it is the given unit, so the unit can leave the ship.
void UndeployIfHolding(Fight::IDock& _dock, const FleetUnitState& _unit) {
    // The match is by the address of the unit's state, so a dock that holds another unit of the
    // same definition is left alone.
    const Fight::AbstractDeployable* current = _dock.CurrentDeployable();
    if (current != nullptr && current->DeployableGenericState() == &_unit) _dock.FinalizeUndeploying();
}

const DifficultyConfiguration* CurrentDifficultyConfiguration() {
    const ICurrentRun* run = CurrentRun::Get();
    return run == nullptr ? nullptr : run->CurrentDifficultyConfiguration();
}

// Without a run the difficulty is `None`, which the roster code treats as neither Easy, Normal nor
// Hard.
Difficulty CurrentDifficulty() {
    const ICurrentRun* run = CurrentRun::Get();
    return run == nullptr ? Difficulty::None : run->CurrentDifficulty();
}

// Puts commas only between items, so an empty list gives an empty text.
template <class Items>
std::string JoinIds(const Items& _items) {
    std::string text;
    for (const auto& item : _items) {
        if (!text.empty()) text += ",";
        text += item->ToString();
    }
    return text;
}

std::string DefinitionText(const Fight::BattleshipDefinition* _definition) {
    return _definition == nullptr ? std::string("null") : _definition->ToString();
}

}  // namespace

// One list for the whole process, not one per ship. `ComputeMints` clears and refills it, so its
// content belongs to the ship whose squadrons were filled last and has to be read before another
// ship is created.
std::vector<int>& BattleshipState::MintCountPerWave() {
    static std::vector<int> mintCountPerWave;
    return mintCountPerWave;
}

// The factors start from 1 so that, with no modifier, they leave the values they multiply
// unchanged. The weapon factors get their base only here, while the two ship factors are set again
// by `InitFromDef`.
BattleshipState::BattleshipState() {
    attributes.SetBaseValue(BattleshipAttributeType::dockLockTimeFactor, 1.0f);
    attributes.SetBaseValue(BattleshipAttributeType::wreckedLifeFactor, 1.0f);
    weaponsAttributes.SetBaseValue(Fight::WeaponAttributes::ReloadSpeedFactor, 1.0f);
    weaponsAttributes.SetBaseValue(Fight::WeaponAttributes::HeatFactor, 1.0f);
    weaponsAttributes.SetBaseValue(Fight::WeaponAttributes::EffectLastingFactor, 1.0f);
    tmpRoomBuffer.reserve(8);
}

// Defined here because the `unique_ptr` members need the complete types of the life and the
// upgrade model to delete them.
BattleshipState::~BattleshipState() = default;

// ---------------------------------------------------------------------------------------------
// Creation

std::shared_ptr<BattleshipState> BattleshipState::CreateFromDefinition(
    const Fight::BattleshipDefinition* _battleshipDef, PlayerStatus::Team _team,
    Tools::SeededRandomizer& _randomizer, bool _completeInitialization, Difficulty _loadedDifficulty) {
    if (_battleshipDef == nullptr) {
        Engine::PlatformLog::Assert("trying to create Battleship state from a null definition!");
        return nullptr;
    }
    // Creation takes two steps because the units made during initialisation get the ship through
    // `weak_from_this`, which yields nothing until a `shared_ptr` owns it. That rules out doing
    // this work in the constructor.
    auto state = std::make_shared<BattleshipState>();
    state->InitFromDef(_battleshipDef, _team, _randomizer, _completeInitialization, _loadedDifficulty);
    return state;
}

std::shared_ptr<BattleshipState> BattleshipState::CreateInitialPlayerBattleship(
    const Fight::BattleshipDefinition* _battleshipDef, Tools::SeededRandomizer& _randomizer) {
    return CreateFromDefinition(_battleshipDef, PlayerStatus::Team::player, _randomizer, true,
                                CurrentDifficulty());
}

std::shared_ptr<BattleshipState> BattleshipState::CreateSavedPlayerBattleship(
    const Fight::BattleshipDefinition* _battleshipDef, Difficulty _loadedDifficulty) {
    // A stand-alone randomizer only fills the parameter: with complete initialisation off,
    // `InitFromDef` returns before the steps that draw from it.
    Tools::SeededRandomizer randomizer(-1, 0);
    return CreateFromDefinition(_battleshipDef, PlayerStatus::Team::player, randomizer, false,
                                _loadedDifficulty);
}

// The order of the steps counts. The life comes before the mutator, the rosters before the
// deployable lists, the lists before the upgrades that add docks, and the enemy life scaling after
// the upgrades. An incomplete initialisation stops with empty rosters and a fresh upgrade model,
// leaving units and levels for the caller to supply.
void BattleshipState::InitFromDef(const Fight::BattleshipDefinition* _battleshipDef, PlayerStatus::Team _team,
                                  Tools::SeededRandomizer& _randomizer, bool _completeInitialization,
                                  Difficulty _loadedDifficulty) {
    if (_battleshipDef == nullptr) {
        Engine::PlatformLog::Assert("trying to create Battleship state from a null definition!");
        return;
    }
    team = _team;
    attributes.SetBaseValue(BattleshipAttributeType::dockLockTimeFactor, 1.0f);
    attributes.SetBaseValue(BattleshipAttributeType::wreckedLifeFactor, 1.0f);

    battleshipDef = _battleshipDef;
    battleShipId = _battleshipDef->Id();

    // The life is made before `SetMutator`, because a mutator is activated at once on this ship
    // and would otherwise meet a null life. The rosters are still to be filled at that point.
    battleshipLife = std::make_unique<PlayerStatus::BattleshipLife>();
    structuresLife = _battleshipDef->StructuresLife();
    battleshipLife->Init(structuresLife, team);

    if (!_battleshipDef->Mutator().empty()) SetMutator(_battleshipDef->Mutator(), 0);

    defeatSubscription = battleshipLife->OnHullPartDestroyed.Subscribe(
        [this](PlayerStatus::BattleshipLife& _life, int _broken) { OnCheckForDefeatCb(_life, _broken); });

    weapons.clear();
    officers.clear();
    squadrons.clear();

    const Configuration* configuration = GameConfig::Configuration();
    const float maxHeat = configuration == nullptr
                              ? 0.0f
                              : static_cast<float>(configuration->UpgradeConfiguration().GetMaxHeat(0));
    for (BattleshipRoom room : kRooms) {
        // The bare index expression creates an empty dock list for the room. `AddSupportDock`
        // looks the room up without creating it and refuses one that has no entry.
        supportDocksByRoom[room];
        maxHeatByRoom[room] = maxHeat;
        heatByRoom[room] = 0.0f;
    }

    // The levels are adapted before the squadrons are rolled, since the number of squadron docks
    // sets the wave size, the caps on types and the spread of mints.
    const SerializableUpgradeState upgrades = AdaptAndGetUpgradesFromDifficulty(_battleshipDef);

    if (!_completeInitialization) {
        // The rosters are empty here, but the rebuild still marks the lists as built and creates
        // their candidate lists, so the accessors return empty lists instead of null.
        RebuildAllDeployableLists();
        InstantiateUpgradeModel(_loadedDifficulty);
        return;
    }

    FillWeaponsFromDef(*_battleshipDef, _randomizer);
    FillOfficersFromDef(*_battleshipDef, _randomizer);
    FillSquadronsFromDef(*_battleshipDef, _randomizer, upgrades);
    // A dock added by an upgrade is given the candidate list as it stands, so the lists are built
    // before any level is loaded.
    RebuildAllDeployableLists();
    InstantiateUpgradeModel(_loadedDifficulty);
    // The subscription made in `InstantiateUpgradeModel` is in place before the data is loaded, so
    // level events raised from here on reach this ship.
    upgradeModel->LoadFromData(upgrades.items.value_or(std::vector<SerializableUpgradeItemState>{}));

    if (team == PlayerStatus::Team::enemy) {
        if (const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration()) {
            const ICurrentRun* run = CurrentRun::Get();
            const bool lastSystem = run != nullptr && run->IsLastSystemOfRun();
            // In the run's last system the configured life per bar replaces the value outright.
            // Elsewhere the current value is scaled, with whatever Hull upgrades have added to it
            // by now: 40 with a factor of 1.5 becomes 60. The result is kept in `structuresLife`
            // so that later bars get the same life.
            structuresLife = lastSystem ? static_cast<float>(difficulty->LastBossLifePerBar())
                                        : structuresLife * difficulty->EnemyLifeFactor();
            battleshipLife->SetMaxLifeToAllHullPart(structuresLife);
        }
    }

    const auto& generators = _battleshipDef->StartingAuxiliarySystems();
    // Starting systems come last, so they are activated on a ship that has its units, upgrades and
    // final life.
    if (generators) AddAuxiliarySystems(_randomizer, std::span<const AuxSysGenerator>(*generators));
}

// Works on a local copy, so the definition keeps its own levels. Only enemy ships outside confined
// mode are adapted, and without a difficulty, a run or any items the copy is returned as it is.
SerializableUpgradeState BattleshipState::AdaptAndGetUpgradesFromDifficulty(
    const Fight::BattleshipDefinition* _battleshipDef) const {
    SerializableUpgradeState upgrades;
    if (_battleshipDef == nullptr) return upgrades;
    upgrades = _battleshipDef->Upgrades().value_or(SerializableUpgradeState{});
    if (GameConfig::GameInConfinedMode() || team != PlayerStatus::Team::enemy) return upgrades;
    const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration();
    const ICurrentRun* run = CurrentRun::Get();
    if (difficulty == nullptr || run == nullptr || !upgrades.items) return upgrades;

    const int squadronCap = difficulty->GetMaxSquadronDock(run->SectorNumber(), _battleshipDef->Faction());
    const int supportCap = difficulty->MaxSupportDock();
    for (SerializableUpgradeItemState& item : *upgrades.items) {
        switch (item.upgradeKey) {
            case UpgradeType::SquadronDock:
                // The cap can only lower a level: with a cap of 3, level 5 becomes 3 and level 2
                // stays 2.
                item.upgradeLevel = std::min(squadronCap, item.upgradeLevel);
                break;
            case UpgradeType::SquadronsSupportDock:
            case UpgradeType::WeaponsSupportDock:
            case UpgradeType::HullSupportDock:
                item.upgradeLevel = std::min(supportCap, item.upgradeLevel);
                break;
            // Unlike the docks, this level is replaced and not capped. In the last system of the
            // last chapter a configured count of 4 bars gives level 3, whatever the definition
            // asked for.
            case UpgradeType::HullBar:
                if (run->IsLastSystemAndLastChapter())
                    item.upgradeLevel = difficulty->LastBossLifeBarCount() - 1;
                break;
            default:
                break;
        }
    }
    return upgrades;
}

void BattleshipState::InstantiateUpgradeModel(Difficulty _difficulty) {
    // The subscription belongs to the old model's event, so it is dropped before that model is
    // destroyed by the assignment below.
    upgradeSubscription.Reset();
    upgradeModel = std::make_unique<PlayerStatus::UpgradeModel>(BattleshipDef(), _difficulty);
    upgradeSubscription =
        upgradeModel->OnLevelUpgraded().Subscribe([this](UpgradeItem& _item) { OnLevelUpgradedCb(_item); });
}

void BattleshipState::SetMutator(std::string_view _key, int _param1) {
    if (mutator != nullptr) {
        // Never two mutators' effects at once.
        mutator->Deactivate();
        mutator.reset();
    }
    std::shared_ptr<AuxiliarySystem> created = AuxiliarySystemsList::CreateAuxiliarySystem(_key, *this);
    // The former mutator is already gone at this point, so a key that yields no system leaves the
    // ship without one.
    if (created == nullptr) return;
    mutator = std::move(created);
    // The parameter is loaded before activation, so the effect starts with its value in place.
    mutator->Load(_param1);
    mutator->Activate();
}

bool BattleshipState::IsBoss() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    return definition != nullptr && definition->IsBoss();
}

// A definition that was found is cached, while a failed lookup is not: each later call searches
// and warns again. Callers have to cope with null.
const Fight::BattleshipDefinition* BattleshipState::BattleshipDef() const {
    if (battleshipDef == nullptr) {
        battleshipDef =
            GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, battleShipId);
        if (battleshipDef == nullptr) {
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "Unable to find battleshipDef \"" + battleShipId + "\"");
        }
    }
    return battleshipDef;
}

std::string BattleshipState::ToString() const {
    return "BattleshipState(" + battleShipId + ")";
}

// ---------------------------------------------------------------------------------------------
// Roster generation

void BattleshipState::FillWeaponsFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                                         Tools::SeededRandomizer& _randomizer) {
    // Each generator gives at most one weapon. The weapons go straight into the roster without
    // events or a rebuild, because `InitFromDef` rebuilds all the lists once after the rosters are
    // filled.
    const auto& generators = _battleshipDef.StartingWeapons();
    if (!generators) return;
    int position = 0;
    for (const WeaponGenerator& generator : *generators) {
        ++position;
        const WeaponGeneratorItem* rolled = nullptr;
        // The filter sees the weapons already picked in this loop, so each roll is held against
        // the earlier ones.
        bool success = generator.TryRoll(
            _randomizer, rolled,
            [this](const WeaponGeneratorItem& _item) { return CanAddWeaponToEnemy(_item.ItemKey()); }, true);
        if (!success) {
            Engine::PlatformLog::Assert("Unable to pick Weapon #" + std::to_string(position) + " from: " +
                                        generator.Name() + " items already rolled were: " + JoinIds(weapons));
            // The second try has no filter, so it may give a weapon the ship already has or one
            // the difficulty forbids. A ship with a repeated weapon is preferred to an empty slot.
            success = generator.TryRoll(_randomizer, rolled, nullptr, false);
        }
        if (!success || rolled == nullptr) {
            Engine::PlatformLog::Assert("Unable to roll anything for weapon #" + std::to_string(position) +
                                        " of " + _battleshipDef.Id());
            continue;
        }
        // The key is checked before a state is built, so no weapon without a definition enters the
        // roster from here.
        if (GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                         rolled->ItemKey()) == nullptr) {
            Engine::PlatformLog::Assert("Unable to find weapon def with id: " + rolled->ItemKey() +
                                        " for battleship: " + _battleshipDef.Id());
            continue;
        }
        weapons.push_back(
            std::make_shared<BattleshipWeaponState>(rolled->ItemKey(), weak_from_this().lock()));
    }
}

// Duplicates are refused on each ship, but the difficulty's forbidden list does not bind a boss.
// With no difficulty there is no list to apply, and only the duplicate test remains.
bool BattleshipState::CanAddWeaponToEnemy(std::string_view _weaponKey) const {
    const bool absent = std::none_of(weapons.begin(), weapons.end(),
                                     [&](const auto& _weapon) { return _weapon->Id() == _weaponKey; });
    if (IsBoss()) return absent;
    const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration();
    if (difficulty == nullptr) return absent;
    const auto& forbidden = difficulty->ForbiddenEnemyWeapons();
    return absent && std::find(forbidden.begin(), forbidden.end(), _weaponKey) == forbidden.end();
}

void BattleshipState::FillOfficersFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                                          Tools::SeededRandomizer& _randomizer) {
    // Outside confined mode only enemy ships roll officers here. A player's ship leaves with none
    // from this method.
    if (team != PlayerStatus::Team::enemy && !GameConfig::GameInConfinedMode()) return;
    // Stays empty for stubs and definitions tagged as the player's, so a procedural officer is
    // then generated without a faction being asked for.
    std::optional<FactionName> faction;
    if (!_battleshipDef.HasTag(Tools::Tag("player")) && !_battleshipDef.IsStub())
        faction = _battleshipDef.Faction();
    const ICurrentRun* run = CurrentRun::Get();
    // True for each enemy ship met in sector 1 of chapter 1, as it looks at the place in the run
    // and not at a count of fights.
    const bool firstFight = team == PlayerStatus::Team::enemy && run != nullptr && run->SectorNumber() == 1 &&
                            run->ChapterNumber() == 1;

    const auto& generators = _battleshipDef.StartingOfficers();
    if (!generators) return;
    int position = 0;
    for (const OfficerGenerator& generator : *generators) {
        ++position;
        const OfficerGeneratorItem* rolled = nullptr;
        bool success = generator.TryRoll(
            _randomizer, rolled,
            [this](const OfficerGeneratorItem& _item) {
                // Compares definition ids with the officers aboard, which include those added
                // earlier in this same loop. An officer whose definition can't be found blocks
                // nothing.
                return std::none_of(officers.begin(), officers.end(), [&](const auto& _officer) {
                    const Fight::OfficerDefinition* definition = _officer->GetDefinition();
                    return definition != nullptr && definition->Id() == _item.ItemKey();
                });
            },
            true);
        if (!success) {
            Engine::PlatformLog::Assert("Unable to pick Officer #" + std::to_string(position) +
                                        " from: " + generator.Name() +
                                        " items already rolled were: " + JoinIds(officers));
            success = generator.TryRoll(_randomizer, rolled, nullptr, false);
        }
        if (!success || rolled == nullptr) {
            Engine::PlatformLog::Assert("Unable to roll anything for officer #" +
                                        std::to_string(position - 1) + " of " + _battleshipDef.Id());
            continue;
        }
        std::string key = rolled->ItemKey();
        // The swap comes after the roll, so the roll itself draws from the randomizer in the same
        // way whether or not the officer is replaced.
        if (firstFight && std::find(complexOfficerKeys.begin(), complexOfficerKeys.end(), key) !=
                              complexOfficerKeys.end()) {
            key = std::string(complexOfficerAlternative);
        }
        // Unlike weapons and squadrons, an officer goes through the full path of adding a unit, so
        // the officer list is rebuilt and its event raised for each one.
        AddOfficerFromDefKey(key, _randomizer, faction);
    }
}

void BattleshipState::ComputeMints(const Fight::BattleshipDefinition& _battleshipDef,
                                   Tools::SeededRandomizer& _randomizer,
                                   const SerializableUpgradeState& _upgrades) {
    // A mint is a squadron that starts intact. This method works out how many the ship gets and
    // spreads them over waves of `docks` squadrons, leaving the counts in the shared list.
    const int docks = _upgrades.GetLevelForUpgradeItem(UpgradeType::SquadronDock);
    const int count = static_cast<int>(_battleshipDef.InitialSquadronsConfig().size());
    const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration();
    const float mintFactor = difficulty == nullptr ? 1.0f : difficulty->MintFactor();
    // With 5 squadrons, a share of 0.5 and a factor of 1 this gives 2.5: two mints for sure, and
    // the remaining 0.5 goes to `TestPercent` to decide on a third. The average is kept without
    // rounding each ship the same way.
    const float x = _battleshipDef.SquadronMintPercent() * static_cast<float>(count) * mintFactor;
    const float whole = std::floor(x);
    int mints = static_cast<int>(whole);
    if (_randomizer.TestPercent(x - whole)) ++mints;

    const Fight::FightDynamic dynamic = _battleshipDef.FightDynamic();
    // A balanced fight knows its waves from the start, by whole division: 6 squadrons on 2 docks
    // make 3 waves, and 5 make 2. The other dynamics start with one wave and gain one per pass.
    // Without docks a balanced fight has no waves, which also avoids dividing by zero.
    int waves = dynamic != Fight::FightDynamic::Balanced ? 1 : (docks == 0 ? 0 : count / docks);
    std::vector<int>& perWave = MintCountPerWave();
    perWave.clear();
    while (mints > 0) {
        bool gave = false;
        // Each pass gives one mint per wave with room, from the last wave to the first, so
        // leftovers favour late waves. Balanced, with 4 mints, 2 docks and 3 waves, the first pass
        // gives 1, 1, 1 and the second ends at 1, 1, 2.
        for (int wave = waves - 1; wave >= 0 && mints > 0; --wave) {
            while (static_cast<int>(perWave.size()) <= wave) perWave.push_back(0);
            if (perWave[static_cast<std::size_t>(wave)] < docks) {
                ++perWave[static_cast<std::size_t>(wave)];
                --mints;
                gave = true;
            }
        }
        // A pass that placed nothing means that each wave is full or that there are no docks.
        // Without this exit the loop would never end, and the mints still left are dropped.
        if (!gave) break;
        // The growing window fills the early waves most. With 4 mints on 2 docks the passes give
        // 1, then 2, 1, then 2, 1, 1.
        if (dynamic != Fight::FightDynamic::Balanced) ++waves;
    }
    // A strong end is the same spread turned round, so 2, 1, 1 becomes 1, 1, 2. The remaining
    // unbalanced case keeps the strong start.
    if (dynamic == Fight::FightDynamic::StrongEnd) std::reverse(perWave.begin(), perWave.end());
}

void BattleshipState::FillSquadronsFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                                           Tools::SeededRandomizer& _randomizer,
                                           const SerializableUpgradeState& _upgrades) {
    // Walks the configured squadrons in order and follows which wave each falls into, since the
    // caps on types and the number of intact squadrons hold per wave. Player definitions ignore
    // the caps, and neither they nor stubs use mints.
    const ICurrentRun* run = CurrentRun::Get();
    const Difficulty runDifficulty = run == nullptr ? Difficulty::None : run->RunDifficulty();
    const Difficulty currentDifficulty = CurrentDifficulty();
    const int superLongRangeCap = runDifficulty == Difficulty::Hard ? 2 : 1;
    const int docks = _upgrades.GetLevelForUpgradeItem(UpgradeType::SquadronDock);
    const bool playerDefinition = _battleshipDef.IsPlayerBattleship();
    const bool mintsUsed = !playerDefinition && !_battleshipDef.IsStub();
    int mintsLeft = 0;
    if (mintsUsed) {
        ComputeMints(_battleshipDef, _randomizer, _upgrades);
        // An empty list means that no mint was placed, and -1 makes the first wave start wrecked
        // just as 0 would.
        mintsLeft = MintCountPerWave().empty() ? -1 : MintCountPerWave()[0];
    }
    // One dock allows no cruiser at all, 2 or 3 docks allow one per wave, and 4 allow two. The
    // church faction may have one frigate more than that.
    const int cruiserCap = docks == 1 ? 0 : std::max(1, docks / 2);
    const int frigateCap = _battleshipDef.Faction() == FactionName::church ? cruiserCap + 1 : cruiserCap;
    const Tools::Tag superLongRangeTag("model=superLongRange");
    const ICurrentProfile* profile = CurrentProfile::Get();
    const int prototypeSeed = profile == nullptr ? 0 : profile->StartingBattleshipPrototypeSeed();

    int position = 0;
    int indexInWave = 0;
    int wave = 0;
    int superLongRangeInWave = 0;
    int cruisersInWave = 0;
    int frigatesInWave = 0;
    int prototypeOffset = 0;

    for (const Fight::SquadronConfiguration& configuration : _battleshipDef.InitialSquadronsConfig()) {
        ++position;
        bool forcedWreck = false;
        // Looks at the first candidate of the entry only. On Easy an enemy's vanguard entry is
        // skipped before it takes a place in the wave, on Normal it comes wrecked, and on other
        // difficulties it is treated like any other entry.
        if (team == PlayerStatus::Team::enemy && !configuration.squadronDatas.empty() &&
            configuration.squadronDatas[0].ToString().find("vanguard") != std::string::npos) {
            if (currentDifficulty == Difficulty::Easy) continue;
            forcedWreck = currentDifficulty == Difficulty::Normal;
        }

        const bool cruisersAllowed = playerDefinition || cruisersInWave < cruiserCap;
        const bool frigatesAllowed = playerDefinition || frigatesInWave < frigateCap;
        const bool superLongRangeAllowed = playerDefinition || superLongRangeInWave < superLongRangeCap;
        const Fight::SquadronConfigurationData* entry =
            configuration.RollSquadron(_randomizer, [&](const Fight::SquadronConfigurationData& _data) {
                // An unknown definition is reported and refused, so one bad key costs only that
                // candidate and the others of the entry can still be rolled.
                const Fight::SquadronDefinition* definition = _data.GetDefinition();
                if (definition == nullptr) {
                    Engine::PlatformLog::Assert("null definition found for id: " + _data.squadronKey +
                                                " When rolling squadron");
                    return false;
                }
                if (definition->Type() == Fight::SquadronType::cruiser && !cruisersAllowed) return false;
                if (definition->Type() == Fight::SquadronType::frigate && !frigatesAllowed) return false;
                if (definition->HasTag(superLongRangeTag) && !superLongRangeAllowed) return false;
                return true;
            });
        const Fight::SquadronDefinition* definition = entry == nullptr ? nullptr : entry->GetDefinition();
        // Nothing was counted for this entry yet, so a failed roll leaves no gap in the wave and
        // the next squadron takes its place.
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Unable to find squadron def from key \"" +
                                        (entry == nullptr ? std::string() : entry->squadronKey) +
                                        "\" from battleship def " + _battleshipDef.ToString() + " at index " +
                                        std::to_string(position));
            continue;
        }

        if (definition->IsProcedural()) {
            std::shared_ptr<Fight::SquadronDefinition> generated;
            const Fight::SquadronDefinition* current = definition;
            if (playerDefinition) {
                int draws = 0;
                for (int i = 0; i < 100; ++i) {
                    // Seeds come from the profile and not from the run's randomizer, so these
                    // draws don't shift its sequence. Each draw is made from the previous result,
                    // which stays alive during the call because `generated` is only replaced once
                    // the call has returned.
                    generated =
                        current->CreateRandomSquadronDefinition(prototypeOffset + i + prototypeSeed, this);
                    current = generated.get();
                    ++draws;
                    const auto abilities = generated->Abilities();
                    // Stops at the first draw whose leading ability no procedural squadron aboard
                    // has. After 100 tries the last draw is kept even if its ability is a repeat.
                    if (abilities.empty() || !HasAlreadyPrototypeAbility(abilities[0])) break;
                }
                // Moves past the seeds used: if the first prototype took 3 draws from seed s, the
                // next one starts at s + 3 and does not go through the same seeds again.
                prototypeOffset += draws;
            } else {
                for (int i = 0; i < 100; ++i) {
                    generated = current->CreateRandomSquadronDefinition(_randomizer.IntValue(), this);
                    current = generated.get();
                    // Enemy draws are only repeated while the leading ability is Vanguard, up to
                    // 100 times. Two procedural squadrons of an enemy may share an ability.
                    if (IsSquadronAllowedForEnemy(*generated)) break;
                }
            }
            if (generated != nullptr) {
                definition = generated.get();
                // `definition` is a raw pointer into the generated object, which would die with
                // `generated` at the end of this block. The ship keeps it alive from here on.
                KeepGeneratedDefinition(generated);
            }
        }

        // `entry` can't be null here, since a null entry gives a null definition and was skipped
        // above.
        bool wrecked = forcedWreck || entry->isWrecked;
        if (mintsUsed) {
            // With 2 mints left in a wave of 3, the first two squadrons start intact and the third
            // is wrecked. An entry configured as wrecked does not use a mint up, so it remains for
            // a later squadron of the wave.
            if (mintsLeft < 1) {
                wrecked = true;
            } else if (!entry->isWrecked) {
                --mintsLeft;
            }
        }

        if (definition->Type() == Fight::SquadronType::cruiser) ++cruisersInWave;
        if (definition->Type() == Fight::SquadronType::frigate) ++frigatesInWave;

        // With 3 docks the first two squadrons raise the index, and the third closes the wave and
        // resets the counters. With one dock or none each squadron is a wave of its own.
        if (indexInWave + 1 < docks) {
            ++indexInWave;
            if (definition->HasTag(superLongRangeTag)) ++superLongRangeInWave;
        } else {
            ++wave;
            const std::vector<int>& perWave = MintCountPerWave();
            // Waves beyond the list have no mints. With 5 squadrons on 2 balanced docks the list
            // covers at most 2 waves, so the fifth squadron starts wrecked.
            mintsLeft = wave < static_cast<int>(perWave.size()) ? perWave[static_cast<std::size_t>(wave)] : 0;
            indexInWave = 0;
            superLongRangeInWave = 0;
            cruisersInWave = 0;
            frigatesInWave = 0;
        }

        // Pushed inside the loop, because the next prototype's ability is compared with the
        // squadrons already aboard.
        squadrons.push_back(
            std::make_shared<SquadronState>(*definition, weak_from_this().lock(), wrecked, Engine::Guid()));
    }
}

bool BattleshipState::IsSquadronAllowedForEnemy(const Fight::SquadronDefinition& _definition) const {
    // Only the leading ability counts here, while `HasVanguard` searches all the abilities of a
    // squadron.
    const auto abilities = _definition.Abilities();
    return abilities.empty() || abilities[0] != Fight::HcoAbilityName::Vanguard;
}

bool BattleshipState::HasAlreadyPrototypeAbility(Fight::HcoAbilityName _prototypeAbility) const {
    // Ordinary squadrons are ignored even if they have the ability, so a prototype is only kept
    // distinct from other prototypes.
    return std::any_of(squadrons.begin(), squadrons.end(), [&](const auto& _squadron) {
        const Fight::SquadronDefinition* definition = _squadron->GetDefinition();
        return definition != nullptr && definition->IsProcedural() && !definition->Abilities().empty() &&
               definition->Abilities()[0] == _prototypeAbility;
    });
}

bool BattleshipState::HasVanguard() const {
    return std::any_of(squadrons.begin(), squadrons.end(), [](const auto& _squadron) {
        const Fight::SquadronDefinition* definition = _squadron->GetDefinition();
        if (definition == nullptr) return false;
        const auto abilities = definition->Abilities();
        return std::find(abilities.begin(), abilities.end(), Fight::HcoAbilityName::Vanguard) !=
               abilities.end();
    });
}

void BattleshipState::AddAuxiliarySystems(Tools::SeededRandomizer& _randomizer,
                                          std::span<const AuxSysGenerator> _auxSystemGenerators) {
    int index = 0;
    // There is no filter against systems already aboard, so two generators may give the same type.
    // A generator that yields nothing usable is reported and skipped, and the others still run.
    for (const AuxSysGenerator& generator : _auxSystemGenerators) {
        const int position = index++;
        const AuxSysGeneratorItem* rolled = nullptr;
        bool success = generator.TryRoll(_randomizer, rolled, nullptr, true);
        if (!success) {
            Engine::PlatformLog::Assert("Unable to pick AuxSys #" + std::to_string(position) +
                                        " from: " + generator.Name());
            success = generator.TryRoll(_randomizer, rolled, nullptr, false);
        }
        if (!success || rolled == nullptr) {
            Engine::PlatformLog::Assert("Unable to roll anything for AuxSys #" + std::to_string(position) +
                                        " of " + battleShipId);
            continue;
        }
        // The roll gives a definition key, while the list creates systems by type, so the
        // definition is looked up to translate one into the other.
        const auto* definition = GameConfig::GetDefinition<AuxiliarySystemDefinition>(
            DatabaseType::AuxiliarySystems, rolled->ItemKey());
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Unable to find AuxiliarySystemDefinition def for AuxSysDef \"" +
                                        rolled->ItemKey() + "\" of battleshipDef \"" + battleShipId + "\"");
            continue;
        }
        AddAuxiliarySystem(definition->Type());
    }
}

// ---------------------------------------------------------------------------------------------
// Units aboard

void BattleshipState::KeepGeneratedDefinition(std::shared_ptr<const GenericDefinition> _definition) {
    // States and docks refer to definitions without owning them. Definitions from the game's data
    // don't need this, but one generated at run time would vanish with its last `shared_ptr`, so
    // each generated one used by a unit must pass through here.
    if (_definition != nullptr) generatedDefinitions.push_back(std::move(_definition));
}

void BattleshipState::AddOfficerState(const Fight::OfficerDefinition& _officerDefinition, bool _isInjured,
                                      int _dockIndex, Fight::DockType _docktype) {
    auto officer = std::make_shared<OfficerState>(_officerDefinition, weak_from_this().lock());
    if (_isInjured) {
        // The injury is applied before the death subscription below, so an event it raises can't
        // reach `CheckOfficerDeath` for an officer who is not in the roster yet.
        officer->Hurt();
        officer->Restore();
    }
    // Keyed by the officer's address, so that removing the officer can drop exactly this handler.
    officerDeathSubscriptions[officer.get()] =
        officer->OnOutOfCombat.Subscribe([this](FleetUnitState& _unit) { CheckOfficerDeath(_unit); });
    officers.push_back(officer);
    // The rebuild has to come before the deployment, since docks deploy from their candidates. The
    // new officer is last in the roster and its wrapper is appended last, so with a wrapper for
    // each officer the size minus one finds it.
    RebuildDeployableListOfficers();
    TryDeployToDock(_dockIndex, static_cast<int>(officers.size()) - 1, _docktype, true);
    OnOfficerListChanged.Raise(*this);
}

void BattleshipState::AddOfficers(std::span<const Fight::OfficerDefinition* const> _officersDef) {
    for (const Fight::OfficerDefinition* definition : _officersDef) {
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Null officer definition given to " + ToString());
            continue;
        }
        // Dock index -1 means aboard but in no dock: `TryDeployToDock` ignores it, and the dock
        // type given has no effect.
        AddOfficerState(*definition, false, -1, Fight::DockType::supportHull);
    }
}

void BattleshipState::AddOfficerFromDefKey(std::string_view _officerKey, Tools::SeededRandomizer& _randomizer,
                                           std::optional<FactionName> _factionSpecific) {
    const auto* definition =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, _officerKey);
    // An unknown key is reported and adds nobody, so callers that pass a list go on with the next
    // one.
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("Unable to find officer def with id: " + std::string(_officerKey) +
                                    " for battleship: " + DefinitionText(BattleshipDef()));
        return;
    }
    // A procedural definition is only a template. The officer is generated from it with a seed
    // drawn from the given randomizer, so adding one moves that sequence on by a draw, while a
    // fixed officer does not.
    if (definition->IsProcedural()) {
        std::shared_ptr<Fight::OfficerDefinition> generated =
            definition->CreateRandomOfficerDefinition(_randomizer.IntValue(), _factionSpecific, this);
        if (generated == nullptr) {
            Engine::PlatformLog::Assert("Unable to generate officer from " + std::string(_officerKey));
            return;
        }
        // The raw pointer is taken before ownership moves to the ship, which keeps the definition
        // alive for the officer created below.
        definition = generated.get();
        KeepGeneratedDefinition(std::move(generated));
    }
    AddOfficerState(*definition, false, -1, Fight::DockType::supportHull);
}

void BattleshipState::AddOfficersFromDefKeys(std::span<const std::string> _officersKey,
                                             Tools::SeededRandomizer& _randomizer,
                                             std::optional<FactionName> _factionSpecific) {
    for (const std::string& key : _officersKey) AddOfficerFromDefKey(key, _randomizer, _factionSpecific);
}

void BattleshipState::AddSquadronState(const Fight::SquadronDefinition& _squadronDef, bool _isWrecked,
                                       int _dockIndex, Engine::Guid _guid) {
    auto squadron = std::make_shared<SquadronState>(_squadronDef, weak_from_this().lock(), false, _guid);
    // The squadron is built intact and then wrecked through `Wreck`, before the roster and the
    // listeners know of it.
    if (_isWrecked) squadron->Wreck();
    squadrons.push_back(squadron);
    // The candidates are refreshed first, so the index of the last squadron is valid in the dock.
    // The list event comes at the end, when a requested deployment has already been started.
    RebuildDeployableListSquadrons();
    TryDeployToDock(_dockIndex, static_cast<int>(squadrons.size()) - 1, Fight::DockType::squadron, true);
    OnSquadronListChanged.Raise(*this);
}

void BattleshipState::AddBattleshipWeaponState(std::string_view _battleshipWeaponKey, int _dockIndex) {
    // Refuses an unknown key before anything changes, so on this path neither the roster nor the
    // event is touched.
    if (GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                     _battleshipWeaponKey) == nullptr) {
        Engine::PlatformLog::Assert("Unable to find weapon def with id: " +
                                    std::string(_battleshipWeaponKey) + " for battleship: " + battleShipId);
        return;
    }
    weapons.push_back(
        std::make_shared<BattleshipWeaponState>(std::string(_battleshipWeaponKey), weak_from_this().lock()));
    RebuildDeployableListBattleshipWeapons();
    TryDeployToDock(_dockIndex, static_cast<int>(weapons.size()) - 1, Fight::DockType::weapon, true);
    OnWeaponListChanged.Raise(*this);
}

std::shared_ptr<AuxiliarySystem> BattleshipState::AddAuxiliarySystem(AuxiliarySystemType _auxSystemType) {
    std::shared_ptr<AuxiliarySystem> added = auxiliarySystems.AddAuxiliarySystem(*this, _auxSystemType);
    // The system is added even above the limit, but the list event is held back then. With a limit
    // of 3, the third system raises it and a fourth does not. The caller still gets the system
    // back and can check for the overflow.
    if (added != nullptr && auxiliarySystems.Count() <= MaxAuxiliarySystemCount()) {
        OnAuxilliarySystemListChanged.Raise(*this);
    }
    return added;
}

void BattleshipState::AddAuxiliarySystems(std::span<const std::string> _auxSystemIds) {
    for (const std::string& id : _auxSystemIds) {
        const auto* definition =
            GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, id);
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Unable to find AuxiliarySystemDefinition def for AuxSysDef \"" + id +
                                        "\" of battleshipDef \"" + battleShipId + "\"");
            continue;
        }
        AddAuxiliarySystem(definition->Type());
    }
}

// Picks the removal by the item's real class. False means that the item was not aboard or is of a
// kind the ship does not hold.
bool BattleshipState::TryRemoveItem(IBattleshipProp& _item) {
    if (auto* officer = dynamic_cast<OfficerState*>(&_item)) return TryRemoveOfficerState(*officer);
    if (auto* squadron = dynamic_cast<SquadronState*>(&_item)) return TryRemoveSquadron(*squadron);
    if (auto* weapon = dynamic_cast<BattleshipWeaponState*>(&_item)) return TryRemoveWeapon(*weapon);
    if (auto* system = dynamic_cast<AuxiliarySystem*>(&_item)) return TryRemoveAuxiliarySystem(*system);
    Engine::PlatformLog::Assert("What the fuck are you removing ? " + _item.Id());
    return false;
}

bool BattleshipState::TryRemoveOfficerState(OfficerState& _officerState) {
    // The death handler goes first, so undeploying and removing the officer can't lead back into
    // `CheckOfficerDeath` through it.
    officerDeathSubscriptions.erase(&_officerState);
    // An officer may sit in any room, so all support docks are searched. The dock lets go before
    // the roster does, while the wrapper is still in use by the list.
    ForEachSupportDock(
        [&](Fight::IDock& _dock) { UndeployIfHolding(_dock, _officerState); },
        BattleshipRoom::None);
    const auto it = std::find_if(officers.begin(), officers.end(),
                                 [&](const auto& _officer) { return _officer.get() == &_officerState; });
    if (it == officers.end()) return false;
    // The parameter is only a reference, and the roster may be its last owner. This copy keeps the
    // officer alive for the calls and events below.
    const std::shared_ptr<OfficerState> removed = *it;
    officers.erase(it);
    const Fight::OfficerDefinition* definition = removed->GetDefinition();
    // Losing an unlockable officer also clears the growth that the profile stores under its
    // definition id.
    if (definition != nullptr && definition->IsUnlockable()) {
        if (ICurrentProfile* profile = CurrentProfile::Get())
            profile->ResetSpecialOfficerGrowth(definition->Id());
    }
    // Rebuilt before the events, so listeners already see lists and candidates without the
    // officer.
    RebuildDeployableListOfficers();
    OnOfficerRemoved.Raise(*removed);
    OnOfficerListChanged.Raise(*this);
    return true;
}

bool BattleshipState::TryRemoveSquadron(SquadronState& _squadronState) {
    // Docks are emptied before the squadron is looked up in the roster, so a docked squadron is
    // called back before its wrapper is cleaned by the rebuild.
    for (const DockPtr& dock : squadronDocks) UndeployIfHolding(*dock, _squadronState);
    const auto it = std::find_if(squadrons.begin(), squadrons.end(),
                                 [&](const auto& _squadron) { return _squadron.get() == &_squadronState; });
    if (it == squadrons.end()) return false;
    // Holds the squadron until the removal event has been raised, after the roster has let go of
    // it.
    const std::shared_ptr<SquadronState> removed = *it;
    squadrons.erase(it);
    RebuildDeployableListSquadrons();
    OnSquadronRemoved.Raise(*removed);
    OnSquadronListChanged.Raise(*this);
    return true;
}

bool BattleshipState::TryRemoveWeapon(BattleshipWeaponState& _weaponState) {
    // Only the weapon docks can hold a weapon, so the search stops at them. The rest follows the
    // same order as for squadrons: roster, rebuild, then events.
    for (const DockPtr& dock : weaponDocks) UndeployIfHolding(*dock, _weaponState);
    const auto it = std::find_if(weapons.begin(), weapons.end(),
                                 [&](const auto& _weapon) { return _weapon.get() == &_weaponState; });
    if (it == weapons.end()) return false;
    const std::shared_ptr<BattleshipWeaponState> removed = *it;
    weapons.erase(it);
    RebuildDeployableListBattleshipWeapons();
    OnWeaponRemoved.Raise(*removed);
    OnWeaponListChanged.Raise(*this);
    return true;
}

bool BattleshipState::TryRemoveAuxiliarySystem(AuxiliarySystem& _auxSystem) {
    // Keeps the system alive through the events, as the list lets go of it.
    UpdatableList::Entry keep;
    for (const UpdatableList::Entry& entry : auxiliarySystems) {
        if (entry.get() == &_auxSystem) keep = entry;
    }
    if (!auxiliarySystems.TryRemoveAuxiliarySystem(_auxSystem.Type())) return false;
    // Mirrors the rule for adding. With a limit of 3, going from 5 to 4 raises only the list
    // event, and going from 4 to 3 raises the removal event too.
    if (auxiliarySystems.Count() <= MaxAuxiliarySystemCount()) OnAuxilliarySystemRemoved.Raise(_auxSystem);
    OnAuxilliarySystemListChanged.Raise(*this);
    return true;
}

void BattleshipState::CheckOfficerDeath(FleetUnitState& _officerState) {
    auto* officer = dynamic_cast<OfficerState*>(&_officerState);
    if (officer == nullptr) return;
    // A removal below takes the officer out of the roster, and this copy keeps it valid for the
    // event at the end. That event is raised whether the officer died or is only out of combat.
    std::shared_ptr<OfficerState> keep;
    for (const auto& aboard : officers) {
        if (aboard.get() == officer) keep = aboard;
    }
    if (officer->HasDied()) TryRemoveOfficerState(*officer);
    OnOfficerOutOfCombat.Raise(*officer);
}

// ---------------------------------------------------------------------------------------------
// Queries on units

OfficerState* BattleshipState::GetOfficer(std::string_view _defId, std::optional<int> _seed) const {
    // A fixed officer is found by id alone, and a given seed is ignored. A procedural one shares
    // its id with others, so it also needs the matching seed and is never found without one.
    for (const auto& officer : officers) {
        const Fight::OfficerDefinition* definition = officer->GetDefinition();
        if (definition == nullptr || definition->Id() != _defId) continue;
        if (!definition->IsProcedural() || (_seed.has_value() && definition->GenericSeed() == *_seed)) {
            return officer.get();
        }
    }
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               "No Officer was found with Id: " + std::string(_defId) +
                                   " and Seed: " + (_seed ? std::to_string(*_seed) : std::string("null")));
    return nullptr;
}

int BattleshipState::CountOfficerWithAbility(InfoPanels::OfficerAbilityType _type) const {
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [&](const auto& _officer) {
        const Fight::OfficerDefinition* definition = _officer->GetDefinition();
        return definition != nullptr && definition->OfficerAbillity() == _type;
    }));
}

bool BattleshipState::HasAuxiliarySystemType(AuxiliarySystemType _type) const {
    // The mutator is held apart from the list, so it is asked separately.
    // `AuxiliarySystemTypeCount` counts the list only, so a type present as the mutator can be
    // reported here and still count 0 there.
    return auxiliarySystems.Has(_type) || (mutator != nullptr && mutator->Type() == _type);
}

int BattleshipState::AuxiliarySystemTypeCount(AuxiliarySystemType _type) const {
    int count = 0;
    for (const UpdatableList::Entry& entry : auxiliarySystems) {
        const AuxiliarySystem* system = AuxiliarySystemsList::AsSystem(entry);
        if (system != nullptr && system->Type() == _type) ++count;
    }
    return count;
}

bool BattleshipState::HasDamagedOfficers() const {
    return std::any_of(officers.begin(), officers.end(),
                       [](const auto& _officer) { return _officer->Damaged(); });
}

bool BattleshipState::HasDamagedSquadrons() const {
    return std::any_of(squadrons.begin(), squadrons.end(),
                       [](const auto& _squadron) { return _squadron->Wrecked(); });
}

bool BattleshipState::HasDamagedHull() const {
    // The life reports -1 when no hull part is broken. A ship without a life yet counts as
    // undamaged.
    return battleshipLife != nullptr && battleshipLife->GetFirstBrokenHullPartIndex() != -1;
}

// A squadron already linked to a dock counts as well, whether or not it could be deployed now.
int BattleshipState::GetSquadronsThatCanDeployCount() const {
    return static_cast<int>(std::count_if(
        deployableSquadrons.items.begin(), deployableSquadrons.items.end(),
        [](const auto& _deployable) { return _deployable->CanDeploy() || _deployable->HasLinkedDock(); }));
}

int BattleshipState::MaxOfficerHangarCapacity() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    if (definition != nullptr && definition->IsStub())
        return static_cast<int>(deployableOfficers.items.size());
    // Without a definition this line still applies, while squadrons and weapons then fall back to
    // the number aboard. The pirate mutator sets the capacity to 6.
    return HasAuxiliarySystemType(AuxiliarySystemType::MutatorPirate) ? 6 : BASE_MAX_OFFICERS;
}

int BattleshipState::MaxSquadronsHangarCapacity() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    if (definition == nullptr || definition->IsStub())
        return static_cast<int>(deployableSquadrons.items.size());
    return definition->MaxSquadronHangarCapacity();
}

int BattleshipState::MaxWeaponsHangarCapacity() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    if (definition == nullptr || definition->IsStub())
        return static_cast<int>(deployableWeapons.items.size());
    return definition->MaxWeaponsHangarCapacity();
}

int BattleshipState::MaxAuxiliarySystemCount() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    // With no definition the limit equals the current count, so the list never counts as
    // overflowing, yet `PropWillOverFLow` is true for one more system.
    return definition == nullptr ? auxiliarySystems.Count() : definition->MaxAuxiliarySystemCount();
}

std::optional<BufferedListType> BattleshipState::GetFirstOverflowingPropType() const {
    // The order decides which overflow is named when there are several: officers, squadrons,
    // weapons, then systems. Being exactly at capacity is no overflow.
    if (static_cast<int>(officers.size()) > MaxOfficerHangarCapacity()) return BufferedListType::Officers;
    if (static_cast<int>(squadrons.size()) > MaxSquadronsHangarCapacity()) return BufferedListType::Squadrons;
    if (static_cast<int>(weapons.size()) > MaxWeaponsHangarCapacity()) return BufferedListType::Weapons;
    if (auxiliarySystems.Count() > MaxAuxiliarySystemCount()) return BufferedListType::Systems;
    return std::nullopt;
}

// Differs from `GetFirstOverflowingPropType` in that stubs never overflow and the configuration
// may allow it. Without a configuration overflow is not allowed.
bool BattleshipState::HasOverflowingProp() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    if (definition != nullptr && definition->IsStub()) return false;
    const Configuration* configuration = GameConfig::Configuration();
    const bool overflowAllowed = configuration != nullptr && configuration->HangarOverflowAllowed();
    return GetFirstOverflowingPropType().has_value() && !overflowAllowed;
}

bool BattleshipState::PropWillOverFLow(BufferedListType _type) const {
    switch (_type) {
        case BufferedListType::Officers:
            // Asks about one more unit: with a capacity of 5, four aboard leave room (5 < 5 is
            // false) and five do not (5 < 6 is true).
            return MaxOfficerHangarCapacity() < static_cast<int>(officers.size()) + 1;
        case BufferedListType::Squadrons:
            return MaxSquadronsHangarCapacity() < static_cast<int>(squadrons.size()) + 1;
        case BufferedListType::Weapons:
            return MaxWeaponsHangarCapacity() < static_cast<int>(weapons.size()) + 1;
        case BufferedListType::Systems:
            return MaxAuxiliarySystemCount() < auxiliarySystems.Count() + 1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Deployable lists

template <class D, class S, class Make>
void BattleshipState::RebuildDeployableList(DeployableArray<D>& _array,
                                            const std::vector<std::shared_ptr<S>>& _states, Make&& _make) {
    // Brings the wrappers in line with the roster while keeping those that still fit. With
    // wrappers for A and B and a roster of B and C, A's wrapper is cleaned, B's is kept and C gets
    // a new one, giving B, C. Units are matched by address.
    const auto aboard = [&](const PlayerStatus::FleetUnitState* _state) {
        return std::any_of(_states.begin(), _states.end(),
                           [&](const auto& _s) { return _s.get() == _state; });
    };
    std::vector<std::shared_ptr<D>> rebuilt;
    rebuilt.reserve(_states.size());
    for (const std::shared_ptr<D>& previous : _array.items) {
        if (previous == nullptr) continue;
        if (aboard(previous->DeployableGenericState())) {
            // The same wrapper object is reused, so a dock that holds it and the state it has
            // gathered stay valid across the rebuild.
            rebuilt.push_back(previous);
        } else {
            previous->CleanDeployable();
        }
    }
    Fight::IFightFlowFactory* factory = Fight::FightFlowFactory::Get();
    for (const std::shared_ptr<S>& state : _states) {
        // Searches the old list, which is still complete here, so a unit whose wrapper was just
        // kept does not get a second one.
        const bool wrapped =
            std::any_of(_array.items.begin(), _array.items.end(), [&](const auto& _previous) {
                return _previous != nullptr && _previous->DeployableGenericState() == state.get();
            });
        if (wrapped) continue;
        if (factory == nullptr) {
            // The unit stays in the roster without a wrapper. A later rebuild, once a factory is
            // registered, makes the wrapper that is missing.
            Engine::PlatformLog::Assert("No fight-side factory registered: no deployable for " +
                                        state->ToString());
            continue;
        }
        std::shared_ptr<D> created = _make(*factory, state);
        if (created != nullptr) rebuilt.push_back(std::move(created));
    }
    _array.items = std::move(rebuilt);
    // A new candidate list is made each time instead of changing the old one, which docks still
    // share. Callers must therefore hand the new list to their docks, as the three methods below
    // do.
    auto candidates = std::make_shared<Fight::DeployableCandidates>(_array.items.begin(), _array.items.end());
    _array.candidates = std::move(candidates);
    // Tells a list that was built and is empty from one never built, for which the accessors
    // return null.
    _array.built = true;
}

void BattleshipState::RebuildAllDeployableLists() {
    RebuildDeployableListBattleshipWeapons();
    RebuildDeployableListOfficers();
    RebuildDeployableListSquadrons();
}

void BattleshipState::RebuildDeployableListOfficers() {
    RebuildDeployableList(
        deployableOfficers, officers,
        [](Fight::IFightFlowFactory& _factory, const std::shared_ptr<OfficerState>& _state) {
            return _factory.CreateDeployableOfficer(_state);
        });
    // Officers can serve in any room, so the docks of all rooms share the one candidate list.
    ForEachSupportDock(
        [&](Fight::IDock& _dock) { _dock.SetDeployableCandidates(deployableOfficers.candidates); },
        BattleshipRoom::None);
}

void BattleshipState::RebuildDeployableListSquadrons() {
    RebuildDeployableList(
        deployableSquadrons, squadrons,
        [](Fight::IFightFlowFactory& _factory, const std::shared_ptr<SquadronState>& _state) {
            return _factory.CreateDeployableSquadron(_state);
        });
    for (const DockPtr& dock : squadronDocks) dock->SetDeployableCandidates(deployableSquadrons.candidates);
}

void BattleshipState::RebuildDeployableListBattleshipWeapons() {
    RebuildDeployableList(
        deployableWeapons, weapons,
        [this](Fight::IFightFlowFactory& _factory, const std::shared_ptr<BattleshipWeaponState>& _state) {
            std::shared_ptr<Fight::IDeployableWeapon> created = _factory.CreateDeployableWeapon(_state);
            // A weapon wrapped now missed the modifiers added to the ship earlier, so it takes
            // them over here. Kept wrappers already have them and are not given them twice.
            if (created != nullptr) ApplyWeaponModifiersTo(*created);
            return created;
        });
    for (const DockPtr& dock : weaponDocks) dock->SetDeployableCandidates(deployableWeapons.candidates);
}

const std::vector<std::shared_ptr<Fight::IDeployableSquadron>>* BattleshipState::DeployableSquadrons() const {
    return deployableSquadrons.built ? &deployableSquadrons.items : nullptr;
}

const std::vector<std::shared_ptr<Fight::IDeployableWeapon>>* BattleshipState::DeployableWeapons() const {
    return deployableWeapons.built ? &deployableWeapons.items : nullptr;
}

const std::vector<std::shared_ptr<Fight::IDeployableOfficer>>* BattleshipState::DeployableOfficers() const {
    return deployableOfficers.built ? &deployableOfficers.items : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Docks

BattleshipState::DockPtr BattleshipState::CreateDock(
    std::shared_ptr<const Fight::DeployableCandidates> _candidates, Fight::DockType _dockType) {
    Fight::IFightFlowFactory* factory = Fight::FightFlowFactory::Get();
    // Docks and deployables come from the fight side through a registered factory. Without it no
    // dock is made, and the callers leave the ship as it is.
    if (factory == nullptr) {
        Engine::PlatformLog::Assert("No fight-side factory registered: no " +
                                    std::string(Fight::ToString(_dockType)) + " dock for " + ToString());
        return nullptr;
    }
    return factory->CreateDock(std::move(_candidates), _dockType, team);
}

void BattleshipState::AddSquadronDock() {
    DockPtr dock = CreateDock(deployableSquadrons.candidates, Fight::DockType::squadron);
    if (dock == nullptr) return;
    // Set for the new dock by itself, because the refresh on an upgrade only reaches docks that
    // are already listed.
    RefreshSquadronDockLockTime(*dock);
    squadronDocks.push_back(dock);
    updatables.Add(dock);
    // The handler gets the state and not the dock, so it captures the dock. It does so by raw
    // pointer, as a `shared_ptr` held inside the dock's own event would keep the dock alive for
    // ever.
    Fight::IDock* raw = dock.get();
    dockSubscriptions.push_back(dock->OnDockStateChanged().Subscribe(
        [this, raw](Core::ModelState<Fight::DockState>&, Fight::DockState _old, Fight::DockState _new) {
            OnDockStateChange(*raw, _old, _new);
        }));
    dockSubscriptions.push_back(dock->OnDeployableDied().Subscribe(
        [this](Fight::IDock& _dock, Fight::AbstractDeployable& _dead) { OnDeployableDiedCb(_dock, _dead); }));
    // Raised last, when the dock is listed, stepped and subscribed, so listeners meet it complete.
    OnDockAdded.Raise(*dock);
}

void BattleshipState::AddWeaponDock() {
    DockPtr dock = CreateDock(deployableWeapons.candidates, Fight::DockType::weapon);
    if (dock == nullptr) return;
    // Follows the same steps as a squadron dock except for the lock time, which is only set for
    // squadron docks.
    weaponDocks.push_back(dock);
    updatables.Add(dock);
    Fight::IDock* raw = dock.get();
    dockSubscriptions.push_back(dock->OnDockStateChanged().Subscribe(
        [this, raw](Core::ModelState<Fight::DockState>&, Fight::DockState _old, Fight::DockState _new) {
            OnDockStateChange(*raw, _old, _new);
        }));
    dockSubscriptions.push_back(dock->OnDeployableDied().Subscribe(
        [this](Fight::IDock& _dock, Fight::AbstractDeployable& _dead) { OnDeployableDiedCb(_dock, _dead); }));
    OnDockAdded.Raise(*dock);
}

void BattleshipState::AddSupportDock(BattleshipRoom _room) {
    // The lookup does not create the room, so only rooms prepared by `InitFromDef` accept a
    // support dock. Called before that, it reports the room and adds nothing.
    const auto room = supportDocksByRoom.find(_room);
    if (room == supportDocksByRoom.end()) {
        Engine::PlatformLog::Assert("Support dock not found for room " +
                                    std::string(BattleshipRoomExtensions::Name(_room)));
        return;
    }
    DockPtr dock =
        CreateDock(deployableOfficers.candidates, BattleshipRoomExtensions::GetSupportDockType(_room));
    if (dock == nullptr) return;
    updatables.Add(dock);
    room->second.push_back(dock);
    Fight::IDock* raw = dock.get();
    // Support docks have a state handler of their own, which refreshes the whole room, and no
    // handler for a deployable's death. Their subscriptions are kept apart from those of the other
    // docks.
    supportDockSubscriptions.push_back(dock->OnDockStateChanged().Subscribe(
        [this, raw](Core::ModelState<Fight::DockState>&, Fight::DockState _old, Fight::DockState _new) {
            OnSupportDockStateChangeCb(*raw, _old, _new);
        }));
    OnSupportDockAdded.Raise(*dock, _room);
}

void BattleshipState::ForEachDock(const DockCallback& _callback, Fight::DockType _dockType) const {
    switch (_dockType) {
        case Fight::DockType::squadron:
            for (const DockPtr& dock : squadronDocks) _callback(*dock);
            return;
        case Fight::DockType::weapon:
            for (const DockPtr& dock : weaponDocks) _callback(*dock);
            return;
        // The officer type stands for the support docks of all rooms. The type of a single room's
        // support dock falls to the default and is reported, so `ForEachSupportDock` is the way to
        // one room.
        case Fight::DockType::officer:
            ForEachSupportDock(_callback, BattleshipRoom::None);
            return;
        default:
            break;
    }
    Engine::PlatformLog::Assert("Unable to find docks for givent dockType " +
                                std::string(Fight::ToString(_dockType)));
}

void BattleshipState::ForEachSupportDock(const DockCallback& _callback,
                                         BattleshipRoom _battleshipRoom) const {
    // `None` means all rooms here, not no room. An unknown room is reported and the callback is
    // not called.
    if (_battleshipRoom == BattleshipRoom::None) {
        for (const auto& [room, docks] : supportDocksByRoom) {
            for (const DockPtr& dock : docks) _callback(*dock);
        }
        return;
    }
    const auto room = supportDocksByRoom.find(_battleshipRoom);
    if (room == supportDocksByRoom.end()) {
        Engine::PlatformLog::Assert("Support dock not found for room " +
                                    std::string(BattleshipRoomExtensions::Name(_battleshipRoom)));
        return;
    }
    for (const DockPtr& dock : room->second) _callback(*dock);
}

Fight::IDock* BattleshipState::GetFirstSupportDock(const DockPredicate& _callback,
                                                   BattleshipRoom _battleshipRoom) const {
    Fight::IDock* found = nullptr;
    ForEachSupportDock(
        [&](Fight::IDock& _dock) {
            // The walk can't be stopped early, so later docks are still visited, but the predicate
            // is no longer called once a dock was found.
            if (found == nullptr && _callback(_dock)) found = &_dock;
        },
        _battleshipRoom);
    return found;
}

bool BattleshipState::CheckSupportDocksAny(const DockPredicate& _callback,
                                           BattleshipRoom _battleshipRoom) const {
    return GetFirstSupportDock(_callback, _battleshipRoom) != nullptr;
}

const std::vector<BattleshipState::DockPtr>* BattleshipState::GetSupportDocksOfRoom(
    BattleshipRoom _room) const {
    // Null means a room without an entry, while a room that has no docks yet gives an empty list.
    // The count below turns both into 0.
    const auto room = supportDocksByRoom.find(_room);
    return room == supportDocksByRoom.end() ? nullptr : &room->second;
}

int BattleshipState::GetSupportDocksCountOfRoom(BattleshipRoom _room) const {
    const auto* docks = GetSupportDocksOfRoom(_room);
    return docks == nullptr ? 0 : static_cast<int>(docks->size());
}

BattleshipRoom BattleshipState::GetSupportDockRoom(const Fight::IDock& _supportDock) const {
    // The reverse of the lookup by room, by the dock's address. `None` means that the dock is not
    // one of this ship's support docks.
    for (const auto& [room, docks] : supportDocksByRoom) {
        for (const DockPtr& dock : docks) {
            if (dock.get() == &_supportDock) return room;
        }
    }
    return BattleshipRoom::None;
}

const std::vector<BattleshipState::DockPtr>* BattleshipState::GetDocksFromDeployable(
    const Fight::AbstractDeployable* _deployable) const {
    // A cast from null gives null, so a null deployable, like an officer, ends at the report and
    // returns null.
    if (dynamic_cast<const Fight::IDeployableWeapon*>(_deployable) != nullptr) return &weaponDocks;
    if (dynamic_cast<const Fight::IDeployableSquadron*>(_deployable) != nullptr) return &squadronDocks;
    Engine::PlatformLog::Assert("Could not find the right docs for the deployable : " +
                                (_deployable == nullptr ? std::string("null") : _deployable->ToString()));
    return nullptr;
}

int BattleshipState::GetSquadronDockIndex(const Fight::ISquadronUnit* _squadron) const {
    if (_squadron == nullptr) return -1;
    for (std::size_t i = 0; i < squadronDocks.size(); ++i) {
        // An empty dock and one that holds something other than a squadron both fail this cast and
        // are passed over.
        const auto* deployable =
            dynamic_cast<const Fight::IDeployableSquadron*>(squadronDocks[i]->CurrentDeployable());
        if (deployable != nullptr && deployable->Squadron() == _squadron) return static_cast<int>(i);
    }
    return -1;
}

std::vector<BattleshipState::DockPtr>* BattleshipState::DocksOfType(Fight::DockType _docktype) {
    // Unlike `ForEachDock`, this tells the support docks of the three rooms apart and returns null
    // for the general officer type, because a dock index only makes sense within one list.
    const auto supportOf = [this](BattleshipRoom _room) -> std::vector<DockPtr>* {
        const auto room = supportDocksByRoom.find(_room);
        return room == supportDocksByRoom.end() ? nullptr : &room->second;
    };
    switch (_docktype) {
        case Fight::DockType::squadron:
            return &squadronDocks;
        case Fight::DockType::weapon:
            return &weaponDocks;
        case Fight::DockType::supportSquadron:
            return supportOf(BattleshipRoom::Squadrons);
        case Fight::DockType::supportWeapon:
            return supportOf(BattleshipRoom::Weapons);
        case Fight::DockType::supportHull:
            return supportOf(BattleshipRoom::Hull);
        default:
            return nullptr;
    }
}

void BattleshipState::TryDeployToDock(int _dockIndex, int _deployableIndex, Fight::DockType _docktype,
                                      bool _instant) {
    // Each condition that fails ends the call silently, as most units are added with index -1 and
    // no dock in mind. A dock locked for the tutorial takes nothing.
    if (_dockIndex < 0 || _deployableIndex < 0) return;
    std::vector<DockPtr>* docks = DocksOfType(_docktype);
    if (docks == nullptr || _dockIndex >= static_cast<int>(docks->size())) return;
    const DockPtr& dock = (*docks)[static_cast<std::size_t>(_dockIndex)];
    if (dock == nullptr || dock->IsLockForTutorial()) return;
    const Fight::DeployableCandidates* candidates = dock->Candidates();
    if (candidates == nullptr || _deployableIndex >= static_cast<int>(candidates->size())) return;
    // The index counts in the dock's own candidates, so the dock must have been given the current
    // list before this call.
    dock->StartDeploying((*candidates)[static_cast<std::size_t>(_deployableIndex)], _instant, false);
}

void BattleshipState::InitialDeployments(bool _instantaneousDeployment) {
    // Runs once per ship. The flags are set before the profile is checked, so a call that deploys
    // nothing for want of a won fight also uses up the one time.
    if (deploymentInitialized || docksInitialized) return;
    deploymentInitialized = true;
    docksInitialized = true;
    const ICurrentProfile* profile = CurrentProfile::Get();
    if (profile == nullptr || profile->FightWonCount() < 1) return;
    InitialSquadronDeployments(_instantaneousDeployment);
    InitialWeaponDeployment(_instantaneousDeployment);
}

void BattleshipState::InitialSquadronDeployments(bool) {
    if (squadronDocks.empty()) return;
    // Each rebuild gives the squadron docks the same candidates, so the first dock speaks for all
    // of them.
    const Fight::DeployableCandidates* candidates = squadronDocks[0]->Candidates();
    if (candidates == nullptr || candidates->empty()) return;
    // The shorter side decides: 3 docks and 5 squadrons put squadrons 0 to 2 into docks 0 to 2,
    // and 3 docks with 2 squadrons leave the last dock empty.
    const int count = std::min(static_cast<int>(squadronDocks.size()), static_cast<int>(candidates->size()));
    for (int i = 0; i < count; ++i) TryDeployToDock(i, i, Fight::DockType::squadron, false);
}

void BattleshipState::InitialWeaponDeployment(bool) {
    if (weaponDocks.empty()) return;
    const Fight::DeployableCandidates* candidates = weaponDocks[0]->Candidates();
    if (candidates == nullptr || candidates->empty()) return;
    const int count = std::min(static_cast<int>(weaponDocks.size()), static_cast<int>(candidates->size()));
    // Weapon i goes to dock i in roster order, as with the squadrons, and `TryDeployToDock` still
    // refuses a single dock that is locked for the tutorial.
    for (int i = 0; i < count; ++i) TryDeployToDock(i, i, Fight::DockType::weapon, false);
}

bool BattleshipState::RefreshDockAvailablity() {
    const ICurrentProfile* profile = CurrentProfile::Get();
    const bool premises = profile != nullptr && profile->IsInStoryPremises();
    bool someWereLocked = false;
    for (std::size_t i = 0; i < squadronDocks.size(); ++i) {
        Fight::IDock& dock = *squadronDocks[i];
        // Read before the lock is cleared on the next line, otherwise the result would miss the
        // docks that were locked on entry.
        someWereLocked = someWereLocked || dock.IsLockForTutorial();
        dock.SetIsLockForTutorial(false);
        // Confined mode frees the first dock and leaves the others as they were.
        if (GameConfig::GameInConfinedMode()) break;
        // During the story's opening only the first dock is free, and the others are locked again
        // right after being cleared.
        if (i > 0 && premises) dock.SetIsLockForTutorial(true);
    }
    // True only when a lock was found and the opening is over, so a caller can tell the moment at
    // which docks become free.
    return someWereLocked && !premises;
}

void BattleshipState::RefreshSquadronDockLockTime(Fight::IDock& _dock) const {
    const Configuration* configuration = GameConfig::Configuration();
    // A dock made before the upgrade model exists gets the time of level 0.
    const int level = upgradeModel == nullptr
                          ? 0
                          : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::SquadronLockReduction);
    const float base =
        configuration == nullptr ? 0.0f : configuration->UpgradeConfiguration().GetSquadronLockTime(level);
    _dock.SetSquadronLockTime(base, DockLockTimeFactor());
}

void BattleshipState::RefreshSquadronDocksLockTime() {
    for (const DockPtr& dock : squadronDocks) RefreshSquadronDockLockTime(*dock);
}

void BattleshipState::ApplyDockLock(Fight::IDock& _dock) {
    _dock.StartLockTimer(false, -1.0f);
    // The dock itself is locked in any case. What follows concerns enemy squadron docks only: the
    // others that are already locked get their timers started anew with a different flag, and free
    // ones are left alone.
    if (_dock.GetDockType() != Fight::DockType::squadron || team != PlayerStatus::Team::enemy) return;
    for (const DockPtr& other : squadronDocks) {
        if (other.get() != &_dock && other->IsLocked()) other->StartLockTimer(true, -1.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Heat

float BattleshipState::GetRoomHeat(BattleshipRoom _room) const {
    const auto heat = heatByRoom.find(_room);
    return heat == heatByRoom.end() ? 0.0f : heat->second;
}

float BattleshipState::GetRoomMaxHeat(BattleshipRoom _room) const {
    const auto heat = maxHeatByRoom.find(_room);
    return heat == maxHeatByRoom.end() ? 0.0f : heat->second;
}

void BattleshipState::SetRoomsMaxHeat(int _heat) {
    // Only the limit changes. Heat above a lowered limit stays until the next `AddRoomHeat`, which
    // `Update` calls for each room in each step and which cuts it down.
    for (BattleshipRoom room : kRooms) maxHeatByRoom[room] = static_cast<float>(_heat);
}

// Takes negative amounts for cooling and keeps the heat between 0 and the room's maximum. With a
// maximum of 10, 9 plus 3 gives 10 and 1 minus 4 gives 0.
void BattleshipState::AddRoomHeat(BattleshipRoom _room, float _heat) {
    const auto heat = heatByRoom.find(_room);
    if (heat == heatByRoom.end()) return;
    // A negative maximum counts as 0, so the upper bound can't fall below the lower one.
    const float maximum = std::max(0.0f, GetRoomMaxHeat(_room));
    heat->second = std::min(std::max(heat->second + _heat, 0.0f), maximum);
}

void BattleshipState::ResetRoomHeat(BattleshipRoom _room) {
    const auto heat = heatByRoom.find(_room);
    if (heat != heatByRoom.end()) heat->second = 0.0f;
}

float BattleshipState::GetRoomHeatNormalizedPercent(BattleshipRoom _room) const {
    const auto heat = heatByRoom.find(_room);
    if (heat == heatByRoom.end()) {
        Engine::PlatformLog::Assert(std::string(BattleshipRoomExtensions::Name(_room)) +
                                    " key doesn't exist");
        return 0.0f;
    }
    const float maximum = GetRoomMaxHeat(_room);
    // The result is a share from 0 to 1 as long as the heat is within its limit, so 5 of 10 gives
    // 0.5. A room without a maximum reads as cold instead of dividing by zero.
    return maximum <= 0.0f ? 0.0f : heat->second / maximum;
}

// ---------------------------------------------------------------------------------------------
// Critical recovery

void BattleshipState::SetCriticalRecoveryOnRoomDocks(BattleshipRoom _room, bool _recovering) {
    switch (_room) {
        case BattleshipRoom::Hull:
            // A critical state of the hull blocks the support docks of all rooms and not just its
            // own. The other two rooms block their squadron or weapon docks.
            ForEachSupportDock([&](Fight::IDock& _dock) { _dock.SetIsRecoveringFromCritical(_recovering); },
                               BattleshipRoom::None);
            break;
        case BattleshipRoom::Squadrons:
        case BattleshipRoom::Weapons: {
            const std::optional<Fight::DockType> type = BattleshipRoomExtensions::GetDockType(_room);
            if (type)
                ForEachDock([&](Fight::IDock& _dock) { _dock.SetIsRecoveringFromCritical(_recovering); },
                            *type);
            break;
        }
        default:
            break;
    }
}

void BattleshipState::LockDockForCriticalRecovery(BattleshipRoom _room) {
    // The timer and the dock flags are set before the events, so a listener that asks
    // `IsRoomRecoveringFromCritical` already gets the new answer, given a duration above 0.
    criticalRecoveryTimers[_room] = BattleshipRoomExtensions::GetCriticalRecoveryDuration(_room);
    SetCriticalRecoveryOnRoomDocks(_room, true);
    NotifyRoomStateChange(_room);
    OnCriticalRecoveryStateChanged.Raise(_room);
}

void BattleshipState::UnlockDockForCriticalRecovery(BattleshipRoom _room) {
    criticalRecoveryTimers[_room] = 0.0f;
    // The heat that led here is cleared with the lock, so the room starts again cold. The events
    // follow once timer, heat and docks agree.
    ResetRoomHeat(_room);
    SetCriticalRecoveryOnRoomDocks(_room, false);
    NotifyRoomStateChange(_room);
    OnCriticalRecoveryStateChanged.Raise(_room);
}

void BattleshipState::UpdateCriticalRecoveries(float _deltaTime) {
    tmpRoomBuffer.clear();
    // The rooms are copied first, because unlocking raises events and a handler may start a
    // recovery in another room, which would insert into the map while it is being walked.
    for (const auto& [room, timer] : criticalRecoveryTimers) tmpRoomBuffer.push_back(room);
    for (BattleshipRoom room : tmpRoomBuffer) {
        const float timer = criticalRecoveryTimers[room];
        // A finished recovery keeps its entry with a timer of 0, so it has to be skipped or the
        // room would be unlocked again on each step.
        if (timer <= 0.0f) continue;
        const float left = timer - _deltaTime;
        // With 2.0 left, a step of 0.5 stores 1.5. With 0.3 left, the same step ends the recovery,
        // and the 0.2 beyond it is dropped.
        if (left <= 0.0f) {
            UnlockDockForCriticalRecovery(room);
            criticalRecoveryTimers[room] = 0.0f;
        } else {
            criticalRecoveryTimers[room] = left;
        }
    }
}

void BattleshipState::ClearCriticalRecoveries() {
    tmpRoomBuffer.clear();
    for (const auto& [room, timer] : criticalRecoveryTimers) tmpRoomBuffer.push_back(room);
    // Each room with an entry is unlocked, even one whose timer has already run out, so its events
    // are raised once more here.
    for (BattleshipRoom room : tmpRoomBuffer) UnlockDockForCriticalRecovery(room);
    criticalRecoveryTimers.clear();
}

float BattleshipState::GetRoomCriticalRecoveryTimeLeft(BattleshipRoom _room) const {
    const auto timer = criticalRecoveryTimers.find(_room);
    return timer == criticalRecoveryTimers.end() ? 0.0f : timer->second;
}

float BattleshipState::GetRoomCriticalRecoveryPercent(BattleshipRoom _room) const {
    const float duration = BattleshipRoomExtensions::GetCriticalRecoveryDuration(_room);
    // Gives the share of time still left, so it falls from 1 to 0 during a recovery. A room
    // without a duration gives 0.
    return duration <= 0.0f ? 0.0f : GetRoomCriticalRecoveryTimeLeft(_room) / duration;
}

bool BattleshipState::IsRoomRecoveringFromCritical(BattleshipRoom _room) const {
    return GetRoomCriticalRecoveryTimeLeft(_room) > 0.0f;
}

void BattleshipState::NotifyRoomStateChange(BattleshipRoom _room) {
    OnRoomStateChange.Raise(_room);
}

void BattleshipState::RoomHovered(BattleshipRoom _room, bool _hovered) {
    OnRoomHoverChange.Raise(_room, _hovered);
}

// ---------------------------------------------------------------------------------------------
// Hangar repair

float BattleshipState::GetSquadronDockHealAmount(const Fight::ISquadronUnit& _squadron,
                                                 float _deltaTime) const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0.0f;
    // The amount depends on the squadron's life and on two systems: the repair drones and the
    // Vidiza mutator, which `HasAuxiliarySystemType` finds even though a mutator is held apart
    // from the list.
    return configuration->FightConfiguration().GetAmountHealed(
        _deltaTime, _squadron.LifeMax(), _squadron.Life(),
        HasAuxiliarySystemType(AuxiliarySystemType::RepairDrones),
        HasAuxiliarySystemType(AuxiliarySystemType::MutatorEmpireVidiza),
        configuration->AuxiliarySystemsConfig());
}

float BattleshipState::GetTimeBeforeSquadronDockHeal(const ISquadron& _squadron) const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return 0.0f;
    // A wrecked squadron is timed up to its wrecked life and an intact one up to its full life.
    // The mutator only counts for the intact one.
    const float target = _squadron.Wrecked() ? _squadron.WreckedLife() : _squadron.LifeMax();
    return configuration->FightConfiguration().GetTimeBeforeHealed(
        target, _squadron.Life(), HasAuxiliarySystemType(AuxiliarySystemType::RepairDrones),
        HasAuxiliarySystemType(AuxiliarySystemType::MutatorEmpireVidiza) && !_squadron.Wrecked(),
        configuration->AuxiliarySystemsConfig());
}

// ---------------------------------------------------------------------------------------------
// Per frame and fights

bool BattleshipState::ShouldBeRemoved() const {
    // A ship whose life was never made is not taken for a destroyed one.
    return battleshipLife != nullptr && !battleshipLife->IsAlive();
}

void BattleshipState::Update(float _deltaTime) {
    // A destroyed ship is not stepped at all, so its cooling, repairs and recovery timers stand
    // still.
    if (battleshipLife == nullptr || !battleshipLife->IsAlive()) return;
    battleshipLife->Update(_deltaTime);
    updatables.Update(_deltaTime);
    auxiliarySystems.Update(_deltaTime);
    if (mutator != nullptr) mutator->Update(_deltaTime);

    const Configuration* configuration = GameConfig::Configuration();
    const float cooling =
        configuration == nullptr ? 0.0f : configuration->FightConfiguration().RoomCoolingBySec() * _deltaTime;
    // Cooling is heat added with a negative sign, so it stops at 0. At 2 per second a step of 0.5
    // takes 1 from each room.
    for (BattleshipRoom room : kRooms) AddRoomHeat(room, -cooling);

    // By index: a restore may change the lists.
    for (std::size_t i = 0; i < deployableSquadrons.items.size(); ++i) {
        // The pointer is copied, not referenced, so the deployable outlives a change of the list
        // caused by the calls below.
        const std::shared_ptr<Fight::IDeployableSquadron> deployable = deployableSquadrons.items[i];
        // Only the player's squadrons are repaired, and only while they rest in the hangar:
        // neither linked to a dock nor still on the battlefield.
        if (team == PlayerStatus::Team::player && !deployable->HasLinkedDock() &&
            !deployable->IsAtMaxLife()) {
            Fight::ISquadronUnit* unit = deployable->Squadron();
            if (unit != nullptr && !unit->IsOnBattlefield())
                unit->Heal(GetSquadronDockHealAmount(*unit, _deltaTime));
        }
        PlayerStatus::SquadronState& state = deployable->SquadronState();
        // Outside the team check, so it holds for enemies too. A squadron repaired to its full
        // life in this step returns to service in the same step.
        if (state.IsOutOfCombat() && deployable->IsAtMaxLife()) state.Restore();
    }

    UpdateCriticalRecoveries(_deltaTime);
}

void BattleshipState::CleanAfterFight() {
    // Squadron docks lose their lock timer, their lock count and any head start on loading, so
    // none of it carries over into the next fight. Weapon docks only have the head start to lose.
    for (const DockPtr& dock : squadronDocks) {
        dock->RemoveLockTimer();
        dock->ResetLockCount();
        dock->SetDockStartupLoadedPercent(0.0f);
    }
    for (const DockPtr& dock : weaponDocks) dock->SetDockStartupLoadedPercent(0.0f);
    for (const auto& deployable : deployableSquadrons.items) deployable->CleanAfterFight();
    for (const auto& deployable : deployableWeapons.items) deployable->CleanAfterFight();
    for (const auto& deployable : deployableOfficers.items) deployable->CleanAfterFight();
    for (BattleshipRoom room : kRooms) ResetRoomHeat(room);
    RefreshDockAvailablity();
    // Ends running recoveries, which unlocks the docks and raises the room events after the units
    // have been cleaned.
    ClearCriticalRecoveries();
}

void BattleshipState::CleanUponRemoval() {
    // Weapons are told to stop before the docks are taken out of stepping. The rosters and dock
    // lists themselves are not emptied.
    for (const auto& deployable : deployableWeapons.items) deployable->CancelFiring();
    RemoveUpgradeListeners();
    updatables.Clear();
    defeatSubscription.Reset();
    for (Engine::Subscription& subscription : supportDockSubscriptions) subscription.Reset();
    supportDockSubscriptions.clear();
}

void BattleshipState::RemoveUpgradeListeners() {
    upgradeSubscription.Reset();
}

// Applies one upgrade event to the ship. Each handled type returns, so the report at the end is
// reached only by a type without a case.
void BattleshipState::OnLevelUpgradedCb(UpgradeItem& _upgradeItem) {
    const Configuration* configuration = GameConfig::Configuration();
    switch (_upgradeItem.Type()) {
        case UpgradeType::Hull:
            if (configuration != nullptr)
                structuresLife += static_cast<float>(configuration->UpgradeConfiguration().GetLifeAdded());
            if (battleshipLife != nullptr) battleshipLife->SetMaxLifeToAllHullPart(structuresLife);
            return;
        case UpgradeType::SquadronDock:
            AddSquadronDock();
            return;
        case UpgradeType::WeaponDock:
            AddWeaponDock();
            return;
        case UpgradeType::Refuel:
            hasUpgradedFuel = true;
            return;
        // Nothing on the ship itself changes for these two. They are listed so that they don't end
        // in the report below.
        case UpgradeType::LongRangeScanner:
        case UpgradeType::ExpeditionImprovedRetreat:
            return;
        case UpgradeType::HullBar:
            if (battleshipLife != nullptr) battleshipLife->AddLifeBar(structuresLife);
            return;
        case UpgradeType::SquadronLockReduction:
            // All existing docks are refreshed from the model's current level, while docks added
            // later read the level when they are made.
            RefreshSquadronDocksLockTime();
            return;
        case UpgradeType::SquadronsSupportDock:
            AddSupportDock(BattleshipRoom::Squadrons);
            return;
        case UpgradeType::WeaponsSupportDock:
            AddSupportDock(BattleshipRoom::Weapons);
            return;
        case UpgradeType::HullSupportDock:
            AddSupportDock(BattleshipRoom::Hull);
            return;
        case UpgradeType::HeatCapacitor:
            if (configuration != nullptr)
                SetRoomsMaxHeat(
                    configuration->UpgradeConfiguration().GetMaxHeat(_upgradeItem.CurrentLevel()));
            return;
    }
    Engine::PlatformLog::Assert("Upgrade Type \"" + std::to_string(static_cast<int>(_upgradeItem.Type())) +
                                "\" not implemented");
}

void BattleshipState::OnDockStateChange(Fight::IDock& _dock, Fight::DockState,
                                        Fight::DockState _newDockState) {
    // Of all the state changes of squadron and weapon docks, only the end of an undeployment is
    // passed on.
    if (_newDockState == Fight::DockState::undeployed) OnDockUndeployed.Raise(_dock);
}

void BattleshipState::CallOnDockUndeployed(Fight::IDock& _dock) {
    OnDockUndeployed.Raise(_dock);
}

void BattleshipState::OnSupportDockStateChangeCb(Fight::IDock& _dock, Fight::DockState, Fight::DockState) {
    const BattleshipRoom room = Fight::DockTypeExtension::GetSupportedRoom(_dock.GetDockType());
    NotifyRoomStateChange(room);
    // A change in one support dock may alter what the officers beside it can copy, so each officer
    // docked in the same room is asked to refresh, whatever the old and new states are.
    ForEachSupportDock(
        [](Fight::IDock& _supportDock) {
            if (auto* officer = dynamic_cast<Fight::IDeployableOfficer*>(_supportDock.CurrentDeployable())) {
                officer->TryRefreshCopyCat();
            }
        },
        room);
}

void BattleshipState::OnDeployableDiedCb(Fight::IDock& _dock, Fight::AbstractDeployable& _deadDeployable) {
    if (auto* squadron = dynamic_cast<Fight::IDeployableSquadron*>(&_deadDeployable)) {
        if (Fight::ISquadronUnit* unit = squadron->Squadron()) {
            // The one-time exemption is read before the next line clears it. It is cleared even if
            // the ability alone would have spared the dock, so it never lasts beyond one death.
            const bool spared =
                unit->HasAbility(Fight::HcoAbilityName::IsolatedSystems) || unit->PreventNextDockLock();
            unit->SetPreventNextDockLock(false);
            if (spared) return;
        }
    }
    // Reached by squadrons that were not spared, and by deployables that are not squadrons or have
    // no unit.
    ApplyDockLock(_dock);
}

void BattleshipState::OnCheckForDefeatCb(PlayerStatus::BattleshipLife& _life, int) {
    // The defeat is raised only when someone listens, and then nothing else happens. Otherwise,
    // and whenever the ship survives the loss of a hull part, the lock counts of the squadron
    // docks start again from zero.
    if (!_life.IsAlive() && OnDefeated.HandlerCount() > 0) {
        OnDefeated.Raise(*this);
        return;
    }
    for (const DockPtr& dock : squadronDocks) dock->ResetLockCount();
}

void BattleshipState::AddInhibitedFights(int _amount) {
    inhibitedFightLeft += _amount;
    OnInhibitedFightChanged.Raise();
}

void BattleshipState::RemoveInhibitedFights(int _amount) {
    if (_amount <= 0) Engine::PlatformLog::Assert("RemoveInhibitedFights: value should be positive");
    // The count never falls below zero: with 2 left, removing 5 gives 0.
    inhibitedFightLeft = std::max(0, inhibitedFightLeft - _amount);
    OnInhibitedFightChanged.Raise();
}

// ---------------------------------------------------------------------------------------------
// Attributes and modifiers

void BattleshipState::AddAttributeModifier(std::string_view _key, const void* _source,
                                           BattleshipAttributeType _attributeName,
                                           Tools::AttributeModifierType _type, float _value,
                                           float _duration) {
    attributes.AddModifier(_key, _source, _attributeName, _type, _value, _duration);
}

bool BattleshipState::HasAttributeModifierFrom(std::string_view _key, const void* _source) const {
    return attributes.HasModifierFrom(_key, _source);
}

void BattleshipState::RemoveAttributeModifierFrom(std::string_view _key, const void* _source) {
    attributes.RemoveModifierFrom(_key, _source);
}

void BattleshipState::RefreshDockedSquadronsWreckedLife() {
    // Only squadrons linked to a dock are refreshed here, and before the first rebuild there is
    // nothing to do.
    if (!deployableSquadrons.built) return;
    for (const auto& deployable : deployableSquadrons.items) {
        if (deployable->HasLinkedDock()) deployable->RefreshWreckedLife();
    }
}

void BattleshipState::AddWeaponsModifier(std::string_view _key, const void* _source,
                                         Fight::WeaponAttributes _attributeName,
                                         Tools::AttributeModifierType _type, float _value, float _duration) {
    // The modifier is stored twice: in the ship's own set, from which weapons wrapped later take
    // it, and on each weapon that exists now. The removals below touch both places too, otherwise
    // a weapon would keep an effect the ship has lost, or a new one would gain it back.
    weaponsAttributes.AddModifier(_key, _source, _attributeName, _type, _value, _duration);
    for (const auto& deployable : deployableWeapons.items) {
        deployable->WeaponAttributesSet().AddModifier(_key, _source, _attributeName, _type, _value,
                                                      _duration);
    }
    if (_key == kOfficerWeaponBoost) NotifyRoomStateChange(BattleshipRoom::Weapons);
}

void BattleshipState::RemoveWeaponsModifiersFrom(std::string_view _key,
                                                 Fight::WeaponAttributes _attributeName,
                                                 const void* _source) {
    // This form removes one attribute's modifiers for the key and source, while the one without an
    // attribute removes all that they have set.
    weaponsAttributes.RemoveModifierFrom(_key, _attributeName, _source);
    for (const auto& deployable : deployableWeapons.items) {
        deployable->WeaponAttributesSet().RemoveModifierFrom(_key, _attributeName, _source);
    }
    if (_key == kOfficerWeaponBoost) NotifyRoomStateChange(BattleshipRoom::Weapons);
}

void BattleshipState::RemoveWeaponsModifiersFrom(std::string_view _key, const void* _source) {
    weaponsAttributes.RemoveModifierFrom(_key, _source);
    for (const auto& deployable : deployableWeapons.items) {
        deployable->WeaponAttributesSet().RemoveModifierFrom(_key, _source);
    }
    if (_key == kOfficerWeaponBoost) NotifyRoomStateChange(BattleshipRoom::Weapons);
}

bool BattleshipState::HasWeaponsModifiersFrom(std::string_view _key, const void* _source,
                                              Fight::WeaponAttributes _attributeName) const {
    // Queries read the ship's set only, so they also answer correctly when no weapon is aboard.
    return weaponsAttributes.HasModifier(_key, _source, _attributeName);
}

bool BattleshipState::HasWeaponsModifiersFrom(std::string_view _key, const void* _source) const {
    return weaponsAttributes.HasModifierFrom(_key, _source);
}

void BattleshipState::ApplyWeaponModifiersTo(Fight::IDeployableWeapon& _deployableWeapon) const {
    _deployableWeapon.WeaponAttributesSet().AddModifiersFrom(weaponsAttributes);
}

float BattleshipState::GetSquadronMaxLifeFactor() const {
    const Configuration* configuration = GameConfig::Configuration();
    // Without the mutator or a configuration the factor is 1, which leaves a squadron's maximum
    // life as it is.
    if (configuration == nullptr || !HasAuxiliarySystemType(AuxiliarySystemType::MutatorHouseas)) return 1.0f;
    return configuration->AuxiliarySystemsConfig().MutatorASLifePercent();
}

int BattleshipState::MinPossibleRefuel() const {
    const int level = upgradeModel == nullptr ? 0 : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::Refuel);
    // Any Refuel level gives a minimum of 1, and higher levels don't raise it. Without an upgrade
    // model the level counts as 0, here and in the two maxima below.
    return level > 0 ? 1 : 0;
}

int BattleshipState::MaxPossibleBaseRefuel() const {
    const Configuration* configuration = GameConfig::Configuration();
    const int level = upgradeModel == nullptr ? 0 : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::Refuel);
    // Level 0 is still looked up in the configuration, so a ship without the upgrade gets what is
    // configured for that level. Only a missing configuration gives 0 directly.
    return configuration == nullptr ? 0
                                    : configuration->UpgradeConfiguration().GetMaxPossibleBaseRefuel(level);
}

int BattleshipState::MaxPossibleAdditionalRefuel() const {
    const Configuration* configuration = GameConfig::Configuration();
    const int level = upgradeModel == nullptr ? 0 : upgradeModel->GetUpgradeCurrentLevel(UpgradeType::Refuel);
    return configuration == nullptr
               ? 0
               : configuration->UpgradeConfiguration().GetMaxPossibleAdditionalRefuel(level);
}

}  // namespace Velmora::PlayerStatus
