#pragma once

#include "1_foundation/engine/ISoundEngine.h"
#include "1_foundation/engine/SoundTable.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;

namespace Velmora::Engine {

// How the mixer opens.
struct MixerOptions {
    // The audio table; empty for SoundTable::resourcePath under the content folder. File names in
    // the table are taken from the table's folder.
    std::filesystem::path table;
    // SDL's dummy driver, which plays to nowhere: headless runs and tests, no sound card needed.
    // Without it the system's driver is tried first and the dummy one when that fails.
    bool dummyDriver = false;
    // The game's sounds are made at 22050 Hz; the device plays them as they are.
    int frequency = 22050;
    int effectChannels = 28;
};

// The game's sound engine, on SDL_mixer: the audio table says what each posted event plays. Sound
// effects obey their cooldown, their group's voice limit and the mixer's channel count (the oldest
// voice gives way); music states crossfade on channels of their own. "Music_Volume" and
// "SFX_Volume" (0 to 1) scale everything playing at once. Files are checked when the engine opens
// (a missing one is reported with its path) and decoded the first time they are played: an effect
// stays decoded, a music track is let go once it has faded out, so opening costs no decoding and
// only what plays is held. A file that cannot be read is reported, with its path, when it is first
// played, and plays nothing (another variation of its sound plays instead). An event without an
// entry is reported once and plays nothing.
//
// Time is the engine's own: the seconds given to Update, once a frame, so cooldowns, the end of
// voices and fades follow the frame clock and never the audio thread. Only one mixer is open at a
// time (SDL_mixer is process-wide).
class MixerSoundEngine final : public ISoundEngine {
public:
    static constexpr std::string_view musicVolumeParameter = "Music_Volume";
    static constexpr std::string_view sfxVolumeParameter = "SFX_Volume";
    static constexpr int musicLayers = 4;
    // The pitches a sound with a pitch range plays at, spread evenly over the range. A pitched
    // copy of a file is made the first time it plays and kept.
    static constexpr int pitchSteps = 5;

    // Null, with the reason in `error`, when no audio device opens or a mixer is open already. A
    // faulty table or file does not stop it opening: each fault is logged.
    static std::unique_ptr<MixerSoundEngine> Open(const MixerOptions& options, std::string& error);
    ~MixerSoundEngine() override;
    MixerSoundEngine(const MixerSoundEngine&) = delete;
    MixerSoundEngine& operator=(const MixerSoundEngine&) = delete;

    bool LoadBank(std::string_view name) override;
    bool UnloadBank(std::string_view name) override;
    void RegisterObject(SoundObjectId object) override;
    // The object's sounds end with it.
    void UnregisterObject(SoundObjectId object) override;
    SoundPlayingId PostEvent(std::uint32_t eventId, SoundObjectId object) override;
    SoundPlayingId PostEvent(std::string_view eventName, SoundObjectId object) override;
    void StopAll() override;
    // "Music_Volume" and "SFX_Volume" set on the global object; other parameters are kept for
    // nothing here.
    void SetRtpc(std::string_view name, float value, SoundObjectId object = globalSoundObject) override;
    void Update(double now) override;

    const SoundTable& Table() const { return table_; }
    // The driver SDL opened ("dummy" headless).
    const std::string& Driver() const { return driver_; }
    float MusicVolume() const { return musicVolume_; }
    float SfxVolume() const { return sfxVolume_; }

    // Sound effects playing now: all, those of an event, those of a group.
    int PlayingVoices() const;
    int PlayingVoicesOf(std::string_view eventName) const;
    int PlayingVoicesInGroup(std::string_view groupName) const;
    // The volume SDL plays a voice at (0 to 1); nothing when it does not play.
    std::optional<float> VoiceMixVolume(SoundPlayingId id) const;

    // A music track that sounds or fades: its gain in the crossfade (before "Music_Volume") and
    // the volume SDL plays it at.
    struct MusicLayerState {
        std::string track;
        float gain = 0.0f;
        float mixVolume = 0.0f;
    };
    std::vector<MusicLayerState> MusicLayers() const;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;  // null until first played, and for a music track let go
        std::filesystem::path file;
        bool broken = false;                // it failed to decode (reported once)
        bool effect = false;                // a sound effect plays it: it stays decoded
        std::string name;                   // the file, as the table names it
        std::vector<std::uint8_t> samples;  // a pitched copy's own samples
        double seconds = 0.0;
    };
    // The files of a sound that loaded, and the pitches it plays at.
    struct SoundClips {
        std::vector<int> clips;
        std::vector<float> pitches;
        int lastFile = -1;
    };
    struct Voice {
        bool active = false;
        SoundPlayingId id = invalidPlayingId;
        int sound = -1;
        int group = -1;
        SoundObjectId object = globalSoundObject;
        double start = 0.0;
        double end = 0.0;
    };
    struct MusicLayer {
        bool active = false;
        int track = -1;
        float from = 0.0f;
        float to = 0.0f;
        double fadeStart = 0.0;
        float fadeLength = 0.0f;
        double end = 0.0;  // when a track that does not loop runs out
    };

    MixerSoundEngine() = default;
    void LoadClips(const std::filesystem::path& folder);
    // A clip for the file, decoded later; -1 (reported) when the file is missing.
    int LoadClip(const std::filesystem::path& file);
    // Decodes the clip if it is not yet; false (reported the first time) when it cannot be read.
    bool Decode(int clip);
    // Frees a music track's samples once no layer plays it (a track that is also an effect stays).
    void ReleaseTrack(int track);
    // The clip at a pitch: the clip itself at 1, else its pitched copy, made on first use.
    int Pitched(int clip, float pitch);

    SoundPlayingId Post(std::uint32_t eventId, std::string_view eventName, SoundObjectId object);
    SoundPlayingId PlaySound(int sound, SoundObjectId object);
    void PlayMusic(int state);
    int FreeChannel(int group);
    void StopVoice(int channel);
    void ExpireVoices();
    float LayerGain(const MusicLayer& layer) const;
    void ApplyVoiceVolume(int channel) const;
    void ApplyMusicVolume(int layer) const;
    SoundPlayingId NextId();

    SoundTable table_;
    std::string driver_;
    int frequency_ = 0;
    int frameBytes_ = 0;
    bool canPitch_ = false;
    std::vector<Clip> clips_;
    std::vector<SoundClips> soundClips_;
    std::unordered_map<std::uint64_t, int> pitched_;  // (clip, pitch in thousandths) → copy
    std::vector<int> trackClips_;                     // per music state
    std::vector<std::vector<int>> stops_;             // per sound: the sounds it stops
    std::vector<double> lastStart_;
    std::vector<Voice> voices_;  // by effect channel
    std::array<MusicLayer, musicLayers> layers_{};
    int musicState_ = -1;
    std::vector<std::string> banks_;
    std::unordered_set<std::uint32_t> reportedUnknown_;
    double now_ = 0.0;
    float musicVolume_ = 1.0f;
    float sfxVolume_ = 1.0f;
    SoundPlayingId nextId_ = 1;
};

}  // namespace Velmora::Engine
