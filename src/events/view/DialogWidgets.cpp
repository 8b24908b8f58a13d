/*
 * Builds the plain pieces of dialog screens in code: child objects with a rect transform,
 * stretched or placed, that then receive images or text. The other helpers build on Stretched and
 * Placed, which create the child and set its anchors.
 */
#include "events/view/DialogWidgets.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <cmath>

namespace Velmora::Dialogs {

// The cast is unchecked, so the object must already have a RectTransform, as those made by
// Stretched and Placed do.
Engine::RectTransform& DialogWidgets::Rect(Engine::GameObject& _object) {
    return static_cast<Engine::RectTransform&>(_object.transform());
}

Engine::GameObject& DialogWidgets::Stretched(Engine::GameObject& _parent, const std::string& _name) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the size is a difference from the parent's size;
    // zero means the same size, also after the parent resizes.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return object;
}

Engine::GameObject& DialogWidgets::Placed(Engine::GameObject& _parent, const std::string& _name,
                                          Engine::Vector2 _anchor, Engine::Vector2 _pivot,
                                          Engine::Vector2 _size, Engine::Vector2 _position) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin(_anchor);
    // Both anchors on one point make the size delta the actual size, independent of the parent's.
    rect.SetAnchorMax(_anchor);
    rect.SetPivot(_pivot);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_position);
    return object;
}

Engine::GameObject& DialogWidgets::Centred(Engine::GameObject& _parent, const std::string& _name,
                                           Engine::Vector2 _size, Engine::Vector2 _position) {
    return Placed(_parent, _name, {0.5f, 0.5f}, {0.5f, 0.5f}, _size, _position);
}

Engine::GameObject& DialogWidgets::Fill(Engine::GameObject& _parent, const std::string& _name,
                                        Engine::Color _color) {
    Engine::GameObject& object = Stretched(_parent, _name);
    object.AddComponent<Engine::UIImage>().color = _color;
    return object;
}

Engine::GameObject& DialogWidgets::PanelOn(Engine::GameObject& _object, Engine::Color _border,
                                           Engine::Color _inside) {
    _object.AddComponent<Engine::UIImage>().color = _border;
    Engine::GameObject& inside = Stretched(_object, "Inside");
    // Two units less than the parent on each axis, so the border colour behind stays visible as a
    // frame. Content belongs on the returned inner object, over both images.
    Rect(inside).SetSizeDelta({-2, -2});
    inside.AddComponent<Engine::UIImage>().color = _inside;
    return inside;
}

Engine::UIText& DialogWidgets::TextOn(Engine::GameObject& _object, float _fontSize, Engine::Color _color,
                                      Engine::TextAlignment _alignment) {
    auto& text = _object.AddComponent<Engine::UIText>();
    // EditSettings marks the picture stale, so these writes are picked up at the next draw.
    Engine::TextSettings& settings = text.EditSettings();
    settings.size = _fontSize;
    settings.color = _color;
    settings.alignment = _alignment;
    settings.wrap = true;
    return text;
}

// Spreads the stars by fixed formulas instead of random numbers, so the same area and count give
// the same sky. A count of zero skips the loop and with it the division by the count.
void DialogWidgets::StarField(Engine::GameObject& _parent, Engine::Vector2 _area, int _count) {
    constexpr float kGolden = 0.6180339887f;
    for (int i = 0; i < _count; ++i) {
        // Stepping by the golden ratio's fraction keeps successive stars apart across the width:
        // 0.5, 0.118, 0.736.
        const float u = std::fmod(0.5f + static_cast<float>(i) * kGolden, 1.0f);
        const float v = (static_cast<float>(i) + 0.5f) / static_cast<float>(_count);
        const float size = (i % 3 == 0) ? 2.0f : 1.0f;
        // Opacity varies from 0.4 to just under 0.8.
        const float alpha = 0.4f + 0.4f * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        // Offsets run from the parent's centre. Star 1 of 10 in a 1000 by 500 area has u = 0.118
        // and v = 0.15, whose sevenfold wraps to 0.05, so it lands at about (-382, -225).
        Engine::GameObject& star =
            Centred(_parent, "Star", {size, size},
                    {(u - 0.5f) * _area.x, (std::fmod(v * 7.0f, 1.0f) - 0.5f) * _area.y});
        star.AddComponent<Engine::UIImage>().color = WithAlpha(TEXT, alpha);
    }
}

}  // namespace Velmora::Dialogs
