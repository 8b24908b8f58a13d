#pragma once

#include "tools/IWeighted.h"

#include <string>

namespace Velmora {

// One possible item of a starting-equipment generator: a definition id with an authored weight.
// A roll sets the weight it uses in tmpWeight, which Weight reports.
class AbstractGeneratorItem : public Tools::IWeighted {
public:
    AbstractGeneratorItem() = default;
    AbstractGeneratorItem(std::string _key, float _weight = 1.0f) : weight(_weight), itemKey(std::move(_key)) {}
    AbstractGeneratorItem(const AbstractGeneratorItem&) = default;
    AbstractGeneratorItem& operator=(const AbstractGeneratorItem&) = default;

    float Weight() const override { return tmpWeight; }
    float BaseWeight() const { return weight; }
    const std::string& ItemKey() const { return itemKey; }
    void SetItemKey(std::string _key) { itemKey = std::move(_key); }

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("weight", weight);
        _v("itemKey", itemKey);
    }

protected:
    std::string name;
    float weight = 1.0f;
    float tmpWeight = 0.0f;
    std::string itemKey;
};

}  // namespace Velmora
