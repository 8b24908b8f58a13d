/*
 * Collects layout roots as groups are marked and rebuilds them later in one batch. Marking climbs
 * to the topmost chained group and records it once; the batch then runs two passes over each root,
 * sizes upward and placement downward. Both lists live in one function-local state shared by all
 * callers, with no locking.
 */
#include "1_foundation/engine/LayoutRebuilder.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutGroup.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Velmora::Engine {

namespace {

// New marks go to `roots`, while `running` holds the batch being rebuilt. Handles are kept because
// an object may be gone by then.
struct Pending {
    std::vector<ObjectHandle<GameObject>> roots;
    std::vector<ObjectHandle<GameObject>> running;
};

Pending& State() {
    static Pending pending;
    return pending;
}

LayoutGroup* GroupOn(const GameObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

void Calculate(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // Children go first, since a group's sizes are built from its children's totals.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* child = object.GetChild(i)) Calculate(*child);
    }
    if (LayoutGroup* group = GroupOn(object)) group->CalculateLayoutInput();
}

void Place(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // The group goes before its children: it sets their sizes, and nested groups then divide the
    // space they were just given.
    if (LayoutGroup* group = GroupOn(object)) group->SetLayout();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* child = object.GetChild(i)) Place(*child);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Calculate(rect.gameObject());
    Place(rect.gameObject());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* root = &rect.gameObject();
    // The climb stops at the first parent without an active group, so a group under a plain object
    // is its own root.
    for (GameObject* at = root->Parent(); at != nullptr && GroupOn(*at) != nullptr; at = at->Parent())
        root = at;
    auto& roots = State().roots;
    for (const auto& handle : roots) {
        if (handle.Get() == root) return;
    }
    roots.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
    Pending& state = State();
    // Rebuilds may mark again (a group enabled meanwhile); those wait for the next frame.
    state.running.swap(state.roots);
    for (const auto& handle : state.running) {
        GameObject* object = handle.Get();
        if (object == nullptr || object->IsBeingDestroyed()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(&object->transform()))
            ForceRebuildLayoutImmediate(*rect);
    }
    // Emptied here so that the next swap hands `roots` an empty list.
    state.running.clear();
}

int LayoutRebuilder::PendingCount() {
    return static_cast<int>(State().roots.size());
}

void LayoutRebuilder::Reset() {
    State().roots.clear();
    State().running.clear();
}

}  // namespace Velmora::Engine
