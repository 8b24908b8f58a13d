#pragma once

#include "1_foundation/tools/ITaggable.h"
#include "1_foundation/tools/ItemPointer.h"

#include <cstddef>
#include <iterator>
#include <ranges>

namespace Velmora::Tools {

// A view over the items a filter evaluates, whatever container holds them (definitions by value,
// by pointer or by smart pointer), without copying. It refers to the caller's container, so it
// lives only for the call that made it.
class TaggableItems {
public:
    template <std::ranges::random_access_range R>
    explicit TaggableItems(const R& _items)
        : items(static_cast<const void*>(&_items)),
          count(static_cast<std::size_t>(std::ranges::size(_items))),
          at(&AtImpl<R>) {}

    std::size_t Count() const { return count; }
    // The item at `_index`, or null for a null element.
    const ITaggable* At(std::size_t _index) const { return at(items, _index); }

private:
    template <typename R>
    static const ITaggable* AtImpl(const void* _items, std::size_t _index) {
        const R& range = *static_cast<const R*>(_items);
        const auto* item =
            Detail::ItemPointer(std::ranges::begin(range)[static_cast<std::ptrdiff_t>(_index)]);
        return item;
    }

    const void* items;
    std::size_t count;
    const ITaggable* (*at)(const void*, std::size_t);
};

}  // namespace Velmora::Tools
