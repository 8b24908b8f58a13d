#pragma once

#include "1_foundation/engine/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Tools {

// A countdown that its owner embeds and steps with the elapsed game time: it measures a duration,
// counts loops and raises OnTimerLoopElapsed once per completed loop. It has no clock of its own,
// so it stops whenever its owner is not stepped. Timed modifiers, hazards and boss powers use it.
// Copying a timer copies its whole state; the copy shares the handlers subscribed at that moment.
class Timer {
public:
    // The loop event. Copy-on-write, so copies of a timer keep the handlers they were copied with
    // and later subscriptions stay with one copy. Ending a subscription ends it in every copy, so a
    // handler never outlives its listener.
    class LoopElapsedEvent {
    public:
        using Handler = std::function<void()>;
        [[nodiscard]] Engine::Subscription Subscribe(Handler handler);
        std::size_t HandlerCount() const;

    private:
        friend class Timer;
        struct Slot : Engine::Detail::SlotBase {
            Handler handler;
        };
        using Slots = std::vector<std::shared_ptr<Slot>>;
        void Raise() const;

        std::shared_ptr<const Slots> slots;  // null until the first subscription: no allocation
    };

    LoopElapsedEvent& OnTimerLoopElapsed() { return onTimerLoopElapsed; }

    // Starts a fresh run of `loop` loops of `duration` seconds (-1 loops: endless). A negative
    // duration is reported and kept.
    void Start(float duration, std::int32_t loop = -1);
    // Stops counting. Only Start and Restart make the timer run again.
    void Pause() { isPaused = true; }
    // Back to the start of the first loop, running; duration, loop count and started flag stay.
    void Restart();
    // Lengthens (or, with a negative amount, shortens) every loop, started or not.
    void Prolongate(float additionalDuration) { duration += additionalDuration; }
    void Update(float deltaTime);

    float ElapsedTime() const { return elapsedTime; }
    float Duration() const { return duration; }
    float TimeLeft() const { return duration - elapsedTime; }
    float Percent() const { return elapsedTime / duration; }
    float PercentLeft() const { return 1.0f - elapsedTime / duration; }
    bool HasReachedEnd() const { return currentLoop == loopCount; }
    bool IsInitialized() const { return initialized; }
    bool IsPaused() const { return isPaused; }
    std::int32_t LoopCount() const { return loopCount; }
    std::int32_t CurrentLoop() const { return currentLoop; }

    // Minutes and seconds as "mm:ss"; minutes are taken down and seconds up, so 119.5 gives "01:60".
    static std::string toFormatedStringMinutes(float secondes);

private:
    LoopElapsedEvent onTimerLoopElapsed;
    float duration = 0.0f;
    float elapsedTime = 0.0f;
    std::int32_t loopCount = 0;
    std::int32_t currentLoop = 0;
    bool initialized = false;
    bool isPaused = false;
};

}  // namespace Velmora::Tools
