#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Velmora::Fight {

// A list of T borrowed for the length of one operation, for per-frame code that must copy what it
// walks (a cell's occupants, which a hit may change) without allocating once warm. Borrowings nest:
// an operation inside another borrows the next list, and each list comes back empty with its
// capacity. Main thread only, like the rest of the fight.
template <typename T>
class ScratchList {
public:
    ScratchList() {
        std::vector<std::unique_ptr<std::vector<T>>>& lists = Lists();
        std::size_t& depth = Depth();
        if (depth == lists.size()) lists.push_back(std::make_unique<std::vector<T>>());
        list = lists[depth++].get();
    }
    ~ScratchList() {
        list->clear();
        --Depth();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() const { return *list; }
    std::vector<T>* operator->() const { return list; }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Lists() {
        static std::vector<std::unique_ptr<std::vector<T>>> lists;
        return lists;
    }
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }

    std::vector<T>* list;
};

}  // namespace Velmora::Fight
