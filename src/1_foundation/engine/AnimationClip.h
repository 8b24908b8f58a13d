#pragma once

#include "1_foundation/engine/AnimationCurve.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/Json.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class GameObject;

// A method an animation calls on the components of its object when play crosses `time`.
struct AnimationClipEvent {
    float time = 0.0f;
    std::string function;
    AnimationEventArgs args;
};

// A curve on a float field of a component other than the transform.
struct AnimationClipCurve {
    std::string path;       // object under the animated root, "" for the root itself
    std::string component;  // the type name the component registered with AnimatorBindings
    std::string field;
    AnimationCurve curve;
};

// The transform curves of one object, grouped so that a pose is written once per sample.
struct AnimationTransformCurves {
    std::string path;
    std::array<std::optional<AnimationCurve>, 3> position;  // local position x, y, z
    std::array<std::optional<AnimationCurve>, 3> euler;     // local Euler angles in degrees
    std::array<std::optional<AnimationCurve>, 3> scale;     // local scale
};

// An animation as a content asset (content/animations/<Name>.json):
//   { "duration": 1.5, "loop": false,
//     "curves": [ { "path": "Door/Left", "component": "Transform", "field": "localPosition.x",
//                   "keys": [ { "time": 0, "value": 0 }, { "time": 1.5, "value": 2 } ] },
//                 { "path": "", "component": "SpriteRenderer", "field": "color.a", "keys": [...] } ],
//     "events": [ { "time": 1.5, "function": "ShowEnded", "string": "", "float": 0, "int": 0 } ] }
// Transform fields are localPosition.x/y/z, localEulerAngles.x/y/z and localScale.x/y/z; other
// component fields go through AnimatorBindings. Shared read-only by every animator that plays it.
class AnimationClip {
public:
    // Events crossed by one step past this many loops of a looping clip are skipped, so a huge step
    // on a short clip cannot stall the frame.
    static constexpr int MaxLoopsPerStep = 16;

    static std::optional<AnimationClip> FromJson(const Json& json, std::string_view fileName,
                                                 std::string* error = nullptr);
    // The clip at a resource path ("animations/DoorOpen"), loaded once and shared; nothing (logged)
    // when it is missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationClipEvent>& Events() const { return events_; }
    const std::vector<AnimationClipCurve>& Curves() const { return curves_; }
    const std::vector<AnimationTransformCurves>& TransformCurves() const { return transformCurves_; }

    // Play time to the clip's own time: wrapped for a looping clip, held at the ends otherwise.
    float LocalTime(float playTime) const;
    // Writes the clip's values at play time `playTime` into the objects under `root`. Curves whose
    // object or component is missing are skipped.
    void Sample(GameObject& root, float playTime) const;

    // Calls fn(event) for every event that play from `from` to `to` seconds crosses, in order, each
    // loop of a looping clip unrolled; the time `from` itself counts only with `includeFrom`. Stops
    // when fn returns false.
    template <typename Fn>
    void VisitEvents(float from, float to, bool includeFrom, Fn&& fn) const;

private:
    std::string name_;
    float duration_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationClipCurve> curves_;
    std::vector<AnimationTransformCurves> transformCurves_;
    std::vector<AnimationClipEvent> events_;  // in time order
};

template <typename Fn>
void AnimationClip::VisitEvents(float from, float to, bool includeFrom, Fn&& fn) const {
    if (events_.empty() || to < from) return;
    auto inWindow = [&](float t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!loop_ || duration_ <= 0.0f) {
        for (const AnimationClipEvent& e : events_) {
            if (e.time > to) return;
            if (inWindow(e.time) && !fn(e)) return;
        }
        return;
    }
    const float span = duration_ * static_cast<float>(MaxLoopsPerStep);
    if (to - from > span) {
        from = to - span;
        includeFrom = false;
    }
    for (float cycle = std::floor(from / duration_);; cycle += 1.0f) {
        const float base = cycle * duration_;
        if (base > to) return;
        for (const AnimationClipEvent& e : events_) {
            const float t = base + e.time;
            if (t > to) return;
            if (inWindow(t) && !fn(e)) return;
        }
    }
}

}  // namespace Velmora::Engine
