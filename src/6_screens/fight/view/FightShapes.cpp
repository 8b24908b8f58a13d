/*
 * Supplies the flat building blocks of the fight's pictures: point lists around the local origin
 * with z at 0, fill and stroke styles, and child objects that carry a ready renderer. The styles
 * are white and set only alpha and width, which leaves the colour to the renderer, as
 * EffectRingViz does with its ring. The returned references point to components of the new child,
 * so they must not be used after that object is gone.
 */
#include "6_screens/fight/view/FightShapes.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/ui/ColorPalette.h"

#include <cmath>
#include <numbers>

namespace Velmora::Fight {

// The configuration's colours win; the built-in palette answers while no configuration is
// available.
Engine::Color FightShapes::Palette(std::string_view _name) {
    if (const Velmora::Configuration* configuration = GameConfig::Configuration()) {
        return configuration->ColorsConfiguration().GetByName(_name);
    }
    return UI::ColorPalette::GetByName(_name);
}

std::vector<Engine::Vector3> FightShapes::Hexagon(float _radius) {
    std::vector<Engine::Vector3> points;
    points.reserve(6);
    for (int i = 0; i < 6; ++i) {
        // Corners lie at 30, 90, 150 degrees and so on, so one points straight up. With a radius
        // of 1 the first is about (0.87, 0.5), and the hexagon is about 1.73 wide and 2 high.
        const float angle = (30.0f + 60.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        points.push_back({std::cos(angle) * _radius, std::sin(angle) * _radius, 0.0f});
    }
    return points;
}

std::vector<Engine::Vector3> FightShapes::RoundedBlock(float _width, float _height, float _corner) {
    const float w = _width * 0.5f;
    const float h = _height * 0.5f;
    // A corner larger than half the shorter side would make the edges cross, so it is cut down: a
    // 4 by 2 block asked for a corner of 3 gets 1.
    const float c = std::min(_corner, std::min(w, h));
    // Each corner is one straight cut between two points, not an arc. For a 4 by 2 block with a
    // corner of 0.5 the bottom edge runs from (-1.5, -1) to (1.5, -1).
    return {{-w + c, -h, 0.0f}, {w - c, -h, 0.0f}, {w, -h + c, 0.0f}, {w, h - c, 0.0f},
            {w - c, h, 0.0f},   {-w + c, h, 0.0f}, {-w, h - c, 0.0f}, {-w, -h + c, 0.0f}};
}

std::vector<Engine::Vector3> FightShapes::Polygon(int _sides, float _radius) {
    std::vector<Engine::Vector3> points;
    // Fewer than three sides can't enclose an area, so a smaller count gives a triangle.
    const int sides = std::max(3, _sides);
    points.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        // The 0.5 puts the first corner straight up, and the rest follow counter-clockwise: a
        // triangle has them at 90, 210 and 330 degrees.
        const float angle =
            std::numbers::pi_v<float> * (0.5f + 2.0f * static_cast<float>(i) / static_cast<float>(sides));
        points.push_back({std::cos(angle) * _radius, std::sin(angle) * _radius, 0.0f});
    }
    return points;
}

std::vector<Engine::Vector3> FightShapes::Hull(float _size) {
    const float s = _size;
    // The nose points up the y axis and the third point notches the tail. The hull is _size long,
    // from 0.6 to -0.4 of it, and 0.84 of it wide.
    return {{0.0f, 0.6f * s, 0.0f},
            {0.42f * s, -0.4f * s, 0.0f},
            {0.0f, -0.18f * s, 0.0f},
            {-0.42f * s, -0.4f * s, 0.0f}};
}

Engine::VectorShapeStyle FightShapes::Fill(float _alpha) {
    Engine::VectorShapeStyle style;
    style.filled = true;
    style.fillColor = {1.0f, 1.0f, 1.0f, _alpha};
    style.stroked = false;
    return style;
}

Engine::VectorShapeStyle FightShapes::Stroke(float _width, float _alpha) {
    Engine::VectorShapeStyle style;
    style.filled = false;
    style.stroked = true;
    style.strokeColor = {1.0f, 1.0f, 1.0f, _alpha};
    style.strokeWidth = _width;
    return style;
}

Engine::VectorShapeStyle FightShapes::FillAndStroke(float _fillAlpha, float _width) {
    // Only the fill's alpha can be chosen here; the stroke takes the default alpha of Stroke.
    Engine::VectorShapeStyle style = Stroke(_width);
    style.filled = true;
    style.fillColor = {1.0f, 1.0f, 1.0f, _fillAlpha};
    return style;
}

Engine::VectorShapeRenderer& FightShapes::Outline(Engine::GameObject& _parent, const char* _name,
                                                  std::vector<Engine::Vector3> _points,
                                                  Engine::VectorShapeStyle _style, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    // The polyline is closed, so the points shouldn't repeat the first one at the end.
    renderer.Add(Engine::VectorShape::Polyline(std::move(_points), true, _style));
    renderer.sortingOrder = _order;
    return renderer;
}

Engine::VectorShapeRenderer& FightShapes::Disc(Engine::GameObject& _parent, const char* _name, float _radius,
                                               Engine::VectorShapeStyle _style, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    renderer.Add(Engine::VectorShape::Disc({}, _radius, _style));
    renderer.sortingOrder = _order;
    return renderer;
}

Engine::VectorShapeRenderer& FightShapes::Line(Engine::GameObject& _parent, const char* _name, int _count,
                                               float _width, int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& renderer = object.AddComponent<Engine::VectorShapeRenderer>();
    // The points are only placeholders, at least two of them; the line has no length until the
    // caller places them.
    renderer.Add(Engine::VectorShape::Polyline(
        std::vector<Engine::Vector3>(static_cast<std::size_t>(std::max(2, _count))), false, Stroke(_width)));
    renderer.sortingOrder = _order;
    return renderer;
}

Engine::TextRenderer& FightShapes::Label(Engine::GameObject& _parent, const char* _name, float _size,
                                         int _order) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& text = object.AddComponent<Engine::TextRenderer>();
    Engine::TextSettings& settings = text.EditSettings();
    // _size is in world units, while the text settings count pixels: at 100 pixels per unit, a
    // size of 0.5 becomes 50.
    settings.size = _size * text.pixelsPerUnit;
    settings.color = {1.0f, 1.0f, 1.0f, 1.0f};
    settings.alignment = Engine::TextAlignment::Center;
    settings.wrap = false;
    text.sortingOrder = _order;
    return text;
}

}  // namespace Velmora::Fight
