#include "fight/hud/HudDraw.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace Velmora::Fight {

Engine::GameObject& HudDraw::Rect(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchorMin,
                                  Engine::Vector2 _anchorMax, Engine::Vector2 _size,
                                  Engine::Vector2 _position, Engine::Vector2 _pivot) {
    Engine::GameObject& object = _parent.CreateChild(std::move(_name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.anchorMin = _anchorMin;
    rect.anchorMax = _anchorMax;
    rect.pivot = _pivot;
    rect.sizeDelta = _size;
    rect.SetAnchoredPosition(_position);
    return object;
}

Engine::GameObject& HudDraw::Fill(Engine::GameObject& _parent, std::string _name, float _inset) {
    return Rect(_parent, std::move(_name), {0, 0}, {1, 1}, {-2.0f * _inset, -2.0f * _inset});
}

Engine::UIImage& HudDraw::Image(Engine::GameObject& _object, Engine::Color _color, bool _raycast) {
    auto& image = _object.AddComponent<Engine::UIImage>();
    image.color = _color;
    image.raycastTarget = _raycast;
    return image;
}

Engine::UIText& HudDraw::Text(Engine::GameObject& _object, std::string_view _text, float _size,
                              Engine::Color _color, Engine::TextAlignment _alignment) {
    auto& text = _object.AddComponent<Engine::UIText>();
    text.SetText(_text);
    text.EditSettings().size = _size;
    text.EditSettings().alignment = _alignment;
    text.color = _color;
    return text;
}

Engine::RectTransform& HudDraw::RectOf(Engine::GameObject& _object) {
    return dynamic_cast<Engine::RectTransform&>(_object.transform());
}

}  // namespace Velmora::Fight
