/*
 * Builds, queries and adapts the list of outcome items a result carries. OutcomeItems makes the
 * list on first use, and results holding the same pointer change together from then on; a copy
 * taken while the list is still absent ends up with one of its own. Merge, Substract and SetAmount
 * add items through Add, which decides between stacking and appending. Lookups by type and rank
 * rest on GetNthIndex, where -1 means no match. AdaptToPlayerSituation also reads the run
 * registered in OutcomeRun.
 */
#include "1_foundation/definitions/OutcomeResult.h"

#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/definitions/UpgradeTypeExtensions.h"

#include <algorithm>

namespace Velmora::Outcomes {

namespace {}  // namespace

std::vector<OutcomeItem>& OutcomeResult::OutcomeItems() const {
    // The member is mutable so that const queries can make the list too. Writes through the
    // returned reference reach each result that shares it.
    if (items == nullptr) items = std::make_shared<std::vector<OutcomeItem>>();
    return *items;
}

// With items Fuel, Scrap, Fuel, asking for Fuel at _nth 1 gives index 2: the first Fuel raises
// matches to 1 and the second one meets it. A negative _nth gives -1.
int OutcomeResult::GetNthIndex(OutcomeItemType _type, int _nth, std::string_view _additionalInfo) const {
    const std::vector<OutcomeItem>& list = OutcomeItems();
    int matches = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const OutcomeItem& item = list[static_cast<std::size_t>(i)];
        if (item.type != _type) continue;
        if (!_additionalInfo.empty() && item.additionalInformation != _additionalInfo) continue;
        if (matches == _nth) return i;
        ++matches;
    }
    return -1;
}

std::optional<OutcomeItem> OutcomeResult::GetNth(OutcomeItemType _type, int _nth) const {
    const int index = GetNthIndex(_type, _nth);
    if (index == -1) return std::nullopt;
    // The caller gets a copy of the item, so editing it leaves the list unchanged.
    return OutcomeItems()[static_cast<std::size_t>(index)];
}

int OutcomeResult::GetItemCount(OutcomeItemType _type) const {
    const std::vector<OutcomeItem>& list = OutcomeItems();
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [&](const OutcomeItem& _item) { return _item.type == _type; }));
}

int OutcomeResult::GetAmount(OutcomeItemType _type) const {
    int total = 0;
    for (const OutcomeItem& item : OutcomeItems()) {
        if (item.type == _type) total += item.amount;
    }
    return total;
}

bool OutcomeResult::NeedSummaryContent() const {
    // An absent list answers false here without being created.
    if (items == nullptr) return false;
    return std::any_of(items->begin(), items->end(), [](const OutcomeItem& _item) {
        return OutcomeItemTypeExtensions::NeedSummaryContent(_item.type);
    });
}

bool OutcomeResult::HasResources() const {
    // Each resource is totalled on its own: +5 scrap with -5 fuel counts as having resources,
    // while separate items of +5 and -5 fuel cancel out.
    return GetAmount(OutcomeItemType::Scrap) != 0 || GetAmount(OutcomeItemType::Commando) != 0 ||
           GetAmount(OutcomeItemType::Fuel) != 0;
}

std::string OutcomeResult::GeneratedEventId() const {
    const std::optional<OutcomeItem> event = GetNth(OutcomeItemType::Event, 0);
    return event ? event->id : std::string();
}

void OutcomeResult::Add(OutcomeItemType _type, int _amount, std::string_view _additionnalId,
                        std::string_view _additionalInfo) {
    std::vector<OutcomeItem>& list = OutcomeItems();
    if (OutcomeItemTypeExtensions::IsStackable(_type)) {
        const int index = GetNthIndex(_type, 0, _additionalInfo);
        if (index != -1) {
            OutcomeItem& old = list[static_cast<std::size_t>(index)];
            // Both strings are copied into merged before old is overwritten, so the views may
            // point into old itself. An old amount of 5 with -2 added becomes 3 and keeps its
            // place in the list.
            OutcomeItem merged(_type, old.amount + _amount, std::string(_additionnalId),
                               std::string(_additionalInfo));
            merged.ShareDefinitionOf(old);
            old = std::move(merged);
            return;
        }
    }
    list.emplace_back(_type, _amount, std::string(_additionnalId), std::string(_additionalInfo));
}

void OutcomeResult::Add(std::span<const OutcomeItem> _itemsToAdd) {
    // Copied first: the span may view this result's own list.
    const std::vector<OutcomeItem> toAdd(_itemsToAdd.begin(), _itemsToAdd.end());
    for (const OutcomeItem& item : toAdd) Add(item.type, item.amount, item.id, item.additionalInformation);
}

void OutcomeResult::Substract(OutcomeItemType _type, int _amount, std::string_view _additionnalId) {
    Add(_type, -_amount, _additionnalId, {});
}

void OutcomeResult::SetAmount(OutcomeItemType _type, int _amount) {
    const int index = GetNthIndex(_type, 0);
    if (index == -1) {
        Add(_type, _amount, {}, {});
        return;
    }
    OutcomeItems()[static_cast<std::size_t>(index)].amount = _amount;
}

void OutcomeResult::Remove(OutcomeItemType _type, std::string_view _additionnalId) {
    std::vector<OutcomeItem>& list = OutcomeItems();
    // Walking from the end keeps the indexes still to visit valid, because an erase only shifts
    // the items behind it.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const OutcomeItem& item = list[static_cast<std::size_t>(i)];
        if (item.type == _type && item.id == _additionnalId) list.erase(list.begin() + i);
    }
}

void OutcomeResult::RemoveAllBut(OutcomeItemType _type) {
    std::vector<OutcomeItem>& list = OutcomeItems();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<std::size_t>(i)].type != _type) list.erase(list.begin() + i);
    }
}

void OutcomeResult::RemoveZeroValues() {
    std::vector<OutcomeItem>& list = OutcomeItems();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // The type plays no part: an item of a kind that is not a resource is dropped at 0 as
        // well.
        if (list[static_cast<std::size_t>(i)].amount == 0) list.erase(list.begin() + i);
    }
}

void OutcomeResult::AdaptToPlayerSituation() {
    const IOutcomeRun* run = OutcomeRun::Get();
    if (run != nullptr) {
        for (OutcomeItem& item : OutcomeItems()) {
            if (OutcomeItemTypeExtensions::IsResource(item.type)) {
                // With 30 held, a loss of -50 becomes max(-50, -30) = -30, while a gain of 20
                // stays 20.
                item.amount = std::max(item.amount, -run->GetAmount(item.type));
            } else if (item.type == OutcomeItemType::Upgrade) {
                const std::optional<PlayerStatus::UpgradeType> upgrade =
                    PlayerStatus::UpgradeTypeExtensions::TryParse(item.additionalInformation);
                // An item whose information names no known upgrade keeps its amount. Otherwise 3
                // levels with 1 left to the maximum become 1.
                if (upgrade)
                    item.amount = std::min(item.amount, run->GetNumberOfUpgradesToReachMax(*upgrade));
            }
        }
    }
    RemoveZeroValues();
}

void OutcomeResult::Merge(const OutcomeResult& _outcomeToMerge) {
    // Copied first: merging a result into itself (or a copy of itself) must not walk a growing list.
    const std::vector<OutcomeItem> toAdd = _outcomeToMerge.OutcomeItems();
    for (const OutcomeItem& item : toAdd) Add(item.type, item.amount, item.id, item.additionalInformation);
    // Ids "a" and "b" give "a&b"; equal ids are kept twice. When this result has none, it takes
    // the other's without a leading "&".
    if (!_outcomeToMerge.IdsEmpty())
        Ids = IdsEmpty() ? *_outcomeToMerge.Ids : *Ids + "&" + *_outcomeToMerge.Ids;
}

OutcomeResult OutcomeResult::InvertResources() const {
    OutcomeResult inverted(outcomeResultContext, Ids);
    // The constructor gave inverted its own list, so the totals read below from this result are
    // not disturbed by the changes. A resource with no item gains one of amount 0.
    inverted.Add(OutcomeItems());
    inverted.SetAmount(OutcomeItemType::Commando, -GetAmount(OutcomeItemType::Commando));
    inverted.SetAmount(OutcomeItemType::Fuel, -GetAmount(OutcomeItemType::Fuel));
    inverted.SetAmount(OutcomeItemType::Scrap, -GetAmount(OutcomeItemType::Scrap));
    return inverted;
}

OutcomeResult OutcomeResult::Merge(std::span<const OutcomeResult> _results, std::string_view _ids) {
    OutcomeResult merged;
    for (const OutcomeResult& result : _results) merged.Merge(result);
    // The answer always owns a list of its own.
    merged.OutcomeItems();
    // Given ids replace the joined ones entirely.
    if (!_ids.empty()) merged.Ids = std::string(_ids);
    if (!_results.empty()) merged.outcomeResultContext = _results.front().outcomeResultContext;
    return merged;
}

int OutcomeResult::EquivalentScrapValue() const {
    int total = 0;
    for (const OutcomeItem& item : OutcomeItems()) total += item.EquivalentScrapValue();
    return total;
}

int OutcomeResult::PositiveOnlyEquivalentScrapValue() const {
    int total = 0;
    for (const OutcomeItem& item : OutcomeItems()) {
        // The sign is judged item by item: values 10 and -4 give 10 here, but 6 in
        // EquivalentScrapValue.
        const int value = item.EquivalentScrapValue();
        if (value > 0) total += value;
    }
    return total;
}

std::string OutcomeResult::ToString() const {
    std::string text;
    for (const OutcomeItem& item : OutcomeItems()) text += item.ToString() + "\n";
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

}  // namespace Velmora::Outcomes
