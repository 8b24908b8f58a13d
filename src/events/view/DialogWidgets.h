#pragma once

#include "engine/Color.h"
#include "engine/TextSettings.h"
#include "engine/Vector2.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
class RectTransform;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {

// Builds the dialog screens' pieces in the game's vector style: rect-transform children, flat
// fills, bordered panels and texts in the palette of the art direction.
class DialogWidgets {
public:
    static constexpr Engine::Color SPACE{0.043f, 0.063f, 0.125f, 1.0f};      // #0B1020
    static constexpr Engine::Color PANEL{0.078f, 0.106f, 0.176f, 0.92f};     // #141B2D
    static constexpr Engine::Color BORDER{0.165f, 0.208f, 0.314f, 1.0f};     // #2A3550
    static constexpr Engine::Color TEXT{0.910f, 0.925f, 0.957f, 1.0f};       // #E8ECF4
    static constexpr Engine::Color SECONDARY{0.604f, 0.651f, 0.749f, 1.0f};  // #9AA6BF
    static constexpr Engine::Color ACCENT{0.239f, 0.647f, 1.0f, 1.0f};       // #3DA5FF
    static constexpr Engine::Color ALLIED{0.357f, 0.820f, 0.545f, 1.0f};     // #5BD18B
    static constexpr Engine::Color ENEMY{1.0f, 0.353f, 0.306f, 1.0f};        // #FF5A4E
    static constexpr Engine::Color NEUTRAL{0.541f, 0.576f, 0.651f, 1.0f};    // #8A93A6
    static constexpr Engine::Color WARNING{1.0f, 0.690f, 0.125f, 1.0f};      // #FFB020

    static constexpr float TITLE_SIZE = 32.0f;
    static constexpr float BODY_SIZE = 18.0f;
    static constexpr float SMALL_SIZE = 14.0f;

    static Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
        return {_color.r, _color.g, _color.b, _alpha};
    }
    static Engine::RectTransform& Rect(Engine::GameObject& _object);
    static Engine::GameObject& Stretched(Engine::GameObject& _parent, const std::string& _name);
    // A child of `_size` hung at `_anchor` of its parent (0..1 both ways), its pivot at `_pivot`.
    static Engine::GameObject& Placed(Engine::GameObject& _parent, const std::string& _name,
                                      Engine::Vector2 _anchor, Engine::Vector2 _pivot, Engine::Vector2 _size,
                                      Engine::Vector2 _position = {});
    static Engine::GameObject& Centred(Engine::GameObject& _parent, const std::string& _name,
                                       Engine::Vector2 _size, Engine::Vector2 _position = {});
    static Engine::GameObject& Fill(Engine::GameObject& _parent, const std::string& _name,
                                    Engine::Color _color);
    // A bordered panel filling the object; the inside is returned.
    static Engine::GameObject& PanelOn(Engine::GameObject& _object, Engine::Color _border = BORDER,
                                       Engine::Color _inside = PANEL);
    static Engine::UIText& TextOn(Engine::GameObject& _object, float _fontSize, Engine::Color _color,
                                  Engine::TextAlignment _alignment = Engine::TextAlignment::Left);
    // A faint field of small stars over the parent, the same on every run.
    static void StarField(Engine::GameObject& _parent, Engine::Vector2 _area, int _count);
};

}  // namespace Velmora::Dialogs
