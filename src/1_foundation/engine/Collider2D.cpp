/*
 * Lists the enabled 2D colliders process-wide and reduces an object's 3D transform to a placement
 * in the XY plane. The placement is computed afresh on each call, so nothing has to be refreshed
 * when the object moves; ToLocal takes world points back through it. List membership hangs on the
 * slot each collider stores, which enabling sets and Unlist clears.
 */
#include "1_foundation/engine/Collider2D.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Transform.h"

#include <cmath>
#include <vector>

namespace Velmora::Engine {

namespace {

struct Collider2DList {
    std::vector<Collider2D*> active;
    std::uint64_t nextSequence = 1;
};

Collider2DList& List() {
    static Collider2DList list;
    return list;
}

}  // namespace

Collider2D::Collider2D(const Collider2D& other) : Component(other), offset(other.offset) {}

Collider2D::~Collider2D() {
    Unlist();
}

Vector2 Collider2D::PlanePlacement::ToLocal(Vector2 world) const {
    const Vector2 d = world - center;
    // Turns by the opposite angle before undoing the scale, the reverse of the order in Placement.
    // Both scales must be non-zero, as they divide here.
    const Vector2 turned{d.x * cos + d.y * sin, -d.x * sin + d.y * cos};
    return {turned.x / scale.x, turned.y / scale.y};
}

Collider2D::PlanePlacement Collider2D::Placement() const {
    const Transform& t = transform();
    const Vector3 right = t.Rotation() * Vector3::Right();
    const float angle = std::atan2(right.y, right.x);
    const Vector3 scale = t.LossyScale();
    PlanePlacement p;
    p.cos = std::cos(angle);
    p.sin = std::sin(angle);
    p.scale = {scale.x, scale.y};
    const Vector3 position = t.Position();
    // The offset is scaled, then turned: offset (1, 0) with scale (2, 1) and a quarter turn puts
    // the centre 2 above the object's position.
    const Vector2 o{offset.x * scale.x, offset.y * scale.y};
    p.center = {position.x + o.x * p.cos - o.y * p.sin, position.y + o.x * p.sin + o.y * p.cos};
    return p;
}

float Collider2D::Depth() const {
    return transform().Position().z;
}

void Collider2D::Read(FieldReader& fields) {
    fields.Read("offset", offset);
}

// The span views the live vector, so enabling or disabling a collider during a walk can invalidate
// it.
std::span<Collider2D* const> Collider2D::ActiveColliders() {
    return List().active;
}

void Collider2D::OnEnable() {
    Collider2DList& list = List();
    if (slot_ < 0) {
        slot_ = static_cast<std::ptrdiff_t>(list.active.size());
        list.active.push_back(this);
    }
    sequence_ = list.nextSequence++;
}

void Collider2D::OnDisable() {
    Unlist();
}

void Collider2D::Unlist() {
    if (slot_ < 0) return;
    Collider2DList& list = List();
    const auto index = static_cast<std::size_t>(slot_);
    if (index < list.active.size() && list.active[index] == this) {
        // When this collider is itself last, the move is a self-assignment; its slot is cleared
        // afterwards, so it still ends at -1.
        list.active[index] = list.active.back();
        list.active[index]->slot_ = slot_;
        list.active.pop_back();
    }
    slot_ = -1;
}

}  // namespace Velmora::Engine
