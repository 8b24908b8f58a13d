#pragma once

#include <string>
#include <vector>

namespace Velmora::Tools {

// A node of any graph that Pathfinder searches: star systems on the map, steps of an expedition.
class IPathItem {
public:
    virtual ~IPathItem() = default;

    // The cost of entering this item.
    virtual float Weight() const = 0;
    // Appends this item's neighbours to the list, in the order the search should try them.
    virtual void FillWithNeighbours(std::vector<IPathItem*>& list) const = 0;
    // The item's text in messages.
    virtual std::string ToString() const { return "PathItem"; }

protected:
    IPathItem() = default;
    IPathItem(const IPathItem&) = default;
    IPathItem& operator=(const IPathItem&) = default;
};

}  // namespace Velmora::Tools
