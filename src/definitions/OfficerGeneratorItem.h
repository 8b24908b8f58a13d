#pragma once

#include "definitions/AbstractGeneratorItem.h"

namespace Velmora {

// A officer a generator may give, by id in the Officers database.
class OfficerGeneratorItem : public AbstractGeneratorItem {
public:
    using AbstractGeneratorItem::AbstractGeneratorItem;
};

}  // namespace Velmora
