#pragma once

#include "definitions/TagFilterDefinition.h"
#include "definitions/GenericDatabase.h"

namespace Velmora::Tools {

// The named tag filters, referred to as "@id" in filter texts.
class TagFilterDatabase : public GenericDatabase<TagFilterDefinition> {
public:
    std::string_view ClassName() const override { return "TagFilterDatabase"; }
};

}  // namespace Velmora::Tools
