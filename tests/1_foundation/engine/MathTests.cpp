/*
 * Pins down the conventions of the rotation and transform maths: angles in degrees, +Z forward,
 * the order in which Euler angles and quaternion products apply, and local to world conversion
 * through a parent. The quaternion tests need no engine state, while the transform test builds a
 * small hierarchy on EngineFixture. Most results are compared within a tolerance; inputs with no
 * proper answer, such as a zero direction, must still give a usable one.
 */
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Vector3.h"
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Engine::Testing {
namespace {

// A failure is reported at these lines, not at the caller's, so a failing table row has to be
// recognised by its values.
void ExpectNearMath(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quaternion, RotatesTheWayTheAxesAreLaidOut) {
    struct Case {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // The fourth row fixes the Euler order: pitch turns forward to down and yaw leaves it there,
    // whereas yaw first would end at right. In the fifth the right-hand factor acts first: up goes
    // to forward, then to right.
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::Up()), Vector3::Forward(), Vector3::Right()},  // yaw right
        {Quaternion::Euler(90, 0, 0), Vector3::Forward(), -Vector3::Up()},                 // pitch down
        {Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},                    // roll
        {Quaternion::Euler(90, 90, 0), Vector3::Forward(), -Vector3::Up()},                // Z, X, then Y
        {Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0), Vector3::Up(), Vector3::Right()},
        {Quaternion::AngleAxis(45, Vector3::Zero()), Vector3::Forward(), Vector3::Forward()},
    };
    for (const Case& c : cases) ExpectNearMath(c.rotation * c.input, c.expected);
}

TEST(Quaternion, EulerAnglesRoundTripInDegrees) {
    // At pitch 90 and 270 yaw and roll turn about the same axis, so many pairs describe one
    // rotation; the expected form puts it all in yaw with roll 0.
    const Vector3 cases[] = {{30, 45, 60}, {10, 200, 350}, {0, 0, 0}, {300, 10, 0}, {90, 30, 0}, {270, 0, 0}};
    for (Vector3 angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        ExpectNearMath(q.EulerAngles(), angles, 1e-2f);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.EulerAngles()), q), 1e-2f);
    }
}

TEST(Quaternion, LookRotationFacesForwardWithUpKeptUpright) {
    const Vector3 forward = Vector3{3, 1, -2}.Normalized();
    const Quaternion q = Quaternion::LookRotation(forward);
    ExpectNearMath(q * Vector3::Forward(), forward);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
    // The dot product above is also zero for an upside-down result; this rules that out.
    EXPECT_GT((q * Vector3::Up()).y, 0.0f);

    // World up cannot fix the roll when looking along it, so only the facing is checked.
    ExpectNearMath(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());  // along up
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, SlerpTakesTheShortArcAndClamps) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), a), 45.0f, 1e-3f);
    // Unclamped, 2.0 would carry on to 180 degrees instead of stopping at b.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, -1.0f), a), 0.0f, 1e-2f);
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};  // the same rotation written the long way round
    // Compared through a rotated vector, since equal rotations may differ in the sign of their
    // components.
    ExpectNearMath(Quaternion::Slerp(a, negated, 0.5f) * Vector3::Forward(),
                   Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
}

using TransformTest = EngineFixture;

TEST_F(TransformTest, PointsGoToWorldAndBackThroughNestedParents) {
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& ship = scene.CreateGameObject("Ship");
    ship.transform().SetLocalPosition({5, 0, 0});
    ship.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ship.transform().SetLocalScale({2, 1, 3});
    GameObject& turret = ship.CreateChild("Turret");
    turret.transform().SetLocalPosition({0, 1, 1});
    turret.transform().SetLocalRotation(Quaternion::Euler(30, 0, 10));

    // The turret's local (0,1,1) scales to (0,1,3) in the ship, turns to (3,1,0), moves to (8,1,0).
    ExpectNearMath(turret.transform().Position(), {8, 1, 0});
    // Scaled to (2,0,0), turned to (0,0,-2), moved to (5,0,-2).
    ExpectNearMath(ship.transform().TransformPoint({1, 0, 0}), {5, 0, -2});
    const Vector3 p{1.5f, -2, 4};
    ExpectNearMath(turret.transform().InverseTransformPoint(turret.transform().TransformPoint(p)), p);
    ExpectNearMath(turret.transform().TransformDirection(turret.transform().InverseTransformDirection(p)), p);

    // The world setter has to undo the ship's transform: here the local position becomes
    // (0,0,-5/3).
    turret.transform().SetPosition({0, 0, 0});
    ExpectNearMath(turret.transform().Position(), {0, 0, 0});
    turret.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    ExpectNearMath(turret.transform().EulerAngles(), {0, 45, 0}, 1e-2f);
    // The turret is at the world origin now, so the target lies straight along +Z.
    turret.transform().LookAt({0, 0, 10});
    ExpectNearMath(turret.transform().Forward(), Vector3::Forward());

    // A flattened parent keeps everything finite.
    ship.transform().SetLocalScale({0, 1, 1});
    // A scale of 0 has no inverse, and plain division would give infinity or NaN; only finiteness
    // is asked for, not a particular point.
    const Vector3 back = turret.transform().InverseTransformPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
