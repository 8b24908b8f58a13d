#pragma once

#include "navigation/view/IStarMapHost.h"

namespace Velmora::Navigation {
class RootFlowStarMapHost;
}

namespace Velmora::Navigation {

// Where the star map finds its host: the registered one, else the root-flow host that stands in
// for the command centre (it switches screens through the root state machine).
class StarMapHost {
public:
    static IStarMapHost& Get();
    // A null host puts the root-flow host back.
    static void Set(IStarMapHost* _host);
    // The root-flow host (used while no other host is registered).
    static RootFlowStarMapHost& Fallback();
    static void Reset();
};

}  // namespace Velmora::Navigation
