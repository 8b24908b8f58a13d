#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "1_foundation/engine/ISoundEngine.h"

namespace Velmora::Engine {

enum class SoundCallKind {
    LoadBank,
    UnloadBank,
    RegisterObject,
    UnregisterObject,
    PostEvent,
    StopAll,
    SetRtpc
};

// One call made on the recording backend. Fields that the call does not use keep their defaults.
struct SoundCall {
    SoundCallKind kind = SoundCallKind::PostEvent;
    std::string name;  // bank, event or parameter name
    std::uint32_t eventId = 0;
    SoundObjectId object = globalSoundObject;
    float value = 0.0f;
    SoundPlayingId playingId = invalidPlayingId;
};

struct PostedSoundEvent {
    std::uint32_t eventId = 0;
    std::string eventName;  // empty when posted by id
    SoundObjectId object = globalSoundObject;
    SoundPlayingId playingId = invalidPlayingId;
};

struct SoundRtpc {
    std::string name;
    float value = 0.0f;
    SoundObjectId object = globalSoundObject;
};

// The sound engine of headless runs and tests: it plays nothing and records what it was asked, in
// order. Banks load and unload by name; an event starts (gets a playing id) unless its id is 0.
// Objects need not be registered. The records keep the latest `recordLimit` entries each, so a
// long headless session does not grow without end; Clear() empties them.
class NullSoundEngine final : public ISoundEngine {
public:
    static constexpr std::size_t recordLimit = 4096;

    bool LoadBank(std::string_view name) override;
    bool UnloadBank(std::string_view name) override;
    void RegisterObject(SoundObjectId object) override;
    void UnregisterObject(SoundObjectId object) override;
    SoundPlayingId PostEvent(std::uint32_t eventId, SoundObjectId object) override;
    SoundPlayingId PostEvent(std::string_view eventName, SoundObjectId object) override;
    void StopAll() override;
    void SetRtpc(std::string_view name, float value, SoundObjectId object = globalSoundObject) override;

    // Every call, in order.
    const std::deque<SoundCall>& Calls() const { return calls_; }
    // Every posted event, in order, whether it started or not.
    const std::deque<PostedSoundEvent>& Posted() const { return posted_; }
    // Every parameter change, in order.
    const std::deque<SoundRtpc>& Rtpcs() const { return rtpcs_; }
    // The latest value of a parameter on an object; nothing when it was never set there.
    std::optional<float> RtpcValue(std::string_view name, SoundObjectId object = globalSoundObject) const;

    // Banks loaded now, in load order.
    const std::vector<std::string>& LoadedBanks() const { return banks_; }
    bool IsBankLoaded(std::string_view name) const;
    // Objects registered now, in registration order.
    const std::vector<SoundObjectId>& RegisteredObjects() const { return objects_; }

    // Forgets the calls, posts and parameter changes; banks, objects and parameter values stay.
    void Clear();

private:
    template <typename T>
    static void Record(std::deque<T>& list, T entry);
    SoundPlayingId Post(std::uint32_t eventId, std::string_view eventName, SoundObjectId object);

    std::deque<SoundCall> calls_;
    std::deque<PostedSoundEvent> posted_;
    std::deque<SoundRtpc> rtpcs_;
    std::vector<SoundRtpc> rtpcValues_;
    std::vector<std::string> banks_;
    std::vector<SoundObjectId> objects_;
    SoundPlayingId nextPlayingId_ = 1;
};

}  // namespace Velmora::Engine
