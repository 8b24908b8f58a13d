#pragma once

#include <string>
#include <vector>

namespace Velmora {

// One slot of a battleship's starting equipment: the items it may give. Rolling comes with the
// battleship state.
template <class T>
class AbstractGenerator {
public:
    AbstractGenerator() = default;
    explicit AbstractGenerator(std::vector<T> _items) : possibileItems(std::move(_items)) {}

    const std::vector<T>& PossibileItems() const { return possibileItems; }

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("possibileItems", possibileItems);
    }

protected:
    std::string name;
    std::vector<T> possibileItems;
};

}  // namespace Velmora
