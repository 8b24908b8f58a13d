#pragma once

#include "1_foundation/engine/IRenderBackend.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"

#include <cstddef>
#include <ctime>

// How the game's frame benchmarks time a frame: CPU time of this thread, split into the engine's
// step, the frame's build and its submission to the software renderer, with the allocations.
namespace Velmora::App::GameBench {

// The CPU time of this thread, in seconds: the machine may be shared, so wall time says little.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1.0e-9;
}

// What the frames of a measure cost: the engine's step, laying out the frame and its submission
// to the software renderer, and the allocations made meanwhile.
struct FrameCost {
    double update = 0.0;
    double build = 0.0;
    double submit = 0.0;
    long long allocations = 0;
    long long frames = 0;

    double PerFrameMs(double _seconds) const {
        return frames > 0 ? _seconds * 1000.0 / static_cast<double>(frames) : 0.0;
    }
    double AllocationsPerFrame() const {
        return frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    }
};

// The software renderer standing in for the window, its submission timed apart.
class TimedBackend : public Engine::IRenderBackend {
public:
    TimedBackend(int _width, int _height) : backend(_width, _height) {}
    int Width() const override { return backend.Width(); }
    int Height() const override { return backend.Height(); }
    void Submit(const Engine::RenderFrame& _frame) override {
        const double start = ThreadSeconds();
        backend.Submit(_frame);
        submitSeconds += ThreadSeconds() - start;
        vertices = _frame.vertices.size();
    }
    Engine::SoftwareRenderBackend backend;
    double submitSeconds = 0.0;
    std::size_t vertices = 0;  // of the last frame submitted
};

}  // namespace Velmora::App::GameBench
