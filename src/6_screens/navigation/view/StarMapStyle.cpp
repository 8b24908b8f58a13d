/*
 * Builds the small drawable pieces of the star map and picks their colours and sizes. Each builder
 * creates a named child under the given parent, adds one renderer to it, sets its sorting order
 * and returns that renderer for further changes. Disc and Ring put their colour on the renderer,
 * the same field Tint writes and TintOf reads, so they can be recoloured later without rebuilding
 * the shape.
 */
#include "6_screens/navigation/view/StarMapStyle.h"

#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "2_rules/navigation/SystemType.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShape.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <algorithm>

namespace Velmora::Navigation {

using Widgets::Palette;

Engine::Color StarMapStyle::AlertColor(NavigationAlertLevel _level) {
    return NavigationThreatLevelExtensions::GetColor(_level);
}

// Nothing is clamped: a channel of 0.6 scaled by 2 becomes 1.2, so factors above 1 can leave the 0
// to 1 range.
Engine::Color StarMapStyle::Scaled(Engine::Color _color, float _factor) {
    return Engine::Color{_color.r * _factor, _color.g * _factor, _color.b * _factor, _color.a};
}

// Entry and exit systems get the larger star; a value outside the listed kinds falls through to
// 0.14, like a normal one.
float StarMapStyle::SystemRadius(SystemType _type) {
    switch (_type) {
        case SystemType::Enter:
        case SystemType::Exit:
            return 0.24f;
        case SystemType::Normal:
            break;
    }
    return 0.14f;
}

Engine::VectorShapeRenderer& StarMapStyle::Disc(Engine::GameObject& _parent, const char* _name, float _radius,
                                                Engine::Color _color, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.filled = true;
    style.stroked = false;
    // The shape is centred on the child's own origin, so moving the child places the disc.
    renderer.Add(Engine::VectorShape::Disc({}, _radius, style));
    renderer.color = _color;
    renderer.sortingOrder = _order;
    return renderer;
}

Engine::VectorShapeRenderer& StarMapStyle::Ring(Engine::GameObject& _parent, const char* _name, float _radius,
                                                float _width, Engine::Color _color, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.filled = false;
    style.stroked = true;
    style.strokeWidth = _width;
    // A ring is a disc shape with its fill off and its stroke on; _width is the stroke's thickness
    // in world units, not a second radius.
    renderer.Add(Engine::VectorShape::Disc({}, _radius, style));
    renderer.color = _color;
    renderer.sortingOrder = _order;
    return renderer;
}

Engine::VectorShapeRenderer& StarMapStyle::Panel(Engine::GameObject& _parent, const char* _name, float _width,
                                                 float _height, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    Engine::VectorShapeStyle style;
    style.filled = true;
    // Unlike Disc and Ring, a panel carries its two colours in the shape's style, because fill and
    // border differ; the renderer's own colour keeps its default.
    style.fillColor = Palette::PANEL;
    style.stroked = true;
    style.strokeColor = Palette::BORDER;
    // At 72 pixels per unit this is 0.014 * 72, about 1 pixel.
    style.strokeWidth = 0.014f;
    renderer.Add(Engine::VectorShape::Rectangle({}, _width, _height, style));
    renderer.sortingOrder = _order;
    return renderer;
}

Engine::TextRenderer& StarMapStyle::Text(Engine::GameObject& _parent, const char* _name,
                                         Engine::Vector3 _position, float _size, Engine::Color _color,
                                         Engine::TextAlignment _alignment, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    object.transform().SetLocalPosition(_position);
    auto& text = object.AddComponent<Engine::TextRenderer>();
    text.pixelsPerUnit = TEXT_PIXELS_PER_UNIT;
    // Edits go straight into the renderer's settings. A requested size of 13 is raised to 14,
    // while 30 stays 30.
    Engine::TextSettings& settings = text.EditSettings();
    // No text of the map is drawn below the smallest size of the art direction.
    settings.size = std::max(_size, MIN_TEXT_SIZE);
    settings.color = _color;
    settings.alignment = _alignment;
    // Lines are not broken to a width, so a long string runs on and the caller must leave room for
    // it.
    settings.wrap = false;
    text.sortingOrder = _order;
    return text;
}

void StarMapStyle::Tint(Engine::VectorShapeRenderer& _renderer, Engine::Color _color) {
    _renderer.color = _color;
}

Engine::Color StarMapStyle::TintOf(const Engine::VectorShapeRenderer& _renderer) {
    return _renderer.color;
}

}  // namespace Velmora::Navigation
