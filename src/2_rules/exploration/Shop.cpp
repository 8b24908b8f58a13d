/*
 * Builds, fills, prices and saves a shop's list of entries. A point of interest gets its own shop
 * through Copy, which duplicates the catalogue entries, or through CreateFromData, which restores
 * saved ones over such a copy; GenerateContent then draws units until the variety guarantees hold
 * or the passes run out. Entries reach back to their shop for price factors and to rebuild the
 * resale list after a trade, so each path that adds or copies entries links them to the shop. The
 * loops over the entries do not test for null, because null entries are kept out on the way in.
 */
#include "2_rules/exploration/Shop.h"

#include "1_foundation/definitions/ShopConfiguration.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/exploration/ShopCatalogue.h"
#include "2_rules/exploration/ShopDatabase.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"

#include <algorithm>

namespace Velmora {

namespace {

// Every program that has shops links this file, so its content loader reads them through the
// shops' catalogue from the start.
[[maybe_unused]] const ShopCatalogue& registeredCatalogue = ShopCatalogue::Registered();

// The default tariffs serve when no configuration is loaded. They are static because the function
// returns a reference.
const Exploration::ShopConfiguration& Tariffs() {
    static const Exploration::ShopConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ShopConfiguration() : defaults;
}

}  // namespace

// Entries are duplicated one by one so that buying from a copy does not lower the stock of the
// source. The resale list and the exclusion list are left out: both are rebuilt from scratch by
// the methods that use them.
Shop::Shop(const Shop& _other)
    : GenericDefinition(_other),
      shopPrefabId(_other.shopPrefabId),
      shopName(_other.shopName),
      originalDefinition(_other.originalDefinition),
      inSuspiciousSystem(_other.inSuspiciousSystem),
      isContentGenerated(_other.isContentGenerated) {
    shopItems.reserve(_other.shopItems.size());
    for (const std::shared_ptr<ShopItem>& item : _other.shopItems)
        if (item != nullptr) shopItems.push_back(std::make_shared<ShopItem>(*item));
    // Copied entries must be linked again, since ShopItem's copy constructor does not take over
    // the owning shop.
    LinkItems();
}

// The kind must match exactly, case included, and an unknown one lists nothing, not even fuel. For
// example, "Mecano" lists squadron repairs and auxiliary systems but no officers, while
// "SlavePost" lists officers and their healing but no squadrons.
bool Shop::KindListsItemType(std::string_view _kind, ShopItemType _type) {
    const bool known =
        _kind == "ArmyDepot" || _kind == "SlavePost" || _kind == "Mecano" || _kind == "SectorEntranceShop";
    if (!known) return false;
    switch (_type) {
        case ShopItemType::Fuel:
        case ShopItemType::Commandos:
            return true;
        case ShopItemType::BattleshipRepair:
        case ShopItemType::SquadronRepair:
            return _kind == "Mecano" || _kind == "SectorEntranceShop";
        case ShopItemType::OfficerHeal:
            return _kind == "SlavePost" || _kind == "SectorEntranceShop";
        case ShopItemType::Officer:
            return _kind == "SlavePost";
        case ShopItemType::Squadron:
            return _kind == "ArmyDepot" || _kind == "Mecano";
        case ShopItemType::BattleshipWeapon:
            return _kind == "ArmyDepot" || _kind == "SlavePost";
        case ShopItemType::AuxiliarySystem:
            return _kind == "Mecano";
    }
    return false;
}

// A shop without the tag gives an empty kind, for which KindListsItemType answers false.
std::string Shop::Type() const {
    return GetTagValue(Tools::Tag("type")).value_or(std::string());
}

// A copy of a copy still points to the first definition, so the saved id and the entries' link do
// not depend on the life of an intermediate copy. Clearing the generated flag makes
// GenerateContent draw even when the source had been drawn already.
std::shared_ptr<Shop> Shop::Copy(const Shop& _definition) {
    auto copy = std::make_shared<Shop>(_definition);
    copy->originalDefinition =
        _definition.originalDefinition != nullptr ? _definition.originalDefinition : &_definition;
    copy->inSuspiciousSystem = false;
    copy->isContentGenerated = false;
    if (copy->shopName.empty()) copy->shopName = _definition.Id();
    // The copy constructor linked the entries before originalDefinition was settled here, so they
    // are linked a second time with the final value.
    copy->LinkItems();
    return copy;
}

void Shop::OnAfterLoad() {
    // Null entries must go before LinkItems, which dereferences each entry unchecked.
    std::erase(shopItems, nullptr);
    if (shopName.empty()) shopName = Id();
    LinkItems();
}

void Shop::LinkItems() {
    for (const std::shared_ptr<ShopItem>& item : shopItems) item->SetOwningShop(this, originalDefinition);
}

// --- Entries

void Shop::AddItem(std::shared_ptr<ShopItem> _item) {
    if (_item == nullptr) return;
    _item->SetOwningShop(this, originalDefinition);
    shopItems.push_back(std::move(_item));
}

// Out-of-range indexes give null: with 3 entries, 0 to 2 are valid and -1 or 3 are not. The shop
// keeps ownership of the entry returned.
ShopItem* Shop::GetItem(int _index) const {
    if (_index < 0 || _index >= GetItemCount()) return nullptr;
    return shopItems[static_cast<std::size_t>(_index)].get();
}

// The old entries are dropped first, so without a battleship the list ends up empty. Pointers to
// earlier resale entries may dangle after this call; ShopItem's trades call it as their last step.
void Shop::RefreshResellingList() {
    resalableShopItems.clear();
    PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get();
    PlayerStatus::IPlayerResources* player = run != nullptr ? run->CurrentPlayerState() : nullptr;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship =
        player != nullptr ? player->Battleship() : nullptr;
    if (battleship == nullptr) return;
    auto add = [this](std::shared_ptr<IBattleshipProp> _prop, ShopItemType _type) {
        // Each entry shares the battleship's live unit and has a stock of 1.
        auto entry = std::make_shared<ShopItem>(std::move(_prop), _type, 1);
        entry->SetOwningShop(this, originalDefinition);
        resalableShopItems.push_back(std::move(entry));
    };
    for (const auto& squadron : battleship->Squadrons()) add(squadron, ShopItemType::Squadron);
    for (const auto& weapon : battleship->Weapons()) add(weapon, ShopItemType::BattleshipWeapon);
    for (const auto& officer : battleship->Officers()) add(officer, ShopItemType::Officer);
    const PlayerStatus::AuxiliarySystemsList& systems = battleship->AuxiliarySystems();
    // Positions that yield no system are skipped, so indexes in the resale list need not match
    // those of the systems list.
    for (int i = 0; i < systems.Count(); ++i)
        if (std::shared_ptr<PlayerStatus::AuxiliarySystem> system = systems.GetAuxiliarySystemAt(i))
            add(std::move(system), ShopItemType::AuxiliarySystem);
}

// --- Prices

float Shop::GetBuyPriceFactor() const {
    // Multiplied into the price by ShopItem::PriceOf before rounding down.
    return inSuspiciousSystem ? Tariffs().ExpensiveShopBuyFactor() : 1.0f;
}

float Shop::GetResalePriceFactor() const {
    return inSuspiciousSystem ? Tariffs().ExpensiveShopResaleFactor() : 1.0f;
}

// --- Generation

bool Shop::ContentIsFullyGenerated() const {
    // An empty shop counts as fully generated, and so does one with only fuel, commandos and the
    // like.
    return std::all_of(shopItems.begin(), shopItems.end(),
                       [](const std::shared_ptr<ShopItem>& _item) { return _item->IsContentGenerated(); });
}

void Shop::GenerateContent(Tools::SeededRandomizer& _randomizer, int _pass) {
    // The flag alone is not trusted: if an entry still lacks its unit, the assertion reports it,
    // and when execution goes on, the whole shop is drawn again, not just the incomplete entry.
    if (isContentGenerated) {
        if (ContentIsFullyGenerated()) return;
        Engine::PlatformLog::Assert("Shop content not fully generated !");
    }
    // Exclusions hold for one pass only; a redraw starts with an empty list and may pick the same
    // units again.
    definitionsToExclude.clear();
    for (const std::shared_ptr<ShopItem>& item : shopItems) {
        item->SetOwningShop(this, originalDefinition);
        int draws = 0;
        // An entry is drawn at least once. After kMaxDrawsByItem tries the last result stays even
        // if it is not allowed, so a short list of candidates cannot loop forever. Entries without
        // a unit stop after one draw.
        do {
            item->GenerateContent(_randomizer);
            ++draws;
        } while (draws < kMaxDrawsByItem && !GeneratedItemIsAllowed(*item));
        if (item->Definition() != nullptr) definitionsToExclude.push_back(item->Definition());
    }
    // Starting from pass 0, passes 0 to 9 can each call for another, so the shop is drawn at most
    // 11 times. Pass 10 does not check the guarantees and its result stands. The flag is set only
    // after this call, so the nested pass does not return early.
    if (_pass <= kLastRedrawPass && !AreShopConstraintMet()) GenerateContent(_randomizer, _pass + 1);
    isContentGenerated = true;
}

// With an empty exclusion list anything passes, so a wanted officer is accepted as the first unit
// of a pass, and after that only when the tries run out.
bool Shop::GeneratedItemIsAllowed(const ShopItem& _item) const {
    for (const GenericDefinition* excluded : definitionsToExclude) {
        // The same unit twice, or a golden-boy officer after any other unit of the pass.
        if (excluded == _item.Definition()) return false;
        if (_item.IsWantedOfficer()) return false;
    }
    return true;
}

// Each guarantee is capped by the number of entries that could meet it, so a small shop can still
// pass. With a guarantee of 3 and only 2 squadron entries, two different types are enough; with no
// squadron entries, zero types are.
bool Shop::AreShopConstraintMet() const {
    const Exploration::ShopConfiguration& tariffs = Tariffs();
    int squadronCount = 0;
    std::vector<Fight::SquadronType> squadronTypes;
    int weaponCount = 0;
    bool multipleTargets = false;
    bool specialEffect = false;
    bool battleshipDamage = false;
    for (const std::shared_ptr<ShopItem>& item : shopItems) {
        if (item->Type() == ShopItemType::Squadron) {
            ++squadronCount;
            // An entry whose unit is missing still counts as a squadron but adds no type, which
            // can make the check fail.
            if (const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(item->Definition());
                squadron != nullptr && std::find(squadronTypes.begin(), squadronTypes.end(),
                                                 squadron->Type()) == squadronTypes.end())
                squadronTypes.push_back(squadron->Type());
        } else if (item->Type() == ShopItemType::BattleshipWeapon) {
            ++weaponCount;
            if (const auto* weapon =
                    dynamic_cast<const Fight::BattleshipWeaponDefinition*>(item->Definition())) {
                // Flags gather over all weapons, and one weapon may set several: a single weapon
                // that hits multiple targets and can damage the battleship covers two categories.
                multipleTargets = multipleTargets || weapon->IsMultipleTargetDamageWeapon();
                specialEffect = specialEffect || weapon->IsNoDamageSpecialEffectWeapon();
                battleshipDamage = battleshipDamage || weapon->IsAbleToDamageBattleship();
            }
        }
    }
    if (static_cast<int>(squadronTypes.size()) <
        std::min(squadronCount, tariffs.DifferentBuyableSquadronTypeGuaranteed()))
        return false;
    const int categories = (multipleTargets ? 1 : 0) + (specialEffect ? 1 : 0) + (battleshipDamage ? 1 : 0);
    return categories >= std::min(weaponCount, tariffs.DifferentBuyableWeaponTypeGuaranteed());
}

const PrefabDefinition* Shop::PickMiddleObjectPrefab() const {
    if (shopPrefabId.empty()) return nullptr;
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, shopPrefabId);
}

// --- Save

Exploration::SerializableShop Shop::ToSerializableData() const {
    // The record names the definition the shop was copied from, which CreateFromData looks up
    // again. The resale list is not saved, as it can be rebuilt from the battleship.
    Exploration::SerializableShop record;
    record.definitionId = originalDefinition != nullptr ? originalDefinition->Id() : Id();
    record.name = shopName;
    record.isContentGenerated = isContentGenerated;
    record.shopItems.reserve(shopItems.size());
    for (const std::shared_ptr<ShopItem>& item : shopItems)
        record.shopItems.push_back(item->ToSerializeData());
    return record;
}

// Starts from a fresh copy of the definition, so anything the record does not hold, such as the
// prefab id, comes from the current database.
std::shared_ptr<Shop> Shop::CreateFromData(const Exploration::SerializableShop& _record,
                                           bool _battleshipHasVanguard) {
    const Shop* definition = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, _record.definitionId);
    if (definition == nullptr) return nullptr;
    auto shop = Copy(*definition);
    if (!_record.name.empty()) shop->shopName = _record.name;
    // The saved entries replace the catalogue: they hold what was drawn and what is left. A record
    // without entries (written before shops kept theirs) keeps the catalogue, to be drawn again.
    if (_record.shopItems.empty()) {
        shop->isContentGenerated = false;
        return shop;
    }
    // Copy has filled the list with the catalogue; without this, saved entries would be added
    // behind it.
    shop->shopItems.clear();
    for (const Exploration::SerializableShopItem& saved : _record.shopItems) {
        std::shared_ptr<ShopItem> item = ShopItem::CreateFromData(saved, _battleshipHasVanguard);
        if (item != nullptr) shop->AddItem(std::move(item));
    }
    // Whether it stands in a suspicious system is the point of interest's to say.
    shop->isContentGenerated = _record.isContentGenerated || shop->ContentIsFullyGenerated();
    return shop;
}

}  // namespace Velmora
