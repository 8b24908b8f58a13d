#pragma once

#include "engine/Color.h"
#include "engine/TextSettings.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class GenericButton;
}

namespace Velmora::RootView {

// Builds the root scene's panels in the game's vector style: rect-transform children, plain fills
// and texts, in the palette of the art direction.
class OverlayBuilder {
public:
    static constexpr Engine::Color SPACE{0.043f, 0.063f, 0.125f, 1.0f};       // #0B1020
    static constexpr Engine::Color PANEL{0.078f, 0.106f, 0.176f, 0.92f};      // #141B2D
    static constexpr Engine::Color BORDER{0.165f, 0.208f, 0.314f, 1.0f};      // #2A3550
    static constexpr Engine::Color TEXT{0.910f, 0.925f, 0.957f, 1.0f};        // #E8ECF4
    static constexpr Engine::Color SECONDARY{0.604f, 0.651f, 0.749f, 1.0f};   // #9AA6BF
    static constexpr Engine::Color ACCENT{0.239f, 0.647f, 1.0f, 1.0f};        // #3DA5FF
    static constexpr Engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

    static constexpr float TITLE_SIZE = 32.0f;
    static constexpr float BODY_SIZE = 18.0f;
    static constexpr float SMALL_SIZE = 14.0f;

    // A child stretched over its parent.
    static Engine::GameObject& Stretched(Engine::GameObject& _parent, const std::string& _name);
    // A child of `_size` whose centre is at `_position` from the parent's centre.
    static Engine::GameObject& Centred(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                       Engine::Vector2 _position = {});
    // A full-size fill of that colour.
    static Engine::GameObject& Fill(Engine::GameObject& _parent, const std::string& _name, Engine::Color _color);
    // A panel box with its 1 px border.
    static Engine::GameObject& Panel(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                     Engine::Vector2 _position = {});
    static Engine::UIText& Text(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                Engine::Vector2 _position, float _fontSize, Engine::Color _color,
                                Engine::TextAlignment _alignment = Engine::TextAlignment::Center);
    // A button: an accent-bordered box with its label centred, tinted when hovered or selected.
    static UI::GenericButton& TextButton(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                      Engine::Vector2 _position, std::string_view _label,
                                      float _fontSize = BODY_SIZE);
    // A faint field of small stars over the parent, the same on every run.
    static void StarField(Engine::GameObject& _parent, Engine::Vector2 _area, int _count);
    // A round shape of that colour, `_size` across, centred at `_position` (a planet, a ring).
    static Engine::UIImage& Disc(Engine::GameObject& _parent, const std::string& _name, float _size,
                                 Engine::Vector2 _position, Engine::Color _color);
    // A full screen's "Canvas" child of `_owner`: scaled from 1280 x 720, taking pointers, over deep
    // space (which lets pointers through) and a star field of `_stars` stars.
    static Engine::GameObject& SpaceCanvas(Engine::GameObject& _owner, int _stars);
};

}  // namespace Velmora::RootView
