#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "1_foundation/engine/ISoundEngine.h"

namespace Velmora::Engine {

class NullSoundEngine;

// The process-wide sound engine. Until a real backend is set it is a NullSoundEngine, which plays
// nothing and records every call, so headless runs and tests see what the game asked for.
class SoundEngine {
public:
    static ISoundEngine& Instance();
    // Replaces the backend; a null pointer puts a fresh recording backend in its place.
    static void SetBackend(std::unique_ptr<ISoundEngine> backend);
    // The backend when it is the recording one, else null.
    static NullSoundEngine* Recorder();

    // The event id of a name: 32-bit FNV-1a of the name in lower case (ASCII letters folded), so
    // "FightVictory" and "fightvictory" are one event. Stable across runs and machines. The empty
    // name has id 0, the id of no event.
    static std::uint32_t IdFromName(std::string_view name);

    // Back to a fresh recording backend.
    static void Reset();
};

}  // namespace Velmora::Engine
