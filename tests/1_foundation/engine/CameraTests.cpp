/*
 * Checks how positions convert between world, screen and viewport space, first on bare projections
 * and then on cameras in a scene. The projection tests build their input through Lens and compare
 * vectors through ExpectNear, so they need no scene. The CameraTest cases run on RenderFixture,
 * where the result also depends on the object's position, the camera's rect and the current screen
 * size.
 */
#include "RenderFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CameraProjection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Engine::Testing {
namespace {

// Compares axis by axis, so a failure shows which component is off. The tolerance is absolute and
// does not grow with the size of the values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The default rectangle of 320 by 180 pixels has an aspect of 16:9, and the expected numbers in
// the tests rest on it. Size and field of view are both filled in, whichever kind of lens is asked
// for.
CameraProjection Lens(bool orthographic, Vector3 position, Quaternion rotation, float x = 0, float y = 0,
                      float w = 320, float h = 180) {
    CameraProjection p;
    p.orthographic = orthographic;
    p.orthographicSize = 5.0f;
    p.fieldOfView = 60.0f;
    p.position = position;
    p.rotation = rotation;
    p.pixelX = x;
    p.pixelY = y;
    p.pixelWidth = w;
    p.pixelHeight = h;
    return p;
}

TEST(CameraProjection, KnownPointsLandWhereExpected) {
    // Orthographic, size 5 over 180 pixels: 18 pixels a unit, centred on the screen.
    const CameraProjection ortho = Lens(true, {0, 0, -10}, Quaternion::Identity());
    ExpectNear(ortho.WorldToScreenPoint({0, 0, 0}), {160, 90, 10});
    // One unit right is 160 + 18 = 178 and five units up is 90 + 5 × 18 = 180, the top edge. The z
    // is the distance from the camera: 0 - (-10) = 10.
    ExpectNear(ortho.WorldToScreenPoint({1, 5, 0}), {178, 180, 10});
    // Half the view's width is 5 × 16/9 units, so this point is the lower left corner, viewport
    // (0, 0), at depth 3 + 10 = 13.
    ExpectNear(ortho.WorldToViewportPoint({-5.0f * 16.0f / 9.0f, -5, 3}), {0, 0, 13});
    // Perspective, 60 degrees: at distance d the half height is d·tan(30°).
    const CameraProjection persp = Lens(false, {0, 0, -10}, Quaternion::Identity());
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    ExpectNear(persp.WorldToViewportPoint({0, halfHeight, 0}), {0.5f, 1.0f, 10});
    // A camera turned 90° to the right looks along +X.
    const CameraProjection turned = Lens(false, {0, 0, 0}, Quaternion::Euler(0, 90, 0));
    ExpectNear(turned.WorldToScreenPoint({7, 0, 0}), {160, 90, 7});
}

TEST(CameraProjection, WorldScreenAndViewportRoundTrip) {
    const CameraProjection lenses[] = {
        Lens(true, {0, 0, -10}, Quaternion::Identity()),
        Lens(false, {0, 0, -10}, Quaternion::Identity()),
        Lens(false, {3, -2, 5}, Quaternion::Euler(20, -35, 10)),
        Lens(true, {1, 1, 1}, Quaternion::Euler(0, 0, 45), 40, 20, 100, 60),  // a viewport inset
        Lens(false, {0, 0, 0}, Quaternion::Euler(-10, 180, 0), 160, 0, 160, 180),
    };
    const Vector3 points[] = {{0, 0, 10}, {2.5f, -1, 4}, {-3, 2, 30}};
    for (const CameraProjection& lens : lenses) {
        for (Vector3 p : points) {
            const Vector3 world = lens.position + lens.rotation * p;  // in front of the camera
            ExpectNear(lens.ScreenToWorldPoint(lens.WorldToScreenPoint(world)), world);
            ExpectNear(lens.ViewportToWorldPoint(lens.WorldToViewportPoint(world)), world);
        }
        // For the last lens, whose pixels start at x = 160, this point lies left of the viewport,
        // so the conversions must hold outside it as well.
        const Vector3 screen{73, 41, 12};
        ExpectNear(lens.WorldToScreenPoint(lens.ScreenToWorldPoint(screen)), screen);
    }
}

TEST(CameraProjection, RaysThroughScreenPoints) {
    const CameraProjection ortho = Lens(true, {0, 0, -10}, Quaternion::Identity());
    const Ray flat = ortho.ScreenPointToRay({178, 90});
    ExpectNear(flat.direction, {0, 0, 1});
    // Pixel 178 is 18 pixels right of the centre, which is one unit. The ray starts on the near
    // plane, not at the camera's position.
    ExpectNear(flat.origin, {1, 0, -10 + ortho.nearClipPlane});

    const CameraProjection persp = Lens(false, {0, 0, -10}, Quaternion::Euler(0, 30, 0));
    const Vector3 target{2, 1, 4};
    const Vector3 screen = persp.WorldToScreenPoint(target);
    const Ray ray = persp.ScreenPointToRay({screen.x, screen.y});
    // The length must be 1 because the dot product below serves as a distance along the ray.
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-4f);
    // The ray passes through the target: the eye, the ray's start and the target line up.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);
}

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, TagsFindTheFirstEnabledCamera) {
    Scene& scene = NewScene();
    Camera& main = scene.CreateGameObject("Main").AddComponent<Camera>();
    main.tag = "MainCamera";
    Camera& ui = scene.CreateGameObject("UI").AddComponent<Camera>();
    ui.tag = "UICam";
    Camera& second = scene.CreateGameObject("Second").AddComponent<Camera>();
    second.tag = "MainCamera";

    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(Camera::FindWithTag("UICam"), &ui);
    EXPECT_EQ(Camera::FindWithTag("SpaceCamera"), nullptr);
    main.SetEnabled(false);
    // With the first match disabled, the search goes on to the next camera that carries the same
    // tag.
    EXPECT_EQ(Camera::Main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Only the UI camera is left: one of the others is disabled and the other's object is
    // inactive.
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST_F(CameraTest, ConversionsFollowTheTransformAndTheScreen) {
    Scene& scene = NewScene();
    GameObject& object = At(scene.CreateGameObject("Camera"), {10, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the screen
    // The right half of a 320 pixel screen starts at 160 and is 160 wide, so its centre is at 240.
    ExpectNear(camera.WorldToScreenPoint({10, 0, 0}), {240, 90, 10});
    Device::SetScreenSize(640, 360);
    // The new screen size takes effect with no call on the camera: 320 + 320 / 2 = 480 across and
    // 360 / 2 = 180 up.
    ExpectNear(camera.WorldToScreenPoint({10, 0, 0}), {480, 180, 10});
    // A rectangle past the screen's edge is kept inside it.
    camera.rect = {0.75f, 0.0f, 0.5f, 1.0f};
    // The rectangle starts at 0.75 × 640 = 480 and asks for 320 pixels, but only 160 remain before
    // the edge.
    EXPECT_NEAR(camera.Projection().pixelWidth, 160.0f, 1e-3f);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
