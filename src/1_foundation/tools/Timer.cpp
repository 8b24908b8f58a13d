#include "1_foundation/tools/Timer.h"

#include "1_foundation/engine/PlatformLog.h"

#include <charconv>
#include <cmath>

namespace Velmora::Tools {

namespace {

std::string ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A whole number held in a float, written without a fraction and without overflowing an int.
std::string WholeText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

}  // namespace

Engine::Subscription Timer::LoopElapsedEvent::Subscribe(Handler handler) {
    auto next = std::make_shared<Slots>();
    if (slots) {
        next->reserve(slots->size() + 1);
        for (const auto& slot : *slots) {
            if (slot->alive) next->push_back(slot);
        }
    }
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    next->push_back(slot);
    slots = std::move(next);
    return Engine::Subscription(std::weak_ptr<Engine::Detail::SlotBase>(slot));
}

std::size_t Timer::LoopElapsedEvent::HandlerCount() const {
    std::size_t count = 0;
    if (slots) {
        for (const auto& slot : *slots) count += slot->alive ? 1 : 0;
    }
    return count;
}

void Timer::LoopElapsedEvent::Raise() const {
    if (!slots) return;
    // The snapshot keeps this raise's handlers alive even if one of them subscribes anew.
    const std::shared_ptr<const Slots> snapshot = slots;
    for (const auto& slot : *snapshot) {
        if (slot->alive && slot->handler) slot->handler();
    }
}

void Timer::Start(float newDuration, std::int32_t loop) {
    loopCount = loop;
    initialized = true;
    if (newDuration < 0.0f) {
        Engine::PlatformLog::Assert("Timer duration must be greater than zero, it's equal to " +
                                    ShortestText(newDuration));
    }
    duration = newDuration;
    elapsedTime = 0.0f;
    currentLoop = 0;
    isPaused = false;
}

void Timer::Restart() {
    elapsedTime = 0.0f;
    currentLoop = 0;
    isPaused = false;
}

void Timer::Update(float deltaTime) {
    if (!initialized || isPaused) return;
    elapsedTime += deltaTime;
    if (duration <= 0.0f) {
        // A loop without length fires at every step and is never counted.
        elapsedTime = 0.0f;
        onTimerLoopElapsed.Raise();
        return;
    }
    // Fields are read again after each raise: a handler may restart, prolong or start this timer.
    // A handler that pauses the timer ends the pass.
    while (!isPaused && elapsedTime >= duration && currentLoop != loopCount) {
        ++currentLoop;
        elapsedTime -= duration;
        onTimerLoopElapsed.Raise();
    }
}

std::string Timer::toFormatedStringMinutes(float secondes) {
    const float minutes = std::floor(secondes / 60.0f);
    const float product = 60.0f * minutes;
    const float rest = secondes - product;
    const float seconds = std::ceil(rest);
    std::string text = minutes <= 9.0f ? "0" : "";
    text += WholeText(minutes);
    text += ':';
    if (rest <= 9.0f) text += '0';
    text += WholeText(seconds);
    return text;
}

}  // namespace Velmora::Tools
