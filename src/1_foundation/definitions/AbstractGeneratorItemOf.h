#pragma once

#include "1_foundation/definitions/AbstractGeneratorItem.h"

namespace Velmora {

// An item naming a definition of type T.
template <class T>
class AbstractGeneratorItemOf : public AbstractGeneratorItem {
public:
    using DefinitionType = T;
    using AbstractGeneratorItem::AbstractGeneratorItem;

    // The definition the key names, or nothing when the id is unknown.
    virtual const T* GetDefinition() const = 0;
};

}  // namespace Velmora
