#pragma once

#include <memory>

namespace Velmora::Engine {

namespace Detail {
// What a subscription points at: one handler slot of an event. An event may recycle a dead slot
// for a later handler; the generation tells the subscriptions of its earlier handlers apart, so
// they can no longer reach it.
struct SlotBase {
    bool alive = true;
    unsigned generation = 0;
};
}  // namespace Detail

// A handler's place in an event. Unsubscribes when it dies or is reset; outliving the event is fine.
// Keep it as a member of the listener so the handler ends with the listener.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::SlotBase> slot) : slot_(std::move(slot)) {
        if (auto locked = slot_.lock()) generation_ = locked->generation;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            slot_ = std::move(other.slot_);
            generation_ = other.generation_;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Unsubscribes now. A raise in progress skips the handler from here on.
    void Reset() {
        if (auto slot = slot_.lock(); slot && slot->generation == generation_) slot->alive = false;
        slot_.reset();
    }
    // True while the handler is subscribed and its event exists.
    bool Active() const {
        auto slot = slot_.lock();
        return slot && slot->alive && slot->generation == generation_;
    }

private:
    std::weak_ptr<Detail::SlotBase> slot_;
    unsigned generation_ = 0;
};

}  // namespace Velmora::Engine
