/*
 * Turns one outcome generator into concrete OutcomeItem values for the run in progress, and
 * estimates what such a generator is worth in scrap on average. FillWithGeneratedItems picks the
 * path by item type: plain amounts are rolled, units and systems are picked by the run through a
 * tag filter, and harm or repair kinds choose among the squadrons or officers the player already
 * has. These paths all end in AddGeneratedItemToList, which scales resource gains and resolves the
 * definition. The run comes from OutcomeRun::Get() and may be null. The caller's randomizer is
 * shared by successive generators, so the number and order of draws is part of the result and must
 * stay stable for a given seed.
 */
#include "1_foundation/definitions/OutcomeItemGenerator.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Velmora::Outcomes {

namespace {

// Under the default floating-point rounding mode a tie goes to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4. Both scaling steps in AddGeneratedItemToList use it, so replacing it with
// std::round would change generated amounts.
int RoundHalfToEven(float _value) {
    return static_cast<int>(std::nearbyint(_value));
}

// AddWreckSquadronsItems uses this to leave squadrons with the ability out of its candidates, so a
// WreckSquadron generator does not pick them.
bool HasBasicTechnology(const Fight::SquadronDefinition& _definition) {
    const auto abilities = _definition.Abilities();
    return std::find(abilities.begin(), abilities.end(), Fight::HcoAbilityName::BasicTechnology) !=
           abilities.end();
}

}  // namespace

// Because -1 stands for "same as min", an upper bound of exactly -1 cannot be passed here: (-3,
// -1) becomes -3 to -3, while (-3, -2) is kept as given.
OutcomeItemGenerator::OutcomeItemGenerator(OutcomeItemType _type, int _min, int _max,
                                           std::string _tagFilterId, std::string _additionalInformation)
    : type(_type),
      min(_min),
      max(_max == -1 ? _min : _max),
      tagFilterId(std::move(_tagFilterId)),
      additionalInformation(std::move(_additionalInformation)) {}

// A generator without an owner passes its own class name, so reports and definition picks still
// get a non-empty asker.
std::string_view OutcomeItemGenerator::Source() const {
    return definitionOwner == nullptr ? std::string_view("OutcomeItemGenerator")
                                      : std::string_view(definitionOwner->Id());
}

int OutcomeItemGenerator::RollCount(Tools::SeededRandomizer& _randomizer) const {
    if (max < min) {
        Engine::PlatformLog::Assert("Outcome generator " +
                                    std::string(OutcomeItemTypeExtensions::Name(type)) + " of " +
                                    std::string(Source()) + " has max " + std::to_string(max) +
                                    " below min " + std::to_string(min) + ": it gives min");
        // One draw, as a well-formed roll makes, so the generators after it see the same draws.
        _randomizer.FastForward(1);
        return min;
    }
    // With max excluded, min 2 and max 5 can give 2, 3 or 4.
    return _randomizer.Range(min, max);
}

// The swap applies when three things hold together: the run is in sector 3, no officer is
// unlocked, and this generator uses the configured standard drop filter. A generator with another
// filter keeps it even in that situation, and without a run or configuration the stored filter is
// returned as it is.
std::string OutcomeItemGenerator::OfficerFilterId() const {
    const IOutcomeRun* run = OutcomeRun::Get();
    const Configuration* configuration = GameConfig::Configuration();
    if (run == nullptr || configuration == nullptr) return tagFilterId;
    const OfficerConfiguration& officers = configuration->OfficerConfiguration();
    if (run->SectorNumber() == 3 && run->GetUnlockedOfficerCount() == 0 &&
        tagFilterId == officers.OfficerDropFilterId()) {
        return officers.OfficerSpecialDropFilterId();
    }
    return tagFilterId;
}

void OutcomeItemGenerator::FillWithGeneratedItems(std::vector<OutcomeItem>& _itemsGenerated,
                                                  Tools::SeededRandomizer& _randomizer) const {
    // The list is emptied before anything can return early, so a missing run or a failed pick
    // leaves an empty list and not the items of an earlier call.
    _itemsGenerated.clear();
    IOutcomeRun* run = OutcomeRun::Get();
    // These kinds carry the rolled amount in a single item, and the roll happens even when there
    // is no run.
    switch (type) {
        case OutcomeItemType::Fuel:
        case OutcomeItemType::Scrap:
        case OutcomeItemType::Commando:
        case OutcomeItemType::HullChange:
        case OutcomeItemType::Upgrade:
        case OutcomeItemType::AlertChange:
        case OutcomeItemType::Quest:
            AddGeneratedItemToList(_itemsGenerated, type, RollCount(_randomizer), nullptr,
                                   additionalInformation);
            return;
        // A fight is one item whatever min and max say, and it makes no draw; its fight data
        // travels in the additional information.
        case OutcomeItemType::Fight:
            AddGeneratedItemToList(_itemsGenerated, type, 1, nullptr, additionalInformation);
            return;
        case OutcomeItemType::Event:
            return;
        case OutcomeItemType::BattleshipWeapon: {
            if (run == nullptr) return;
            const auto* weapon = run->GetWeaponDefinitionFromFilterId(tagFilterId, _randomizer, Source());
            if (weapon != nullptr) AddGeneratedItemToList(_itemsGenerated, type, 1, weapon, {});
            return;
        }
        case OutcomeItemType::Officer: {
            if (run == nullptr) return;
            const auto* officer =
                run->GetOfficerDefinitionFromFilterId(OfficerFilterId(), _randomizer, Source());
            // The seed is drawn after the pick and before the null test, so a filter that finds no
            // officer still uses this draw and later generators are not shifted by it. The seed is
            // stored as text in the item's additional information.
            const int seed = _randomizer.IntValue();
            if (officer != nullptr)
                AddGeneratedItemToList(_itemsGenerated, type, 1, officer, std::to_string(seed));
            return;
        }
        case OutcomeItemType::Squadron: {
            if (run == nullptr) return;
            const auto* squadron = run->GetSquadronDefinitionFromFilterId(tagFilterId, _randomizer, Source());
            // As for officers, the seed draw comes before the null test so that a failed pick
            // consumes it too.
            const int seed = _randomizer.IntValue();
            if (squadron != nullptr)
                AddGeneratedItemToList(_itemsGenerated, type, 1, squadron, std::to_string(seed));
            return;
        }
        case OutcomeItemType::AuxiliarySystem: {
            if (run == nullptr) return;
            const auto* system =
                run->GetAuxiliarySystemDefinitionFromFilterId(tagFilterId, _randomizer, Source());
            if (system != nullptr) AddGeneratedItemToList(_itemsGenerated, type, 1, system, {});
            return;
        }
        case OutcomeItemType::WreckSquadron:
            AddWreckSquadronsItems(_itemsGenerated, _randomizer);
            return;
        // The two flags are "hurt only" and "healthy first". Hurting walks healthy officers first,
        // killing takes officers in shuffled order whatever their state, and healing takes
        // shuffled officers but skips the healthy ones.
        case OutcomeItemType::HurtOfficer:
            AddSpecialOfficerOutcomes(_itemsGenerated, _randomizer, false, true);
            return;
        case OutcomeItemType::KillOfficer:
            AddSpecialOfficerOutcomes(_itemsGenerated, _randomizer, false, false);
            return;
        case OutcomeItemType::HealOfficer:
            AddSpecialOfficerOutcomes(_itemsGenerated, _randomizer, true, false);
            return;
        case OutcomeItemType::HealSquadron:
            AddHealSquadronItems(_itemsGenerated, _randomizer);
            return;
        // No generation exists for these kinds: they leave the switch, are reported below, and the
        // list stays empty.
        case OutcomeItemType::ScrapStolen:
        case OutcomeItemType::ScrapScrapper:
        case OutcomeItemType::InhibitedFight:
            break;
    }
    Engine::PlatformLog::Assert("Unimplemented outcome generator type " +
                                std::string(OutcomeItemTypeExtensions::Name(type)));
}

void OutcomeItemGenerator::AddGeneratedItemToList(std::vector<OutcomeItem>& _itemsGenerated,
                                                  OutcomeItemType _type, int _itemAmout,
                                                  const GenericDefinition* _definition,
                                                  std::string_view _additionalInformation) const {
    OutcomeItem item(_type, _itemAmout, {}, std::string(_additionalInformation));
    const IOutcomeRun* run = OutcomeRun::Get();
    // Only gains are scaled: an amount of 0 or below, such as a loss of 5 fuel, passes unchanged,
    // so the factor does not soften or worsen losses.
    if (OutcomeItemTypeExtensions::IsResource(_type) && item.amount >= 1 && run != nullptr) {
        item.amount = RoundHalfToEven(static_cast<float>(item.amount) * run->ResourceAdjustedFactor());
        const Configuration* configuration = GameConfig::Configuration();
        // The recovery bonus works on the already rounded amount, so the order matters. With a
        // resource factor of 1.5 and a recovery factor of 1.5, 5 scrap becomes 7.5, rounds to 8,
        // and then becomes 12; a single multiplication would give 11.25 and round to 11. If the
        // first step rounds down to 0, the bonus is skipped and an item of amount 0 is still
        // added.
        if (_type == OutcomeItemType::Scrap && item.amount >= 1 && configuration != nullptr &&
            run->BattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::ScrapRecovery)) {
            item.amount = RoundHalfToEven(static_cast<float>(item.amount) *
                                          configuration->AuxiliarySystemsConfig().ScrapRecoveryScrapFactor());
        }
    }
    // The id has to be set before ComputeDefinition, since it names the definition to resolve, and
    // the additional information is already in place from the constructor.
    if (_definition != nullptr) {
        item.id = _definition->Id();
        item.ComputeDefinition();
    }
    _itemsGenerated.push_back(std::move(item));
}

void OutcomeItemGenerator::AddWreckSquadronsItems(std::vector<OutcomeItem>& _itemsGenerated,
                                                  Tools::SeededRandomizer& _randomizer) const {
    // The count is rolled before the run is tested, so the draw is made even when no item can
    // follow.
    const int count = RollCount(_randomizer);
    const IOutcomeRun* run = OutcomeRun::Get();
    const Configuration* configuration = GameConfig::Configuration();
    if (run == nullptr) return;
    // The reference below may bind to this local, so it has to live as long as the shop prices are
    // read.
    const Exploration::ShopConfiguration defaults;
    const Exploration::ShopConfiguration& shop =
        configuration == nullptr ? defaults : configuration->ShopConfiguration();

    // The roster index is kept beside the price because sorting loses the position, and the index
    // is what the item must carry.
    struct Candidate {
        int index;
        int price;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < run->SquadronCount(); ++i) {
        const Fight::SquadronDefinition* definition = run->SquadronDefinitionAt(i);
        if (definition == nullptr || run->SquadronWrecked(i) || HasBasicTechnology(*definition)) continue;
        candidates.push_back({i, shop.GetSquadronPrice(*definition)});
    }
    // Cheapest first; squadrons of equal price keep their roster order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& _a, const Candidate& _b) { return _a.price < _b.price; });
    // A count larger than the candidate list takes them all, and a count of 0 or less takes none.
    // With prices 30, 10 and 10 at roster indices 0, 1 and 2, a count of 2 wrecks 1 and then 2.
    const int taken = std::min(count, static_cast<int>(candidates.size()));
    for (int i = 0; i < taken; ++i) {
        const int index = candidates[static_cast<std::size_t>(i)].index;
        AddGeneratedItemToList(_itemsGenerated, type, 1, run->SquadronDefinitionAt(index),
                               std::to_string(index));
    }
}

void OutcomeItemGenerator::AddHealSquadronItems(std::vector<OutcomeItem>& _itemsGenerated,
                                                Tools::SeededRandomizer& _randomizer) const {
    int left = RollCount(_randomizer);
    const IOutcomeRun* run = OutcomeRun::Get();
    if (run == nullptr) return;
    // The clamp to 0 matters because a negative count cast to std::size_t would ask for an
    // enormous vector.
    std::vector<int> candidates(static_cast<std::size_t>(std::max(0, run->SquadronCount())));
    std::iota(candidates.begin(), candidates.end(), 0);
    // The whole roster is shuffled and wrecked squadrons are sorted out afterwards, so the shuffle
    // works on the same list whichever squadrons are wrecked.
    Tools::ListExtensions::EShuffle(candidates, _randomizer);
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        const int index = candidates[static_cast<std::size_t>(i)];
        // Once enough items exist the walk goes on without adding more. Intact squadrons and
        // missing definitions do not use up the count, so the walk looks further for a wreck to
        // heal.
        if (left < 1 || !run->SquadronWrecked(index)) continue;
        const Fight::SquadronDefinition* definition = run->SquadronDefinitionAt(index);
        if (definition == nullptr) continue;
        AddGeneratedItemToList(_itemsGenerated, type, 1, definition, std::to_string(index));
        --left;
    }
}

void OutcomeItemGenerator::AddSpecialOfficerOutcomes(std::vector<OutcomeItem>& _itemsGenerated,
                                                     Tools::SeededRandomizer& _randomizer,
                                                     bool _selectHurtOnly, bool _selectHealthyFirst) const {
    // As in the squadron paths, the count is drawn before the run is tested; the shuffle, when
    // there is one, comes after it.
    int left = RollCount(_randomizer);
    const IOutcomeRun* run = OutcomeRun::Get();
    if (run == nullptr) return;
    std::vector<int> candidates(static_cast<std::size_t>(std::max(0, run->OfficerCount())));
    std::iota(candidates.begin(), candidates.end(), 0);
    if (_selectHealthyFirst) {
        // Injured officers first, so the walk from the end meets the healthy ones first; officers of
        // the same state keep their roster order.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](int _a, int _b) { return run->OfficerDamaged(_a) && !run->OfficerDamaged(_b); });
    } else {
        Tools::ListExtensions::EShuffle(candidates, _randomizer);
    }
    // Each officer is visited at most once, so one call cannot both hurt and kill the same
    // officer. With officer 1 injured out of 0, 1 and 2, the healthy-first order is 1, 0, 2 and
    // the walk visits 2, 0, 1.
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        const int index = candidates[static_cast<std::size_t>(i)];
        const bool damaged = run->OfficerDamaged(index);
        if (left < 1 || (_selectHurtOnly && !damaged)) continue;
        const Fight::OfficerDefinition* definition = run->OfficerDefinitionAt(index);
        if (definition == nullptr) continue;
        // Hurting an officer who is already injured becomes a kill. In the example above a count
        // of 3 gives HurtOfficer for 2 and 0, then KillOfficer for 1.
        const OutcomeItemType itemType =
            type == OutcomeItemType::HurtOfficer && damaged ? OutcomeItemType::KillOfficer : type;
        // Officer items carry the definition's seed, unlike the wreck and heal items of squadrons,
        // which carry a roster index.
        AddGeneratedItemToList(_itemsGenerated, itemType, 1, definition,
                               std::to_string(definition->GenericSeed()));
        --left;
    }
}

float OutcomeItemGenerator::AverageEquivalentScrapValue(int _sector) const {
    float average = static_cast<float>(min + max) * 0.5f;
    const IOutcomeRun* run = OutcomeRun::Get();
    // Mirrors the gain scaling of AddGeneratedItemToList, but without rounding and without the
    // scrap recovery bonus. Outside a run the normal difficulty's first chapter supplies the
    // factor; if that is missing too, the average stays unscaled.
    if (OutcomeItemTypeExtensions::IsResource(type) && average > 0.0f) {
        if (run != nullptr) {
            average *= run->ResourceAdjustedFactor();
        } else if (const Configuration* configuration = GameConfig::Configuration()) {
            const DifficultyConfiguration* normal =
                configuration->NormalDifficultyConfiguration().GetDifficultyForChapter(1);
            if (normal != nullptr) average *= normal->ResourcesAdjustedFactor();
        }
    }
    // Upgrades must be handled before the general table, which cannot price them without the
    // upgrade type and would report and return 0. Without a run their worth is 0.
    if (type == OutcomeItemType::Upgrade) {
        return average * (run == nullptr ? 0.0f : run->GetAverageUpgradeCostForType(additionalInformation));
    }
    // The table gives the worth of one unit, negative for harm: bounds of 1 and 2 on a kind worth
    // -20 give 1.5 × -20 = -30.
    return average * OutcomeItemTypeExtensions::EquivalentScrapValue(type, _sector);
}

}  // namespace Velmora::Outcomes
