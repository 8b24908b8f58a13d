#pragma once

#include <memory>
#include <vector>

namespace Velmora::Tools {

// Reusable scratch lists for the filter and list helpers, so that evaluations and weighted picks
// allocate nothing once warm. A list is reserved, used within one operation and freed; it comes
// back empty with its capacity kept.
template <typename T>
class ScratchListPool {
public:
    static std::vector<T>* Reserve() {
        State& state = Instance();
        if (state.available.empty()) {
            state.owned.push_back(std::make_unique<std::vector<T>>());
            return state.owned.back().get();
        }
        std::vector<T>* list = state.available.back();
        state.available.pop_back();
        return list;
    }

    static void Free(std::vector<T>* _list) {
        if (_list == nullptr) return;
        _list->clear();
        Instance().available.push_back(_list);
    }

    static int CreatedCount() { return static_cast<int>(Instance().owned.size()); }
    static int AvailableCount() { return static_cast<int>(Instance().available.size()); }

    // Forgets every list, given back or not (tests only).
    static void Reset() {
        Instance().available.clear();
        Instance().owned.clear();
    }

private:
    struct State {
        std::vector<std::unique_ptr<std::vector<T>>> owned;
        std::vector<std::vector<T>*> available;
    };

    static State& Instance() {
        static State state;
        return state;
    }
};

}  // namespace Velmora::Tools
