#pragma once

#include "2_rules/navigation/INavigationContext.h"

namespace Velmora::Navigation {

// The process-wide slot of the navigation context: the run in progress, or a neutral default
// outside a run. The registered context must outlive its registration.
class NavigationContext {
public:
    static INavigationContext& Get();
    static bool HasContext();
    static void Set(INavigationContext* _context);
    static void Reset() { Set(nullptr); }
};

}  // namespace Velmora::Navigation
