#pragma once

#include <string>
#include <vector>

#include "1_foundation/definitions/ShopItemType.h"

namespace Velmora {
class AuxiliarySystemDefinition;
class GenericDefinition;
class GenericDefinitionWithIcon;
namespace Fight {
class BattleshipWeaponDefinition;
class OfficerDefinition;
class SquadronDefinition;
}  // namespace Fight
}  // namespace Velmora

namespace Velmora::Exploration {

// The tuning of everything bought with scrap or fuel: flat tariffs and stocks, the tier prices of
// units and systems, resale and suspicious-shop factors, shop variety and the forge. Its price
// operations are the game's single source of scrap values (shops, forge and outcome worth).
class ShopConfiguration {
public:
    int FuelCost() const { return fuelCost; }
    int FuelStock() const { return fuelStock; }
    int CommandoCost() const { return commandoCost; }
    int CommandoStock() const { return commandoStock; }
    int BattleshipRepairCost() const { return battleshipRepairCost; }
    int BattleshipRepairStock() const { return battleshipRepairStock; }
    int SquadronRepairCost() const { return squadronRepairCost; }
    int SquadronRepairCostTier() const { return squadronRepairCostPerTier; }
    int SquadronRepairStock() const { return squadronRepairStock; }
    int DifferentBuyableSquadronTypeGuaranteed() const { return differentBuyableSquadronTypeGuaranteed; }
    int DifferentBuyableWeaponTypeGuaranteed() const { return differentBuyableWeaponTypeGuaranteed; }
    int OfficerHealCost() const { return officerHealCost; }
    int OfficerHealStock() const { return officerHealStock; }
    int OfficerBasePrice() const { return officerBasePrice; }
    int OfficerPricePerTier() const { return officerPricePerTier; }
    int BattleshipWeaponBasePrice() const { return battleshipWeaponBasePrice; }
    int BattleshipWeaponPriceByTier() const { return battleshipWeaponPriceByTier; }
    int SquadronBasePrice() const { return squadronBasePrice; }
    int SquadronPriceByTier() const { return squadronPriceByTier; }
    int SquadronProtoTypePrice() const { return squadronProtoTypePrice; }
    int AuxiliarySystemBasePrice() const { return auxiliarySystemBasePrice; }
    int AuxiliarySystemPricePerTier() const { return auxiliarySystemPricePerTier; }
    float ResaleFactor() const { return resaleFactor; }
    float ExpensiveShopBuyFactor() const { return expensiveShopBuyFactor; }
    float ExpensiveShopResaleFactor() const { return expensiveShopResaleFactor; }
    int ForgeMaxMark() const { return forgeMaxMark; }
    const std::vector<int>& ForgeFuelCost() const { return forgeFuelCost; }
    const std::string& ForgeId() const { return forgeId; }
    const std::string& ForgePlanetFilterId() const { return forgePlanetFilterId; }
    int ForgeSystemPoiCount() const { return forgeSystemPoiCount; }
    int ForgeSystemPoiCountMin() const { return forgeSystemPoiCountMin; }
    int ForgeSystemPoiCountMax() const { return forgeSystemPoiCountMax; }
    int ForgeDistMinFromEntrance() const { return forgeDistMinFromEntrance; }
    const std::vector<int>& ForgeStocks() const { return forgeStocks; }
    // The forge's stock in a sector (numbered from 1). The tuning holds one entry per sector; a
    // sector outside the list reads its nearest end, and an empty list 0.
    int ForgeStock(int _sectorNumber) const {
        if (forgeStocks.empty()) return 0;
        const int last = static_cast<int>(forgeStocks.size()) - 1;
        const int index = _sectorNumber - 1 < 0 ? 0 : (_sectorNumber - 1 > last ? last : _sectorNumber - 1);
        return forgeStocks[static_cast<std::size_t>(index)];
    }

    // Tier prices: floor((tier - 1) × per tier + base); a tier-0 weapon costs half its base price,
    // rounded to even; the auxiliary system price is exact in integers.
    int GetOfficerPrice(float _tier) const;
    int GetSquadronPrice(float _tier) const;
    int GetBattleshipWeaponPrice(float _tier) const;
    int GetAuxiliarySystemPrice(int _tier) const;

    // The tier of the definition's "tier" tag; a missing tag is reported and reads 0.
    static int GetSquadronTier(const Fight::SquadronDefinition& _definition);
    // Definition prices, from the tier tag (a golden-boy officer costs the officer configuration's
    // factor more, rounded up; an "improved" squadron adds the prototype surcharge; a weapon of tier
    // 0 or without a tier is priced as tier 1).
    int GetOfficerPrice(const Fight::OfficerDefinition& _definition) const;
    int GetSquadronPrice(const Fight::SquadronDefinition& _definition) const;
    int GetBattleshipWeaponPrice(const Fight::BattleshipWeaponDefinition& _definition) const;
    int GetAuxiliarySystemPrice(const AuxiliarySystemDefinition& _definition) const;

    // Shop entry prices, from the entry's kind and its unit's definition (a ShopItem's Type() and
    // Definition()): the flat tariff of a resource or action (a squadron repair by the tier of its
    // squadron), the definition price of a unit. An unknown kind is reported and costs 0.
    int GetShopItemScrapPrice(ShopItemType _type, const GenericDefinitionWithIcon* _definition) const;
    // floor(resale factor × the definition price) for units; other kinds log a warning and give 0.
    int GetResalableItemPrice(ShopItemType _type, const GenericDefinitionWithIcon* _definition) const;
    // The configured stock of a resource or action kind; other kinds are reported and give 0.
    int GetBuyableStock(ShopItemType _type) const;
    // The fuel cost of forging a squadron of the tier (from 1); a tier outside the list is
    // reported and reads the nearest end (0 for an empty list).
    int GetForgeCostForTier(int _tier) const;

    // The average scrap worth of the outcome "scrap-m" for sector 1: what one turn is worth.
    float TurnScrapEquivalence() const;

    template <class V>
    void Visit(V& _v) {
        _v("fuelCost", fuelCost);
        _v("fuelStock", fuelStock);
        _v("commandoCost", commandoCost);
        _v("commandoStock", commandoStock);
        _v("battleshipRepairCost", battleshipRepairCost);
        _v("battleshipRepairStock", battleshipRepairStock);
        _v("squadronRepairCost", squadronRepairCost);
        _v("squadronRepairCostPerTier", squadronRepairCostPerTier);
        _v("squadronRepairStock", squadronRepairStock);
        _v("differentBuyableSquadronTypeGuaranteed", differentBuyableSquadronTypeGuaranteed);
        _v("differentBuyableWeaponTypeGuaranteed", differentBuyableWeaponTypeGuaranteed);
        _v("officerHealCost", officerHealCost);
        _v("officerHealStock", officerHealStock);
        _v("officerBasePrice", officerBasePrice);
        _v("officerPricePerTier", officerPricePerTier);
        _v("battleshipWeaponBasePrice", battleshipWeaponBasePrice);
        _v("battleshipWeaponPriceByTier", battleshipWeaponPriceByTier);
        _v("squadronBasePrice", squadronBasePrice);
        _v("squadronPriceByTier", squadronPriceByTier);
        _v("squadronProtoTypePrice", squadronProtoTypePrice);
        _v("auxiliarySystemBasePrice", auxiliarySystemBasePrice);
        _v("auxiliarySystemPricePerTier", auxiliarySystemPricePerTier);
        _v("resaleFactor", resaleFactor);
        _v("expensiveShopBuyFactor", expensiveShopBuyFactor);
        _v("expensiveShopResaleFactor", expensiveShopResaleFactor);
        _v("forgeMaxMark", forgeMaxMark);
        _v("forgeFuelCost", forgeFuelCost);
        _v("forgeId", forgeId);
        _v("forgePlanetFilterId", forgePlanetFilterId);
        _v("forgeSystemPoiCount", forgeSystemPoiCount);
        _v("forgeSystemPoiCountMin", forgeSystemPoiCountMin);
        _v("forgeSystemPoiCountMax", forgeSystemPoiCountMax);
        _v("forgeDistMinFromEntrance", forgeDistMinFromEntrance);
        _v("forgeStocks", forgeStocks);
    }

private:
    // The definition price of a unit entry's definition; reported and 0 without one.
    int GetDefinitionPrice(ShopItemType _type, const GenericDefinitionWithIcon* _definition) const;
    // The integer value of the definition's "tier" tag, or nothing.
    static bool TryGetTier(const GenericDefinition& _definition, int& _tier);

    int fuelCost = 17;
    int fuelStock = 5;
    int commandoCost = 14;
    int commandoStock = 10;
    int battleshipRepairCost = 50;
    int battleshipRepairStock = 1;
    int squadronRepairCost = 10;
    int squadronRepairCostPerTier = 10;
    int squadronRepairStock = 2;
    int differentBuyableSquadronTypeGuaranteed = 2;
    int differentBuyableWeaponTypeGuaranteed = 2;
    int officerHealCost = 100;
    int officerHealStock = 2;
    int officerBasePrice = 100;
    int officerPricePerTier = 50;
    int battleshipWeaponBasePrice = 50;
    int battleshipWeaponPriceByTier = 80;
    int squadronBasePrice = 50;
    int squadronPriceByTier = 80;
    int squadronProtoTypePrice = 15;
    int auxiliarySystemBasePrice = 100;
    int auxiliarySystemPricePerTier = 100;
    float resaleFactor = 0.5f;
    float expensiveShopBuyFactor = 1.5f;
    float expensiveShopResaleFactor = 0.75f;
    int forgeMaxMark = 3;
    std::vector<int> forgeFuelCost;
    std::string forgeId;
    std::string forgePlanetFilterId;
    int forgeSystemPoiCount = 2;
    int forgeSystemPoiCountMin = 2;
    int forgeSystemPoiCountMax = 2;
    int forgeDistMinFromEntrance = 3;
    std::vector<int> forgeStocks;
};

}  // namespace Velmora::Exploration
