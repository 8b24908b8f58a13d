#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RectInt.h"

#include <cstddef>
#include <vector>

namespace Velmora::Engine {

class Camera;

// A step run over a camera's picture once the camera has drawn: it changes, in place, the pixels
// of `area` (the camera's share of `target`, from the top-left corner). Components add theirs to
// a camera; the backends that draw in memory (the software backend, and every camera's render
// texture) run them in the order they were added, right after the camera's own drawing.
class ICameraPostPass {
public:
    virtual ~ICameraPostPass() = default;
    virtual void Process(Image& target, const RectInt& area) = 0;
};

// Which post passes each camera has. Process-wide; adding the same pass twice keeps one. Running
// the passes allocates nothing. Reset() is for tests.
class CameraPostPasses {
public:
    static void Add(const Camera& camera, ICameraPostPass& pass);
    static void Remove(const Camera& camera, ICameraPostPass& pass);
    // Removes every pass of a camera (when it goes).
    static void RemoveAll(const Camera& camera);
    static std::size_t Count(const Camera& camera);
    // Runs the camera's passes over `area` of `target`, clipped to the target.
    static void Run(const Camera* camera, Image& target, RectInt area);
    static void Reset();

private:
    struct Entry {
        const Camera* camera = nullptr;
        ICameraPostPass* pass = nullptr;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Velmora::Engine
