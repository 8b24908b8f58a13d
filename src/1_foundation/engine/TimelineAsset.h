#pragma once

#include "1_foundation/engine/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// A span of a timeline during which an object is active: from `start` (included) to `end` (excluded).
struct TimelineActivationClip {
    double start = 0.0;
    double end = 0.0;
};

// An object (by path under the timeline player's object) that is active exactly during its clips.
struct TimelineActivationTrack {
    std::string target;
    std::vector<TimelineActivationClip> clips;
};

// A span of a clip track, from `start` (included) to `end` (excluded), with the clip's own settings
// for its kind.
struct TimelineClip {
    double start = 0.0;
    double end = 0.0;
    Json fields = Json::object();
};

// Clips of one kind (a name of TimelineClipKinds) played on an object (by path under the timeline
// player's object; the player's own object when empty).
struct TimelineClipTrack {
    std::string kind;
    std::string target;
    std::vector<TimelineClip> clips;
};

// A named event a timeline raises when play crosses its time.
struct TimelineSignal {
    double time = 0.0;
    std::string name;
};

// A cutscene timeline, a content asset (content/timelines/<Name>.json):
//   { "duration": 120.0,
//     "tracks": [ { "type": "activation", "target": "Props/Crystal",
//                   "clips": [ { "start": 0, "end": 89.63 } ] },
//                 { "type": "signal", "signals": [ { "time": 120.0, "name": "startDialog" } ] },
//                 { "type": "clip", "kind": "CharacterBehaviour", "target": "Cast/Mara",
//                   "clips": [ { "start": 2, "end": 4, "fields": { "animationName": "Talk" } } ] } ] }
// Without "duration" the timeline lasts until its last clip end or signal. Shared read-only.
class TimelineAsset {
public:
    static std::optional<TimelineAsset> FromJson(const Json& json, std::string_view fileName,
                                                 std::string* error = nullptr);
    // The timeline at a resource path, loaded once and shared; nothing (logged) when missing or malformed.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view resourcePath);

    double Duration() const { return duration_; }
    const std::vector<TimelineActivationTrack>& ActivationTracks() const { return activations_; }
    const std::vector<TimelineClipTrack>& ClipTracks() const { return clipTracks_; }
    // Every signal of every signal track, in time order.
    const std::vector<TimelineSignal>& Signals() const { return signals_; }

private:
    double duration_ = 0.0;
    std::vector<TimelineActivationTrack> activations_;
    std::vector<TimelineClipTrack> clipTracks_;
    std::vector<TimelineSignal> signals_;
};

}  // namespace Velmora::Engine
