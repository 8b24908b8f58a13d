/*
 * Settles what a fight is made of: the fight itself, the enemy ship and its look, the
 * battleground, the environment and the reward. A descriptor starts from fight data text, split
 * into checked tags, or from a given definition; both ways end by rolling the environment, which
 * already tries to pick the fight and the battleground. The enemy ship and its look are picked
 * when first needed and then kept, while rewards are computed anew on request. Getters call the
 * ones they rest on, so whatever steers a pick must be set before it. Separate child randomizers
 * keep one kind of pick from shifting another.
 */
#include "2_rules/playerstatus/FightDescriptor.h"

#include "2_rules/playerstatus/IPlayerBattleship.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterOperator.h"

#include <array>
#include <utility>

namespace Velmora::PlayerStatus {

namespace {

// RollEnvironment takes its upper bound from the size of this table, so it must keep one row for
// every environment, and the enum must stay numbered without gaps from None = 0.
constexpr std::array<std::pair<std::string_view, Fight::EnvironmentType>, 4> environmentNames{{
    {"None", Fight::EnvironmentType::None},
    {"Meteor", Fight::EnvironmentType::Meteor},
    {"ElectorMagneticStorm", Fight::EnvironmentType::ElectorMagneticStorm},
    {"SpaceInstability", Fight::EnvironmentType::SpaceInstability},
}};
constexpr std::array<std::pair<std::string_view, Fight::CriticalEffectType>, 3> criticalNames{{
    {"damages", Fight::CriticalEffectType::damages},
    {"breach", Fight::CriticalEffectType::breach},
    {"fire", Fight::CriticalEffectType::fire},
}};
// Fight data must spell a name exactly as it stands here, "easieast" included; the matching value
// is passed to the run as a number when the fight is picked.
constexpr std::array<std::pair<std::string_view, FightRelativeDifficulty>, 5> difficultyNames{{
    {"easieast", FightRelativeDifficulty::easieast},
    {"easier", FightRelativeDifficulty::easier},
    {"normal", FightRelativeDifficulty::normal},
    {"harder", FightRelativeDifficulty::harder},
    {"hardest", FightRelativeDifficulty::hardest},
}};

// Compares letter for letter, case included: "Meteor" is found among the environments, "meteor"
// gives nullopt and so gets its tag rejected.
template <class T, std::size_t N>
std::optional<T> Find(const std::array<std::pair<std::string_view, T>, N>& _table, std::string_view _name) {
    for (const auto& [name, value] : _table)
        if (name == _name) return value;
    return std::nullopt;
}

// Searches on from the place of the last cut, so a match formed across the seam before it stays:
// removing "ab" from "aabb" leaves "ab". _what must not be empty, since an empty text is found
// again at the same place and the loop would not end.
std::string RemoveAll(std::string _text, std::string_view _what) {
    for (std::size_t at = _text.find(_what); at != std::string::npos; at = _text.find(_what, at))
        _text.erase(at, _what.size());
    return _text;
}

// The battleground filter of a fight data tag names a battleground filter that picks something;
// the trial pick has a randomizer of its own and changes nothing.
bool BattlegroundFilterIsValid(const std::string& _filterId) {
    const auto* filter = GameConfig::GetDefinition<TagFilterDefinition>(DatabaseType::TagFilters, _filterId);
    if (filter == nullptr || filter->DatabaseType() != DatabaseType::Battlegrounds) {
        Engine::PlatformLog::Assert("Tag Filter with id '" + _filterId +
                                    "' is not linked to a valid Tag Filter Definition");
        return false;
    }
    Tools::SeededRandomizer trial(-1);
    // Null means that the filter matches nothing. Rejecting the tag here tells the author about
    // it; otherwise ForcedBattlegroundDefinition would come back empty and the usual battleground
    // choice would quietly take over.
    if (GameConfig::GetDefinitionFromFilterId<BattlegroundDefinition>(DatabaseType::Battlegrounds, _filterId,
                                                                      trial) == nullptr) {
        Engine::PlatformLog::Assert("Tag filter with Id: '" + _filterId +
                                    "' does not return any Battleground Definition. Check filter!");
        return false;
    }
    return true;
}

}  // namespace

// The tags must be applied before the environment is rolled: the roll picks the fight and the
// battleground, and these picks read the difficulty, cosmetic and battleground the tags have set.
FightDescriptor::FightDescriptor(Tools::SeededRandomizer& _randomizer, std::string_view _fightData) {
    DrawChildRandomizers(_randomizer);
    const std::vector<Tools::Tag> tags = StringToTagList(_fightData);
    forcedEnemyCosmeticName = ExtractFactionNameFromFightData(tags);
    for (const Tools::Tag& tag : tags) ApplyTag(tag);
    RollEnvironment();
}

// A null definition leaves the fight to be picked from the run, as with fight data. The cosmetic
// name is stored before the roll at the end because that pick is filtered by it; an invalid name
// is reported and left out.
FightDescriptor::FightDescriptor(Tools::SeededRandomizer& _randomizer,
                                 const Fight::FightDefinition* _fightDefinition,
                                 std::string_view _enemyCosmeticName, bool _playerIsReady, bool _enemyIsReady,
                                 const std::vector<Fight::CriticalEffectType>* _criticalsForPlayer,
                                 const std::vector<Fight::CriticalEffectType>* _criticalsForEnemy)
    : fightDefinition(_fightDefinition) {
    DrawChildRandomizers(_randomizer);
    if (!_enemyCosmeticName.empty()) {
        if (FactionNameExtensions::IsValid(_enemyCosmeticName))
            forcedEnemyCosmeticName = std::string(_enemyCosmeticName);
        else
            Engine::PlatformLog::Assert("Forced enemy cosmetic name " + std::string(_enemyCosmeticName) +
                                        " is not valid.");
    }
    SetFightersReadyness(_playerIsReady, _enemyIsReady);
    // A null list leaves the member as it is. The lists are copied, so the caller's vectors need
    // not outlive the call.
    if (_criticalsForPlayer != nullptr) startingCriticalsEffectsForPlayer = *_criticalsForPlayer;
    if (_criticalsForEnemy != nullptr) startingCriticalsEffectsForEnemy = *_criticalsForEnemy;
    RollEnvironment();
}

// Runs first in both constructors, since the environment roll already draws from several of these.
// With a child for each purpose, one more draw for the reward does not move the battleground pick.
// The numbers tie a purpose to its child, so exchanging or reusing them can change the fight a
// given seed leads to.
void FightDescriptor::DrawChildRandomizers(Tools::SeededRandomizer& _randomizer) {
    fightRandomizer = _randomizer.CreateChild(0);
    environmentRandomizer = _randomizer.CreateChild(1);
    rewardRandomizer = _randomizer.CreateChild(2);
    fightDefRandomizer = _randomizer.CreateChild(3);
    enemyBattleshipRandomizer = _randomizer.CreateChild(4);
    enemyCosmeticRandomizer = _randomizer.CreateChild(5);
    battlefieldRandomizer = _randomizer.CreateChild(6);
}

// Expects a tag that FightDataParamIsValid has accepted: the parse results are dereferenced
// unchecked, and an unknown name would dereference an empty optional. A new key has to be added in
// both places. Critical tags add up, so two "player-critical=fire" tags store two entries, while a
// repeated "difficulty" keeps the last value.
void FightDescriptor::ApplyTag(const Tools::Tag& _tag) {
    const std::string& key = _tag.Id();
    const std::string& value = _tag.SpecifiedValue();
    if (key == "battleground") {
        forcedBattlegroundFilterId = "battleground-" + value;
    } else if (key == "player-critical") {
        startingCriticalsEffectsForPlayer.push_back(*ParseCriticalEffectType(value));
    } else if (key == "enemy-critical") {
        startingCriticalsEffectsForEnemy.push_back(*ParseCriticalEffectType(value));
    } else if (key == "env") {
        environmentType = *ParseEnvironmentType(value);
    } else if (key == "difficulty") {
        relativeDifficulty = *ParseRelativeDifficulty(value);
    } else if (key == "ambushing") {
        SetPlayerIsAmbushing();
    } else if (key == "ambushed") {
        SetPlayerIsAmbushed();
    } else if (key == "cosmetic") {
        forcedEnemyCosmeticName = value;
    }
}

void FightDescriptor::RollEnvironment() {
    // Both calls pick and store their result if it isn't settled yet, so constructing a descriptor
    // already draws for the fight and, unless the fight brings its own battleground, for that too.
    // Without a run both may be null, and the tag tests below then count as false.
    const Fight::FightDefinition* fight = FightDefinition();
    const Velmora::BattlegroundDefinition* battleground = BattlegroundDefinition();
    const bool isBoss = fight != nullptr && fight->HasTag(Tools::Tag("boss"));
    const bool hasTurrets = battleground != nullptr && battleground->HasTag(Tools::Tag("turrets"));
    const bool noEnvironment = battleground != nullptr && battleground->HasTag(Tools::Tag("env=none"));
    // The chance test always draws, so the environment randomizer moves the same in every fight.
    const Configuration* configuration = GameConfig::Configuration();
    const bool hasEnvironment =
        configuration != nullptr
            ? configuration->FightConfiguration().RollHasEnvironment(environmentRandomizer)
            : environmentRandomizer.TestPercent(0.0f);
    // Any one of these reasons is enough to leave environmentType at the value it had before the
    // roll.
    if (isBoss || hasTurrets || noEnvironment || !hasEnvironment) return;
    // The lower bound 1 skips None, which is 0, so a fight that passed the chance test does not
    // end up in calm space.
    environmentType = static_cast<Fight::EnvironmentType>(
        environmentRandomizer.Range(1, static_cast<int>(environmentNames.size())));
}

// An override wins over a definition already picked and replaces the stored one. Otherwise the
// stored definition is returned, or one is asked from the run. A null result isn't remembered as
// an answer, so the next call asks again.
const Fight::FightDefinition* FightDescriptor::FightDefinition() {
    if (fightDefinitionOverride != nullptr) {
        fightDefinition = fightDefinitionOverride;
        return fightDefinition;
    }
    if (fightDefinition != nullptr) return fightDefinition;
    IPlayerRun* run = IPlayerRun::Get();
    if (run == nullptr) return nullptr;
    std::unique_ptr<Tools::TagFilter> filter = BuildFactionFilterForFight();
    fightDefinition = run->GetFightDefinitionFromFilter(filter.get(), fightDefRandomizer,
                                                        static_cast<int>(relativeDifficulty));
    // No fight fits both the faction and the difficulty: ask once more with a filter that has no
    // conditions and a relative difficulty of 0, so that some fight is found if the run can offer
    // one.
    if (fightDefinition == nullptr) {
        std::unique_ptr<Tools::TagFilter> empty = Tools::TagFilter::And({});
        fightDefinition = run->GetFightDefinitionFromFilter(empty.get(), fightDefRandomizer, 0);
    }
    return fightDefinition;
}

// Outside confined mode the call is reported, yet the override is still set.
void FightDescriptor::SetFightDefinitionOverride(const Fight::FightDefinition* _definition) {
    if (!GameConfig::GameInConfinedMode())
        Engine::PlatformLog::Assert("Should not try to overridFightDefinition if not in confined mode");
    fightDefinitionOverride = _definition;
}

// Stores the id and looks the definition up on each call. The fight is settled first because it
// holds the ships to choose from; if it names none, null is returned and the next call tries
// again.
const Fight::BattleshipDefinition* FightDescriptor::EnemyBattleshipDefinition() {
    if (!enemyBattleshipDefinitionId) {
        const Fight::FightDefinition* fight = FightDefinition();
        if (fight == nullptr) {
            Engine::PlatformLog::Assert("FightDefinition must not be null");
            return nullptr;
        }
        const std::optional<std::string> faction = EnemyFactionName();
        std::optional<std::string> id = fight->GetBattleshipDefinitionIdFromFaction(
            enemyBattleshipRandomizer,
            faction ? std::optional<std::string_view>(*faction) : std::optional<std::string_view>());
        // The fight has no ship for that faction, so take one without regard to faction; the enemy
        // may then belong to another faction than the constrained one.
        if (!id) id = fight->GetBattleshipDefinitionIdFromFaction(enemyBattleshipRandomizer, std::nullopt);
        enemyBattleshipDefinitionId = std::move(id);
        if (!enemyBattleshipDefinitionId) return nullptr;
    }
    return GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships,
                                                                  *enemyBattleshipDefinitionId);
}

// Null drops the stored id, and the next request picks a ship again from the fight. Cosmetics that
// EnemyCosmetics has already picked stay as they are, so a ship has to be set before they are
// first requested.
void FightDescriptor::SetEnemyBattleshipDefinition(const Fight::BattleshipDefinition* _definition) {
    if (_definition == nullptr)
        enemyBattleshipDefinitionId.reset();
    else
        enemyBattleshipDefinitionId = _definition->Id();
}

// The separate flag lets a null cosmetic count as a finished pick; testing the pointer would draw
// again on each call. A missing enemy ship does not set the flag, so that case is tried again
// later.
const Fight::BattleshipCosmeticsDefinition* FightDescriptor::EnemyCosmetics() {
    if (enemyCosmeticsPicked) return enemyCosmetics;
    const Fight::BattleshipDefinition* enemy = EnemyBattleshipDefinition();
    if (enemy == nullptr) return nullptr;
    const std::optional<std::string> faction = EnemyFactionName();
    enemyCosmetics =
        enemy->GetCosmeticFromFaction(enemyCosmeticRandomizer, faction ? *faction : std::string());
    enemyCosmeticsPicked = true;
    return enemyCosmetics;
}

// Null when no battleground tag was given. The filter may match several battlegrounds; the first
// pick is kept so that later calls agree with it.
const Velmora::BattlegroundDefinition* FightDescriptor::ForcedBattlegroundDefinition() {
    if (forcedBattlegroundDefinition == nullptr && forcedBattlegroundFilterId)
        forcedBattlegroundDefinition = GameConfig::GetDefinitionFromFilterId<Velmora::BattlegroundDefinition>(
            DatabaseType::Battlegrounds, *forcedBattlegroundFilterId, battlefieldRandomizer);
    return forcedBattlegroundDefinition;
}

// Tries the sources from the most to the least specific: the battleground tag, the fight's own
// battleground, then the run's pick. For the last, a pirate mutator on either ship selects the
// pirate filter; the enemy ship is looked up just when the player's doesn't already decide it.
const Velmora::BattlegroundDefinition* FightDescriptor::BattlegroundDefinition() {
    if (battlegroundDefinition != nullptr) return battlegroundDefinition;
    const Velmora::BattlegroundDefinition* battleground = ForcedBattlegroundDefinition();
    if (battleground == nullptr) {
        const Fight::FightDefinition* fight = FightDefinition();
        if (fight != nullptr) battleground = fight->BattlegroundDefinition();
    }
    if (battleground == nullptr) {
        IPlayerRun* run = IPlayerRun::Get();
        if (run == nullptr) return nullptr;
        bool pirate = false;
        if (IPlayerResources* player = run->CurrentPlayerState();
            player != nullptr && player->PlayerBattleship() != nullptr)
            pirate = player->PlayerBattleship()->HasAuxiliarySystemType(AuxiliarySystemType::MutatorPirate);
        if (!pirate) {
            const Fight::BattleshipDefinition* enemy = EnemyBattleshipDefinition();
            pirate = enemy != nullptr && enemy->Mutator() == "MutatorPirate";
        }
        battleground = run->GetBattlegroundDefinitionFromFilterId(
            pirate ? "battleground-pirate" : "battleground", battlefieldRandomizer);
    }
    battlegroundDefinition = battleground;
    return battlegroundDefinition;
}

// A forced name comes back whole, suffixes included, and an empty one counts as none. In confined
// mode the run's point of interest has no say.
std::optional<std::string> FightDescriptor::GetConstrainedEnemyCosmeticName() const {
    if (forcedEnemyCosmeticName && !forcedEnemyCosmeticName->empty()) return forcedEnemyCosmeticName;
    if (GameConfig::GameInConfinedMode()) return std::nullopt;
    IPlayerRun* run = IPlayerRun::Get();
    if (run == nullptr) return std::nullopt;
    std::optional<std::string> id = run->CurrentPoiForegroundBattleshipId();
    if (!id) return std::nullopt;
    // For example, "foreground-battleship-abc-boss-damaged" becomes "abc-boss": the boss suffix
    // stays, as it is part of the cosmetic name, and is removed only where the faction is wanted.
    return RemoveAll(RemoveAll(*id, "foreground-battleship-"), "-damaged");
}

std::optional<std::string> FightDescriptor::GetConstrainedFactionName() const {
    std::optional<std::string> name = GetConstrainedEnemyCosmeticName();
    if (!name) return std::nullopt;
    return CleanCosmeticSuffixes(*name);
}

// Tutorial fights are free of the faction constraint, even when a cosmetic is forced. This needs
// the fight to be settled, so nothing that FightDefinition calls while picking may call this
// method.
std::optional<std::string> FightDescriptor::EnemyFactionName() {
    const Fight::FightDefinition* fight = FightDefinition();
    if (fight != nullptr && fight->HasTag(Tools::Tag("tutorial"))) return std::nullopt;
    return GetConstrainedFactionName();
}

// Uses GetConstrainedFactionName and not EnemyFactionName, which would call FightDefinition again
// and recurse without end while the fight is still being picked.
std::unique_ptr<Tools::TagFilter> FightDescriptor::BuildFactionFilterForFight() const {
    std::unique_ptr<Tools::TagFilterOperator> filter = Tools::TagFilter::And({});
    // Lets through fights that carry no faction tag as well as those of the wanted faction.
    // Without a constraint the filter stays empty.
    if (const std::optional<std::string> faction = GetConstrainedFactionName())
        filter->AddFilter(Tools::TagFilter::FromString("!faction || faction=" + *faction));
    return Tools::TagFilterOperator::ExtractSimplified(std::move(filter));
}

// Nothing is stored: a further call draws again from rewardRandomizer and may give another reward,
// so a caller should ask once and keep the result.
Outcomes::OutcomeResult FightDescriptor::GetFightOutcomeResult() {
    IPlayerRun* run = IPlayerRun::Get();
    // Comes before the forced rewards, so in a hostile system that isn't the exit a victory yields
    // one fuel, whatever the fight's definition asks for.
    if (run != nullptr && run->CurrentSystemIsHostileAndNotExit()) {
        Outcomes::OutcomeResult result(Outcomes::OutcomeContext::FightVictoryInHostilePOI, std::nullopt);
        result.Add(Outcomes::OutcomeItemType::Fuel, 1);
        return result;
    }
    const Fight::FightDefinition* fight = FightDefinition();
    const std::string forcedId = fight == nullptr ? std::string() : fight->ForcedRewardId();
    const std::string forcedFilterId = fight == nullptr ? std::string() : fight->ForcedRewardFilterId();
    if (forcedId.empty() && forcedFilterId.empty()) {
        if (run == nullptr)
            return Outcomes::OutcomeResult(Outcomes::OutcomeContext::FightVictory, std::nullopt);
        return run->GetFightOutcomeResult(rewardRandomizer);
    }
    // A fight may force an outcome by id, by filter or both. The id is handled first; as both
    // share one randomizer, changing the order could change what is rolled.
    std::vector<Outcomes::OutcomeResult> results;
    if (!forcedId.empty())
        results.push_back(
            GameConfig::GenerateOutcome(forcedId, rewardRandomizer, Outcomes::OutcomeContext::FightVictory));
    if (!forcedFilterId.empty()) {
        const auto* outcome = GameConfig::GetDefinitionFromFilterId<Outcomes::OutcomeDefinition>(
            DatabaseType::Outcomes, forcedFilterId, rewardRandomizer);
        if (outcome != nullptr)
            results.push_back(
                outcome->ComputeResult(rewardRandomizer, Outcomes::OutcomeContext::FightVictory));
        else
            Engine::PlatformLog::Assert("Unable to find outcome from filter \"" + forcedFilterId + "\"");
    }
    if (results.size() == 1) return results.front();
    if (results.empty()) return Outcomes::OutcomeResult(Outcomes::OutcomeContext::FightVictory, std::nullopt);
    // The merged result carries the ids of the first one, which comes from the forced id when both
    // are given, or an empty text if it has none.
    return Outcomes::OutcomeResult::Merge(results,
                                          results.front().Ids ? *results.front().Ids : std::string_view());
}

Outcomes::OutcomeResult FightDescriptor::GetSurrenderOutcomeResult() {
    IPlayerRun* run = IPlayerRun::Get();
    if (run == nullptr) return Outcomes::OutcomeResult(Outcomes::OutcomeContext::FightVictory, std::nullopt);
    return run->GetSurrenderOutcomeResult(rewardRandomizer);
}

// The lookup also settles the fight if it was still open. A missing descriptor or fight is
// reported but does not stop the return, so the result can be null, and a descriptor without a
// fight is still handed out.
FightDescriptor* FightDescriptor::GetCurrentFightDescriptor(const void*) {
    IPlayerRun* run = IPlayerRun::Get();
    IPlayerResources* player = run == nullptr ? nullptr : run->CurrentPlayerState();
    FightDescriptor* descriptor = player == nullptr ? nullptr : player->CurrentFightDescriptor();
    if (descriptor == nullptr || descriptor->FightDefinition() == nullptr)
        Engine::PlatformLog::Assert("No fight definition found!");
    return descriptor;
}

// Cuts the text at the separators and trims the pieces. Empty pieces, from an empty text or two
// separators in a row, are skipped without a report; a rejected tag is reported and dropped, and
// the rest are still read.
std::vector<Tools::Tag> FightDescriptor::StringToTagList(std::string_view _fightData) {
    std::vector<Tools::Tag> tags;
    while (true) {
        const std::size_t separator = _fightData.find(FIGHT_DATA_SEPARATOR);
        const std::string_view piece = Engine::AsciiText::Trim(_fightData.substr(0, separator));
        if (!piece.empty()) {
            Tools::Tag tag(piece);
            if (FightDataParamIsValid(tag)) tags.push_back(std::move(tag));
        }
        if (separator == std::string_view::npos) break;
        _fightData.remove_prefix(separator + 1);
    }
    return tags;
}

// Accepts what ApplyTag can read, and reports the rest. An unknown key and a bad value get
// different messages: the value is added just for a known key. A bad battleground is reported
// twice, first with its precise cause. A cosmetic is checked without its suffixes, so "abc-boss"
// passes if "abc" is a valid faction name.
bool FightDescriptor::FightDataParamIsValid(const Tools::Tag& _tag) {
    const std::string& key = _tag.Id();
    const std::string& value = _tag.SpecifiedValue();
    bool knownKey = true;
    bool valid = false;
    if (key == "battleground")
        valid = BattlegroundFilterIsValid("battleground-" + value);
    else if (key == "player-critical" || key == "enemy-critical")
        valid = ParseCriticalEffectType(value).has_value();
    else if (key == "env")
        valid = ParseEnvironmentType(value).has_value();
    else if (key == "difficulty")
        valid = ParseRelativeDifficulty(value).has_value();
    else if (key == "ambushing" || key == "ambushed")
        valid = true;
    else if (key == "cosmetic")
        valid = FactionNameExtensions::IsValid(CleanCosmeticSuffixes(value));
    else
        knownKey = false;
    if (valid) return true;
    std::string message =
        "Fight Data of type '" + key + "' is not Valid. Check 'fightDescriptor' class for valid IDs";
    if (knownKey) message += "\n -> specifiedValue '" + value + "' is not Valid.";
    Engine::PlatformLog::Assert(message);
    return false;
}

// Stops at the first rejected tag, so later ones go unreported. An empty list is valid.
bool FightDescriptor::FightDataAreValid(const std::vector<Tools::Tag>& _tags) {
    for (const Tools::Tag& tag : _tags)
        if (!FightDataParamIsValid(tag)) return false;
    return true;
}

std::optional<std::string> FightDescriptor::ExtractFactionNameFromFightData(
    const std::vector<Tools::Tag>& _tags) {
    for (const Tools::Tag& tag : _tags)
        if (tag.Id() == "cosmetic") return tag.SpecifiedValue();
    return std::nullopt;
}

// Works wherever the suffixes stand and in either order: "abc-boss-damaged" and "abc-damaged-boss"
// both give "abc".
std::string FightDescriptor::CleanCosmeticSuffixes(std::string_view _text) {
    return RemoveAll(RemoveAll(std::string(_text), "-damaged"), "-boss");
}

// Keeps the tags of both lists, those with priority first, but lets just the first cosmetic
// through. With event priority, the event's "cosmetic=b" and the outcome's "cosmetic=a" and
// "env=Meteor" give "cosmetic=b", "env=Meteor". Other keys may appear twice in the result.
std::vector<Tools::Tag> FightDescriptor::MergeFightData(const std::vector<Tools::Tag>& _outcomeTags,
                                                        const std::vector<Tools::Tag>& _eventTags,
                                                        bool _eventHasPriority) {
    const std::vector<Tools::Tag>& first = _eventHasPriority ? _eventTags : _outcomeTags;
    const std::vector<Tools::Tag>& second = _eventHasPriority ? _outcomeTags : _eventTags;
    std::vector<Tools::Tag> merged;
    bool hasCosmetic = false;
    for (const std::vector<Tools::Tag>* list : {&first, &second}) {
        for (const Tools::Tag& tag : *list) {
            if (tag.Id() == "cosmetic") {
                if (hasCosmetic) continue;
                hasCosmetic = true;
            }
            merged.push_back(tag);
        }
    }
    return merged;
}

std::optional<Fight::EnvironmentType> FightDescriptor::ParseEnvironmentType(std::string_view _name) {
    return Find(environmentNames, _name);
}

std::optional<Fight::CriticalEffectType> FightDescriptor::ParseCriticalEffectType(std::string_view _name) {
    return Find(criticalNames, _name);
}

std::optional<FightRelativeDifficulty> FightDescriptor::ParseRelativeDifficulty(std::string_view _name) {
    return Find(difficultyNames, _name);
}

}  // namespace Velmora::PlayerStatus
