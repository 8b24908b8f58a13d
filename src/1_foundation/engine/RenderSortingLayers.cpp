/*
 * Holds the process-wide, ordered list of layer names and turns a name into its index, which
 * serves as the sort key. The list and the names already warned about sit in one static table, so
 * setting or resetting the layers also lets unknown names warn again.
 */
#include "1_foundation/engine/RenderSortingLayers.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

struct LayerTable {
    std::vector<std::string> names{"Default"};
    std::vector<std::string> warned;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

void RenderSortingLayers::SetLayers(const std::vector<std::string>& names) {
    LayerTable& t = Table();
    t.names.clear();
    t.warned.clear();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) t.names.emplace_back("Default");
    // The first occurrence fixes the place: "Back", "Default", "Back" gives Back 0 and Default 1.
    for (const std::string& n : names) {
        if (std::find(t.names.begin(), t.names.end(), n) == t.names.end()) t.names.push_back(n);
    }
}

const std::vector<std::string>& RenderSortingLayers::Layers() {
    return Table().names;
}

bool RenderSortingLayers::Contains(std::string_view name) {
    const auto& names = Table().names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

int RenderSortingLayers::Value(std::string_view name) {
    LayerTable& t = Table();
    for (std::size_t i = 0; i < t.names.size(); ++i) {
        if (t.names[i] == name) return static_cast<int>(i);
    }
    if (std::find(t.warned.begin(), t.warned.end(), name) == t.warned.end()) {
        t.warned.emplace_back(name);
        PlatformLog::Write(LogType::Warning,
                           "Unknown sorting layer \"" + std::string(name) + "\"; drawing it as \"Default\"",
                           "Render");
    }
    // Default is searched for because SetLayers keeps the position the caller gave it, which need
    // not be 0; it is always found, since each way of filling the table includes it.
    const auto def = std::find(t.names.begin(), t.names.end(), "Default");
    return static_cast<int>(def - t.names.begin());
}

void RenderSortingLayers::Reset() {
    Table() = LayerTable{};
}

}  // namespace Velmora::Engine
