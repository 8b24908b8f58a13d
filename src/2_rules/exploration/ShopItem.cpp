/*
 * Implements one shop entry, used both for goods on sale and for the player's own units offered
 * for resale. A sale entry starts as a type, a stock and a filter; GenerateContent turns the
 * filter into a definition picked through the run, and prices, labels and the save record read
 * that definition. A resale entry wraps a live battleship unit and takes the definition from it.
 * Buying checks, pays, lowers the stock and delivers; selling removes the unit and then pays
 * scrap. Both end by having the owning shop rebuild its resale list, so an entry must be linked to
 * its shop for this and for the shop's price factors.
 */
#include "2_rules/exploration/ShopItem.h"

#include "1_foundation/definitions/ShopConfiguration.h"
#include "2_rules/exploration/IExplorationRun.h"
#include "2_rules/exploration/Shop.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IDefinitionI18n.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/StringTools.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/auxsys/AuxSysTacticalLogs.h"

#include <cmath>

namespace Velmora {

namespace {

using PlayerStatus::AuxiliarySystemType;

PlayerStatus::IPlayerResources* CurrentPlayer() {
    PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get();
    return run != nullptr ? run->CurrentPlayerState() : nullptr;
}

// Null at any step of the chain gives null, so callers need to check only the battleship.
std::shared_ptr<PlayerStatus::BattleshipState> CurrentBattleship() {
    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    return player != nullptr ? player->Battleship() : nullptr;
}

// The defaults are static so that the returned reference stays valid after the call.
const Exploration::ShopConfiguration& Tariffs() {
    static const Exploration::ShopConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ShopConfiguration() : defaults;
}

// Only officers and squadrons can be procedural here. Null, weapons and auxiliary systems give
// false.
bool IsProceduralUnit(const GenericDefinitionWithIcon* _definition) {
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(_definition))
        return officer->IsProcedural();
    if (const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(_definition))
        return squadron->IsProcedural();
    return false;
}

// The seed from which a generated unit can be built again; 0 for null and for kinds that have
// none.
int GenericSeedOf(const GenericDefinitionWithIcon* _definition) {
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(_definition))
        return officer->GenericSeed();
    if (const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(_definition))
        return squadron->GenericSeed();
    return 0;
}

// The unit of that id in the kind's database, or none.
const GenericDefinitionWithIcon* LookUpUnit(ShopItemType _type, std::string_view _id) {
    // Repairs, heals, fuel and commandos have no database here and give null.
    switch (_type) {
        case ShopItemType::Officer:
            return GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, _id);
        case ShopItemType::Squadron:
            return GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, _id);
        case ShopItemType::BattleshipWeapon:
            return GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(
                DatabaseType::BattleshipWeapons, _id);
        case ShopItemType::AuxiliarySystem:
            return GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, _id);
        default:
            return nullptr;
    }
}

}  // namespace

// No definition is set, so an entry of a unit type counts as not generated until GenerateContent
// or SetDefinition supplies one.
ShopItem::ShopItem(ShopItemType _type, int _stock, std::string _filterId)
    : filterId(std::move(_filterId)), stock(_stock), type(_type) {}

// The entry shares ownership of the live unit, while its definition is only borrowed and
// ownedDefinition stays empty. A unit whose definition has no icon base leaves the definition
// null.
ShopItem::ShopItem(std::shared_ptr<IBattleshipProp> _prop, ShopItemType _type, int _stock)
    : stock(_stock), type(_type), item(std::move(_prop)) {
    if (item != nullptr)
        definition = dynamic_cast<const GenericDefinitionWithIcon*>(item->GetGenericDefinition());
}

// The unit is copied into the first argument, not moved, because the second argument reads it too
// and the order of evaluation is not fixed. A unit of an unrecognised kind becomes a fuel entry.
ShopItem::ShopItem(std::shared_ptr<IBattleshipProp> _prop)
    : ShopItem(_prop, GetShopItemTypeFromBattleshipProp(_prop.get()).value_or(ShopItemType::Fuel), 1) {}

// A generated definition is shared along with the plain pointer to it, so that pointer stays valid
// if the source entry goes away. The owning shop and the stock event are not copied: listeners
// stay with the source, and the new owner must link the copy.
ShopItem::ShopItem(const ShopItem& _other)
    : IListItem(_other),
      IDefinitionSubItem(_other),
      editorName(_other.editorName),
      filterId(_other.filterId),
      stock(_other.stock),
      type(_other.type),
      definition(_other.definition),
      ownedDefinition(_other.ownedDefinition),
      item(_other.item) {}

// Decides by the concrete state class, not by the interface, so another squadron implementation
// such as ProxyISquadron gives no type.
std::optional<ShopItemType> ShopItem::GetShopItemTypeFromBattleshipProp(const IBattleshipProp* _prop) {
    if (_prop == nullptr) return std::nullopt;
    if (dynamic_cast<const PlayerStatus::OfficerState*>(_prop) != nullptr) return ShopItemType::Officer;
    if (dynamic_cast<const PlayerStatus::BattleshipWeaponState*>(_prop) != nullptr)
        return ShopItemType::BattleshipWeapon;
    if (dynamic_cast<const PlayerStatus::SquadronState*>(_prop) != nullptr) return ShopItemType::Squadron;
    if (dynamic_cast<const PlayerStatus::AuxiliarySystem*>(_prop) != nullptr)
        return ShopItemType::AuxiliarySystem;
    return std::nullopt;
}

// For definitions generated for this entry: it keeps them alive, and the plain pointer used
// everywhere else follows the owned one.
void ShopItem::SetDefinition(std::shared_ptr<const GenericDefinitionWithIcon> _definition) {
    ownedDefinition = std::move(_definition);
    definition = ownedDefinition.get();
}

// For definitions owned elsewhere, such as in a database, which must outlive the entry. Any
// generated definition held before is released first, so the argument must not point to it.
void ShopItem::SetDefinition(const GenericDefinitionWithIcon* _definition) {
    ownedDefinition.reset();
    definition = _definition;
}

// A repair or heal also counts as unit related once it holds a unit or a definition that is a
// battleship prop.
bool ShopItem::IsUnitRelated() const {
    return ShopItemTypes::IsUnitType(type) || Item() != nullptr;
}

// Fuel and other entries with no unit are complete from the start.
bool ShopItem::IsContentGenerated() const {
    return !IsUnitRelated() || definition != nullptr;
}

// The live unit comes first. Before purchase there is none, so the definition stands in for it if
// it is a battleship prop.
const IBattleshipProp* ShopItem::Item() const {
    if (item != nullptr) return item.get();
    return GetBattleshipPropDefinition();
}

const IBattleshipProp* ShopItem::GetBattleshipPropDefinition() const {
    return dynamic_cast<const IBattleshipProp*>(definition);
}

// Reads the definition, so the answer is false until an officer has been drawn.
bool ShopItem::IsWantedOfficer() const {
    if (type != ShopItemType::Officer) return false;
    const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(definition);
    return officer != nullptr && officer->OfficerAbillity() == InfoPanels::OfficerAbilityType::goldenBoy;
}

// --- Generation

void ShopItem::GenerateContent(Tools::SeededRandomizer& _randomizer) {
    // Types without a unit database leave before touching the randomizer, so they do not shift the
    // sequence used by the entries after them.
    if (!ShopItemTypes::GetDatabaseTypeForUnit(type).has_value()) return;
    if (filterId.empty())
        Engine::PlatformLog::Assert("FilterId must be set for shop Item of type " +
                                    ShopItemTypes::Name(type));
    Exploration::IExplorationRun* run = Exploration::IExplorationRun::Get();
    // Units are picked through the run; without one the entry keeps the definition it had.
    if (run == nullptr) {
        Engine::PlatformLog::Assert("A shop item was drawn without a run in progress");
        return;
    }
    switch (type) {
        case ShopItemType::Officer: {
            const Fight::OfficerDefinition* officer = run->PickOfficerDefinition(filterId, _randomizer);
            // A procedural pick is only a template. The seed for the actual officer is read from
            // the randomizer after the pick; reading them in another order would change what a
            // given sequence produces. The result belongs to this entry.
            if (officer != nullptr && officer->IsProcedural()) {
                SetDefinition(std::shared_ptr<const GenericDefinitionWithIcon>(
                    officer->CreateRandomOfficerDefinition(_randomizer.IntValue(), std::nullopt, nullptr)));
            } else {
                // A fixed officer stays owned by its source. If nothing was picked, this clears
                // the definition and the entry counts as not generated.
                SetDefinition(officer);
            }
            break;
        }
        case ShopItemType::Squadron: {
            const Fight::SquadronDefinition* squadron =
                run->PickSquadronDefinition(filterId, _randomizer, true);
            if (squadron != nullptr && squadron->IsProcedural()) {
                // The battleship may be null here and is passed on as such.
                const std::shared_ptr<PlayerStatus::BattleshipState> battleship = CurrentBattleship();
                SetDefinition(std::shared_ptr<const GenericDefinitionWithIcon>(
                    squadron->CreateRandomSquadronDefinition(_randomizer.IntValue(), battleship.get())));
            } else {
                SetDefinition(squadron);
            }
            break;
        }
        case ShopItemType::BattleshipWeapon:
            SetDefinition(run->PickWeaponDefinition(filterId, _randomizer, true));
            break;
        case ShopItemType::AuxiliarySystem:
            SetDefinition(run->PickAuxiliarySystemDefinition(filterId, _randomizer, true));
            break;
        default:
            break;
    }
}

// --- Prices

int ShopItem::BasePrice() const {
    // The tariff alone, without discounts or the shop's factor. PriceLabel compares it with the
    // final price.
    return Tariffs().GetShopItemScrapPrice(type, definition);
}

// All factors are applied before a single rounding down, so fractions are not lost twice. With a
// base of 25, a player factor of 0.5 and a shop factor of 1.5, 18.75 becomes 18.
int ShopItem::PriceOf(const GenericDefinitionWithIcon* _definition) const {
    const float buyFactor = owningShop != nullptr ? owningShop->GetBuyPriceFactor() : 1.0f;
    const int base = Tariffs().GetShopItemScrapPrice(type, _definition);
    return static_cast<int>(std::floor(PlayerPriceFactor() * static_cast<float>(base) * buyFactor));
}

// Stays at 1 without a battleship or a configuration.
float ShopItem::PlayerPriceFactor() const {
    float factor = 1.0f;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = CurrentBattleship();
    if (battleship == nullptr) return factor;
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return factor;
    const AuxiliarySystemConfiguration& systems = configuration->AuxiliarySystemsConfig();
    // The transponder's value is itself the multiplier: 0.75 leaves three quarters of the price.
    if (battleship->HasAuxiliarySystemType(AuxiliarySystemType::PirateTransponder))
        factor = systems.PirateTransponderDiscountPercent();
    if (type == ShopItemType::Squadron) {
        const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(definition);
        // The scrapper's value is the part taken off, and it stacks with the transponder: 0.75 *
        // (1 - 0.5) = 0.375. It applies only to buying wreckable squadrons, not to repairs.
        if (squadron != nullptr && squadron->IsWreckable() &&
            battleship->HasAuxiliarySystemType(AuxiliarySystemType::MutatorScrapper))
            factor *= 1.0f - systems.MutatorScrapperScrapValueFactor();
    }
    return factor;
}

int ShopItem::Price() const {
    return PriceOf(definition);
}

// A squadron repair without a definition of its own costs what the tariff asks for the squadron
// being repaired, so the price depends on the unit chosen. In all other cases the context is
// ignored.
int ShopItem::PriceFor(const IBattleshipProp* _context) const {
    if (type == ShopItemType::SquadronRepair && definition == nullptr) {
        if (const auto* squadron = dynamic_cast<const PlayerStatus::SquadronState*>(_context);
            squadron != nullptr && squadron->GetDefinition() != nullptr)
            return PriceOf(squadron->GetDefinition());
    }
    return Price();
}

// Tactical logs carry their own resale price, which only the live unit knows; everything else
// follows the tariff.
int ShopItem::BaseResalePrice() const {
    if (const auto* logs = dynamic_cast<const PlayerStatus::AuxSysTacticalLogs*>(item.get()))
        return logs->GetResalePrice();
    return Tariffs().GetResalableItemPrice(type, definition);
}

// Rounded down like the buying price: 15 at a factor of 0.5 gives 7. The player's discounts play
// no part.
int ShopItem::ResalePrice() const {
    const float resaleFactor = owningShop != nullptr ? owningShop->GetResalePriceFactor() : 1.0f;
    return static_cast<int>(std::floor(static_cast<float>(BaseResalePrice()) * resaleFactor));
}

// --- Trades

bool ShopItem::CanBeBought() const {
    // Uses the price without a chosen unit. TryBuy repeats the check with the price for its
    // context, which can differ for a squadron repair.
    return CanBeBoughtAt(Price());
}

// Changes nothing, so a screen can call it freely. A true result also means that there is a
// current player, which TryBuy relies on.
bool ShopItem::CanBeBoughtAt(int _price) const {
    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    if (player == nullptr) return false;
    if (stock <= 0 || !player->CanPayScrap(_price)) return false;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = player->Battleship();
    switch (type) {
        case ShopItemType::Fuel:
        case ShopItemType::Commandos:
        case ShopItemType::Officer:
        case ShopItemType::Squadron:
        case ShopItemType::BattleshipWeapon:
            return true;
        case ShopItemType::BattleshipRepair:
            return battleship != nullptr && battleship->HasDamagedHull();
        // A battleship with the scrapper cannot buy squadron repairs, even with damaged squadrons.
        case ShopItemType::SquadronRepair:
            return battleship != nullptr && battleship->HasDamagedSquadrons() &&
                   !battleship->HasAuxiliarySystemType(AuxiliarySystemType::MutatorScrapper);
        case ShopItemType::OfficerHeal:
            return battleship != nullptr && battleship->HasDamagedOfficers();
        case ShopItemType::AuxiliarySystem: {
            // Item gives the drawn definition here, as a system on sale has no live unit yet. One
            // that cannot stack is refused when the battleship already has its type.
            const auto* system = dynamic_cast<const PlayerStatus::IAuxiliarySystem*>(Item());
            if (system == nullptr || battleship == nullptr) return false;
            return PlayerStatus::AuxiliarySystemTypeExtension::CanStack(system->Type()) ||
                   !battleship->HasAuxiliarySystemType(system->Type());
        }
    }
    return false;
}

// Refusals come before payment: once the scrap is paid, the method runs to the end and returns
// true.
bool ShopItem::TryBuy(IBattleshipProp* _context) {
    // A repair or a heal names the unit it is for; without one nothing is paid.
    auto* squadron = dynamic_cast<PlayerStatus::SquadronState*>(_context);
    auto* officer = dynamic_cast<PlayerStatus::OfficerState*>(_context);
    if (type == ShopItemType::SquadronRepair && squadron == nullptr) return false;
    if (type == ShopItemType::OfficerHeal && officer == nullptr) return false;
    // Computed once, so the amount checked is the amount paid.
    const int price = PriceFor(_context);
    if (!CanBeBoughtAt(price)) return false;

    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    // The player is not null here, since CanBeBoughtAt has just succeeded. A failed payment leaves
    // the stock untouched.
    if (!player->TryPayScrap(price, Outcomes::OutcomeContext::ShopBuy)) return false;
    --stock;
    // Listeners hear of the new stock before the goods are delivered, so they must not expect the
    // unit on the battleship yet.
    onStockChanged.event.Raise(stock);

    // Goods are collected in this outcome and handed to the run below. Repairs and heals act
    // directly on their target and leave it empty.
    Outcomes::OutcomeResult outcome(Outcomes::OutcomeContext::ShopBuy);
    const std::string id = definition != nullptr ? definition->Id() : std::string();
    switch (type) {
        case ShopItemType::Fuel:
            outcome.Add(Outcomes::OutcomeItemType::Fuel, 1);
            break;
        case ShopItemType::Commandos:
            outcome.Add(Outcomes::OutcomeItemType::Commando, 1);
            break;
        case ShopItemType::BattleshipRepair:
            if (const auto battleship = player->Battleship(); battleship && battleship->BattleshipLife())
                battleship->BattleshipLife()->RepairHullPart();
            break;
        case ShopItemType::SquadronRepair:
            squadron->UnWreck();
            break;
        case ShopItemType::OfficerHeal:
            officer->Heal();
            break;
        case ShopItemType::Officer:
            // The id and the seed travel together, the same pair that ToSerializeData records for
            // a generated unit. Weapons and auxiliary systems need only the id.
            outcome.Add(Outcomes::OutcomeItemType::Officer, 1, id, std::to_string(GenericSeedOf(definition)));
            break;
        case ShopItemType::Squadron:
            outcome.Add(Outcomes::OutcomeItemType::Squadron, 1, id,
                        std::to_string(GenericSeedOf(definition)));
            break;
        case ShopItemType::BattleshipWeapon:
            outcome.Add(Outcomes::OutcomeItemType::BattleshipWeapon, 1, id);
            break;
        case ShopItemType::AuxiliarySystem:
            outcome.Add(Outcomes::OutcomeItemType::AuxiliarySystem, 1, id);
            break;
        default:
            Engine::PlatformLog::Assert("Not implemented Yet");
            break;
    }
    if (Exploration::IExplorationRun* run = Exploration::IExplorationRun::Get()) run->ApplyOutcome(outcome);
    // Must follow ApplyOutcome, so that a unit just bought can already appear among those for
    // resale.
    if (owningShop != nullptr) owningShop->RefreshResellingList();
    return true;
}

// Works only for entries that wrap a live unit; without one, or without a battleship, nothing is
// removed and nothing is paid.
bool ShopItem::TrySell() {
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = CurrentBattleship();
    bool removed = false;
    switch (type) {
        case ShopItemType::Officer:
            if (auto* unit = dynamic_cast<PlayerStatus::OfficerState*>(item.get()); unit && battleship)
                removed = battleship->TryRemoveOfficerState(*unit);
            break;
        case ShopItemType::Squadron:
            if (auto* unit = dynamic_cast<PlayerStatus::SquadronState*>(item.get()); unit && battleship)
                removed = battleship->TryRemoveSquadron(*unit);
            break;
        case ShopItemType::BattleshipWeapon:
            if (auto* unit = dynamic_cast<PlayerStatus::BattleshipWeaponState*>(item.get());
                unit && battleship)
                removed = battleship->TryRemoveWeapon(*unit);
            break;
        case ShopItemType::AuxiliarySystem:
            if (item != nullptr && battleship) removed = battleship->TryRemoveItem(*item);
            break;
        default:
            Engine::PlatformLog::Assert("Not implemented Yet");
            return false;
    }
    // Scrap is paid only after the battleship has really given up the unit, so a refused removal
    // earns nothing. The entry's own share keeps the unit alive meanwhile, and ResalePrice can
    // still read it.
    if (!removed) return false;
    if (PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get())
        run->CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext::ShopSell, Outcomes::OutcomeItemType::Scrap,
                                         ResalePrice());
    // The rebuild drops the resale entries, possibly including the last reference to this one. No
    // member may be used after this call.
    if (owningShop != nullptr) owningShop->RefreshResellingList();
    return true;
}

// --- Texts

std::string ShopItem::IconId() const {
    // Built from the type's name, this id marks an entry with no picture of its own; Icon
    // recognises it and loads nothing.
    const std::string templateIcon = "ShopItem" + ShopItemTypes::Name(type) + "Icon";
    switch (type) {
        case ShopItemType::Fuel:
        case ShopItemType::Commandos:
        case ShopItemType::BattleshipRepair:
            return templateIcon;
        // These show the icon of the unit concerned if it has one, and the template id otherwise.
        case ShopItemType::SquadronRepair:
        case ShopItemType::OfficerHeal:
            return definition != nullptr && !definition->Icon().empty() ? definition->Icon() : templateIcon;
        case ShopItemType::Officer:
        case ShopItemType::Squadron:
        case ShopItemType::BattleshipWeapon:
        case ShopItemType::AuxiliarySystem:
            // Units never fall back to the template id: without a definition the id is empty.
            return definition != nullptr ? definition->Icon() : std::string();
    }
    Engine::PlatformLog::Assert("WTF are you doing here, ShotItemType doesn't exist " +
                                ShopItemTypes::Name(type));
    return {};
}

// Null means there is no unit picture to load, either because the id is empty or because it is the
// template id.
std::shared_ptr<const Engine::Sprite> ShopItem::Icon() const {
    const std::string id = IconId();
    if (id.empty() || id == "ShopItem" + ShopItemTypes::Name(type) + "Icon") return nullptr;
    return Engine::Sprite::Load(id);
}

// Unit-related entries are tried first, so a repair tied to a unit shows that unit's name, not the
// action's. A unit with no translated name shows its id, and one not yet drawn an empty text.
std::string ShopItem::ShopButtonLabel() const {
    if (IsUnitRelated()) {
        if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(definition))
            return officer->I18nName();
        if (const auto* named = dynamic_cast<const IDefinitionI18n*>(definition)) return named->I18nName();
        if (const auto* system = dynamic_cast<const AuxiliarySystemDefinition*>(definition))
            return system->I18nName();
        return definition != nullptr ? definition->Id() : std::string();
    }
    if (ShopItemTypes::IsRessource(type))
        return Tools::Internationalization::i18n::t(
            "velx.resources." + Engine::AsciiText::ToLower(ShopItemTypes::Name(type)) + ".name");
    if (ShopItemTypes::IsShopAction(type))
        return Tools::Internationalization::i18n::t("velx.shop.actions." +
                                                    Engine::AsciiText::ToLower(ShopItemTypes::Name(type)));
    return "unkown item label";
}

// When discounts or the shop's factor change the price, the tariff price follows on a second line,
// struck through and smaller. With the numbers 18 and 25, 18 is shown above a crossed-out 25;
// equal prices give a single number.
std::string ShopItem::PriceLabel() const {
    const int price = Price();
    const int basePrice = BasePrice();
    std::string text = std::to_string(price);
    if (basePrice != price) {
        // The second line is slightly larger on mobile and console, at 90 percent against 80.
        const bool handheld = Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
        text += "\n<color=white><alpha=#90><s><size=" + std::string(handheld ? "90" : "80") + "%>" +
                std::to_string(basePrice) + "</s></color>";
    }
    return text;
}

std::string ShopItem::ShopButtonStocks() const {
    return "(" + std::to_string(stock) + " " + Tools::Internationalization::i18n::t("velx.shop.remaining") +
           ")";
}

// Without a definition the type's name comes first and the stock second; with one, the stock leads
// and the label follows. A filter is added after an at sign.
std::string ShopItem::ToString() const {
    const std::string filterPart = filterId.empty() ? std::string() : "@" + filterId;
    if (definition == nullptr)
        return ShopItemTypes::Name(type) + " x " + std::to_string(stock) + " " + filterPart;
    return std::to_string(stock) + " x " + Label() + " " + filterPart;
}

// --- Save

Exploration::SerializableShopItem ShopItem::ToSerializeData() const {
    Exploration::SerializableShopItem record;
    // An empty filter is left unset in the record, and CreateFromData reads an unset one back as
    // empty.
    if (!filterId.empty()) record.filterId = filterId;
    if (definition != nullptr) record.definitionId = definition->Id();
    // A generated unit is saved as its id and seed, not in full. Loading therefore relies on that
    // id being found in the database and on the seed giving the same unit. Fixed units store 0.
    record.proceduralSeed = IsProceduralUnit(definition) ? GenericSeedOf(definition) : 0;
    record.stock = stock;
    record.type = static_cast<int>(type);
    return record;
}

std::shared_ptr<ShopItem> ShopItem::CreateFromData(const Exploration::SerializableShopItem& _record,
                                                   bool _battleshipHasVanguard) {
    // The number must be checked before the cast, since the code below treats it as a valid type.
    if (!ShopItemTypes::IsValid(_record.type)) {
        Engine::PlatformLog::Write(
            Engine::LogType::Error,
            "A saved shop item has the unknown type " + std::to_string(_record.type) + "; it is dropped");
        return nullptr;
    }
    const auto type = static_cast<ShopItemType>(_record.type);
    // A negative saved stock becomes 0, so -3 loads as sold out.
    auto loaded = std::make_shared<ShopItem>(type, _record.stock < 0 ? 0 : _record.stock,
                                             _record.filterId.value_or(std::string()));
    // An entry saved before its unit was drawn returns without a definition and can still be
    // drawn. For types without a unit database, a saved id is ignored.
    if (!_record.definitionId.has_value() || !ShopItemTypes::GetDatabaseTypeForUnit(type).has_value())
        return loaded;
    const GenericDefinitionWithIcon* found = LookUpUnit(type, *_record.definitionId);
    // An id no longer in the database costs the entry its unit but not its place in the shop:
    // type, stock and filter remain.
    if (found == nullptr) {
        Engine::PlatformLog::Write(
            Engine::LogType::Error,
            "A saved shop item names the unknown definition '" + *_record.definitionId + "'");
        return loaded;
    }
    if (const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(found);
        officer && officer->IsProcedural()) {
        // Uses the saved seed where GenerateContent used a fresh one; the other arguments are the
        // same for officers.
        loaded->SetDefinition(std::shared_ptr<const GenericDefinitionWithIcon>(
            officer->CreateRandomOfficerDefinition(_record.proceduralSeed, std::nullopt, nullptr)));
    } else if (const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(found);
               squadron && squadron->IsProcedural()) {
        // The caller says whether the battleship has a vanguard, so loading does not look up the
        // current battleship as GenerateContent does.
        loaded->SetDefinition(std::shared_ptr<const GenericDefinitionWithIcon>(
            squadron->CreateRandomSquadronDefinition(_record.proceduralSeed, _battleshipHasVanguard)));
    } else {
        // Fixed units point straight at the database's definition, which the entry does not own.
        loaded->SetDefinition(found);
    }
    return loaded;
}

}  // namespace Velmora
