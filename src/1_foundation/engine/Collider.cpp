/*
 * Keeps the process-wide list of enabled 3D colliders. Enabling appends a collider and remembers
 * its slot; disabling and destroying share one removal, which uses that slot instead of a search.
 */
#include "1_foundation/engine/Collider.h"

#include <vector>

namespace Velmora::Engine {

namespace {

struct ColliderList {
    std::vector<Collider*> active;
    std::uint64_t nextSequence = 1;
};

ColliderList& List() {
    static ColliderList list;
    return list;
}

}  // namespace

// Slot and sequence stay at their defaults, so a copy does not claim the original's place in the
// list.
Collider::Collider(const Collider& other) : Component(other) {}

Collider::~Collider() {
    Unlist();
}

std::span<Collider* const> Collider::ActiveColliders() {
    return List().active;
}

void Collider::OnEnable() {
    ColliderList& list = List();
    if (slot_ < 0) {
        slot_ = static_cast<std::ptrdiff_t>(list.active.size());
        list.active.push_back(this);
    }
    sequence_ = list.nextSequence++;
}

void Collider::OnDisable() {
    Unlist();
}

void Collider::Unlist() {
    if (slot_ < 0) return;
    ColliderList& list = List();
    const auto index = static_cast<std::size_t>(slot_);
    if (index < list.active.size() && list.active[index] == this) {
        // The last entry moves into the gap and learns its new slot, which spares shifting the
        // rest but reorders the list.
        list.active[index] = list.active.back();
        list.active[index]->slot_ = slot_;
        list.active.pop_back();
    }
    slot_ = -1;
}

}  // namespace Velmora::Engine
