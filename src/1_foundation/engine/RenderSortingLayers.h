#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The game's sorting layers, back to front. Renderers name their layer; within a camera, a layer
// further down the table draws over the ones before it. "Default" is always in the table (first
// unless placed elsewhere). A name that is not in the table sorts as "Default", with one warning
// per name. Process-wide; Reset() restores the table of "Default" alone.
class RenderSortingLayers {
public:
    // Replaces the table; "Default" is added first when missing, and repeated names are dropped.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& Layers();
    // The layer's place in the table.
    static int Value(std::string_view name);
    static bool Contains(std::string_view name);
    static void Reset();
};

}  // namespace Velmora::Engine
