/*
 * Prices officers, squadrons, battleship weapons and auxiliary systems by tier. The overloads that
 * take a definition read its "tier" tag through TryGetTier and pass the number to the overload
 * that takes a tier, where tier 1 costs the base price. A definition without a readable tier is
 * reported but still gets a price.
 */
#include "definitions/ShopConfiguration.h"

#include "definitions/AuxiliarySystemDefinition.h"
#include "definitions/BattleshipWeaponDefinition.h"
#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/OutcomeDefinition.h"
#include "definitions/SquadronDefinition.h"
#include "engine/PlatformLog.h"

#include <charconv>
#include <cmath>

namespace Velmora::Exploration {

// Each tier above 1 adds one step, and fractional tiers are rounded down: base 50, step 15 and
// tier 2.5 give 1.5 * 15 + 50 = 72.5, so 72. Tier 0 lands one step below the base.
int ShopConfiguration::GetOfficerPrice(float _tier) const {
    return static_cast<int>(std::floor((_tier - 1.0f) * static_cast<float>(officerPricePerTier) +
                                       static_cast<float>(officerBasePrice)));
}

int ShopConfiguration::GetSquadronPrice(float _tier) const {
    return static_cast<int>(std::floor((_tier - 1.0f) * static_cast<float>(squadronPriceByTier) +
                                       static_cast<float>(squadronBasePrice)));
}

int ShopConfiguration::GetBattleshipWeaponPrice(float _tier) const {
    // Tier 0 costs half the base price rather than one step less. In the default rounding mode
    // nearbyint takes halves to the even number, so a base of 25 gives 12.
    if (_tier == 0.0f)
        return static_cast<int>(std::nearbyint(static_cast<float>(battleshipWeaponBasePrice) * 0.5f));
    return static_cast<int>(std::floor((_tier - 1.0f) * static_cast<float>(battleshipWeaponPriceByTier) +
                                       static_cast<float>(battleshipWeaponBasePrice)));
}

int ShopConfiguration::GetAuxiliarySystemPrice(int _tier) const {
    return auxiliarySystemBasePrice + auxiliarySystemPricePerTier * (_tier - 1);
}

// On failure _tier is left untouched, so a caller's initial value serves as its fallback.
bool ShopConfiguration::TryGetTier(const GenericDefinition& _definition, int& _tier) {
    const std::optional<std::string> value = _definition.GetTagValue(Tools::Tag("tier"));
    if (!value || value->empty()) return false;
    int tier = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, error] = std::from_chars(value->data(), end, tier);
    // The whole tag must be a number that fits an int: "3" is accepted, while "3b" stops before
    // the end and is refused.
    if (error != std::errc() || ptr != end) return false;
    _tier = tier;
    return true;
}

int ShopConfiguration::GetSquadronTier(const Fight::SquadronDefinition& _definition) {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Squadron doesn't have a tier tag " + _definition.ToString());
        return 0;
    }
    // A result of 0 can come from a tag of 0 or from a missing one; only the missing one is
    // reported.
    return tier;
}

int ShopConfiguration::GetOfficerPrice(const Fight::OfficerDefinition& _definition) const {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Officer doesn't have a tier tag " + _definition.ToString());
        tier = 0;
    }
    // The factor stays 1, leaving the price unchanged, for other abilities and when no
    // configuration is loaded.
    float factor = 1.0f;
    if (_definition.OfficerAbillity() == InfoPanels::OfficerAbilityType::goldenBoy) {
        const Configuration* configuration = GameConfig::Configuration();
        if (configuration != nullptr)
            factor = configuration->OfficerConfiguration().SpecialistOfficerGoldenBoyPriceFactor();
    }
    // This rounds up, while the tier price inside it rounds down: a tier price of 75 with a factor
    // of 1.5 gives 112.5, so 113.
    return static_cast<int>(
        std::ceil(factor * static_cast<float>(GetOfficerPrice(static_cast<float>(tier)))));
}

int ShopConfiguration::GetSquadronPrice(const Fight::SquadronDefinition& _definition) const {
    int price = GetSquadronPrice(static_cast<float>(GetSquadronTier(_definition)));
    // The surcharge is flat and added after the tier price, so it does not grow with the tier.
    if (_definition.HasTag(Tools::Tag("improved"))) price += squadronProtoTypePrice;
    return price;
}

int ShopConfiguration::GetBattleshipWeaponPrice(const Fight::BattleshipWeaponDefinition& _definition) const {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Weapon doesn't have a tier tag " + _definition.ToString());
    }
    // A missing tag and a tag of 0 are both priced as tier 1, so the half price of tier 0 is not
    // reached through this overload.
    return GetBattleshipWeaponPrice(static_cast<float>(tier == 0 ? 1 : tier));
}

int ShopConfiguration::GetAuxiliarySystemPrice(const AuxiliarySystemDefinition& _definition) const {
    int tier = 0;
    if (!TryGetTier(_definition, tier)) {
        Engine::PlatformLog::Assert("Auxiliary System doesn't have a tier tag " + _definition.ToString());
    }
    return GetAuxiliarySystemPrice(tier);
}

float ShopConfiguration::TurnScrapEquivalence() const {
    // The sector is fixed at 1 below, so a turn is valued the same wherever the caller stands.
    const auto* outcome =
        GameConfig::GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, "scrap-m");
    if (outcome == nullptr) {
        Engine::PlatformLog::Assert("The outcome scrap-m, which values a turn in scrap, is missing");
        return 0.0f;
    }
    return outcome->GetAverageEquivalentScrapValue(1);
}

}  // namespace Velmora::Exploration
