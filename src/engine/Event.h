#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Subscription.h"

namespace Velmora::Engine {

// A multicast event (the game's On… events). Handlers run in subscription order. A raise runs over
// the handlers present when it starts: one subscribed during the raise waits for the next raise,
// and one unsubscribed during the raise is skipped from that moment (its listener may be gone).
// Raising, subscribing and unsubscribing from inside a handler are all safe, and so is destroying
// the event from inside one of its handlers. Raising allocates nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        Compact();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        state_->slots.push_back(slot);
        return Subscription(std::weak_ptr<Detail::SlotBase>(slot));
    }

    void Raise(Args... args) const {
        std::shared_ptr<State> state = state_;  // keeps the handlers alive if the event dies mid-raise
        // Counted down however the raise ends, a handler's exception included.
        struct RaiseScope {
            State& state;
            explicit RaiseScope(State& _state) : state(_state) { ++state.raising; }
            ~RaiseScope() { --state.raising; }
        } scope(*state);
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = state->slots[i];
            if (slot->alive && slot->handler) slot->handler(args...);
        }
    }

    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->alive ? 1 : 0;
        return n;
    }

    // Unsubscribes every handler.
    void Clear() {
        for (auto& slot : state_->slots) slot->alive = false;
        Compact();
    }

private:
    struct Slot : Detail::SlotBase {
        Handler handler;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0;
    };

    void Compact() {
        if (state_->raising > 0) return;
        std::erase_if(state_->slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }

    std::shared_ptr<State> state_;
};

}  // namespace Velmora::Engine
