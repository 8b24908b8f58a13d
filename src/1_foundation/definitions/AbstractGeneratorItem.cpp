/*
 * Builds an item's name from its key and authored weight, and keeps it in the mutable `name`
 * field.
 */
#include "1_foundation/definitions/AbstractGeneratorItem.h"

#include "1_foundation/tools/NumberText.h"

namespace Velmora {

std::string AbstractGeneratorItem::ToString() const {
    UpdateName();
    return name;
}

void AbstractGeneratorItem::UpdateName() const {
    name = ItemKey();
    if (weight > 0.0f) name += "[" + Tools::NumberText::Float(weight) + "]";
}

}  // namespace Velmora
