#pragma once

#include <memory>

namespace Velmora::Engine {

namespace Detail {
// What a subscription points at: one handler slot of an event.
struct SlotBase {
    bool alive = true;
};
}  // namespace Detail

// A handler's place in an event. Unsubscribes when it dies or is reset; outliving the event is fine.
// Keep it as a member of the listener so the handler ends with the listener.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::SlotBase> slot) : slot_(std::move(slot)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Unsubscribes now. A raise in progress skips the handler from here on.
    void Reset() {
        if (auto slot = slot_.lock()) slot->alive = false;
        slot_.reset();
    }
    // True while the handler is subscribed and its event exists.
    bool Active() const {
        auto slot = slot_.lock();
        return slot && slot->alive;
    }

private:
    std::weak_ptr<Detail::SlotBase> slot_;
};

}  // namespace Velmora::Engine
