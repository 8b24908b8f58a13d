#pragma once

namespace Velmora::Root {

// The root scene's data disclaimer panel; it registers itself with the root.
class IDataDisclaimer {
public:
    virtual ~IDataDisclaimer() = default;
    // Shows the panel when it has to be shown.
    virtual void TryShow() = 0;
};

}  // namespace Velmora::Root
