#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace Velmora::Engine {

// Values a tween can blend: anything with +, - and scaling by a float (floats, vectors, colours).
template <typename T>
concept TweenValue = std::copyable<T> && requires(const T& x, const T& y, float k) {
    { x + (y - x) * k } -> std::convertible_to<T>;
};

// What a tween drives: it reads its start value when the tween starts and writes the blend of start
// and end for an eased progress (0 = start, 1 = end, beyond either for overshooting eases).
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Capture() = 0;
    virtual void Apply(float eased) = 0;
};

// A value read and written through a getter and a setter.
template <TweenValue T>
class ValueTweenTrack final : public TweenTrack {
public:
    ValueTweenTrack(std::function<T()> getter, std::function<void(T)> setter, const T& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}

    void Capture() override {
        if (getter_) start_ = getter_();
    }
    void Apply(float eased) override {
        if (!setter_) return;
        // The ends are written exactly, so a finished tween lands on its end value.
        if (eased == 1.0f) {
            setter_(end_);
        } else if (eased == 0.0f) {
            setter_(start_);
        } else {
            setter_(static_cast<T>(start_ + (end_ - start_) * eased));
        }
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
};

// Only the alpha channel of a colour-like value: each step reads the value again and changes its
// alpha alone, so a colour tween running alongside keeps its say over the other channels.
template <typename C>
requires requires(C c) {
    c.a = c.a + 1.0f;
}
class AlphaTweenTrack final : public TweenTrack {
public:
    AlphaTweenTrack(std::function<C()> getter, std::function<void(C)> setter, float endAlpha)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(endAlpha), end_(endAlpha) {}

    void Capture() override {
        if (getter_) start_ = getter_().a;
    }
    void Apply(float eased) override {
        if (!getter_ || !setter_) return;
        C value = getter_();
        value.a = eased == 1.0f ? end_ : eased == 0.0f ? start_ : start_ + (end_ - start_) * eased;
        setter_(value);
    }

private:
    std::function<C()> getter_;
    std::function<void(C)> setter_;
    float start_;
    float end_;
};

}  // namespace Velmora::Engine
