#pragma once

namespace Velmora::Fight::AI {

// A cancellable repeating call on game time: armed with an interval, the first call is due one
// interval later and then every interval. It only advances by the scaled frame time it is given,
// so it stands still while the fight is paused. A long frame (fast-forward at x3 with a short
// interval) can make several calls due at once: Advance reports them all and the caller runs them
// back to back, so the number of calls over a stretch of game time never depends on the frame rate.
class RepeatingGameTimer {
public:
    // A non-positive or non-finite interval is refused (it would make every frame run forever):
    // the timer stays stopped and the call reports false.
    bool Start(float _interval);
    void Cancel() { running = false; }
    bool IsRunning() const { return running; }
    float Interval() const { return interval; }
    float TimeUntilNext() const { return untilNext; }
    // Advances by `_scaledDelta` seconds of game time; the number of calls now due.
    int Advance(float _scaledDelta);

private:
    float interval = 0.0f;
    float untilNext = 0.0f;
    bool running = false;
};

}  // namespace Velmora::Fight::AI
