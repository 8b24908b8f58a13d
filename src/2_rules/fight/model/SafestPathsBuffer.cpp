/*
 * Keeps at most one entry per key in a plain vector searched linearly, with each entry owning a
 * pooled list until Clear returns it.
 */
#include "2_rules/fight/model/SafestPathsBuffer.h"

namespace Velmora::Fight {

const SafestPathsBuffer::Entry* SafestPathsBuffer::Find(const Key& _key) const {
    for (const Entry& entry : entries) {
        if (entry.key == _key) return &entry;
    }
    return nullptr;
}

void SafestPathsBuffer::Store(const Key& _key, const std::vector<HexCell*>& _path, float _cost) {
    // A known key reuses its pooled list, so no second list is reserved and none is lost.
    for (Entry& entry : entries) {
        if (entry.key == _key) {
            entry.path->assign(_path.begin(), _path.end());
            entry.cost = _cost;
            return;
        }
    }
    Entry entry{_key, Tools::PoolList<HexCell*>::Reserve(), _cost};
    entry.path->assign(_path.begin(), _path.end());
    entries.push_back(std::move(entry));
}

void SafestPathsBuffer::Clear() {
    // The entries hold the handles to the lists, so freeing comes before clearing.
    for (const Entry& entry : entries) Tools::PoolList<HexCell*>::Free(entry.path);
    entries.clear();
}

}  // namespace Velmora::Fight
