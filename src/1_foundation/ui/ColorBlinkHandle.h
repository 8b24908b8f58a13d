#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/RoutineHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::UI {

// One colour swing: two colours, a period (start to end colour and back, smootherstep eased), a
// duration (-1: endless) and the time since it began, written into a target by the kind of
// handle. A started handle runs as one per-frame routine on the scene's ColorBlinker, which holds
// it only weakly: when its final owner lets a running handle go, the target is given back its
// start colour at the blinker's next frame. A period of 0 or less holds the start colour.
class ColorBlinkHandle : public std::enable_shared_from_this<ColorBlinkHandle> {
public:
    ColorBlinkHandle(Engine::Color start, Engine::Color end, float period, float _duration, float _elapsed);
    ColorBlinkHandle(const ColorBlinkHandle&) = delete;
    ColorBlinkHandle& operator=(const ColorBlinkHandle&) = delete;
    virtual ~ColorBlinkHandle();

    Engine::Color colorStart;
    Engine::Color colorEnd;
    bool useUnscaledTime = false;
    float duration = -1.0f;
    float blinkDuration = 1.0f;

    virtual std::string Describe() const = 0;
    virtual float Elapsed() const { return elapsed; }
    virtual void SetElapsed(float value) { elapsed = value; }
    // Advances by the frame's time and writes the colour.
    virtual void Update();
    // Starts the routine when it is not running; its first step runs within the call.
    virtual std::shared_ptr<ColorBlinkHandle> StartBlink();
    // Stops the routine, goes back to the start and writes the start colour.
    virtual std::shared_ptr<ColorBlinkHandle> StopBlink();
    // Writes a colour into the target (nothing once the target is gone).
    virtual void Set(Engine::Color color) = 0;
    // Queues a running handle's stop for the blinker's next frame.
    void KillBlink();

    Engine::Color GetColor() const;
    bool Running() const { return running; }

    // What writes the start colour into the target later, when this handle may be gone.
    virtual std::function<void()> MakeRestore() const = 0;

protected:
    // For the kinds' destructors: a running handle let go gives its target back the start colour
    // at the blinker's next frame.
    void ReleaseRunning();

private:
    friend class ColorBlinker;
    void RoutineEnded() { running = false; }

    float elapsed = 0.0f;
    bool running = false;
    Engine::RoutineHandle routine;
};

}  // namespace Velmora::UI
