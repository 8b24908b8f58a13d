#pragma once

#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/definitions/OutcomeItemType.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Outcomes {

// What an event choice, a fight, an expedition step, a purchase or a move gives to or takes from the
// run: an ordered list of items, the context where it arose and the ids of the outcome definitions
// behind it joined with "&". Copies share one item list, so a change made through one copy is seen
// through every copy; a default result has no list until an operation needs it. Adding an item of a
// stacking kind merges its amount into the first item of that kind. The run state applies it.
class OutcomeResult {
public:
    OutcomeContext outcomeResultContext = OutcomeContext::Unknown;
    // Absent or empty when no outcome definition is behind the result.
    std::optional<std::string> Ids;

    OutcomeResult() = default;
    explicit OutcomeResult(OutcomeContext _outcomeResultContext)
        : outcomeResultContext(_outcomeResultContext), items(std::make_shared<std::vector<OutcomeItem>>()) {}
    OutcomeResult(OutcomeContext _outcomeResultContext, std::optional<std::string> _ids)
        : OutcomeResult(_outcomeResultContext) {
        Ids = std::move(_ids);
    }

    OutcomeContext OutcomeResultContext() const { return outcomeResultContext; }
    // The shared list, made when absent.
    std::vector<OutcomeItem>& OutcomeItems() const;
    void SetId(std::optional<std::string> _newId) { Ids = std::move(_newId); }
    // Whether the ids are absent or of length zero.
    bool IdsEmpty() const { return !Ids || Ids->empty(); }
    // Whether this copy and the other share one item list.
    bool SharesItemsWith(const OutcomeResult& _other) const {
        return items != nullptr && items == _other.items;
    }

    // --- Queries --------------------------------------------------------------------------------
    // Index of the match of rank `_nth` (from 0) among the items of the type (and, when `_additionalInfo`
    // is not empty, with that additional information), or -1.
    int GetNthIndex(OutcomeItemType _type, int _nth, std::string_view _additionalInfo = {}) const;
    int GetFirstIndex(OutcomeItemType _type, std::string_view _additionalInfo = {}) const {
        return GetNthIndex(_type, 0, _additionalInfo);
    }
    std::optional<OutcomeItem> GetNth(OutcomeItemType _type, int _nth) const;
    std::optional<OutcomeItem> GetFirst(OutcomeItemType _type) const { return GetNth(_type, 0); }
    bool Contains(OutcomeItemType _type) const { return GetNthIndex(_type, 0) != -1; }
    int GetItemCount(OutcomeItemType _type) const;
    // Σ of the amounts of the type's items.
    int GetAmount(OutcomeItemType _type) const;
    bool Empty() const { return OutcomeItems().empty(); }
    // Some item is neither a fight nor an event.
    bool NeedSummaryContent() const;
    // The total of scrap, commandos or fuel is not zero.
    bool HasResources() const;
    bool HasInventory() const { return false; }

    bool HasGeneratedFight() const { return Contains(OutcomeItemType::Fight); }
    std::optional<OutcomeItem> GeneratedFight() const { return GetNth(OutcomeItemType::Fight, 0); }
    bool HasGeneratedEvent() const { return Contains(OutcomeItemType::Event); }
    // The id of the first Event item; empty when there is none (ask HasGeneratedEvent first).
    std::string GeneratedEventId() const;
    bool HasGeneratedWeapon() const { return Contains(OutcomeItemType::BattleshipWeapon); }
    bool HasGeneratedSquadron() const { return Contains(OutcomeItemType::Squadron); }
    bool HasUpgrade() const { return Contains(OutcomeItemType::Upgrade); }
    bool HasGeneratedOfficer() const { return Contains(OutcomeItemType::Officer); }
    bool HasAuxiliarySystems() const { return Contains(OutcomeItemType::AuxiliarySystem); }
    bool HasHullChange() const { return Contains(OutcomeItemType::HullChange); }
    bool WillHurtOfficers() const { return Contains(OutcomeItemType::HurtOfficer); }
    bool WillKillOfficers() const { return Contains(OutcomeItemType::KillOfficer); }
    bool WillHealOfficers() const { return Contains(OutcomeItemType::HealOfficer); }
    bool WillWreckSquadrons() const { return Contains(OutcomeItemType::WreckSquadron); }
    bool WillHealSquadrons() const { return Contains(OutcomeItemType::HealSquadron); }
    bool WillChangeAlert() const { return Contains(OutcomeItemType::AlertChange); }
    int AlertChangeAmount() const { return GetAmount(OutcomeItemType::AlertChange); }
    int ScrapAmount() const { return GetAmount(OutcomeItemType::Scrap); }
    int CommandosAmount() const { return GetAmount(OutcomeItemType::Commando); }
    int FuelAmount() const { return GetAmount(OutcomeItemType::Fuel); }

    // --- Changes (on the shared list) ------------------------------------------------------------
    // Merges into the first item of a stacking type (with that additional information when given),
    // taking the new id and information and keeping its resolved definition; appends otherwise.
    void Add(OutcomeItemType _type, int _amount, std::string_view _additionnalId = {},
             std::string_view _additionalInfo = {});
    void Add(std::span<const OutcomeItem> _itemsToAdd);
    void Substract(OutcomeItemType _type, int _amount, std::string_view _additionnalId = {});
    // The first item of the type gets the amount; added when there is none.
    void SetAmount(OutcomeItemType _type, int _amount);
    // Removes every item of the type with that id.
    void Remove(OutcomeItemType _type, std::string_view _additionnalId);
    void RemoveAllBut(OutcomeItemType _type);
    void RemoveZeroValues();
    // Limits losses of resources to what the player has and upgrades to the levels left, then
    // drops the items left at 0. Without a run in progress only the zero items are dropped.
    void AdaptToPlayerSituation();
    // Adds the other's items in order and joins its ids after this result's with "&".
    void Merge(const OutcomeResult& _outcomeToMerge);
    // A new result with this one's items, then commandos, fuel and scrap set to minus this result's
    // totals (added in that order when missing).
    OutcomeResult InvertResources() const;

    // A new result made of the results in order: context of the first (Unknown for none), ids
    // joined with "&" unless `_ids` is given.
    static OutcomeResult Merge(std::span<const OutcomeResult> _results, std::string_view _ids = {});

    int EquivalentScrapValue() const;
    int PositiveOnlyEquivalentScrapValue() const;
    // Each item's text on its own line.
    std::string ToString() const;

    template <class V>
    void Visit(V& _v) {
        _v("outcomeResultContext", outcomeResultContext);
        _v("outcomeItems", OutcomeItems());
        _v("Ids", Ids);
    }

private:
    mutable std::shared_ptr<std::vector<OutcomeItem>> items;
};

}  // namespace Velmora::Outcomes
