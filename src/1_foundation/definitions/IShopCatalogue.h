#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/engine/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class Shop;

// How the content is read into shops. The Shops database and the price list hold shops, and the
// shop class lives above the definitions with its trading rules (src/2_rules/exploration); that folder
// registers its catalogue here, and the content loader builds the shops through it. A program that
// has no shops has no catalogue: its load reports the Shops database and the price list missing.
class IShopCatalogue {
public:
    virtual ~IShopCatalogue() = default;

    // A new, empty Shops database.
    virtual std::shared_ptr<GenericDatabase<>> CreateDatabase() const = 0;
    // One shop definition read from `_record` (a shop's fields), named `_assetName`; each field
    // fault is appended to `_fieldErrors` and leaves its default.
    virtual std::shared_ptr<Shop> ReadShop(const Engine::Json& _record, std::string_view _assetName,
                                           std::vector<std::string>& _fieldErrors) const = 0;

    // The registered catalogue, or null.
    static const IShopCatalogue* Get() { return Slot(); }
    // The catalogue lives as long as the program.
    static void Set(const IShopCatalogue* _catalogue) { Slot() = _catalogue; }

private:
    static const IShopCatalogue*& Slot() {
        static const IShopCatalogue* catalogue = nullptr;
        return catalogue;
    }
};

}  // namespace Velmora
