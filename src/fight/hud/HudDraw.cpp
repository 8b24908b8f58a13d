/*
 * Puts HUD rectangles, images and text onto game objects. Rectangles and flat images are delegated
 * to FightWidgetKit, while text is assembled here from a UIText component. The helpers return
 * references to what they made, so calls can be nested: a new rectangle can go straight into Image
 * or Text.
 */
#include "fight/hud/HudDraw.h"

#include "fight/view/FightWidgetKit.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace Velmora::Fight {

// The rectangle helpers are the fight widgets' own; the HUD only adds images that may take the pointer.
Engine::GameObject& HudDraw::Rect(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchorMin,
                                  Engine::Vector2 _anchorMax, Engine::Vector2 _size,
                                  Engine::Vector2 _position, Engine::Vector2 _pivot) {
    return FightWidgetKit::Rect(_parent, std::move(_name), _anchorMin, _anchorMax, _size, _position, _pivot);
}

Engine::GameObject& HudDraw::Fill(Engine::GameObject& _parent, std::string _name, float _inset) {
    return FightWidgetKit::Fill(_parent, std::move(_name), _inset);
}

Engine::UIImage& HudDraw::Image(Engine::GameObject& _object, Engine::Color _color, bool _raycast) {
    Engine::UIImage& image = FightWidgetKit::Image(_object, _color);
    // The kit's Image takes no pointer flag, so it is set here on every call, overriding whatever
    // the kit left.
    image.raycastTarget = _raycast;
    return image;
}

Engine::UIText& HudDraw::Text(Engine::GameObject& _object, std::string_view _text, float _size,
                              Engine::Color _color, Engine::TextAlignment _alignment) {
    // Adds a component on each call, so later changes should go through the returned reference.
    auto& text = _object.AddComponent<Engine::UIText>();
    text.SetText(_text);
    text.EditSettings().size = _size;
    text.EditSettings().alignment = _alignment;
    text.color = _color;
    return text;
}

Engine::RectTransform& HudDraw::RectOf(Engine::GameObject& _object) { return FightWidgetKit::RectOf(_object); }

}  // namespace Velmora::Fight
