#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Fight {

// A reference to a view kept across frames, through the view's interface: views are scene
// components, so it watches the component and reads null once the component is freed (or when the
// view is no component at all).
template <typename T>
class ViewRef {
public:
    ViewRef() = default;
    ViewRef(T* _view)  // NOLINT: implicit by design, like the engine's handles
        : view(_view), handle(dynamic_cast<Engine::Component*>(_view)) {}

    T* Get() const { return handle.Get() != nullptr ? view : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ViewRef(); }
    // Two references are equal when they read the same view (both null included).
    bool operator==(const ViewRef& _other) const { return Get() == _other.Get(); }
    bool operator==(const T* _other) const { return Get() == _other; }

private:
    T* view = nullptr;
    Engine::ObjectHandle<Engine::Component> handle;
};

}  // namespace Velmora::Fight
