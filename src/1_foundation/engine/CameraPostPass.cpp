/*
 * Keeps one process-wide list of camera and pass pairs, and runs those of one camera over its
 * share of a picture. Adding appends and removing keeps the rest in sequence, so passes run in the
 * order they were added. The list only borrows both pointers and compares cameras by address, so a
 * pass has to be taken out before it is destroyed, and a camera's entries before its address can
 * be reused.
 */
#include "1_foundation/engine/CameraPostPass.h"

#include <algorithm>

namespace Velmora::Engine {

std::vector<CameraPostPasses::Entry>& CameraPostPasses::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void CameraPostPasses::Add(const Camera& camera, ICameraPostPass& pass) {
    std::vector<Entry>& entries = Entries();
    for (const Entry& e : entries) {
        if (e.camera == &camera && e.pass == &pass) return;
    }
    entries.push_back({&camera, &pass});
}

void CameraPostPasses::Remove(const Camera& camera, ICameraPostPass& pass) {
    std::vector<Entry>& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.camera == &camera && e.pass == &pass; }),
                  entries.end());
}

void CameraPostPasses::RemoveAll(const Camera& camera) {
    std::vector<Entry>& entries = Entries();
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.camera == &camera; }),
        entries.end());
}

std::size_t CameraPostPasses::Count(const Camera& camera) {
    return static_cast<std::size_t>(std::count_if(Entries().begin(), Entries().end(),
                                                  [&](const Entry& e) { return e.camera == &camera; }));
}

void CameraPostPasses::Run(const Camera* camera, Image& target, RectInt area) {
    if (camera == nullptr) return;
    // Both corners are clamped rather than the size, so what sticks out on the left or top is cut
    // off too: x = -10 with width 50 on a target 100 wide leaves 0 to 40.
    const int x0 = std::clamp(area.x, 0, target.width);
    const int y0 = std::clamp(area.y, 0, target.height);
    const int x1 = std::clamp(area.x + area.width, 0, target.width);
    const int y1 = std::clamp(area.y + area.height, 0, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    const RectInt clipped{x0, y0, x1 - x0, y1 - y0};
    // By index: a pass may add or remove passes while it runs.
    const std::vector<Entry>& entries = Entries();
    // The size is read again each round, so a pass added to this camera during the run still gets
    // its turn.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].camera == camera) entries[i].pass->Process(target, clipped);
    }
}

void CameraPostPasses::Reset() {
    Entries().clear();
}

}  // namespace Velmora::Engine
