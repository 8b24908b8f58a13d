/*
 * Draws the space scene's props, its star field and the picture of it behind the bridge glass.
 * Props and stars turn their fields into vector shapes once, when they awake, on a renderer they
 * reuse or add, so the fields have to be read before that. The backdrop draws no shapes: it asks
 * the loaded star system for its texture at every late update and hides itself when there is none.
 */
#include "6_screens/space/SpaceProp.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "6_screens/space/StellarSystemController.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Velmora::Space {

namespace {

using V = Engine::Vector3;

// A width of 0 switches the stroke off, and the stroke colour then plays no part; that is why
// borderless shapes pass an empty one.
Engine::VectorShapeStyle Filled(Engine::Color _fill, Engine::Color _stroke, float _width) {
    Engine::VectorShapeStyle style;
    style.filled = true;
    style.fillColor = _fill;
    style.stroked = _width > 0.0f;
    style.strokeColor = _stroke;
    style.strokeWidth = _width;
    return style;
}

// Scales the three colour channels and keeps alpha, so a translucent colour stays as translucent.
Engine::Color Darker(Engine::Color _c, float _f) {
    return {_c.r * _f, _c.g * _f, _c.b * _f, _c.a};
}

// Draws a hull seen from above with its bow towards +x, every measure a share of the length so
// that one drawing serves all sizes. A length of 70 gives w = 15.4: the stern corners lie at x =
// -35, y = ±15.4, the nose at x = 35, and the stern is notched inwards to x = -28.
void Ship(Engine::VectorShapeRenderer& _r, Engine::Color _hull, Engine::Color _accent, float _length) {
    const float w = _length * 0.22f;
    _r.Add(Engine::VectorShape::Polyline({{-_length * 0.5f, -w, 0.0f},
                                          {_length * 0.3f, -w * 0.8f, 0.0f},
                                          {_length * 0.5f, 0.0f, 0.0f},
                                          {_length * 0.3f, w * 0.8f, 0.0f},
                                          {-_length * 0.5f, w, 0.0f},
                                          {-_length * 0.4f, 0.0f, 0.0f}},
                                         true, Filled(_hull, Darker(_hull, 0.6f), _length * 0.01f)));
    _r.Add(Engine::VectorShape::Rectangle({-_length * 0.1f, 0.0f, 0.0f}, _length * 0.34f, w * 0.6f,
                                          Filled(Darker(_hull, 0.7f), _accent, _length * 0.008f)));
    _r.Add(
        Engine::VectorShape::Disc({_length * 0.22f, 0.0f, 0.0f}, w * 0.22f, Filled(_accent, _accent, 0.0f)));
    // The two engine glows sit just inside the stern corners, mirrored about the long axis: for a
    // length of 70 at x = -32.9, y = ±7.7.
    _r.Add(Engine::VectorShape::Disc({-_length * 0.47f, w * 0.5f, 0.0f}, w * 0.16f,
                                     Filled({1.0f, 0.69f, 0.13f, 0.9f}, {}, 0.0f)));
    _r.Add(Engine::VectorShape::Disc({-_length * 0.47f, -w * 0.5f, 0.0f}, w * 0.16f,
                                     Filled({1.0f, 0.69f, 0.13f, 0.9f}, {}, 0.0f)));
}

}  // namespace

// Only stores the values. Once Build has run, reading another kind or colour leaves the drawn
// shapes as they are.
void SpaceProp::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("kind", kind);
    Engine::RenderFields::ReadColor(_fields, "color", color);
    Engine::RenderFields::ReadColor(_fields, "accent", accent);
}

// Runs once per object, so an explicit call before Awake does the work and Awake then returns at
// once. Shapes already on the renderer are cleared first, so the prop's drawing replaces them
// instead of adding to them. A new kind needs its branch here, or it ends in the fallback at the
// bottom.
void SpaceProp::Build() {
    if (built) return;
    built = true;
    auto* renderer = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    if (renderer == nullptr) renderer = &gameObject().AddComponent<Engine::VectorShapeRenderer>();
    renderer->ClearShapes();
    Engine::VectorShapeRenderer& r = *renderer;
    const Engine::Color hull = color;
    const Engine::Color dark = Darker(color, 0.55f);
    // Three kinds share this body: a bar reaching x = ±13, a hub of two discs, and end panels
    // centred on ±15 and 4 wide, so that they start exactly where the bar stops.
    if (kind == "station" || kind == "depot" || kind == "mecano") {
        r.Add(Engine::VectorShape::Rectangle({}, 26.0f, 3.0f, Filled(dark, hull, 0.3f)));
        r.Add(Engine::VectorShape::Disc({}, 9.0f, Filled(hull, dark, 0.5f)));
        r.Add(Engine::VectorShape::Disc({}, 5.0f, Filled(dark, accent, 0.4f)));
        r.Add(Engine::VectorShape::Rectangle({-15.0f, 0.0f, 0.0f}, 4.0f, 10.0f, Filled(accent, hull, 0.2f)));
        r.Add(Engine::VectorShape::Rectangle({15.0f, 0.0f, 0.0f}, 4.0f, 10.0f, Filled(accent, hull, 0.2f)));
        // The extras tell the kinds apart: a depot hangs a block below the hub, a mecano carries a
        // disc above it, and a plain station has neither.
        if (kind == "depot")
            r.Add(Engine::VectorShape::Rectangle({0.0f, -11.0f, 0.0f}, 8.0f, 4.0f, Filled(hull, dark, 0.3f)));
        if (kind == "mecano")
            r.Add(Engine::VectorShape::Disc({0.0f, 11.0f, 0.0f}, 3.0f, Filled(hull, dark, 0.3f)));
    } else if (kind == "beacon") {
        r.Add(Engine::VectorShape::Polyline(
            {{0.0f, 8.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {0.0f, -8.0f, 0.0f}, {-4.0f, 0.0f, 0.0f}}, true,
            Filled(hull, dark, 0.3f)));
        r.Add(Engine::VectorShape::Disc({0.0f, 0.0f, 0.0f}, 1.8f,
                                        Filled({1.0f, 0.69f, 0.13f, 1.0f}, {}, 0.0f)));
        r.Add(Engine::VectorShape::Line({0.0f, 8.0f, 0.0f}, {0.0f, 13.0f, 0.0f}, Filled(hull, hull, 0.3f)));
    } else if (kind == "containers") {
        // Four boxes at x = -9, -3, 3 and 9, each 5 wide, which leaves a gap of 1 between
        // neighbours. Even ones are raised by 1.5 and drawn in the hull colour, odd ones lowered
        // by 1.5 and darker.
        for (int i = 0; i < 4; ++i) {
            const float x = -9.0f + 6.0f * static_cast<float>(i);
            const float y = (i % 2 == 0) ? 1.5f : -1.5f;
            r.Add(Engine::VectorShape::Rectangle({x, y, 0.0f}, 5.0f, 3.5f,
                                                 Filled(i % 2 == 0 ? hull : dark, accent, 0.2f)));
        }
    } else if (kind == "satellite" || kind == "neonfactory") {
        // Each panel is 12 wide around x = ±10, so its inner edge at ±4 meets the rim of the
        // central disc of radius 4.
        r.Add(Engine::VectorShape::Rectangle({-10.0f, 0.0f, 0.0f}, 12.0f, 5.0f,
                                             Filled(Darker(accent, 0.5f), accent, 0.25f)));
        r.Add(Engine::VectorShape::Rectangle({10.0f, 0.0f, 0.0f}, 12.0f, 5.0f,
                                             Filled(Darker(accent, 0.5f), accent, 0.25f)));
        r.Add(Engine::VectorShape::Disc({}, 4.0f, Filled(hull, dark, 0.4f)));
    } else if (kind == "neoncube") {
        // The factory's fuel, on a child of its own so that its animation drains it alone.
        r.Add(Engine::VectorShape::Disc(
            {}, 7.0f, Filled({0.36f, 0.82f, 0.55f, 0.25f}, {0.36f, 0.82f, 0.55f, 0.8f}, 0.3f)));
    } else if (kind == "omniforge") {
        r.Add(Engine::VectorShape::Polyline({{0.0f, 10.0f, 0.0f},
                                             {9.0f, 5.0f, 0.0f},
                                             {9.0f, -5.0f, 0.0f},
                                             {0.0f, -10.0f, 0.0f},
                                             {-9.0f, -5.0f, 0.0f},
                                             {-9.0f, 5.0f, 0.0f}},
                                            true, Filled(hull, dark, 0.4f)));
        r.Add(Engine::VectorShape::Disc(
            {}, 4.0f, Filled({1.0f, 0.69f, 0.13f, 0.9f}, {1.0f, 0.69f, 0.13f, 1.0f}, 0.3f)));
    } else if (kind == "forge-core") {
        // Has the same radius as the disc in the middle of the "omniforge" hexagon, so the two
        // coincide when they share a centre and scale.
        r.Add(Engine::VectorShape::Disc(
            {}, 4.0f, Filled({1.0f, 0.69f, 0.13f, 0.35f}, {1.0f, 0.78f, 0.35f, 1.0f}, 0.4f)));
        r.Add(Engine::VectorShape::Disc({}, 1.6f, Filled({1.0f, 0.85f, 0.55f, 1.0f}, {}, 0.0f)));
    } else if (kind == "folder") {
        // The folder's rings, one unit across; the folder's animation turns and grows them.
        r.Add(Engine::VectorShape::Disc({}, 1.0f, Filled({0.24f, 0.65f, 1.0f, 0.12f}, accent, 0.035f)));
        // The two outer arcs cover 140° each and leave gaps of 40° at the left and right. The gaps
        // make the turning visible, since a closed circle looks the same at every angle.
        r.Add(Engine::VectorShape::Arc({}, 0.78f, 20.0f, 160.0f, Filled({}, accent, 0.05f)));
        r.Add(Engine::VectorShape::Arc({}, 0.78f, 200.0f, 340.0f, Filled({}, accent, 0.05f)));
        r.Add(Engine::VectorShape::Arc({}, 0.56f, 100.0f, 260.0f,
                                       Filled({}, {0.82f, 0.92f, 1.0f, 1.0f}, 0.04f)));
    } else if (kind == "folder-sun") {
        // The white sun a folder sleeps in, one unit across, its glow in rings.
        for (int i = 4; i > 0; --i) {
            // The radii run 2.2, 1.9, 1.6, 1.3. The discs overlap, so their faint fills add up
            // towards the middle: one layer beyond 1.9, all four just outside the white disc of
            // radius 1.
            const float ring = 1.0f + 0.3f * static_cast<float>(i);
            r.Add(Engine::VectorShape::Disc({}, ring, Filled({0.85f, 0.92f, 1.0f, 0.07f}, {}, 0.0f)));
        }
        r.Add(Engine::VectorShape::Disc(
            {}, 1.0f, Filled({0.94f, 0.97f, 1.0f, 1.0f}, {0.75f, 0.85f, 1.0f, 1.0f}, 0.03f)));
    } else if (kind == "folder-core") {
        r.Add(Engine::VectorShape::Disc({}, 0.34f,
                                        Filled({0.82f, 0.92f, 1.0f, 0.9f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.03f)));
    } else if (kind == "shuttle") {
        // Nose up: the shuttle turns its up axis along its flight.
        r.Add(Engine::VectorShape::Polyline(
            {{0.0f, 6.0f, 0.0f}, {2.4f, -3.0f, 0.0f}, {0.0f, -1.8f, 0.0f}, {-2.4f, -3.0f, 0.0f}}, true,
            Filled(hull, dark, 0.25f)));
        r.Add(Engine::VectorShape::Disc({0.0f, -3.4f, 0.0f}, 0.9f,
                                        Filled({1.0f, 0.69f, 0.13f, 0.9f}, {}, 0.0f)));
    } else if (kind == "shuttle-landing") {
        r.Add(Engine::VectorShape::Disc(
            {}, 6.0f, Filled({1.0f, 0.69f, 0.13f, 0.25f}, {1.0f, 0.78f, 0.35f, 0.9f}, 0.4f)));
    } else if (kind == "explosion-core") {
        // A battleship's last blast, scaled by its animation.
        r.Add(Engine::VectorShape::Disc({}, 34.0f,
                                        Filled({1.0f, 0.78f, 0.35f, 0.55f}, {1.0f, 0.9f, 0.6f, 1.0f}, 1.5f)));
        r.Add(Engine::VectorShape::Disc({}, 18.0f, Filled({1.0f, 0.97f, 0.88f, 1.0f}, {}, 0.0f)));
    } else if (kind == "explosion-shock") {
        r.Add(Engine::VectorShape::Disc(
            {}, 46.0f, Filled({1.0f, 0.69f, 0.13f, 0.12f}, {1.0f, 0.78f, 0.35f, 0.9f}, 1.2f)));
    } else if (kind == "battleship") {
        // The colours are fixed here, so the prop's own colour and accent fields have no effect on
        // a battleship.
        Ship(r, {0.55f, 0.33f, 0.32f, 1.0f}, {1.0f, 0.35f, 0.31f, 1.0f}, 70.0f);
    } else if (kind == "label-registry") {
        // A civilian hull's painted registry: a plate of four glyph strokes, drawn white so the
        // renderer's tint gives it the light it is seen in.
        const Engine::Color paint{0.91f, 0.93f, 0.96f, 0.9f};
        r.Add(Engine::VectorShape::Rectangle({}, 7.0f, 2.6f,
                                             Filled({0.91f, 0.93f, 0.96f, 0.12f}, paint, 0.18f)));
        for (int i = 0; i < 4; ++i) {
            // The strokes start at x = -2.4, -0.8, 0.8 and 2.4. Even ones lean by 0.5 and odd ones
            // stand upright, which makes them read as different glyphs.
            const float x = -2.4f + 1.6f * static_cast<float>(i);
            r.Add(Engine::VectorShape::Line({x, -0.7f, 0.0f}, {x + (i % 2 == 0 ? 0.5f : 0.0f), 0.7f, 0.0f},
                                            Filled(paint, paint, 0.25f)));
        }
    } else if (kind == "label-chevrons") {
        // A shipping line's mark: two chevrons pointing to the bow.
        const Engine::Color paint{0.91f, 0.93f, 0.96f, 0.9f};
        for (int i = 0; i < 2; ++i) {
            // Centres at x = -1.2 and 0.8 put the tips at -0.6 and 1.4. The tips point to +x, the
            // side where Ship draws its bow, and the outline is left open so that no line joins
            // the two arms.
            const float x = -1.2f + 2.0f * static_cast<float>(i);
            r.Add(Engine::VectorShape::Polyline(
                {{x - 0.9f, 1.4f, 0.0f}, {x + 0.6f, 0.0f, 0.0f}, {x - 0.9f, -1.4f, 0.0f}}, false,
                Filled({}, paint, 0.45f)));
        }
    } else if (kind == "cargo" || kind == "civilian") {
        // Both kinds use the same hull drawing, 34 or 44 long, but the plate keeps its 12 by 8 on
        // either, so it covers a smaller part of the civilian ship.
        Ship(r, hull, accent, kind == "cargo" ? 34.0f : 44.0f);
        r.Add(Engine::VectorShape::Rectangle({-4.0f, 0.0f, 0.0f}, 12.0f, 8.0f, Filled(dark, hull, 0.3f)));
    } else {
        // A misspelt kind in a template still gives a visible disc, and the warning names both the
        // kind and the object to look for.
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Unknown space prop kind '" + kind + "' on " + gameObject().Name());
        r.Add(Engine::VectorShape::Disc({}, 6.0f, Filled(hull, dark, 0.3f)));
    }
}

// The stars are placed in Awake alone, so both values have to arrive before it.
void SpaceStarField::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("starCount", starCount);
    _fields.Read("distance", distance);
}

void SpaceStarField::Awake() {
    auto* renderer = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    if (renderer == nullptr) renderer = &gameObject().AddComponent<Engine::VectorShapeRenderer>();
    renderer->ClearShapes();
    // A low sorting order keeps the stars behind renderers with a higher one.
    renderer->sortingOrder = -100;
    gameObject().transform().SetLocalPosition({0.0f, 0.0f, distance});
    // A fixed pattern: a small linear congruential walk, the same at every start.
    std::uint32_t state = 0x2545F491u;
    // The unsigned state wraps modulo 2^32, as the generator needs. The shift drops the low 8
    // bits, the least random ones in such a generator, and the remaining 24 fit a float exactly,
    // so the result lies in [0, 1) and never rounds up to 1.
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    // The plane seen through a 100° field at most, so the stars still fill the jump's widened view.
    const float half = distance * 1.25f;
    // Star sizes grow with the distance, so moving the plane does not change how large they look.
    // At 30000 this is about 55.6 units, giving radii of about 33.3 and 55.6.
    const float pixel = distance / 540.0f;
    // Each star takes four draws in a fixed order: x, y, size, alpha. One more draw or a different
    // order changes the whole sky, while a larger starCount keeps the earlier stars and adds new
    // ones after them. At a distance of 30000, x spans ±67500 and y ±37500.
    for (int i = 0; i < starCount; ++i) {
        const float x = (next() * 2.0f - 1.0f) * half * 1.8f;
        const float y = (next() * 2.0f - 1.0f) * half;
        // About four stars in five get the smaller size.
        const float size = (next() < 0.8f ? 0.6f : 1.0f) * pixel;
        const float alpha = 0.4f + 0.4f * next();
        Engine::VectorShapeStyle style;
        style.filled = true;
        style.stroked = false;
        style.fillColor = {0.91f, 0.93f, 0.96f, alpha};
        renderer->Add(Engine::VectorShape::Disc({x, y, 0.0f}, size, style));
    }
}

// Anchors at the parent's opposite corners with a zero size delta make the image follow the
// bridge's size. Refresh is called before returning, so a system that is already loaded shows
// without waiting for the next late update.
SpaceBackdrop& SpaceBackdrop::Build(Engine::GameObject& _bridge) {
    Engine::GameObject& object = _bridge.CreateChild("SpaceBackdrop");
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = object.AddComponent<Engine::RawImage>();
    // The image covers the whole screen and would otherwise take the pointer from what lies below
    // it.
    image.raycastTarget = false;
    image.color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto& backdrop = object.AddComponent<SpaceBackdrop>();
    backdrop.Refresh();
    return backdrop;
}

// Looks the system and its texture up afresh on each call and keeps neither, so a system that is
// loaded, replaced or unloaded is followed without any notification.
void SpaceBackdrop::Refresh() {
    auto* image = gameObject().GetComponent<Engine::RawImage>();
    if (image == nullptr) return;
    StellarSystemController* system = StellarSystemController::Instance();
    std::shared_ptr<Engine::RenderTexture> texture = system != nullptr ? system->SpaceTexture() : nullptr;
    if (texture == nullptr) {
        image->texture = nullptr;
        // Zero alpha hides the full-screen rectangle, which would otherwise stay white over the
        // view with no texture to show.
        image->color = {1.0f, 1.0f, 1.0f, 0.0f};
        return;
    }
    image->texture = texture->Texture();
    image->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace Velmora::Space
