/*
 * Translates an officer ability into what the interface shows or asks about: its name, the
 * battleship room it boosts, its icon, and its localised name and description. The name table is
 * the common base, since its words are also built into the text keys. Icons and description values
 * come from the game configuration, which is fetched anew on each call and may be absent; those
 * methods then return an empty string or a text without values. A number outside the enumeration
 * is carried through as its digits, and the room, icon and description lookups also log an
 * assertion for it.
 */
#include "1_foundation/definitions/OfficerAbilityExtension.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Culture.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/i18n.h"

#include <string>
#include <vector>

namespace Velmora::InfoPanels {

namespace {

using Tools::FloatExtensions;

// Indexed by the enumerator's numeric value, so the order here must follow the enumeration
// exactly. Inserting a word in the middle would shift the name of each later ability. The words
// also end up in the text keys, so changing the spelling of one makes its translations unreachable
// until the keys change too.
constexpr std::array<std::string_view, 22> abilityNames{"none",
                                                        "repairHull",
                                                        "speedUpCriticalRepair",
                                                        "weaponCritical",
                                                        "advancedDeployment",
                                                        "speedUpWeaponCharge",
                                                        "boostSquadronFire",
                                                        "boostSquadronSpeed",
                                                        "goldenBoy",
                                                        "laserFocus",
                                                        "proximityDefense",
                                                        "weaponLongLaster",
                                                        "battleshipShielder",
                                                        "squadronHealer",
                                                        "mintKiller",
                                                        "squadronRecycler",
                                                        "boostSquadronStealthSpeed",
                                                        "weaponDestroyer",
                                                        "copycat",
                                                        "sergentInstructor",
                                                        "invincibleLoneWolf",
                                                        "hcoAbilitySpeedImprove"};

bool IsKnownAbility(OfficerAbilityType _type) {
    // The cast makes one comparison enough for both ends: a negative value becomes a huge unsigned
    // number and fails just as 22 does, while 21 is the last index that passes.
    return static_cast<std::size_t>(_type) < abilityNames.size();
}

// The ability as a player-facing log and key part: its name, or its number outside the enumeration.
std::string PrintedAbility(OfficerAbilityType _type) {
    // The check must come before the indexing, because operator[] of std::array does not test its
    // range.
    if (IsKnownAbility(_type)) return std::string(abilityNames[static_cast<std::size_t>(_type)]);
    return std::to_string(static_cast<int>(_type));
}

// The general number form: every digit the value has, no trailing zeros, in the language's culture.
std::string GeneralText(float _value) {
    // Negative zero compares equal to zero, so it also leaves here as "0" and never shows a minus
    // sign. The negated bonus of sergentInstructor can produce it.
    if (_value == 0.0f) return "0";
    std::string text = Tools::NumberText::Float(_value);
    const std::string_view separator = Tools::Culture::DecimalSeparator();
    const std::size_t dot = text.find('.');
    // Only the decimal point is exchanged, and no digit grouping is added. With a comma as
    // separator, "1.5" becomes "1,5"; a text without a point is left alone. The separator may be
    // longer than one character, since replace adjusts the length.
    if (dot != std::string::npos && separator != ".") text.replace(dot, 1, separator);
    return text;
}

// One decimal at most, without trailing zeros.
std::string OneDecimalText(float _value) {
    return FloatExtensions::ERoundStr(_value, 1);
}

// A factor as the percent it adds: 1.25 gives 25, 0.8 gives -20.
std::string AdditionalPercentText(float _factor) {
    return FloatExtensions::EToAdditionalPercentStr(_factor);
}

// The description's variables, as name/value pairs in the order the texts list them.
std::vector<std::string> DescriptionVariables(OfficerAbilityType _type, const Configuration& _configuration) {
    // Each list alternates name and value, so it must hold an even number of strings. The
    // capitalised names are what the translated texts refer to and have to match them letter for
    // letter.
    const OfficerConfiguration& o = _configuration.OfficerConfiguration();
    switch (_type) {
        // These abilities have no figures to fill in. The caller still passes the empty list on to
        // the translation, with a size of 0.
        case OfficerAbilityType::none:
        case OfficerAbilityType::advancedDeployment:
        case OfficerAbilityType::copycat:
            return {};
        case OfficerAbilityType::repairHull:
            return {"LIFE", GeneralText(o.SupportHullLifePerSeconds())};
        case OfficerAbilityType::speedUpCriticalRepair:
            // This is the whole share and not a difference from 1, unlike the
            // AdditionalPercentText cases: a factor of 4 prints 25.
            return {"PERCENT", GeneralText(100.0f / o.SpecialistOfficerCriticalRepairTimeFactor())};
        case OfficerAbilityType::weaponCritical:
            return {"FACTOR", GeneralText(o.SpecialistOfficerWeaponHeatFactor())};
        case OfficerAbilityType::speedUpWeaponCharge:
            // The factor is inverted before conversion, so a value below 1 appears as a gain: 0.8
            // becomes 1.25 and prints 25.
            return {"PERCENT", AdditionalPercentText(1.0f / o.SupportWeaponFiringSpeedFactor())};
        case OfficerAbilityType::boostSquadronFire:
            return {"FIRE", AdditionalPercentText(o.SupportSquadronFiringSpeedFactor())};
        case OfficerAbilityType::boostSquadronSpeed:
            return {"SPEED", AdditionalPercentText(o.SupportSquadronSpeedFactor())};
        case OfficerAbilityType::goldenBoy:
            return {"FACTOR", GeneralText(o.SpecialistOfficerGoldenBoyPriceFactor())};
        case OfficerAbilityType::laserFocus:
            return {"LIFE", std::to_string(o.FocusLifeToSubstract())};
        case OfficerAbilityType::proximityDefense:
            return {"DPS", GeneralText(o.ProximityDefenseDPS())};
        case OfficerAbilityType::weaponLongLaster:
            return {"PERCENT", AdditionalPercentText(o.SpecialistOfficerEffectLastingFactor())};
        case OfficerAbilityType::battleshipShielder:
            return {"COOLDOWN", FloatExtensions::ERoundStr(o.SpecialistOfficerBattleshipShielderDelay(), 0)};
        case OfficerAbilityType::squadronHealer:
            // REGEN is read from the fight configuration while the other two values belong to the
            // officer configuration, so tuning this ability's text can involve both.
            return {"DELAY",    OneDecimalText(o.SquadronHealerDelay()),
                    "DURATION", OneDecimalText(o.SquadronHealerRegenDuration()),
                    "REGEN",    OneDecimalText(_configuration.FightConfiguration().RegenHealthPerSeconds())};
        case OfficerAbilityType::mintKiller:
            return {"PERCENT", AdditionalPercentText(o.MintKillerFirerateBonus())};
        case OfficerAbilityType::squadronRecycler:
            // Both per-mark figures are read with the argument 0. The squadron name is itself
            // translated at this point, so the finished description contains the result of a
            // second lookup and must be built again after a change of language.
            return {"DELAY",          GeneralText(o.RecylerDelay()),
                    "COUNT_PER_MARK", std::to_string(o.GetRecycledCount(0)),
                    "LIFE_PER_MARK",  std::to_string(o.GetRecycledLife(0)),
                    "SQUADRON_NAME",  Tools::Internationalization::i18n::t("velx.squadron.type.drone.name")};
        case OfficerAbilityType::boostSquadronStealthSpeed:
            return {"SPEED", AdditionalPercentText(o.BoostStealthSquadronGenericSpeedFactor()),
                    "SPEED_STEALTHED", AdditionalPercentText(o.BoostStealthSquadronSpeedFactor())};
        case OfficerAbilityType::weaponDestroyer:
            return {"DELAY", OneDecimalText(o.WeaponDestroyerDelay()), "DISTANCE",
                    std::to_string(o.WeaponDestroyerDistanceFromEnemiWeaponSystem())};
        case OfficerAbilityType::sergentInstructor:
            // The frigate figure is negated because its factor lowers something and the text gets
            // the size of the reduction: 0.75 is -25 percent and prints 25. It therefore goes
            // through the numeric conversion and GeneralText, where the drone and fighter bonuses
            // can use the ready-made string.
            return {
                "FRIGATE_BONUS",
                GeneralText(-FloatExtensions::EToAdditionalPercent(o.SergentInstructorFrigateDamageFactor())),
                "DRONE_BONUS",
                AdditionalPercentText(o.SergentInstructorDroneSpeedFactor()),
                "FIGHTER_BONUS",
                AdditionalPercentText(o.SergentInstructorFighterFirerateFactor()),
                "BONUS_DURATION",
                GeneralText(o.SergentInstructorBonusDurationSeconds())};
        case OfficerAbilityType::invincibleLoneWolf:
            return {"DELAY", OneDecimalText(o.InvincibleLoneWolfDelay()), "DURATION",
                    OneDecimalText(o.InvincibleLoneWolfDuration())};
        case OfficerAbilityType::hcoAbilitySpeedImprove:
            return {"PERCENT", AdditionalPercentText(o.HcoAbilitySpeedImproveFactor())};
    }
    // Reached when no case matched. The switch has no default label, which lets compilers that
    // check for it warn when a new enumerator is not handled. GetI18nDescription turns away
    // numbers beyond the name table before coming here, so nothing is logged at this point.
    return {};
}

}  // namespace

// The view points at a literal and stays valid for the whole run. An unknown value gives an empty
// view, in contrast to PrintedAbility, which gives its number.
std::string_view OfficerAbilityExtension::GetName(OfficerAbilityType _type) {
    return IsKnownAbility(_type) ? abilityNames[static_cast<std::size_t>(_type)] : std::string_view{};
}

// Gives a single room for each ability, with two special answers: None for abilities tied to no
// room and All for those that count for every room. IsBoostingRoom relies on both, so a new
// ability needs a case here before the room queries can answer for it.
PlayerStatus::BattleshipRoom OfficerAbilityExtension::GetBoostedRoom(OfficerAbilityType _type) {
    using PlayerStatus::BattleshipRoom;
    switch (_type) {
        case OfficerAbilityType::none:
        case OfficerAbilityType::goldenBoy:
        case OfficerAbilityType::laserFocus:
            return BattleshipRoom::None;
        case OfficerAbilityType::repairHull:
        case OfficerAbilityType::proximityDefense:
        case OfficerAbilityType::battleshipShielder:
        case OfficerAbilityType::squadronHealer:
        case OfficerAbilityType::hcoAbilitySpeedImprove:
            return BattleshipRoom::Hull;
        case OfficerAbilityType::speedUpCriticalRepair:
        case OfficerAbilityType::copycat:
            return BattleshipRoom::All;
        case OfficerAbilityType::weaponCritical:
        case OfficerAbilityType::speedUpWeaponCharge:
        case OfficerAbilityType::weaponLongLaster:
            return BattleshipRoom::Weapons;
        case OfficerAbilityType::advancedDeployment:
        case OfficerAbilityType::boostSquadronFire:
        case OfficerAbilityType::boostSquadronSpeed:
        case OfficerAbilityType::mintKiller:
        case OfficerAbilityType::squadronRecycler:
        case OfficerAbilityType::boostSquadronStealthSpeed:
        case OfficerAbilityType::weaponDestroyer:
        case OfficerAbilityType::sergentInstructor:
        case OfficerAbilityType::invincibleLoneWolf:
            return BattleshipRoom::Squadrons;
    }
    // Values without a case end here. The number goes into the log message, and None is returned
    // so that the ability is treated as boosting no room.
    Engine::PlatformLog::Assert("Boost Check for officer ability " + PrintedAbility(_type) +
                                " not implemented");
    return BattleshipRoom::None;
}

bool OfficerAbilityExtension::IsBoostingRoom(OfficerAbilityType _type, PlayerStatus::BattleshipRoom _room) {
    const PlayerStatus::BattleshipRoom boosted = GetBoostedRoom(_type);
    // All matches whatever room is asked for: copycat answers true for Weapons, while
    // weaponCritical answers false for Hull. The comparison is literal for None as well, so
    // goldenBoy asked about None gives true; callers should pass a real room.
    return boosted == PlayerStatus::BattleshipRoom::All || boosted == _room;
}

bool OfficerAbilityExtension::IsFromBrenvaleAddon(OfficerAbilityType _type) {
    // The list is kept by hand and is not derived from positions in the enumeration, so a further
    // ability of this group has to be added here explicitly.
    return _type == OfficerAbilityType::sergentInstructor ||
           _type == OfficerAbilityType::invincibleLoneWolf ||
           _type == OfficerAbilityType::hcoAbilitySpeedImprove;
}

std::string OfficerAbilityExtension::GetIcon(OfficerAbilityType _type) {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration there is no icon name to give, not even the one for no ability, so
    // the result is empty and nothing is logged. Callers have to cope with an empty string.
    if (configuration == nullptr) return {};
    const OfficerConfiguration& officers = configuration->OfficerConfiguration();
    switch (_type) {
        case OfficerAbilityType::none:
            return officers.NoAbilityIcon();
        case OfficerAbilityType::repairHull:
            return officers.RepairHullIcon();
        case OfficerAbilityType::speedUpCriticalRepair:
            return officers.SpeedUpCriticalRepairIcon();
        case OfficerAbilityType::weaponCritical:
            return officers.WeaponCriticalIcon();
        case OfficerAbilityType::advancedDeployment:
            return officers.AdvancedDeploymentIcon();
        // Some getters are worded differently from their ability, such as BoostWeaponChargeIcon
        // here, EffectLastingIcon for weaponLongLaster and FocusIcon for laserFocus. Follow the
        // case label, not the similarity of names, when changing one.
        case OfficerAbilityType::speedUpWeaponCharge:
            return officers.BoostWeaponChargeIcon();
        case OfficerAbilityType::boostSquadronFire:
            return officers.BoostSquadronFireIcon();
        case OfficerAbilityType::boostSquadronSpeed:
            return officers.BoostSquadronSpeedIcon();
        case OfficerAbilityType::goldenBoy:
            return officers.GoldenBoyIcon();
        case OfficerAbilityType::laserFocus:
            return officers.FocusIcon();
        case OfficerAbilityType::proximityDefense:
            return officers.ProximityDefenseIcon();
        case OfficerAbilityType::weaponLongLaster:
            return officers.EffectLastingIcon();
        case OfficerAbilityType::battleshipShielder:
            return officers.ShielderIcon();
        case OfficerAbilityType::squadronHealer:
            return officers.SquadronHealerIcon();
        case OfficerAbilityType::mintKiller:
            return officers.MintKillerIcon();
        case OfficerAbilityType::squadronRecycler:
            return officers.RecylerIcon();
        case OfficerAbilityType::boostSquadronStealthSpeed:
            return officers.BoostStealthSquadronSpeedIcon();
        case OfficerAbilityType::weaponDestroyer:
            return officers.WeaponDestroyerIcon();
        case OfficerAbilityType::copycat:
            return officers.CopycatIcon();
        case OfficerAbilityType::sergentInstructor:
            return officers.SergentInstructorIcon();
        case OfficerAbilityType::invincibleLoneWolf:
            return officers.InvincibleLoneWolfIcon();
        case OfficerAbilityType::hcoAbilitySpeedImprove:
            return officers.HcoAbilitySpeedImproveIcon();
    }
    // An ability without a case is logged and then shown with the same icon as none, so the caller
    // still receives a configured icon name.
    Engine::PlatformLog::Assert("Icon for officer ability " + PrintedAbility(_type) + " not implemented");
    return officers.NoAbilityIcon();
}

std::string OfficerAbilityExtension::GetCriticalRepairIcon(OfficerAbilityType _type) {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return {};
    const OfficerConfiguration& officers = configuration->OfficerConfiguration();
    // Every other value, including none and numbers outside the enumeration, takes the general
    // repair icon. Nothing is logged for them, because not having a special icon is the normal
    // case here.
    return _type == OfficerAbilityType::speedUpCriticalRepair ? officers.SpeedUpCriticalRepairIcon()
                                                              : officers.CriticalRepairIcon();
}

std::string OfficerAbilityExtension::GetI18nName(OfficerAbilityType _type) {
    // For repairHull the key is "velx.officer.ability.repairHull.name", provided sanitising leaves
    // the word as it is. No configuration is needed, and an unknown value is looked up by its
    // number without an assertion.
    return Tools::Internationalization::i18n::t(
        "velx.officer.ability." + Tools::Internationalization::i18n::SanitizeKeyPart(PrintedAbility(_type)) +
        ".name");
}

std::string OfficerAbilityExtension::GetI18nDescription(OfficerAbilityType _type,
                                                        std::string_view _i18nSuffixModifier) {
    using Tools::Internationalization::i18n;
    // The modifier is attached straight to the ability's name, with no separator added and without
    // sanitising, so it must bring its own punctuation: "_short" gives a key ending in
    // "repairHull_short.description". An empty modifier gives the plain description.
    const std::string key = "velx.officer.ability." + i18n::SanitizeKeyPart(PrintedAbility(_type)) +
                            std::string(_i18nSuffixModifier) + ".description";
    // Tested before the configuration is fetched, so an unknown ability is logged even when no
    // configuration exists.
    if (!IsKnownAbility(_type)) {
        Engine::PlatformLog::Assert("Description for officer ability " + PrintedAbility(_type) +
                                    " not implemented");
        return i18n::t(key);
    }
    const Configuration* configuration = GameConfig::Configuration();
    // The text is still looked up without a configuration, only with no values supplied for its
    // variables.
    if (configuration == nullptr) return i18n::t(key);
    const std::vector<std::string> variables = DescriptionVariables(_type, *configuration);
    // The views refer to the strings in `variables`, which must stay alive and unchanged until the
    // translation returns; passing the function's result directly into this constructor would
    // leave them dangling. The size given to TransVars counts single strings and not pairs, so
    // squadronHealer passes 6 for its three variables.
    std::vector<std::string_view> views(variables.begin(), variables.end());
    return i18n::t(key, i18n::TransVars(views.data(), views.size()));
}

}  // namespace Velmora::InfoPanels
