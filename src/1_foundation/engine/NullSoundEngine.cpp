/*
 * Answers sound requests without producing sound, while keeping enough state to answer queries
 * about them. A changing call first goes into the bounded call log and then updates the lasting
 * state: loaded banks, registered objects or current parameter values. Posts and parameter changes
 * are also logged in lists of their own. Both event overloads meet in Post, which hands out the
 * playing ids.
 */
#include "1_foundation/engine/NullSoundEngine.h"

#include "1_foundation/engine/SoundEngine.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

SoundCall MakeCall(SoundCallKind kind, std::string_view name = {}, SoundObjectId object = globalSoundObject) {
    SoundCall call;
    call.kind = kind;
    call.name = std::string(name);
    call.object = object;
    return call;
}

}  // namespace

template <typename T>
void NullSoundEngine::Record(std::deque<T>& list, T entry) {
    // Trimming before the push keeps a full list at recordLimit. Each list trims on its own, so
    // posted_ may still hold an event whose entry has already left calls_.
    if (list.size() >= recordLimit) list.pop_front();
    list.push_back(std::move(entry));
}

bool NullSoundEngine::LoadBank(std::string_view name) {
    Record(calls_, MakeCall(SoundCallKind::LoadBank, name));
    // A repeated load is logged but not stored twice, so loads are not counted and a single
    // UnloadBank removes the bank.
    if (!IsBankLoaded(name)) banks_.emplace_back(name);
    return true;
}

bool NullSoundEngine::UnloadBank(std::string_view name) {
    Record(calls_, MakeCall(SoundCallKind::UnloadBank, name));
    const auto it = std::find(banks_.begin(), banks_.end(), name);
    // The attempt is already in calls_ here, so a failed unload still shows in the log.
    if (it == banks_.end()) return false;
    banks_.erase(it);
    return true;
}

bool NullSoundEngine::IsBankLoaded(std::string_view name) const {
    return std::find(banks_.begin(), banks_.end(), name) != banks_.end();
}

void NullSoundEngine::RegisterObject(SoundObjectId object) {
    Record(calls_, MakeCall(SoundCallKind::RegisterObject, {}, object));
    if (std::find(objects_.begin(), objects_.end(), object) == objects_.end()) objects_.push_back(object);
}

void NullSoundEngine::UnregisterObject(SoundObjectId object) {
    Record(calls_, MakeCall(SoundCallKind::UnregisterObject, {}, object));
    std::erase(objects_, object);
}

SoundPlayingId NullSoundEngine::PostEvent(std::uint32_t eventId, SoundObjectId object) {
    return Post(eventId, {}, object);
}

SoundPlayingId NullSoundEngine::PostEvent(std::string_view eventName, SoundObjectId object) {
    return Post(SoundEngine::IdFromName(eventName), eventName, object);
}

SoundPlayingId NullSoundEngine::Post(std::uint32_t eventId, std::string_view eventName,
                                     SoundObjectId object) {
    SoundPlayingId playingId = invalidPlayingId;
    // Id 0 uses up no playing id: on a new engine, posting 5, 0 and 7 returns 1, invalidPlayingId
    // and 2.
    if (eventId != 0) {
        playingId = nextPlayingId_++;
        // When the counter reaches the invalid id, numbering restarts at 1, so a started event is
        // not mistaken for a failed one.
        if (nextPlayingId_ == invalidPlayingId) nextPlayingId_ = 1;
    }
    SoundCall call = MakeCall(SoundCallKind::PostEvent, eventName, object);
    call.eventId = eventId;
    call.playingId = playingId;
    Record(calls_, std::move(call));
    Record(posted_, PostedSoundEvent{eventId, std::string(eventName), object, playingId});
    return playingId;
}

void NullSoundEngine::StopAll() {
    Record(calls_, MakeCall(SoundCallKind::StopAll));
}

void NullSoundEngine::SetRtpc(std::string_view name, float value, SoundObjectId object) {
    SoundCall call = MakeCall(SoundCallKind::SetRtpc, name, object);
    call.value = value;
    Record(calls_, std::move(call));
    Record(rtpcs_, SoundRtpc{std::string(name), value, object});
    // One entry is kept per pair of name and object and overwritten in place, so RtpcValue still
    // answers after the matching record was trimmed from rtpcs_.
    for (SoundRtpc& current : rtpcValues_) {
        if (current.name == name && current.object == object) {
            current.value = value;
            return;
        }
    }
    rtpcValues_.push_back(SoundRtpc{std::string(name), value, object});
}

std::optional<float> NullSoundEngine::RtpcValue(std::string_view name, SoundObjectId object) const {
    for (const SoundRtpc& current : rtpcValues_) {
        if (current.name == name && current.object == object) return current.value;
    }
    return std::nullopt;
}

void NullSoundEngine::Clear() {
    calls_.clear();
    posted_.clear();
    rtpcs_.clear();
}

}  // namespace Velmora::Engine
