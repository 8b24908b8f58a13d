/*
 * Keeps the clock and the colour curve of a blink, and leaves writing the target to the derived
 * kinds. StartBlink hands the handle to the ColorBlinker, whose routine calls Update each frame:
 * time moves on, GetColor turns it into a colour and Set writes it. StopBlink rewinds at once,
 * while KillBlink leaves that to the blinker's next frame.
 */
#include "1_foundation/ui/ColorBlinkHandle.h"

#include "1_foundation/ui/ColorBlinker.h"

#include "1_foundation/engine/Time.h"

#include <cmath>

namespace Velmora::UI {

ColorBlinkHandle::ColorBlinkHandle(Engine::Color start, Engine::Color end, float period, float _duration,
                                   float _elapsed)
    : colorStart(start), colorEnd(end), duration(_duration), blinkDuration(period), elapsed(_elapsed) {}

ColorBlinkHandle::~ColorBlinkHandle() = default;

// Has to be called from a derived destructor: MakeRestore is pure virtual here, and once the base
// destructor runs the derived override can no longer be reached.
void ColorBlinkHandle::ReleaseRunning() {
    if (!running) return;
    running = false;
    // The routine finds the handle gone at its next step and ends.
    ColorBlinker::QueueRestore(MakeRestore());
}

Engine::Color ColorBlinkHandle::GetColor() const {
    if (!(blinkDuration > 0.0f)) return colorStart;
    // Counts half periods: even ones run towards colorEnd, odd ones back. With period 1 and 0.625
    // elapsed, p is 1.25, n is 1, f turns from 0.25 into 0.75 and e is about 0.9, so the colour is
    // on its way back.
    const float p = Elapsed() / (blinkDuration * 0.5f);
    const float n = std::trunc(p);
    float f = p - n;
    if (static_cast<long long>(n) % 2 == 1) f = 1.0f - f;
    const float e = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    return Engine::Color::Lerp(colorStart, colorEnd, e);
}

void ColorBlinkHandle::Update() {
    const float dt = useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    SetElapsed(Elapsed() + dt);
    Set(GetColor());
}

std::shared_ptr<ColorBlinkHandle> ColorBlinkHandle::StartBlink() {
    if (!running) {
        if (ColorBlinker* blinker = ColorBlinker::Get(true)) {
            // Set before Run, whose first step already updates the handle. The elapsed time is not
            // reset, so a blink goes on from the time it had.
            running = true;
            routine = blinker->Run(shared_from_this());
        }
    }
    return shared_from_this();
}

std::shared_ptr<ColorBlinkHandle> ColorBlinkHandle::StopBlink() {
    if (ColorBlinker::Get(false) != nullptr) routine.Stop();
    SetElapsed(0.0f);
    Set(GetColor());
    running = false;
    return shared_from_this();
}

void ColorBlinkHandle::KillBlink() {
    if (running && ColorBlinker::Get(false) != nullptr) ColorBlinker::QueueStop(weak_from_this());
}

}  // namespace Velmora::UI
