#pragma once

#include <functional>

namespace Velmora::Root {

// The root scene's unlock popup as the chapter end uses it; the popup registers itself with the root.
class IUnlockPopup {
public:
    virtual ~IUnlockPopup() = default;
    // Called after the popup has hidden, until cleared (empty).
    virtual void SetOnHide(std::function<void()> _onHide) = 0;
};

}  // namespace Velmora::Root
