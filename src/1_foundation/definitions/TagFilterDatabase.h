#pragma once

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"

namespace Velmora::Tools {

// The named tag filters, referred to as "@id" in filter texts.
class TagFilterDatabase : public GenericDatabase<TagFilterDefinition> {
public:
    std::string_view ClassName() const override { return "TagFilterDatabase"; }
};

}  // namespace Velmora::Tools
