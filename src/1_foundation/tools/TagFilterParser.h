#pragma once

#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterLeaf.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Tools {

class TagFilterOperator;

// Turns a filter text ("faction=phalanx && !special", "[3]#a || [1]#b", "@named") into a tree.
// Malformed texts are reported and read as well as they can be: a level mixing "&&" and "||" takes
// the operator read latest, and a ")" without its "(" is ignored.
class TagFilterParser {
public:
    static std::unique_ptr<TagFilter> Parse(std::string_view _string);
    // Adds a leaf made of `_text` to `_parent` with `_weight`.
    static void CreateLeaf(std::string_view _text, bool _isExcluded, TagFilterLeafType _type, float _weight,
                           TagFilterOperator& _parent);
    static bool IsValidLeafChar(char _c);
};

}  // namespace Velmora::Tools
