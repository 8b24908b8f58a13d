/*
 * Works out scrap prices, stocks and forge costs from the tuning fields. A shop entry enters
 * through GetShopItemScrapPrice, which answers flat tariffs directly and sends units to
 * GetDefinitionPrice; that casts the definition to its kind, and the matching overload reads the
 * tier tag and applies the tier formula. Resale starts from the same definition price, so the two
 * move together. Missing data is reported through Assert, and a fallback value is returned if
 * execution continues. Only the golden-boy factor and the scrap worth of a turn are looked up in
 * GameConfig.
 */
#include "1_foundation/definitions/ShopConfiguration.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"

#include <cmath>

namespace Velmora::Exploration {

int ShopConfiguration::GetOfficerPrice(float _tier) const {
    // Tier 1 costs exactly the base price. The tier may be fractional: with the default tuning,
    // 2.5 gives 1.5 × 50 + 100 = 175.
    return static_cast<int>(std::floor((_tier - 1.0f) * static_cast<float>(officerPricePerTier) +
                                       static_cast<float>(officerBasePrice)));
}

int ShopConfiguration::GetSquadronPrice(float _tier) const {
    // The floor matters only for fractional tiers: by default, tier 3 gives 2 × 80 + 50 = 210,
    // while 1.33 gives 76.4 and so 76.
    return static_cast<int>(std::floor((_tier - 1.0f) * static_cast<float>(squadronPriceByTier) +
                                       static_cast<float>(squadronBasePrice)));
}

int ShopConfiguration::GetBattleshipWeaponPrice(float _tier) const {
    // Tier 0 needs its own branch because the formula below would give 50 - 80 = -30 with the
    // default tuning; half the base gives 25. Under the default rounding mode a half goes to the
    // even neighbour, so a base of 53 gives 26.5 and then 26.
    if (_tier == 0.0f)
        return static_cast<int>(std::nearbyint(static_cast<float>(battleshipWeaponBasePrice) * 0.5f));
    return static_cast<int>(std::floor((_tier - 1.0f) * static_cast<float>(battleshipWeaponPriceByTier) +
                                       static_cast<float>(battleshipWeaponBasePrice)));
}

int ShopConfiguration::GetAuxiliarySystemPrice(int _tier) const {
    return auxiliarySystemBasePrice + auxiliarySystemPricePerTier * (_tier - 1);
}

bool ShopConfiguration::TryGetTier(const GenericDefinition& _definition, int& _tier) {
    const std::optional<int> tier = _definition.TryGetTier();
    // The output is left untouched when there is no tag, so callers must set it beforehand; they
    // start it at 0.
    if (tier) _tier = *tier;
    return tier.has_value();
}

int ShopConfiguration::GetSquadronTier(const Fight::SquadronDefinition& _definition) {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Squadron doesn't have a tier tag " + _definition.ToString());
        return 0;
    }
    return tier;
}

int ShopConfiguration::GetOfficerPrice(const Fight::OfficerDefinition& _definition) const {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Officer doesn't have a tier tag " + _definition.ToString());
        tier = 0;
    }
    float factor = 1.0f;
    if (_definition.OfficerAbillity() == InfoPanels::OfficerAbilityType::goldenBoy) {
        const Configuration* configuration = GameConfig::Configuration();
        // Without a configuration the factor stays 1 and the officer costs the plain tier price.
        if (configuration != nullptr)
            factor = configuration->OfficerConfiguration().SpecialistOfficerGoldenBoyPriceFactor();
    }
    // The factor applies to the tier price already floored to an integer. At tier 2 the default
    // price is 150, so a factor of 1.25 would give 187.5, rounded up to 188.
    return static_cast<int>(
        std::ceil(factor * static_cast<float>(GetOfficerPrice(static_cast<float>(tier)))));
}

int ShopConfiguration::GetSquadronPrice(const Fight::SquadronDefinition& _definition) const {
    int price = GetSquadronPrice(static_cast<float>(GetSquadronTier(_definition)));
    // The surcharge is flat and comes after the tier price: an improved tier-2 squadron costs 130
    // + 15 = 145 by default.
    if (_definition.HasTag(Tools::Tag("improved"))) price += squadronProtoTypePrice;
    return price;
}

int ShopConfiguration::GetBattleshipWeaponPrice(const Fight::BattleshipWeaponDefinition& _definition) const {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Weapon doesn't have a tier tag " + _definition.ToString());
    }
    // Raising 0 to 1 keeps definitions away from the half-price branch, which only a direct call
    // with a tier of 0 reaches.
    return GetBattleshipWeaponPrice(static_cast<float>(tier == 0 ? 1 : tier));
}

int ShopConfiguration::GetAuxiliarySystemPrice(const AuxiliarySystemDefinition& _definition) const {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Auxiliary System doesn't have a tier tag " + _definition.ToString());
    }
    return GetAuxiliarySystemPrice(tier);
}

int ShopConfiguration::GetShopItemScrapPrice(ShopItemType _type,
                                             const GenericDefinitionWithIcon* _definition) const {
    switch (_type) {
        case ShopItemType::Fuel:
            return fuelCost;
        case ShopItemType::Commandos:
            return commandoCost;
        case ShopItemType::BattleshipRepair:
            return battleshipRepairCost;
        case ShopItemType::SquadronRepair: {
            // A dynamic_cast of a null pointer gives null, so a missing definition and one of
            // another kind both end in the report below.
            const auto* squadron = dynamic_cast<const Fight::SquadronDefinition*>(_definition);
            if (squadron == nullptr) {
                Engine::PlatformLog::Assert("A squadron repair entry has no squadron to price");
                return squadronRepairCost;
            }
            // The whole tier is multiplied here, not the tier less one as in the unit prices: by
            // default tier 2 costs 10 + 10 × 2 = 30.
            return squadronRepairCost + squadronRepairCostPerTier * GetSquadronTier(*squadron);
        }
        case ShopItemType::OfficerHeal:
            return officerHealCost;
        case ShopItemType::Officer:
        case ShopItemType::Squadron:
        case ShopItemType::BattleshipWeapon:
        case ShopItemType::AuxiliarySystem:
            return GetDefinitionPrice(_type, _definition);
    }
    // Reached only by a value that no case lists; a new kind needs its own case above.
    Engine::PlatformLog::Assert("BuyableType scrap price not implemented for " + ShopItemTypes::Name(_type));
    return 0;
}

int ShopConfiguration::GetDefinitionPrice(ShopItemType _type,
                                          const GenericDefinitionWithIcon* _definition) const {
    const Fight::OfficerDefinition* officer = nullptr;
    const Fight::SquadronDefinition* squadron = nullptr;
    const Fight::BattleshipWeaponDefinition* weapon = nullptr;
    const AuxiliarySystemDefinition* system = nullptr;
    // Only the cast that fits the kind is tried, so a weapon definition passed with the kind
    // Officer leaves every pointer null and is reported, not priced as a weapon.
    switch (_type) {
        case ShopItemType::Officer:
            officer = dynamic_cast<const Fight::OfficerDefinition*>(_definition);
            break;
        case ShopItemType::Squadron:
            squadron = dynamic_cast<const Fight::SquadronDefinition*>(_definition);
            break;
        case ShopItemType::BattleshipWeapon:
            weapon = dynamic_cast<const Fight::BattleshipWeaponDefinition*>(_definition);
            break;
        case ShopItemType::AuxiliarySystem:
            system = dynamic_cast<const AuxiliarySystemDefinition*>(_definition);
            break;
        default:
            break;
    }
    if (officer != nullptr) return GetOfficerPrice(*officer);
    if (squadron != nullptr) return GetSquadronPrice(*squadron);
    if (weapon != nullptr) return GetBattleshipWeaponPrice(*weapon);
    if (system != nullptr) return GetAuxiliarySystemPrice(*system);
    Engine::PlatformLog::Assert("A shop entry of type " + ShopItemTypes::Name(_type) +
                                " has no definition to price");
    return 0;
}

int ShopConfiguration::GetResalableItemPrice(ShopItemType _type,
                                             const GenericDefinitionWithIcon* _definition) const {
    // Tested first, so that a kind without a definition price ends in a warning here and not in
    // the Assert of GetDefinitionPrice.
    if (!ShopItemTypes::IsUnitType(_type)) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Resale price not included");
        return 0;
    }
    // Surcharges and factors in the definition price carry over into resale: the improved tier-2
    // squadron at 145 resells for 72.5, floored to 72.
    return static_cast<int>(
        std::floor(resaleFactor * static_cast<float>(GetDefinitionPrice(_type, _definition))));
}

int ShopConfiguration::GetBuyableStock(ShopItemType _type) const {
    switch (_type) {
        case ShopItemType::Fuel:
            return fuelStock;
        case ShopItemType::Commandos:
            return commandoStock;
        case ShopItemType::BattleshipRepair:
            return battleshipRepairStock;
        case ShopItemType::SquadronRepair:
            return squadronRepairStock;
        case ShopItemType::OfficerHeal:
            return officerHealStock;
        // Units land here too, since the tuning holds no stock for them.
        default:
            break;
    }
    Engine::PlatformLog::Assert("BuyableType stock not implemented for " + ShopItemTypes::Name(_type));
    return 0;
}

int ShopConfiguration::GetForgeCostForTier(int _tier) const {
    // The empty list must be ruled out first, because front and back below are undefined on an
    // empty vector.
    if (forgeFuelCost.empty()) {
        Engine::PlatformLog::Assert("Unable to get Forge Cost for tier: " + std::to_string(_tier));
        return 0;
    }
    const int count = static_cast<int>(forgeFuelCost.size());
    if (_tier < 1 || _tier > count) {
        Engine::PlatformLog::Assert("Unable to get Forge Cost for tier: " + std::to_string(_tier));
        // With three entries, tier 0 reads the first and tier 5 the third.
        return _tier < 1 ? forgeFuelCost.front() : forgeFuelCost.back();
    }
    return forgeFuelCost[static_cast<std::size_t>(_tier - 1)];
}

float ShopConfiguration::TurnScrapEquivalence() const {
    // The outcome is looked up on each call and not cached, so the result follows the definitions
    // currently loaded.
    const auto* outcome =
        GameConfig::GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, "scrap-m");
    if (outcome == nullptr) {
        Engine::PlatformLog::Assert("The outcome scrap-m, which values a turn in scrap, is missing");
        return 0.0f;
    }
    return outcome->GetAverageEquivalentScrapValue(1);
}

}  // namespace Velmora::Exploration
