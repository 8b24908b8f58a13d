/*
 * Gives the generic database its shop entry type and the class name it reports.
 */
#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "2_rules/exploration/Shop.h"

namespace Velmora::Events {

// The shops' offers.
class ShopDatabase : public GenericDatabase<Shop> {
public:
    std::string_view ClassName() const override { return "ShopDatabase"; }
};

}  // namespace Velmora::Events
