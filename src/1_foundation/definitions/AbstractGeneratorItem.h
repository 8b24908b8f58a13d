#pragma once

#include "1_foundation/definitions/IDefinitionSubItem.h"
#include "1_foundation/tools/IWeighted.h"

#include <string>

namespace Velmora {

// One possible item of a starting-equipment generator: a definition id with an authored weight.
// A roll sets the weight it uses in `tmpWeight`, which Weight reports, so the item keeps the most
// recent roll's weight afterwards. Each kind of item keeps its key in a field of its own.
class AbstractGeneratorItem : public Tools::IWeighted, public IDefinitionSubItem {
public:
    AbstractGeneratorItem() = default;
    explicit AbstractGeneratorItem(float _weight) : weight(_weight) {}
    AbstractGeneratorItem(const AbstractGeneratorItem&) = default;
    AbstractGeneratorItem& operator=(const AbstractGeneratorItem&) = default;
    ~AbstractGeneratorItem() override = default;

    // The key, followed by "[weight]" when the weight is above 0; rebuilt on each call.
    virtual std::string ToString() const;
    // The weight of the roll in progress or last made, not the authored one.
    float Weight() const override { return tmpWeight; }
    virtual const std::string& ItemKey() const = 0;
    virtual void SetItemKey(std::string _key) = 0;

    float BaseWeight() const { return weight; }
    const std::string& Name() const { return name; }
    void UpdateName() const;
    void UseBaseWeight() const { tmpWeight = weight; }
    void Use1Weight() const { tmpWeight = 1.0f; }
    void Use0Weight() const { tmpWeight = 0.0f; }

protected:
    mutable std::string name;
    float weight = 1.0f;
    mutable float tmpWeight = 0.0f;
};

}  // namespace Velmora
