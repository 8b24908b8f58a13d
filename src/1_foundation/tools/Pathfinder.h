#pragma once

#include "1_foundation/tools/IPathItem.h"

#include <cstddef>
#include <vector>

namespace Velmora::Tools {

// The cheapest path between two items of a graph of IPathItem: distances on the star map and
// expedition paths. A label-correcting search over a first-in first-out queue; its queue,
// neighbour list and record table come from the shared pools, so repeated searches allocate
// nothing once warm. Stateless.
class Pathfinder {
public:
    // What the search knows of one reached item.
    struct PathPart {
        IPathItem* item = nullptr;
        float distance = 0.0f;          // summed weights of the items entered from the start
        IPathItem* previous = nullptr;  // nothing for the start
        int pathLength = 0;             // steps from the start
    };

    // Fills `pathToFill` with the cheapest path from start to end, both included, and returns its
    // cost: the weights of every item on it but the end. Items more than `maxLength` steps out
    // are not expanded, so the path holds at most maxLength + 2 items. An end that the search
    // never reaches is reported and gives an empty path and +infinity. Of two routes of equal
    // cost the one recorded first stays.
    static float FillWithPath(std::vector<IPathItem*>& pathToFill, IPathItem* startingItem,
                              IPathItem* endingItem, int maxLength);

private:
    // The records by item: an open-addressing table over pointers that keeps its slots when
    // cleared, so that a reused table does not allocate.
    class PathPartMap {
    public:
        void Clear();
        PathPart* Find(const IPathItem* item);
        void Set(const PathPart& part);

    private:
        std::size_t SlotOf(const IPathItem* item) const;
        void Grow();

        std::vector<PathPart> slots;  // an empty slot has no item
        std::size_t count = 0;
    };
};

}  // namespace Velmora::Tools
