#include "1_foundation/engine/RectTransformUtility.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/RectTransform.h"

#include <cmath>

namespace Velmora::Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    // The plane the rectangle is drawn in: through its origin, across its world x and y axes. Its
    // rotation's forward is not always that plane's normal: a parent's uneven scale under a
    // rotation leans the plane, and the drawing follows the plane.
    const Vector3 planePoint = rect.Position();
    const Vector3 normal = Vector3::Cross(rect.TransformPoint(Vector3::Right()) - planePoint,
                                          rect.TransformPoint(Vector3::Up()) - planePoint);
    const float length = normal.Magnitude();
    if (!(length > 0.0f)) return false;
    Ray ray;
    if (camera == nullptr) {
        ray = Ray({screen.x, screen.y, planePoint.z - 10000.0f}, Vector3::Forward());
    } else {
        ray = camera->ScreenPointToRay(screen);
    }
    const float along = Vector3::Dot(normal, ray.direction) / length;
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Vector3::Dot(normal, planePoint - ray.origin) / length / along;
    // An overlay has no eye: the point of its plane under the screen point is the one, whichever
    // side the ray starts on.
    if (t < 0.0f && camera != nullptr) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace Velmora::Engine
