#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/engine/VectorShape.h"

#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class VectorShapeRenderer;
class TextRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// The vector kit of the fight views: pointy-top hexagons, rounded blocks, hulls, rings and dots,
// each a renderer on a child object. Shapes are drawn white and tinted by their renderer's colour,
// so a view recolours them by setting that colour only.
class FightShapes {
public:
    // The six corners of a pointy-top hexagon of that radius around the origin.
    static std::vector<Engine::Vector3> Hexagon(float _radius);
    // A closed outline of a rectangle with cut corners.
    static std::vector<Engine::Vector3> RoundedBlock(float _width, float _height, float _corner);
    // A regular polygon of `_sides` corners, the first pointing up.
    static std::vector<Engine::Vector3> Polygon(int _sides, float _radius);
    // A chevron hull pointing up (+Y), `_size` from nose to tail.
    static std::vector<Engine::Vector3> Hull(float _size);

    static Engine::VectorShapeStyle Fill(float _alpha = 1.0f);
    static Engine::VectorShapeStyle Stroke(float _width, float _alpha = 1.0f);
    static Engine::VectorShapeStyle FillAndStroke(float _fillAlpha, float _width);

    // A child object named `_name` under `_parent` carrying a renderer of one closed polyline.
    static Engine::VectorShapeRenderer& Outline(Engine::GameObject& _parent, const char* _name,
                                                std::vector<Engine::Vector3> _points,
                                                Engine::VectorShapeStyle _style, int _order);
    static Engine::VectorShapeRenderer& Disc(Engine::GameObject& _parent, const char* _name, float _radius,
                                             Engine::VectorShapeStyle _style, int _order);
    // An open polyline of `_count` points, all at the origin until set.
    static Engine::VectorShapeRenderer& Line(Engine::GameObject& _parent, const char* _name, int _count,
                                             float _width, int _order);
    static Engine::TextRenderer& Label(Engine::GameObject& _parent, const char* _name, float _size,
                                       int _order);

    // A named colour of the game's colours configuration (the toolkit's palette when there is none).
    static Engine::Color Palette(std::string_view _name);

    static Engine::Color WithAlpha(Engine::Color _color, float _alpha) {
        _color.a = _alpha;
        return _color;
    }
    // Red, green and blue times (1 - `_amount`), alpha kept.
    static Engine::Color Darken(Engine::Color _color, float _amount) {
        return {_color.r * (1.0f - _amount), _color.g * (1.0f - _amount), _color.b * (1.0f - _amount),
                _color.a};
    }
    static bool SameColor(const Engine::Color& _a, const Engine::Color& _b) {
        return _a.r == _b.r && _a.g == _b.g && _a.b == _b.b && _a.a == _b.a;
    }

    // Sorting orders of the fight's layers, bottom up.
    static constexpr int ORDER_CELL_BG = 0;
    static constexpr int ORDER_CELL = 1;
    static constexpr int ORDER_PATH = 4;
    static constexpr int ORDER_PART = 6;
    static constexpr int ORDER_UNIT = 8;
    static constexpr int ORDER_SHIP = 10;
    static constexpr int ORDER_SHIELD = 12;
    static constexpr int ORDER_PROJECTILE = 14;
    static constexpr int ORDER_EFFECT = 16;
    static constexpr int ORDER_LABEL = 18;
};

}  // namespace Velmora::Fight
