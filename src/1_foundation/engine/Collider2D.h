#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Velmora::Engine {

// Base of the 2D colliders: flat shapes in the world XY plane at their object's depth, turned by
// the object's rotation about Z and stretched by its X and Y scale. While active and enabled a
// collider is in the process-wide list the 2D queries walk; it is placed by its object's
// transform as it is at the moment of the query, and found on its object's layer.
class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // The shape's centre in the object's own axes.
    Vector2 offset;

    // Whether the world point, seen in the XY plane, lies inside the shape (edges included).
    // A shape scaled flat on X or Y contains nothing.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // The depth of the shape's plane: its object's world Z.
    float Depth() const;

    // The order colliders were enabled in: the stable tie-break of hits at one distance.
    std::uint64_t Sequence() const { return sequence_; }
    // Colliders active and enabled now, in no particular order.
    static std::span<Collider2D* const> ActiveColliders();

    void Read(FieldReader& fields) override;

protected:
    // The object's placement in the plane: where the shape's centre lies, its turn about Z (as
    // cosine and sine) and its X and Y scale.
    struct PlanePlacement {
        Vector2 center;
        float cos = 1.0f;
        float sin = 0.0f;
        Vector2 scale{1.0f, 1.0f};
        // A world point in the shape's axes, scale undone, relative to its centre.
        Vector2 ToLocal(Vector2 world) const;
    };
    PlanePlacement Placement() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::uint64_t sequence_ = 0;
    std::ptrdiff_t slot_ = -1;
};

}  // namespace Velmora::Engine
