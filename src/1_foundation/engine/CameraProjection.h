#pragma once

#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

// The part of the screen a camera draws into, as fractions of the screen from its bottom-left
// corner: (0, 0, 1, 1) is the whole screen.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;

    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

// A camera frozen for one frame: its world placement, its lens and the pixels it covers. All the
// point conversions live here so that the render pass and the game's own queries agree exactly.
// Screen points are pixels from the bottom-left corner of the screen; viewport points are
// fractions of the camera's rectangle; the z of both is the distance in front of the camera.
struct CameraProjection {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the height of the view, in world units
    float fieldOfView = 60.0f;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The camera's rectangle in screen pixels.
    float pixelX = 0.0f;
    float pixelY = 0.0f;
    float pixelWidth = 1.0f;
    float pixelHeight = 1.0f;

    // Width over height of the camera's rectangle (1 for an empty one).
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // The ray from the near plane through the point: along the view for an orthographic camera,
    // away from the eye for a perspective one.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    // Whether a screen point lies on the camera's rectangle (edges included).
    bool ContainsScreenPoint(Vector2 screen) const;
    // How far a ray from the camera's near plane goes before it passes the far plane (0 for a
    // ray that does not go forward).
    float DistanceToFarPlane(const Ray& ray) const;

    // The world point in the camera's own axes (x right, y up, z forward).
    Vector3 ToCameraSpace(Vector3 world) const;
    // Screen pixels one world unit covers at `distance` in front of the camera.
    float PixelsPerUnit(float distance) const;
};

}  // namespace Velmora::Engine
