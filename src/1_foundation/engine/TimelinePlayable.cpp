/*
 * Keeps a process-wide table from clip kind names to the factories that make their playables.
 * Kinds are registered first and looked up when a player builds its clips.
 */
#include "1_foundation/engine/TimelinePlayable.h"

#include <utility>
#include <vector>

namespace Velmora::Engine {

namespace {

struct ClipKind {
    std::string name;
    TimelineClipKinds::Factory factory;
};

std::vector<ClipKind>& Kinds() {
    static std::vector<ClipKind> kinds;
    return kinds;
}

}  // namespace

// Registering a known name replaces its factory, so a name appears once at most.
void TimelineClipKinds::Register(std::string kind, Factory factory) {
    for (ClipKind& known : Kinds()) {
        if (known.name == kind) {
            known.factory = std::move(factory);
            return;
        }
    }
    Kinds().push_back({std::move(kind), std::move(factory)});
}

// The pointer leads into the table's vector: a later Register or Reset can invalidate it, so do
// not store it.
const TimelineClipKinds::Factory* TimelineClipKinds::Find(std::string_view kind) {
    for (const ClipKind& known : Kinds()) {
        if (known.name == kind) return &known.factory;
    }
    return nullptr;
}

void TimelineClipKinds::Reset() {
    Kinds().clear();
}

}  // namespace Velmora::Engine
