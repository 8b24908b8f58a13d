#pragma once

#include "1_foundation/definitions/AbstractGeneratorItemOf.h"

#include <string>

namespace Velmora::Fight {
class BattleshipWeaponDefinition;
}

namespace Velmora {

// A weapon a generator may give, by id in the BattleshipWeapons database.
class WeaponGeneratorItem : public AbstractGeneratorItemOf<Fight::BattleshipWeaponDefinition> {
public:
    WeaponGeneratorItem() = default;
    // The key and the authored weight; the roll weight stays 0 until a roll sets it.
    explicit WeaponGeneratorItem(std::string _key, float _weight = 1.0f) : AbstractGeneratorItemOf(_weight) {
        WeaponGeneratorItem::SetItemKey(std::move(_key));
    }

    const std::string& ItemKey() const override { return itemKey; }
    void SetItemKey(std::string _key) override { itemKey = std::move(_key); }
    const Fight::BattleshipWeaponDefinition* GetDefinition() const override;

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
