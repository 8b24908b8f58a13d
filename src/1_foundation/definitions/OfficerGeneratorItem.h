#pragma once

#include "1_foundation/definitions/AbstractGeneratorItemOf.h"

#include <string>

namespace Velmora::Fight {
class OfficerDefinition;
}

namespace Velmora {

// An officer a generator may give, by id in the Officers database.
class OfficerGeneratorItem : public AbstractGeneratorItemOf<Fight::OfficerDefinition> {
public:
    OfficerGeneratorItem() = default;
    // The key and the authored weight; the roll weight stays 0 until a roll sets it.
    explicit OfficerGeneratorItem(std::string _key, float _weight = 1.0f) : AbstractGeneratorItemOf(_weight) {
        OfficerGeneratorItem::SetItemKey(std::move(_key));
    }

    const std::string& ItemKey() const override { return itemKey; }
    void SetItemKey(std::string _key) override { itemKey = std::move(_key); }
    const Fight::OfficerDefinition* GetDefinition() const override;

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("weight", weight);
        _v("itemKey", itemKey);
    }

private:
    std::string itemKey;
};

}  // namespace Velmora
