/*
 * Builds a small canvas holding one text box and rewrites that text with the frame rate measured
 * in real time. `Create` sets up the canvas and adds the component last; `Awake` fills in the box
 * and keeps a handle to its text. `Update` then counts its own calls and turns them into a rate
 * once a sample is long enough. The text is touched only when the rounded rate changes.
 */
#include "7_shell/frontend/debug/FpsCounter.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Velmora::Platform {

using Widgets::Palette;

using B = Widgets::WidgetKit;

FpsCounter& FpsCounter::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("FpsCounter");
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    object.AddComponent<Engine::Canvas>().sortingOrder = 2100;
    auto& scaler = object.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    return object.AddComponent<FpsCounter>();
}

const Engine::UIText* FpsCounter::Label() const {
    return label.Get();
}

void FpsCounter::Awake() {
    Engine::GameObject& box = B::Panel(gameObject(), "Box", {96, 28}, {584, 342});
    Engine::UIText& value = B::CentredText(box, "Value", {88, 24}, {0, 0}, B::SMALL_SIZE, Palette::TEXT);
    value.SetText("- FPS");
    label = Engine::ObjectHandle<Engine::UIText>(value);
}

void FpsCounter::Update() {
    const double now = Engine::Time::RealtimeSinceStartup();
    // A negative start means no sample is open. The call that opens one is not counted, because no
    // time has passed in it yet.
    if (sampleStart < 0.0) {
        sampleStart = now;
        frames = 0;
        return;
    }
    ++frames;
    const double elapsed = now - sampleStart;
    if (elapsed < SAMPLE_SECONDS) return;
    // `elapsed` is at least `SAMPLE_SECONDS` here, so the division never meets zero. For example,
    // 31 frames in 0.52 s give 59.6, shown as 60.
    const int measured = static_cast<int>(std::lround(static_cast<double>(frames) / elapsed));
    sampleStart = now;
    frames = 0;
    // `shown` starts at 0, so a first sample that rounds to 0 leaves the "- FPS" placeholder in
    // place.
    if (measured == shown) return;
    shown = measured;
    // Written into a fixed buffer: the counter allocates nothing from frame to frame.
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size() - 5, shown);
    // The number may use 11 of the 16 bytes, enough for any 32-bit int with its sign, which leaves
    // room for the four characters of the suffix.
    if (error != std::errc()) return;
    const std::string_view suffix = " FPS";
    for (char c : suffix) *end++ = c;
    if (Engine::UIText* value = label.Get()) value->SetText(std::string_view(text.data(), end - text.data()));
}

}  // namespace Velmora::Platform
