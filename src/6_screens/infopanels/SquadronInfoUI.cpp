/*
 * Fills the info block of one squadron: name, type, speed, hull, damage, range, markers and a bar
 * of status items, with two description panels beside it. AttachTo builds the widgets on first
 * use, keeps a plain pointer to the squadron and a weak one to its battlefield unit, subscribes to
 * events and then runs the refresh methods. After that, hull and shield follow their events, while
 * Update re-reads the out-of-combat marker and the status bar every frame. The ability panel and
 * the status item panel take turns: opening one hides the other, and GoBack closes an open one.
 */
#include "6_screens/infopanels/SquadronInfoUI.h"

#include "6_screens/infopanels/ModifierIconSprites.h"
#include "6_screens/infopanels/UnitInfoStatusBar.h"
#include "6_screens/infopanels/UnitInfoStatusBarItem.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/AbilityDescriptionPanel.h"
#include "6_screens/fight/hud/StatusBarItemDescriptionPanel.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/SquadronTypeExtensions.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputActionNameExtensions.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/gamestate/RunState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::InfoPanels {

using PlayerStatus::TeamExtensions;
using Tools::FloatExtensions;
using Tools::StringExtension;
using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

const ColorsConfiguration& Colors() {
    return Palette::Colors();
}

// Without a colour the text passes through unchanged, so the label's own colour shows.
std::string Colored(std::string_view _text, std::optional<Engine::Color> _color) {
    return _color ? StringExtension::EColorize(_text, *_color) : std::string(_text);
}

// The list is held in a local so that begin and end come from the same object. An empty list gives
// false.
bool HasAbility(const Fight::SquadronDefinition& _definition, Fight::HcoAbilityName _name) {
    const auto abilities = _definition.Abilities();
    return std::find(abilities.begin(), abilities.end(), _name) != abilities.end();
}

}  // namespace

SquadronInfoUI::~SquadronInfoUI() = default;

// The colour is worked out on the first call and kept for the program's life, so a later change of
// the configured colour would not show here.
Engine::Color SquadronInfoUI::DefaultNegativeColorWithAlpha() {
    static const Engine::Color color = Palette::WithAlpha(Colors().DefaultNegative(), 0.75f);
    return color;
}

Engine::Color SquadronInfoUI::DefaultPositiveColorWithAlpha() {
    // At 0.75 the green of a raised damage fell just under the text contrast on the card's ground.
    static const Engine::Color color = Palette::WithAlpha(Colors().DefaultPositive(), 0.9f);
    return color;
}

// Positions are offsets from the block's top left corner and widths derive from _width. At a width
// of 300 the name starts at 64, is 228 wide and so ends 8 short of the right edge.
void SquadronInfoUI::Build(float _width) {
    // The name label doubles as the "already built" flag. AttachTo calls this every time, and
    // without the guard each attach would add a second set of widgets; a different width on a
    // later call has no effect.
    if (squadronNameTMP != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& iconObject = WidgetKit::TopLeft(root, "SquadronIcon", {8, 8}, {48, 48});
    WidgetKit::Image(iconObject, Palette::BORDER);
    squadronIcon = &WidgetKit::Image(WidgetKit::Fill(iconObject, "Sprite", 2.0f), {1, 1, 1, 1});
    squadronNameTMP =
        &WidgetKit::Label(root, "SquadronName", {64, 8}, {_width - 72, 22}, 18.0f, Palette::TEXT);
    squadronNameTMP->EditSettings().bold = true;
    // A long name steps down to the small size on one line before it would be cut.
    squadronNameTMP->EditSettings().wrap = false;
    squadronNameTMP->EditSettings().autoSize = true;
    squadronNameTMP->EditSettings().autoSizeMin = WidgetKit::SMALL_SIZE;
    squadronNameTMP->EditSettings().autoSizeMax = 18.0f;
    // The type's icon, name and hint share one parent, so hiding the group or shifting it for a
    // two-line name takes all three along.
    typeGroup = &WidgetKit::TopLeft(root, "TypeGroup", {64, 32}, {_width - 72, 40});
    squadronTypeIcon =
        &WidgetKit::Image(WidgetKit::TopLeft(*typeGroup, "TypeIcon", {0, 2}, {16, 16}), {1, 1, 1, 1});
    // The type's name takes the group's width beside its icon: the Russian fighter's runs past 90 pixels.
    squadronTypeTMP = &WidgetKit::Label(*typeGroup, "Type", {20, 0}, {_width - 92, 20}, 14.0f, Palette::TEXT);
    // The hint's text is a child of its background, inset by 2, so switching the background off
    // hides the text as well.
    Engine::GameObject& hint = WidgetKit::TopLeft(*typeGroup, "Hint", {0, 22}, {_width - 72, 18});
    squadronHintBackground = &WidgetKit::Image(hint, Palette::BORDER);
    squadronHintTMP = &WidgetKit::Text(WidgetKit::Fill(hint, "Text", 2.0f), "", 14.0f, Palette::TEXT,
                                       Engine::TextAlignment::Left);
    // The strip has room for one line, so a long hint ends in an ellipsis instead of wrapping out
    // of it.
    squadronHintTMP->EditSettings().wrap = false;
    squadronHintTMP->EditSettings().overflow = Engine::TextOverflow::Ellipsis;

    squadronStats = &WidgetKit::TopLeft(root, "SquadronStats", {8, 78}, {_width - 16, 120});
    // Captions fill a 96-wide column and values take the rest: at a width of 300 that is 300 - 16
    // - 96 = 188. The hull row splits its part into 40 for the current value, 12 for the slash and
    // 40 for the maximum, and the patched mark starts at 96, just after them.
    const float valueX = 96.0f;
    const float valueWidth = _width - 16 - valueX;
    WidgetKit::Label(*squadronStats, "SpeedLabel", {0, 0}, {valueX, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.speed"));
    squadronSpeedTMP =
        &WidgetKit::Label(*squadronStats, "Speed", {valueX, 0}, {valueWidth, 20}, 14.0f, Palette::TEXT);
    WidgetKit::Label(*squadronStats, "HullLabel", {0, 24}, {valueX, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.hull"));
    // Right-aligned, so the current value stays against the slash however many digits it has.
    squadronHullTMP = &WidgetKit::Label(*squadronStats, "Hull", {valueX, 24}, {40, 20}, 14.0f, Palette::TEXT,
                                        Engine::TextAlignment::TopRight);
    WidgetKit::Label(*squadronStats, "HullSlash", {valueX + 40, 24}, {12, 20}, 14.0f, Palette::SECONDARY,
                     Engine::TextAlignment::Top)
        .SetText("/");
    squadronHullMaxTMP =
        &WidgetKit::Label(*squadronStats, "HullMax", {valueX + 52, 24}, {40, 20}, 14.0f, Palette::TEXT);
    Engine::GameObject& bar = WidgetKit::TopLeft(*squadronStats, "HullBar", {valueX, 46}, {valueWidth, 6});
    WidgetKit::Image(bar, Palette::WithAlpha(Palette::BORDER, 1.0f));
    // The colour given here lasts until RefreshLife sets both the colour and the fill. The Filled
    // type is what makes fillAmount decide how much of the bar is drawn.
    squadronHullBarImage = &WidgetKit::Image(WidgetKit::Fill(bar, "Fill"), Colors().DefaultPositive());
    squadronHullBarImage->type = Engine::UIImage::Type::Filled;
    // Both anchors share the same x, so the mark keeps its width of 2 wherever it stands.
    // RefreshLife moves the two together along the bar; the 0.5 is just a starting place.
    wreckThreshold = &WidgetKit::Rect(bar, "WreckThreshold", {0.5f, 0}, {0.5f, 1}, {2, 4}, {}, {0, 0.5f});
    WidgetKit::Image(*wreckThreshold, Palette::TEXT);
    patchedIndicator =
        &WidgetKit::TopLeft(*squadronStats, "Patched", {valueX + 96, 24}, {valueWidth - 96, 20});
    // The word reads on the panel in the secondary text colour: the broken grey of the bars and badges
    // is too dark for a 14 px text there.
    WidgetKit::Text(*patchedIndicator, i18n::t("velx.squadron.patched"), 14.0f, Palette::SECONDARY,
                    Engine::TextAlignment::TopRight);
    WidgetKit::Label(*squadronStats, "DamageLabel", {0, 58}, {valueX, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.damage"));
    squadronDamagesTMP =
        &WidgetKit::Label(*squadronStats, "Damages", {valueX, 58}, {valueWidth, 20}, 14.0f, Palette::TEXT);
    // The ranged damage and range rows each have a holder, so RefreshRangedAttackText can hide a
    // caption together with its value.
    squadronRangedDamageHolder =
        &WidgetKit::TopLeft(*squadronStats, "RangedDamageHolder", {0, 80}, {_width - 16, 20});
    WidgetKit::Label(*squadronRangedDamageHolder, "RangedLabel", {0, 0}, {valueX, 20}, 14.0f,
                     Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.ranged"));
    squadronRangedDamageTMP = &WidgetKit::Label(*squadronRangedDamageHolder, "RangedDamage", {valueX, 0},
                                                {valueWidth, 20}, 14.0f, Palette::TEXT);
    squadronRangeHolder = &WidgetKit::TopLeft(*squadronStats, "RangeHolder", {0, 100}, {_width - 16, 20});
    WidgetKit::Label(*squadronRangeHolder, "RangeLabel", {0, 0}, {valueX, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.unit.info.range"));
    squadronRangeTMP =
        &WidgetKit::Label(*squadronRangeHolder, "Range", {valueX, 0}, {valueWidth, 20}, 14.0f, Palette::TEXT);

    // This takes exactly the same place as the squadron's numbers. RefreshCapturableInfo keeps one
    // of the two active, otherwise their texts would overlap.
    battleshipFlagInfo = &WidgetKit::TopLeft(root, "CapturableInfo", {8, 78}, {_width - 16, 120});
    battleshipFlagInfoTMP =
        &WidgetKit::Text(*battleshipFlagInfo, "", 14.0f, Palette::TEXT, Engine::TextAlignment::TopLeft);
    battleshipFlagInfo->SetActive(false);

    // The markers' row, each badge as wide as its word: the shield on the left, the squadron's
    // states from the right edge (out of action beside wrecked). A shield needs a unit on the
    // battlefield and out of action a squadron's own state, which has none, so the shield shares
    // the row with wrecked at most.
    const std::string wrecked = i18n::t("velx.unit.info.wrecked");
    const std::string outOfCombat = i18n::t("velx.unit.info.outOfCombat");
    // Badges are placed from the right edge inwards, since their widths depend on the translated
    // words. At a width of 300, with badges 70 and 90 wide, the wrecked one starts at 300 - 8 - 70
    // = 222 and the out-of-combat one at 222 - 8 - 90 = 124.
    const float wreckedX = _width - 8 - WidgetKit::FittedBadgeWidth(wrecked);
    wreckedIndicator = &WidgetKit::FittedBadge(root, "Wrecked", {wreckedX, BADGES_Y}, BADGE_HEIGHT, wrecked,
                                               Colors().DefaultDanger());
    outOfCombatIcon = &WidgetKit::FittedBadge(
        root, "OutOfCombat", {wreckedX - 8 - WidgetKit::FittedBadgeWidth(outOfCombat), BADGES_Y},
        BADGE_HEIGHT, outOfCombat, Colors().DefaultBroken());
    shieldAbsorbUIContainer = &WidgetKit::FittedBadge(root, "ShieldAbsorb", {8, BADGES_Y}, BADGE_HEIGHT,
                                                      i18n::t("velx.unit.info.shield"), Palette::ACCENT);
    // The markers start hidden; AttachTo and the refresh methods switch on those that apply.
    for (Engine::GameObject* marker :
         {wreckedIndicator, outOfCombatIcon, shieldAbsorbUIContainer, patchedIndicator})
        marker->SetActive(false);

    // Anchored to the bottom edge and stretched across it: 16 narrower than the block, 32 high and
    // 10 above the edge, so it follows the block's size without a new layout.
    Engine::GameObject& barObject =
        WidgetKit::Rect(root, "StatusBar", {0, 0}, {1, 0}, {-16, 32}, {0, 10}, {0.5f, 0});
    statusBar = &barObject.AddComponent<UnitInfoStatusBar>();
    statusBar->Build();

    // The description panels open beside the block.
    Engine::GameObject& abilityObject =
        WidgetKit::Rect(root, "AbilityDescriptionPanel", {1, 1}, {1, 1}, {260, 200}, {8, 0}, {0, 1});
    abilityDescriptionPanel = &abilityObject.AddComponent<Fight::AbilityDescriptionPanel>();
    abilityDescriptionPanel->Build();
    // Closed straight after building, because GoBack takes an active panel for an open one.
    abilityDescriptionPanel->Hide(true);
    Engine::GameObject& statusObject =
        WidgetKit::Rect(root, "StatusBarItemDescriptionPanel", {1, 1}, {1, 1}, {260, 200}, {8, 0}, {0, 1});
    statusBarItemDescriptionPanel = &statusObject.AddComponent<Fight::StatusBarItemDescriptionPanel>();
    statusBarItemDescriptionPanel->Build();
    statusBarItemDescriptionPanel->Hide(true);
}

// Chooses between one and two lines for the name and moves the rows below to match. For two lines
// the name's box grows by 14, the type group drops by 14 and the numbers and badges by 10; a later
// name that fits on one line undoes the same amounts.
void SquadronInfoUI::LayOutName(const std::string& _name) {
    // The second line's room: the name's box grows by a line, the class and hint under it move
    // down by as much, the numbers and the markers by what the class's spacing leaves.
    constexpr float NAME_LINE = 14.0f;
    constexpr float NUMBERS_SHIFT = 10.0f;
    Engine::RectTransform& nameRect = WidgetKit::RectOf(squadronNameTMP->gameObject());
    // A copy, so measuring leaves the label's own settings alone. With the small size fixed and
    // both auto size and wrapping off, the result is the narrowest single line the name can take;
    // wrapping is needed only if even that exceeds the box.
    Engine::TextSettings probe = squadronNameTMP->Settings();
    probe.size = WidgetKit::SMALL_SIZE;
    probe.autoSize = false;
    probe.wrap = false;
    probe.width = 0.0f;
    probe.height = 0.0f;
    probe.pixelScale = 1.0f;
    const bool twoLines = Engine::TextEngine::Measure(_name, probe).x > nameRect.SizeDelta().x;
    // The shifts below are relative to the current positions, so they may run only when the state
    // changes. Attaching two long-named squadrons in a row would otherwise push the rows down
    // twice.
    if (twoLines == nameOnTwoLines) return;
    nameOnTwoLines = twoLines;
    Engine::TextSettings& settings = squadronNameTMP->EditSettings();
    // Wrapped text uses the fixed small size with auto size off. On the way back to one line auto
    // size takes over again, so the size needs no restoring.
    settings.wrap = twoLines;
    settings.autoSize = !twoLines;
    if (twoLines) settings.size = WidgetKit::SMALL_SIZE;
    const float sign = twoLines ? 1.0f : -1.0f;
    nameRect.SetSizeDelta({nameRect.SizeDelta().x, nameRect.SizeDelta().y + sign * NAME_LINE});
    // Heights grow upwards, so moving down subtracts. When sign is -1 the same call moves the
    // object back up by the same distance.
    const auto moveDown = [sign](Engine::GameObject* _object, float _by) {
        if (_object == nullptr) return;
        Engine::RectTransform& rect = WidgetKit::RectOf(*_object);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Engine::Vector2{0.0f, -sign * _by});
    };
    moveDown(typeGroup, NAME_LINE);
    // The patched mark is absent from the list because it is a child of squadronStats and moves
    // with it; listing it would shift it twice.
    for (Engine::GameObject* below :
         {squadronStats, battleshipFlagInfo, wreckedIndicator, outOfCombatIcon, shieldAbsorbUIContainer})
        moveDown(below, NUMBERS_SHIFT);
}

// Null both when nothing is attached and when the squadron has no definition, so callers need a
// single test.
const Fight::SquadronDefinition* SquadronInfoUI::Definition() const {
    return attachedSquadron != nullptr ? attachedSquadron->GetDefinition() : nullptr;
}

// Null when the squadron has no battlefield unit or the unit is gone. The returned pointer keeps
// the unit alive for as long as the caller holds it, so hold it in a local while using the unit.
std::shared_ptr<Fight::HexCellObject> SquadronInfoUI::Unit() const {
    return attachedUnit.lock();
}

// Points the block at another squadron. The panels and the item selection are closed first because
// they describe the previous one, and the old subscriptions are dropped so its events no longer
// redraw this block. The squadron is kept as a plain pointer, so it must stay alive while it is
// attached.
void SquadronInfoUI::AttachTo(ISquadron& _squadron) {
    Build();
    abilityDescriptionPanel->Hide(true);
    statusBar->DeselectAllItem();
    statusBarItemDescriptionPanel->Hide(true);
    RemoveListeners();

    const Fight::SquadronDefinition* definition = _squadron.GetDefinition();
    attachedSquadron = &_squadron;
    Fight::HcoSquadron* hco = _squadron.GetHcoSquadron();
    // A weak reference, so the block does not keep a unit alive after the battlefield lets it go.
    // A squadron without a unit gets an empty reference, which also clears the previous squadron's
    // unit.
    attachedUnit = hco != nullptr ? std::weak_ptr<Fight::HexCellObject>(hco->weak_from_this())
                                  : std::weak_ptr<Fight::HexCellObject>();
    // A change of life also re-reads the out-of-combat marker at once, without waiting for the
    // next Update. The callback captures this object, so the subscription must not outlive it;
    // RemoveListeners sees to that.
    lifeSubscription = _squadron.OnLifeChanged().Subscribe([this](ISquadron&, float) {
        RefreshLife();
        RefreshState();
    });
    // Reads the unit through Unit(), so it has to come after attachedUnit is set.
    RefreshCapturableInfo();

    // The patched mark follows the wrecked flag alone, while the badge also needs the life to be
    // used up. A squadron flagged as wrecked with 12 life left shows the mark without the badge.
    patchedIndicator->SetActive(_squadron.Wrecked());
    wreckedIndicator->SetActive(_squadron.Wrecked() && _squadron.Life() <= 0.0f);
    if (definition != nullptr) {
        squadronIcon->SetSprite(ModifierIconSprites::Get(definition->Icon()));
        LayOutName(definition->I18nName());
        squadronNameTMP->SetText(definition->I18nName());
    }
    const Fight::SquadronType type =
        definition != nullptr ? definition->Type() : Fight::SquadronType::unknown;
    // A missing definition was mapped to unknown above, so it hides the whole type group just as a
    // turret does.
    if (type != Fight::SquadronType::unknown && type != Fight::SquadronType::turret) {
        typeGroup->SetActive(true);
        // The sanitized type name is the middle of two translation keys: a type that came out as
        // "abc" would read velx.squadron.type.abc.name and velx.squadron.type.abc.hint.
        const std::string key =
            "velx.squadron.type." + i18n::SanitizeKeyPart(Fight::SquadronTypeExtensions::ToString(type));
        squadronTypeTMP->SetText(i18n::t(key + ".name"));
        const bool ram = definition != nullptr && HasAbility(*definition, Fight::HcoAbilityName::Ram);
        // A squadron with the Ram ability gets no type hint. The strip is switched off too, as an
        // empty text would leave its coloured background visible.
        squadronHintTMP->SetText(ram ? std::string() : i18n::t(key + ".hint"));
        squadronHintBackground->gameObject().SetActive(!ram);
        if (refreshTypeColor) {
            ISquadron& squadron = _squadron;
            // The team comes from the squadron itself if it implements ITeamed, else from its
            // battlefield unit, and with neither it counts as the player's.
            const auto* teamed = dynamic_cast<const PlayerStatus::ITeamed*>(&squadron);
            const PlayerStatus::Team team = teamed != nullptr ? teamed->Team()
                                            : hco != nullptr  ? hco->Team()
                                                              : PlayerStatus::Team::player;
            // The type's name stays in the text colour: the team's red on the enemy's dark panel is
            // too faint to read; the square beside it carries the team colour.
            squadronTypeTMP->color = Palette::TEXT;
            squadronHintTMP->color = TeamExtensions::GetTeamDarkBackgroundColor(team);
            squadronHintBackground->color = TeamExtensions::GetTeamColor(team);
            squadronTypeIcon->color = TeamExtensions::GetTeamColor(team);
        }
    } else {
        typeGroup->SetActive(false);
    }
    // The kind's mark is drawn flat in the side's colour: the kinds' icon templates are not part of
    // the content.

    RefreshSpeedText();
    RefreshLife();
    RefreshSkirmishAttackText();
    RefreshRangedAttackText();
    RefreshState();

    // Switched off before the test, because without a unit RefreshShield is not called and the
    // previous squadron's badge would stay on.
    shieldAbsorbUIContainer->SetActive(false);
    if (hco != nullptr) {
        shieldSubscription =
            hco->OnShieldChanged.Subscribe([this](Fight::HexCellObject&) { RefreshShield(); });
        RefreshShield();
    }
    RefreshStatusBar();
    // RemoveListeners has already dropped the former subscription, so a click is handled once
    // however many times the block has been attached.
    statusSubscription = statusBar->OnItemClicked.Subscribe(
        [this](const std::string& _id, const std::shared_ptr<const Engine::Sprite>& _icon,
               const std::vector<Fight::StatusBarItemSource>& _sources,
               const std::shared_ptr<Fight::HexCellObject>& _unit) {
            OnStatusItemClickedCb(_id, _icon, _sources, _unit);
        });
}

// Runs before each new attachment and on destruction. The callbacks all capture this object, so
// none may remain subscribed once it is gone.
void SquadronInfoUI::RemoveListeners() {
    lifeSubscription.Reset();
    shieldSubscription.Reset();
    statusSubscription.Reset();
}

// Clearing the pointer makes the refresh methods that test it, and Update, return without touching
// the squadron.
void SquadronInfoUI::OnDestroy() {
    RemoveListeners();
    attachedSquadron = nullptr;
}

// Shows either the capture description or the squadron's numbers. With no unit the cast gets null
// and yields null, so that case falls through to the numbers.
void SquadronInfoUI::RefreshCapturableInfo() {
    const auto* capturable = dynamic_cast<const Fight::HcoAbstractBattlefieldCapturable*>(Unit().get());
    if (capturable != nullptr) {
        const std::string duration = FloatExtensions::ERoundStr(capturable->CaptureDuration(), 0);
        battleshipFlagInfoTMP->SetText(i18n::t(
            "velx.fight.capturable.description." + std::string(TeamExtensions::Name(capturable->Team())),
            {"DURATION", duration}));
        squadronStats->SetActive(false);
        battleshipFlagInfo->SetActive(true);
        return;
    }
    squadronStats->SetActive(true);
    battleshipFlagInfo->SetActive(false);
}

// Speeds are compared after rounding to one decimal, so a colour appears only for a difference the
// reader can see: 1.16 and 1.24 both become 1.2 and count as equal.
void SquadronInfoUI::RefreshSpeedText() {
    if (attachedSquadron == nullptr) return;
    const ISquadron& squadron = *attachedSquadron;
    const Fight::SquadronDefinition* definition = Definition();
    const float base =
        FloatExtensions::ERound(Fight::Battlefield::GetGridSpeedPerSec(squadron.BaseSpeed()), 1);
    const float current =
        FloatExtensions::ERound(Fight::Battlefield::GetGridSpeedPerSec(squadron.Speed()), 1);
    const Fight::SquadronDefinition* source =
        definition != nullptr ? definition->SourceDefinition() : nullptr;
    float defined = 0.0f;
    float sourceSpeed = 0.0f;
    // The source definition is a second baseline: a definition faster than its source is shown as
    // improved even when the current speed equals the base speed. Without a source both values
    // stay 0 and the comparison is skipped.
    if (source != nullptr) {
        defined = FloatExtensions::ERound(Fight::Battlefield::GetGridSpeedPerSec(definition->Speed()), 1);
        sourceSpeed = FloatExtensions::ERound(Fight::Battlefield::GetGridSpeedPerSec(source->Speed()), 1);
    }
    const Fight::HcoSquadron* hco = squadron.GetHcoSquadron();
    // A pinned squadron reads as unable to move, in the negative colour, even if its current speed
    // is above zero.
    const bool pinned = hco != nullptr && hco->HasGuerillaEngaged() && !hco->IsFreeMove();
    Engine::Color color = Colors().DefaultNeutral();
    // A slowdown is tested first and wins over an improved definition: with a base of 2.0 and a
    // current speed of 1.5 the text is negative even if the definition beats its source.
    if (base > current || pinned)
        color = Colors().DefaultNegative();
    else if (base < current || (source != nullptr && defined > sourceSpeed))
        color = Colors().DefaultPositive();
    std::string text = current > 0.0f && !pinned ? FloatExtensions::ERoundStr(current, 1) + " " +
                                                       i18n::t("global.units.speed.kmPerSec.short")
                                                 : i18n::t("global.units.speed.cannotMove");
    text = StringExtension::EColorize(text, color);
    // Comes last because it replaces the whole text, including the "cannot move" wording, and
    // drops the colour just applied.
    if (definition != nullptr && HasAbility(*definition, Fight::HcoAbilityName::Mago))
        text = i18n::t("global.units.speed.teleport");
    squadronSpeedTMP->SetText(text);
}

void SquadronInfoUI::RefreshLife() {
    if (attachedSquadron == nullptr) return;
    const ISquadron& squadron = *attachedSquadron;
    const Fight::SquadronDefinition* definition = Definition();
    const Fight::SquadronDefinition* source =
        definition != nullptr ? definition->SourceDefinition() : nullptr;
    // Current life is rounded up, so a squadron with 0.3 life left reads 1 and never 0 while it
    // still has some. The maximum is rounded to the nearest whole number.
    std::string life = FloatExtensions::ERoundStr(std::ceil(squadron.Life()), 0);
    std::string max = FloatExtensions::ERoundStr(std::round(squadron.LifeMax()), 0);
    // A source is looked up only through a definition, so testing source also guarantees that
    // definition is not null.
    if (source != nullptr && definition->Life() > source->Life())
        life = Colored(life, DefaultPositiveColorWithAlpha());
    if (source != nullptr && definition->LifeMax() > source->LifeMax())
        max = Colored(max, DefaultPositiveColorWithAlpha());
    squadronHullTMP->SetText(life);
    squadronHullMaxTMP->SetText(max);
    // A maximum of zero gives an empty bar instead of a division by zero. The fill is clamped, so
    // life above the maximum cannot overfill the bar.
    const float ratio = squadron.LifeMax() > 0.0f ? squadron.Life() / squadron.LifeMax() : 0.0f;
    squadronHullBarImage->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
    // Three bands: above SECOND_TIER, below FIRST_TIER, and the range between them, which includes
    // both limits.
    squadronHullBarImage->color = ratio > SECOND_TIER  ? Colors().DefaultPositive()
                                  : ratio < FIRST_TIER ? Colors().DefaultDanger()
                                                       : Colors().DefaultBroken();
    // Places the mark at the share of the hull given by WreckedLife: 30 out of 120 puts it at
    // 0.25, a quarter along the bar. With no maximum there is no share to compute and the mark
    // stays where it was.
    if (squadron.LifeMax() > 0.0f) {
        Engine::RectTransform& mark = WidgetKit::RectOf(*wreckThreshold);
        const float x = std::clamp(squadron.WreckedLife() / squadron.LifeMax(), 0.0f, 1.0f);
        mark.SetAnchorMin({x, mark.AnchorMin().y});
        mark.SetAnchorMax({x, mark.AnchorMax().y});
    }
}

void SquadronInfoUI::RefreshSkirmishAttackText() {
    if (attachedSquadron == nullptr) return;
    const ISquadron& squadron = *attachedSquadron;
    const Fight::SquadronDefinition* definition = Definition();
    const Fight::SquadronDefinition* source =
        definition != nullptr ? definition->SourceDefinition() : nullptr;
    // A base value of zero stands for having no skirmish weapon, so a phrase replaces the numbers
    // and the colours are not worked out.
    if (squadron.BaseSkirmishDps() == 0.0f) {
        squadronDamagesTMP->SetText(i18n::t("velx.squadrons.no.skirmish.weapon.damage.value"));
        return;
    }
    // The raised case is tested first here, unlike for speed: a definition above its source keeps
    // the positive colour even while the current value is under its base, for example 8 against a
    // base of 10 with a source of 9.
    std::optional<Engine::Color> dpsColor;
    if (squadron.SkirmishDps() > squadron.BaseSkirmishDps() ||
        (source != nullptr && source->BaseSkirmishDps() < definition->BaseSkirmishDps()))
        dpsColor = DefaultPositiveColorWithAlpha();
    else if (squadron.SkirmishDps() < squadron.BaseSkirmishDps())
        dpsColor = DefaultNegativeColorWithAlpha();
    // Damage per attack is coloured by comparing the two definitions alone, so it turns positive
    // or stays plain and has no negative case.
    std::optional<Engine::Color> damageColor;
    if (source != nullptr && source->SkirmishDamage() < definition->SkirmishDamage())
        damageColor = DefaultPositiveColorWithAlpha();
    const std::string dps = Colored(FloatExtensions::ERoundStr(squadron.SkirmishDps(), 1), dpsColor);
    const std::string damage = Colored(FloatExtensions::ERoundStr(squadron.SkirmishDamage(), 1), damageColor);
    squadronDamagesTMP->SetText(
        i18n::t("velx.squadrons.weapon.damage.value", {"DAMAGEPERATTACK", damage, "DPSVALUE", dps}));
}

void SquadronInfoUI::RefreshRangedAttackText() {
    if (attachedSquadron == nullptr) return;
    const ISquadron& squadron = *attachedSquadron;
    const Fight::SquadronDefinition* definition = Definition();
    // Without a ranged weapon both rows disappear and nothing in them is updated. Past this point
    // the definition is known to exist, and the code below relies on that.
    if (definition == nullptr || !definition->HasRangedWeapon()) {
        squadronRangedDamageHolder->SetActive(false);
        squadronRangeHolder->SetActive(false);
        return;
    }
    squadronRangedDamageHolder->SetActive(true);
    squadronRangeHolder->SetActive(true);
    const Fight::SquadronDefinition* source = definition->SourceDefinition();
    std::optional<Engine::Color> dpsColor;
    if (squadron.RangedDps() > squadron.BaseRangedDps() ||
        (source != nullptr && source->BaseRangedDps() < definition->BaseRangedDps()))
        dpsColor = DefaultPositiveColorWithAlpha();
    else if (squadron.RangedDps() < squadron.BaseRangedDps())
        dpsColor = DefaultNegativeColorWithAlpha();
    std::optional<Engine::Color> damageColor;
    if (source != nullptr && source->RangedDamage() < definition->RangedDamage())
        damageColor = DefaultPositiveColorWithAlpha();
    const std::string dps = Colored(FloatExtensions::ERoundStr(squadron.RangedDps(), 1), dpsColor);
    const std::string damage = Colored(FloatExtensions::ERoundStr(squadron.RangedDamage(), 1), damageColor);
    squadronRangedDamageTMP->SetText(
        i18n::t("velx.squadrons.weapon.damage.value", {"DAMAGEPERATTACK", damage, "DPSVALUE", dps}));
    // The range comes from the definition's weapon, not from the squadron's current values. The
    // HasRangedWeapon test at the top is what allows this dereference.
    squadronRangeTMP->SetText(std::to_string(definition->RangedWeapon()->range));
}

// Only a SquadronState can be out of combat; for another kind of squadron, or none, the cast gives
// null and the marker goes off. SetActive is called on a change only, since this runs every frame.
void SquadronInfoUI::RefreshState() {
    const auto* state = dynamic_cast<const PlayerStatus::SquadronState*>(attachedSquadron);
    const bool outOfCombat = state != nullptr && state->IsOutOfCombat();
    if (outOfCombatIcon->ActiveSelf() != outOfCombat) outOfCombatIcon->SetActive(outOfCombat);
}

void SquadronInfoUI::RefreshShield() {
    const std::shared_ptr<Fight::HexCellObject> unit = Unit();
    shieldAbsorbUIContainer->SetActive(unit != nullptr && unit->CurrentShield() > 0.0f);
}

// Works in three steps: announce a refresh, renew each item that still applies, then delete those
// not renewed. Items thus live on from frame to frame, and one disappears simply because nothing
// renewed it, so each effect to be shown must be renewed on every pass.
void SquadronInfoUI::RefreshStatusBar() {
    if (statusBar == nullptr || attachedSquadron == nullptr) return;
    statusBar->ClearBeforeRefresh();
    const ISquadron& squadron = *attachedSquadron;
    const std::shared_ptr<Fight::HexCellObject> unit = Unit();
    const IconsConfiguration& icons = ModifierIconSprites::Icons();
    if (unit != nullptr) {
        if (squadron.IsBoosted())
            statusBar->RefreshItem("DefaultBuff", ModifierIconSprites::Get(icons.BuffIcon()), {},
                                   Colors().DefaultPositive(), false, std::nullopt, unit);
        if (squadron.IsDown())
            statusBar->RefreshItem("DefaultDebuff", ModifierIconSprites::Get(icons.DebuffIcon()), {},
                                   Colors().DefaultNegative(), false, std::nullopt, unit);
        // One visitor serves the unit's own attributes and both weapons' attributes. Modifiers
        // without a key are passed over, as the key is what identifies an item on the bar.
        const auto visit = [&](const auto& _modifier) {
            const std::optional<std::string_view> key = _modifier.KeyView();
            if (key) {
                // A modifier without a running timer is passed on as -1, which UpdateStatusBarItem
                // reads as having no duration to show.
                const float timeLeft =
                    _modifier.modifierTimer.IsInitialized() ? _modifier.modifierTimer.TimeLeft() : -1.0f;
                UpdateStatusBarItem(*key, _modifier.SubKeyView(), _modifier.Value(), timeLeft,
                                    _modifier.Source(), unit);
            }
            return true;
        };
        // The weapons carry attribute sets of their own, so their modifiers would be missed by
        // visiting the unit alone. Either weapon may be absent.
        unit->AttributeSet().ForEachModifier(visit);
        if (const Fight::Weapon* weapon = unit->SkirmishWeapon())
            weapon->AttributeSet().ForEachModifier(visit);
        if (const Fight::Weapon* weapon = unit->RangedWeapon()) weapon->AttributeSet().ForEachModifier(visit);
    }
    // The dock healing countdown is for a squadron that has no unit on the battlefield while a
    // battle exists. No unit is passed with the item for the same reason.
    if (squadron.Healing() && squadron.GetHcoSquadron() == nullptr && Fight::Battlefield::HasInstance()) {
        if (const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship()) {
            const std::string seconds =
                FloatExtensions::ERoundStr(battleship->GetTimeBeforeSquadronDockHeal(squadron), 0);
            UnitInfoStatusBarItem* existing = statusBar->GetItem("DockHealing");
            const std::string text = i18n::t("velx.global.units.seconds.short", {"DURATION", seconds});
            // A missing item, an item without a text and a changed number of seconds all take the
            // new text. Otherwise the item's own icon and text are handed back unchanged.
            if (existing == nullptr || existing->ItemText() == nullptr ||
                existing->ItemText()->Text() != text)
                statusBar->RefreshItem("DockHealing", ModifierIconSprites::Get(icons.DockHealIcon()), text,
                                       Colors().DefaultPositive(), false, std::nullopt, nullptr);
            else
                statusBar->RefreshItem("DockHealing", existing->Icon(), existing->ItemText()->Text(),
                                       Colors().DefaultPositive(), false, std::nullopt, nullptr);
        }
    }
    // Must follow all the RefreshItem calls, or items that still apply would be removed.
    statusBar->DeleteNotRefreshedSincePreviousDelete();
}

void SquadronInfoUI::UpdateStatusBarItem(std::string_view _key, std::optional<std::string_view> _subKey,
                                         float _value, float _timeLeft, const void* _source,
                                         const std::shared_ptr<Fight::HexCellObject>& _unit) {
    if (!Fight::HcoAttributeModifierExtensions::ShouldBeVisibleInStatusBar(_key, _subKey)) return;
    const std::optional<Fight::ModifierIcon> icon =
        Fight::HcoAttributeModifierExtensions::GetIcon(_key, _subKey);
    const Engine::Color color = Fight::HcoAttributeModifierExtensions::ToColor(
        Fight::HcoAttributeModifierExtensions::GetIconColor(_key, _subKey, _value));
    // The id joins key and sub-key: "a" with "b" gives "a_b", and a missing or empty sub-key
    // leaves "a". Different sub-keys therefore get separate items. The string is kept between
    // calls, so its storage is reused in this per-frame path.
    itemId.assign(_key);
    if (_subKey && !_subKey->empty()) {
        itemId += '_';
        itemId.append(*_subKey);
    }
    const std::optional<Fight::StatusBarItemSource> source =
        _source != nullptr ? std::optional<Fight::StatusBarItemSource>(Fight::StatusBarItemSource(_source))
                           : std::nullopt;
    const std::shared_ptr<const Engine::Sprite>& sprite = ModifierIconSprites::Get(*icon);
    // A negative time means no timer, so the item gets an icon without text. Exactly zero still
    // counts as a timed effect.
    if (_timeLeft < 0.0f) {
        statusBar->RefreshItem(itemId, sprite, {}, color, false, source, _unit);
        return;
    }
    // The text changes only when the shown number does: the item's own text is given back otherwise.
    const std::string duration = FloatExtensions::ERoundStr(_timeLeft, 1, true, 10);
    UnitInfoStatusBarItem* existing = statusBar->GetItem(itemId);
    const std::string text = i18n::t("velx.global.units.seconds.short", {"DURATION", duration});
    if (existing != nullptr && existing->ItemText() != nullptr && existing->ItemText()->Text() == text)
        statusBar->RefreshItem(itemId, sprite, existing->ItemText()->Text(), color, true, source, _unit);
    else
        statusBar->RefreshItem(itemId, sprite, text, color, true, source, _unit);
}

// The ability panel closes first because both panels open in the same place. Init comes before
// Show so that the panel appears with the clicked item's content.
void SquadronInfoUI::OnStatusItemClickedCb(const std::string& _id,
                                           const std::shared_ptr<const Engine::Sprite>& _icon,
                                           const std::vector<Fight::StatusBarItemSource>& _sources,
                                           const std::shared_ptr<Fight::HexCellObject>& _unit) {
    abilityDescriptionPanel->Hide(true);
    statusBarItemDescriptionPanel->Init(_id, _icon, _sources, _unit);
    statusBarItemDescriptionPanel->Show();
}

// An index outside the definition's abilities changes nothing: the open panel and the remembered
// index stay as they were.
void SquadronInfoUI::ShowAbilityPanel(int _index) {
    const Fight::SquadronDefinition* definition = Definition();
    if (definition == nullptr || attachedSquadron == nullptr) return;
    const auto abilities = definition->Abilities();
    if (_index < 0 || static_cast<std::size_t>(_index) >= abilities.size()) return;
    statusBar->DeselectAllItem();
    statusBarItemDescriptionPanel->Hide();
    abilityDescriptionPanel->Init(*attachedSquadron, abilities[static_cast<std::size_t>(_index)]);
    abilityDescriptionPanel->Show();
    // Remembered so that the next cycling step goes on from the ability shown here.
    lastAccessedAbilityIndex = _index;
}

void SquadronInfoUI::CycleAbilityPanelFromInput() {
    if (!IsActiveAndEnabled()) return;
    const Fight::SquadronDefinition* definition = Definition();
    if (definition == nullptr || definition->Abilities().empty()) return;
    const int count = static_cast<int>(definition->Abilities().size());
    // There is one more position than abilities, and the extra one means closed. With two
    // abilities, starting from -1, the steps are 0, 1 and then 2, which equals count, so the panel
    // hides and the index returns to -1.
    const int next = (lastAccessedAbilityIndex + 1) % (count + 1);
    if (next == count) {
        abilityDescriptionPanel->Hide(true);
        lastAccessedAbilityIndex = -1;
        return;
    }
    ShowAbilityPanel(next);
}

// Closes at most one panel per call and returns whether it did, so a caller can tell a used back
// press from one to handle itself.
bool SquadronInfoUI::GoBack() {
    // A description panel is open while its object is active; a hide switches it off.
    if (abilityDescriptionPanel != nullptr && abilityDescriptionPanel->IsActiveAndEnabled()) {
        abilityDescriptionPanel->Hide(true);
        // Back to -1, so the next cycling step starts at the first ability instead of the one
        // after the closed panel.
        lastAccessedAbilityIndex = -1;
        return true;
    }
    if (statusBarItemDescriptionPanel != nullptr && statusBarItemDescriptionPanel->IsActiveAndEnabled()) {
        statusBarItemDescriptionPanel->Hide();
        return true;
    }
    return false;
}

// The part that is polled each frame: remaining times on the status bar run down continuously, so
// they are re-read here.
void SquadronInfoUI::RefreshFrame() {
    RefreshState();
    RefreshStatusBar();
}

void SquadronInfoUI::Update() {
    if (attachedSquadron == nullptr) return;
    RefreshFrame();
    // GetKeyDown reports only the frame in which the key goes down, so holding Alt moves a single
    // step.
    if (statusBar != nullptr && (Engine::Input::GetKeyDown(Engine::KeyCode::LeftAlt) ||
                                 Engine::Input::GetKeyDown(Engine::KeyCode::RightAlt))) {
        // A true result ends the stepping: the selection is cleared and the item's description is
        // hidden.
        if (statusBar->GoToNextItem()) {
            statusBar->DeselectAllItem();
            statusBarItemDescriptionPanel->Hide();
        }
    }
    // The pad's right stick click steps through the abilities' descriptions: none, the first, ...,
    // the last, none again.
    if (UI::InputManager::Pressed(UI::InputActionNameExtensions::Name(UI::InputActionName::RStickButton)))
        CycleAbilityPanelFromInput();
}

}  // namespace Velmora::InfoPanels
