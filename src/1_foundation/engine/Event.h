#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Engine {

// A multicast event (the game's On… events). Handlers run in subscription order. A raise runs over
// the handlers present when it starts: one subscribed during the raise waits for the next raise,
// and one unsubscribed during the raise is skipped from that moment (its listener may be gone).
// Raising, subscribing and unsubscribing from inside a handler are all safe, and so is destroying
// the event from inside one of its handlers. Raising allocates nothing, and neither does a
// subscription that takes the place of an ended one (a unit re-listening to the cells around it as
// it moves): ended slots are kept and handed to later handlers.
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
        std::shared_ptr<Slot> slot;
        if (!state_->spare.empty()) {
            slot = std::move(state_->spare.back());
            state_->spare.pop_back();
            slot->alive = true;
            ++slot->generation;
        } else {
            slot = std::make_shared<Slot>();
        }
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

    // Keeps room for `count` handlers, made in advance, so that the first subscriptions of an event
    // made ahead of its use (a shot prepared before the fight fires it) allocate nothing either.
    void Reserve(std::size_t count) {
        state_->slots.reserve(count);
        state_->spare.reserve(count);
        while (state_->spare.size() < count) state_->spare.push_back(std::make_shared<Slot>());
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
        std::vector<std::shared_ptr<Slot>> spare;  // ended slots no raise holds, handlers dropped
        int raising = 0;
    };

    // Moves the ended slots out of the raise order, outside a raise. A slot goes spare only when
    // nothing but this event holds it, and its handler is dropped at once so whatever it captured
    // is released.
    void Compact() {
        if (state_->raising > 0) return;
        std::vector<std::shared_ptr<Slot>>& slots = state_->slots;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]->alive) {
                if (kept != i) slots[kept] = std::move(slots[i]);
                ++kept;
                continue;
            }
            slots[i]->handler = nullptr;
            if (slots[i].use_count() == 1) state_->spare.push_back(std::move(slots[i]));
        }
        slots.resize(kept);
    }

    std::shared_ptr<State> state_;
};

}  // namespace Velmora::Engine
