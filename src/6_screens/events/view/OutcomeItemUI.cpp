/*
 * Builds and fills one outcome row: a badge glyph on the left and a text label beside it. Create
 * makes the two child objects and keeps handles to them, and both Init overloads then store the
 * hover key, redraw the glyph and set the text. Colour is a separate step, SetOutcomeFeedbackType,
 * which only the Init taking an item runs by itself. The handles are checked at each use, so a row
 * whose badge or label is gone skips that part.
 */
#include "6_screens/events/view/OutcomeItemUI.h"

#include "1_foundation/definitions/OutcomeFeedbacktypeExtensions.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIText.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"

#include <cstdlib>

namespace Velmora::Outcomes {

using Widgets::Palette;

namespace {

using Dialogs::UIShape;
using Widgets::WidgetKit;

}  // namespace

OutcomeItemUI& OutcomeItemUI::Create(Engine::GameObject& _parent, bool _isResource) {
    const float width = _isResource ? RESOURCE_WIDTH : OBJECT_WIDTH;
    Engine::GameObject& object = Widgets::WidgetKit::Placed(_parent, "Item", {0, 1}, {0, 1}, {width, HEIGHT});
    auto& widget = object.AddComponent<OutcomeItemUI>();
    // The badge takes the first 24 units and the label starts at 30, leaving a gap of 6. The label
    // gets the rest of the row: 88 - 30 = 58 for a resource, 240 - 30 = 210 for anything else.
    Engine::GameObject& badge = Widgets::WidgetKit::Placed(object, "Icon", {0, 0.5f}, {0, 0.5f}, {24, 24});
    badge.AddComponent<UIShape>();
    widget.icon = Engine::ObjectHandle<Engine::GameObject>(badge);
    Engine::GameObject& label =
        Widgets::WidgetKit::Placed(object, "Label", {0, 0.5f}, {0, 0.5f}, {width - 30.0f, HEIGHT}, {30, 0});
    widget.mainLabel = Engine::ObjectHandle<Engine::UIText>(Widgets::WidgetKit::TextOn(
        label, Widgets::WidgetKit::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Left));
    return widget;
}

void OutcomeItemUI::Init(const OutcomeItem& _item, OutcomeFeedbackType _feedbackType, bool _isResource,
                         bool _absolute) {
    item = _item;
    hoverKey = "event.choice.require." + std::string(OutcomeItemTypeExtensions::Name(_item.type));
    DrawGlyph(_item.type);
    std::string label;
    // The absolute form drops the sign, so an amount of -12 reads as 12.
    if (!_isResource)
        label = _item.ItemName(_feedbackType);
    else if (_absolute)
        label = std::to_string(std::abs(_item.amount));
    else
        label = _item.AmountToString();
    if (Engine::UIText* text = mainLabel.Get()) text->SetText(label);
    SetOutcomeFeedbackType(_feedbackType);
}

// Leaves the stored item and the current colours as they were; a caller that wants a feedback
// colour sets it afterwards.
void OutcomeItemUI::Init(const std::string& _label, OutcomeItemType _type) {
    hoverKey = "event.choice.require." + std::string(OutcomeItemTypeExtensions::Name(_type));
    DrawGlyph(_type);
    if (Engine::UIText* text = mainLabel.Get()) text->SetText(_label);
}

// None falls back to the plain text colour. For a loss, each channel of the label moves 15% of the
// way to white, so 0.2 becomes 0.2 + 0.8 * 0.15 = 0.32, while alpha stays the same because the
// target carries the colour's own alpha.
void OutcomeItemUI::SetOutcomeFeedbackType(OutcomeFeedbackType _type) {
    const Engine::Color color =
        _type == OutcomeFeedbackType::None ? Palette::TEXT : OutcomeFeedbacktypeExtensions::ToColor(_type);
    // The danger red reads at 4.3:1 on the panel; a loss's figure is drawn a shade lighter so it
    // keeps the 4.5:1 a small text needs, while its badge keeps the colour itself.
    const Engine::Color textColor = _type == OutcomeFeedbackType::Negative
                                        ? Engine::Color::Lerp(color, {1.0f, 1.0f, 1.0f, color.a}, 0.15f)
                                        : color;
    if (Engine::UIText* text = mainLabel.Get()) text->EditSettings().color = textColor;
    if (Engine::GameObject* badge = icon.Get()) {
        if (auto* shape = badge->GetComponent<UIShape>()) shape->color = color;
    }
}

std::string OutcomeItemUI::Label() const {
    const Engine::UIText* text = mainLabel.Get();
    return text != nullptr ? text->Text() : std::string();
}

void OutcomeItemUI::DrawGlyph(OutcomeItemType _type) {
    Engine::GameObject* badge = icon.Get();
    if (badge == nullptr) return;
    auto* shape = badge->GetComponent<UIShape>();
    if (shape == nullptr) return;
    // Init can run again on the same row, so the old glyph has to go or the new one would be drawn
    // over it.
    shape->Clear();
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color dim{1, 1, 1, 0.25f};
    // Radius 12 about (12, 12) fills the 24 by 24 badge from Create; the glyph points below share
    // those coordinates.
    shape->AddDisc({12, 12}, 12, dim, 24);
    switch (_type) {
        case OutcomeItemType::Fuel:  // a drop
            shape->AddDisc({12, 10}, 6, white, 20);
            shape->AddPolygon({{6.5f, 12}, {12, 21}, {17.5f, 12}}, white);
            break;
        case OutcomeItemType::Scrap:  // a gear-like square
            shape->AddRect({6, 6}, {12, 12}, white);
            shape->AddPolygon({{12, 3}, {15, 6}, {12, 9}, {9, 6}}, white);
            break;
        case OutcomeItemType::Commando:  // a chevron
            shape->AddPolygon({{5, 8}, {12, 15}, {19, 8}, {19, 12}, {12, 19}, {5, 12}}, white);
            break;
        case OutcomeItemType::HullChange:  // a shield
            shape->AddPolygon({{6, 17}, {18, 17}, {18, 11}, {12, 4}, {6, 11}}, white);
            break;
        default:  // a diamond
            shape->AddPolygon({{12, 5}, {19, 12}, {12, 19}, {5, 12}}, white);
            break;
    }
}

}  // namespace Velmora::Outcomes
