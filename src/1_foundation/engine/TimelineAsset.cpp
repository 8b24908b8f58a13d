/*
 * Parses a cutscene timeline from JSON into activation tracks, clip tracks and one merged list of
 * signals, and loads such files through the shared asset store. FromJson passes each read through
 * one reader that remembers failure; the loops stop once it has failed, and the outcome is decided
 * only at the end, so a half-read timeline is never returned. Load wraps FromJson in a loader for
 * ".json" files that logs the error and yields null.
 */
#include "1_foundation/engine/TimelineAsset.h"

#include "1_foundation/engine/AnimatorJsonReader.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <filesystem>

namespace Velmora::Engine {

namespace {
constexpr std::string_view kLogContext = "Timeline";
}

// On failure the result is empty and `error`, if given, receives the reader's message; on success
// `error` is left untouched.
std::optional<TimelineAsset> TimelineAsset::FromJson(const Json& json, std::string_view fileName,
                                                     std::string* error) {
    AnimatorJsonReader reader{std::string(fileName)};
    TimelineAsset timeline;
    reader.Object(json, "timeline", {"duration", "tracks"});
    double duration = -1.0;
    const bool hasDuration = reader.Number(json, "duration", "timeline", duration);
    if (hasDuration && duration < 0.0) reader.Fail("timeline", "\"duration\" must not be negative");
    // The latest clip end or signal time seen so far, used as the length when the file gives none.
    double latest = 0.0;
    const Json* tracks = reader.Array(json, "tracks", "timeline", false);
    // "tracks" may be absent: the pointer is then null and the timeline has no tracks.
    for (std::size_t t = 0; tracks != nullptr && t < tracks->size() && !reader.Failed(); ++t) {
        const Json& tj = (*tracks)[t];
        // Names the place in error messages, growing to forms such as "track 1 clip 0".
        const std::string tw = "track " + std::to_string(t);
        if (!tj.is_object()) {
            reader.Fail(tw, "expected an object");
            break;
        }
        std::string type;
        reader.Text(tj, "type", tw, type, true);
        if (type == "activation") {
            if (!reader.Object(tj, tw, {"type", "target", "clips"})) break;
            TimelineActivationTrack track;
            reader.Text(tj, "target", tw, track.target, true);
            const Json* clips = reader.Array(tj, "clips", tw, true);
            for (std::size_t c = 0; clips != nullptr && c < clips->size() && !reader.Failed(); ++c) {
                const std::string cw = tw + " clip " + std::to_string(c);
                if (!reader.Object((*clips)[c], cw, {"start", "end"})) break;
                double start = 0.0;
                double end = 0.0;
                reader.Number((*clips)[c], "start", cw, start, true);
                reader.Number((*clips)[c], "end", cw, end, true);
                // Checked only when both numbers were read, so a missing number does not also
                // bring a range error. A clip with start equal to end is accepted, but as its end
                // is excluded it is never active.
                if (!reader.Failed() && (start < 0.0 || end < start))
                    reader.Fail(cw, "a clip needs 0 <= start <= end");
                track.clips.push_back({start, end});
                latest = std::max(latest, end);
            }
            timeline.activations_.push_back(std::move(track));
        } else if (type == "signal") {
            if (!reader.Object(tj, tw, {"type", "signals"})) break;
            const Json* signals = reader.Array(tj, "signals", tw, true);
            for (std::size_t s = 0; signals != nullptr && s < signals->size() && !reader.Failed(); ++s) {
                const std::string sw = tw + " signal " + std::to_string(s);
                if (!reader.Object((*signals)[s], sw, {"time", "name"})) break;
                TimelineSignal signal;
                reader.Number((*signals)[s], "time", sw, signal.time, true);
                reader.Text((*signals)[s], "name", sw, signal.name, true);
                if (!reader.Failed() && (signal.time < 0.0 || signal.name.empty()))
                    reader.Fail(sw, "a signal needs a name and a time of 0 or more");
                latest = std::max(latest, signal.time);
                // Signals of all signal tracks go into one list; which track they came from is not
                // kept.
                timeline.signals_.push_back(std::move(signal));
            }
        } else if (type == "clip") {
            if (!reader.Object(tj, tw, {"type", "kind", "target", "clips"})) break;
            TimelineClipTrack track;
            reader.Text(tj, "kind", tw, track.kind, true);
            reader.Text(tj, "target", tw, track.target);
            const Json* clips = reader.Array(tj, "clips", tw, true);
            for (std::size_t c = 0; clips != nullptr && c < clips->size() && !reader.Failed(); ++c) {
                const std::string cw = tw + " clip " + std::to_string(c);
                const Json& cj = (*clips)[c];
                if (!reader.Object(cj, cw, {"start", "end", "fields"})) break;
                TimelineClip clip;
                reader.Number(cj, "start", cw, clip.start, true);
                reader.Number(cj, "end", cw, clip.end, true);
                if (!reader.Failed() && (clip.start < 0.0 || clip.end < clip.start))
                    reader.Fail(cw, "a clip needs 0 <= start <= end");
                // Optional: without it the clip keeps its default empty object, so a factory can
                // count on getting an object.
                if (cj.contains("fields")) {
                    if (cj["fields"].is_object())
                        clip.fields = cj["fields"];
                    else
                        reader.Fail(cw, "\"fields\" must be an object");
                }
                latest = std::max(latest, clip.end);
                track.clips.push_back(std::move(clip));
            }
            timeline.clipTracks_.push_back(std::move(track));
        } else if (!reader.Failed()) {
            // Reached with an empty type when "type" could not be read; the check above keeps that
            // from being reported as an unknown type too.
            reader.Fail(tw, "unknown track type \"" + type + "\"");
        }
    }
    // TimelinePlayer::RaiseSignals stops at the first signal past its range, so it depends on this
    // order. The sort is stable: signals with equal times are raised in the order the file lists
    // them.
    std::stable_sort(timeline.signals_.begin(), timeline.signals_.end(),
                     [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
    // A given duration wins even when clips or signals lie beyond it. Without one, a last clip end
    // of 89.63 and a signal at 120 give 120.
    timeline.duration_ = hasDuration ? duration : latest;
    if (reader.Failed()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return timeline;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view resourcePath) {
    // The loader must be known before Assets::Load below asks for this type, so it is registered
    // here on each call.
    Assets::RegisterLoader<TimelineAsset>(
        ".json", [](const std::filesystem::path& file) -> std::shared_ptr<const TimelineAsset> {
            std::string error;
            const std::optional<Json> json = AnimatorJsonReader::ReadFile(file, &error);
            // Parsing is skipped when the file gave no JSON; both steps share one error string,
            // which is logged below.
            std::optional<TimelineAsset> timeline =
                json ? FromJson(*json, file.string(), &error) : std::nullopt;
            if (!timeline) {
                PlatformLog::Write(LogType::Error, error, kLogContext);
                return nullptr;
            }
            return std::make_shared<const TimelineAsset>(std::move(*timeline));
        });
    return Assets::Load<TimelineAsset>(resourcePath);
}

}  // namespace Velmora::Engine
