#pragma once

#include "architecture/LayerTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Architecture {

// Reads every `#include "…"` of the .h and .cpp files under a source root and reports each one
// the layer table does not allow, as "src/a/X.h includes src/b/Y.h: a may not use b". An include
// names a file from the root ("playerstatus/Team.h"), else from the including file's folder;
// includes that name no file under the root (libraries, the standard library) are not ours.
class IncludeCheck {
public:
    static std::vector<std::string> Run(const std::filesystem::path& _root, const LayerTable& _table);
    // Each folder a line of the table builds on although no file of the line's folder includes a
    // header of it, as "a builds on b, but no include of a uses b": the table is then wider than
    // the includes need, and an include added there later would pass unseen.
    static std::vector<std::string> UnusedEdges(const std::filesystem::path& _root, const LayerTable& _table);
};

}  // namespace Velmora::Architecture
