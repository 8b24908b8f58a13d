/*
 * Turns an outcome's items into changes on the player and the battleship. ApplyResources sums
 * amounts per type, while ApplyToBattleship takes the item types in a fixed order, mostly through
 * ForEachUnitItem, which hands one item per unit to a small gain or change step. Items that name
 * something already aboard go through NamedOfficer or NamedSquadron, which read a number from the
 * item's text. An item that cannot be read or matched is skipped and the rest still apply. The
 * order matters, because later steps see the battleship as the earlier ones left it.
 */
#include "4_game/gamestate/OutcomeApplication.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/UpgradeTypeExtensions.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockType.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

namespace {

using Outcomes::OutcomeItem;
using Outcomes::OutcomeItemType;
using Outcomes::OutcomeResult;
using PlayerStatus::BattleshipState;

// Copied into a std::string so that the reports below can join it with +.
std::string TypeName(OutcomeItemType _type) {
    return std::string(Outcomes::OutcomeItemTypeExtensions::Name(_type));
}

// The decimal integer of the item's additional information, or nothing after a report.
std::optional<int> ReadInteger(const OutcomeItem& _item, std::string_view _what) {
    const std::string& text = _item.additionalInformation;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number. "12" gives 12 and "-1" gives -1, but "12a" stops before
    // its end, and "+12", " 12" or a value too large for an int fail. Testing `ptr` against `end`
    // is what rejects trailing characters.
    if (text.empty() || error != std::errc() || ptr != end) {
        Engine::PlatformLog::Assert("Outcome type : " + TypeName(_item.type) + " - Unable to parse " +
                                    std::string(_what) + " from \"" + text + "\", the item is skipped");
        return std::nullopt;
    }
    return value;
}

// Calls `_apply` with the n-th item of the type for n from 0 to the type's summed amount - 1. A
// round past the last item of the type (an item counting more than one unit) ends the walk.
template <class F>
void ForEachUnitItem(const OutcomeResult& _result, OutcomeItemType _type, F&& _apply) {
    const int amount = _result.GetAmount(_type);
    // With one item of amount 3 and one of amount 1 the sum is 4: rounds 0 and 1 apply the two
    // items, and round 2 finds no third item and returns. A sum of zero or less applies nothing.
    for (int n = 0; n < amount; ++n) {
        const std::optional<OutcomeItem> item = _result.GetNth(_type, n);
        if (!item) return;
        _apply(*item);
    }
}

// The item's definition as the kind asked for, kept alive by the battleship when it was generated
// for the item (a procedural officer or squadron); null after a report otherwise.
template <class T>
const T* KeptDefinition(const OutcomeItem& _item, BattleshipState& _battleship) {
    // This local pointer keeps a generated definition alive while its kind is checked, until the
    // battleship takes it over.
    std::shared_ptr<const GenericDefinition> definition = _item.SharedDefinition();
    const auto* typed = dynamic_cast<const T*>(definition.get());
    if (typed == nullptr) {
        Engine::PlatformLog::Assert("Outcome type : " + TypeName(_item.type) +
                                    " - no definition of the right kind for \"" + _item.id +
                                    "\", the item is skipped");
        return nullptr;
    }
    // A database entry owns nothing here; a generated one must live as long as its unit.
    if (definition.use_count() > 0) _battleship.KeepGeneratedDefinition(std::move(definition));
    // Moving the shared pointer hands over ownership without moving the object, so the raw pointer
    // taken from it earlier still points at the definition.
    return typed;
}

// The officer comes aboard and is counted even without a profile; a profile is needed just for the
// unlock, the officer growth and the achievement.
void GainOfficer(const OutcomeItem& _item, BattleshipState& _battleship, SaveState* _profile,
                 int& _tier2OfficerGotCount) {
    const auto* officer = KeptDefinition<Fight::OfficerDefinition>(_item, _battleship);
    if (officer == nullptr) return;
    _battleship.AddOfficerState(*officer, false, -1, Fight::DockType::supportHull);
    if (officer->IsSecondTier()) ++_tier2OfficerGotCount;
    if (_profile == nullptr) return;
    if (const std::optional<std::string> key = officer->UnlockKey()) {
        PlayerStatus::UnlocksModel& unlocks = _profile->UnlocksModel();
        // A key that is already unlocked keeps its first unlock time and does not start the growth
        // step again.
        if (!unlocks.IsUnlocked(*key)) {
            unlocks.AddUnlocked(*key, Engine::DateTime::UtcNow());
            _profile->AddSpecialOfficerGrowthIfNeeded(*key);
            // This check comes after the unlock and only reports: the key stays unlocked either
            // way.
            if (!unlocks.IsUnlockable(*key))
                Engine::PlatformLog::Assert("Officer unlock key \"" + *key + "\" is not unlockable !");
        }
    }
    // Kept outside the unlock key's block, so an officer with no key, or with a key unlocked
    // earlier, still grants the achievement.
    if (!officer->AchievementId().empty()) _profile->AchievementsModel().Achieve(officer->AchievementId());
}

void GainSquadron(const OutcomeItem& _item, BattleshipState& _battleship) {
    const auto* squadron = KeptDefinition<Fight::SquadronDefinition>(_item, _battleship);
    if (squadron == nullptr) return;
    // The squadron arrives wrecked only when both hold: its definition can be wrecked and the
    // battleship already carries the scrapper mutator.
    const bool wrecked = squadron->IsWreckable() && _battleship.HasAuxiliarySystemType(
                                                        PlayerStatus::AuxiliarySystemType::MutatorScrapper);
    _battleship.AddSquadronState(*squadron, wrecked, -1, Engine::Guid());
}

// Unlike the unit items, an upgrade item is applied with its whole amount in one call: an amount
// of 3 is a single call with 3, not three rounds.
void ApplyUpgrades(const OutcomeResult& _result, BattleshipState& _battleship) {
    for (const OutcomeItem& item : _result.OutcomeItems()) {
        if (item.type != OutcomeItemType::Upgrade) continue;
        const std::optional<PlayerStatus::UpgradeType> type =
            PlayerStatus::UpgradeTypeExtensions::TryParse(item.additionalInformation);
        if (!type) {
            Engine::PlatformLog::Assert(item.additionalInformation +
                                        " is not a valid upgrade type. Change the outcome 'additionnal "
                                        "information' field with a value from the UpgradeType enum");
            continue;
        }
        // Without an upgrade model the item has no effect, and no report is made.
        if (PlayerStatus::UpgradeModel* upgrades = _battleship.UpgradeModel())
            upgrades->ApplyMultipleUpgradesOfType(*type, item.amount);
    }
}

// The sign of the summed change picks the loop: +2 repairs two parts and skips the second loop, -2
// skips the first and destroys up to two.
void ApplyHull(const OutcomeResult& _result, BattleshipState& _battleship) {
    if (!_result.HasHullChange()) return;
    PlayerStatus::BattleshipLife* life = _battleship.BattleshipLife();
    if (life == nullptr) return;
    const int change = _result.GetAmount(OutcomeItemType::HullChange);
    for (int i = 0; i < change; ++i) life->RepairHullPart();
    // Life is tested before each part, so the destruction stops as soon as the battleship is dead,
    // even if more parts were due.
    for (int i = 0; i < -change && life->IsAlive(); ++i) life->DestroyHullPart();
}

// The officer an item names by definition id and seed, or null (the lookup warns). Held shared
// while it is changed: an officer who dies leaves the battleship's list at once.
std::shared_ptr<PlayerStatus::OfficerState> NamedOfficer(const OutcomeItem& _item,
                                                         const BattleshipState& _battleship) {
    const std::optional<int> seed = ReadInteger(_item, "officer seed");
    if (!seed) return nullptr;
    const PlayerStatus::OfficerState* officer = _battleship.GetOfficer(_item.id, *seed);
    // The lookup gives a bare pointer, so the list is searched by address for the shared pointer
    // that owns the same officer. The caller's copy then keeps the officer alive through Die().
    for (const auto& aboard : _battleship.Officers())
        if (aboard.get() == officer) return aboard;
    return nullptr;
}

// The squadron an item names by its index in the list, or null after a report.
PlayerStatus::SquadronState* NamedSquadron(const OutcomeItem& _item, const BattleshipState& _battleship) {
    const std::optional<int> index = ReadInteger(_item, "squadron index");
    if (!index) return nullptr;
    const auto& squadrons = _battleship.Squadrons();
    // With three squadrons the valid indexes are 0 to 2. The negative test must come before the
    // cast below, which would turn -1 into a huge unsigned index.
    if (*index < 0 || *index >= static_cast<int>(squadrons.size())) {
        Engine::PlatformLog::Assert("Outcome type : " + TypeName(_item.type) + " - squadron index " +
                                    std::to_string(*index) + " is outside the battleship's " +
                                    std::to_string(squadrons.size()) + " squadrons, the item is skipped");
        return nullptr;
    }
    // The battleship's list keeps ownership; use the pointer at once and do not store it.
    return squadrons[static_cast<std::size_t>(*index)].get();
}

}  // namespace

// The three scrap amounts are added first, so 10, 5 and 3 reach the player as one change of 18.
void OutcomeApplication::ApplyResources(const OutcomeResult& _result, PlayerStatus::PlayerState& _player) {
    _player.ChangeScrap(_result.GetAmount(OutcomeItemType::Scrap) +
                        _result.GetAmount(OutcomeItemType::ScrapStolen) +
                        _result.GetAmount(OutcomeItemType::ScrapScrapper));
    _player.ChangeCommandos(_result.GetAmount(OutcomeItemType::Commando));
    _player.ChangeFuel(_result.GetAmount(OutcomeItemType::Fuel));
}

// Gains come before the changes to named units, so the seeds and indexes read further down are
// looked up on a battleship that already has its new officers and squadrons.
void OutcomeApplication::ApplyToBattleship(const OutcomeResult& _result, BattleshipState& _battleship,
                                           SaveState* _profile, int& _tier2OfficerGotCount) {
    ForEachUnitItem(_result, OutcomeItemType::Officer, [&](const OutcomeItem& _item) {
        GainOfficer(_item, _battleship, _profile, _tier2OfficerGotCount);
    });
    // Done before the auxiliary systems are added, so a scrapper mutator gained in this same
    // outcome does not wreck the squadrons gained with it.
    ForEachUnitItem(_result, OutcomeItemType::Squadron,
                    [&](const OutcomeItem& _item) { GainSquadron(_item, _battleship); });
    ForEachUnitItem(_result, OutcomeItemType::BattleshipWeapon,
                    [&](const OutcomeItem& _item) { _battleship.AddBattleshipWeaponState(_item.id, -1); });
    ForEachUnitItem(_result, OutcomeItemType::AuxiliarySystem, [&](const OutcomeItem& _item) {
        // The battleship takes a list of ids, so each unit is passed as a list of one.
        const std::vector<std::string> ids = {_item.id};
        _battleship.AddAuxiliarySystems(ids);
    });
    ApplyUpgrades(_result, _battleship);
    ApplyHull(_result, _battleship);

    // Each lookup is made afresh: a killed officer leaves the list.
    ForEachUnitItem(_result, OutcomeItemType::HurtOfficer, [&](const OutcomeItem& _item) {
        if (const auto officer = NamedOfficer(_item, _battleship)) officer->Hurt();
    });
    // Killing comes after hurting and before healing, so an item that heals an officer killed in
    // the same outcome no longer finds that officer.
    ForEachUnitItem(_result, OutcomeItemType::KillOfficer, [&](const OutcomeItem& _item) {
        if (const auto officer = NamedOfficer(_item, _battleship)) officer->Die();
    });
    ForEachUnitItem(_result, OutcomeItemType::HealOfficer, [&](const OutcomeItem& _item) {
        if (const auto officer = NamedOfficer(_item, _battleship)) officer->Heal();
    });
    ForEachUnitItem(_result, OutcomeItemType::WreckSquadron, [&](const OutcomeItem& _item) {
        if (PlayerStatus::SquadronState* squadron = NamedSquadron(_item, _battleship)) squadron->Wreck();
    });
    // Repairs come last: a squadron named both to be wrecked and to be repaired is wrecked first
    // and ends repaired.
    ForEachUnitItem(_result, OutcomeItemType::HealSquadron, [&](const OutcomeItem& _item) {
        if (PlayerStatus::SquadronState* squadron = NamedSquadron(_item, _battleship)) squadron->UnWreck();
    });
}

}  // namespace Velmora
