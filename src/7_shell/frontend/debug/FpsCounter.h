#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <array>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::Platform {

// The developers' frame-rate counter: "<n> FPS" in a small box at the top right corner, the
// frames drawn over each half second of real time. The debug layer hides it at start and its
// "Toggle FPS Counter" shortcut shows and hides it.
class FpsCounter : public Engine::ComponentOf<FpsCounter> {
public:
    enum class Mode { Normal, Disabled };

    static constexpr double SAMPLE_SECONDS = 0.5;

    FpsCounter() = default;
    FpsCounter(const FpsCounter& _other) : ComponentOf<FpsCounter>(_other) {}

    // A counter on a child of `_parent`, with its own canvas above the game's screens.
    static FpsCounter& Create(Engine::GameObject& _parent);

    Mode CurrentMode() const { return mode; }
    void SetMode(Mode _mode) { mode = _mode; }
    // The frames per second last measured (0 before the first half second).
    int FramesPerSecond() const { return shown; }
    const Engine::UIText* Label() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::ObjectHandle<Engine::UIText> label;
    Mode mode = Mode::Disabled;
    double sampleStart = -1.0;
    int frames = 0;
    int shown = 0;
    std::array<char, 16> text{};
};

}  // namespace Velmora::Platform
