#pragma once

#include "6_screens/navigation/view/IStarMapHost.h"

namespace Velmora::Navigation {

// Where the star map finds its host: the registered one (the command centre), else a host that
// does nothing and answers no to every question, so a map without its command centre stays put.
class StarMapHost {
public:
    static IStarMapHost& Get();
    // Whether a host is registered (else Get gives the do-nothing one).
    static bool IsSet();
    // A null host puts the do-nothing host back.
    static void Set(IStarMapHost* _host);
    static void Reset();
};

}  // namespace Velmora::Navigation
