#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/TextSettings.h"
#include "1_foundation/engine/Vector2.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::InfoPanels {

// The info panels' pieces, placed from their parent's top-left corner (x right, y down) in canvas
// units, as the panels are laid out.
class InfoPanelDraw {
public:
    static Engine::GameObject& TopLeft(Engine::GameObject& _parent, std::string _name,
                                       Engine::Vector2 _position, Engine::Vector2 _size);
    static Engine::UIText& Label(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                 Engine::Vector2 _size, float _textSize, Engine::Color _color,
                                 Engine::TextAlignment _alignment = Engine::TextAlignment::TopLeft);
    // A small framed word in `_color` (a marker).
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
    // The popup's frame: the background and a 1 px border, returned so the popup can tint them.
    static void Frame(Engine::GameObject& _object, Engine::UIImage*& _background, Engine::UIImage*& _border);
};

}  // namespace Velmora::InfoPanels
