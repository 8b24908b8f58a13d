/*
 * Creates the basic pieces of the info panels: placed rectangles, labels, badges and the popup's
 * frame. Everything but the frame goes through TopLeft, which turns top-left coordinates into the
 * engine's anchored ones. Both badge kinds share BuildBadge and differ in who decides the width,
 * the caller or the measured word. The objects belong to the parent's hierarchy, and callers get
 * references to fill or tint.
 */
#include "6_screens/infopanels/InfoPanelDraw.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <limits>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

Engine::GameObject& InfoPanelDraw::TopLeft(Engine::GameObject& _parent, std::string _name,
                                           Engine::Vector2 _position, Engine::Vector2 _size) {
    // Anchor and pivot are both the top-left corner, and y changes sign because the engine's axis
    // points up: a position of {8, 60} is passed on as {8, -60}.
    return WidgetKit::Rect(_parent, std::move(_name), {0, 1}, {0, 1}, _size, {_position.x, -_position.y},
                           {0, 1});
}

Engine::UIText& InfoPanelDraw::Label(Engine::GameObject& _parent, std::string _name,
                                     Engine::Vector2 _position, Engine::Vector2 _size, float _textSize,
                                     Engine::Color _color, Engine::TextAlignment _alignment) {
    Engine::UIText& text = WidgetKit::Text(TopLeft(_parent, std::move(_name), _position, _size), "",
                                           _textSize, _color, _alignment);
    // The label starts out empty, and text set later that outgrows the rectangle is cut with an
    // ellipsis.
    text.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    return text;
}

namespace {

// The badge's 1 px frame, inside which its word is laid out.
constexpr float BADGE_FRAME = 1.0f;

// A badge's frame, fill and word; the word's label is returned.
Engine::UIText& BuildBadge(Engine::GameObject& _badge, std::string_view _text, Engine::Color _color) {
    WidgetKit::Image(_badge, _color);
    // Drawn over the full-size fill, so that only a rim of BADGE_FRAME keeps the badge's colour;
    // the word has to come last to lie on top.
    WidgetKit::Image(WidgetKit::Fill(_badge, "Inner", BADGE_FRAME), Palette::PANEL);
    return WidgetKit::Text(WidgetKit::Fill(_badge, "Text", BADGE_FRAME), _text,
                           InfoPanelDraw::BADGE_TEXT_SIZE, _color, Engine::TextAlignment::Center);
}

}  // namespace

Engine::GameObject& InfoPanelDraw::Badge(Engine::GameObject& _parent, std::string _name,
                                         Engine::Vector2 _position, Engine::Vector2 _size,
                                         std::string_view _text, Engine::Color _color) {
    Engine::GameObject& badge = TopLeft(_parent, std::move(_name), _position, _size);
    BuildBadge(badge, _text, _color);
    return badge;
}

float InfoPanelDraw::FittedBadgeWidth(std::string_view _text) {
    Engine::TextSettings settings;
    // Has to match the size BuildBadge draws with, or the measured width would not suit the word.
    settings.size = BADGE_TEXT_SIZE;
    // The unlimited width keeps the whole word on one line while it is measured.
    const float word =
        Engine::TextEngine::MeasureFitted(_text, settings, std::numeric_limits<float>::infinity()).x;
    // Padding and frame add 7 on each side, so a word 50 wide gives a badge of 64.
    return word + 2.0f * (BADGE_PADDING + BADGE_FRAME);
}

Engine::GameObject& InfoPanelDraw::FittedBadge(Engine::GameObject& _parent, std::string _name,
                                               Engine::Vector2 _position, float _height,
                                               std::string_view _text, Engine::Color _color) {
    Engine::GameObject& badge =
        TopLeft(_parent, std::move(_name), _position, {FittedBadgeWidth(_text), _height});
    // The word stays on one line: a scaled window's slightly different glyph widths spill into
    // the padding instead of wrapping it.
    BuildBadge(badge, _text, _color).EditSettings().wrap = false;
    return badge;
}

void InfoPanelDraw::Frame(Engine::GameObject& _object, Engine::UIImage*& _background,
                          Engine::UIImage*& _border) {
    // The border fills the whole object and must be created first; the background, inset by 1,
    // then covers all but its edge. Both pointers are overwritten whatever they held.
    _border = &WidgetKit::Image(WidgetKit::Fill(_object, "Border"), Palette::BORDER, true);
    _background = &WidgetKit::Image(WidgetKit::Fill(_object, "Background", 1.0f), Palette::PANEL);
}

}  // namespace Velmora::InfoPanels
