#pragma once

#include "1_foundation/definitions/AbstractGeneratorItemOf.h"

#include <string>

namespace Velmora {

class AuxiliarySystemDefinition;

// An auxiliary system a generator may give, by id in the AuxiliarySystems database.
class AuxSysGeneratorItem : public AbstractGeneratorItemOf<AuxiliarySystemDefinition> {
public:
    AuxSysGeneratorItem() = default;
    // The key and the authored weight; the roll weight stays 0 until a roll sets it.
    explicit AuxSysGeneratorItem(std::string _key, float _weight = 1.0f) : AbstractGeneratorItemOf(_weight) {
        AuxSysGeneratorItem::SetItemKey(std::move(_key));
    }

    const std::string& ItemKey() const override { return itemKey; }
    void SetItemKey(std::string _key) override { itemKey = std::move(_key); }
    const AuxiliarySystemDefinition* GetDefinition() const override;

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
