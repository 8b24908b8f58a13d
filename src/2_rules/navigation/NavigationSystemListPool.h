#pragma once

#include <memory>
#include <vector>

namespace Velmora::Navigation {

class NavigationSystem;

// Spare lists of systems for the graph's searches, so repeated queries allocate nothing once warm.
class NavigationSystemListPool {
public:
    using List = std::vector<NavigationSystem*>;

    static std::unique_ptr<List> Request(int _initialCapacity);
    static void Release(std::unique_ptr<List> _list);
    static int SpareCount();
    static void Reset();
};

}  // namespace Velmora::Navigation
