/*
 * Runs the life cycle of components over one process-wide list of the enabled ones. Refresh wakes,
 * enables or disables components to match their present state and keeps the list in step; the
 * start, update and application passes walk it and call hooks through Invoke. A hook may disable
 * or destroy other components, so one that leaves the list only empties its slot, and Compact
 * closes the holes once no pass is running. Destruction is either marked and left to FreePending,
 * or done at once by DestroyNow, which calls the hooks before it frees the memory.
 */
#include "1_foundation/engine/SceneGraph.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {

namespace {

// Each MarkForDestroy sets one of the two handles and leaves the other empty. A target freed
// before its turn reads as null, and FreePending passes over it.
struct PendingDestroy {
    ObjectHandle<GameObject> object;
    ObjectHandle<Component> component;
};

struct GraphState {
    std::vector<Component*> active;  // null where a component left during a pass
    bool holes = false;
    int passes = 0;  // passes over `active` in progress
    std::vector<PendingDestroy> pending;
    // Reused component lists for Refresh, one per nesting level (an Awake or OnEnable may switch
    // other objects on while a refresh walks its list); a deque keeps outer levels in place.
    std::deque<std::vector<ObjectHandle<Component>>> refreshLists;
    // Number of Refresh walks in progress, and so the index of the list the next one takes: a
    // refresh nested in the first uses list 1 while the outer walk still reads list 0.
    std::size_t refreshDepth = 0;
};

// Never destroyed: a scene still loaded at process exit is freed by another static's destructor,
// and its components leave this list as they go, whichever static goes first.
GraphState& State() {
    static GraphState& state = *new GraphState();
    return state;
}

// "Ship/Hull/Turret": where an object sits, for messages.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// An object's own components come before its children's, so parents wake first. Handles are
// collected, not pointers, because a hook called for one entry may free a later one.
void CollectComponents(GameObject& root, std::vector<ObjectHandle<Component>>& out) {
    for (std::size_t i = 0; i < root.ComponentCount(); ++i) out.emplace_back(root.GetComponentAt(i));
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectComponents(*root.GetChild(i), out);
}

void CollectObjects(GameObject& root, std::vector<ObjectHandle<GameObject>>& out) {
    out.emplace_back(&root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectObjects(*root.GetChild(i), out);
}

// Calls a hook (named by the graph, which may reach the protected hooks) so that an exception
// from game code is logged against its object and the frame goes on.
template <typename Hook, typename... Args>
void Invoke(Component& c, Hook hook, Args... args) {
    try {
        (c.*hook)(args...);
    } catch (const std::exception& e) {
        PlatformLog::Write(LogType::Exception, e.what(), PathOf(c.gameObject()));
    } catch (...) {
        PlatformLog::Write(LogType::Exception, "unknown exception", PathOf(c.gameObject()));
    }
}

}  // namespace

void SceneGraph::Refresh(GameObject& root) {
    GraphState& s = State();
    if (s.refreshDepth == s.refreshLists.size()) s.refreshLists.emplace_back();
    std::vector<ObjectHandle<Component>>& components = s.refreshLists[s.refreshDepth];
    struct Level {
        GraphState& state;
        std::vector<ObjectHandle<Component>>& list;
        // Gives the list back on every way out. Clearing keeps its capacity, so later refreshes at
        // this depth can reuse the memory.
        ~Level() {
            list.clear();
            --state.refreshDepth;
        }
    } level{s, components};
    ++s.refreshDepth;
    components.clear();
    CollectComponents(root, components);
    for (const auto& handle : components) {
        if (Component* c = handle.Get()) Refresh(*c);
    }
}

void SceneGraph::Refresh(Component& c) {
    if (c.gameObject_ == nullptr || c.destroyed_) return;
    const ObjectHandle<Component> alive(c);
    // Awake depends on the object being active, not on enabled_: a disabled component on an active
    // object still wakes.
    if (!c.awoken_ && c.gameObject_->ActiveInHierarchy()) {
        // Set before the hook, so that a Refresh reached from inside Awake does not call it a
        // second time.
        c.awoken_ = true;
        Invoke(c, &Component::Awake);
        if (!alive) return;
    }
    // Read the state again: Awake may have switched the object or the component.
    const bool wanted = c.enabled_ && !c.destroyed_ && c.gameObject_->ActiveInHierarchy();
    GraphState& s = State();
    if (wanted && !c.enabledState_) {
        // State and slot are in place before OnEnable runs. If the hook leads to a Refresh that
        // switches the component off again, that call finds it listed and sends the matching
        // OnDisable.
        c.enabledState_ = true;
        c.updateSlot_ = static_cast<std::ptrdiff_t>(s.active.size());
        s.active.push_back(&c);
        Invoke(c, &Component::OnEnable);
    } else if (!wanted && c.enabledState_) {
        c.enabledState_ = false;
        Unregister(c);
        Invoke(c, &Component::OnDisable);
        // Done after OnDisable, so a routine started by that hook is stopped too; skipped if the
        // hook freed the component.
        if (alive) c.StopAllRoutines();
    }
}

void SceneGraph::Unregister(Component& c) {
    GraphState& s = State();
    const auto slot = static_cast<std::size_t>(c.updateSlot_);
    // The index counts only while the slot still holds this component, so a second call, or one
    // after Reset, leaves other components' slots alone.
    if (c.updateSlot_ >= 0 && slot < s.active.size() && s.active[slot] == &c) {
        s.active[slot] = nullptr;
        s.holes = true;
    }
    c.updateSlot_ = -1;
}

// Closes the holes left by components that stopped, between passes only, so that the places of
// the others hold while a pass runs.
void SceneGraph::Compact() {
    GraphState& s = State();
    if (!s.holes || s.passes > 0) return;
    // For example, [A, null, B] becomes [A, B], and the loop below moves B's slot from 2 to 1.
    std::erase(s.active, nullptr);
    for (std::size_t i = 0; i < s.active.size(); ++i)
        s.active[i]->updateSlot_ = static_cast<std::ptrdiff_t>(i);
    s.holes = false;
}

// A component marked for destruction stays enabled and listed until FreePending. This test keeps
// Start, Update and LateUpdate from reaching it in the meantime; the pause and quit messages do
// not ask it.
bool SceneGraph::IsInert(const Component& c) {
    return c.pendingDestroy_ || c.gameObject_->pendingDestroy_;
}

void SceneGraph::RunStart() {
    GraphState& s = State();
    ++s.passes;
    // The size is read anew on each turn, unlike in the other passes: a component enabled by a
    // Start hook is appended and gets its own Start in this same pass.
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        Component* c = s.active[i];
        if (c == nullptr || c->started_ || IsInert(*c)) continue;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        Invoke(*c, &Component::Start);
    }
    --s.passes;
    Compact();
}

void SceneGraph::RunUpdate() {
    RunStartedPass(&Component::Update);
}

void SceneGraph::RunLateUpdate() {
    RunStartedPass(&Component::LateUpdate);
}

void SceneGraph::RunStartedPass(void (Component::*hook)()) {
    GraphState& s = State();
    ++s.passes;
    const std::size_t count = s.active.size();  // components enabled during the pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = s.active[i];
        // A component enabled after the last RunStart is passed over here. One enabled during
        // RunUpdate therefore gets no LateUpdate either, unless RunStart runs in between.
        if (c == nullptr || !c->started_ || IsInert(*c)) continue;
        Invoke(*c, hook);
    }
    --s.passes;
    Compact();
}

void SceneGraph::SendApplicationPause(bool paused) {
    GraphState& s = State();
    ++s.passes;
    const std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // started_ is not tested, so an enabled component hears of the pause even before its
        // Start.
        if (Component* c = s.active[i]) Invoke(*c, &Component::OnApplicationPause, paused);
    }
    --s.passes;
    Compact();
}

void SceneGraph::SendApplicationQuit() {
    GraphState& s = State();
    ++s.passes;
    // Fixed before the walk: components that a handler enables are not sent the message.
    const std::size_t count = s.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = s.active[i]) Invoke(*c, &Component::OnApplicationQuit);
    }
    --s.passes;
    Compact();
}

void SceneGraph::MarkForDestroy(GameObject& object) {
    if (object.destroyed_ || object.pendingDestroy_) return;
    std::vector<ObjectHandle<GameObject>> subtree;
    CollectObjects(object, subtree);
    // The whole subtree is marked so that its updates cease at once, but only its top is queued,
    // since DestroyNow takes the children along.
    for (const auto& handle : subtree) handle.Get()->pendingDestroy_ = true;
    State().pending.push_back({ObjectHandle<GameObject>(object), {}});
}

void SceneGraph::MarkForDestroy(Component& component) {
    if (component.destroyed_ || component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    State().pending.push_back({{}, ObjectHandle<Component>(component)});
}

void SceneGraph::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    const ObjectHandle<GameObject> alive(object);
    std::vector<ObjectHandle<GameObject>> objects;
    CollectObjects(object, objects);
    for (const auto& handle : objects) {
        // The whole subtree is flagged before the first hook runs, so a hook that destroys one of
        // these objects again returns at the check above.
        handle.Get()->destroyed_ = true;
        handle.Get()->pendingDestroy_ = true;
    }
    std::vector<ObjectHandle<Component>> components;
    CollectComponents(object, components);
    // All OnDisable calls come before the first OnDestroy. Handles are read again for each entry,
    // and once more after the hook, because a hook may free components.
    for (const auto& handle : components) {
        Component* c = handle.Get();
        if (c == nullptr || !c->enabledState_) continue;
        c->enabledState_ = false;
        Unregister(*c);
        Invoke(*c, &Component::OnDisable);
        if (Component* still = handle.Get()) still->StopAllRoutines();
    }
    for (const auto& handle : components) {
        Component* c = handle.Get();
        if (c == nullptr || c->destroyed_) continue;
        c->destroyed_ = true;
        // A component that never woke gets no OnDestroy. One that a hook destroyed by itself has
        // already been skipped by its destroyed_ flag.
        if (c->awoken_) Invoke(*c, &Component::OnDestroy);
    }
    GameObject* g = alive.Get();
    if (g == nullptr) return;
    std::vector<std::unique_ptr<GameObject>>* owner = g->OwnerList();
    if (owner == nullptr) return;
    auto it = std::find_if(owner->begin(), owner->end(), [g](const auto& p) { return p.get() == g; });
    if (it == owner->end()) return;
    // Moved out of the owner's list before it is freed, so destructors that reach the list find it
    // whole and without this object.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    owner->erase(it);
    doomed.reset();
}

void SceneGraph::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    const ObjectHandle<Component> alive(component);
    // Set before the hooks: a nested DestroyNow returns at once, and Refresh will not enable the
    // component again.
    component.destroyed_ = true;
    component.pendingDestroy_ = true;
    if (component.enabledState_) {
        component.enabledState_ = false;
        Unregister(component);
        Invoke(component, &Component::OnDisable);
        // The hook may have destroyed the owning object and this component with it, after which
        // the reference must not be touched.
        if (!alive) return;
        component.StopAllRoutines();
    }
    if (component.awoken_) {
        Invoke(component, &Component::OnDestroy);
        if (!alive) return;
    }
    GameObject* owner = component.gameObject_;
    if (owner == nullptr) return;
    auto& list = owner->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&component](const auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    doomed.reset();
}

void SceneGraph::FreePending() {
    GraphState& s = State();
    // Destruction may destroy more; those are freed in the same sweep.
    for (std::size_t i = 0; i < s.pending.size(); ++i) {
        // Copied, because destruction may append to `pending` and so move its elements.
        const PendingDestroy entry = s.pending[i];
        if (GameObject* g = entry.object.Get()) DestroyNow(*g);
        if (Component* c = entry.component.Get()) DestroyNow(*c);
    }
    s.pending.clear();
    Compact();
}

GameObject& SceneGraph::Instantiate(const GameObject& original, GameObject* parent) {
    struct Copier {
        static std::unique_ptr<GameObject> Copy(const GameObject& source, GameObject* parentCopy) {
            // Starts without a scene; the finished tree gets one in a single step through
            // SetSceneInSubtree.
            std::unique_ptr<GameObject> copy(new GameObject(source.name_, nullptr));
            copy->LinkParent(parentCopy);
            copy->activeSelf_ = source.activeSelf_;
            copy->layer_ = source.layer_;
            // A UI element's copy keeps its rectangle.
            if (const auto* rect = dynamic_cast<const RectTransform*>(source.transform_.get())) {
                RectTransform& copyRect = copy->UseTransform<RectTransform>();
                copyRect.SetAnchorMin(rect->AnchorMin());
                copyRect.SetAnchorMax(rect->AnchorMax());
                copyRect.SetPivot(rect->Pivot());
                copyRect.SetSizeDelta(rect->SizeDelta());
            }
            copy->transform_->SetLocalPosition(source.transform_->LocalPosition());
            copy->transform_->SetLocalRotation(source.transform_->LocalRotation());
            copy->transform_->SetLocalScale(source.transform_->LocalScale());
            // A UI element keeps its place against its (new) parent's rectangle.
            if (const auto* rect = dynamic_cast<const RectTransform*>(source.transform_.get()))
                static_cast<RectTransform&>(*copy->transform_).SetAnchoredPosition(rect->AnchoredPosition());
            for (const auto& component : source.components_) {
                std::unique_ptr<Component> c = component->Clone();
                if (c == nullptr) {
                    PlatformLog::Write(
                        LogType::Warning,
                        "a component without Clone is left out of the copy of \"" + PathOf(source) + "\"");
                    continue;
                }
                // Clones are linked to the copy here, but their hooks wait for the Refresh at the
                // end.
                c->gameObject_ = copy.get();
                copy->components_.push_back(std::move(c));
            }
            for (const auto& child : source.children_) copy->children_.push_back(Copy(*child, copy.get()));
            return copy;
        }
    };
    std::unique_ptr<GameObject> copy = Copier::Copy(original, parent);
    copy->name_ += "(Clone)";
    // Without a parent the copy becomes a root, so it takes the original's world values as its
    // local ones. An original at x 2 under an unrotated, unscaled parent at x 10 gives a copy at x
    // 12.
    if (parent == nullptr) {
        copy->transform_->SetLocalPosition(original.transform().Position());
        copy->transform_->SetLocalRotation(original.transform().Rotation());
        copy->transform_->SetLocalScale(original.transform().LossyScale());
    }
    // The parent's scene wins over the original's, so a copy can land in another scene than its
    // source.
    Scene* scene = parent != nullptr ? parent->scene_ : original.scene_;
    copy->SetSceneInSubtree(scene);
    GameObject& result = *copy;
    (parent != nullptr ? parent->children_ : scene->roots_).push_back(std::move(copy));
    // Comes last, once the tree is complete, in its scene and owned, so that Awake and OnEnable
    // can look at parent, children and siblings.
    Refresh(result);
    return result;
}

// Slots emptied during a pass are left out, so the result can be smaller than the list.
std::size_t SceneGraph::ActiveComponentCount() {
    const GraphState& s = State();
    return static_cast<std::size_t>(
        std::count_if(s.active.begin(), s.active.end(), [](Component* c) { return c != nullptr; }));
}

// Forgets the lists without calling hooks or freeing objects.
void SceneGraph::Reset() {
    GraphState& s = State();
    for (Component* c : s.active) {
        // A component that outlives the reset must not keep an index into the new list; with -1
        // its later Unregister does nothing.
        if (c != nullptr) c->updateSlot_ = -1;
    }
    s.active.clear();
    s.holes = false;
    s.passes = 0;
    s.pending.clear();
}

}  // namespace Velmora::Engine
