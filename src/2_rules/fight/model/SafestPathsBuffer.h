#pragma once

#include "1_foundation/definitions/Team.h"
#include "1_foundation/tools/PoolList.h"

#include <vector>

namespace Velmora::Fight {

class HexCell;

// The grid's cache of safest paths, keyed by destination, origin, side and risk factor: two units
// of one side asking for the same path share it. Each path is kept with the cost of the search
// that found it, so a hit answers what a fresh search would. The paths are pooled lists, given back
// when the cache is emptied.
class SafestPathsBuffer {
public:
    struct Key {
        const HexCell* dest = nullptr;
        const HexCell* origin = nullptr;
        PlayerStatus::Team team = PlayerStatus::Team::none;
        float riskFactor = 0.0f;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        Tools::PoolList<HexCell*>::Ptr path;
        float cost = 0.0f;
    };

    SafestPathsBuffer() = default;
    SafestPathsBuffer(const SafestPathsBuffer&) = delete;
    SafestPathsBuffer& operator=(const SafestPathsBuffer&) = delete;
    ~SafestPathsBuffer() { Clear(); }

    // The cached entry, or null.
    const Entry* Find(const Key& _key) const;
    // Keeps a copy of the path.
    void Store(const Key& _key, const std::vector<HexCell*>& _path, float _cost);
    void Clear();
    int Count() const { return static_cast<int>(entries.size()); }

private:
    std::vector<Entry> entries;
};

}  // namespace Velmora::Fight
