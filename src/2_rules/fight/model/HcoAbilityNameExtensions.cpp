/*
 * Answers questions about an ability from its name alone: its text name, delay, timer visibility,
 * tier scaling, translated texts and icon. The numbers come from the fight tuning and, for some
 * descriptions, from the squadron definition or the ability classes. The name table and the bit
 * masks are all indexed by the enum value, so a new ability needs its place in the table, a look
 * at both masks and, where it has a delay or values to show, a case in the switches.
 */
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbilityAutoShield.h"
#include "2_rules/fight/model/HcoAbilityBull.h"
#include "2_rules/fight/model/HcoAbilityKamikaze.h"
#include "2_rules/fight/model/HcoAbilityScrapStealer.h"
#include "2_rules/fight/model/HcoAbilityShieldGenerator.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/i18n.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Velmora::Fight {

namespace {

using N = HcoAbilityName;

// The position must equal the enum value. The strings also become part of the translation keys, so
// changing a spelling here makes the lookup ask for another key.
constexpr std::array<std::string_view, 31> NAMES = {
    "Stealth",
    "ShieldGenerator",
    "Regen",
    "Kamikaze",
    "Decoy",
    "Stasis",
    "Nano",
    "Guerilla",
    "SuperStealth",
    "StealthEmp",
    "Mago",
    "Bull",
    "SuperLongRange",
    "Replicant",
    "BasicTechnology",
    "ScrapStealer",
    "AutoShield",
    "TeleportEmp",
    "Recycling",
    "AntiBattleshipBattery",
    "AntiSquadronBattery",
    "HealZone",
    "Parasite",
    "Poison",
    "FreeMove",
    "Ram",
    "IsolatedSystems",
    "Bombardier",
    "DamageAura",
    "ZavozadBossChargeUp",
    "Vanguard",
};

int Value(N _name) {
    return static_cast<int>(_name);
}
bool Known(N _name) {
    // The limit must stay equal to the size of NAMES, since Name indexes the table after this
    // check alone.
    return Value(_name) >= 0 && Value(_name) < 31;
}

// The value 4 gives 16, for example. Values must lie between 0 and 31, as a shift outside the
// width of the type is undefined; callers with a name from outside check Known first.
constexpr std::uint32_t Bit(N _name) {
    return 1u << static_cast<int>(_name);
}

// HcoAbilityList uses this to pick the timer a unit shows. The same names have a case in Delay;
// one added only here would raise the assertion there and get a delay of 0.
constexpr std::uint32_t VISIBLE_TIMERS =
    Bit(N::Stealth) | Bit(N::ShieldGenerator) | Bit(N::Regen) | Bit(N::SuperStealth) | Bit(N::Mago) |
    Bit(N::SuperLongRange) | Bit(N::Replicant) | Bit(N::AutoShield) | Bit(N::Recycling) |
    Bit(N::AntiBattleshipBattery) | Bit(N::HealZone) | Bit(N::Parasite) | Bit(N::Poison) | Bit(N::Ram) |
    Bit(N::Bombardier) | Bit(N::ZavozadBossChargeUp);

// Through IsScalingWithTier this decides whether GetI18nName adds the tier numeral. It does not
// change any value; those are looked up by tier on their own.
constexpr std::uint32_t TIER_SCALED = Bit(N::ShieldGenerator) | Bit(N::Kamikaze) | Bit(N::Bull) |
                                      Bit(N::SuperLongRange) | Bit(N::ScrapStealer) | Bit(N::Recycling) |
                                      Bit(N::Parasite) | Bit(N::Bombardier) | Bit(N::DamageAura);

std::string Plain(float _value) {
    return Tools::NumberText::Float(_value);
}
std::string Rounded(float _value, int _decimals) {
    return Tools::FloatExtensions::ERoundStr(_value, _decimals);
}

// Tiers count from 1 and the list from 0, so tier 3 reads index 2. Tier 0, or a tier beyond the
// end of the list, gives 0 instead of reading outside it.
float AtTierIndex(const std::vector<float>& _values, int _tier) {
    const int index = _tier - 1;
    if (index < 0 || index >= static_cast<int>(_values.size())) return 0.0f;
    return _values[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view HcoAbilityNameExtensions::Name(HcoAbilityName _name) {
    // The view points to text that lasts for the whole program, so callers may keep it.
    return Known(_name) ? NAMES[static_cast<std::size_t>(Value(_name))] : std::string_view("Unknown");
}

const HcoAbilitySettings& HcoAbilityNameExtensions::Settings() {
    return FightTuning::Fight().HcoAbilities();
}

const Configuration* HcoAbilityNameExtensions::GameConfiguration() {
    const IBattlefieldGround* ground = BattlefieldGround::Instance();
    // Null when there is no battlefield, so callers must check before use.
    return ground != nullptr ? ground->GameConfiguration() : nullptr;
}

// The tier matters only for the shield generator, the parasite and the boss charge-up; for the
// others it is ignored.
float HcoAbilityNameExtensions::Delay(HcoAbilityName _name, int _tier) {
    const HcoAbilitySettings& s = Settings();
    switch (_name) {
        case N::Stealth:
            return s.StealthDelay();
        case N::ShieldGenerator:
            return s.GetShieldGeneratorDelayForTier(_tier);
        case N::Regen:
            return s.RegenDelay();
        case N::SuperStealth:
            return s.SuperStealthDelay();
        case N::Mago:
            return s.MagoDelay();
        case N::SuperLongRange:
            return s.SuperLongRangeDelay();
        case N::Replicant:
            return s.ReplicantDelay();
        case N::AutoShield:
            return s.AutoShieldTimeBetweenDistribution();
        case N::Recycling:
            return s.RecyclingDelay();
        case N::AntiBattleshipBattery:
            return s.AntiBattleshipBatteryDelay();
        case N::HealZone:
            return s.HealZoneDelay();
        case N::Parasite:
            return s.GetParasiteDelayForTier(_tier);
        case N::Poison:
            return s.PoisonDelay();
        case N::Ram:
            return s.RamDelay();
        case N::Bombardier:
            return s.BombardierTimerDuration();
        case N::ZavozadBossChargeUp:
            return s.GetZavozadBossChargeUpDelayForTier(_tier);
        default:
            break;
    }
    // Reached by abilities without a delay of their own, such as Decoy, as well as by unknown
    // values. The 0 returned must not be used as a divisor.
    Engine::PlatformLog::Assert("Missing delay for OR unknow ability: " + std::string(Name(_name)));
    return 0.0f;
}

bool HcoAbilityNameExtensions::HasVisibleTimer(HcoAbilityName _name) {
    // The check must come before Bit, which cannot take a value outside its range.
    if (!Known(_name)) {
        Engine::PlatformLog::Assert("Missing isTimed for OR unknow ability: " + std::to_string(Value(_name)));
        return false;
    }
    return (VISIBLE_TIMERS & Bit(_name)) != 0;
}

bool HcoAbilityNameExtensions::IsScalingWithTier(HcoAbilityName _name) {
    if (!Known(_name)) {
        Engine::PlatformLog::Assert("ScaleWithTier called with unimplemented value: " +
                                    std::to_string(Value(_name)));
        return false;
    }
    return (TIER_SCALED & Bit(_name)) != 0;
}

bool HcoAbilityNameExtensions::IsFromBrenvaleAddon(HcoAbilityName _name) {
    // Relies on the enum order: by the table above this spans the values 26 to 30, both ends
    // included. A name inserted between the two would count as part of the addon, and one placed
    // after Vanguard would not.
    return Value(_name) >= Value(N::IsolatedSystems) && Value(_name) <= Value(N::Vanguard);
}

std::string HcoAbilityNameExtensions::GetI18nName(HcoAbilityName _name,
                                                  const SquadronDefinition* _definition) {
    const std::string text =
        Tools::Internationalization::i18n::t("velx.hco.ability." + std::string(Name(_name)) + ".name");
    // A definition whose tier text is III turns a scaling ability's name into the name, a space
    // and III; without a definition the bare name is returned.
    if (_definition != nullptr && IsScalingWithTier(_name)) return text + " " + _definition->TierRoman();
    return text;
}

std::string HcoAbilityNameExtensions::GetI18nDescription(HcoAbilityName _name,
                                                         const SquadronDefinition* _definition,
                                                         std::string_view _i18nSuffixModifier) {
    // The suffix goes straight after the ability name: Ram with the suffix Alt would ask for
    // velx.hco.ability.RamAlt.description, and an empty one for velx.hco.ability.Ram.description.
    const std::string key =
        "velx.hco.ability." + std::string(Name(_name)) + std::string(_i18nSuffixModifier) + ".description";
    const HcoAbilitySettings& s = Settings();
    const FightConfiguration* fight = &FightTuning::Fight();
    // Without a definition, as when HcoAbilityHolder asks, the text shows the values of tier 1.
    const int tier = _definition != nullptr ? _definition->Tier() : 1;
    // A flat list in which each variable name is followed by its value; adding through the helper
    // keeps the two together.
    std::vector<std::string> pairs;
    auto add = [&pairs](std::string_view _variable, std::string _value) {
        pairs.emplace_back(_variable);
        pairs.push_back(std::move(_value));
    };
    // An unknown value is reported but still goes on: it takes the default case and asks for the
    // text of the name Unknown.
    if (!Known(_name)) {
        Engine::PlatformLog::Assert("GetTranslatedDescription called with unimplemented value: " +
                                    std::to_string(Value(_name)));
    }
    switch (_name) {
        case N::Stealth:
        case N::SuperStealth:
            add("DAMAGE", Plain(s.StealthSneakDamage()));
            // The heat is derived from the damage: 40 damage with a factor of 0.5 shows 20,
            // without decimals.
            add("HEAT", Rounded(s.StealthSneakDamage() * s.StealthSneakHeatFactor(), 0));
            add("DELAY", Plain(_name == N::Stealth ? s.StealthDelay() : s.SuperStealthDelay()));
            break;
        case N::ShieldGenerator:
            add("DELAY", Plain(s.GetShieldGeneratorDelayForTier(tier)));
            // Taken from the ability class, so the text follows when that constant changes.
            add("MAX", std::to_string(HcoAbilityShieldGenerator::MAX_SHIELD));
            break;
        case N::Regen:
            add("REGEN", Plain(fight->RegenHealthPerSeconds()));
            // The setting is a fraction and the text a percentage, so 0.25 shows as 25.
            add("HEALTH_PERCENT", Plain(s.RegenInstantPercent() * 100.0f));
            add("DURATION", Plain(s.RegenDuration()));
            add("DELAY", Plain(s.RegenDelay()));
            break;
        case N::Kamikaze:
            // The same function sets the modifier when the ability is added, so the text and the
            // damage agree for a given tier.
            add("AMOUNT", Plain(HcoAbilityKamikaze::Damages(tier)));
            break;
        case N::Stasis:
            add("DURATION", Plain(s.StasisEffectDuration()));
            // Turns a factor into a signed change: 0.5 gives (1 - 0.5) * -100, shown as -50.
            add("PERCENT_MOVE", Plain((1.0f - s.StasisSpeedFactor()) * -100.0f));
            add("PERCENT_FIRE", Plain((1.0f - s.StatisFireRateFactor()) * -100.0f));
            break;
        case N::StealthEmp:
            add("DURATION", Plain(s.StealthEmpDuration()));
            break;
        case N::Mago:
            add("DELAY", Plain(s.MagoDelay()));
            break;
        case N::Bull:
            add("INITIAL_PERCENT", Tools::FloatExtensions::EToAdditionalPercentStr(s.BullInitSpeedFactor()));
            add("MAXIMUM_PERCENT", Tools::FloatExtensions::EToAdditionalPercentStr(s.BullMaxSpeedFactor()));
            // Without a definition the squadron type is unknown, and the damage is worked out for
            // that type at tier 1.
            add("MAXIMUM_DAMAGES",
                Rounded(HcoAbilityBull::GetBullDamages(
                            tier, _definition != nullptr ? _definition->Type() : SquadronType::unknown),
                        1));
            break;
        case N::SuperLongRange:
            // A tier with no entry in the list shows 0.
            add("DAMAGES", Plain(AtTierIndex(s.SuperLongRangedamagePerTier(), tier)));
            add("DELAY", Plain(s.SuperLongRangeDelay()));
            break;
        case N::Replicant: {
            add("DELAY", Plain(s.ReplicantDelay()));
            const auto replicated = HcoSquadronFactory::FindDefinition(s.ReplicantSquadronId());
            if (!replicated) {
                Engine::PlatformLog::Assert("the replicated squadron def should never be null for id: " +
                                            s.ReplicantSquadronId());
            }
            // A missing definition has been reported above; the variable is still supplied, with
            // an empty name.
            add("NAME", replicated ? replicated->I18nName() : std::string());
            break;
        }
        case N::ScrapStealer:
            add("AMOUNT", Plain(HcoAbilityScrapStealer::GetMaxScrapForTier(tier)));
            break;
        case N::AutoShield:
            add("DELAY", Plain(s.AutoShieldTimeBetweenDistribution()));
            add("MAX", std::to_string(HcoAbilityAutoShield::MAX_SHIELD));
            break;
        case N::TeleportEmp:
            add("DURATION", Plain(s.TeleportEmpDuration()));
            break;
        case N::Recycling: {
            const OfficerConfiguration& officers = FightTuning::Officers();
            const auto& counts = officers.RecylerCountPerTier();
            const auto& lives = officers.RecylerLifePerTier();
            // Shows the first entry of each list, whatever the tier of the definition, and 0 if
            // the list is empty.
            add("COUNT_PER_MARK", std::to_string(counts.empty() ? 0 : counts.front()));
            add("LIFE_PER_MARK", std::to_string(lives.empty() ? 0 : lives.front()));
            add("SQUADRON_NAME", Tools::Internationalization::i18n::t("velx.squadron.type.drone.name"));
            break;
        }
        case N::AntiBattleshipBattery:
            add("DAMAGES", Plain(s.AntiBattleshipBatteryProjectileData().damages));
            add("DELAY", Plain(s.AntiBattleshipBatteryDelay()));
            break;
        case N::AntiSquadronBattery:
            add("DPS", Rounded(_definition != nullptr ? _definition->SkirmishDps() : 0.0f, 1));
            // The weapon is tested before its range is read: a squadron without a ranged weapon,
            // or no definition at all, shows a range of 0.
            add("RANGE", std::to_string(_definition != nullptr && _definition->RangedWeapon()
                                            ? _definition->RangedWeapon()->range
                                            : 0));
            break;
        case N::HealZone:
            add("REGEN", Plain(fight->RegenHealthPerSeconds()));
            add("DURATION", Plain(s.HealZoneDuration()));
            add("RADIUS", std::to_string(s.HealZoneRadius()));
            add("DELAY", Plain(s.HealZoneDelay()));
            break;
        case N::Parasite:
            add("DELAY", Plain(s.GetParasiteDelayForTier(tier)));
            break;
        case N::Poison:
            add("DELAY", Plain(s.PoisonDelay()));
            add("POISON_DURATION", Plain(s.PoisonDuration()));
            add("POISON_DPS", Rounded(fight->PoisonPercentHealthPerSeconds(), 1));
            break;
        case N::Ram:
            add("DELAY", Plain(s.RamDelay()));
            add("DAMAGE", Plain(s.GetRamDamagesForTier(tier)));
            break;
        case N::Bombardier:
            add("DELAY", Plain(s.BombardierTimerDuration()));
            add("DAMAGE", Plain(s.GetBombardierDamagesForTier(tier)));
            break;
        case N::DamageAura:
            // This is the damage per second, so with the aura's one point per tick it is also the
            // number of ticks a second.
            add("DPS", Plain(s.GetAuraDamagesForTier(tier)));
            add("RANGE", std::to_string(s.DamageAuraRadius()));
            break;
        case N::ZavozadBossChargeUp:
            add("DELAY", Plain(s.GetZavozadBossChargeUpDelayForTier(tier)));
            add("PERCENT", Plain(s.GetZavozadBossChargeUpPercentByTier(tier)));
            add("STUN_DURATION", Plain(s.GetZavozadBossChargeUpStunDurationForTier(tier)));
            break;
        // Abilities such as Decoy, Guerilla and FreeMove pass no variables, so their text is
        // looked up with an empty list.
        default:
            break;
    }
    // The views point into the strings of pairs, so they are made only once the list is complete;
    // adding to it afterwards could move the strings and leave the views dangling.
    std::vector<std::string_view> variables(pairs.begin(), pairs.end());
    return Tools::Internationalization::i18n::t(key, Tools::Internationalization::i18n::TransVars(variables));
}

std::string HcoAbilityNameExtensions::GetIcon(HcoAbilityName _name) {
    // The recycler icon is kept in the officer configuration and not in the ability settings, so
    // it is handed over for the settings to choose from.
    return Settings().GetSpriteForAbility(_name, FightTuning::Officers().RecylerIcon());
}

}  // namespace Velmora::Fight
