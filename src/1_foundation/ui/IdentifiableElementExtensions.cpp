/*
 * Measures where an element appears in the viewport and decides whether a marker may be drawn for
 * it. ExGetViewportRect picks a camera, then takes one of two paths: a RectTransform is projected
 * by its four corners and clipped by a mask, anything else by the eight corners of its renderer's
 * bounds. Both paths end in Enclose, which turns projected points into an upright rectangle. The
 * corner buffers are shared by all calls, so these functions must not run on several threads at
 * once.
 */
#include "1_foundation/ui/IdentifiableElementExtensions.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Velmora::UI {

namespace {

// Scratch buffers reused between calls; their contents matter only until Enclose has returned.
std::array<Engine::Vector3, 4> corners4;
std::array<Engine::Vector3, 8> corners8;

template <std::size_t N>
Engine::Rect Enclose(const std::array<Engine::Vector3, N>& points, float scale) {
    // The limits start inverted, so the first point replaces both.
    Engine::Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const auto& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Engine::Vector2 size{max.x - min.x, max.y - min.y};
    if (std::fabs(scale - 1.0f) < 1e-6f) return {min.x, min.y, size.x, size.y};
    const Engine::Vector2 scaled{size.x * scale, size.y * scale};
    return {min.x + (size.x - scaled.x) * 0.5f, min.y + (size.y - scaled.y) * 0.5f, scaled.x, scaled.y};
}

// Without a camera the world position is already in screen pixels, so dividing by the screen size
// gives the viewport position: x 960 on a 1920 wide screen becomes 0.5. The lower bound of 1
// avoids a division by zero.
Engine::Vector3 ToViewport(const Engine::Camera* camera, Engine::Vector3 world) {
    if (camera != nullptr) return camera->WorldToViewportPoint(world);
    const float w = static_cast<float>(std::max(1, Engine::Device::ScreenWidth()));
    const float h = static_cast<float>(std::max(1, Engine::Device::ScreenHeight()));
    return {world.x / w, world.y / h, 0.0f};
}

// The search starts at the object itself, so its own canvas wins over a parent's.
Engine::Canvas* CanvasAbove(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Engine::Canvas>()) return canvas;
    }
    return nullptr;
}

bool NearlyZero(float v) {
    return std::fabs(v) < 1e-6f;
}

}  // namespace

const Engine::Camera* IdentifiableElementExtensions::ExGetCameraFromCanvas(
    const IIdentifiableElement& element) {
    const Engine::Component* component = element.AssociatedObject();
    if (component == nullptr) return nullptr;
    Engine::Canvas* canvas = CanvasAbove(component->gameObject());
    return canvas != nullptr ? canvas->worldCamera.Get() : nullptr;
}

Engine::Rect IdentifiableElementExtensions::GetRectTransformViewportRect(const Engine::RectTransform& rect,
                                                                         const Engine::Camera* camera,
                                                                         float scale) {
    rect.GetWorldCorners(corners4);
    for (auto& c : corners4) c = ToViewport(camera, c);
    return Enclose(corners4, scale);
}

// The bounds are a box in world space, and which of its corners lie outermost on screen depends on
// the view, so all eight are projected.
Engine::Rect IdentifiableElementExtensions::GetRendererViewportRect(const Engine::Renderer& renderer,
                                                                    const Engine::Camera& camera,
                                                                    float scale) {
    const Engine::Bounds bounds = renderer.GetBounds();
    const Engine::Vector3 lo{bounds.center.x - bounds.extents.x, bounds.center.y - bounds.extents.y,
                             bounds.center.z - bounds.extents.z};
    const Engine::Vector3 hi{bounds.center.x + bounds.extents.x, bounds.center.y + bounds.extents.y,
                             bounds.center.z + bounds.extents.z};
    std::size_t i = 0;
    for (float x : {lo.x, hi.x})
        for (float y : {lo.y, hi.y})
            for (float z : {lo.z, hi.z}) corners8[i++] = camera.WorldToViewportPoint({x, y, z});
    return Enclose(corners8, scale);
}

std::optional<Engine::Rect> IdentifiableElementExtensions::ExGetViewportRect(
    const IIdentifiableElement& element, const Engine::Camera* defaultCamera, float scale) {
    const Engine::Component* component = element.AssociatedObject();
    if (component == nullptr) return std::nullopt;
    // The element's own camera comes first, then its canvas's, then the caller's default.
    const Engine::Camera* camera = element.ProjectionCamera();
    if (camera == nullptr) camera = ExGetCameraFromCanvas(element);
    if (camera == nullptr) camera = defaultCamera;
    const Engine::GameObject& object = component->gameObject();
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.transform())) {
        Engine::Canvas* canvas = CanvasAbove(object);
        // Only an overlay canvas can be measured without a camera, since its corners are screen
        // pixels.
        if (camera == nullptr && (canvas == nullptr || !canvas->IsOverlay())) return std::nullopt;
        Engine::Rect r = GetRectTransformViewportRect(*rect, camera, scale);
        // Clips by the nearest mask only, counting one on the object itself; masks further up are
        // not consulted.
        for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
            if (at->GetComponent<Engine::RectMask2D>() == nullptr) continue;
            const auto* maskRect = dynamic_cast<const Engine::RectTransform*>(&at->transform());
            if (maskRect == nullptr) break;
            const Engine::Rect m = GetRectTransformViewportRect(*maskRect, camera, scale);
            const float x0 = std::max(r.XMin(), m.XMin()), y0 = std::max(r.YMin(), m.YMin());
            const float x1 = std::min(r.XMax(), m.XMax()), y1 = std::min(r.YMax(), m.YMax());
            // Rectangles that merely touch count as fully clipped: an element ending at x 0.5
            // under a mask starting at 0.5 gives no rectangle.
            if (x1 <= x0 || y1 <= y0) return std::nullopt;
            r = {x0, y0, x1 - x0, y1 - y0};
            break;
        }
        return r;
    }
    // From here the object is not a RectTransform, and its bounds cannot be projected without a
    // camera.
    if (camera == nullptr) return std::nullopt;
    const Engine::Renderer* renderer = object.GetComponentInChildren<Engine::Renderer>(false);
    if (renderer == nullptr) return std::nullopt;
    return GetRendererViewportRect(*renderer, *camera, scale);
}

bool IdentifiableElementExtensions::ShouldBeDisplayed(const IIdentifiableElement& element) {
    const Engine::Component* component = element.AssociatedObject();
    if (component == nullptr || !element.HasIdentifiableElement()) return false;
    const Engine::GameObject& object = component->gameObject();
    if (!object.ActiveInHierarchy()) return false;
    // Both transparency tests look at components on the object itself, and a missing component
    // does not hide the element.
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>();
        group != nullptr && NearlyZero(group->alpha))
        return false;
    if (const auto* graphic = object.GetComponent<Engine::Graphic>();
        graphic != nullptr && NearlyZero(graphic->color.a))
        return false;
    return true;
}

}  // namespace Velmora::UI
