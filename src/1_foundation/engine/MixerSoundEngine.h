#pragma once

#include "1_foundation/engine/ISoundEngine.h"
#include "1_foundation/engine/SoundTable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <random>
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
    // The game's sounds are made at 48 kHz; the device plays them as they are.
    int frequency = 48000;
    int effectChannels = 28;
    // A replay's mixer: the picks among a sound's files, pitches and levels follow a fixed seed, and
    // a music track being decoded is waited for at the next Update, so the same input plays the same
    // sounds on the same frames however busy the machine is. Otherwise the picks are seeded from
    // the system's entropy and a track starts on the first frame after its decode is over.
    bool repeatable = false;
};

// The game's sound engine, on SDL_mixer: the audio table says what each posted event plays. Sound
// effects obey their cooldown (per source, SoundPlacement), their group's voice limit and the mixer's channel
// count (the oldest voice gives way, faded out over a few milliseconds, not cut); music states crossfade on
// channels of their own. "Master_Volume", "Music_Volume", "SFX_Volume" and "UI_Volume" (fader positions, 0 to
// 1) scale everything playing at once. Files are checked when the engine opens (a missing, truncated or
// damaged one is reported with its path and refused) and decoded the first time they are played: an effect
// stays decoded, a music track is let go once it has faded out, so opening costs no decoding and only what
// plays is held. A music track is decoded on a worker thread: its state starts on the first frame after the
// decode, so a music change never holds up a frame. A file that cannot be read is reported, with its path,
// when it is first played, and plays nothing (another variation of its sound plays instead). An event without
// an entry is reported once, by name, and plays nothing.
//
// The mix is the engine's own: each channel's samples are taken before SDL sums them, scaled by
// the voice's gain and pan (ramped, so volume moves, stops and steals never click), summed in
// floating point and passed through a limiter on the master bus, so the device never receives a
// sample at full scale however many sounds play at once. Random variation (which file, pitch and
// level) comes from the mixer's own source, never from the game's, so sound changes no other draw.
//
// Time is the engine's own: the seconds given to Update, once a frame, so cooldowns, the end of
// voices and fades follow the frame clock and never the audio thread. Only one mixer is open at a
// time (SDL_mixer is process-wide).
class MixerSoundEngine final : public ISoundEngine {
public:
    static constexpr std::string_view musicVolumeParameter = "Music_Volume";
    static constexpr std::string_view sfxVolumeParameter = "SFX_Volume";
    static constexpr std::string_view masterVolumeParameter = "Master_Volume";
    static constexpr std::string_view interfaceVolumeParameter = "UI_Volume";
    // The category whose sounds follow "UI_Volume" rather than "SFX_Volume".
    static constexpr std::string_view interfaceGroup = "ui";
    // A volume parameter is a fader's position, 0 to 1, on a decibel taper: full at 1, this many
    // decibels down at 0.1, and from there a straight line to silence at 0.
    static constexpr float faderRangeDb = 36.0f;
    static float FaderGain(float position);
    // Why a sound file cannot be played whole ("it is cut short", ...), read from its structure
    // without decoding it; empty when it looks whole.
    static std::string FileFault(const std::filesystem::path& file);
    static constexpr int musicLayers = 4;
    // The pitches a sound with a pitch range plays at, spread evenly over the range. A pitched
    // copy of a file is made the first time it plays and kept.
    static constexpr int pitchSteps = 5;
    // The master bus never goes above this (-1 dBFS).
    static constexpr float limiterCeiling = 0.891f;
    // A group's voice younger than this is not taken over: the new sound is dropped instead.
    static constexpr double stealGuard = 0.05;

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
    // Waits for the music tracks being decoded and starts the one asked for: what a frame's Update
    // does once a decode is over, without waiting (tests and benchmarks that want it now).
    void FinishDecoding();
    // The driver SDL opened ("dummy" headless).
    const std::string& Driver() const { return driver_; }
    // The faders' positions.
    float MusicVolume() const { return musicVolume_; }
    float SfxVolume() const { return sfxVolume_; }
    float MasterVolume() const { return masterVolume_; }
    float InterfaceVolume() const { return interfaceVolume_; }

    // Sound effects playing now: all, those of an event, those of a group.
    int PlayingVoices() const;
    int PlayingVoicesOf(std::string_view eventName) const;
    int PlayingVoicesInGroup(std::string_view groupName) const;
    // The volume a voice plays at (0 to 1), all its gains and "SFX_Volume" included; nothing when
    // it does not play.
    std::optional<float> VoiceMixVolume(SoundPlayingId id) const;
    // Where a voice is panned, -1 left to 1 right; nothing when it does not play.
    std::optional<float> VoicePan(SoundPlayingId id) const;

    // The loudest sample summed on the master bus, before the limiter, and the loudest sent to the
    // device, since the last call (0 to 1 is full scale).
    struct MixPeaks {
        float bus = 0.0f;
        float output = 0.0f;
    };
    MixPeaks TakePeaks();

    // A music track that sounds or fades: its gain in the crossfade (before "Music_Volume") and
    // the volume it plays at (with "Music_Volume" and the ducking under dialog lines).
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
    // A music track being decoded on a worker, off the frame.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;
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
        float gain = 1.0f;     // its volume, category headroom and variation, before "SFX_Volume"
        float pan = 0.0f;      // -1 left to 1 right
        double fadeEnd = 0.0;  // a stopped voice's channel is busy fading until then
    };
    // What the audio thread applies to a channel's samples; the main thread sets the targets.
    struct ChannelMix {
        std::atomic<float> left{0.0f};
        std::atomic<float> right{0.0f};
        float currentLeft = 0.0f;  // audio thread only
        float currentRight = 0.0f;
        int offset = 0;  // bytes of this callback's buffer already taken, audio thread only
    };
    struct MusicLayer {
        bool active = false;
        int track = -1;
        float from = 0.0f;
        float to = 0.0f;
        double fadeStart = 0.0;
        float fadeLength = 0.0f;
        double end = 0.0;      // when a track that does not loop runs out
        double started = 0.0;  // when its track began, for its bar lines
        float bar = 0.0f;      // its state's bar, in seconds (0: unmeasured)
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
    // With `again`, a state already playing plays its track anew (the low-hull music turned on or
    // off under it).
    void PlayMusic(int state, bool again = false);
    // The clip the music state plays now: its low-hull track while the low-hull music is on.
    int TrackOf(int state) const;
    // Starts the music state's track now, decoded.
    void StartMusic(int state);
    // When the music state may start: now, or the next bar line of the measured track that plays
    // when the state is measured too.
    double BarLine(int state) const;
    // Starts the pending state if its bar line has come.
    void StartPendingOnItsBar();
    // Takes a finished decode of a music track; with `wait`, waits for it.
    bool CollectDecode(int track, bool wait);
    // A channel for a new voice of the group; -1 when the group is full of voices that have only
    // just started.
    int FreeChannel(int group);
    // Plays the chunk on an SDL channel through the engine's own mix.
    bool StartChannel(int sdlChannel, Mix_Chunk* chunk, int loops);
    void SetChannelGain(int sdlChannel, float gain, float pan);
    float MusicDuck() const;
    static void ChannelEffect(int channel, void* stream, int length, void* engine);
    static void PostMix(void* engine, std::uint8_t* stream, int length);
    void StopVoice(int channel);
    void ExpireVoices();
    float LayerGain(const MusicLayer& layer) const;
    void ApplyVoiceVolume(int channel);
    void ApplyMusicVolume(int layer);
    SoundPlayingId NextId();

    SoundTable table_;
    std::string driver_;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    bool canPitch_ = false;
    std::vector<Clip> clips_;
    std::vector<SoundClips> soundClips_;
    std::unordered_map<std::uint64_t, int> pitched_;  // (clip, pitch in thousandths) → copy
    std::vector<int> trackClips_;                     // per music state
    std::vector<int> lowHullClips_;                   // per music state, -1 without a low-hull track
    bool lowHull_ = false;
    std::vector<std::vector<int>> stops_;  // per sound: the sounds it stops
    // Per sound: its last start from each source (SoundPlacement::Source), for its cooldown.
    std::vector<std::unordered_map<std::uint64_t, double>> lastStart_;
    std::vector<Voice> voices_;  // by effect channel, spares for fading voices included
    int voiceLimit_ = 0;         // voices playing at once
    std::unique_ptr<ChannelMix[]> mix_;
    int mixChannels_ = 0;
    bool ownMix_ = false;       // the device takes 16-bit stereo, which the engine's own mix needs
    std::vector<float> bus_;    // audio thread only
    float limiterGain_ = 1.0f;  // audio thread only
    std::atomic<float> busPeak_{0.0f};
    std::atomic<float> outputPeak_{0.0f};
    std::minstd_rand random_;
    bool repeatable_ = false;
    std::array<MusicLayer, musicLayers> layers_{};
    int musicState_ = -1;
    int pendingMusic_ = -1;    // the state waiting for its track to be decoded, or for its bar line
    double pendingAt_ = -1.0;  // when it starts (-1: not known until its track is decoded)
    std::unordered_map<int, std::future<Decoded>> decoding_;  // music tracks, by clip
    std::vector<std::string> banks_;
    std::unordered_set<std::uint32_t> reportedUnknown_;
    double now_ = 0.0;
    float musicVolume_ = 1.0f;
    float sfxVolume_ = 1.0f;
    float masterVolume_ = 1.0f;
    float interfaceVolume_ = 1.0f;
    // The gain of the effects' faders for a voice of the group, master included.
    float EffectFader(int group) const;
    float MusicFader() const;
    SoundPlayingId nextId_ = 1;
};

}  // namespace Velmora::Engine
