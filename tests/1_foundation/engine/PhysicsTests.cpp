/*
 * Checks ray casts and point queries against 3D and 2D colliders, both directly and through a
 * camera's screen points. Each test places named objects in a fresh scene, runs a query, and
 * compares the returned names, distances, points and normals with values worked out by hand. Hits
 * are compared by object name in the order returned, so one comparison covers both which colliders
 * were met and their sorting. The scene and the physics state outlive a single query, so the
 * fixture resets physics after each test, and a test that reuses the same space replaces the scene
 * itself.
 */
#include "RenderFixture.h"

#include "1_foundation/engine/BoxCollider.h"
#include "1_foundation/engine/BoxCollider2D.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CircleCollider2D.h"
#include "1_foundation/engine/Physics.h"
#include "1_foundation/engine/Physics2D.h"
#include "1_foundation/engine/PhysicsComponents.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/SphereCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

// The tolerance applies to each component on its own, not to the length of the difference. A
// failure does not stop the test, so the remaining components are still reported.
void ExpectNearPhysics(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsTest : public RenderFixture {
protected:
    // Physics is reached through static calls rather than an object the test owns, so it is reset
    // here, before the base fixture takes down its own state.
    void TearDown() override {
        Physics::Reset();
        Physics2D::Reset();
        RenderFixture::TearDown();
    }

    // Builds in whatever scene the member points at now and returns the object by reference, so a
    // collider can be added in the same expression. Layer 0 is the default, which is why masks
    // such as ~1u leave out objects created without a layer.
    GameObject& Object(const std::string& name, Vector3 position, int layer = 0) {
        GameObject& object = At(scene->CreateGameObject(name), position);
        object.SetLayer(layer);
        return object;
    }
    // Keeps the order of the hits, which lets ElementsAre check the sorting too. It reads through
    // each hit's collider, so call it while those colliders still exist.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject().Name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->gameObject().Name());
        return names;
    }

    // Set while the fixture is being constructed, after the base class and before SetUp. A test
    // that resets the SceneManager must assign a new scene here before it calls Object again.
    Scene* scene = &NewScene();
};

// One shape, one ray: where it enters, or that it does not.
struct ShapeCase {
    const char* name;
    // Chooses the collider added: a sphere when true, a box when false, each with its default
    // dimensions.
    bool sphere;
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale;
    Ray ray;
    float maxDistance;
    // When false, distance and normal are not compared, so the cases that miss leave them at zero.
    bool hits;
    // Measured along the ray from its origin; the expected entry point is derived from it with
    // GetPoint.
    float distance;
    Vector3 normal;
};

// With default colliders half a unit from centre to surface, a shape at z = 5 is entered at 5 -
// 0.5 = 4.5. The same number explains "box beyond reach", where a limit of 4 ends short of that
// face. A ray that just touches a sphere counts as a hit (0.5 off centre), while 0.6 off misses. A
// ray starting inside a shape reports nothing.
TEST_F(PhysicsTest, RaysEnterBoxesAndSpheresWhereTheirSurfaceIs) {
    const ShapeCase cases[] = {
        {"box straight on",
         false,
         {0, 0, 5},
         {},
         {1, 1, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         true,
         4.5f,
         {0, 0, -1}},
        {"box from its side",
         false,
         {0, 0, 0},
         {},
         {1, 1, 1},
         Ray({-3, 0.2f, 0}, {1, 0, 0}),
         100,
         true,
         2.5f,
         {-1, 0, 0}},
        // Stretched four times along X: its face is 2 units from the centre.
        {"stretched box",
         false,
         {0, 0, 0},
         {},
         {4, 1, 1},
         Ray({5, 0, 0}, {-1, 0, 0}),
         100,
         true,
         3.0f,
         {1, 0, 0}},
        // Turned 45° about Z: a corner points at the ray, sqrt(2)/2 from the centre; a ray 0.1
        // above it meets the upper face 0.1 in from the corner.
        {"turned box",
         false,
         {0, 0, 0},
         {0, 0, 45},
         {1, 1, 1},
         Ray({3, 0.1f, 0}, {-1, 0, 0}),
         100,
         true,
         3.0f - (std::sqrt(2.0f) / 2.0f - 0.1f),
         {0.7071f, 0.7071f, 0}},
        {"box passed by", false, {0, 2, 5}, {}, {1, 1, 1}, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"box behind the ray",
         false,
         {0, 0, -5},
         {},
         {1, 1, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         false,
         0,
         {}},
        {"box beyond reach", false, {0, 0, 5}, {}, {1, 1, 1}, Ray({0, 0, 0}, {0, 0, 1}), 4, false, 0, {}},
        {"ray from inside a box",
         false,
         {0, 0, 0},
         {},
         {1, 1, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         false,
         0,
         {}},
        {"box scaled flat", false, {0, 0, 5}, {}, {1, 1, 0}, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"sphere straight on",
         true,
         {0, 0, 5},
         {},
         {1, 1, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         true,
         4.5f,
         {0, 0, -1}},
        // The largest scale stretches the radius: 0.5 × 3.
        {"scaled sphere",
         true,
         {0, 0, 5},
         {},
         {1, 3, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         true,
         3.5f,
         {0, 0, -1}},
        {"sphere grazed",
         true,
         {0, 0.5f, 5},
         {},
         {1, 1, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         true,
         5.0f,
         {0, -1, 0}},
        {"sphere passed by", true, {0, 0.6f, 5}, {}, {1, 1, 1}, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"ray from inside a sphere",
         true,
         {0, 0, 0.2f},
         {},
         {1, 1, 1},
         Ray({0, 0, 0}, {0, 0, 1}),
         100,
         false,
         0,
         {}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = Object(c.name, c.position);
        object.transform().SetLocalEulerAngles(c.eulerAngles);
        object.transform().SetLocalScale(c.scale);
        if (c.sphere)
            object.AddComponent<SphereCollider>();
        else
            object.AddComponent<BoxCollider>();
        RaycastHit hit;
        // Stops the whole test on a mismatch, because the checks below read the hit and follow its
        // collider pointer.
        ASSERT_EQ(Physics::Raycast(c.ray, hit, c.maxDistance), c.hits);
        if (c.hits) {
            EXPECT_EQ(&hit.collider->gameObject(), &object);
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            ExpectNearPhysics(hit.point, c.ray.GetPoint(c.distance));
            ExpectNearPhysics(hit.normal, c.normal);
        }
        // Every case sits near the same origin, so an earlier shape left in place could be hit by
        // the next ray. The scene pointer has to be renewed straight after, since the next call to
        // Object uses it.
        SceneManager::Reset();
        scene = &NewScene();
    }
}

// The disabled and the inactive object lie on the ray between the near sphere and the middle box,
// so either would show up in the lists if it were not skipped.
TEST_F(PhysicsTest, HitsComeNearestFirstOnTheLayersAsked) {
    Object("Far box", {0, 0, 9}).AddComponent<BoxCollider>();
    Object("Near sphere", {0, 0, 3}).AddComponent<SphereCollider>();
    Object("Middle box", {0, 0, 6}, 5).AddComponent<BoxCollider>();
    Object("Off the ray", {3, 0, 6}).AddComponent<SphereCollider>();
    Object("Disabled", {0, 0, 4}).AddComponent<SphereCollider>().SetEnabled(false);
    Object("Inactive", {0, 0, 5}).AddComponent<BoxCollider>().gameObject().SetActive(false);
    std::vector<RaycastHit> hits;
    const Ray ray({0, 0, 0}, {0, 0, 1});

    EXPECT_EQ(Physics::RaycastAll(ray, hits), 3u);
    EXPECT_THAT(Names(hits), ::testing::ElementsAre("Near sphere", "Middle box", "Far box"));
    // The mask has every bit set but bit 5, which drops only the middle box.
    Physics::RaycastAll(ray, hits, 100, ~(1u << 5));
    EXPECT_THAT(Names(hits), ::testing::ElementsAre("Near sphere", "Far box"));
    // The reach is compared with the entry point, not the centre: the middle box is entered at
    // 5.5, within 7, and the far box at 8.5, beyond it.
    Physics::RaycastAll(ray, hits, 7);
    EXPECT_THAT(Names(hits), ::testing::ElementsAre("Near sphere", "Middle box"));
    RaycastHit nearest;
    // Only layer 5 is asked for, so the nearer sphere on layer 0 must not hide the box behind it.
    ASSERT_TRUE(Physics::Raycast(ray, nearest, 100, 1u << 5));
    EXPECT_EQ(nearest.collider->gameObject().Name(), "Middle box");
    EXPECT_FALSE(Physics::Raycast(ray, nearest, -1));
    // Layers run from 0 to 31. Shifting a 32-bit value by 32 or by -1 is undefined in C++, so such
    // layers must be answered with false even when the mask holds all layers.
    EXPECT_FALSE(Physics::InLayerMask(32, Physics::AllLayers));
    EXPECT_FALSE(Physics::InLayerMask(-1, Physics::AllLayers));
}

// Moving the parent carries the child's sphere from (0, 0, 5) to (2, 0, 5), well clear of the ray.
// The query must notice this both before and after SyncTransforms.
TEST_F(PhysicsTest, CollidersFollowTheirObjectsAtTheMomentOfTheQuery) {
    GameObject& parent = Object("Parent", {0, 0, 0});
    GameObject& child = scene->CreateGameObject("Child");
    child.SetParent(&parent);
    child.transform().SetLocalPosition({0, 0, 5});
    child.AddComponent<SphereCollider>();
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    parent.transform().SetPosition({2, 0, 0});  // no synchronisation asked for
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    // Puts the sphere back in the ray's path, so that the miss below can only come from its
    // destruction and not from its position.
    parent.transform().SetPosition({0, 0, 0});
    EngineObject::Destroy(*child.GetComponent<SphereCollider>());
    // The checks follow a stepped frame, so they require the collider to be gone by then and say
    // nothing about the moment right after Destroy.
    StepFrames(1);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_TRUE(Collider::ActiveColliders().empty());
}

// A box keeps its last cast: the same ray cast again answers for where the box is now, after
// its parent moved and came back, its parent's scale changed, and its own size changed.
TEST_F(PhysicsTest, ACastRepeatedAlongOneRayFollowsWhatMoved) {
    GameObject& parent = Object("Parent", {0, 0, 0});
    GameObject& child = parent.CreateChild("Box");
    child.transform().SetLocalPosition({0, 0, 5});
    auto& box = child.AddComponent<BoxCollider>();
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // The steps build on one another and must stay in this order. Stretching the parent by 2 along
    // Z puts the box's centre at 10 with a half depth of 1, hence 9. Growing the size to 4 then
    // gives a half depth of 4 * 2 / 2 = 4, hence 10 - 4 = 6.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool hits;
        float distance;
    } steps[] = {
        {"first cast", [] {}, true, 4.5f},
        {"the same cast again", [] {}, true, 4.5f},
        {"the parent moves aside",
         [&] {
             parent.transform().SetPosition({2, 0, 0});
         },
         false, 0.0f},
        {"the parent comes back",
         [&] {
             parent.transform().SetPosition({0, 0, 0});
         },
         true, 4.5f},
        {"the parent stretches along the ray",
         [&] {
             parent.transform().SetLocalScale({1, 1, 2});
         },
         true, 9.0f},
        {"the box grows",
         [&] {
             box.size = {1, 1, 4};
         },
         true, 6.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // A new hit for each step keeps a result of the previous cast from passing as this one's.
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(ray, hit), step.hits);
        if (!step.hits) continue;
        EXPECT_EQ(hit.collider, &box);
        EXPECT_NEAR(hit.distance, step.distance, 1e-4f);
        ExpectNearPhysics(hit.point, {0, 0, step.distance});
    }
}

TEST_F(PhysicsTest, CameraRaysThroughAScreenPointPickWhatIsDrawnThere) {
    // A perspective camera looking down +Z over the 320 × 180 screen.
    GameObject& eye = Object("Eye", {0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    // The eye is at z = -10, so the far plane lies at z = 20. The moon's centre is right on it,
    // but the ray enters its near side about half a unit earlier and still counts.
    camera.farClipPlane = 30.0f;
    camera.cullingMask = ~(1u << 3);
    Object("Planet", {2, 1, 5}).AddComponent<SphereCollider>();
    Object("Moon", {4, 2, 20}).AddComponent<SphereCollider>();  // behind the planet, same line of sight
    Object("Hidden", {2, 1, 10}, 3).AddComponent<SphereCollider>();
    Object("Beyond the far plane", {6, 3, 35}).AddComponent<SphereCollider>();

    const Vector3 planetOnScreen = camera.WorldToScreenPoint({2, 1, 5});
    std::vector<RaycastHit> hits;
    Physics::RaycastFromCamera(camera, {planetOnScreen.x, planetOnScreen.y}, hits);
    EXPECT_THAT(Names(hits), ::testing::ElementsAre("Planet", "Moon"));
    ASSERT_FALSE(hits.empty());
    // A sphere's surface point is its centre plus the normal times the radius, so this checks
    // point and normal against each other without working out the slanted ray by hand.
    ExpectNearPhysics(hits[0].point, Vector3{2, 1, 5} + hits[0].normal * 0.5f);
    // Leaves out layer 0, where both the planet and the moon are.
    EXPECT_EQ(Physics::RaycastFromCamera(camera, {planetOnScreen.x, planetOnScreen.y}, hits, ~(1u << 0)), 0u);
    EXPECT_EQ(Physics::RaycastFromCamera(camera, {5, 5}, hits), 0u);
    // Outside the camera's rectangle nothing is hit, even where a shape would be.
    camera.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    // Halving the camera's rectangle moves the planet on the screen, so its point must be computed
    // again. The rectangle is now 160 pixels wide, which means 200 pixels to the right of any
    // point inside it is always outside.
    const Vector3 moved = camera.WorldToScreenPoint({2, 1, 5});
    EXPECT_EQ(Physics::RaycastFromCamera(camera, {moved.x, moved.y}, hits), 2u);
    EXPECT_EQ(Physics::RaycastFromCamera(camera, {moved.x + 200, moved.y}, hits), 0u);
}

// The probes sit just either side of an edge. The box spans x from 1.5 to 2.5 and y from 0 to 4,
// so (2.45, 0.1) is in and (2.6, 2) is out. The disc reaches down to y = 1.5, so 1.4 is out.
TEST_F(PhysicsTest, ShapesInThePlaneContainTheirPoints) {
    GameObject& card = Object("Card", {2, 1, 0});
    card.transform().SetLocalEulerAngles({0, 0, 90});
    card.transform().SetLocalScale({2, 1, 1});
    BoxCollider2D& box = card.AddComponent<BoxCollider2D>();
    box.size = {2, 1};
    box.offset = {0.5f, 0};  // a quarter of the width towards the object's X, which is world +Y
    // In the world the box runs 4 wide along Y and 1 along X, centred on (2, 2).
    EXPECT_TRUE(box.OverlapPoint({2, 3.9f}));
    EXPECT_TRUE(box.OverlapPoint({2.45f, 0.1f}));
    EXPECT_FALSE(box.OverlapPoint({2, -0.1f}));
    EXPECT_FALSE(box.OverlapPoint({2.6f, 2}));

    GameObject& buoy = Object("Buoy", {-3, 0, 0});
    buoy.transform().SetLocalScale({1, 3, 1});
    CircleCollider2D& circle = buoy.AddComponent<CircleCollider2D>();
    circle.radius = 0.5f;
    circle.offset = {0, 1};  // scaled by 3: the disc's centre is at (-3, 3), its radius 1.5
    EXPECT_TRUE(circle.OverlapPoint({-3, 4.4f}));
    EXPECT_TRUE(circle.OverlapPoint({-1.6f, 3}));
    EXPECT_FALSE(circle.OverlapPoint({-3, 1.4f}));
    EXPECT_NEAR(circle.WorldRadius(), 1.5f, 1e-5f);

    // Flattened along X while Y keeps its scale of 3: a radius taken from the largest scale alone
    // would still be 1.5. The last query below asks at the disc's centre, (-3, 3), and must find
    // nothing.
    buoy.transform().SetLocalScale({0, 3, 1});
    EXPECT_FALSE(circle.OverlapPoint({-3, 0}));
    std::vector<Collider2D*> found;
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), &box);
    // The card is on layer 0, the one layer this mask leaves out.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}, ~1u), nullptr);
    EXPECT_EQ(Physics2D::OverlapPointAll({-3, 3}, found), 0u);
}

// Colliders in the plane are ordered by where the ray crosses each one's Z: the ship and the wreck
// at -1 come before the cell at 0. The culled circle at -2 would come first if the camera's mask
// were ignored.
TEST_F(PhysicsTest, TwoDimensionalPickingThroughACameraIsNearestFirst) {
    // The fight camera: orthographic, 18 pixels a unit, centred on the origin.
    Camera& camera = Object("SpaceCamera", {0, 0, -10}).AddComponent<Camera>();
    camera.orthographic = true;
    camera.cullingMask = ~(1u << 4);
    Object("Cell", {1, 1, 0}).AddComponent<BoxCollider2D>();
    Object("Ship", {1.2f, 1, -1}).AddComponent<CircleCollider2D>();
    Object("Wreck", {1.2f, 1, -1})
        .AddComponent<CircleCollider2D>();  // same depth: enabled later, after the ship
    Object("Behind camera", {1, 1, -12}).AddComponent<CircleCollider2D>();
    Object("Culled", {1, 1, -2}, 4).AddComponent<CircleCollider2D>();
    const Vector3 onScreen = camera.WorldToScreenPoint({1.1f, 1.1f, 0});

    std::vector<RaycastHit2D> hits;
    Physics2D::RaycastFromCamera(camera, {onScreen.x, onScreen.y}, hits);
    EXPECT_THAT(Names(hits), ::testing::ElementsAre("Ship", "Wreck", "Cell"));
    ASSERT_EQ(hits.size(), 3u);
    // The distance counts from the near plane, not from the eye: the ship is 9 units in front of
    // the camera, less the near clip distance.
    EXPECT_NEAR(hits[0].distance, 9.0f - camera.nearClipPlane, 1e-3f);
    ExpectNearPhysics(hits[2].point, {1.1f, 1.1f, 0});
    Physics2D::RaycastFromCamera(camera, {onScreen.x, onScreen.y}, hits, 1u);
    EXPECT_EQ(hits.size(), 3u);
    // A point still within the cell but about 0.72 from the ship's centre, outside its circle.
    const Vector3 besideTheShip = camera.WorldToScreenPoint({0.6f, 0.6f, 0});
    Physics2D::RaycastFromCamera(camera, {besideTheShip.x, besideTheShip.y}, hits);
    EXPECT_THAT(Names(hits), ::testing::ElementsAre("Cell"));

    RaycastHit2D nearest;
    const Ray sideways({-5, 1, 0}, {1, 0, 0});  // along the plane: crosses no collider's plane
    EXPECT_FALSE(Physics2D::GetRayIntersection(sideways, nearest));
    // Cast towards -Z from z = 5, the ray meets the cell at distance 5 and the ship at 6. The
    // nearest hit therefore follows the ray's direction, and a collider can be hit from either
    // side.
    ASSERT_TRUE(Physics2D::GetRayIntersection(Ray({1, 1, 5}, {0, 0, -1}), nearest));  // from the back
    EXPECT_EQ(nearest.collider->gameObject().Name(), "Cell");
}

TEST_F(PhysicsTest, CollidersLoadFromSceneLayouts) {
    // The component types are registered before the layout that uses them is loaded.
    PhysicsComponents::Register();
    const SceneLoadResult result = SceneManager::LoadScene("scenes/Picking");
    ASSERT_TRUE(result.Ok());
    const auto planet = SceneManager::FindFirstActive<SphereCollider>();
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->radius, 2.0f);
    ExpectNearPhysics(planet->center, {0, 1, 0});
    EXPECT_EQ(SceneManager::FindFirstActive<BoxCollider>()->size.z, 4.0f);
    EXPECT_EQ(SceneManager::FindFirstActive<BoxCollider2D>()->offset.x, 0.5f);
    EXPECT_EQ(SceneManager::FindFirstActive<CircleCollider2D>()->radius, 0.75f);
    // A negative radius in the layout is reported as a message and does not fail the load, which
    // was already required to be Ok above.
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("\"radius\" cannot be negative")));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
