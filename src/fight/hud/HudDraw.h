#pragma once

#include "engine/Color.h"
#include "engine/TextSettings.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// Builds the HUD's vector pieces in code: rectangles hung on their parent by anchors, flat
// images and text runs, in the HUD's sizes (body 18 px, small 14 px).
class HudDraw {
public:
    // A child rectangle: anchors, size and anchored position; pivot at `_pivot`.
    static Engine::GameObject& Rect(Engine::GameObject& _parent, std::string _name,
                                    Engine::Vector2 _anchorMin, Engine::Vector2 _anchorMax,
                                    Engine::Vector2 _size, Engine::Vector2 _position = {},
                                    Engine::Vector2 _pivot = {0.5f, 0.5f});
    // A child stretched over its parent, inset by `_inset` on every side.
    static Engine::GameObject& Fill(Engine::GameObject& _parent, std::string _name, float _inset = 0.0f);
    static Engine::UIImage& Image(Engine::GameObject& _object, Engine::Color _color, bool _raycast = false);
    static Engine::UIText& Text(Engine::GameObject& _object, std::string_view _text, float _size,
                                Engine::Color _color,
                                Engine::TextAlignment _alignment = Engine::TextAlignment::Center);
    static Engine::RectTransform& RectOf(Engine::GameObject& _object);
};

}  // namespace Velmora::Fight
