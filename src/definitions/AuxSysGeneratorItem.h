#pragma once

#include "definitions/AbstractGeneratorItem.h"

namespace Velmora {

// A auxiliary system a generator may give, by id in the AuxiliarySystems database.
class AuxSysGeneratorItem : public AbstractGeneratorItem {
public:
    using AbstractGeneratorItem::AbstractGeneratorItem;
};

}  // namespace Velmora
