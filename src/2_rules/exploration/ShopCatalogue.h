#pragma once

#include "1_foundation/definitions/IShopCatalogue.h"

namespace Velmora {

// The shops' catalogue for the content loader: the Shops database of the shop class, and shop
// definitions read field by field. It is registered with IShopCatalogue when the program starts,
// by the shop's own source, so every program that has shops loads them.
class ShopCatalogue : public IShopCatalogue {
public:
    std::shared_ptr<GenericDatabase<>> CreateDatabase() const override;
    std::shared_ptr<Shop> ReadShop(const Engine::Json& _record, std::string_view _assetName,
                                   std::vector<std::string>& _fieldErrors) const override;

    // The one catalogue, registered with IShopCatalogue.
    static const ShopCatalogue& Registered();
};

}  // namespace Velmora
