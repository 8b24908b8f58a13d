#pragma once

#include "1_foundation/engine/JsonRecordTraits.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Exploration {

// One item of a saved shop: the tag filter it was drawn from, its definition (none for fuel,
// commandos and repairs), the generic seed of a generated officer or squadron (else 0), the units
// left and its kind as a shop item type number. An item without a definition has no
// "definitionId" key.
struct SerializableShopItem {
    std::optional<std::string> filterId;
    std::optional<std::string> definitionId;
    int proceduralSeed = 0;
    int stock = 0;
    int type = 0;

    template <class V>
    void Visit(V& _v) {
        _v("filterId", filterId);
        _v("definitionId", definitionId, Engine::JsonFieldOption::OmitWhenEmpty);
        _v("proceduralSeed", proceduralSeed);
        _v("stock", stock);
        _v("type", type);
    }
    bool operator==(const SerializableShopItem&) const = default;
};

// The saved form of a point of interest's shop: the definition it was copied from, its name and
// its items. isContentGenerated is written for the record's readers but not read back: a loaded
// shop works it out from its items.
struct SerializableShop {
    std::string definitionId;
    std::string name;
    bool isContentGenerated = false;
    std::vector<SerializableShopItem> shopItems;

    template <class V>
    void Visit(V& _v) {
        _v("definitionId", definitionId);
        _v("name", name);
        _v("isContentGenerated", isContentGenerated);
        _v("shopItems", shopItems);
    }
    bool operator==(const SerializableShop&) const = default;
};

}  // namespace Velmora::Exploration
