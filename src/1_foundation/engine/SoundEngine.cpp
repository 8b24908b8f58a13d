/*
 * Holds the process's one sound backend in a function-local static, built on first use, which the
 * accessors read and SetBackend and Reset replace, and hashes event names to ids.
 */
#include "1_foundation/engine/SoundEngine.h"

#include "1_foundation/engine/Fnv1a.h"
#include "1_foundation/engine/NullSoundEngine.h"

namespace Velmora::Engine {

namespace {

std::unique_ptr<ISoundEngine>& Backend() {
    static std::unique_ptr<ISoundEngine> backend = std::make_unique<NullSoundEngine>();
    return backend;
}

}  // namespace

ISoundEngine& SoundEngine::Instance() {
    return *Backend();
}

void SoundEngine::SetBackend(std::unique_ptr<ISoundEngine> backend) {
    // The old backend is destroyed here, so a reference taken from Instance earlier must not be
    // used afterwards.
    Backend() = backend ? std::move(backend) : std::make_unique<NullSoundEngine>();
}

NullSoundEngine* SoundEngine::Recorder() {
    return dynamic_cast<NullSoundEngine*>(Backend().get());
}

std::uint32_t SoundEngine::IdFromName(std::string_view name) {
    if (name.empty()) return 0;
    Fnv1a hash;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        hash.Add(static_cast<std::uint8_t>(c));
    }
    return hash.Value();
}

void SoundEngine::Reset() {
    Backend() = std::make_unique<NullSoundEngine>();
}

}  // namespace Velmora::Engine
