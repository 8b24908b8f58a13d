/*
 * Builds the Shops database and turns JSON records into shops for the content loader, which
 * reaches this single catalogue through IShopCatalogue once Registered has run.
 */
#include "2_rules/exploration/ShopCatalogue.h"

#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"

namespace Velmora {

std::shared_ptr<GenericDatabase<>> ShopCatalogue::CreateDatabase() const {
    return std::make_shared<Events::ShopDatabase>();
}

// Field problems are gathered in _fieldErrors; a shop is returned even then.
std::shared_ptr<Shop> ShopCatalogue::ReadShop(const Engine::Json& _record, std::string_view _assetName,
                                              std::vector<std::string>& _fieldErrors) const {
    auto shop = std::make_shared<Shop>();
    Engine::JsonRecord::FromJson(_record, *shop, &_fieldErrors);
    shop->SetAssetName(std::string(_assetName));
    return shop;
}

const ShopCatalogue& ShopCatalogue::Registered() {
    static const ShopCatalogue catalogue;
    // Each call sets the same static object again, so repeated calls do no harm.
    IShopCatalogue::Set(&catalogue);
    return catalogue;
}

}  // namespace Velmora
