#pragma once

#include "engine/MaterialPropertySet.h"
#include "engine/ObjectHandle.h"

#include <cstddef>
#include <vector>

namespace Velmora::Engine {

class Graphic;

// Per-graphic property overrides for canvas graphics, which have no property block of their own:
// what a renderer's block is to a renderer (colour replacement on a UI image). The canvas pass
// reads them as it draws each graphic. An entry goes with its graphic; Remove() drops it sooner.
// Process-wide, main thread; Reset() is for tests.
class GraphicPropertyBlocks {
public:
    static void Set(const Graphic& graphic, const MaterialPropertySet& block);
    // The graphic's block, or nothing when it has none.
    static const MaterialPropertySet* Find(const Graphic& graphic);
    static void Remove(const Graphic& graphic);
    static std::size_t Count();
    static void Reset();

private:
    struct Entry {
        ObjectHandle<Graphic> graphic;
        const Graphic* key = nullptr;
        MaterialPropertySet block;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Velmora::Engine
