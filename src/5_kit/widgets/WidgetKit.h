#pragma once

#include "5_kit/widgets/Palette.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/TextSettings.h"
#include "1_foundation/engine/Vector2.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class GenericButton;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::Widgets {

// How a star field spreads its stars: two fixed patterns, so each screen keeps its sky.
enum class StarSpread {
    // Both axes stepped by the plastic number's two steps: even, without clumps or rows.
    Plastic,
    // Across by the golden ratio's step, down in seven bands of the stars' order.
    GoldenBands,
};

// The game's widget kit: every screen builds its pieces in code with it, in the game's vector
// style (the palette of 5_kit/widgets/Palette.h and the type sizes of the art direction): rectangles
// hung on their parent by anchors or from its top-left corner, flat images and fills, bordered
// panels and popup frames, texts and labels, badges, the button, fading groups, the star field over
// deep space, and the selection highlight.
class WidgetKit {
public:
    static constexpr float TITLE_SIZE = 32.0f;
    static constexpr float BODY_SIZE = 18.0f;
    static constexpr float SMALL_SIZE = 14.0f;

    // A child rectangle: anchors, size and anchored position; pivot at `_pivot`.
    static Engine::GameObject& Rect(Engine::GameObject& _parent, std::string _name,
                                    Engine::Vector2 _anchorMin, Engine::Vector2 _anchorMax,
                                    Engine::Vector2 _size, Engine::Vector2 _position = {},
                                    Engine::Vector2 _pivot = {0.5f, 0.5f});
    // A child stretched over its parent, inset by `_inset` on every side.
    static Engine::GameObject& Fill(Engine::GameObject& _parent, std::string _name, float _inset = 0.0f);
    // A child of `_size` hung at `_anchor` of its parent (0..1 both ways), its pivot at `_pivot`.
    static Engine::GameObject& Placed(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchor,
                                      Engine::Vector2 _pivot, Engine::Vector2 _size,
                                      Engine::Vector2 _position = {});
    // A child of `_size` whose centre is at `_position` from the parent's centre.
    static Engine::GameObject& Centred(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _size,
                                       Engine::Vector2 _position = {});
    static Engine::RectTransform& RectOf(Engine::GameObject& _object);
    // A child of `_size` placed from its parent's top-left corner (x right, y down), as panels are
    // laid out.
    static Engine::GameObject& TopLeft(Engine::GameObject& _parent, std::string _name,
                                       Engine::Vector2 _position, Engine::Vector2 _size);

    // A flat image of that colour on the object; it takes the pointer only with `_raycast`.
    static Engine::UIImage& Image(Engine::GameObject& _object, Engine::Color _color, bool _raycast = false);
    // A child stretched over its parent filled with `_color`, which takes the pointer (a backdrop
    // that keeps clicks from what lies under it).
    static Engine::GameObject& FillWith(Engine::GameObject& _parent, std::string _name, Engine::Color _color);
    // A bordered panel over the object (1 px of `_border` around `_inside`); the inside is returned.
    static Engine::GameObject& PanelOn(Engine::GameObject& _object, Engine::Color _border = Palette::BORDER,
                                       Engine::Color _inside = Palette::PANEL);
    // A centred panel box of `_size` with its 1 px border; the box (the border) is returned.
    static Engine::GameObject& Panel(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _size,
                                     Engine::Vector2 _position = {});
    // A popup's frame over the object: the background and a 1 px border, returned so the popup
    // can tint them.
    static void PopupFrame(Engine::GameObject& _object, Engine::UIImage*& _background,
                           Engine::UIImage*& _border);

    // A text run on the object in `_color` (the graphic's colour), which takes no pointer.
    static Engine::UIText& Text(Engine::GameObject& _object, std::string_view _text, float _size,
                                Engine::Color _color,
                                Engine::TextAlignment _alignment = Engine::TextAlignment::Center);
    // A wrapped text on the object whose settings carry `_color`.
    static Engine::UIText& TextOn(Engine::GameObject& _object, float _fontSize, Engine::Color _color,
                                  Engine::TextAlignment _alignment = Engine::TextAlignment::Left);
    // A centred child of `_size` at `_position` holding a wrapped text (TextOn).
    static Engine::UIText& CentredText(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _size,
                                       Engine::Vector2 _position, float _fontSize, Engine::Color _color,
                                       Engine::TextAlignment _alignment = Engine::TextAlignment::Center);
    // A text kept to its box in `_color` (the graphic's colour) that takes no pointer: wrapped, or
    // without `_wrap` on one line cut with an ellipsis.
    static Engine::UIText& BoxText(Engine::GameObject& _object, float _size, Engine::Color _color,
                                   Engine::TextAlignment _alignment = Engine::TextAlignment::Left,
                                   bool _wrap = true);
    // A label placed from the parent's top-left corner (TopLeft), empty until set; a long line is
    // cut with an ellipsis.
    static Engine::UIText& Label(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                 Engine::Vector2 _size, float _textSize, Engine::Color _color,
                                 Engine::TextAlignment _alignment = Engine::TextAlignment::TopLeft);

    // A small framed word in `_color` (a marker), placed from the parent's top-left corner.
    static Engine::GameObject& Badge(Engine::GameObject& _parent, std::string _name,
                                     Engine::Vector2 _position, Engine::Vector2 _size, std::string_view _text,
                                     Engine::Color _color);
    // The small text size of a badge's word, and the room a fitted badge keeps on each side of it.
    static constexpr float BADGE_TEXT_SIZE = 14.0f;
    static constexpr float BADGE_PADDING = 6.0f;
    // How wide a fitted badge of `_text` is: its word on one line, the padding on both sides and
    // the frame.
    static float FittedBadgeWidth(std::string_view _text);
    // A badge `_height` tall and FittedBadgeWidth wide, so its word never wraps or is cut, whatever
    // its language; `_position` is its top-left corner.
    static Engine::GameObject& FittedBadge(Engine::GameObject& _parent, std::string _name,
                                           Engine::Vector2 _position, float _height, std::string_view _text,
                                           Engine::Color _color);

    // The game's button: an accent-bordered box with its label centred, tinted when hovered or
    // selected, dimmed whole when it cannot be used.
    static UI::GenericButton& TextButton(Engine::GameObject& _parent, std::string _name,
                                         Engine::Vector2 _size, Engine::Vector2 _position,
                                         std::string_view _label, float _fontSize = BODY_SIZE);
    // A round shape of that colour, `_size` across, centred at `_position` (a planet, a ring).
    static Engine::UIImage& Disc(Engine::GameObject& _parent, std::string _name, float _size,
                                 Engine::Vector2 _position, Engine::Color _color);

    // A group on the object, hidden at first, that fades in and out in `_fade` seconds.
    static UI::UIGroupManager& HiddenGroup(Engine::GameObject& _object, float _fade);

    // A faint field of `_count` small stars (1-2 px, 40-80 % alpha) over `_area` of the parent,
    // centred on it, the same on every run.
    static void StarField(Engine::GameObject& _parent, Engine::Vector2 _area, int _count,
                          StarSpread _spread = StarSpread::Plastic);
    // A full screen's "Canvas" child of `_owner`: scaled from 1280 x 720, taking pointers, over deep
    // space (which lets pointers through) and a star field of `_stars` stars.
    static Engine::GameObject& SpaceCanvas(Engine::GameObject& _owner, int _stars);

    // The faint highlight over a widget while the pad or touch selects it: a "SelectedFeedback"
    // child just outside `_parent`, hidden (alpha 0) until the widget fades it in.
    static Engine::CanvasGroup& SelectedFeedback(Engine::GameObject& _parent);
};

}  // namespace Velmora::Widgets
