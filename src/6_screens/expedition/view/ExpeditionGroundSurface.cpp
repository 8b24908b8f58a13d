/*
 * Turns the expedition's ground into coloured triangles whenever the canvas asks for the mesh.
 * PopulateMesh picks an angular span wide enough for the frame, then works down from the horizon
 * row by row: SurfaceRow asks the ground for each corner's place and relief and chooses its tone,
 * and neighbouring rows are joined into quads. The two row buffers are scratch space that is
 * refilled before use, so nothing carries over between calls. Glow, ground and hologram are
 * appended in that order, which puts the hologram on top.
 */
#include "6_screens/expedition/view/ExpeditionGroundSurface.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionGround.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Expedition {

namespace {

using Widgets::Palette;

// The ground's tones: a dusty violet-grey, dark in the hollows and lighter on the heights, kept
// dim so that the route's dashes and stops stand out; the haze near the horizon.
constexpr Engine::Color LOW{0.066f, 0.070f, 0.110f, 1.0f};
constexpr Engine::Color HIGH{0.180f, 0.170f, 0.215f, 1.0f};
constexpr Engine::Color HAZE{0.110f, 0.190f, 0.300f, 1.0f};
constexpr float ATMOSPHERE_UNITS = 7.0f;
constexpr int HOLOGRAM_SEGMENTS = 64;
constexpr float TWO_PI = 6.28318530717959f;

// Linear in all four channels; _t is not clamped, so callers must keep it within 0 to 1.
Engine::Color Mix(Engine::Color _a, Engine::Color _b, float _t) {
    return {_a.r + (_b.r - _a.r) * _t, _a.g + (_b.g - _a.g) * _t, _a.b + (_b.b - _a.b) * _t,
            _a.a + (_b.a - _a.a) * _t};
}

// Points come in frame units and are only shifted by the rect's origin, never scaled, so the
// ground's frameSize has to match the rect for the picture to fill it.
void Triangle(std::vector<Engine::RenderVertex>& _out, const Engine::Rect& _rect, Engine::Vector2 _a,
              Engine::Color _ca, Engine::Vector2 _b, Engine::Color _cb, Engine::Vector2 _c,
              Engine::Color _cc) {
    _out.push_back({{_rect.x + _a.x, _rect.y + _a.y}, {0.0f, 0.0f}, _ca});
    _out.push_back({{_rect.x + _b.x, _rect.y + _b.y}, {0.0f, 0.0f}, _cb});
    _out.push_back({{_rect.x + _c.x, _rect.y + _c.y}, {0.0f, 0.0f}, _cc});
}

// A fan of 64 triangles, 192 vertices; the last segment ends at a full turn, which closes the
// circle.
void Disc(std::vector<Engine::RenderVertex>& _out, const Engine::Rect& _rect, Engine::Vector2 _centre,
          float _radius, Engine::Color _color) {
    for (int i = 0; i < HOLOGRAM_SEGMENTS; ++i) {
        const float a0 = TWO_PI * static_cast<float>(i) / HOLOGRAM_SEGMENTS;
        const float a1 = TWO_PI * static_cast<float>(i + 1) / HOLOGRAM_SEGMENTS;
        Triangle(_out, _rect, _centre, _color,
                 {_centre.x + _radius * std::cos(a0), _centre.y + _radius * std::sin(a0)}, _color,
                 {_centre.x + _radius * std::cos(a1), _centre.y + _radius * std::sin(a1)}, _color);
    }
}

}  // namespace

void ExpeditionGroundSurface::SurfaceRow(const ExpeditionGround& _ground, float _depth, float _firstAngle,
                                         float _angleStep, std::array<Corner, COLUMNS + 1>& _row) const {
    // Half a column to either side, so the slope below is the height difference across exactly one
    // column.
    const float slopeStep = _angleStep * 0.5f;
    // Squared further down so that it clears quickly: depth 0 mixes in 60 % of HAZE, depth 24
    // gives 0.5 and so 15 %, and from 48 on there is none.
    const float haze = std::max(0.0f, 1.0f - _depth / 48.0f);
    for (int i = 0; i <= COLUMNS; ++i) {
        const float angle = _firstAngle + _angleStep * static_cast<float>(i);
        const Engine::Vector2 uv = _ground.SurfaceUV(angle, _depth);
        const float height = _ground.Height(uv.x, uv.y);
        // Lit from the upper left: a rise to the right darkens, as a slope facing away.
        const Engine::Vector2 left = _ground.SurfaceUV(angle - slopeStep, _depth);
        const Engine::Vector2 right = _ground.SurfaceUV(angle + slopeStep, _depth);
        const float slope = _ground.Height(left.x, left.y) - _ground.Height(right.x, right.y);
        // Level ground of height 0.5 gets 0.475, and a left sample 0.1 higher than the right adds
        // 0.14. Steep relief can leave the 0 to 1 range, where Mix would overshoot LOW or HIGH.
        const float light = std::clamp(0.2f + 0.55f * height + 1.4f * slope, 0.0f, 1.0f);
        const Engine::Color tone = Mix(Mix(LOW, HIGH, light), HAZE, haze * haze * 0.6f);
        _row[static_cast<std::size_t>(i)] = {_ground.SurfacePoint(angle, _depth), tone};
    }
}

void ExpeditionGroundSurface::PopulateMesh(std::vector<Engine::RenderVertex>& out, const Engine::Rect& rect,
                                           Engine::Color tint) {
    const ExpeditionGround* shown = ground.Get();
    if (shown == nullptr) return;
    const ExpeditionGround& face = *shown;
    const float alpha = tint.a * face.colorAlpha;
    // Skips only the ground and its glow; the hologram further down is still drawn over a hidden
    // ground.
    if (alpha > 0.0f && face.rendererScale > 0.0f) {
        const Engine::Vector2 centre = face.PlanetCentre();
        const float radius = face.PlanetRadius();
        // The face spans the frame's width with a little to spare down to its bottom, where the
        // planet's radii have drawn closer, and reaches below its bottom corners.
        const float deepest = radius + centre.y + 40.0f;
        // The planet's radius at the lowest row, which lies 40 units under the frame's bottom edge
        // at the middle. It is kept at 1 or more because the next line divides by it.
        const float inner = std::max(1.0f, radius - deepest);
        // The lowest row decides the span, since a given angle covers the least width there: for a
        // 720-wide frame and an inner of 752, asin(376 / 752) gives 30 degrees to each side. The
        // cap at 1 keeps asin defined.
        const float halfAngle = std::asin(std::min(1.0f, (face.frameSize.x / 2.0f + 16.0f) / inner));
        const float angleStep = 2.0f * halfAngle / COLUMNS;
        const auto painted = [&](Engine::Color _color) {
            return Engine::Color{_color.r * tint.r, _color.g * tint.g, _color.b * tint.b, alpha};
        };
        SurfaceRow(face, 0.0f, -halfAngle, angleStep, upper);
        // The atmosphere: a glow above the horizon, fading outwards.
        const Engine::Color glow = painted(Palette::WithAlpha(Palette::ACCENT, 0.45f));
        // The same colour at zero alpha, so the gradient changes opacity alone and does not darken
        // on its way out.
        const Engine::Color clear{glow.r, glow.g, glow.b, 0.0f};
        const float lift = ATMOSPHERE_UNITS * face.rendererScale;
        for (int i = 0; i < COLUMNS; ++i) {
            const Engine::Vector2 a = upper[static_cast<std::size_t>(i)].position;
            const Engine::Vector2 b = upper[static_cast<std::size_t>(i + 1)].position;
            Triangle(out, rect, a, glow, b, glow, {b.x, b.y + lift}, clear);
            Triangle(out, rect, a, glow, {b.x, b.y + lift}, clear, {a.x, a.y + lift}, clear);
        }
        for (int row = 1; row <= ROWS; ++row) {
            // Rows close together near the horizon, where the ground is seen edge-on.
            const float t = static_cast<float>(row) / ROWS;
            // Of 12 rows, the first lies at 1/144 of the full depth, the sixth at a quarter and
            // the last at all of it.
            SurfaceRow(face, deepest * t * t, -halfAngle, angleStep, lower);
            for (int i = 0; i < COLUMNS; ++i) {
                const Corner& a = upper[static_cast<std::size_t>(i)];
                const Corner& b = upper[static_cast<std::size_t>(i + 1)];
                const Corner& c = lower[static_cast<std::size_t>(i + 1)];
                const Corner& d = lower[static_cast<std::size_t>(i)];
                Triangle(out, rect, a.position, painted(a.color), b.position, painted(b.color), c.position,
                         painted(c.color));
                Triangle(out, rect, a.position, painted(a.color), c.position, painted(c.color), d.position,
                         painted(d.color));
            }
            // The row just drawn is the next one's top edge, so shared corners are worked out once
            // and the quads meet without gaps.
            upper = lower;
        }
    }
    // The planet hologram on its way onto the ground: a disc and its lit limb, fading.
    const ExpeditionCentralPOI* planet = hologram.Get();
    if (planet == nullptr || planet->planetAlpha <= 0.0f || planet->planetLocalScale <= 0.0f) return;
    // The hologram's position counts from the frame's middle, the mesh from its corner: in a 720
    // by 240 frame a zero offset lands at (360, 120).
    const Engine::Vector2 middle{face.frameSize.x / 2.0f + planet->planetLocalPosition.x,
                                 face.frameSize.y / 2.0f + planet->planetLocalPosition.y};
    const float size = ExpeditionCentralPOI::PLANET_RADIUS * planet->planetLocalScale;
    const float fade = tint.a * planet->planetAlpha;
    Disc(out, rect, middle, size, {Palette::ACCENT.r, Palette::ACCENT.g, Palette::ACCENT.b, 0.18f * fade});
    Disc(out, rect, middle, size * 0.83f,
         {Palette::ACCENT.r, Palette::ACCENT.g, Palette::ACCENT.b, 0.4f * fade});
}

void ExpeditionGroundSurface::Register() {
    Engine::ComponentRegistry::Register<ExpeditionGroundSurface>("ExpeditionGroundSurface");
}

}  // namespace Velmora::Expedition
