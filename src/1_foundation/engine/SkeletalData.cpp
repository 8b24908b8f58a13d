/*
 * Turns skeleton JSON into animations with time-sorted keys, and works out poses between those
 * keys. Load registers a loader for JSON files and asks the assets for the path; the loader reads
 * the file, hands it to FromJson and logs the error if there is no data. FromJson walks
 * animations, parts and keys with one shared reader, whose failure ends the loops, so a caller
 * gets the whole skeleton or nothing. Evaluate depends on the key order that FromJson sets up.
 */
#include "1_foundation/engine/SkeletalData.h"

#include "1_foundation/engine/AnimatorJsonReader.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Animation";

// A missing field counts as success and leaves `out` alone, so the caller's default stands. A
// field of the wrong shape fails the reader and writes nothing.
bool ReadVector(AnimatorJsonReader& reader, const Json& key, std::string_view name, const std::string& where,
                Vector2& out) {
    const auto it = key.find(name);
    if (it == key.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !std::isfinite((*it)[0].get<double>()) || !std::isfinite((*it)[1].get<double>())) {
        reader.Fail(where, "field \"" + std::string(name) + "\" must be two finite numbers");
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

}  // namespace

SkeletalPose SkeletalPartTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    // These two returns also keep the search below inside the list: past them there is a key at or
    // before `time` and another after it.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // Finds the first key strictly later than `time`, so where several keys share that time the
    // blend starts from the last of them.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const SkeletalPose& k) { return t < k.time; });
    const SkeletalPose& a = *(next - 1);
    const SkeletalPose& b = *next;
    const float span = b.time - a.time;
    // Keys at 1 and 3 read at 1.5 give a share of 0.25, so a position going from 0 to 4 reads 1.
    const float u = span > 0.0f ? (time - a.time) / span : 1.0f;
    SkeletalPose pose;
    pose.time = time;
    pose.position = a.position + (b.position - a.position) * u;
    // Degrees are blended as plain numbers, not the shorter way round: from 350 to 10 the part
    // turns back through 180.
    pose.rotation = a.rotation + (b.rotation - a.rotation) * u;
    pose.scale = a.scale + (b.scale - a.scale) * u;
    return pose;
}

// Searches in file order. The pointer leads into this object's own list, so whoever keeps it must
// keep the data alive too, as a track entry does.
const SkeletalAnimationData* SkeletalData::FindAnimation(std::string_view name) const {
    for (const SkeletalAnimationData& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::optional<SkeletalData> SkeletalData::FromJson(const Json& json, std::string_view fileName,
                                                   std::string* error) {
    AnimatorJsonReader reader{std::string(fileName)};
    SkeletalData data;
    reader.Object(json, "skeleton", {"animations"});
    const Json* animations = reader.Array(json, "animations", "skeleton", true);
    for (std::size_t a = 0; animations != nullptr && a < animations->size() && !reader.Failed(); ++a) {
        const Json& aj = (*animations)[a];
        const std::string aw = "animation " + std::to_string(a);
        if (!reader.Object(aj, aw, {"name", "duration", "parts"})) break;
        SkeletalAnimationData animation;
        reader.Text(aj, "name", aw, animation.name, true);
        reader.Number(aj, "duration", aw, animation.duration, true);
        // Stops here so that the checks below do not judge a name or duration that failed to read.
        if (reader.Failed()) break;
        if (animation.duration < 0.0f) reader.Fail(aw, "\"duration\" must not be negative");
        // Tested before this animation joins the list, so it cannot match itself.
        if (data.FindAnimation(animation.name))
            reader.Fail(aw, "duplicate animation \"" + animation.name + "\"");
        const Json* parts = reader.Array(aj, "parts", aw, false);
        for (std::size_t p = 0; parts != nullptr && p < parts->size() && !reader.Failed(); ++p) {
            const Json& pj = (*parts)[p];
            const std::string pw = aw + " part " + std::to_string(p);
            if (!reader.Object(pj, pw, {"path", "keys"})) break;
            SkeletalPartTrack part;
            reader.Text(pj, "path", pw, part.path, true);
            const Json* keys = reader.Array(pj, "keys", pw, true);
            for (std::size_t k = 0; keys != nullptr && k < keys->size() && !reader.Failed(); ++k) {
                const Json& kj = (*keys)[k];
                const std::string kw = pw + " key " + std::to_string(k);
                if (!reader.Object(kj, kw, {"time", "position", "rotation", "scale"})) break;
                SkeletalPose pose;
                reader.Number(kj, "time", kw, pose.time, true);
                reader.Number(kj, "rotation", kw, pose.rotation);
                if (!reader.Failed()) ReadVector(reader, kj, "position", kw, pose.position);
                if (!reader.Failed()) ReadVector(reader, kj, "scale", kw, pose.scale);
                part.keys.push_back(pose);
            }
            // The file may list keys in any order, but Evaluate needs them by time. Keys of equal
            // time keep their file order, which makes a jump: with times 0, 1, 1, 2 the pose moves
            // towards the first key at 1 and goes on from the second.
            std::stable_sort(part.keys.begin(), part.keys.end(),
                             [](const SkeletalPose& x, const SkeletalPose& y) { return x.time < y.time; });
            animation.parts.push_back(std::move(part));
        }
        data.animations_.push_back(std::move(animation));
    }
    // What was read before the failure is dropped, and `error` may be null when the caller does
    // not want the reason.
    if (reader.Failed()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return data;
}

std::shared_ptr<const SkeletalData> SkeletalData::Load(std::string_view resourcePath) {
    // Registered on the way to every load, so no separate start-up step has to come first.
    Assets::RegisterLoader<SkeletalData>(
        ".json", [](const std::filesystem::path& file) -> std::shared_ptr<const SkeletalData> {
            std::string error;
            const std::optional<Json> json = AnimatorJsonReader::ReadFile(file, &error);
            // Reading and parsing share one error string, so a single log call below serves both.
            std::optional<SkeletalData> data = json ? FromJson(*json, file.string(), &error) : std::nullopt;
            if (!data) {
                PlatformLog::Write(LogType::Error, error, kLogContext);
                return nullptr;
            }
            // Moved into a shared constant object, which lets many track entries use it without
            // copying the animations.
            return std::make_shared<const SkeletalData>(std::move(*data));
        });
    return Assets::Load<SkeletalData>(resourcePath);
}

}  // namespace Velmora::Engine
