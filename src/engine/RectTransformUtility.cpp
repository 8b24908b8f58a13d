/*
 * Converts between screen points and the plane of a rectangle, for hit tests and pointer
 * placement. The containment test builds on the local conversion, which builds on the world one,
 * so a ray that misses the plane makes all three return false. A null camera means that screen and
 * world x and y are the same.
 */
#include "engine/RectTransformUtility.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"

#include <cmath>

namespace Velmora::Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    const Vector3 planePoint = rect.Position();
    const Vector3 normal = rect.Forward();
    Ray ray;
    if (camera == nullptr) {
        // Starting far back in z lets the ray meet the plane in front of its origin; a negative t
        // would be rejected below.
        ray = Ray({screen.x, screen.y, planePoint.z - 10000.0f}, Vector3::Forward());
    } else {
        ray = camera->ScreenPointToRay(screen);
    }
    const float along = Vector3::Dot(normal, ray.direction);
    // The ray runs almost parallel to the plane, and dividing by this value would blow up. The
    // output is left untouched on failure.
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Vector3::Dot(normal, planePoint - ray.origin) / along;
    if (t < 0.0f) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 p = rect.InverseTransformPoint(world);
    // The hit lies on the rectangle's own plane, so local z carries nothing.
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect.GetRect();
    // Both edges are inclusive, so a point on the border shared by two rectangles is inside both.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace Velmora::Engine
