/*
 * Draws one status icon and keeps it current in place, so that repeated refreshes reuse the same
 * pieces. Refresh builds them on demand, records id, cause and unit, divides the item's height
 * between icon and text, and deals with colour and blinking last. Causes pile up from one Refresh
 * to the next until ClearBeforeRefresh empties the list, so a new round has to start with that
 * call. A pointer click goes out through OnClicked with the item itself as the argument.
 */
#include "6_screens/infopanels/UnitInfoStatusBarItem.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/ColorBlinkHandle_graphic.h"
#include "2_rules/fight/model/HexCellObject.h"

#include <algorithm>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {
constexpr float BLINK_PERIOD = 0.5f;
}

UnitInfoStatusBarItem::~UnitInfoStatusBarItem() {
    // The blinker works on the icon's graphic and sits behind a shared pointer, so dropping this
    // reference need not end it; it is stopped explicitly before the item goes.
    if (colorBlink) colorBlink->StopBlink();
}

void UnitInfoStatusBarItem::Build() {
    // The icon pointer doubles as the "already built" mark. Refresh and Select both call Build
    // first, so neither depends on the owner having done it.
    if (iconRenderer != nullptr) return;
    Engine::GameObject& indicator = WidgetKit::Fill(gameObject(), "SelectedIndicator");
    WidgetKit::Image(indicator, Palette::WithAlpha(Palette::ACCENT, 0.35f));
    // Selected() reads this object's active state, so an item counts as unselected from the start.
    indicator.SetActive(false);
    selectedIndicator = &indicator;
    // The item's own rectangle takes the clicks.
    WidgetKit::Image(gameObject(), Palette::WithAlpha(Palette::PANEL, 0.6f), true);
    iconRenderer =
        &WidgetKit::Image(WidgetKit::Rect(gameObject(), "Icon", {0, 0}, {1, 0}, {0, 0}), {1, 1, 1, 1});
    itemText = &WidgetKit::Text(WidgetKit::Rect(gameObject(), "Text", {0, 0}, {1, 0}, {0, 0}), "", 14.0f,
                                Palette::TEXT);
    itemText->gameObject().SetActive(false);
}

const std::shared_ptr<const Engine::Sprite>& UnitInfoStatusBarItem::Icon() const {
    // The function returns a reference, so the empty answer given before Build has to be an object
    // that outlives the call.
    static const std::shared_ptr<const Engine::Sprite> none;
    return iconRenderer != nullptr ? iconRenderer->GetSprite() : none;
}

bool UnitInfoStatusBarItem::Selected() const {
    return selectedIndicator != nullptr && selectedIndicator->ActiveSelf();
}

bool UnitInfoStatusBarItem::Blinking() const {
    return colorBlink && colorBlink->Running();
}

void UnitInfoStatusBarItem::Refresh(std::string_view _id, std::shared_ptr<const Engine::Sprite> _icon,
                                    std::string_view _text, std::optional<Engine::Color> _color, bool _blink,
                                    std::optional<Fight::StatusBarItemSource> _source,
                                    const std::shared_ptr<Fight::HexCellObject>& _unit) {
    Build();
    if (id != _id) id.assign(_id);
    if (iconRenderer->GetSprite() != _icon) iconRenderer->SetSprite(std::move(_icon));
    // One eighth of the item's height is the unit for the whole layout. At a height of 32, u is 4:
    // without text the icon is 24 high with 4 free below and above; with text the bottom 12 hold
    // the text at size 10 and the icon takes the 16 above it.
    const float u = WidgetKit::RectOf(gameObject()).GetRect().height * 0.125f;
    if (_source) {
        // Several effects can share one item, so sources are collected; one whose Identity is
        // already listed is not added twice.
        const bool known = std::any_of(modifierSources.begin(), modifierSources.end(),
                                       [&](const auto& _s) { return _s.Identity() == _source->Identity(); });
        if (!known) modifierSources.push_back(*_source);
    }
    // Held weakly: the item does not keep the unit alive, and ModifiedHco() gives null once the
    // unit is gone.
    modifiedHco = _unit;
    Engine::RectTransform& icon = WidgetKit::RectOf(iconRenderer->gameObject());
    if (_text.empty()) {
        icon.SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, u, 6.0f * u);
        itemText->gameObject().SetActive(false);
    } else {
        icon.SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, 3.0f * u, 4.0f * u);
        itemText->gameObject().SetActive(true);
        if (itemText->Text() != _text) itemText->SetText(_text);
        WidgetKit::RectOf(itemText->gameObject())
            .SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, 0.0f, 3.0f * u);
        if (itemText->Settings().size != 2.5f * u) itemText->EditSettings().size = 2.5f * u;
    }
    if (!_color) return;
    iconRenderer->color = *_color;
    // A blink is started only while the item is active in the hierarchy, and swings between the
    // full colour and the same colour at half alpha.
    if (_blink && gameObject().ActiveInHierarchy()) {
        Engine::Color faded = *_color;
        faded.a = 0.5f;
        // Starting a blinker that already blinks changes nothing.
        if (!colorBlink || !colorBlink->Running()) {
            colorBlink = std::make_shared<UI::ColorBlinkHandle_graphic>(*iconRenderer, *_color, faded,
                                                                        BLINK_PERIOD, -1.0f, 0.0f);
            colorBlink->StartBlink();
        }
    }
    lastRefreshedAt = Engine::Time::UnscaledTime();
}

void UnitInfoStatusBarItem::Select(bool _selected) {
    Build();
    if (selectedIndicator->ActiveSelf() != _selected) selectedIndicator->SetActive(_selected);
}

void UnitInfoStatusBarItem::OnPointerClick(Engine::PointerEventData&) {
    OnClicked.Raise(*this);
}

}  // namespace Velmora::InfoPanels
