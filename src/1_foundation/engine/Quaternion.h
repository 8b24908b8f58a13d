#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

// A rotation as a unit quaternion (x, y, z, w). `a * b` rotates by b, then by a. Euler angles are
// in degrees and apply about Z, then X, then Y, so Euler(0, 20, 0) turns 20 degrees to the right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be.
    // A zero forward gives the identity; a forward along `up` picks another up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // The opposite rotation (the conjugate of a unit quaternion).
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Unit length; the identity for a zero or non-finite quaternion.
    Quaternion Normalized() const;
    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v + 2w(q × v) + 2 q × (q × v), with q the vector part.
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace Velmora::Engine
