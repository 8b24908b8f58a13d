/*
 * Looks up ability settings in two ways: a number by tier, and an icon by ability. The tier
 * getters differ just in the list and the report name they hand to GetForTier, which turns a tier
 * into an index and words the message for one outside the list. GetSpriteForAbility maps each
 * ability to an icon field, except Recycling, whose icon comes from the caller. Both paths answer
 * an unexpected input with a message and still have a value to return.
 */
#include "1_foundation/definitions/HcoAbilitySettings.h"

#include "1_foundation/tools/ListExtensions.h"

#include <string>

namespace Velmora {

using Fight::HcoAbilityName;

float HcoAbilitySettings::GetForTier(const std::vector<float>& _values, int _tier, std::string_view _name) {
    // Tier 1 reads index 0. With three values, tier 3 reads the last one, while tier 5 looks for
    // index 4 and is worded as "looking for index 4, only 3 values".
    const int index = _tier - 1;
    const int count = static_cast<int>(_values.size());
    // The lambda only builds the message. It captures the locals by reference, so it must not be
    // kept beyond this call. It ignores its own argument and words the message from the index and
    // tier computed here.
    return Tools::ListExtensions::GetClamped(_values, index, _name, [&](int) {
        // Tiers count from 1: below the first, the lowest tier's value stands in.
        if (index < 0) return std::string(_name) + " has no value for tier " + std::to_string(_tier);
        return std::string(_name) + " has not enough values, looking for index " + std::to_string(index) +
               ", only " + std::to_string(count) + " values";
    });
}

float HcoAbilitySettings::GetZavozadBossChargeUpDelayForTier(int _tier) const {
    return GetForTier(zavozadBossChargeUpDelayByMark, _tier, "zavozadBossChargeUpDelayByMark");
}

float HcoAbilitySettings::GetZavozadBossChargeUpPercentByTier(int _tier) const {
    return GetForTier(zavozadBossChargeUpPercentByMark, _tier, "zavozadBossChargeUpPercentByMark");
}

float HcoAbilitySettings::GetZavozadBossChargeUpStunDurationForTier(int _tier) const {
    return GetForTier(zavozadBossChargeUpStunDurationByMark, _tier, "zavozadBossChargeUpStunDurationByMark");
}

// The name passed here is just text for the message and starts with a capital, unlike the field,
// as in some of the getters below. Search for it ignoring case when tracing a report back to its
// list.
float HcoAbilitySettings::GetAuraDamagesForTier(int _tier) const {
    return GetForTier(damageAuraDpsByMark, _tier, "DamageAuraDpsByMark");
}

float HcoAbilitySettings::GetParasiteDelayForTier(int _tier) const {
    return GetForTier(parasiteDelaysByMark, _tier, "parasiteDelaysByMark");
}

float HcoAbilitySettings::GetShieldGeneratorDelayForTier(int _tier) const {
    return GetForTier(shieldGeneratorDelayByMark, _tier, "ShieldGeneratorDelayByMark");
}

// The "mark" in the field names and the "tier" of the getters are the same number, counted from 1.
float HcoAbilitySettings::GetRamDamagesForTier(int _tier) const {
    return GetForTier(ramDamagePerMark, _tier, "RamDamagePerMark");
}

float HcoAbilitySettings::GetBombardierDamagesForTier(int _tier) const {
    return GetForTier(bombardierDamagePerMark, _tier, "BombardierDamagePerMark");
}

// Returns a reference, not a copy. For Recycling it refers to the caller's own argument, so a
// temporary string passed there must not be used through the result after the full expression
// ends; the other icons live as long as this settings object.
const std::string& HcoAbilitySettings::GetSpriteForAbility(HcoAbilityName _abilityName,
                                                           const std::string& _recyclerOfficerIcon) const {
    // There is no default case, which lets compilers that check enum switches warn when a new
    // ability has no icon here.
    switch (_abilityName) {
        case HcoAbilityName::Stealth:
            return stealthIcon;
        case HcoAbilityName::ShieldGenerator:
            return shieldGeneratorIcon;
        case HcoAbilityName::Regen:
            return regenIcon;
        case HcoAbilityName::Kamikaze:
            return squadronAbilityKamikazeIcon;
        case HcoAbilityName::Decoy:
            return squadronAbilityDecoyIcon;
        case HcoAbilityName::Stasis:
            return squadronAbilityStasisIcon;
        case HcoAbilityName::Nano:
            return squadronAbilityNanoIcon;
        case HcoAbilityName::Guerilla:
            return squadronAbilityGuerillaIcon;
        case HcoAbilityName::SuperStealth:
            return superStealthIcon;
        case HcoAbilityName::StealthEmp:
            return stealthEmpIcon;
        case HcoAbilityName::Mago:
            return squadronAbilityMagoIcon;
        case HcoAbilityName::Bull:
            return squadronAbilityBullIcon;
        case HcoAbilityName::SuperLongRange:
            return superLongRangeIcon;
        case HcoAbilityName::Replicant:
            return replicantIcon;
        case HcoAbilityName::BasicTechnology:
            return basicTechIcon;
        case HcoAbilityName::ScrapStealer:
            return scrapStealerIcon;
        case HcoAbilityName::AutoShield:
            return autoShieldIcon;
        case HcoAbilityName::TeleportEmp:
            return teleportEmpIcon;
        case HcoAbilityName::Recycling:
            return _recyclerOfficerIcon;
        case HcoAbilityName::AntiBattleshipBattery:
            return antiBattleshipBatteryIcon;
        case HcoAbilityName::AntiSquadronBattery:
            return antiSquadronBatteryIcon;
        case HcoAbilityName::HealZone:
            return healZoneIcon;
        case HcoAbilityName::Parasite:
            return parasiteIcon;
        case HcoAbilityName::Poison:
            return poisonIcon;
        case HcoAbilityName::FreeMove:
            return freeMoveIcon;
        case HcoAbilityName::Ram:
            return ramIcon;
        case HcoAbilityName::IsolatedSystems:
            return isolatedSystemsIcon;
        case HcoAbilityName::Bombardier:
            return bombardierIcon;
        case HcoAbilityName::DamageAura:
            return damageAuraIcon;
        case HcoAbilityName::ZavozadBossChargeUp:
            return zavozadBossChargeUpIcon;
        case HcoAbilityName::Vanguard:
            return vanguardIcon;
    }
    // Reached by a number outside the enum, which a cast from stored data can produce: 31, one
    // past Vanguard, is reported as "Unimplemented sprite for ability 31".
    Engine::PlatformLog::Assert("Unimplemented sprite for ability " +
                                std::to_string(static_cast<int>(_abilityName)));
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
    static const std::string none;
    return none;
}

}  // namespace Velmora
