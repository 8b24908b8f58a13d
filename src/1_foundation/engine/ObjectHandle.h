#pragma once

#include "1_foundation/engine/EngineObject.h"

#include <concepts>
#include <memory>

namespace Velmora::Engine {

// A weak reference to a game object, a component or a scene, safe to keep across frames: it reads
// empty once the object has been freed. Cheap to copy. Read it again each time it is used
// (`if (auto* ship = handle.Get()) ...`) rather than keeping the raw pointer.
template <typename T>
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(T* object)
        : anchor_(object != nullptr ? object->Anchor() : nullptr) {}  // NOLINT: implicit by design
    ObjectHandle(T& object) : anchor_(object.Anchor()) {}             // NOLINT: implicit by design
    template <typename U>
    requires std::derived_from<U, T> ObjectHandle(const ObjectHandle<U>& other)
        : anchor_(other.anchor_) {}  // NOLINT: upcast

    T* Get() const {
        const std::shared_ptr<Detail::HandleAnchor> anchor = anchor_.lock();
        return anchor != nullptr && anchor->object != nullptr ? static_cast<T*>(anchor->object) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { anchor_.reset(); }

    // Two handles are equal when they watch the same object, or are both empty.
    template <typename U>
    bool operator==(const ObjectHandle<U>& other) const {
        return static_cast<const EngineObject*>(Get()) == static_cast<const EngineObject*>(other.Get());
    }

private:
    template <typename U>
    friend class ObjectHandle;
    std::weak_ptr<Detail::HandleAnchor> anchor_;
};

}  // namespace Velmora::Engine
