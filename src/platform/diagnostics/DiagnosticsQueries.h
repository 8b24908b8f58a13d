#pragma once

#include <functional>

namespace Velmora::Platform {

// What the reports read of the developer layer, which sits above them among the screens: whether
// the debug shortcuts are on. Set by the layer; false while none is set.
class DiagnosticsQueries {
public:
    static bool DebugShortcutsActive();
    static void SetDebugShortcutsActiveQuery(std::function<bool()> _query);
    // No query (tests).
    static void Reset();
};

}  // namespace Velmora::Platform
