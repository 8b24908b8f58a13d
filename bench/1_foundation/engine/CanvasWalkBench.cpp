#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Velmora::Engine;

// A component of no drawing use, as the screens put beside their graphics.
class Marker : public ComponentOf<Marker> {};

// One walk over a screen-space canvas for its graphics, as the interface's drawing and its pointer
// raycast each make every frame: 60 panels in a canvas group, each holding 12 rows of an image and
// a label beside two components that draw nothing. Reports the graphics found and the allocations
// per walk.
void BM_CanvasWalkOf1440Graphics(benchmark::State& state) {
    PlatformLog::SetEcho(false);
    Scene& scene = SceneManager::CreateScene("Bench");
    GameObject& root = scene.CreateGameObject("Canvas");
    root.UseTransform<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    for (int p = 0; p < 60; ++p) {
        GameObject& panel = root.CreateChild("Panel");
        panel.UseTransform<RectTransform>();
        panel.AddComponent<CanvasGroup>();
        panel.AddComponent<Marker>();
        for (int r = 0; r < 12; ++r) {
            GameObject& row = panel.CreateChild("Row");
            row.UseTransform<RectTransform>();
            row.AddComponent<Marker>();
            row.AddComponent<UIImage>();
            row.AddComponent<Marker>();
            GameObject& label = row.CreateChild("Label");
            label.UseTransform<RectTransform>();
            label.AddComponent<UIText>();
        }
    }
    std::vector<CanvasGraphic> graphics;
    CanvasGraphics::Collect(canvas, nullptr, graphics);
    const long long before = Velmora::Bench::AllocationCount();
    for (auto _ : state) {
        CanvasGraphics::Collect(canvas, nullptr, graphics);
        benchmark::DoNotOptimize(graphics.data());
    }
    state.counters["graphics"] = static_cast<double>(graphics.size());
    state.counters["allocs/walk"] = static_cast<double>(Velmora::Bench::AllocationCount() - before) /
                                    static_cast<double>(state.iterations());
    SceneManager::Reset();
    PlatformLog::SetEcho(true);
}
BENCHMARK(BM_CanvasWalkOf1440Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
