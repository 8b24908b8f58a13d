/*
 * Fills the popup's general block and its smaller second block from an object's name and info
 * text, and follows a unit's life and shield while attached. Each AttachTo builds the widgets if
 * needed, drops the previous subscriptions, writes the texts and then subscribes to the new unit
 * if it is of a kind that gets a gauge. The callbacks capture the component itself, so
 * RemoveListener also runs on destruction. Both blocks share the hull gauge, which has no
 * subscription of its own and relies on its owner to call Refresh.
 */
#include "6_screens/infopanels/DefaultInfoUI.h"

#include "6_screens/infopanels/ModifierIconSprites.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/RoomHeatUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/IWithInfo.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/fight/model/HcoAbilityHolder.h"
#include "2_rules/fight/model/HcoAsteroidField.h"

#include <algorithm>
#include <cmath>

namespace Velmora::InfoPanels {

using Tools::FloatExtensions;
using Widgets::Palette;
using Widgets::WidgetKit;

void InfoHullGauge::Build(Engine::GameObject& _parent, float _y, float _width) {
    container = &WidgetKit::TopLeft(_parent, "Health", {8, _y}, {_width - 16, 34});
    WidgetKit::Label(*container, "HullLabel", {0, 0}, {96, 20}, 14.0f, Palette::SECONDARY)
        .SetText(Tools::Internationalization::i18n::t("velx.unit.info.hull"));
    hull = &WidgetKit::Label(*container, "Hull", {96, 0}, {40, 20}, 14.0f, Palette::TEXT,
                             Engine::TextAlignment::TopRight);
    WidgetKit::Label(*container, "Slash", {136, 0}, {12, 20}, 14.0f, Palette::SECONDARY,
                     Engine::TextAlignment::Top)
        .SetText("/");
    hullMax = &WidgetKit::Label(*container, "HullMax", {148, 0}, {40, 20}, 14.0f, Palette::TEXT);
    // The bar starts under the hull figures, past the 96 wide caption, and takes the rest of the
    // row: 188 at a width of 300.
    Engine::GameObject& barObject =
        WidgetKit::TopLeft(*container, "HullBar", {96, 22}, {_width - 16 - 96, 6});
    WidgetKit::Image(barObject, Palette::BORDER);
    bar = &WidgetKit::Image(WidgetKit::Fill(barObject, "Fill"), Palette::Colors().DefaultPositive());
    bar->type = Engine::UIImage::Type::Filled;
}

void InfoHullGauge::Refresh(const Fight::HexCellObject& _unit) const {
    // Rounded up so that a unit with a sliver of life does not read as 0: a life of 0.2 becomes 1
    // before it is formatted.
    hull->SetText(FloatExtensions::ERoundStr(std::ceil(_unit.Life()), 0));
    hullMax->SetText(FloatExtensions::ERoundStr(_unit.LifeMax(), 7));
    // A life of 30 out of 120 fills 0.25 of the bar. The test on the maximum avoids a division by
    // zero, and the clamp keeps life above the maximum or below zero within the bar.
    bar->fillAmount = _unit.LifeMax() > 0.0f ? std::clamp(_unit.Life() / _unit.LifeMax(), 0.0f, 1.0f) : 0.0f;
}

void DefaultInfoUI::Build(float _width) {
    if (nameText != nullptr) return;
    Engine::GameObject& root = gameObject();
    iconContainer = &WidgetKit::TopLeft(root, "Icon", {8, 8}, {40, 40});
    WidgetKit::Image(*iconContainer, Palette::BORDER);
    icon = &WidgetKit::Image(WidgetKit::Fill(*iconContainer, "Sprite", 2.0f), {1, 1, 1, 1});
    nameText = &WidgetKit::Label(root, "Name", {56, 8}, {_width - 64, 22}, 18.0f, Palette::TEXT);
    nameText->EditSettings().bold = true;
    gauge.Build(root, 56, _width);
    // Takes the same place as the hull gauge, at 56 from the top. The gauge is the taller of the
    // two and ends at 90, just above the description at 96.
    Engine::GameObject& heat = WidgetKit::TopLeft(root, "RoomHeat", {8, 56}, {_width - 16, 24});
    roomHeatUI = &heat.AddComponent<Fight::RoomHeatUI>();
    roomHeatUI->Build();
    heat.SetActive(false);
    descriptionText =
        &WidgetKit::Label(root, "Description", {8, 96}, {_width - 16, 156}, 14.0f, Palette::TEXT);
    descriptionText->EditSettings().overflow = Engine::TextOverflow::Overflow;
    const std::string shield = Tools::Internationalization::i18n::t("velx.unit.info.shield");
    // The left edge is worked out from the translated word's width, so the badge ends 8 short of
    // the right edge in any language.
    shieldAbsorbUIContainer =
        &WidgetKit::FittedBadge(root, "ShieldAbsorb", {_width - 8 - WidgetKit::FittedBadgeWidth(shield), 34},
                                18.0f, shield, Palette::ACCENT);
    shieldAbsorbUIContainer->SetActive(false);
}

void DefaultInfoUI::AttachTo(const Tools::IWithInfo& _info,
                             const std::shared_ptr<Fight::HexCellObject>& _unit) {
    Build();
    // Must come before the new subscriptions, or the previous unit's events could still redraw
    // this block with its own figures.
    RemoveListener();
    nameText->SetText(_info.Name());
    descriptionText->SetText(_info.Info());
    const std::string path = _info.Icon();
    iconContainer->SetActive(!path.empty());
    if (!path.empty()) icon->SetSprite(ModifierIconSprites::Get(path));
    // Hidden first because the block is reused; the branches below show again what the new unit
    // calls for.
    gauge.container->SetActive(false);
    shieldAbsorbUIContainer->SetActive(false);
    Fight::HexCellObject* unit = _unit.get();
    // Casting a null pointer gives null, so without a unit both flags are false and the unit is
    // never dereferenced below.
    const bool field = dynamic_cast<Fight::HcoAsteroidField*>(unit) != nullptr;
    const bool holder = dynamic_cast<Fight::HcoAbilityHolder*>(unit) != nullptr;
    if (field || holder) {
        // Held weakly, so an open popup does not prolong the unit's life.
        attachedHco = _unit;
        gauge.container->SetActive(true);
        gauge.Refresh(*unit);
        lifeSubscription = unit->OnLifeChanged.Subscribe(
            [this](Fight::HexCellObject& _changed, float) { gauge.Refresh(_changed); });
    }
    if (holder) {
        // The event reports later changes only, so the current shield has to be read once here.
        shieldAbsorbUIContainer->SetActive(unit->CurrentShield() > 0.0f);
        shieldSubscription = unit->OnShieldChanged.Subscribe([this](Fight::HexCellObject& _changed) {
            shieldAbsorbUIContainer->SetActive(_changed.CurrentShield() > 0.0f);
        });
    }
    // The heat gauge is recognised from the info object itself, not from the unit, and its room
    // and state are handed to this block's own gauge.
    if (const auto* heat = dynamic_cast<const Fight::RoomHeatUI*>(&_info)) {
        roomHeatUI->gameObject().SetActive(true);
        roomHeatUI->InitWithRoom(heat->Room(), heat->State());
    } else {
        roomHeatUI->gameObject().SetActive(false);
    }
}

void DefaultInfoUI::RemoveListener() {
    lifeSubscription.Reset();
    shieldSubscription.Reset();
    attachedHco.reset();
}

// Lays the current text out at the label's real width and counts the lines: 10 still fit the small
// container, 11 need the big one. Before Build there is no text, and the answer is false.
bool DefaultInfoUI::IsNeedingBigContainer() const {
    if (descriptionText == nullptr) return false;
    // Works on a copy, so measuring leaves the label's own settings untouched.
    Engine::TextSettings settings = descriptionText->Settings();
    settings.width = WidgetKit::RectOf(descriptionText->gameObject()).GetRect().width;
    settings.height = 0.0f;
    const Engine::TextLayout layout = Engine::TextEngine::Layout(descriptionText->Text(), settings);
    return static_cast<int>(layout.lines.size()) > MAX_DESCRIPTION_LINES_FOR_SMALL_CONTAINER;
}

void AdditionnalInfoUI::Build(float _width) {
    if (nameText != nullptr) return;
    Engine::GameObject& root = gameObject();
    WidgetKit::Image(WidgetKit::TopLeft(root, "Separator", {8, 0}, {_width - 16, 1}), Palette::BORDER);
    nameText = &WidgetKit::Label(root, "Name", {8, 6}, {_width - 16, 20}, 16.0f, Palette::TEXT);
    descriptionText =
        &WidgetKit::Label(root, "Description", {8, 28}, {_width - 16, 20}, 14.0f, Palette::SECONDARY);
    // Follows the description, which ends at 48.
    gauge.Build(root, 50, _width);
}

void AdditionnalInfoUI::AttachTo(const Tools::IWithInfo& _info,
                                 const std::shared_ptr<Fight::HexCellObject>& _unit) {
    Build();
    RemoveListener();
    nameText->SetText(_info.Name());
    descriptionText->SetText(_info.Info());
    gauge.container->SetActive(false);
    // Narrower than the default block: an ability holder gets no gauge here. A null unit fails the
    // cast and leaves the gauge hidden.
    if (dynamic_cast<Fight::HcoAsteroidField*>(_unit.get()) != nullptr) {
        attachedHco = _unit;
        gauge.container->SetActive(true);
        gauge.Refresh(*_unit);
        lifeSubscription = _unit->OnLifeChanged.Subscribe(
            [this](Fight::HexCellObject& _changed, float) { gauge.Refresh(_changed); });
    }
}

// Can be called repeatedly or with nothing attached, as on destruction after an attach without a
// unit.
void AdditionnalInfoUI::RemoveListener() {
    lifeSubscription.Reset();
    attachedHco.reset();
}

}  // namespace Velmora::InfoPanels
