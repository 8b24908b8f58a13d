/*
 * Binds the generic definition database to the shop type and gives it its class name.
 */
#pragma once

#include "exploration/Shop.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Events {

// The shops' offers.
class ShopDatabase : public GenericDatabase<Shop> {
public:
    std::string_view ClassName() const override { return "ShopDatabase"; }
};

}  // namespace Velmora::Events
