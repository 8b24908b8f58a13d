/*
 * Turns an auxiliary system type into its name, database definition, icon and translated texts.
 * For a description, the figures are read from the configuration into name and value pairs, which
 * the translation receives as views together with a key built from the type's name. When an actual
 * system is passed, its side can then add a line before or after the text. The names in kNames
 * serve as translation key parts and as ids in the AuxiliarySystems database, so changing one
 * affects all of these lookups.
 */
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/i18n.h"

#include <array>
#include <climits>
#include <vector>

namespace Velmora::PlayerStatus {
namespace {

// Indexed by enum value, so entry i must name value i. The retired type keeps its entry because
// without it the names after it would shift by one. The size is explicit, so a forgotten last
// entry would still compile and leave an empty name.
constexpr std::array<std::string_view, 30> kNames = {
    "PirateTransponder",
    "BattleshipWeaponImmunity",
    "NotUsedAnymore1",
    "QuarksCoolingSystem",
    "RepairDrones",
    "ScrapperDeployer",
    "ScrapRecovery",
    "PreIgniter",
    "RiskyWinner",
    "QuickUndeployer",
    "Boomer",
    "CineticCharger",
    "TacticalLogs",
    "MutatorHouseas",
    "Opportunist",
    "Invisibility",
    "AsteroidFieldMapper",
    "MutatorPirate",
    "PoisonedWeapons",
    "MutatorChurch",
    "MutatorHousekb",
    "MutatorScrapper",
    "MutatorEmpireVidiza",
    "MutatorZavozad",
    "MutatorPhalanx",
    "InvincibilityOnShieldDown",
    "DamagesOnShieldDown",
    "BattleshipDamagesBlanket",
    "IgnoreFleeSlowDown",
    "AdvanceHcoAbility",
};

// Casting the indices 0 to 29 yields every type only because the enum has no gaps; the retired
// value 2 is therefore in the list as well. A new type needs the sizes raised here, in kNames and
// in kAll.
constexpr std::array<AuxiliarySystemType, 30> MakeAll() {
    std::array<AuxiliarySystemType, 30> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<AuxiliarySystemType>(i);
    return all;
}

constexpr std::array<AuxiliarySystemType, 30> kAll = MakeAll();

using Tools::FloatExtensions;
using Tools::Internationalization::i18n;

// The number's shortest decimal text, with the culture's separator.
std::string Plain(float _value) {
    // Negative zero compares equal too, so it also comes out without a sign.
    if (_value == 0.0f) return "0";
    std::string text = Tools::NumberText::Float(_value);
    const std::size_t dot = text.find('.');
    // Takes out one character whatever the separator's length; text without a dot passes through
    // unchanged.
    if (dot != std::string::npos) text.replace(dot, 1, Tools::Culture::DecimalSeparator());
    return text;
}

// The value taken to that many decimals, as plain text.
std::string Dec(float _value, int _decimals) {
    return FloatExtensions::ERoundStr(_value, _decimals, false, INT_MAX);
}

// Expects a multiplier as the configuration stores it. Fractions of 1 go through Dec instead,
// scaled by 100 at the call.
std::string ExtraPercent(float _factor) {
    return FloatExtensions::EToAdditionalPercentStr(_factor);
}

std::string AbsExtraPercent(float _factor) {
    return FloatExtensions::EToAbsoluteAdditionalPercentStr(_factor);
}

// Name and value pairs of a description, as the translation takes them.
class Variables {
public:
    // Name first, then value: even positions hold names and odd ones values, so the two must be
    // added together.
    void Add(std::string_view _name, std::string _value) {
        texts.emplace_back(_name);
        texts.push_back(std::move(_value));
    }
    // The views point into the stored strings, so this object must outlive them, and a later Add
    // may move the strings and leave views dangling. Callers finish adding first and keep the
    // object alive until the translation returns.
    std::vector<std::string_view> Pairs() const { return {texts.begin(), texts.end()}; }

private:
    std::vector<std::string> texts;
};

// The hangar capacities of the battleship definition of that id; zeros, with a report, when the
// content names no such battleship.
struct HangarSize {
    int squadrons = 0;
    int weapons = 0;
};

HangarSize HangarSizeOf(const std::string& _battleshipId) {
    const auto* battleship =
        GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, _battleshipId);
    if (battleship == nullptr) {
        // The zeros returned after the report go into the differences HangarLine computes: with no
        // base battleship, a hangar of 6 squadrons would show a bonus of 6.
        Engine::PlatformLog::Assert("No battleship definition '" + _battleshipId +
                                    "' to read a hangar size from");
        return {};
    }
    return {battleship->MaxSquadronHangarCapacity(), battleship->MaxWeaponsHangarCapacity()};
}

// Adds the figures one type's text can use; the names must match those in the translations. The
// system is read for TacticalLogs only and may be null. There is no default case, so a compiler
// that checks switches can point out a new type that is not handled; a value outside the enum adds
// nothing.
void FillVariables(AuxiliarySystemType _type, const IAuxiliarySystem* _auxSys,
                   const Configuration& _configuration, Variables& _variables) {
    const AuxiliarySystemConfiguration& aux = _configuration.AuxiliarySystemsConfig();
    const FightConfiguration& fight = _configuration.FightConfiguration();
    switch (_type) {
        case AuxiliarySystemType::PirateTransponder:
            _variables.Add("PERCENT", ExtraPercent(aux.PirateTransponderDiscountPercent()));
            break;
        case AuxiliarySystemType::BattleshipWeaponImmunity:
            _variables.Add("PERCENT", Dec(aux.WeaponImmunityDamageFactor() * 100.0f, 1));
            break;
        case AuxiliarySystemType::QuarksCoolingSystem:
            // The setting is a reload speed but the text gets a time factor, hence the inverse:
            // 1.3 becomes about 0.77, or some 23 percent less time.
            _variables.Add("PERCENT", ExtraPercent(1.0f / aux.QuarksCoolingSystemReloadSpeedFactor()));
            break;
        case AuxiliarySystemType::RepairDrones:
            _variables.Add("PERCENT", AbsExtraPercent(aux.RepairSquadronTimeFactor()));
            // Plain keeps the decimals the product happens to have, so a base time of 10 gives 7
            // and one of 5 gives 3.5.
            _variables.Add("IMPROVED_SQUADRONS_REGEN_TIME",
                           Plain(fight.DockedSquadronRepairTime() * aux.RepairSquadronTimeFactor()));
            _variables.Add("NORMAL_SQUADRONS_REGEN_TIME", Plain(fight.DockedSquadronRepairTime()));
            break;
        case AuxiliarySystemType::ScrapRecovery:
            _variables.Add("PERCENT", ExtraPercent(aux.ScrapRecoveryScrapFactor()));
            break;
        case AuxiliarySystemType::QuickUndeployer:
            // Rounding to no decimals also removes the float error of the product, since 0.3f *
            // 100 is not exactly 30.
            _variables.Add("LIFE_THRESHOLD", Dec(aux.QuickUndeployLifeThreshold() * 100.0f, 0));
            _variables.Add("SPEED_PERCENT", ExtraPercent(aux.QuickUndeploySpeedFactor()));
            break;
        case AuxiliarySystemType::Boomer:
            _variables.Add("DAMAGE", Dec(aux.FarewellGiftDamage(), 0));
            break;
        case AuxiliarySystemType::CineticCharger:
            // One decimal is kept so that small steps show: 0.02 gives 2 and 0.025 gives 2.5.
            _variables.Add("PERCENT", Dec(aux.CineticChargerPercentLoadPerDamage() * 100.0f, 1));
            break;
        case AuxiliarySystemType::TacticalLogs: {
            _variables.Add("PRICE_PER_VICTORY", Dec(aux.TacticalLogPricePerTotalVictory(), 0));
            // The price is the system's own resale price, not worked out here from the count and
            // the cap. Without a system, as when a definition describes itself, both price and
            // count are 0.
            _variables.Add("PRICE",
                           Plain(_auxSys == nullptr ? 0.0f : static_cast<float>(_auxSys->GetResalePrice())));
            _variables.Add("MAX_PRICE", std::to_string(aux.TacticalLogMaxPrice()));
            // For this type ParamInt1 holds the count shown.
            _variables.Add("COUNT",
                           _auxSys == nullptr ? "0" : Dec(static_cast<float>(_auxSys->ParamInt1()), 0));
            break;
        }
        case AuxiliarySystemType::MutatorHouseas:
            _variables.Add("LIFE_MAX_PERCENT", ExtraPercent(aux.MutatorASLifePercent()));
            _variables.Add("DAMAGE", Plain(aux.MutatorASSneakDamage()));
            // Heat is derived from the damage, so changing the damage setting moves both figures:
            // 10 damage with a heat factor of 1.5 would give 15.
            _variables.Add(
                "HEAT", Dec(aux.MutatorASSneakDamage() * fight.HcoAbilities().StealthSneakHeatFactor(), 0));
            break;
        case AuxiliarySystemType::Opportunist:
            _variables.Add("PERCENT", ExtraPercent(aux.OpportunistAbilitySpeedFactor()));
            break;
        case AuxiliarySystemType::Invisibility:
            // The one added to the count stands for the remaining event: 3 + 1 makes four, and 100
            // / 4 gives 25 percent.
            _variables.Add("PERCENT",
                           Dec(100.0f / static_cast<float>(aux.NonInvisibilityEventCount() + 1), 0));
            break;
        case AuxiliarySystemType::AsteroidFieldMapper:
            _variables.Add("DURATION", Dec(aux.HasAsteroidMapLossDurationAfterVisible(), 0));
            break;
        case AuxiliarySystemType::MutatorPirate: {
            const ExpeditionConfiguration& expedition = _configuration.ExpeditionConfiguration();
            _variables.Add("CAPTURING_FACTOR", Dec(aux.MutatorPirateCaptureSpeedFactor(), 1));
            // The pirate value is a difference added to the default team size, so 4 and 2 would
            // show 6.
            _variables.Add("MAX_COMMANDO", std::to_string(expedition.DefaultExpeditionTeamSize() +
                                                          expedition.PirateExpeditionTeamDifference()));
            break;
        }
        case AuxiliarySystemType::PoisonedWeapons:
            _variables.Add("POISON_DURATION", Dec(aux.PoisonDuration(), 1));
            // This rate comes from the fight configuration, so tuning it there changes this text
            // too.
            _variables.Add("POISON_DPS", Plain(fight.PoisonPercentHealthPerSeconds()));
            break;
        case AuxiliarySystemType::MutatorChurch:
            _variables.Add("BONUS_PERCENT", ExtraPercent(aux.MutatorChurchSquadronDamageFactorBonus()));
            _variables.Add("MALUS_PERCENT", ExtraPercent(aux.MutatorChurchSquadronDamageFactorMalus()));
            // The preload is a fraction and is scaled to 50, while the bonus and malus above are
            // multipliers and are passed unscaled.
            _variables.Add("PRELOAD_PERCENT", Dec(aux.MutatorChurchPreLoadPercent() * 100.0f, 0));
            break;
        case AuxiliarySystemType::MutatorHousekb:
            _variables.Add("ATTACK_PERCENT", ExtraPercent(aux.MutatorHousekbSquadronAttackFactor()));
            _variables.Add("ATTACK_DURATION", Dec(aux.MutatorHousekbSquadronAttackDuration(), 1));
            _variables.Add("SPEED_FACTOR", ExtraPercent(aux.MutatorHousekbSquadronSpeedFactor()));
            break;
        case AuxiliarySystemType::MutatorScrapper:
            _variables.Add("SCRAP_PERCENT", Dec(aux.MutatorScrapperScrapValueFactor() * 100.0f, 1));
            break;
        case AuxiliarySystemType::MutatorEmpireVidiza:
            // The regeneration rate belongs to the fight configuration; only its duration and the
            // repair factor are the mutator's own.
            _variables.Add("REGEN", Plain(fight.RegenHealthPerSeconds()));
            _variables.Add("DURATION", Dec(aux.MutatorEmpireVidizaRegenDuration(), 1));
            _variables.Add("PERCENT", ExtraPercent(aux.MutatorEmpireVidizaRepairSquadronTimeFactor()));
            break;
        case AuxiliarySystemType::MutatorZavozad:
            _variables.Add("REGEN_DELAY", Dec(aux.ZavozadShieldRegenDelay(), 1));
            _variables.Add("REGEN_DURATION", Dec(aux.ZavozadShieldRegenDuration(), 1));
            _variables.Add("PERCENT_LIFE", AbsExtraPercent(aux.ZavozadShieldLifeFactor()));
            _variables.Add("STUN_DURATION", Dec(aux.ZavozadShieldStunDuration(), 1));
            break;
        case AuxiliarySystemType::MutatorPhalanx:
            _variables.Add("SNEAKY_FIRERATE_BONUS_PERCENT",
                           ExtraPercent(aux.MutatorPhalanxSnakeFirerateFactor()));
            // Shown as the bare multiplier, 1.5, and not as a percentage like the fire rate.
            _variables.Add("DOCK_LOCK_TIME_FACTOR", Dec(aux.MutatorPhalanxLockTimeFactor(), 1));
            break;
        case AuxiliarySystemType::InvincibilityOnShieldDown:
            _variables.Add("INVINCIBILITY_DURATION", Dec(aux.InvincibilityOnShieldDownDuration(), 1));
            _variables.Add("INVINCIBILITY_COOLDOWN", Dec(aux.InvincibilityOnShieldDownCooldown(), 1));
            break;
        case AuxiliarySystemType::DamagesOnShieldDown:
            _variables.Add("AMOUNT_DAMAGES", Dec(aux.DamagesOnShieldDown(), 1));
            _variables.Add("RADIUS_DAMAGES", std::to_string(aux.DamagesOnShieldDownRadius()));
            _variables.Add("EFFECT_COOLDOWN", Dec(aux.DamageOnShieldDownCooldown(), 1));
            break;
        case AuxiliarySystemType::BattleshipDamagesBlanket:
            // The setting is the share still taken, so the reduction is what is left of 1: 0.6
            // gives 40 percent.
            _variables.Add("PERCENT_REDUCTION", FloatExtensions::EToPercentStr(
                                                    1.0f - aux.BattleshipDamagesBlanketDamagesTakenFactor()));
            _variables.Add("PERCENT_SHARED", FloatExtensions::EToPercentStr(
                                                 aux.BattleshipDamagesBlanketBattleshipDamagesRatio()));
            break;
        case AuxiliarySystemType::AdvanceHcoAbility:
            _variables.Add("DECREASE", Dec(aux.ZavozadCooldownAdvanceInSeconds(), 0));
            break;
        // These types add no figures, so their texts must read complete without any. They are
        // listed to keep the switch covering the whole enum.
        case AuxiliarySystemType::NotUsedAnymore1:
        case AuxiliarySystemType::ScrapperDeployer:
        case AuxiliarySystemType::PreIgniter:
        case AuxiliarySystemType::RiskyWinner:
        case AuxiliarySystemType::IgnoreFleeSlowDown:
            break;
    }
}

// The line a player's battleship sees above the description of its hangar-changing mutator.
std::string HangarLine(AuxiliarySystemType _type, const std::string& _key,
                       const Configuration& _configuration) {
    const AuxiliarySystemConfiguration& aux = _configuration.AuxiliarySystemsConfig();
    const HangarSize base = HangarSizeOf(aux.BaseHangarSizeDef());
    Variables variables;
    // The other branch treats whatever is not MutatorScrapper as MutatorEmpireVidiza; the one
    // caller passes only these two types.
    if (_type == AuxiliarySystemType::MutatorScrapper) {
        const HangarSize scrapper = HangarSizeOf(aux.ScrapperHangarSizeDef());
        variables.Add("SQUADRON_HANGAR_BONUS", std::to_string(scrapper.squadrons - base.squadrons));
        variables.Add("SQUADRON_HANGAR_TOTAL", std::to_string(scrapper.squadrons));
    } else {
        const HangarSize vidiza = HangarSizeOf(aux.EmpireVidizaHangarSizeDef());
        // The difference keeps its sign, so 4 squadrons against a base of 6 gives "-2", and the
        // translation must not add a minus of its own.
        variables.Add("SQUADRON_HANGAR_MALUS", std::to_string(vidiza.squadrons - base.squadrons));
        variables.Add("SQUADRON_HANGAR_TOTAL", std::to_string(vidiza.squadrons));
        variables.Add("WEAPON_HANGAR_MALUS", std::to_string(vidiza.weapons - base.weapons));
        variables.Add("WEAPON_HANGAR_TOTAL", std::to_string(vidiza.weapons));
    }
    const std::vector<std::string_view> pairs = variables.Pairs();
    return i18n::t(_key + ".player", pairs);
}

}  // namespace

std::string_view AuxiliarySystemTypeExtension::Name(AuxiliarySystemType _type) {
    // A negative value becomes a huge index in the unsigned cast, so the single comparison below
    // rejects values on both sides of the table.
    const auto index = static_cast<std::size_t>(_type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<AuxiliarySystemType> AuxiliarySystemTypeExtension::FromName(std::string_view _name) {
    // The match is exact, including case, and the position found is the enum value. The retired
    // name is still recognised.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == _name) return static_cast<AuxiliarySystemType>(i);
    }
    return std::nullopt;
}

std::string AuxiliarySystemTypeExtension::GetNamedKey(AuxiliarySystemType _type) {
    // PreIgniter gives "velx.definition.auxiliarySystems.PreIgniter.name"; a value outside the
    // table leaves nothing between the two dots.
    return "velx.definition.auxiliarySystems." + std::string(Name(_type)) + ".name";
}

std::span<const AuxiliarySystemType> AuxiliarySystemTypeExtension::AllTypes() {
    // The array has static storage, so the span stays valid for the whole run.
    return kAll;
}

const AuxiliarySystemDefinition* AuxiliarySystemTypeExtension::Definition(AuxiliarySystemType _type) {
    const std::string_view name = Name(_type);
    // Keeps a value outside the table from being looked up under an empty id. Callers must handle
    // null, as Icon does.
    if (name.empty()) return nullptr;
    return GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, name);
}

std::string AuxiliarySystemTypeExtension::Icon(AuxiliarySystemType _type) {
    const AuxiliarySystemDefinition* definition = Definition(_type);
    return definition == nullptr ? std::string() : definition->Icon();
}

std::string AuxiliarySystemTypeExtension::GetI18nName(AuxiliarySystemType _type) {
    return i18n::t(GetNamedKey(_type));
}

std::string AuxiliarySystemTypeExtension::GetI18nDescription(AuxiliarySystemType _type,
                                                             const IAuxiliarySystem* _auxSys,
                                                             std::string_view _i18nSuffixModifier) {
    // The suffix lands between the name and ".description", so "_short" on Boomer would look up
    // "Boomer_short.description".
    const std::string key = "velx.definition.auxiliarySystems." + std::string(Name(_type)) +
                            std::string(_i18nSuffixModifier) + ".description";
    const Configuration* configuration = GameConfig::Configuration();
    Variables variables;
    // Without a configuration the text is still translated, only with no figures filled in.
    if (configuration != nullptr) FillVariables(_type, _auxSys, *configuration, variables);
    const std::vector<std::string_view> pairs = variables.Pairs();
    std::string description = i18n::t(key, pairs);
    // What follows reads the system's side and dereferences the configuration, so both must be
    // present from here on.
    if (_auxSys == nullptr || configuration == nullptr) return description;

    switch (_type) {
        case AuxiliarySystemType::MutatorPirate:
            // The key already ends in ".description", so this looks up
            // "MutatorPirate.description.enemy" and puts the result after the main text.
            if (_auxSys->Team() == Team::enemy) description += "\n" + i18n::t(key + ".enemy");
            break;
        case AuxiliarySystemType::MutatorScrapper:
        case AuxiliarySystemType::MutatorEmpireVidiza:
            // The hangar line compares with the base battleship and goes first; a system of
            // another side keeps the plain description.
            if (_auxSys->Team() == Team::player)
                description = HangarLine(_type, key, *configuration) + "\n" + description;
            break;
        default:
            break;
    }
    return description;
}

bool AuxiliarySystemTypeExtension::CanStack(AuxiliarySystemType _type) {
    // Types not named here do not stack, and that includes new ones until they are added.
    return _type == AuxiliarySystemType::BattleshipWeaponImmunity || _type == AuxiliarySystemType::PreIgniter;
}

}  // namespace Velmora::PlayerStatus
