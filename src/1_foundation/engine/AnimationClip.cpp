/*
 * Builds animation clips from JSON and writes their values into objects at a given play time.
 * Parsing splits the curves: those on Transform are grouped per object path and the others stay
 * single and go through AnimatorBindings. Load puts the parser behind the asset loader for .json
 * files, and Sample maps play time to clip time before it evaluates a curve. Parsing gives either
 * a complete clip or none.
 */
#include "1_foundation/engine/AnimationClip.h"

#include "1_foundation/engine/AnimatorJsonReader.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <filesystem>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Animation";

// The axis index of "<prefix>.x|y|z", or -1.
int Axis(std::string_view field, std::string_view prefix) {
    // The length is tested first, so the character read at the dot position exists. For
    // "localPosition.x" the prefix has 13 characters and the field 15, which gives axis 0.
    if (field.size() != prefix.size() + 2 || field.substr(0, prefix.size()) != prefix ||
        field[prefix.size()] != '.')
        return -1;
    switch (field.back()) {
        case 'x':
            return 0;
        case 'y':
            return 1;
        case 'z':
            return 2;
        default:
            return -1;
    }
}

// An axis without a curve keeps the value passed in, so a clip that moves only x leaves y and z as
// they were.
Vector3 Apply(const std::array<std::optional<AnimationCurve>, 3>& curves, Vector3 value, float time) {
    if (curves[0]) value.x = curves[0]->Evaluate(time);
    if (curves[1]) value.y = curves[1]->Evaluate(time);
    if (curves[2]) value.z = curves[2]->Evaluate(time);
    return value;
}

bool Any(const std::array<std::optional<AnimationCurve>, 3>& curves) {
    return curves[0] || curves[1] || curves[2];
}

}  // namespace

// Problems collect in the reader and the loops stop once it has failed; the single test at the end
// turns that into an empty result. The clip's name is the file name without folder and extension.
std::optional<AnimationClip> AnimationClip::FromJson(const Json& json, std::string_view fileName,
                                                     std::string* error) {
    AnimatorJsonReader reader{std::string(fileName)};
    AnimationClip clip;
    clip.name_ = std::filesystem::path(fileName).stem().string();
    if (reader.Object(json, "clip", {"duration", "loop", "curves", "events"})) {
        reader.Number(json, "duration", "clip", clip.duration_, true);
        reader.Boolean(json, "loop", "clip", clip.loop_);
        // Zero is accepted: LocalTime then stays at 0 and VisitEvents treats the clip as not
        // looping.
        if (!reader.Failed() && clip.duration_ < 0.0f)
            reader.Fail("clip", "\"duration\" must not be negative");
    }
    if (const Json* curves = reader.Array(json, "curves", "clip", false)) {
        for (std::size_t i = 0; i < curves->size() && !reader.Failed(); ++i) {
            const Json& entry = (*curves)[i];
            const std::string where = "curve " + std::to_string(i);
            if (!reader.Object(entry, where, {"path", "component", "field", "keys"})) break;
            AnimationClipCurve curve;
            reader.Text(entry, "path", where, curve.path);
            reader.Text(entry, "component", where, curve.component, true);
            reader.Text(entry, "field", where, curve.field, true);
            if (reader.Failed()) break;
            std::string curveError;
            // The whole entry is handed over because "keys" lies beside "path" and "field"; the
            // curve parser looks only at "keys". An entry without keys becomes an empty curve,
            // which evaluates to 0.
            auto parsed = AnimationCurve::FromJson(entry, &curveError);
            if (!parsed) {
                reader.Fail(where, curveError);
                break;
            }
            curve.curve = std::move(*parsed);
            if (curve.component != "Transform") {
                clip.curves_.push_back(std::move(curve));
                continue;
            }
            // Curves of one object may stand anywhere in the list, so the group is searched by
            // path and made at the first curve that needs it.
            auto group =
                std::find_if(clip.transformCurves_.begin(), clip.transformCurves_.end(),
                             [&](const AnimationTransformCurves& g) { return g.path == curve.path; });
            if (group == clip.transformCurves_.end()) {
                clip.transformCurves_.push_back({curve.path, {}, {}, {}});
                // push_back may reallocate and invalidate the iterator, so it is taken again from
                // the new end.
                group = clip.transformCurves_.end() - 1;
            }
            // At most one of the three prefixes can match, and a null slot means that none did. A
            // second curve for the same path and field replaces the first.
            std::optional<AnimationCurve>* slot = nullptr;
            if (const int a = Axis(curve.field, "localPosition"); a >= 0) slot = &group->position[a];
            if (const int a = Axis(curve.field, "localEulerAngles"); a >= 0) slot = &group->euler[a];
            if (const int a = Axis(curve.field, "localScale"); a >= 0) slot = &group->scale[a];
            if (slot == nullptr) {
                reader.Fail(where, "\"" + curve.field + "\" is not an animatable Transform field");
                break;
            }
            *slot = std::move(curve.curve);
        }
    }
    if (const Json* events = reader.Array(json, "events", "clip", false)) {
        for (std::size_t i = 0; i < events->size() && !reader.Failed(); ++i) {
            const Json& entry = (*events)[i];
            const std::string where = "event " + std::to_string(i);
            if (!reader.Object(entry, where, {"time", "function", "string", "float", "int"})) break;
            AnimationClipEvent event;
            reader.Number(entry, "time", where, event.time, true);
            reader.Text(entry, "function", where, event.function, true);
            reader.Text(entry, "string", where, event.args.stringParameter);
            reader.Number(entry, "float", where, event.args.floatParameter);
            reader.Integer(entry, "int", where, event.args.intParameter);
            if (!reader.Failed() && event.function.empty()) reader.Fail(where, "\"function\" is empty");
            clip.events_.push_back(std::move(event));
        }
        // VisitEvents stops at the first event past its window and so needs time order. The stable
        // sort keeps events of equal time in their authored order.
        std::stable_sort(
            clip.events_.begin(), clip.events_.end(),
            [](const AnimationClipEvent& a, const AnimationClipEvent& b) { return a.time < b.time; });
    }
    if (reader.Failed()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return clip;
}

// The loader is registered ahead of the load on each call, so no separate set-up step is needed.
std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    Assets::RegisterLoader<AnimationClip>(
        ".json", [](const std::filesystem::path& file) -> std::shared_ptr<const AnimationClip> {
            std::string error;
            const std::optional<Json> json = AnimatorJsonReader::ReadFile(file, &error);
            // A file that cannot be read and one that cannot be parsed both end as an empty clip,
            // so one log line below covers both.
            std::optional<AnimationClip> clip = json ? FromJson(*json, file.string(), &error) : std::nullopt;
            if (!clip) {
                PlatformLog::Write(LogType::Error, error, kLogContext);
                return nullptr;
            }
            return std::make_shared<const AnimationClip>(std::move(*clip));
        });
    return Assets::Load<AnimationClip>(resourcePath);
}

// With a duration of 1.5, play time 4 gives 1.0 when looping and 1.5 when not. A looping time of
// -0.5 wraps to 1.0, and exactly 1.5 wraps to 0. The zero test comes first because fmod needs a
// divisor other than 0.
float AnimationClip::LocalTime(float playTime) const {
    if (duration_ <= 0.0f) return 0.0f;
    if (!loop_) return std::clamp(playTime, 0.0f, duration_);
    const float t = std::fmod(playTime, duration_);
    return t < 0.0f ? t + duration_ : t;
}

// Targets are looked up by path on each call and no object pointer is kept in the clip, which lets
// many objects share it.
void AnimationClip::Sample(GameObject& root, float playTime) const {
    const float time = LocalTime(playTime);
    for (const AnimationTransformCurves& group : transformCurves_) {
        GameObject* target = AnimatorBindings::FindTarget(root, group.path);
        if (target == nullptr) continue;
        Transform& t = target->transform();
        // The current position supplies the axes that have no curve, and the result is written in
        // one call.
        if (Any(group.position)) t.SetLocalPosition(Apply(group.position, t.LocalPosition(), time));
        if (Any(group.euler)) {
            // The current angles are read back only when an axis lacks a curve; with all three
            // keyed, the zero start value is fully overwritten.
            const bool all = group.euler[0] && group.euler[1] && group.euler[2];
            t.SetLocalEulerAngles(Apply(group.euler, all ? Vector3{} : t.LocalEulerAngles(), time));
        }
        if (Any(group.scale)) t.SetLocalScale(Apply(group.scale, t.LocalScale(), time));
    }
    for (const AnimationClipCurve& curve : curves_) {
        GameObject* target = AnimatorBindings::FindTarget(root, curve.path);
        if (target == nullptr) continue;
        AnimatorBindings::SetFloat(*target, curve.component, curve.field, curve.curve.Evaluate(time));
    }
}

}  // namespace Velmora::Engine
