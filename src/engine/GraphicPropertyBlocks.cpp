/*
 * Keeps property blocks in one flat list searched by the graphic's address, with a handle beside
 * it to tell whether that graphic still exists.
 */
#include "engine/GraphicPropertyBlocks.h"

#include "engine/Graphic.h"

#include <algorithm>

namespace Velmora::Engine {

std::vector<GraphicPropertyBlocks::Entry>& GraphicPropertyBlocks::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void GraphicPropertyBlocks::Set(const Graphic& graphic, const MaterialPropertySet& block) {
    std::vector<Entry>& entries = Entries();
    // Entries whose graphic is gone are dropped here, so the list never grows past the live ones.
    std::erase_if(entries, [](const Entry& e) { return e.graphic.Get() == nullptr; });
    for (Entry& e : entries) {
        if (e.key == &graphic) {
            e.block = block;
            return;
        }
    }
    entries.push_back({ObjectHandle<Graphic>(const_cast<Graphic*>(&graphic)), &graphic, block});
}

// The handle is checked as well as the address, because a new graphic may be allocated where a
// destroyed one was. The returned pointer refers into the list, so a later Set, Remove or Reset
// may invalidate it.
const MaterialPropertySet* GraphicPropertyBlocks::Find(const Graphic& graphic) {
    for (const Entry& e : Entries()) {
        if (e.key == &graphic && e.graphic.Get() == &graphic) return &e.block;
    }
    return nullptr;
}

void GraphicPropertyBlocks::Remove(const Graphic& graphic) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.key == &graphic || e.graphic.Get() == nullptr; });
}

// Entries of destroyed graphics count until the next Set or Remove.
std::size_t GraphicPropertyBlocks::Count() {
    return Entries().size();
}

void GraphicPropertyBlocks::Reset() {
    Entries().clear();
}

}  // namespace Velmora::Engine
