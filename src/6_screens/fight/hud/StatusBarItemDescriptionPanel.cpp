/*
 * Builds the title and text that explain one status bar item: a modifier on a unit and the sources
 * that applied it. Init splits the modifier's key, describes each source through DescribeSource,
 * then asks OverridingPass for a description and turns to ModifierPass if that comes back empty.
 * The chosen description is followed by the source texts, and a title found among the sources
 * serves when the pass has none. Most texts are looked up under keys put together from a prefix
 * and the modifier's key, so names in the code have to match the translation keys. The unit is
 * held weakly, and without it the source texts and the attribute lines are left out.
 */
#include "6_screens/fight/hud/StatusBarItemDescriptionPanel.h"

#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <type_traits>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::AuxiliarySystemType;
using PlayerStatus::Team;
using Tools::FloatExtensions;
using Tools::Internationalization::i18n;

namespace {

// Held as a string so that the keys below can be joined with +.
const std::string PREFIX = StatusBarItemDescriptionPanel::KEY_PREFIX;

// The translation when the key has one, else nothing.
std::string Optional(const std::string& _key) {
    // An empty result is the signal to fall back: Init tests it for the description and the title,
    // and AddLine skips it.
    return i18n::CanTranslate(_key) ? i18n::t(_key) : std::string{};
}

const FightConfiguration& Fight() {
    return FightTuning::Fight();
}

const AuxiliarySystemConfiguration& AuxiliarySystems() {
    return FightTuning::AuxiliarySystems();
}

// The names become the last part of a translation key in WeaponLine, so renaming one here also
// needs the key renamed. A value outside the enumerators gives an empty name.
std::string_view WeaponAttributeName(WeaponAttributes _attribute) {
    switch (_attribute) {
        case WeaponAttributes::ReloadSpeedFactor:
            return "ReloadSpeedFactor";
        case WeaponAttributes::HeatFactor:
            return "HeatFactor";
        case WeaponAttributes::EffectLastingFactor:
            return "EffectLastingFactor";
    }
    return {};
}

// Appends `_line` on a line of its own; an empty line adds nothing.
void AddLine(std::string& _text, const std::string& _line) {
    if (_line.empty()) return;
    // The break goes before a line rather than after it, so the text neither starts nor ends with
    // an empty one.
    if (!_text.empty()) _text += "\n";
    _text += _line;
}

// The modifiers of `_set` with the item's key, sub-key (any without one) and source (any without).
template <typename Set, typename Line>
void AddModifierLines(const Set& _set, const std::string& _key, const std::optional<std::string>& _subKey,
                      const void* _source, std::string& _text, Line&& _line) {
    // Each matching modifier gets its own line, so two of them on one attribute give two lines
    // with separate values; they are not combined.
    for (const auto& entry : _set.AttributesDict()) {
        for (const auto& modifier : entry.second->Modifiers()) {
            if (modifier.Key() != _key) continue;
            if (_subKey && modifier.SubKey() != _subKey) continue;
            // Sources are compared by address, so `_source` has to be the same object pointer that
            // the modifier was created with.
            if (_source != nullptr && modifier.Source() != _source) continue;
            AddLine(_text, _line(entry.second->AttributeName(), modifier.Value()));
        }
    }
}

}  // namespace

void StatusBarItemDescriptionPanel::Build() {
    // The title doubles as the sign that the widgets exist, which lets Init call Build each time
    // the panel is reused.
    if (title != nullptr) return;
    Engine::GameObject& root = gameObject();
    WidgetKit::Image(root, Palette::PANEL, true);
    icon =
        &WidgetKit::Image(WidgetKit::Rect(root, "Icon", {0, 1}, {0, 1}, {32, 32}, {24, -24}), Palette::TEXT);
    title = &WidgetKit::Text(WidgetKit::Rect(root, "Title", {0, 1}, {1, 1}, {-56, 32}, {24, -24}), "", 18,
                             Palette::TEXT, Engine::TextAlignment::Left);
    description = &WidgetKit::Text(WidgetKit::Rect(root, "Description", {0, 0}, {1, 1}, {-16, -56}, {0, -24}),
                                   "", 14, Palette::SECONDARY, Engine::TextAlignment::TopLeft);
}

float StatusBarItemDescriptionPanel::RestingY() {
    // The height is taken once and kept, because Show and Hide move the panel away from it.
    // Reading it again in the middle of a slide would make the panel drift: with a rest of 100, a
    // second Show starting from 85 would settle at 85. Moving the panel after the first call
    // therefore does not change where it rests.
    if (!baseAnchoredPositionsY)
        baseAnchoredPositionsY = WidgetKit::RectOf(gameObject()).AnchoredPosition().y;
    return *baseAnchoredPositionsY;
}

std::string StatusBarItemDescriptionPanel::GetRelativeI18nTeamForModifier(Team _modifiedHcoTeam,
                                                                          Team _modifierSourceTeam) {
    // The wording is relative to the unit that carries the modifier, not to the player, so the
    // order of the two arguments matters.
    if (PlayerStatus::TeamExtensions::IsAllyOf(_modifiedHcoTeam, _modifierSourceTeam))
        return i18n::t("velx.team.relative.allied");
    // For a unit of the enemy team, a source that is not its ally gets a wording of its own, since
    // "enemy" alone would be read from the player's point of view.
    if (_modifiedHcoTeam == Team::enemy)
        return i18n::t("velx.team.relative.enemy.of.the.absolute.enemy.is.the.player");
    return i18n::t("velx.team.relative.enemy");
}

void StatusBarItemDescriptionPanel::Init(std::string _modifierFullKey,
                                         std::shared_ptr<const Engine::Sprite> _icon,
                                         std::vector<StatusBarItemSource> _modifierSources,
                                         std::shared_ptr<HexCellObject> _modifiedHco) {
    // The widgets have to exist before the sprite and the texts are set below.
    Build();
    modifierFullKey = std::move(_modifierFullKey);
    modifiedHco = std::move(_modifiedHco);
    modifierSources = std::move(_modifierSources);
    // A key and a sub-key are joined by one underscore; any other key is whole.
    const std::size_t split = modifierFullKey.find('_');
    // "A_B" becomes key "A" with sub-key "B", while "A" and "A_B_C" stay whole and have no
    // sub-key.
    if (split != std::string::npos && modifierFullKey.find('_', split + 1) == std::string::npos) {
        modifierKey = modifierFullKey.substr(0, split);
        modifierSubKey = modifierFullKey.substr(split + 1);
    } else {
        modifierKey = modifierFullKey;
        // The panel is reused, so the sub-key of the previous item has to go; otherwise it would
        // still filter modifiers and select branches in OverridingPass.
        modifierSubKey.reset();
    }
    icon->SetSprite(std::move(_icon));

    std::string sourceTitle;
    std::string sourcesText;
    for (const StatusBarItemSource& source : modifierSources) {
        // Sources are described in order and share `sourceTitle`, so the last one that sets a
        // title wins.
        const std::string text = DescribeSource(source, sourceTitle);
        if (!sourcesText.empty()) sourcesText += "\n";
        sourcesText += text;
    }
    Texts texts = OverridingPass();
    // A pass is taken as a whole: an overriding title counts only together with an overriding
    // description, as both are replaced here.
    if (texts.description.empty()) texts = ModifierPass();
    description->SetText(texts.description + "\n\n" + sourcesText);
    std::string shownTitle = texts.title.empty() ? sourceTitle : texts.title;
    // Two sources give the suffix " x2"; a single source gets none.
    if (modifierSources.size() >= 2) shownTitle += " x" + std::to_string(modifierSources.size());
    title->SetText(shownTitle);
}

// Handles the modifiers whose text needs numbers from the configuration, or that have a
// translation written to replace the automatic one. An empty description tells Init to use
// ModifierPass instead.
StatusBarItemDescriptionPanel::Texts StatusBarItemDescriptionPanel::OverridingPass() const {
    Texts texts;
    const std::string plainKey = PREFIX + "desc." + modifierFullKey;
    const auto percent = [](float _factor) { return FloatExtensions::EToAdditionalPercentStr(_factor); };
    const AuxiliarySystemConfiguration& systems = AuxiliarySystems();
    if (modifierFullKey == "Poison") {
        texts.description = i18n::t(
            plainKey, {"POISON_DPS", FloatExtensions::ERoundStr(Fight().PoisonPercentHealthPerSeconds(), 1)});
    } else if (modifierFullKey == "Regen") {
        texts.description =
            i18n::t(plainKey, {"REGEN", FloatExtensions::EGeneralStr(Fight().RegenHealthPerSeconds())});
    } else if (modifierSubKey == "MutatorChurchBonus") {
        // This branch and the next two go by the sub-key, whatever key stands before it, but the
        // text is still looked up under the full key. Without a sub-key none of them match.
        texts.description =
            i18n::t(plainKey, {"BONUS_PERCENT", percent(systems.MutatorChurchSquadronDamageFactorBonus())});
    } else if (modifierSubKey == "MutatorChurchMalus") {
        texts.description =
            i18n::t(plainKey, {"MALUS_PERCENT", percent(systems.MutatorChurchSquadronDamageFactorMalus())});
    } else if (modifierSubKey == "MutatorKbBonus") {
        texts.description =
            i18n::t(plainKey, {"ATTACK_PERCENT", percent(systems.MutatorHousekbSquadronAttackFactor())});
    } else if (modifierFullKey == "SquadronCritical") {
        // The factor is a literal here, whereas the branches above read theirs from the
        // configuration.
        texts.description = i18n::t(plainKey, {"ATTACK_PERCENT", percent(0.7f)});
    } else {
        // Any other key gets a description only if an overriding translation exists for it.
        texts.description = Optional(PREFIX + "overriding.desc." + modifierFullKey);
    }
    // Looked up for every branch; when it is missing, Init shows the title from the sources.
    texts.title = Optional(PREFIX + "overriding.title." + modifierFullKey);
    return texts;
}

// Starts from the modifier's fixed translation, if there is one, and appends a line for each
// matching modifier found on the unit and on its weapons.
StatusBarItemDescriptionPanel::Texts StatusBarItemDescriptionPanel::ModifierPass() const {
    Texts texts;
    texts.title = Optional(PREFIX + "title." + modifierFullKey);
    const std::string descriptionKey = PREFIX + "desc." + modifierFullKey;
    texts.description = Optional(descriptionKey);
    Engine::PlatformLog::Write(Engine::LogType::Log, "modifierDescKey " + descriptionKey);
    const auto unit = modifiedHco.lock();
    // With the unit gone there are no attributes to read, so the fixed texts are all that is
    // returned.
    if (!unit) return texts;
    // Only the first source filters the lines. An item with three sources of the same modifier
    // thus lists the values once, and the count in the title tells how many there are. Without
    // sources, modifiers from anywhere match.
    const void* source = modifierSources.empty() ? nullptr : modifierSources.front().Identity();
    AddModifierLines(unit->AttributeSet(), modifierKey, modifierSubKey, source, texts.description,
                     [this](HcoAttribute _attribute, float _value) {
                         return AttributeLine(ToString(_attribute), _value);
                     });
    // Weapons keep attribute sets of their own, apart from the unit's. `_part` goes into the
    // translation key, so skirmish and ranged weapons can be worded differently.
    const auto weaponLines = [&](const Weapon* _weapon, std::string_view _part) {
        AddModifierLines(_weapon->AttributeSet(), modifierKey, modifierSubKey, source, texts.description,
                         [this, _part](WeaponAttributes _attribute, float _value) {
                             return WeaponLine(_part, WeaponAttributeName(_attribute), _value);
                         });
    };
    // Each weapon is fetched only after the unit has confirmed that it has one, as the lambda uses
    // the pointer without a check.
    if (unit->HasSkirmishWeapon()) weaponLines(unit->SkirmishWeapon(), "skirmish");
    if (unit->HasRangedWeapon()) weaponLines(unit->RangedWeapon(), "ranged");
    return texts;
}

std::string StatusBarItemDescriptionPanel::AttributeLine(std::string_view _attribute, float _value) const {
    const std::string key = PREFIX + "desc." + std::string(_attribute);
    // An attribute without a translation is dropped silently, because AddLine ignores the empty
    // text.
    if (!i18n::CanTranslate(key)) return {};
    const ColorsConfiguration& colors = Palette::Colors();
    // Taking more damage is the bad way for this one; for the others, less is.
    const bool negative = _attribute == "DamageTakenFactor" ? _value > 1.0f : _value < 1.0f;
    // A DamageTakenFactor of 1.2 is coloured negative and one of 0.8 positive; for other
    // attributes it is the reverse. A factor of exactly 1 counts as positive in both cases.
    const Engine::Color color = negative ? colors.DefaultNegative() : colors.DefaultPositive();
    const std::string value =
        Tools::StringExtension::EColorize(FloatExtensions::EToAdditionalSignedPercentStr(_value), color);
    const std::string valuePercent =
        Tools::StringExtension::EColorize(FloatExtensions::EToPercentStr(_value), color);
    // The value is offered in two forms, as a signed change and as a plain percentage, and the
    // translation picks the placeholder it wants.
    return i18n::t(key, {"VALUE", value, "VALUE_PERCENT", valuePercent});
}

std::string StatusBarItemDescriptionPanel::WeaponLine(std::string_view _part, std::string_view _attribute,
                                                      float _value) const {
    // For the heat of a ranged weapon the key is the prefix followed by
    // "weapon.ranged.modifier.desc.HeatFactor".
    const std::string key =
        PREFIX + "weapon." + std::string(_part) + ".modifier.desc." + std::string(_attribute);
    if (!i18n::CanTranslate(key)) {
        // Unlike in AttributeLine, a missing translation is reported here before the line is
        // dropped.
        Engine::PlatformLog::Assert(
            "WeaponModifierToTranslation: Imprecision on weapon attribute auto description for " +
            std::string(_attribute));
        return {};
    }
    const ColorsConfiguration& colors = Palette::Colors();
    // Weapon attributes have no exception: below 1 is negative, and 1 or more is positive.
    const Engine::Color color = _value < 1.0f ? colors.DefaultNegative() : colors.DefaultPositive();
    return i18n::t(key, {"VALUE", Tools::StringExtension::EColorize(
                                      FloatExtensions::EToAdditionalSignedPercentStr(_value), color)});
}

// Returns the effect text of one source, if it has one, followed by the line naming the source.
// The pieces of that line are gathered in members by the branch for the source's type, and
// `_title` is written only by branches that have a title to offer.
std::string StatusBarItemDescriptionPanel::DescribeSource(const StatusBarItemSource& _source,
                                                          std::string& _title) {
    std::string text;
    const auto unit = modifiedHco.lock();
    // Without the unit there is no team to compare with, so the source yields no text and `_title`
    // stays as it was.
    if (!unit) return text;
    // Only the ability branch sets this flag, so it is cleared for each source; otherwise a weapon
    // described after an own ability would get the own-ability line.
    modifierAppliedByOwnAbility = false;
    std::visit(
        [&](const auto& _alternative) {
            using Alternative = std::decay_t<decltype(_alternative)>;
            // An empty source leaves the visitor without touching the title or the members.
            if constexpr (std::is_same_v<Alternative, std::monostate>) return;
            if constexpr (std::is_pointer_v<Alternative>) {
                // The comparisons below use the type without const, so pointers to const and to
                // non-const objects reach the same branch.
                const auto* _kind = _alternative;
                using Kind = std::remove_cv_t<std::remove_pointer_t<Alternative>>;
                if constexpr (std::is_same_v<Kind, HcoAbility>) {
                    const HexCellObject& owner = _kind->AbilityOwner();
                    // Compared by address: the ability is the unit's own only when its owner is
                    // this very object, not another unit of the same kind.
                    modifierAppliedByOwnAbility = &owner == unit.get();
                    sourceAlliedOrEnemy = GetRelativeI18nTeamForModifier(unit->Team(), owner.Team());
                    sourceType = i18n::t("velx.unit.ability.title.long");
                    const auto* squadron = dynamic_cast<const SquadronDefinition*>(owner.Definition().get());
                    // An owner whose definition is not a squadron leaves the name empty, which
                    // also suppresses the source line below.
                    sourceName = squadron != nullptr ? squadron->I18nName() : std::string{};
                    const HcoAbilityName name = _kind->AbilityName();
                    sourceAbilityName = HcoAbilityNameExtensions::GetI18nName(name, squadron);
                    // Decides whether the item is titled after the ability or after the squadron
                    // that used it, and which description goes with it: the ".effect" variant for
                    // Stasis, the plain one for Nano, Bull and FreeMove. An ability not listed
                    // gets the squadron's name and no text of its own.
                    switch (name) {
                        case HcoAbilityName::Decoy:
                            _title = sourceAbilityName;
                            break;
                        case HcoAbilityName::Stasis:
                            _title = sourceAbilityName;
                            text = HcoAbilityNameExtensions::GetI18nDescription(name, squadron, ".effect");
                            break;
                        case HcoAbilityName::Nano:
                        case HcoAbilityName::Bull:
                        case HcoAbilityName::FreeMove:
                            _title = sourceAbilityName;
                            text = HcoAbilityNameExtensions::GetI18nDescription(name, squadron, "");
                            break;
                        default:
                            _title = sourceName;
                            break;
                    }
                } else if constexpr (std::is_same_v<Kind, PlayerStatus::AuxiliarySystem>) {
                    sourceAlliedOrEnemy = GetRelativeI18nTeamForModifier(unit->Team(), _kind->Team());
                    // Mutators are auxiliary systems too and share this branch; only the label
                    // tells them apart for the player.
                    sourceType =
                        i18n::t(_kind->IsMutator() ? "velx.unit.mutator.label" : "global.auxiliary.name");
                    const AuxiliarySystemDefinition* definition = _kind->Definition();
                    sourceName = definition != nullptr ? definition->I18nName() : std::string{};
                    const AuxiliarySystemType type = _kind->Type();
                    using PlayerStatus::AuxiliarySystemTypeExtension;
                    switch (type) {
                        case AuxiliarySystemType::QuickUndeployer:
                        case AuxiliarySystemType::AsteroidFieldMapper:
                        case AuxiliarySystemType::MutatorHousekb:
                            _title = sourceName;
                            // The effect text belongs to the plain key. With a sub-key the
                            // description comes from the passes, as for MutatorKbBonus, whose
                            // percentage OverridingPass fills in.
                            if (modifierFullKey != "AsteroidFieldMapperRecover" && !modifierSubKey)
                                text =
                                    AuxiliarySystemTypeExtension::GetI18nDescription(type, _kind, ".effect");
                            break;
                        case AuxiliarySystemType::MutatorHouseas:
                        case AuxiliarySystemType::MutatorChurch:
                            // Title only: the MutatorChurch bonus and malus, for instance, get
                            // their descriptions in OverridingPass.
                            _title = sourceName;
                            break;
                        case AuxiliarySystemType::Opportunist:
                            _title = sourceName;
                            text = AuxiliarySystemTypeExtension::GetI18nDescription(type, _kind, "");
                            break;
                        default:
                            _title = sourceName;
                            break;
                    }
                } else if constexpr (std::is_same_v<Kind, DeployableOfficer>) {
                    sourceAlliedOrEnemy =
                        GetRelativeI18nTeamForModifier(unit->Team(), _kind->DeployableTeam());
                    sourceType = i18n::t("velx.officer.ability.title.long");
                    const InfoPanels::OfficerAbilityType ability = _kind->GetOfficerAbilityType();
                    sourceAbilityName = InfoPanels::OfficerAbilityExtension::GetI18nName(ability);
                    const OfficerDefinition* definition = _kind->GetDefinition();
                    // The source name joins the ability and the officer, so the source line names
                    // both, while the title below uses the ability alone.
                    sourceName = i18n::t("velx.fight.statusbaritem.source.abilityNameWithOfficerName",
                                         {"ABILITY_NAME", sourceAbilityName, "OFFICER_NAME",
                                          definition != nullptr ? definition->I18nName() : std::string{}});
                    // For copycat `_title` is left as the previous source set it, or empty if
                    // there was none.
                    if (ability != InfoPanels::OfficerAbilityType::copycat) {
                        _title = sourceAbilityName;
                        // Of the officer abilities, mintKiller alone adds an effect text here; the
                        // others rely on the description from the passes.
                        if (ability == InfoPanels::OfficerAbilityType::mintKiller)
                            text =
                                InfoPanels::OfficerAbilityExtension::GetI18nDescription(ability, ".effect");
                    }
                } else if constexpr (std::is_same_v<Kind, DeployableWeapon>) {
                    sourceAlliedOrEnemy =
                        GetRelativeI18nTeamForModifier(unit->Team(), _kind->DeployableTeam());
                    sourceType = i18n::t("velx.weapon.title");
                    const BattleshipWeaponDefinition* definition = _kind->GetDefinition();
                    sourceName = definition != nullptr ? definition->I18nName() : std::string{};
                    // A weapon adds no text of its own, only the title and the source line.
                    _title = sourceName;
                }
            }
        },
        _source.GetKind());
    // The source line: from this source's texts, or those the previous source left.
    if (!sourceType.empty() && !sourceName.empty() && !sourceAlliedOrEnemy.empty()) {
        // Separates the source line from the effect text with an empty line; without an effect
        // text the source line comes first.
        if (!text.empty()) text += "\n\n";
        // For the unit's own ability the line gives just the ability's name; otherwise it tells
        // the side, the type and the name of the source.
        text += modifierAppliedByOwnAbility
                    ? i18n::t(PREFIX + "source.ownability.description", {"ABILITY_NAME", sourceAbilityName})
                    : i18n::t(PREFIX + "source.description",
                              {"ALLIED_OR_ENEMY", sourceAlliedOrEnemy, "SOURCE_TYPE", sourceType,
                               "SOURCE_NAME", sourceName});
    }
    return text;
}

const std::string& StatusBarItemDescriptionPanel::Title() const {
    // Build or Init must have run before this, as the text widget does not exist until then; the
    // same holds for Description.
    return title->Text();
}
const std::string& StatusBarItemDescriptionPanel::Description() const {
    return description->Text();
}

}  // namespace Velmora::Fight
