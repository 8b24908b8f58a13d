/*
 * Turns modifier names and sub-names into text and back, and decides for a pair whether it is
 * negative, which icon it has and in which colour. The two string tables are indexed by enumerator
 * value, and both writing and parsing go through them. The overloads that take keys parse first
 * and then call the enum overloads, which are plain switches. An empty icon result keeps a
 * modifier out of the status bar. No state is kept between calls, and only ToColor reads the
 * configuration. A new enumerator needs a table entry and a look at each switch.
 */
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/engine/PlatformLog.h"

#include <array>
#include <string>

namespace Velmora::Fight {

namespace {

using Name = HcoAttributeModifierName;
using SubName = HcoAttributeModifierSubName;
using Source = ModifierIconSource;

// Both counts must match the tables below. Raising a count without adding a string still compiles
// and leaves an empty last entry, which the message helpers then print as a number; adding a
// string without raising the count does not compile.
constexpr int NAME_COUNT = 41;
constexpr int SUB_NAME_COUNT = 18;

// The position of each string must equal the value of its enumerator, because the lookups cast
// between index and enum. In this order Stun is 2 and Poison is 27; an entry inserted in the
// middle shifts all those after it.
constexpr std::array<std::string_view, NAME_COUNT> NAMES = {
    "None",
    "DamageOnDeath",
    "Stun",
    "Stasis",
    "Invincible",
    "Stealth",
    "StealthNoIcon",
    "SquadronCritical",
    "SquadronCriticalRecovery",
    "AsteroidField",
    "AbilityBull",
    "AbilityDecoy",
    "AbilityGuerilla",
    "SquadronFleeing",
    "OfficerBoostRateOfFire",
    "OfficerMintKiller",
    "OfficerBoostSpeed",
    "OfficerBoostStealthSpeedGeneric",
    "OfficerBoostStealthSpeed",
    "AuxSysQuickUndeploy",
    "AuxSysStealthEngine",
    "AuxSysOpportunist",
    "Krafted",
    "Nano",
    "MutatorHouseas",
    "AsteroidFieldMapper",
    "Regen",
    "Poison",
    "GenericSlow",
    "MutatorChurch",
    "MutatorHousekb",
    "AbilityFreeMove",
    "AbilityRam",
    "AuroraDamages",
    "MutatorPhalanx",
    "OfficerSergentInstructorBonus",
    "OfficerHcoAbilitySpeedImprove",
    "AuxSysBattleshipDamagesBlanket",
    "AuxSysIgnoreFleeSlowDown",
    "AuxSysShieldDownInvImmunity",
    "AuxSysShieldDownDamageImmunity",
};

// Same rule as for NAMES: DefaultBuff sits at 1 and the last entry at 17. A sub-name is looked up
// on its own, with no check that it belongs to the name it comes with.
constexpr std::array<std::string_view, SUB_NAME_COUNT> SUB_NAMES = {
    "None",
    "DefaultBuff",
    "DefaultDebuff",
    "Freeze",
    "Emp",
    "AsteroidFieldMapperRecover",
    "MutatorChurchBonus",
    "MutatorChurchMalus",
    "AbilityDecoyAdd",
    "AbilityDecoyImmobilize",
    "MutatorKbBonus",
    "MutatorPhalanxSnake",
    "MutatorPhalanxTortoise",
    "OfficerSergentInstructorBonusFighter",
    "OfficerSergentInstructorBonusDrone",
    "OfficerSergentInstructorBonusFrigate",
    "AuxSysBattleshipDamagesBlanketDamagesReduction",
    "AuxSysBattleshipDamagesBlanketDamagesBattleship",
};

// Text for assertion messages, which must also work for values outside the table: 41 has no entry,
// so it prints as "41".
std::string NameText(Name _name) {
    const std::string_view text = HcoAttributeModifierExtensions::EGetStringName(_name);
    return text.empty() ? std::to_string(static_cast<int>(_name)) : std::string(text);
}

std::string SubNameText(SubName _subName) {
    const std::string_view text = HcoAttributeModifierExtensions::EGetStringName(_subName);
    return text.empty() ? std::to_string(static_cast<int>(_subName)) : std::string(text);
}

// Linear search in which the index of the match becomes the enumerator. The output is reset to
// value 0 before anything else, so a caller that ignores the result reads the first entry, not a
// leftover.
template <typename E, std::size_t N>
bool FindExact(const std::array<std::string_view, N>& _names, std::optional<std::string_view> _key, E& _out) {
    _out = static_cast<E>(0);
    if (!_key) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (_names[i] == *_key) {
            _out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// Unlike FindExact, this leaves the output untouched on a miss, so callers start from a
// value-initialised variable and use it only after true. Both "stun" and "STUN" give index 2.
template <typename E, std::size_t N>
bool FindIgnoreCase(const std::array<std::string_view, N>& _names, std::string_view _key, E& _out) {
    for (std::size_t i = 0; i < N; ++i) {
        if (EqualsNoCase(_names[i], _key)) {
            _out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// The colour a sub-name gives when its name lets the sub-name decide.
ModifierIconColor ColorBySubName(Name _name, SubName _subName) {
    // None and other unlisted sub-names assert and give White, so a name that gets here needs a
    // listed sub-name: MutatorChurch with MutatorChurchMalus is Negative, while MutatorChurch with
    // None asserts.
    switch (_subName) {
        case SubName::DefaultBuff:
        case SubName::MutatorChurchBonus:
        case SubName::AuxSysBattleshipDamagesBlanketDamagesReduction:
            return ModifierIconColor::Positive;
        case SubName::DefaultDebuff:
        case SubName::MutatorChurchMalus:
        case SubName::AbilityDecoyImmobilize:
        case SubName::AuxSysBattleshipDamagesBlanketDamagesBattleship:
            return ModifierIconColor::Negative;
        default:
            Engine::PlatformLog::Assert("Unimplemented modifier icon color for name: " + NameText(_name) +
                                        " and subname: " + SubNameText(_subName));
            return ModifierIconColor::White;
    }
}

}  // namespace

// The range check accepts any integer cast to the enum, negative ones included, and answers an
// unknown value with an empty view. A returned name points at a string literal, so it stays valid
// for the whole run.
std::string_view HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName _name) {
    const int index = static_cast<int>(_name);
    return index >= 0 && index < NAME_COUNT ? NAMES[static_cast<std::size_t>(index)] : std::string_view{};
}

std::string_view HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierSubName _subName) {
    const int index = static_cast<int>(_subName);
    return index >= 0 && index < SUB_NAME_COUNT ? SUB_NAMES[static_cast<std::size_t>(index)]
                                                : std::string_view{};
}

// Stricter than the parsing behind GetIcon: "stun" fails here but finds its icon there.
bool HcoAttributeModifierExtensions::TryGetNameFromKey(std::optional<std::string_view> _key,
                                                       HcoAttributeModifierName& _name) {
    return FindExact(NAMES, _key, _name);
}

bool HcoAttributeModifierExtensions::TryGetSubNameFromKey(std::optional<std::string_view> _key,
                                                          HcoAttributeModifierSubName& _subName) {
    return FindExact(SUB_NAMES, _key, _subName);
}

// Lists the negative names and treats the other known ones as not negative, so a new enumerator
// silently counts as not negative until it is added here. The list is separate from the icon
// colours: AbilityBull is negative here whatever its value, while GetIconColor can show it as
// Positive.
bool HcoAttributeModifierExtensions::IsNegative(HcoAttributeModifierName _name,
                                                HcoAttributeModifierSubName _subName) {
    switch (_name) {
        case Name::Stun:
        case Name::Stasis:
        case Name::SquadronCritical:
        case Name::SquadronCriticalRecovery:
        case Name::AsteroidField:
        case Name::AbilityBull:
        case Name::SquadronFleeing:
        case Name::Poison:
        case Name::GenericSlow:
        case Name::AbilityRam:
        case Name::AuxSysShieldDownInvImmunity:
        case Name::AuxSysShieldDownDamageImmunity:
            return true;
        // This name and AuxSysBattleshipDamagesBlanket cover both a good and a bad effect, so the
        // sub-name decides. Callers must pass it: with the default None the switch is left and the
        // assertion at the end fires.
        case Name::AbilityDecoy:
            if (_subName == SubName::AbilityDecoyAdd) return false;
            if (_subName == SubName::AbilityDecoyImmobilize) return true;
            break;
        case Name::AuxSysBattleshipDamagesBlanket:
            if (_subName == SubName::AuxSysBattleshipDamagesBlanketDamagesReduction) return false;
            if (_subName == SubName::AuxSysBattleshipDamagesBlanketDamagesBattleship) return true;
            break;
        case Name::None:
            Engine::PlatformLog::Assert("Unimplemented 'IsNegative' for HcoAttributeModifier " +
                                        NameText(_name));
            return false;
        default: {
            const int index = static_cast<int>(_name);
            // Separates known names that are simply not negative from values outside the table.
            // Regen, at 26, returns false quietly; 41 asserts first.
            if (index < 1 || index >= NAME_COUNT) {
                Engine::PlatformLog::Assert("Unimplemented 'IsNegative' for HcoAttributeModifier " +
                                            NameText(_name));
            }
            return false;
        }
    }
    // Reached only by the two names that depend on a sub-name, when that sub-name is not one of
    // their own.
    Engine::PlatformLog::Assert("Unimplemented 'IsNegative' for HcoAttributeModifier " + NameText(_name) +
                                " SubName " + SubNameText(_subName));
    return false;
}

// Tries the sub-key first and falls back to the key when the sub-key is absent, "None", unknown or
// without an icon. "Poison" with "DefaultDebuff" gives DebuffIcon; "MutatorChurch" with
// "MutatorChurchBonus" gives the MutatorChurch icon, since that sub-name has none.
std::optional<ModifierIcon> HcoAttributeModifierExtensions::GetIcon(std::string_view _key,
                                                                    std::optional<std::string_view> _subKey) {
    std::optional<ModifierIcon> icon;
    // Skipping "None" only saves a lookup: another spelling such as "none" parses to the same
    // sub-name, which has no icon, and ends at the key as well.
    if (_subKey && *_subKey != "None") {
        HcoAttributeModifierSubName subName{};
        if (FindIgnoreCase(SUB_NAMES, *_subKey, subName)) {
            icon = GetIcon(subName);
        } else {
            // An unknown sub-key is reported but does not end the search; the key below can still
            // supply an icon.
            Engine::PlatformLog::Assert("Unable to parse HcoAttributeModifierSubName: " +
                                        std::string(*_subKey));
        }
    }
    if (!icon) {
        HcoAttributeModifierName name{};
        if (FindIgnoreCase(NAMES, _key, name)) return GetIcon(name);
        Engine::PlatformLog::Assert("Unable to parse HcoAttributeModifierName: " + std::string(_key));
        return std::nullopt;
    }
    return icon;
}

// A sub-name without an icon is a normal case and raises no assertion, because the caller then
// asks for the icon of the name.
std::optional<ModifierIcon> HcoAttributeModifierExtensions::GetIcon(HcoAttributeModifierSubName _subName) {
    switch (_subName) {
        case SubName::DefaultBuff:
            return ModifierIcon{Source::IconsConfiguration, "BuffIcon"};
        case SubName::DefaultDebuff:
            return ModifierIcon{Source::IconsConfiguration, "DebuffIcon"};
        case SubName::Freeze:
        case SubName::Emp:
            return ModifierIcon{Source::IconsConfiguration, "StunIcon"};
        case SubName::AsteroidFieldMapperRecover:
            return ModifierIcon{Source::IconsConfiguration, "AsteroidFieldStealthIcon"};
        // AbilityDecoy has no icon by name, so the decoy shows in the status bar through this
        // sub-name and not through AbilityDecoyAdd.
        case SubName::AbilityDecoyImmobilize:
            return ModifierIcon{Source::Ability, "Decoy"};
        // The two Phalanx sub-names carry the icons, as MutatorPhalanx itself has none.
        case SubName::MutatorPhalanxSnake:
            return ModifierIcon{Source::AuxiliarySystemsConfig, "MutatorPhalanxSnakeSprite"};
        case SubName::MutatorPhalanxTortoise:
            return ModifierIcon{Source::AuxiliarySystemsConfig, "MutatorPhalanxTortoiseSprite"};
        default:
            return std::nullopt;
    }
}

// The switch has no default on purpose of coverage: compilers that check enum switches can then
// warn about an enumerator left out.
std::optional<ModifierIcon> HcoAttributeModifierExtensions::GetIcon(HcoAttributeModifierName _name) {
    switch (_name) {
        case Name::DamageOnDeath:
            return ModifierIcon{Source::IconsConfiguration, "DamageOnDeathIcon"};
        case Name::Stun:
            return ModifierIcon{Source::IconsConfiguration, "StunIcon"};
        case Name::Stasis:
            return ModifierIcon{Source::Ability, "Stasis"};
        case Name::Invincible:
            return ModifierIcon{Source::IconsConfiguration, "InvincibleIcon"};
        case Name::Stealth:
            return ModifierIcon{Source::Ability, "Stealth"};
        case Name::AbilityBull:
            return ModifierIcon{Source::Ability, "Bull"};
        case Name::OfficerBoostRateOfFire:
            return ModifierIcon{Source::OfficerAbility, "boostSquadronFire"};
        case Name::OfficerMintKiller:
            return ModifierIcon{Source::OfficerAbility, "mintKiller"};
        case Name::OfficerBoostSpeed:
            return ModifierIcon{Source::OfficerAbility, "boostSquadronSpeed"};
        case Name::OfficerBoostStealthSpeedGeneric:
        case Name::OfficerBoostStealthSpeed:
            return ModifierIcon{Source::OfficerAbility, "boostSquadronStealthSpeed"};
        case Name::AuxSysOpportunist:
            return ModifierIcon{Source::AuxiliarySystem, "Opportunist"};
        case Name::Krafted:
            return ModifierIcon{Source::IconsConfiguration, "KraftedIcon"};
        case Name::Nano:
            return ModifierIcon{Source::Ability, "Nano"};
        case Name::MutatorHouseas:
            return ModifierIcon{Source::AuxiliarySystem, "MutatorHouseas"};
        case Name::AsteroidFieldMapper:
            return ModifierIcon{Source::AuxiliarySystem, "AsteroidFieldMapper"};
        case Name::Regen:
            return ModifierIcon{Source::IconsConfiguration, "RegenIcon"};
        case Name::Poison:
            return ModifierIcon{Source::IconsConfiguration, "PoisonIcon"};
        case Name::GenericSlow:
            return ModifierIcon{Source::IconsConfiguration, "GenericSlowIcon"};
        case Name::MutatorChurch:
            return ModifierIcon{Source::AuxiliarySystem, "MutatorChurch"};
        case Name::MutatorHousekb:
            return ModifierIcon{Source::AuxiliarySystem, "MutatorHousekb"};
        case Name::AbilityFreeMove:
            return ModifierIcon{Source::Ability, "FreeMove"};
        case Name::AbilityRam:
            return ModifierIcon{Source::Ability, "Ram"};
        case Name::AuroraDamages:
            return ModifierIcon{Source::Ability, "DamageAura"};
        case Name::OfficerSergentInstructorBonus:
            return ModifierIcon{Source::OfficerAbility, "sergentInstructor"};
        case Name::OfficerHcoAbilitySpeedImprove:
            return ModifierIcon{Source::OfficerAbility, "hcoAbilitySpeedImprove"};
        case Name::AuxSysBattleshipDamagesBlanket:
            return ModifierIcon{Source::AuxiliarySystem, "BattleshipDamagesBlanket"};
        case Name::AuxSysIgnoreFleeSlowDown:
            return ModifierIcon{Source::AuxiliarySystem, "IgnoreFleeSlowDown"};
        case Name::AuxSysShieldDownInvImmunity:
            return ModifierIcon{Source::AuxiliarySystem, "InvincibilityOnShieldDown"};
        case Name::AuxSysShieldDownDamageImmunity:
            return ModifierIcon{Source::AuxiliarySystem, "DamagesOnShieldDown"};
        // These names are known to have no icon and return without an assertion, which keeps them
        // apart from None and from values outside the enumeration.
        case Name::StealthNoIcon:
        case Name::SquadronCritical:
        case Name::SquadronCriticalRecovery:
        case Name::AsteroidField:
        case Name::AbilityDecoy:
        case Name::AbilityGuerilla:
        case Name::SquadronFleeing:
        case Name::AuxSysQuickUndeploy:
        case Name::AuxSysStealthEngine:
        case Name::MutatorPhalanx:
            return std::nullopt;
        case Name::None:
            break;
    }
    Engine::PlatformLog::Assert("Unimplemented sprite for HcoAttributeModifier " + NameText(_name));
    return std::nullopt;
}

// Both keys must parse, or the result is White. This differs from GetIcon, where a known key still
// counts beside an unknown sub-key.
ModifierIconColor HcoAttributeModifierExtensions::GetIconColor(std::string_view _key,
                                                               std::optional<std::string_view> _subKey,
                                                               float _value) {
    HcoAttributeModifierName name{};
    if (FindIgnoreCase(NAMES, _key, name)) {
        // An absent sub-key is read as None, which suffices for names of fixed colour: "Stun"
        // alone gives Negative. "MutatorChurch" alone ends in the assertion of ColorBySubName.
        if (!_subKey) return GetIconColor(name, SubName::None, _value);
        HcoAttributeModifierSubName subName{};
        if (FindIgnoreCase(SUB_NAMES, *_subKey, subName)) return GetIconColor(name, subName, _value);
    }
    Engine::PlatformLog::Assert("Unable to parse HcoAttributeModifier: " + std::string(_key) + "/" +
                                std::string(_subKey.value_or("")));
    return ModifierIconColor::White;
}

// Most names have a fixed colour and ignore the other two arguments. The value matters for
// AbilityBull alone; the sub-name matters for AsteroidFieldMapper, MutatorHousekb and the names
// left to the default.
ModifierIconColor HcoAttributeModifierExtensions::GetIconColor(HcoAttributeModifierName _name,
                                                               HcoAttributeModifierSubName _subName,
                                                               float _value) {
    switch (_name) {
        case Name::DamageOnDeath:
        case Name::Stealth:
        case Name::Krafted:
        case Name::MutatorHouseas:
        case Name::AbilityFreeMove:
            return ModifierIconColor::White;
        case Name::Stun:
        case Name::Stasis:
        case Name::Poison:
        case Name::GenericSlow:
        case Name::AbilityRam:
        case Name::AuroraDamages:
        case Name::AuxSysShieldDownInvImmunity:
        case Name::AuxSysShieldDownDamageImmunity:
            return ModifierIconColor::Negative;
        case Name::Invincible:
        case Name::OfficerBoostRateOfFire:
        case Name::OfficerMintKiller:
        case Name::OfficerBoostSpeed:
        case Name::OfficerBoostStealthSpeedGeneric:
        case Name::OfficerBoostStealthSpeed:
        case Name::AuxSysOpportunist:
        case Name::Nano:
        case Name::Regen:
        case Name::MutatorPhalanx:
        case Name::OfficerSergentInstructorBonus:
        case Name::OfficerHcoAbilitySpeedImprove:
        case Name::AuxSysIgnoreFleeSlowDown:
            return ModifierIconColor::Positive;
        // The value is compared with 1 as the neutral point: 1.2 gives Positive, exactly 1.0 gives
        // White and 0.8 gives Negative.
        case Name::AbilityBull:
            if (_value > 1.0f) return ModifierIconColor::Positive;
            if (_value == 1.0f) return ModifierIconColor::White;
            return ModifierIconColor::Negative;
        // The recovery sub-name is the only one that turns this icon Negative; any other, None
        // included, leaves it White.
        case Name::AsteroidFieldMapper:
            return _subName == SubName::AsteroidFieldMapperRecover ? ModifierIconColor::Negative
                                                                   : ModifierIconColor::White;
        // The reverse default of the case above: everything except MutatorKbBonus is Negative, so
        // a missing sub-name shows as a malus.
        case Name::MutatorHousekb:
            return _subName == SubName::MutatorKbBonus ? ModifierIconColor::Positive
                                                       : ModifierIconColor::Negative;
        // Names without a colour of their own, such as AsteroidField or AbilityDecoy, take it from
        // the sub-name; None as a name lands here too.
        default:
            return ColorBySubName(_name, _subName);
    }
}

Engine::Color HcoAttributeModifierExtensions::ToColor(ModifierIconColor _color) {
    constexpr Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Answered before the configuration is touched, so white needs no configuration. The last line
    // can then treat whatever is not Positive as Negative.
    if (_color == ModifierIconColor::White) return white;
    // The local shared pointer keeps the configuration alive while the colours reference below is
    // in use. With no configuration loaded, every colour comes out white.
    const std::shared_ptr<Configuration> configuration = ConfigurationHolder::Config();
    if (!configuration) return white;
    const ColorsConfiguration& colors = configuration->ColorsConfiguration();
    return _color == ModifierIconColor::Positive ? colors.DefaultPositive() : colors.DefaultNegative();
}

}  // namespace Velmora::Fight
