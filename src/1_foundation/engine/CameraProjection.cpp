/*
 * Converts points between world, viewport and screen space for one frozen camera, and builds rays
 * from them. World points first go into the camera's own axes, are then divided by the size of the
 * view at their depth to give viewport fractions, and are last scaled to pixels; the way back
 * undoes these steps in reverse. The depth travels along unchanged in z, which is what makes the
 * way back possible.
 */
#include "1_foundation/engine/CameraProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Engine {

namespace {

// A depth that is never zero, so a point in the eye's plane projects far away instead of to NaN.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}

}  // namespace

float CameraProjection::Aspect() const {
    // The 1 for an empty rectangle keeps the half width derived from it from becoming zero, as it
    // is divided by.
    return pixelWidth > 0.0f && pixelHeight > 0.0f ? pixelWidth / pixelHeight : 1.0f;
}

Vector3 CameraProjection::ToCameraSpace(Vector3 world) const {
    return rotation.Inverse() * (world - position);
}

float CameraProjection::PixelsPerUnit(float distance) const {
    // An orthographic view ignores the distance: size 5 on 1080 pixels gives 108 pixels per unit.
    if (orthographic) return orthographicSize > 0.0f ? pixelHeight / (2.0f * orthographicSize) : 0.0f;
    const float halfHeight =
        std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) * SafeDepth(distance);
    // With a 90 degree view on 1000 pixels, distance 10 has a half height of 10 and so 50 pixels
    // per unit. The absolute value keeps the result positive behind the camera.
    return halfHeight != 0.0f ? pixelHeight / (2.0f * std::fabs(halfHeight)) : 0.0f;
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = ToCameraSpace(world);
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // Behind the camera the depth, and with it the half height, is negative, which mirrors x
        // and y about the centre; callers tell such points by their negative z.
        halfHeight = std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) * SafeDepth(local.z);
    }
    // A zero size or field of view has no extent to divide by, so the point lands in the centre.
    if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    const float halfWidth = halfHeight * Aspect();
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = orthographicSize;
    // The raw depth will do here because it is only multiplied: at depth 0 each viewport point of
    // a perspective camera becomes the eye itself.
    if (!orthographic)
        halfHeight = std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) * viewport.z;
    const float halfWidth = halfHeight * Aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                        viewport.z};
    return position + rotation * local;
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const {
    return {pixelX + viewport.x * pixelWidth, pixelY + viewport.y * pixelHeight, viewport.z};
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
    // An empty rectangle counts as one pixel, to avoid dividing by zero.
    const float w = pixelWidth > 0.0f ? pixelWidth : 1.0f;
    const float h = pixelHeight > 0.0f ? pixelHeight : 1.0f;
    return {(screen.x - pixelX) / w, (screen.y - pixelY) / h, screen.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 start = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(start, rotation * Vector3::Forward());
    // With a near plane at 0 the start is the eye itself and gives no direction, so the view
    // direction stands in.
    const Vector3 away = start - position;
    return Ray(start, away.SqrMagnitude() > 0.0f ? away : rotation * Vector3::Forward());
}

Ray CameraProjection::ScreenPointToRay(Vector2 screen) const {
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

bool CameraProjection::ContainsScreenPoint(Vector2 screen) const {
    return screen.x >= pixelX && screen.x <= pixelX + pixelWidth && screen.y >= pixelY &&
           screen.y <= pixelY + pixelHeight;
}

float CameraProjection::DistanceToFarPlane(const Ray& ray) const {
    // The ray's depth grows by the cosine of its angle to the view.
    const Vector3 forward = rotation * Vector3::Forward();
    const float depthPerUnit = Vector3::Dot(ray.direction, forward);
    if (!(depthPerUnit > 0.0f)) return 0.0f;
    const float depth = Vector3::Dot(ray.origin - position, forward);
    // The result counts in lengths of the ray's direction. From depth 10 to a far plane at 110, a
    // unit direction 60 degrees off the view gains 0.5 depth per unit and needs 200. An origin
    // already past the far plane gives 0.
    return std::max(farClipPlane - depth, 0.0f) / depthPerUnit;
}

}  // namespace Velmora::Engine
