#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace Velmora::Engine {

// A scene object as the sound engine knows it: sounds play on objects, and parameters can be set
// per object.
using SoundObjectId = std::uint64_t;
// One playing instance of a posted event; 0 when nothing started.
using SoundPlayingId = std::uint32_t;

// The object that stands for "every object": parameters set on it apply game-wide.
inline constexpr SoundObjectId globalSoundObject = std::numeric_limits<SoundObjectId>::max();
inline constexpr SoundPlayingId invalidPlayingId = 0;

// What the game asks of its event-based sound engine: banks of sounds, events posted by id or
// name on objects, and real-time parameters ("Music_Volume"). Event ids of names are
// SoundEngine::IdFromName, so the two ways of posting reach the same event.
class ISoundEngine {
public:
    virtual ~ISoundEngine() = default;

    // False when the bank could not be loaded (or, for unloading, was not loaded).
    virtual bool LoadBank(std::string_view name) = 0;
    virtual bool UnloadBank(std::string_view name) = 0;

    virtual void RegisterObject(SoundObjectId object) = 0;
    virtual void UnregisterObject(SoundObjectId object) = 0;

    // The playing id, or invalidPlayingId when the event did not start (id 0 never does).
    virtual SoundPlayingId PostEvent(std::uint32_t eventId, SoundObjectId object) = 0;
    virtual SoundPlayingId PostEvent(std::string_view eventName, SoundObjectId object) = 0;
    // Stops every playing event on every object.
    virtual void StopAll() = 0;

    virtual void SetRtpc(std::string_view name, float value, SoundObjectId object = globalSoundObject) = 0;

    // Once a frame, with the wall-clock seconds since start: fades, cooldowns and the end of
    // sounds move on. Engines without timed work ignore it.
    virtual void Update(double now) { (void)now; }
};

}  // namespace Velmora::Engine
