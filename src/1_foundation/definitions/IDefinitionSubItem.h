#pragma once

namespace Velmora {

// A marker of records that live inside a definition.
class IDefinitionSubItem {
public:
    virtual ~IDefinitionSubItem() = default;
};

}  // namespace Velmora
