/*
 * Tests a canvas's graphics against a pointer position and appends a result for each one hit.
 * Enabling registers the raycaster with the EventSystem; disabling or destroying it removes it.
 * Queries start from GetCanvas, which gives the root canvas, or null while the canvas on this
 * object is missing or not active. Raycast refills the member list graphics_ on each call, then
 * filters by flags, clip rectangle, plane point and the graphic's own test.
 */
#include "1_foundation/engine/GraphicRaycaster.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RectTransformUtility.h"
#include "1_foundation/engine/RenderSortingLayers.h"

#include <climits>
#include <cstdint>

namespace Velmora::Engine {

GraphicRaycaster::~GraphicRaycaster() {
    // Repeated here so that removal does not depend on OnDisable having run.
    EventSystem::UnregisterRaycaster(*this);
}

void GraphicRaycaster::OnEnable() {
    EventSystem::RegisterRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
    EventSystem::UnregisterRaycaster(*this);
}

Canvas* GraphicRaycaster::GetCanvas() const {
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsActiveAndEnabled() ? canvas->RootCanvas() : nullptr;
}

const Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* canvas = GetCanvas();
    // Only an overlay reports its sorting order; other canvases, and a missing one, take the
    // lowest value.
    return canvas != nullptr && canvas->IsOverlay() ? canvas->sortingOrder : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* canvas = GetCanvas();
    return canvas != nullptr && canvas->IsOverlay() ? INT_MAX : INT_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return;
    const Camera* camera = canvas->EventCamera();
    // An overlay works without a camera, but another canvas needs one to turn the screen point
    // into a ray.
    if (!canvas->IsOverlay() && camera == nullptr) return;
    CameraProjection projection;
    if (camera != nullptr) projection = camera->Projection();
    CanvasGraphics::Collect(*canvas, camera != nullptr ? &projection : nullptr, graphics_);
    const Vector2 screen = eventData.position;
    // The view ray through the point (an overlay's runs along +z from each rectangle's plane, set by
    // the screen point and the rectangle's placement alone): a rectangle's plane point is kept for
    // the same ray while nothing from it up to the root moved.
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screen) : Ray();
    const int layer = RenderSortingLayers::Value(canvas->sortingLayerName);
    // Goes from the last collected graphic to the first, so hits are appended in that reversed
    // order.
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        const CanvasGraphic& entry = *it;
        if (!entry.graphic->raycastTarget || !entry.blocksRaycasts) continue;
        // The clip is compared in screen coordinates before the plane cast, and a point exactly on
        // its edge still counts.
        if (entry.clipped && (screen.x < entry.clip.XMin() || screen.x > entry.clip.XMax() ||
                              screen.y < entry.clip.YMin() || screen.y > entry.clip.YMax())) {
            continue;
        }
        RectTransform::PointerCast& kept = entry.rect->KeptPointerCast();
        const std::uint64_t stamp = entry.rect->ChainStamp();
        // The kept cast is reused only when stamp, camera, screen point and ray all match. The ray
        // is compared as well because a moved camera can change it while the pointer stays still.
        if (kept.stamp != stamp || kept.camera != camera || !(kept.screen == screen) ||
            !(kept.ray.origin == ray.origin) || !(kept.ray.direction == ray.direction)) {
            kept.onPlane = RectTransformUtility::ScreenPointToWorldPointInRectangle(*entry.rect, screen,
                                                                                    camera, kept.world);
            // A miss is kept too, so it is not recomputed for the same ray. The local point is
            // then left from an earlier cast and must not be read until onPlane has been checked.
            if (kept.onPlane) kept.local = entry.rect->InverseTransformPoint(kept.world);
            kept.screen = screen;
            kept.camera = camera;
            kept.ray = ray;
            kept.stamp = stamp;
        }
        if (!kept.onPlane) continue;
        const Vector3 world = kept.world;
        const Vector3 p = kept.local;
        const Rect rect = entry.rect->GetRect();
        if (p.x < rect.XMin() || p.x > rect.XMax() || p.y < rect.YMin() || p.y > rect.YMax()) continue;
        if (!entry.graphic->IsRaycastLocationValid({p.x, p.y}, rect)) continue;
        RaycastResult hit;
        hit.gameObject = &entry.graphic->gameObject();
        // Measured in a straight line from the camera to the hit: a camera 10 units in front of
        // the point gives 10. Without a camera it is 0.
        hit.distance = camera != nullptr ? (world - camera->transform().Position()).Magnitude() : 0.0f;
        hit.depth = entry.depth;
        hit.sortingLayer = layer;
        hit.sortingOrder = canvas->sortingOrder;
        hit.worldPosition = world;
        hit.screenPosition = screen;
        results.push_back(hit);
    }
}

}  // namespace Velmora::Engine
