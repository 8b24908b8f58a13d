/*
 * Turns canvases into the vertices and commands of a RenderFrame. Both entry points gather the
 * root canvases they want into a shared scratch list, sort it, and hand each canvas to DrawCanvas.
 * There every collected graphic builds a mesh in its own local space, which is lit, moved to
 * screen space, optionally snapped to pixels, clipped, and appended as triangles covered by one
 * command. The scratch vectors are a single static set, so two draws must not run at once or
 * inside one another.
 */
#include "1_foundation/engine/UIRenderPass.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/DiffuseLighting.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/MaterialEffects.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderSortingLayers.h"
#include "1_foundation/engine/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Velmora::Engine {

namespace {

// Scratch kept between frames, so steady frames allocate nothing.
struct Scratch {
    std::vector<Canvas*> canvases;
    std::vector<CanvasGraphic> graphics;
    std::vector<RenderVertex> mesh;
    // The transforms from a graphic's up to its root, nearest first.
    std::vector<const Transform*> chain;
};

// The `canvases` list is still being walked while DrawCanvas refills the other three vectors, so
// nothing called from DrawCanvas may gather roots again.
Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

// An object that belongs to no scene counts as not loaded, so its canvas is left out of the
// gathering.
bool InLoadedScene(const Component& component) {
    const Scene* scene = component.gameObject().GetScene();
    return scene != nullptr && scene->IsLoaded();
}

// Texture coordinates and colour are blended with the position, so a cut corner shows what the
// uncut triangle would show at that point.
RenderVertex Lerp(const RenderVertex& a, const RenderVertex& b, float t) {
    RenderVertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.uv = {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t};
    v.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    return v;
}

// Sutherland–Hodgman against one edge of the clip rectangle: keeps the side where
// `Inside(v) >= 0`. A triangle clipped by four edges has at most seven corners.
template <typename Inside>
int ClipEdge(const RenderVertex* in, int count, RenderVertex* out, Inside inside) {
    // Walks the polygon's sides a to b, the last one wrapping round to corner 0. An empty polygon
    // skips the loop and stays empty, so later edges need no check of their own.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const RenderVertex& a = in[i];
        const RenderVertex& b = in[(i + 1) % count];
        const float da = inside(a);
        const float db = inside(b);
        if (da >= 0.0f) out[n++] = a;
        // The side crosses the edge, so a corner is added where the distance is zero. With da = 2
        // and db = -6 the new corner lies at 2 / 8 = 0.25 of the way from a to b. The signs differ
        // here, so the divisor is not zero.
        if ((da >= 0.0f) != (db >= 0.0f)) out[n++] = Lerp(a, b, da / (da - db));
    }
    return n;
}

void AppendClipped(const RenderVertex* tri, const Rect& clip, std::vector<RenderVertex>& vertices) {
    std::array<RenderVertex, 8> a;
    std::array<RenderVertex, 8> b;
    // The four passes swap between the two buffers, each reading what the one before wrote; the
    // last writes `b`, which the fan below reads. Adding or removing a pass changes which buffer
    // holds the result.
    int n = ClipEdge(tri, 3, a.data(), [&](const RenderVertex& v) { return v.position.x - clip.XMin(); });
    n = ClipEdge(a.data(), n, b.data(), [&](const RenderVertex& v) { return clip.XMax() - v.position.x; });
    n = ClipEdge(b.data(), n, a.data(), [&](const RenderVertex& v) { return v.position.y - clip.YMin(); });
    n = ClipEdge(a.data(), n, b.data(), [&](const RenderVertex& v) { return clip.YMax() - v.position.y; });
    // The clipped shape is convex, so a fan from corner 0 covers it: 5 corners give 3 triangles,
    // or 9 vertices. Fewer than 3 corners append nothing.
    for (int i = 1; i + 1 < n; ++i) {
        vertices.push_back(b[0]);
        vertices.push_back(b[static_cast<std::size_t>(i)]);
        vertices.push_back(b[static_cast<std::size_t>(i) + 1]);
    }
}

// A graphic's local point in world space: what Transform::TransformPoint gives, the same steps
// in the same order, over the chain of transforms gathered once for all the graphic's vertices.
Vector3 ThroughChain(const std::vector<const Transform*>& chain, Vector3 point) {
    // Each step scales, rotates, then translates, which takes the point from one transform's space
    // into its parent's. The chain must therefore run from the graphic outward to the root.
    for (const Transform* t : chain)
        point = t->LocalRotation() * Vector3::Scale(t->LocalScale(), point) + t->LocalPosition();
    return point;
}

// A null `projection` marks an overlay canvas, and is passed on as it is to Collect and ToScreen.
void DrawCanvas(Canvas& canvas, const CameraProjection* projection, RenderFrame& frame) {
    Scratch& s = Buffers();
    CanvasGraphics::Collect(canvas, projection, s.graphics);
    const int layer = RenderSortingLayers::Value(canvas.sortingLayerName);
    for (const CanvasGraphic& entry : s.graphics) {
        s.mesh.clear();
        s.chain.clear();
        for (const Transform* t = entry.rect; t != nullptr; t = t->Parent()) s.chain.push_back(t);
        const Rect rect = entry.rect->GetRect();
        // The local origin and the ends of the two unit axes are projected to measure how many
        // pixels one local unit covers.
        const Vector2 origin =
            CanvasGraphics::ToScreen(ThroughChain(s.chain, {0.0f, 0.0f, 0.0f}), projection);
        const Vector2 right = CanvasGraphics::ToScreen(ThroughChain(s.chain, {1.0f, 0.0f, 0.0f}), projection);
        const Vector2 up = CanvasGraphics::ToScreen(ThroughChain(s.chain, {0.0f, 1.0f, 0.0f}), projection);
        // The longer axis wins, so an unevenly stretched graphic gets enough detail: axes of 2 and
        // 3 pixels give a scale of 3. This has to come before PopulateMesh, because UIText picks
        // its raster size from the scale while filling the mesh.
        entry.graphic->SetPixelScale(std::max(std::hypot(right.x - origin.x, right.y - origin.y),
                                              std::hypot(up.x - origin.x, up.y - origin.y)));
        entry.graphic->PopulateMesh(s.mesh, rect, entry.tint);
        if (s.mesh.empty()) continue;
        // The fake lights the graphic's block carries tint it at the centre of its rectangle.
        DiffuseLighting::ApplyTo(
            entry.graphic->PropertyBlock(), nullptr,
            ThroughChain(s.chain, {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f}), s.mesh);
        // Taken before any triangle is appended, so the difference afterwards is the number of
        // vertices this graphic really added, whatever clipping did to it.
        const auto first = static_cast<std::uint32_t>(frame.vertices.size());
        for (RenderVertex& v : s.mesh) {
            v.position = CanvasGraphics::ToScreen(ThroughChain(s.chain, {v.position.x, v.position.y, 0.0f}),
                                                  projection);
        }
        // The first vertex is rounded to a whole pixel and the same shift is given to all, so the
        // shape keeps its size: a corner at (10.3, 20.6) moves everything by (-0.3, 0.4). Snapping
        // before clipping leaves the mask's edges where they are.
        if (entry.graphic->SnapsToPixels()) {
            const Vector2 corner = s.mesh.front().position;
            const Vector2 shift{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
            for (RenderVertex& v : s.mesh) v.position = v.position + shift;
        }
        // Takes whole triangles only; one or two vertices left at the end are not drawn.
        for (std::size_t i = 0; i + 3 <= s.mesh.size(); i += 3) {
            if (entry.clipped) {
                AppendClipped(&s.mesh[i], entry.clip, frame.vertices);
            } else {
                frame.vertices.insert(frame.vertices.end(), s.mesh.begin() + static_cast<std::ptrdiff_t>(i),
                                      s.mesh.begin() + static_cast<std::ptrdiff_t>(i) + 3);
            }
        }
        const auto count = static_cast<std::uint32_t>(frame.vertices.size()) - first;
        // A graphic clipped away entirely gets no command.
        if (count == 0) continue;
        RenderCommand command;
        command.kind = RenderKind::Interface;
        command.graphic = entry.graphic;
        // Read after PopulateMesh, since a UIText creates or replaces its picture there; asked
        // earlier it would give the previous one.
        command.texture = entry.graphic->MainTexture();
        command.firstVertex = first;
        command.vertexCount = count;
        command.sortingLayer = layer;
        command.sortingOrder = canvas.sortingOrder;
        command.sequence = canvas.Sequence();
        MaterialEffects::ApplyToCommand(&entry.graphic->PropertyBlock(), nullptr, frame, command);
        frame.commands.push_back(std::move(command));
    }
}

// Root canvases passing `take`, by sorting layer, then order, then enabling order.
template <typename Take>
void GatherRoots(std::vector<Canvas*>& out, Take take) {
    out.clear();
    for (Canvas* canvas : Canvas::AllCanvases()) {
        if (canvas->IsRootCanvas() && InLoadedScene(*canvas) && take(*canvas)) out.push_back(canvas);
    }
    auto before = [](const Canvas* a, const Canvas* b) {
        const int la = RenderSortingLayers::Value(a->sortingLayerName);
        const int lb = RenderSortingLayers::Value(b->sortingLayerName);
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Sequence() < b->Sequence();
    };
    // An insertion sort in place: each canvas moves forward while it belongs strictly before its
    // neighbour, so orders 5, 1, 3 become 1, 5, 3 and then 1, 3, 5. Canvases that compare equal
    // keep their order.
    for (std::size_t i = 1; i < out.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    }
}

}  // namespace

// Only appends commands and vertices to the frame; unlike DrawOverlays it adds no view.
void UIRenderPass::DrawCamera(const Camera& camera, const CameraProjection& projection, RenderFrame& frame) {
    std::vector<Canvas*>& roots = Buffers().canvases;
    GatherRoots(roots, [&](Canvas& canvas) {
        // Overlays are refused first, so a canvas is never drawn both here and by DrawOverlays. A
        // screen-space camera canvas then follows its own camera alone, and its layer is not
        // consulted.
        if (canvas.IsOverlay()) return false;
        if (canvas.renderMode == CanvasRenderMode::ScreenSpaceCamera)
            return canvas.worldCamera.Get() == &camera;
        return camera.Shows(canvas.gameObject().Layer());
    });
    for (Canvas* canvas : roots) DrawCanvas(*canvas, &projection, frame);
}

void UIRenderPass::DrawOverlays(RenderFrame& frame) {
    std::vector<Canvas*>& roots = Buffers().canvases;
    GatherRoots(roots, [](Canvas& canvas) { return canvas.IsOverlay(); });
    // Without overlays the frame gets no extra view.
    if (roots.empty()) return;
    RenderView view;
    view.x = 0;
    view.y = 0;
    view.width = frame.width;
    view.height = frame.height;
    view.clear = false;
    view.depth = 1e9f;
    // The view covers the commands appended between here and the count below: 12 before and 17
    // after give a first command of 12 and a count of 5.
    view.firstCommand = static_cast<std::uint32_t>(frame.commands.size());
    for (Canvas* canvas : roots) DrawCanvas(*canvas, nullptr, frame);
    view.commandCount = static_cast<std::uint32_t>(frame.commands.size()) - view.firstCommand;
    frame.views.push_back(view);
}

}  // namespace Velmora::Engine
