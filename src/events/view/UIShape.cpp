#include "events/view/UIShape.h"

#include "engine/Rect.h"
#include "engine/RenderVertex.h"

#include <cmath>
#include <numbers>

namespace Velmora::Dialogs {

void UIShape::AddPolygon(std::vector<Engine::Vector2> _points, Engine::Color _color) {
    if (_points.size() < 3) return;
    polygons.push_back({std::move(_points), _color});
}

void UIShape::AddRect(Engine::Vector2 _min, Engine::Vector2 _size, Engine::Color _color) {
    AddPolygon(
        {_min, {_min.x, _min.y + _size.y}, {_min.x + _size.x, _min.y + _size.y}, {_min.x + _size.x, _min.y}},
        _color);
}

void UIShape::AddDisc(Engine::Vector2 _centre, float _radius, Engine::Color _color, int _segments) {
    std::vector<Engine::Vector2> points;
    points.reserve(static_cast<std::size_t>(_segments));
    for (int i = 0; i < _segments; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(_segments);
        points.push_back({_centre.x + _radius * std::cos(angle), _centre.y + _radius * std::sin(angle)});
    }
    AddPolygon(std::move(points), _color);
}

void UIShape::AddPolyline(const std::vector<Engine::Vector2>& _points, float _width, Engine::Color _color) {
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Engine::Vector2 a = _points[i];
        const Engine::Vector2 b = _points[i + 1];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f) continue;
        // Each segment runs half a width past its ends, so the joins close.
        const float ux = dx / length * _width * 0.5f;
        const float uy = dy / length * _width * 0.5f;
        const Engine::Vector2 n{-uy, ux};
        AddPolygon({{a.x - ux + n.x, a.y - uy + n.y},
                    {b.x + ux + n.x, b.y + uy + n.y},
                    {b.x + ux - n.x, b.y + uy - n.y},
                    {a.x - ux - n.x, a.y - uy - n.y}},
                   _color);
    }
}

void UIShape::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                           Engine::Color tint) {
    for (const Polygon& polygon : polygons) {
        const Engine::Color painted = Modulate(polygon.color, tint);
        const auto at = [&](Engine::Vector2 _p) {
            return Engine::RenderVertex{{rect.x + _p.x, rect.y + _p.y}, {0.0f, 0.0f}, painted};
        };
        for (std::size_t i = 1; i + 1 < polygon.points.size(); ++i) {
            out.push_back(at(polygon.points[0]));
            out.push_back(at(polygon.points[i]));
            out.push_back(at(polygon.points[i + 1]));
        }
    }
}

}  // namespace Velmora::Dialogs
