/*
 * Times how long a window backend takes to submit one large synthetic frame. BusyFrame generates
 * the geometry once from a fixed seed, and the benchmark opens a window without a visible display,
 * then submits the same frame over and over.
 */
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RenderFrame.h"
#include "1_foundation/engine/SdlWindowBackend.h"
#include "1_foundation/engine/WindowSettings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace Velmora::Engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A fight-like frame: 3,000 stroked shapes of 18 vertices each in flat colour (pips, rings, bars),
// every tenth command a sprite of one of two textures, all in one full-screen view.
RenderFrame BusyFrame(const std::shared_ptr<const Image>& _a, const std::shared_ptr<const Image>& _b) {
    RenderFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    RenderView view;
    view.width = kWidth;
    view.height = kHeight;
    // The fixed seed gives the same frame on every run, so results stay comparable.
    std::uint32_t state = 12345u;
    // Linear congruential generator that wraps modulo 2^32. The upper 24 bits divided by 2^24 give
    // a value from 0 up to but not including 1, scaled by the range; 24 bits are what a float
    // holds exactly.
    const auto next = [&state](float _range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f * _range;
    };
    constexpr int kCommands = 3000;
    for (int i = 0; i < kCommands; ++i) {
        RenderCommand command;
        // Command 9 takes _a, 19 takes _b, 29 takes _a again; the rest keep no texture. Each
        // textured command thus interrupts a stretch of untextured ones.
        if (i % 10 == 9) command.texture = i % 20 == 9 ? _a : _b;
        command.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
        command.vertexCount = 18;
        // A shape spans 6 by 6 pixels (dx up to 5, plus 1), so holding back 8 keeps it inside the
        // view.
        const float x = next(static_cast<float>(kWidth - 8));
        const float y = next(static_cast<float>(kHeight - 8));
        const Color color{next(1.0f), next(1.0f), next(1.0f), 0.8f};
        for (int t = 0; t < 6; ++t) {
            const float dx = static_cast<float>(t);
            frame.vertices.push_back({{x + dx, y}, {0.0f, 0.0f}, color});
            frame.vertices.push_back({{x + dx + 1.0f, y}, {1.0f, 0.0f}, color});
            frame.vertices.push_back({{x + dx, y + 6.0f}, {0.0f, 1.0f}, color});
        }
        frame.commands.push_back(command);
    }
    view.commandCount = static_cast<std::uint32_t>(frame.commands.size());
    frame.views.push_back(view);
    return frame;
}

// Submitting that frame to a window on SDL's off-screen driver: the vertices handed over and the
// draw calls taken ("calls"), the present included.
void BM_WindowSubmitOfAFightLikeFrame(benchmark::State& _state) {
    // Must be set before Open, where the video driver is chosen, and is removed right after so it
    // does not affect later code in the process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindowBackend window;
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    // With vsync on, the loop would measure waiting for the display.
    settings.vsync = false;
    std::string error;
    const bool open = window.Open(settings, error);
    unsetenv("SDL_VIDEODRIVER");
    if (!open) {
        _state.SkipWithError(error.c_str());
        return;
    }
    auto a = std::make_shared<Image>(4, 4);
    auto b = std::make_shared<Image>(4, 4);
    for (std::size_t i = 0; i < a->rgba.size(); ++i) {
        a->rgba[i] = 200;
        b->rgba[i] = static_cast<std::uint8_t>(i * 13);
    }
    const RenderFrame frame = BusyFrame(a, b);
    // One submit outside the timed loop keeps first-use work out of the figures.
    window.Submit(frame);
    for (auto _ : _state) window.Submit(frame);
    _state.counters["calls"] = static_cast<double>(window.LastFrameGeometryCalls());
    _state.counters["vertices"] = static_cast<double>(frame.vertices.size());
    window.Close();
}
BENCHMARK(BM_WindowSubmitOfAFightLikeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
