/*
 * Keeps emptied lists in one function-local static store, so a list goes from Request to its
 * caller and back through Release with its capacity intact.
 */
#include "2_rules/navigation/NavigationSystemListPool.h"

namespace Velmora::Navigation {

namespace {

std::vector<std::unique_ptr<NavigationSystemListPool::List>>& Spares() {
    static std::vector<std::unique_ptr<NavigationSystemListPool::List>> spares = [] {
        std::vector<std::unique_ptr<NavigationSystemListPool::List>> made;
        made.reserve(50);
        return made;
    }();
    return spares;
}

}  // namespace

std::unique_ptr<NavigationSystemListPool::List> NavigationSystemListPool::Request(int _initialCapacity) {
    auto& spares = Spares();
    std::unique_ptr<List> list;
    if (spares.empty()) {
        list = std::make_unique<List>();
    } else {
        list = std::move(spares.back());
        spares.pop_back();
    }
    // Without this guard a negative capacity would turn into a huge size_t and make reserve throw.
    if (_initialCapacity > 0) list->reserve(static_cast<std::size_t>(_initialCapacity));
    return list;
}

void NavigationSystemListPool::Release(std::unique_ptr<List> _list) {
    if (_list == nullptr) return;
    // Clearing on return means a reused list starts empty, as a new one does.
    _list->clear();
    Spares().push_back(std::move(_list));
}

int NavigationSystemListPool::SpareCount() {
    return static_cast<int>(Spares().size());
}

void NavigationSystemListPool::Reset() {
    Spares().clear();
}

}  // namespace Velmora::Navigation
