/*
 * Turns the state of the run into tag filter texts and draws one definition per request from the
 * game's database with the caller's randomizer. A pick usually joins the caller's filter with a
 * filter for the sector, profile or faction, passes it to Pick and reports an empty result through
 * Assert. The officer picks also share a lasting filter: each non-procedural officer handed out
 * adds an exclusion to it, and the next officer pick starts from that filter. Load and reset
 * replace it, so a saved text has to be loaded before officers are drawn if its exclusions are to
 * count.
 */
#include "1_foundation/core/RunDefinitionPicks.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/PlayModeExtensions.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterOperator.h"

#include <algorithm>
#include <vector>

namespace Velmora {

namespace {

// A copy of a filter, made through its text, which parses back to the same filter.
std::unique_ptr<Tools::TagFilter> Copy(const Tools::TagFilter* _filter) {
    // A null filter and one with an empty text both give null, which callers take as "no part to
    // add".
    if (_filter == nullptr) return nullptr;
    const std::string text = _filter->ToString();
    return text.empty() ? nullptr : Tools::TagFilter::FromString(text);
}

// The AND of the named filter definition and an optional further filter.
std::unique_ptr<Tools::TagFilter> NamedAnd(std::string_view _filterId, const Tools::TagFilter* _filter) {
    // With no further filter, the result is an AND whose only part is the named definition; "@" in
    // front of the id marks a reference to that definition.
    std::vector<std::unique_ptr<Tools::TagFilter>> parts;
    parts.push_back(Tools::TagFilter::FromString("@" + std::string(_filterId)));
    if (auto copy = Copy(_filter)) parts.push_back(std::move(copy));
    return Tools::TagFilter::And(std::move(parts));
}

std::string Text(const Tools::TagFilter* _filter) {
    return _filter == nullptr ? std::string() : _filter->ToString();
}

// A filter whose text gets `_addition` appended, parsed again.
std::unique_ptr<Tools::TagFilter> Append(std::unique_ptr<Tools::TagFilter> _filter,
                                         std::string_view _addition) {
    // The addition is expected to start with " && ". After "tier=1" it gives "tier=1 && !tier=2";
    // after a null or empty filter the four leading characters are cut, giving "!tier=2", since an
    // operator needs a left side.
    const std::string text = Text(_filter.get());
    const std::string_view trimmed =
        text.empty() && _addition.starts_with(" && ") ? _addition.substr(4) : _addition;
    return Tools::TagFilter::FromString(text + std::string(trimmed));
}

// The filter parameter is not const, so methods that receive a const filter build or copy one of
// their own before they pick.
template <class T>
const T* Pick(DatabaseType _type, Tools::TagFilter* _filter, Tools::SeededRandomizer& _randomizer) {
    return GameConfig::GetDefinitionFromFilter<T>(_type, _filter, _randomizer);
}

}  // namespace

// Keeps only a reference: the context must outlive this object, and each pick reads the current
// values from it.
RunDefinitionPicks::RunDefinitionPicks(const IRunPickContext& _context) : context(_context) {}

// Defined here because the header only forward-declares TagFilterOperator, and the unique_ptr
// member needs the complete type to delete it.
RunDefinitionPicks::~RunDefinitionPicks() = default;

std::string RunDefinitionPicks::BuildDifficultyFilterId(int _sectorNumber, bool _isSectorFirstPart,
                                                        int _difficultyAdjustment) {
    return BuildDifficultyFilterId(_sectorNumber, _isSectorFirstPart, _difficultyAdjustment,
                                   PlayModeExtensions::GetMaxSectorNumber());
}

std::string RunDefinitionPicks::BuildDifficultyFilterId(int _sectorNumber, bool _isSectorFirstPart,
                                                        int _difficultyAdjustment, int _maxSectorNumber) {
    // Counts in half-sectors, so an adjustment of 2 is one full sector: sector 2, first part,
    // adjustment 2 gives level 6, which is "fight-sector-3-0"; without the adjustment, level 4
    // gives "fight-sector-2-0".
    const int level = 2 * _sectorNumber + (_isSectorFirstPart ? 0 : 1) + _difficultyAdjustment;
    int sectorPart = level / 2;
    bool secondHalf = (level & 1) != 0;
    // Beyond the last sector the result stays at the hardest step instead of falling back to a
    // first half: with a maximum of 4, level 11 gives part 5 and ends as "fight-sector-4-1".
    if (sectorPart > _maxSectorNumber) {
        sectorPart = _maxSectorNumber;
        secondHalf = true;
    }
    // The upper bound is raised to at least 1 because std::clamp is undefined when its low bound
    // exceeds its high one.
    sectorPart = std::clamp(sectorPart, 1, std::max(1, _maxSectorNumber));
    return "fight-sector-" + std::to_string(sectorPart) + "-" + (secondHalf ? "1" : "0");
}

std::string RunDefinitionPicks::GetStartingOfficerFilter(int _launchCount, Difficulty _difficulty) {
    // The limit itself still counts as early: launch count 4 gets the simple officers at Easy,
    // while at other difficulties 3 is already past the limit.
    const int threshold = _difficulty == Difficulty::Easy ? 4 : 2;
    if (_launchCount > threshold) return "tier=1 && !special";
    return "tier=1 && special=with-ability && ability-complexity=simple";
}

std::string RunDefinitionPicks::GetBossFilter(int _chapterNumber, int _sectorNumber, int _sector4BossKilled) {
    // This one sector has a sequence of bosses chosen by the kill count: 0 gives boss-1, 1 gives
    // boss-2, and any other count stays at boss-3. Elsewhere the boss is drawn by sector and main
    // faction, with special ones kept out.
    if (_chapterNumber == 6 && _sectorNumber == 3) {
        if (_sector4BossKilled == 0) return "#sector-3-chapter-6-boss-1";
        if (_sector4BossKilled == 1) return "#sector-3-chapter-6-boss-2";
        return "#sector-3-chapter-6-boss-3";
    }
    return "boss && sector=" + std::to_string(std::max(1, _sectorNumber)) + " && faction=" +
           FactionNameExtensions::ToString(Configuration::GetMainFaction(_chapterNumber, _sectorNumber)) +
           " && !special";
}

std::string RunDefinitionPicks::GetEquipableDropFilter(int _sectorNumber, std::string_view _dropType) {
    return "drop-" + std::string(_dropType) + "-sector-" + std::to_string(std::max(1, _sectorNumber));
}

bool RunDefinitionPicks::IsInSectorFirstPart() const {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration the threshold is 0, so a count of zero or more is never below it and
    // the sector counts as being in its second part. The comparison is strict: with a threshold of
    // 3, the third visited point ends the first part.
    const float threshold = configuration == nullptr
                                ? 0.0f
                                : configuration->FightConfiguration().VisitedSectorPOIForDifficultyIncrease();
    return static_cast<float>(context.TotalSectorDifferentPoiVisited()) < threshold;
}

std::string RunDefinitionPicks::BuildDifficultyFilterId(int _difficultyAdjustment) const {
    return BuildDifficultyFilterId(context.SectorNumber(), IsInSectorFirstPart(), _difficultyAdjustment);
}

const Fight::FightDefinition* RunDefinitionPicks::GetFightDefinitionFromFilter(
    const Tools::TagFilter* _filter, Tools::SeededRandomizer& _randomizer, int _difficultyModifier) {
    std::unique_ptr<Tools::TagFilter> filter;
    // In confined mode the caller's filter is used alone, with no boss, story or difficulty rule.
    if (GameConfig::GameInConfinedMode()) {
        filter = Copy(_filter);
    } else {
        // The order is the priority: a sector exit gives its boss even when the profile has won no
        // fight yet. The boss and the two story branches ignore both `_filter` and
        // `_difficultyModifier`; only the last branch uses them. A hostile system adds 2
        // half-sectors, so it draws its fights from one sector further on.
        if (context.CurrentSystemIsExit())
            filter = Tools::TagFilter::FromString(GetBossFilter(
                context.ChapterNumber(), context.SectorNumber(), context.Sector4BossKilledCount()));
        else if (context.ProfileFightWonCount() == 0 && context.IsInStoryPremises())
            filter = Tools::TagFilter::FromString("#tier-0-1");
        else if (context.ProfileFightWonCount() == 1 && context.IsInStoryPremises())
            filter = Tools::TagFilter::FromString("#tier-0-2");
        else
            filter = NamedAnd(
                BuildDifficultyFilterId(_difficultyModifier + (context.CurrentSystemIsHostile() ? 2 : 0)),
                _filter);
        Engine::PlatformLog::Write(Engine::LogType::Log, "filter found: " + Text(filter.get()));
    }
    const auto* fight =
        Pick<Fight::FightDefinition>(DatabaseType::FightConfigurations, filter.get(), _randomizer);
    if (fight == nullptr)
        Engine::PlatformLog::Assert("Picked fight definition is null for filter " + Text(filter.get()));
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "Filter used for fight: " + Text(filter.get()) + " " +
                                   (IsInSectorFirstPart() ? "True" : "False") + " " +
                                   std::to_string(context.TotalSectorDifferentPoiVisited()));
    return fight;
}

const Fight::BattleshipWeaponDefinition* RunDefinitionPicks::GetWeaponDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop) {
    // A better drop takes the quality filter of the following sector: in sector 2 it asks for
    // "drop-weapon-sector-3". The temporary filter passed to NamedAnd lives until the end of that
    // statement, which is enough because NamedAnd copies it through its text.
    const int sector = context.SectorNumber() + (_betterDrop ? 1 : 0);
    auto filter = NamedAnd(GetWeaponQualityDropFilterId(sector),
                           Tools::TagFilter::FromString("@" + std::string(_filterId)).get());
    const auto* weapon =
        Pick<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons, filter.get(), _randomizer);
    if (weapon == nullptr)
        Engine::PlatformLog::Assert("Unable to find weapon definition from filter " + Text(filter.get()));
    return weapon;
}

const Fight::SquadronDefinition* RunDefinitionPicks::GetSquadronDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop) {
    const int sector = context.SectorNumber() + (_betterDrop ? 1 : 0);
    auto filter = NamedAnd(GetSquadronQualityDropFilterId(sector),
                           Tools::TagFilter::FromString("@" + std::string(_filterId)).get());
    const auto* squadron =
        Pick<Fight::SquadronDefinition>(DatabaseType::Squadrons, filter.get(), _randomizer);
    if (squadron == nullptr)
        Engine::PlatformLog::Assert("Unable to find squadron definition from filter " + Text(filter.get()));
    return squadron;
}

const AuxiliarySystemDefinition* RunDefinitionPicks::GetAuxiliarySystemDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer, bool _betterDrop) {
    const int sector = context.SectorNumber() + (_betterDrop ? 1 : 0);
    auto filter = NamedAnd(GetAuxSysQualityDropFilterId(sector),
                           Tools::TagFilter::FromString("@" + std::string(_filterId)).get());
    // The context supplies the exclusion as text; an empty text means nothing to exclude, and the
    // filter stays as built. Otherwise both are wrapped in a new AND, which takes ownership of the
    // old filter.
    const std::string antiDuplicate = context.AntiDuplicateAuxiliarySystemFilter();
    if (!antiDuplicate.empty()) {
        std::vector<std::unique_ptr<Tools::TagFilter>> parts;
        parts.push_back(Tools::TagFilter::FromString(antiDuplicate));
        parts.push_back(std::move(filter));
        filter = Tools::TagFilter::And(std::move(parts));
    }
    const auto* system =
        Pick<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, filter.get(), _randomizer);
    if (system == nullptr)
        Engine::PlatformLog::Assert("Unable to find auxiliary definition from filter " + Text(filter.get()));
    return system;
}

const BattlegroundDefinition* RunDefinitionPicks::GetBattlegroundDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer) {
    // Picks by the filter id alone: neither the sector nor any other run rule narrows the choice.
    const auto* battleground = GameConfig::GetDefinitionFromFilterId<BattlegroundDefinition>(
        DatabaseType::Battlegrounds, _filterId, _randomizer);
    if (battleground == nullptr)
        Engine::PlatformLog::Assert("Unable to find battleground definition from filter " +
                                    std::string(_filterId));
    return battleground;
}

const Fight::OfficerDefinition* RunDefinitionPicks::GetOfficerDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer) {
    auto filter = Tools::TagFilter::FromString("@" + std::string(_filterId));
    // Passing false applies the rules for offers during a run, including the tier limit and the
    // ban on unlocked officers.
    return GetOfficerDefinitionFromFilter(filter.get(), _randomizer, false);
}

const Fight::OfficerDefinition* RunDefinitionPicks::GetOfficerDefinitionFromFilter(
    const Tools::TagFilter* _filter, Tools::SeededRandomizer& _randomizer, bool _fromCustomization) {
    std::vector<std::unique_ptr<Tools::TagFilter>> parts;
    // The lasting filter is copied because the AND takes ownership of its parts; the restrictions
    // appended below then touch this pick only.
    if (auto existing = Copy(&ExistingOfficerFilter())) parts.push_back(std::move(existing));
    if (auto copy = Copy(_filter)) parts.push_back(std::move(copy));
    std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::And(std::move(parts));
    // Customization draws from unlocked officers and skips the tier rule. Other picks forbid
    // unlocked officers and also bar tier 2 in sector 1 or once one has been obtained: sector 2
    // with a count of 0 still allows it, with a count of 1 it does not.
    if (_fromCustomization) {
        filter = context.AllowOnlyUnlockedOfficer(std::move(filter));
    } else {
        filter = context.ForbidUnlockedOfficer(std::move(filter));
        if (context.SectorNumber() < 2 || context.Tier2OfficerGotCount() >= 1)
            filter = Append(std::move(filter), " && !tier=2");
    }
    if (!context.PhalanxEnabled()) filter = Append(std::move(filter), " && !faction=phalanx");
    if (!context.ZavozadEnabled()) filter = Append(std::move(filter), " && !faction=pragmah");

    const auto* officer = Pick<Fight::OfficerDefinition>(DatabaseType::Officers, filter.get(), _randomizer);
    if (officer == nullptr) {
        Engine::PlatformLog::Assert("Unable to find officer definition from filter " + Text(filter.get()) +
                                    " in database " + std::string(DatabaseTypeName(DatabaseType::Officers)));
        // One more try without any restriction of the run: the officers already met may come again.
        ResetOfficerFilter();
        std::vector<std::unique_ptr<Tools::TagFilter>> plain;
        if (auto copy = Copy(_filter)) plain.push_back(std::move(copy));
        auto unrestricted = Tools::TagFilter::And(std::move(plain));
        officer = Pick<Fight::OfficerDefinition>(DatabaseType::Officers, unrestricted.get(), _randomizer);
    }
    // Covers the retry as well: after its reset, this officer's exclusion is the first in the new
    // filter. Procedural officers are never excluded, so they can be drawn repeatedly.
    if (officer != nullptr && !officer->IsProcedural()) ExcludeOfficer(*officer);
    return officer;
}

void RunDefinitionPicks::UpdateOfficerFilterFromOfficers(
    std::span<const Fight::OfficerDefinition* const> _officers) {
    for (const Fight::OfficerDefinition* officer : _officers)
        if (officer != nullptr && !officer->IsProcedural()) ExcludeOfficer(*officer);
}

Outcomes::OutcomeResult RunDefinitionPicks::GetOutcomeResultFromFilter(
    const Tools::TagFilter* _filter, Tools::SeededRandomizer& _randomizer,
    Outcomes::OutcomeContext _outcomeContext) {
    auto filter = Copy(_filter);
    const auto* outcome =
        Pick<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, filter.get(), _randomizer);
    if (outcome != nullptr) return outcome->ComputeResult(_randomizer, _outcomeContext);
    Engine::PlatformLog::Assert("Unable to find outcome from filter \"" + Text(_filter) + "\"");
    return Outcomes::OutcomeResult(_outcomeContext, std::nullopt);
}

Tools::TagFilterOperator& RunDefinitionPicks::ExistingOfficerFilter() {
    if (existingOfficerFilter == nullptr) existingOfficerFilter = Tools::TagFilter::And({});
    return *existingOfficerFilter;
}

std::string RunDefinitionPicks::ExistingOfficerFilterText() {
    return ExistingOfficerFilter().ToString();
}

void RunDefinitionPicks::LoadExistingOfficerFilter(std::string_view _text) {
    // Starts from an empty AND, so an empty or unparsable text leaves a usable filter with no
    // exclusions from before.
    existingOfficerFilter = Tools::TagFilter::And({});
    if (_text.empty()) return;
    std::unique_ptr<Tools::TagFilter> parsed =
        Tools::TagFilterOperator::ExtractSimplified(Tools::TagFilter::FromString(_text));
    if (parsed == nullptr) return;
    // The saved text is the AND itself: its children become the filter's children again, so a
    // save and a load give back the same text instead of one more nested group.
    if (auto* node = dynamic_cast<Tools::TagFilterOperator*>(parsed.get());
        node != nullptr && node->Operator() == Tools::TagFilterOperatorType::And) {
        // Ownership moves from `parsed` to the member; without the release both pointers would
        // delete the same node.
        parsed.release();
        existingOfficerFilter.reset(node);
        return;
    }
    // A result that is not an AND, such as a single condition, becomes the only child, so later
    // exclusions can be added beside it.
    existingOfficerFilter->AddFilter(std::move(parsed));
}

void RunDefinitionPicks::ResetOfficerFilter() {
    // Destroys the previous filter, so a reference obtained earlier from ExistingOfficerFilter
    // must not be used after this call.
    existingOfficerFilter = Tools::TagFilter::And({});
}

void RunDefinitionPicks::ExcludeOfficer(const Fight::OfficerDefinition& _officer) {
    // Excludes by id: an officer with id "x" adds "!#x".
    ExistingOfficerFilter().AddFilter(Tools::TagFilter::FromString("!#" + _officer.Id()), 1.0f);
}

}  // namespace Velmora
