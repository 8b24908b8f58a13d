/*
 * Fills a panel with the facts about one weapon: icon, name, damage, delay between shots, impact
 * shape, warnings and a sentence on its special effect. Build lays out the fixed pieces once, and
 * AttachTo, which calls it, writes the values of a weapon into them and switches the optional rows
 * on or off. The sentence comes from SpecialDescription, a ranked list of rules of which the first
 * match wins. A deployed weapon stretches the durations in that text by its own factor.
 */
#include "6_screens/infopanels/WeaponInfoUI.h"

#include "6_screens/infopanels/ModifierIconSprites.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/BattlegroundItemTypeExtension.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IBattleshipWeapon.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/fight/model/ProjectileDataExtensions.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/IBattleshipWeaponExt.h"
#include "6_screens/fight/view/MiniHexGabaritUI.h"

#include <array>
#include <string>
#include <string_view>

namespace Velmora::InfoPanels {

using Tools::FloatExtensions;
using Tools::StringExtension;
using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

const FightConfiguration& FightConfig() {
    // Before a configuration is loaded, a default-constructed one answers instead. It is static
    // because the function hands out a reference.
    if (const Configuration* configuration = GameConfig::Configuration())
        return configuration->FightConfiguration();
    static const FightConfiguration defaults;
    return defaults;
}

std::string D(float _value) {
    return FloatExtensions::ERoundStr(_value, 1);
}

// The special-effect sentence of the shot, by the first rule that applies; empty for none.
std::string SpecialDescription(const Fight::BattleshipWeaponDefinition& _definition, float _f) {
    const Fight::ProjectileData& p = _definition.WeaponData().projectileData;
    const Fight::HcoSpawnedData& spawned = p.weaponHcoData;
    const ColorsConfiguration& colors = Palette::Colors();
    const std::string& id = _definition.Id();
    // A text written for exactly this weapon id goes ahead of all the rules below.
    const std::string ownKey = "velx.weapon.description." + id;
    if (i18n::HasT(ownKey)) return i18n::t(ownKey);
    // Lifespans and durations are multiplied by _f, while amounts per second are not: a lifespan
    // of 4 with a factor of 1.5 reads 6, at unchanged damage. Since this rule stands early, a shot
    // that leaves damage on a cell and also slows its target is described by the damage alone.
    if (p.HasSpawnedDOT())
        return i18n::t("velx.weapon.persistance.info.text",
                       {"PERSISTANCE_LIFESPAN", D(spawned.hcoLifeSpan * _f), "PERSISTANCE_DPS",
                        D(spawned.damagePerSec)});
    if (p.weaponFlakBehaviour.HasFlakImpact())
        return i18n::t("velx.weapon.flak.info",
                       {"COUNT", std::to_string(p.weaponFlakBehaviour.NumberOfImpactedCells())});
    // A rift is a spawned unit of its own: an enabled spawn with a distance opens one, whatever it
    // leaves on the cell.
    if (spawned.teleportDistance > 0 && spawned.HasSomethingToSpawn())
        return i18n::t("velx.weapon.teleport.info", {"DISTANCE", std::to_string(spawned.teleportDistance)});
    // This rule and the next go by a part of the weapon id, not by the shot's data, so renaming
    // such a weapon changes its text. The duration is that of the first modifier in the list,
    // whatever its kind, or 0 when there is none.
    if (id.find("sub-zero") != std::string::npos) {
        const float duration =
            p.projectileModifiers.empty() ? 0.0f : p.projectileModifiers.front().duration * _f;
        return i18n::t("velx.weapon.description.sub-zero",
                       {"DURATION", FloatExtensions::ERoundStr(duration, 7)});
    }
    if (id.find("blocking") != std::string::npos)
        return i18n::t("velx.weapon.description.blocking",
                       {"PERSISTANCE_LIFESPAN", D(spawned.hcoLifeSpan * _f)});
    // Only the first speed modifier is described; further ones do not show in the text.
    if (const Fight::HcoModifierData* speed =
            Fight::ProjectileDataExtensions::GetFirstModifierFor(p, Fight::HcoAttribute::Speed))
        return i18n::t("velx.weapon.speed.info",
                       {"PERCENT", FloatExtensions::EToAdditionalPercentStr(speed->value), "DURATION",
                        D(speed->duration * _f)});
    // A factor of 1 changes nothing and gets no sentence, nor does a shot that cannot pierce
    // armour; both go on to the later rules. Zero has a sentence of its own. Otherwise 1.5 reads
    // "1.5x" in the positive colour and 0.5 reads "0.5x" in the negative one.
    if (p.heatFactor != 1.0f && p.isAbleToPierceArmour) {
        if (p.heatFactor == 0.0f) return i18n::t("velx.weapon.description.heatFactor.zero");
        const std::string factor = StringExtension::EColorize(
            D(p.heatFactor) + "x", p.heatFactor > 1.0f ? colors.DefaultPositive() : colors.DefaultNegative());
        return i18n::t("velx.weapon.description.heatFactor", {"FACTORx", factor});
    }
    // Added heat is coloured by its sign, with zero meaning no effect. It is reached only when the
    // heat factor rule did not apply, so a shot with both shows the factor.
    if (p.additionalHeat != 0.0f && p.isAbleToPierceArmour) {
        const std::string heat = StringExtension::EColorize(
            D(p.additionalHeat),
            p.additionalHeat > 0.0f ? colors.DefaultPositive() : colors.DefaultNegative());
        return i18n::t("velx.weapon.description.heatAdditional", {"ADDITIONAL_HEAT", heat});
    }
    const Fight::HcoModifierData* poison = Fight::ProjectileDataExtensions::GetFirstPoisonModifier(p);
    // Poison that carries a non-empty dataId is not described here and falls through to the rules
    // below.
    if (poison != nullptr && (!poison->dataId || poison->dataId->empty()))
        return i18n::t("velx.weapon.description.poison",
                       {"POISON_DURATION", D(poison->duration * _f), "POISON_DPS",
                        D(FightConfig().PoisonPercentHealthPerSeconds())});
    // The configured share is a fraction and the text wants percent, so 0.05 is shown as 5.
    if (p.engineMeltdown)
        return i18n::t("velx.weapon.description.meltdown",
                       {"PERCENT", D(FightConfig().MeltdownDamagePercent() * 100.0f), "MIN_DAMAGE",
                        D(FightConfig().MeltdownMinDamage())});
    const Fight::HcoModifierData* regen = Fight::ProjectileDataExtensions::GetFirstRegenModifier(p);
    // Healing and regeneration share one rule, so a shot can show both: the healing sentence
    // first, then a space, then regeneration. A healPercent of 0.25 reads 25.
    if (regen != nullptr || p.healPercent > 0.0f) {
        std::string text;
        if (p.healPercent > 0.0f)
            text = i18n::t("velx.weapon.description.health",
                           {"HEALTH_PERCENT", FloatExtensions::ERoundStr(p.healPercent * 100.0f, 0)});
        if (p.healPercent > 0.0f && regen != nullptr) text += " ";
        if (regen != nullptr)
            text += i18n::t("velx.weapon.description.regen",
                            {"REGEN", FloatExtensions::ERoundStr(FightConfig().RegenHealthPerSeconds(), 7),
                             "DURATION", D(regen->duration * _f)});
        return text;
    }
    if (const Fight::HcoModifierData* invincible =
            Fight::ProjectileDataExtensions::GetFirstInvincibilityModifier(p))
        return i18n::t("velx.weapon.description.invincible", {"DURATION", D(invincible->duration * _f)});
    if (spawned.enabled && spawned.unsummon) return i18n::t("velx.weapon.description.unsummon");
    // The empty string is a real answer: AttachTo takes it as the sign to show the "no special"
    // line.
    return {};
}

}  // namespace

void WeaponInfoUI::Build(float _width) {
    // The name label marks the panel as built. Later calls return at once, so the width of the
    // first call stays; an owner that wants its own width must call Build before the first
    // AttachTo.
    if (weaponNameTMP != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& iconObject = WidgetKit::TopLeft(root, "WeaponIcon", {8, 8}, {48, 48});
    WidgetKit::Image(iconObject, Palette::BORDER);
    weaponIcon = &WidgetKit::Image(WidgetKit::Fill(iconObject, "Sprite", 2.0f), {1, 1, 1, 1});
    weaponNameTMP = &WidgetKit::Label(root, "WeaponName", {64, 8}, {_width - 72, 22}, 18.0f, Palette::TEXT);
    weaponNameTMP->EditSettings().bold = true;
    // Values start at 104, right of the labels, and stop short of the impact zone. With a width of
    // 300 they run from 104 to 204, and the zone covers 212 to 292, leaving a margin of 8.
    const float valueX = 96.0f;
    WidgetKit::Label(root, "DamageLabel", {8, 64}, {valueX, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.damage"));
    damagesText =
        &WidgetKit::Label(root, "Damages", {8 + valueX, 64}, {_width - 104 - 96, 20}, 14.0f, Palette::TEXT);
    WidgetKit::Label(root, "DelayLabel", {8, 86}, {valueX, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.delay"));
    delayText =
        &WidgetKit::Label(root, "Delay", {8 + valueX, 86}, {_width - 104 - 96, 20}, 14.0f, Palette::TEXT);
    Engine::GameObject& zone = WidgetKit::TopLeft(root, "ImpactZone", {_width - 88, 60}, {80, 80});
    impactZone = &zone.AddComponent<Fight::MiniHexGabaritUI>();

    // AttachTo reaches the marker of this row by child index, so the order in which Text, Gap and
    // Marker are created matters.
    nonPiercerWeapon = &WidgetKit::TopLeft(root, "NonPiercer", {8, 112}, {_width - 104, 18});
    // The marker carries the warning's colour; the text stays legible on either side's frame.
    nonPiercerText =
        &WidgetKit::Label(*nonPiercerWeapon, "Text", {14, 0}, {_width - 118, 18}, 14.0f, Palette::TEXT);
    // This piece has no size and no colour, but it takes child index 1 and so keeps the marker at
    // index 2.
    WidgetKit::Image(WidgetKit::TopLeft(*nonPiercerWeapon, "Gap", {0, 0}, {0, 0}), {0, 0, 0, 0});
    WidgetKit::Image(WidgetKit::TopLeft(*nonPiercerWeapon, "Marker", {2, 5}, {8, 8}),
                     Palette::Colors().DefaultNegative());
    nonGridWeapon = &WidgetKit::TopLeft(root, "NonGrid", {8, 132}, {_width - 104, 18});
    WidgetKit::Label(*nonGridWeapon, "Text", {14, 0}, {_width - 118, 18}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.nongrid"));
    WidgetKit::Image(WidgetKit::TopLeft(*nonGridWeapon, "Marker", {2, 5}, {8, 8}), Palette::SECONDARY);

    specialDescriptionHolder = &WidgetKit::TopLeft(root, "SpecialDescription", {8, 156}, {_width - 16, 90});
    WidgetKit::Image(WidgetKit::Fill(*specialDescriptionHolder, "Frame"),
                     Palette::WithAlpha(Palette::BORDER, 0.6f));
    specialDescriptionTMP = &WidgetKit::Text(WidgetKit::Fill(*specialDescriptionHolder, "Text", 6.0f), "",
                                             14.0f, Palette::TEXT, Engine::TextAlignment::TopLeft);
    // Shares its position with the special description's holder; AttachTo keeps just one of the
    // two active.
    noSpecialHolder = &WidgetKit::TopLeft(root, "NoSpecial", {8, 156}, {_width - 16, 20});
    WidgetKit::Label(*noSpecialHolder, "Text", {0, 0}, {_width - 16, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.nospecial"));
}

void WeaponInfoUI::AttachTo(const IBattleshipWeapon& _weapon, const Fight::DeployableWeapon* _deployed) {
    Build();
    unit = &_weapon;
    const Fight::BattleshipWeaponDefinition* definition = _weapon.GetDefinition();
    // A weapon without a definition is still recorded in unit, but there is nothing to read the
    // panel's contents from.
    if (definition == nullptr) return;
    // Without a deployed weapon the factor is 1, so durations read as they stand in the
    // definition.
    const float f = _deployed != nullptr ? _deployed->GetWeapon().EffectLastingFactor() : 1.0f;
    weaponIcon->SetSprite(ModifierIconSprites::Get(definition->Icon()));
    weaponNameTMP->SetText(definition->I18nName());
    specialDescriptionTMP->SetText("");
    damagesText->SetText(Fight::IBattleshipWeaponExt::EGetDamageText(_weapon, true));

    const ColorsConfiguration& colors = Palette::Colors();
    const float rate = _weapon.FireBySecond();
    // The panel shows the time between shots, the inverse of the rate: 0.5 shots per second reads
    // as 2 seconds. A rate of zero or below shows "-" in place of a division.
    std::string delay =
        i18n::t("velx.metrics.seconds.value", {"VALUE", rate > 0.0f ? D(1.0f / rate) : std::string("-")});
    // Rates are compared, not delays, so the higher value is the better one. A rate of 0.5 against
    // a base of 0.4 means 2 seconds where 2.5 was normal and gets the positive colour; an equal
    // rate stays uncoloured.
    if (rate > _weapon.BaseFireBySecond())
        delay = StringExtension::EColorize(delay, colors.DefaultPositive());
    else if (rate < _weapon.BaseFireBySecond())
        delay = StringExtension::EColorize(delay, colors.DefaultNegative());
    delayText->SetText(delay);

    noSpecialHolder->SetActive(false);
    std::string special = SpecialDescription(*definition, f);
    if (special.empty()) {
        noSpecialHolder->SetActive(true);
        specialDescriptionHolder->SetActive(false);
    } else {
        specialDescriptionHolder->SetActive(true);
    }
    const Fight::ProjectileData& p = definition->WeaponData().projectileData;
    if (p.HasSpawnedHco() && p.weaponHcoData.battlegroundItemType != Fight::BattlegroundItemType::Nothing) {
        const std::optional<std::string> name = Fight::BattlegroundItemTypeExtension::GetBattlegroundItemName(
            p.weaponHcoData.battlegroundItemType);
        special += "\n " + i18n::t("velx.weapon.description.spawn", {"SPAWNED_NAME", name.value_or("")});
    }
    specialDescriptionTMP->SetText(special);

    if (p.isAbleToPierceArmour) {
        nonPiercerWeapon->SetActive(false);
    } else {
        nonPiercerWeapon->SetActive(true);
        nonPiercerText->SetText(i18n::t("velx.unit.info.nonpiercer"));
        // Index 2 is the marker, counted in the order in which Build adds the children of this
        // row.
        nonPiercerWeapon->GetChild(2)->SetActive(true);
    }
    // Set on every call in both directions, since the same panel is reused for one weapon after
    // another.
    nonGridWeapon->SetActive(p.noFieldDamage);
    impactZone->DisplayImpactedCells(p.gabarit);
}

}  // namespace Velmora::InfoPanels
