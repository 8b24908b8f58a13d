/*
 * Builds a battleship from its definition and fills its roster with seeded rolls. The static
 * creators make the object and pass it to InitFromDef, which sets up life, mutator, heat and
 * upgrades in a fixed order. A new battleship then rolls weapons, officers, squadrons and
 * auxiliary systems from one shared randomizer, so the order of the rolls decides what a seed
 * produces. A saved one stops before the rolls, with empty rosters. Enemies are further shaped by
 * the run's difficulty, which caps docks, bars weapons, scales life and decides how many squadrons
 * arrive wrecked.
 */
#include "2_rules/playerstatus/BattleshipState.h"

#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include "1_foundation/definitions/AuxSysGenerator.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/DockTypeExtension.h"
#include "2_rules/playerstatus/FightFlowFactory.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/ISquadronUnit.h"
#include "2_rules/profile/ICurrentProfile.h"

#include <algorithm>
#include <cmath>

namespace Velmora::PlayerStatus {

namespace {

constexpr std::string_view kOfficerWeaponBoost = "officer-weapon-boost";
// The rooms that get a heat value and a support dock entry; None and All are left out.
constexpr BattleshipRoom kRooms[] = {BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                     BattleshipRoom::Weapons};

// Null outside a run, so each caller needs a path that works without difficulty settings.
const DifficultyConfiguration* CurrentDifficultyConfiguration() {
    const ICurrentRun* run = CurrentRun::Get();
    return run == nullptr ? nullptr : run->CurrentDifficultyConfiguration();
}

Difficulty CurrentDifficulty() {
    const ICurrentRun* run = CurrentRun::Get();
    return run == nullptr ? Difficulty::None : run->CurrentDifficulty();
}

// Comma-separated ToString of pointer-like items, used in the assert messages about failed rolls.
// The items must not be null.
template <class Items>
std::string JoinIds(const Items& _items) {
    std::string text;
    for (const auto& item : _items) {
        if (!text.empty()) text += ",";
        text += item->ToString();
    }
    return text;
}

}  // namespace

// One list shared by every battleship. ComputeMints clears and refills it, so it holds the plan of
// the last battleship that went through there, and it must be read before another one is
// generated.
std::vector<int>& BattleshipState::MintCountPerWave() {
    static std::vector<int> mintCountPerWave;
    return mintCountPerWave;
}

// Factors start at 1 so that they leave a value unchanged when multiplied in.
BattleshipState::BattleshipState() {
    attributes.SetBaseValue(BattleshipAttributeType::dockLockTimeFactor, 1.0f);
    attributes.SetBaseValue(BattleshipAttributeType::wreckedLifeFactor, 1.0f);
    weaponsAttributes.SetBaseValue(Fight::WeaponAttributes::ReloadSpeedFactor, 1.0f);
    weaponsAttributes.SetBaseValue(Fight::WeaponAttributes::HeatFactor, 1.0f);
    weaponsAttributes.SetBaseValue(Fight::WeaponAttributes::EffectLastingFactor, 1.0f);
    tmpRoomBuffer.reserve(8);
}

// Defined here, where the headers of BattleshipLife and UpgradeModel are included, so the owned
// objects are destroyed as complete types.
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
    // The shared pointer must exist before InitFromDef runs: the roster fills hand
    // weak_from_this().lock() to each weapon and squadron, and that would be null without an
    // owner.
    auto state = std::make_shared<BattleshipState>();
    state->InitFromDef(_battleshipDef, _team, _randomizer, _completeInitialization, _loadedDifficulty);
    return state;
}

// Runs the full initialization, rolls included, under the current run's difficulty. Starting
// officers are the exception: for the player's team they are rolled only in confined mode.
std::shared_ptr<BattleshipState> BattleshipState::CreateInitialPlayerBattleship(
    const Fight::BattleshipDefinition* _battleshipDef, Tools::SeededRandomizer& _randomizer) {
    return CreateFromDefinition(_battleshipDef, PlayerStatus::Team::player, _randomizer, true,
                                CurrentDifficulty());
}

std::shared_ptr<BattleshipState> BattleshipState::CreateSavedPlayerBattleship(
    const Fight::BattleshipDefinition* _battleshipDef, Difficulty _loadedDifficulty) {
    // Just fills the parameter: with complete initialization off, InitFromDef returns before
    // anything is rolled.
    Tools::SeededRandomizer randomizer(-1, 0);
    return CreateFromDefinition(_battleshipDef, PlayerStatus::Team::player, randomizer, false,
                                _loadedDifficulty);
}

void BattleshipState::InitFromDef(const Fight::BattleshipDefinition* _battleshipDef, PlayerStatus::Team _team,
                                  Tools::SeededRandomizer& _randomizer, bool _completeInitialization,
                                  Difficulty _loadedDifficulty) {
    if (_battleshipDef == nullptr) {
        Engine::PlatformLog::Assert("trying to create Battleship state from a null definition!");
        return;
    }
    // The side comes first because later steps branch on it, among them the upgrade caps, the
    // officer and squadron fills and the life scaling.
    team = _team;
    attributes.SetBaseValue(BattleshipAttributeType::dockLockTimeFactor, 1.0f);
    attributes.SetBaseValue(BattleshipAttributeType::wreckedLifeFactor, 1.0f);

    battleshipDef = _battleshipDef;
    battleShipId = _battleshipDef->Id();

    // The life object must exist before the mutator is activated and before the defeat callback is
    // subscribed. Init gives it a single full bar.
    battleshipLife = std::make_unique<PlayerStatus::BattleshipLife>();
    structuresLife = _battleshipDef->StructuresLife();
    battleshipLife->Init(structuresLife, team);

    if (!_battleshipDef->Mutator().empty()) SetMutator(_battleshipDef->Mutator(), 0);

    // The callback captures this, so the subscription is held in a member of the same object.
    defeatSubscription = battleshipLife->OnHullPartDestroyed.Subscribe(
        [this](PlayerStatus::BattleshipLife& _life, int _broken) { OnCheckForDefeatCb(_life, _broken); });

    weapons.clear();
    officers.clear();
    squadrons.clear();

    const Configuration* configuration = GameConfig::Configuration();
    // Heat capacity at upgrade level 0, or 0 when no configuration is loaded.
    const float maxHeat = configuration == nullptr
                              ? 0.0f
                              : static_cast<float>(configuration->UpgradeConfiguration().GetMaxHeat(0));
    for (BattleshipRoom room : kRooms) {
        // Indexing alone creates the room's entry, empty by default.
        supportDocksByRoom[room];
        maxHeatByRoom[room] = maxHeat;
        heatByRoom[room] = 0.0f;
    }

    const SerializableUpgradeState upgrades = AdaptAndGetUpgradesFromDifficulty(_battleshipDef);

    // The saved path ends here with empty rosters. The definition's upgrades are not loaded into
    // the model, and neither the difficulty's life scaling nor the starting auxiliary systems are
    // applied.
    if (!_completeInitialization) {
        RebuildAllDeployableLists();
        InstantiateUpgradeModel(_loadedDifficulty);
        return;
    }

    // The three fills draw from the same randomizer, so swapping them changes the result of every
    // seed. The squadron fill also needs the adapted upgrades, because the squadron dock level
    // sets the wave size.
    FillWeaponsFromDef(*_battleshipDef, _randomizer);
    FillOfficersFromDef(*_battleshipDef, _randomizer);
    FillSquadronsFromDef(*_battleshipDef, _randomizer, upgrades);
    RebuildAllDeployableLists();
    InstantiateUpgradeModel(_loadedDifficulty);
    // The level handler is already connected by InstantiateUpgradeModel at this point. A
    // definition without upgrades loads an empty list.
    upgradeModel->LoadFromData(upgrades.items.value_or(std::vector<SerializableUpgradeItemState>{}));

    // Runs after the upgrades are loaded, so the new maximum reaches each bar present by then. In
    // the run's last system a fixed life per bar replaces the definition's value. Elsewhere the
    // value is scaled, rounded and held to at least 1: 50 at a factor of 1.25 is 62.5 and becomes
    // 63.
    if (team == PlayerStatus::Team::enemy) {
        if (const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration()) {
            const ICurrentRun* run = CurrentRun::Get();
            const bool lastSystem = run != nullptr && run->IsLastSystemOfRun();
            // A scaled life is kept in whole points, so a full bar reads the same as its maximum.
            structuresLife = lastSystem
                                 ? static_cast<float>(difficulty->LastBossLifePerBar())
                                 : std::max(1.0f, std::round(structuresLife * difficulty->EnemyLifeFactor()));
            battleshipLife->SetMaxLifeToAllHullPart(structuresLife);
        }
    }

    const auto& generators = _battleshipDef->StartingAuxiliarySystems();
    if (generators) AddAuxiliarySystems(_randomizer, std::span<const AuxSysGenerator>(*generators));
}

// Works on a copy of the definition's upgrades, so the shared definition keeps its levels. The
// copy is returned unadapted for the player's team, in confined mode, outside a run and when the
// definition lists no upgrades. It reads the team, which must be set beforehand.
SerializableUpgradeState BattleshipState::AdaptAndGetUpgradesFromDifficulty(
    const Fight::BattleshipDefinition* _battleshipDef) const {
    SerializableUpgradeState upgrades;
    if (_battleshipDef == nullptr) return upgrades;
    upgrades = _battleshipDef->Upgrades().value_or(SerializableUpgradeState{});
    if (GameConfig::GameInConfinedMode() || team != PlayerStatus::Team::enemy) return upgrades;
    const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration();
    const ICurrentRun* run = CurrentRun::Get();
    if (difficulty == nullptr || run == nullptr || !upgrades.items) return upgrades;

    // The caps can only lower a level: with a cap of 3, level 5 becomes 3 and level 2 stays.
    // Upgrades missing from the list are not added.
    const int squadronCap = difficulty->GetMaxSquadronDock(run->SectorNumber(), _battleshipDef->Faction());
    const int supportCap = difficulty->MaxSupportDock();
    for (SerializableUpgradeItemState& item : *upgrades.items) {
        switch (item.upgradeKey) {
            case UpgradeType::SquadronDock:
                item.upgradeLevel = std::min(squadronCap, item.upgradeLevel);
                break;
            case UpgradeType::SquadronsSupportDock:
            case UpgradeType::WeaponsSupportDock:
            case UpgradeType::HullSupportDock:
                item.upgradeLevel = std::min(supportCap, item.upgradeLevel);
                break;
            case UpgradeType::HullBar:
                // Replaces the level instead of capping it, so it may also rise. The count is
                // reduced by one because BattleshipLife::Init already supplies the first bar: 4
                // bars need level 3.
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
    // Drops the link to the old model before that model is replaced, then subscribes to the new
    // one.
    upgradeSubscription.Reset();
    upgradeModel = std::make_unique<PlayerStatus::UpgradeModel>(BattleshipDef(), _difficulty);
    upgradeSubscription =
        upgradeModel->OnLevelUpgraded().Subscribe([this](UpgradeItem& _item) { OnLevelUpgradedCb(_item); });
}

// The replacement is created first, so a failed creation leaves the current mutator active. Load
// receives the parameter before Activate, so the effect starts with its value in place.
void BattleshipState::SetMutator(std::string_view _key, int _param1) {
    // A key that names no mutator (the registry reports it) keeps the one in place.
    std::shared_ptr<AuxiliarySystem> created = AuxiliarySystemsList::CreateAuxiliarySystem(_key, *this);
    if (created == nullptr) return;
    if (mutator != nullptr) {
        // Never two mutators' effects at once.
        mutator->Deactivate();
        mutator.reset();
    }
    mutator = std::move(created);
    mutator->Load(_param1);
    mutator->Activate();
}

// A battleship whose definition cannot be found counts as no boss.
bool BattleshipState::IsBoss() const {
    const Fight::BattleshipDefinition* definition = BattleshipDef();
    return definition != nullptr && definition->IsBoss();
}

// Resolves the definition by id on first use and caches it, which a const method can do only
// through a mutable member. A failed lookup is not remembered, so each further call searches and
// warns again. Callers must handle null.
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
    const auto& generators = _battleshipDef.StartingWeapons();
    if (!generators) return;
    int position = 0;
    for (const WeaponGenerator& generator : *generators) {
        // Counts from 1 and serves the messages; skipped generators are counted too.
        ++position;
        const WeaponGeneratorItem* rolled = nullptr;
        // The first roll accepts only weapons that pass CanAddWeaponToEnemy. If that fails, the
        // roll is repeated without the filter, so the battleship may then carry a duplicate or a
        // forbidden weapon rather than none.
        bool success = generator.TryRoll(
            _randomizer, rolled,
            [this](const WeaponGeneratorItem& _item) { return CanAddWeaponToEnemy(_item.ItemKey()); }, true);
        if (!success) {
            Engine::PlatformLog::Assert("Unable to pick Weapon #" + std::to_string(position) + " from: " +
                                        generator.Name() + " items already rolled were: " + JoinIds(weapons));
            success = generator.TryRoll(_randomizer, rolled, nullptr, false);
        }
        if (!success || rolled == nullptr) {
            Engine::PlatformLog::Assert("Unable to roll anything for weapon #" + std::to_string(position) +
                                        " of " + _battleshipDef.Id());
            continue;
        }
        // A key without a definition is dropped here, before a weapon state is built on it.
        if (GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                         rolled->ItemKey()) == nullptr) {
            Engine::PlatformLog::Assert("Unable to find weapon def with id: " + rolled->ItemKey() +
                                        " for battleship: " + _battleshipDef.Id());
            continue;
        }
        // lock() yields null when no shared pointer owns this object, where shared_from_this would
        // throw.
        weapons.push_back(
            std::make_shared<BattleshipWeaponState>(rolled->ItemKey(), weak_from_this().lock()));
    }
}

// Rejects a weapon already aboard and, except for bosses, one the difficulty forbids. The team is
// not tested, so a player battleship's starting weapons pass through the same check.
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
    // Outside confined mode the player's battleship gets no officers from its definition.
    if (team != PlayerStatus::Team::enemy && !GameConfig::GameInConfinedMode()) return;
    // Stays empty for stubs and for definitions tagged as player, so their officers are added
    // without a faction.
    std::optional<FactionName> faction;
    if (!_battleshipDef.HasTag(Tools::Tag("player")) && !_battleshipDef.IsStub())
        faction = _battleshipDef.Faction();
    // The first fight of the story: the run's first sector while the profile is in chapter 1.
    const ICurrentRun* run = CurrentRun::Get();
    const ICurrentProfile* profile = CurrentProfile::Get();
    const bool firstFight = team == PlayerStatus::Team::enemy && run != nullptr && run->SectorNumber() == 1 &&
                            profile != nullptr && profile->ChapterNumber() == 1;

    const auto& generators = _battleshipDef.StartingOfficers();
    if (!generators) return;
    int position = 0;
    for (const OfficerGenerator& generator : *generators) {
        ++position;
        const OfficerGeneratorItem* rolled = nullptr;
        // Refuses officers already aboard, compared by definition id. As with weapons, a failed
        // roll is repeated without the filter.
        bool success = generator.TryRoll(
            _randomizer, rolled,
            [this](const OfficerGeneratorItem& _item) {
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
        // In the first fight a complex officer is swapped for the simpler alternative. The swap
        // comes after the roll, so this generator's draw is the same either way.
        std::string key = rolled->ItemKey();
        if (firstFight && std::find(complexOfficerKeys.begin(), complexOfficerKeys.end(), key) !=
                              complexOfficerKeys.end()) {
            key = std::string(complexOfficerAlternative);
        }
        AddOfficerFromDefKey(key, _randomizer, faction);
    }
}

// Decides how many squadrons arrive intact and spreads them over the waves, leaving the result in
// MintCountPerWave. The fraction of the expected number becomes a chance of one more: 9 squadrons
// at 0.5 with a factor of 1 give 4.5, so 4 and a 50% chance of a fifth.
void BattleshipState::ComputeMints(const Fight::BattleshipDefinition& _battleshipDef,
                                   Tools::SeededRandomizer& _randomizer,
                                   const SerializableUpgradeState& _upgrades) {
    const int docks = _upgrades.GetLevelForUpgradeItem(UpgradeType::SquadronDock);
    const int count = static_cast<int>(_battleshipDef.InitialSquadronsConfig().size());
    const DifficultyConfiguration* difficulty = CurrentDifficultyConfiguration();
    const float mintFactor = difficulty == nullptr ? 1.0f : difficulty->MintFactor();
    const float x = _battleshipDef.SquadronMintPercent() * static_cast<float>(count) * mintFactor;
    const float whole = std::floor(x);
    int mints = static_cast<int>(whole);
    if (_randomizer.TestPercent(x - whole)) ++mints;

    const Fight::FightDynamic dynamic = _battleshipDef.FightDynamic();
    // Balanced spreads over a fixed number of full waves, 9 squadrons on 3 docks making 3. The
    // other dynamics start with one wave and open another after each pass. Zero docks is handled
    // apart to avoid dividing by zero.
    int waves = dynamic != Fight::FightDynamic::Balanced ? 1 : (docks == 0 ? 0 : count / docks);
    std::vector<int>& perWave = MintCountPerWave();
    perWave.clear();
    while (mints > 0) {
        bool gave = false;
        // Each pass gives one mint per wave, starting from the last, up to the dock count. With 3
        // docks and 5 mints, three Balanced waves end as 1, 2, 2, while the growing form ends as
        // 2, 2, 1.
        for (int wave = waves - 1; wave >= 0 && mints > 0; --wave) {
            while (static_cast<int>(perWave.size()) <= wave) perWave.push_back(0);
            if (perWave[static_cast<std::size_t>(wave)] < docks) {
                ++perWave[static_cast<std::size_t>(wave)];
                --mints;
                gave = true;
            }
        }
        // A pass that places nothing means there are no docks or each Balanced wave is full.
        // Without this exit the loop would not end; the mints left over are dropped.
        if (!gave) break;
        if (dynamic != Fight::FightDynamic::Balanced) ++waves;
    }
    // The growing form favours the early waves, so reversing turns 2, 2, 1 into 1, 2, 2.
    if (dynamic == Fight::FightDynamic::StrongEnd) std::reverse(perWave.begin(), perWave.end());
}

// Walks the configured squadrons in order, cutting them into waves as long as the dock count. For
// each it rolls an entry within the wave's class caps, generates a definition if the entry is
// procedural, and decides whether it arrives wrecked. Player definitions skip the caps and the
// mint plan.
void BattleshipState::FillSquadronsFromDef(const Fight::BattleshipDefinition& _battleshipDef,
                                           Tools::SeededRandomizer& _randomizer,
                                           const SerializableUpgradeState& _upgrades) {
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
        // An empty plan gives -1, which the test below treats like 0: the first wave arrives
        // wrecked.
        mintsLeft = MintCountPerWave().empty() ? -1 : MintCountPerWave()[0];
    }
    // One dock allows no cruiser, 2 or 3 docks allow one, and 5 allow two. The church faction may
    // field one frigate more than that.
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
        // Only the first candidate's key is examined. On Easy the whole slot is skipped without
        // advancing the wave counters, so the next squadron takes its place; on Normal it arrives
        // wrecked.
        if (team == PlayerStatus::Team::enemy && !configuration.squadronDatas.empty() &&
            configuration.squadronDatas[0].ToString().find("vanguard") != std::string::npos) {
            if (currentDifficulty == Difficulty::Easy) continue;
            forcedWreck = currentDifficulty == Difficulty::Normal;
        }

        const bool cruisersAllowed = playerDefinition || cruisersInWave < cruiserCap;
        const bool frigatesAllowed = playerDefinition || frigatesInWave < frigateCap;
        const bool superLongRangeAllowed = playerDefinition || superLongRangeInWave < superLongRangeCap;
        // The caps are captured as they stand before this roll. Entries without a definition are
        // refused for player battleships as well.
        const Fight::SquadronConfigurationData* entry =
            configuration.RollSquadron(_randomizer, [&](const Fight::SquadronConfigurationData& _data) {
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
            // Seeds follow from the profile's prototype seed, so the same profile gets the same
            // prototypes. Up to 100 draws look for a first ability no earlier prototype has; after
            // that the last draw is kept. Each draw is made from the previous one, which generated
            // still owns during the call.
            if (playerDefinition) {
                int draws = 0;
                for (int i = 0; i < 100; ++i) {
                    generated =
                        current->CreateRandomSquadronDefinition(prototypeOffset + i + prototypeSeed, this);
                    current = generated.get();
                    ++draws;
                    const auto abilities = generated->Abilities();
                    if (abilities.empty() || !HasAlreadyPrototypeAbility(abilities[0])) break;
                }
                // Moves the next prototype on to unused seeds: after 3 draws from offset 0, it
                // starts at offset 3.
                prototypeOffset += draws;
            } else {
                // Enemies draw their seeds from the shared randomizer instead, redrawing up to 100
                // times while the first ability is Vanguard.
                for (int i = 0; i < 100; ++i) {
                    generated = current->CreateRandomSquadronDefinition(_randomizer.IntValue(), this);
                    current = generated.get();
                    if (IsSquadronAllowedForEnemy(*generated)) break;
                }
            }
            // The local owner ends with this block while the raw definition pointer is used below,
            // so the generated definition is handed over to be kept.
            if (generated != nullptr) {
                definition = generated.get();
                KeepGeneratedDefinition(generated);
            }
        }

        bool wrecked = forcedWreck || entry->isWrecked;
        // Once the wave's mints are used up, the rest of the wave is wrecked. A squadron
        // configured as a wreck does not spend one.
        if (mintsUsed) {
            if (mintsLeft < 1) {
                wrecked = true;
            } else if (!entry->isWrecked) {
                --mintsLeft;
            }
        }

        if (definition->Type() == Fight::SquadronType::cruiser) ++cruisersInWave;
        if (definition->Type() == Fight::SquadronType::frigate) ++frigatesInWave;

        // The squadron filling the last dock closes the wave: with 3 docks, the third one loads
        // the next wave's mints and clears the class counters. A wave beyond the plan gets 0
        // mints.
        if (indexInWave + 1 < docks) {
            ++indexInWave;
            if (definition->HasTag(superLongRangeTag)) ++superLongRangeInWave;
        } else {
            ++wave;
            const std::vector<int>& perWave = MintCountPerWave();
            mintsLeft = wave < static_cast<int>(perWave.size()) ? perWave[static_cast<std::size_t>(wave)] : 0;
            indexInWave = 0;
            superLongRangeInWave = 0;
            cruisersInWave = 0;
            frigatesInWave = 0;
        }

        squadrons.push_back(
            std::make_shared<SquadronState>(*definition, weak_from_this().lock(), wrecked, Engine::Guid()));
    }
}

// Looks at the first ability alone, whereas HasVanguard searches the full list.
bool BattleshipState::IsSquadronAllowedForEnemy(const Fight::SquadronDefinition& _definition) const {
    const auto abilities = _definition.Abilities();
    return abilities.empty() || abilities[0] != Fight::HcoAbilityName::Vanguard;
}

// Compares only procedural squadrons, by first ability. The fill calls this before adding the new
// squadron, so a prototype is never compared with itself.
bool BattleshipState::HasAlreadyPrototypeAbility(Fight::HcoAbilityName _prototypeAbility) const {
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

// Neither roll has a filter, so repeated systems are not screened out here. A generator that
// yields nothing, or a key without a definition, is reported and skipped, and the remaining ones
// still run.
void BattleshipState::AddAuxiliarySystems(Tools::SeededRandomizer& _randomizer,
                                          std::span<const AuxSysGenerator> _auxSystemGenerators) {
    int index = 0;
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
        const auto* definition = GameConfig::GetDefinition<AuxiliarySystemDefinition>(
            DatabaseType::AuxiliarySystems, rolled->ItemKey());
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Unable to find AuxiliarySystemDefinition def for AuxSysDef \"" +
                                        rolled->ItemKey() + "\" of battleshipDef \"" + battleShipId + "\"");
            continue;
        }
        // The system is added by its definition's type, not by the rolled key, which is why the
        // definition must be found first.
        AddAuxiliarySystem(definition->Type());
    }
}

}  // namespace Velmora::PlayerStatus
