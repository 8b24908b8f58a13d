#pragma once

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Velmora {

// One slot of a battleship's starting equipment: the items it may give, each a definition id with
// a weight. A roll with a seeded randomizer picks one, so a starting weapon, officer or auxiliary
// system can vary from run to run while staying reproducible.
template <class T>
class AbstractGenerator {
public:
    using Item = T;
    using AllowFn = std::function<bool(const T&)>;

    AbstractGenerator() = default;
    // Copies the items.
    explicit AbstractGenerator(std::span<const T> _items) : possibileItems(_items.begin(), _items.end()) {}
    // Takes the list itself.
    explicit AbstractGenerator(std::vector<T>&& _items) : possibileItems(std::move(_items)) {}

    const std::vector<T>& PossibileItems() const { return possibileItems; }

    // The items' rebuilt names joined with " / ".
    const std::string& Name() const {
        name.clear();
        for (std::size_t i = 0; i < possibileItems.size(); ++i) {
            if (i > 0) name += " / ";
            name += possibileItems[i].ToString();
        }
        return name;
    }

    // Picks an item. With fewer than two items the first is given at once, without a draw, a
    // filter or weights. Otherwise every item rejected by `_allowFn` weighs 0, and the others 1
    // when `_useWeight` is true (authored weights ignored) or their authored weight when it is
    // false; one weighted draw picks the item. When everything weighs 0 no draw is made,
    // `_rolledItem` is nothing and the roll fails.
    bool TryRoll(Tools::SeededRandomizer& _randomizer, const T*& _rolledItem,
                 const AllowFn& _allowFn = nullptr, bool _useWeight = true) const {
        if (possibileItems.empty()) {
            Engine::PlatformLog::Assert("A generator must hold at least one item");
            _rolledItem = nullptr;
            return false;
        }
        if (possibileItems.size() < 2) {
            _rolledItem = &possibileItems[0];
            return true;
        }
        const auto scratch = Tools::PoolList<const T*>::Reserve();
        for (const T& item : possibileItems) {
            if (_allowFn && !_allowFn(item)) {
                item.Use0Weight();
            } else if (_useWeight) {
                item.Use1Weight();
            } else {
                item.UseBaseWeight();
            }
            scratch->push_back(&item);
        }
        const int index = _randomizer.WeightedChoiceItems(*scratch);
        Tools::PoolList<const T*>::Free(scratch);
        if (index == -1) {
            _rolledItem = nullptr;
            return false;
        }
        _rolledItem = &possibileItems[static_cast<std::size_t>(index)];
        return true;
    }

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("possibileItems", possibileItems);
    }

protected:
    mutable std::string name;
    std::vector<T> possibileItems;
};

}  // namespace Velmora
