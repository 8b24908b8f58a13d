#pragma once

#include "definitions/GenericDefinition.h"

namespace Velmora {

// A shop's offer; the definitions record also holds one as the price list. Its content fields come
// with the shops.
class Shop : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "Shop"; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
    }
};

}  // namespace Velmora
