/*
 * Searches outward from the start, keeping one record per reached item in a hash table keyed by
 * address. An item whose record improves is queued again, so its neighbours get recomputed from
 * the lower distance. Once the queue is exhausted, the path is read backwards through the
 * `previous` links and then reversed. The queue, neighbour list and table are borrowed from pools,
 * cleared before use and given back at the end.
 */
#include "1_foundation/tools/Pathfinder.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Pool.h"
#include "1_foundation/tools/PoolList.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace Velmora::Tools {

void Pathfinder::PathPartMap::Clear() {
    std::fill(slots.begin(), slots.end(), PathPart{});
    count = 0;
}

std::size_t Pathfinder::PathPartMap::SlotOf(const IPathItem* item) const {
    // Fibonacci hashing of the address; slots.size() is a power of two.
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(item) >> 3;
    return static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ull) & (slots.size() - 1);
}

Pathfinder::PathPart* Pathfinder::PathPartMap::Find(const IPathItem* item) {
    // An empty table has no slot to probe, and the mask `slots.size() - 1` would wrap around.
    if (slots.empty()) return nullptr;
    for (std::size_t i = SlotOf(item);; i = (i + 1) & (slots.size() - 1)) {
        if (slots[i].item == item) return &slots[i];
        if (slots[i].item == nullptr) return nullptr;
    }
}

void Pathfinder::PathPartMap::Set(const PathPart& part) {
    if (PathPart* existing = Find(part.item)) {
        *existing = part;
        return;
    }
    // At most half the slots are filled, so a probe for an absent item meets an empty slot and
    // stops. With 64 slots the 33rd record triggers growth, as 33 * 2 = 66 exceeds 64.
    if ((count + 1) * 2 > slots.size()) Grow();
    std::size_t i = SlotOf(part.item);
    while (slots[i].item != nullptr) i = (i + 1) & (slots.size() - 1);
    slots[i] = part;
    ++count;
}

void Pathfinder::PathPartMap::Grow() {
    std::vector<PathPart> old = std::move(slots);
    slots.assign(std::max<std::size_t>(64, old.size() * 2), PathPart{});
    // Set counts every record again as it is reinserted; slots must be recomputed because the mask
    // has changed.
    count = 0;
    for (const PathPart& part : old) {
        if (part.item != nullptr) Set(part);
    }
}

float Pathfinder::FillWithPath(std::vector<IPathItem*>& pathToFill, IPathItem* startingItem,
                               IPathItem* endingItem, int maxLength) {
    pathToFill.clear();
    const auto queue = PoolList<IPathItem*>::Reserve();
    const auto neighbours = PoolList<IPathItem*>::Reserve();
    const auto parts = Pool<PathPartMap>::Reserve();
    queue->clear();
    neighbours->clear();
    parts->Clear();

    if (startingItem != nullptr) {
        parts->Set({startingItem, 0.0f, nullptr, 0});
        queue->push_back(startingItem);
    }
    // The queue is read from `head` on and never shrinks during a search, so items queued again
    // simply follow.
    for (std::size_t head = 0; head < queue->size(); ++head) {
        IPathItem* item = (*queue)[head];
        // Copied, since a Set below may grow the table and move the records.
        const PathPart part = *parts->Find(item);
        if (part.pathLength > maxLength) continue;
        neighbours->clear();
        item->FillWithNeighbours(*neighbours);
        for (IPathItem* neighbour : *neighbours) {
            const float candidate = part.distance + neighbour->Weight();
            const PathPart* known = parts->Find(neighbour);
            // Strictly greater, so circling through items of zero weight does not queue them
            // again.
            if (known == nullptr || known->distance > candidate) {
                parts->Set({neighbour, candidate, item, part.pathLength + 1});
                queue->push_back(neighbour);
            }
        }
    }

    float cost = 0.0f;
    if (endingItem == nullptr || parts->Find(endingItem) == nullptr) {
        Engine::PlatformLog::Assert("PATHFINDER ERROR: PathItem \"" +
                                    (endingItem != nullptr ? endingItem->ToString() : std::string("null")) +
                                    "\" not found in PathItem dictionary");
        cost = std::numeric_limits<float>::infinity();
    } else {
        pathToFill.push_back(endingItem);
        for (IPathItem* current = endingItem; current != startingItem;) {
            IPathItem* previous = parts->Find(current)->previous;
            pathToFill.push_back(previous);
            // With weights 1, 2 and 5 from start to end the cost is 1 + 2 = 3, while the end's
            // recorded distance is 2 + 5 = 7. When start and end are the same item, the loop is
            // skipped and the cost is 0.
            cost += previous->Weight();
            current = previous;
        }
        std::reverse(pathToFill.begin(), pathToFill.end());
    }

    PoolList<IPathItem*>::Free(queue);
    PoolList<IPathItem*>::Free(neighbours);
    Pool<PathPartMap>::Free(parts);
    return cost;
}

}  // namespace Velmora::Tools
