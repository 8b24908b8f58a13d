#include "1_foundation/engine/MixerSoundEngine.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Velmora::Engine {

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

bool& MixerIsOpen() {
    static bool open = false;
    return open;
}

// Starts SDL's audio and the mixer on a driver (null: SDL's choice). False, with the reason, and
// nothing left started otherwise.
bool StartAudio(const char* driver, int frequency, std::string& error) {
    // Audio brings up SDL's events, which would take over Ctrl-C and termination and turn them
    // into quit events that a headless run never reads; the game handles those signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A parameter value as a volume: 0 to 1, and 0 for a value that is not a number.
float VolumeOf(float value) {
    if (!(value >= 0.0f)) return 0.0f;
    return std::min(value, 1.0f);
}

}  // namespace

std::unique_ptr<MixerSoundEngine> MixerSoundEngine::Open(const MixerOptions& options, std::string& error) {
    if (MixerIsOpen()) {
        error = "a sound mixer is open already";
        return nullptr;
    }
    std::string reason;
    if (options.dummyDriver) {
        if (!StartAudio("dummy", options.frequency, reason)) {
            error = "cannot open the dummy audio device: " + reason;
            return nullptr;
        }
    } else if (!StartAudio(nullptr, options.frequency, reason)) {
        PlatformLog::Write(LogType::Warning,
                           "no audio device (" + reason + "); the game plays without sound");
        if (!StartAudio("dummy", options.frequency, reason)) {
            error = "cannot open the dummy audio device: " + reason;
            return nullptr;
        }
    }
    MixerIsOpen() = true;
    std::unique_ptr<MixerSoundEngine> engine(new MixerSoundEngine());
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        PlatformLog::Write(LogType::Warning, std::string("the mixer reads no OGG files: ") + Mix_GetError());
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    engine->driver_ = driver != nullptr ? driver : "";
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&engine->frequency_, &format, &channels);
    engine->frameBytes_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    engine->canPitch_ = format == AUDIO_S16SYS;
    const int effectChannels = std::max(1, options.effectChannels);
    Mix_AllocateChannels(musicLayers + effectChannels);
    Mix_ReserveChannels(musicLayers);
    engine->voices_.resize(static_cast<std::size_t>(effectChannels));

    const std::filesystem::path tableFile =
        options.table.empty() ? ContentPaths::Resolve(SoundTable::resourcePath) : options.table;
    std::vector<std::string> errors;
    engine->table_ = SoundTable::Load(tableFile, errors);
    for (const std::string& e : errors) PlatformLog::Write(LogType::Error, e);
    engine->LoadClips(tableFile.parent_path());
    return engine;
}

MixerSoundEngine::~MixerSoundEngine() {
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_) {
        if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    MixerIsOpen() = false;
}

void MixerSoundEngine::LoadClips(const std::filesystem::path& folder) {
    std::unordered_map<std::string, int> loaded;  // file name → clip, -1 when it failed
    const auto load = [&](const std::string& name) {
        const auto found = loaded.find(name);
        if (found != loaded.end()) return found->second;
        int clip = -1;
        const std::filesystem::path relative(name);
        const bool inside =
            !relative.is_absolute() && !relative.has_root_name() &&
            std::none_of(relative.begin(), relative.end(), [](const auto& p) { return p == ".."; });
        if (!inside) {
            PlatformLog::Write(LogType::Error,
                               "the sound file \"" + name + "\" lies outside the audio folder");
        } else {
            clip = LoadClip(folder / relative);
            if (clip >= 0) clips_[static_cast<std::size_t>(clip)].name = name;
        }
        loaded.emplace(name, clip);
        return clip;
    };

    const std::vector<SoundEntry>& sounds = table_.Sounds();
    soundClips_.assign(sounds.size(), {});
    lastStart_.assign(sounds.size(), -never);
    stops_.assign(sounds.size(), {});
    for (std::size_t s = 0; s < sounds.size(); ++s) {
        const SoundEntry& entry = sounds[s];
        SoundClips& sc = soundClips_[s];
        for (const std::string& file : entry.files) {
            const int clip = load(file);
            if (clip < 0) continue;
            sc.clips.push_back(clip);
            clips_[static_cast<std::size_t>(clip)].effect = true;
        }
        const int steps = canPitch_ && entry.pitchMax > entry.pitchMin ? pitchSteps : 1;
        for (int step = 0; step < steps; ++step) {
            sc.pitches.push_back(steps == 1 ? entry.pitchMin
                                            : entry.pitchMin + (entry.pitchMax - entry.pitchMin) *
                                                                   static_cast<float>(step) /
                                                                   static_cast<float>(steps - 1));
        }
        for (const std::string& stopped : entry.stops) {
            const int index = table_.SoundIndex(SoundEngine::IdFromName(stopped));
            if (index >= 0) stops_[s].push_back(index);
        }
    }
    trackClips_.clear();
    for (const MusicState& state : table_.Music())
        trackClips_.push_back(state.track.empty() ? -1 : load(state.track));
}

int MixerSoundEngine::LoadClip(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        PlatformLog::Write(LogType::Error, "the sound file " + file.string() + " is missing");
        return -1;
    }
    Clip clip;
    clip.file = file;
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size() - 1);
}

bool MixerSoundEngine::Decode(int index) {
    Clip& clip = clips_[static_cast<std::size_t>(index)];
    if (clip.chunk != nullptr) return true;
    if (clip.broken) return false;
    clip.chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (clip.chunk == nullptr) {
        clip.broken = true;
        PlatformLog::Write(LogType::Error,
                           "cannot read the sound file " + clip.file.string() + ": " + Mix_GetError());
        return false;
    }
    clip.seconds = static_cast<double>(clip.chunk->alen) / (static_cast<double>(frameBytes_) * frequency_);
    return true;
}

void MixerSoundEngine::ReleaseTrack(int track) {
    if (track < 0) return;
    Clip& clip = clips_[static_cast<std::size_t>(track)];
    if (clip.effect || clip.chunk == nullptr) return;
    for (const MusicLayer& layer : layers_) {
        if (layer.active && layer.track == track) return;
    }
    Mix_FreeChunk(clip.chunk);
    clip.chunk = nullptr;
}

int MixerSoundEngine::Pitched(int base, float pitch) {
    if (!canPitch_ || std::abs(pitch - 1.0f) < 1e-3f) return base;
    const std::uint64_t key =
        (static_cast<std::uint64_t>(base) << 32) | static_cast<std::uint32_t>(std::lround(pitch * 1000.0f));
    const auto found = pitched_.find(key);
    if (found != pitched_.end()) return found->second;
    pitched_[key] = base;  // until the copy is made, or when it cannot be
    const Clip& source = clips_[static_cast<std::size_t>(base)];
    const int channels = frameBytes_ / static_cast<int>(sizeof(Sint16));
    const std::size_t frames = source.chunk->alen / static_cast<std::size_t>(frameBytes_);
    if (frames < 2 || channels < 1) return base;
    const std::size_t outFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(frames) / pitch));
    Clip clip;
    clip.name = source.name;
    clip.samples.resize(outFrames * static_cast<std::size_t>(frameBytes_));
    const auto* in = reinterpret_cast<const Sint16*>(source.chunk->abuf);
    auto* out = reinterpret_cast<Sint16*>(clip.samples.data());
    for (std::size_t k = 0; k < outFrames; ++k) {
        const double position = static_cast<double>(k) * pitch;
        const std::size_t i0 = std::min(frames - 1, static_cast<std::size_t>(position));
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const double t = position - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            const double a = in[i0 * channels + c];
            const double b = in[i1 * channels + c];
            out[k * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    clip.chunk = Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
    if (clip.chunk == nullptr) return base;
    clip.seconds = static_cast<double>(outFrames) / frequency_;
    clips_.push_back(std::move(clip));
    pitched_[key] = static_cast<int>(clips_.size() - 1);
    return static_cast<int>(clips_.size() - 1);
}

bool MixerSoundEngine::LoadBank(std::string_view name) {
    if (std::find(banks_.begin(), banks_.end(), name) == banks_.end()) banks_.emplace_back(name);
    return true;
}

bool MixerSoundEngine::UnloadBank(std::string_view name) {
    const auto it = std::find(banks_.begin(), banks_.end(), name);
    if (it == banks_.end()) return false;
    banks_.erase(it);
    return true;
}

void MixerSoundEngine::RegisterObject(SoundObjectId) {}

void MixerSoundEngine::UnregisterObject(SoundObjectId object) {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (voices_[channel].active && voices_[channel].object == object)
            StopVoice(static_cast<int>(channel));
    }
}

SoundPlayingId MixerSoundEngine::PostEvent(std::uint32_t eventId, SoundObjectId object) {
    return Post(eventId, {}, object);
}

SoundPlayingId MixerSoundEngine::PostEvent(std::string_view eventName, SoundObjectId object) {
    return Post(SoundEngine::IdFromName(eventName), eventName, object);
}

SoundPlayingId MixerSoundEngine::Post(std::uint32_t eventId, std::string_view eventName,
                                      SoundObjectId object) {
    if (eventId == 0) return invalidPlayingId;
    const int sound = table_.SoundIndex(eventId);
    if (sound >= 0) return PlaySound(sound, object);
    const int state = table_.MusicIndex(eventId);
    if (state >= 0) {
        PlayMusic(state);
        return NextId();
    }
    if (reportedUnknown_.insert(eventId).second) {
        const std::string what = eventName.empty() ? "the sound event with id " + std::to_string(eventId)
                                                   : "the sound event \"" + std::string(eventName) + "\"";
        PlatformLog::Write(LogType::Error, what + " has no entry in the audio table; it plays nothing");
    }
    return invalidPlayingId;
}

SoundPlayingId MixerSoundEngine::PlaySound(int sound, SoundObjectId object) {
    ExpireVoices();
    const SoundEntry& entry = table_.Sounds()[static_cast<std::size_t>(sound)];
    for (int stopped : stops_[static_cast<std::size_t>(sound)]) {
        for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
            if (voices_[channel].active && voices_[channel].sound == stopped)
                StopVoice(static_cast<int>(channel));
        }
    }
    SoundClips& sc = soundClips_[static_cast<std::size_t>(sound)];
    if (sc.clips.empty()) return entry.files.empty() ? NextId() : invalidPlayingId;
    double& last = lastStart_[static_cast<std::size_t>(sound)];
    if (now_ - last < entry.cooldown) return invalidPlayingId;

    // A variation is decoded the first time it is picked; one that cannot be read is reported
    // then and dropped, and another is picked.
    int file = 0;
    for (;;) {
        const int files = static_cast<int>(sc.clips.size());
        if (files == 0) return invalidPlayingId;
        file = 0;
        if (files > 1) {
            // Never the same variation twice in a row.
            file = UnseededRandom::Range(0, sc.lastFile >= 0 ? files - 1 : files);
            if (sc.lastFile >= 0 && file >= sc.lastFile) ++file;
        }
        if (Decode(sc.clips[static_cast<std::size_t>(file)])) break;
        sc.clips.erase(sc.clips.begin() + file);
        sc.lastFile = -1;
    }
    const int steps = static_cast<int>(sc.pitches.size());
    const float pitch = sc.pitches[static_cast<std::size_t>(steps > 1 ? UnseededRandom::Range(0, steps) : 0)];
    const Clip& clip =
        clips_[static_cast<std::size_t>(Pitched(sc.clips[static_cast<std::size_t>(file)], pitch))];

    const int group = table_.GroupIndexOf(static_cast<std::size_t>(sound));
    const int channel = FreeChannel(group);
    if (Mix_PlayChannel(musicLayers + channel, clip.chunk, entry.loop ? -1 : 0) < 0) return invalidPlayingId;
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    voice.active = true;
    voice.id = NextId();
    voice.sound = sound;
    voice.group = group;
    voice.object = object;
    voice.start = now_;
    voice.end = entry.loop ? never : now_ + clip.seconds;
    last = now_;
    sc.lastFile = file;
    ApplyVoiceVolume(channel);
    return voice.id;
}

int MixerSoundEngine::FreeChannel(int group) {
    // The oldest voice of those that `include` takes, or -1.
    const auto oldest = [this](auto include) {
        int found = -1;
        for (std::size_t c = 0; c < voices_.size(); ++c) {
            const Voice& v = voices_[c];
            if (!v.active || !include(v)) continue;
            if (found < 0 || v.start < voices_[static_cast<std::size_t>(found)].start)
                found = static_cast<int>(c);
        }
        return found;
    };
    if (group >= 0) {
        const int limit = table_.Groups()[static_cast<std::size_t>(group)].voiceLimit;
        const auto inGroup = [group](const Voice& v) { return v.group == group; };
        const auto playing = std::count_if(voices_.begin(), voices_.end(),
                                           [&](const Voice& v) { return v.active && inGroup(v); });
        if (playing >= limit) {
            const int channel = oldest(inGroup);
            StopVoice(channel);
            return channel;
        }
    }
    for (std::size_t c = 0; c < voices_.size(); ++c) {
        if (!voices_[c].active) return static_cast<int>(c);
    }
    const int channel = oldest([](const Voice&) { return true; });
    StopVoice(channel);
    return channel;
}

void MixerSoundEngine::StopVoice(int channel) {
    Mix_HaltChannel(musicLayers + channel);
    voices_[static_cast<std::size_t>(channel)].active = false;
}

void MixerSoundEngine::ExpireVoices() {
    for (Voice& voice : voices_) {
        if (voice.active && now_ >= voice.end) voice.active = false;
    }
}

void MixerSoundEngine::PlayMusic(int state) {
    if (state == musicState_) return;
    musicState_ = state;
    const MusicState& music = table_.Music()[static_cast<std::size_t>(state)];
    int track = trackClips_[static_cast<std::size_t>(state)];
    // A track is decoded when its state is first asked for (and let go once it has faded out).
    if (track >= 0 && !Decode(track)) track = -1;
    const auto fade = [this, &music](MusicLayer& layer, float to) {
        layer.from = LayerGain(layer);
        layer.to = to;
        layer.fadeStart = now_;
        layer.fadeLength = music.fade;
    };

    int target = -1;
    for (int l = 0; l < musicLayers; ++l) {
        if (layers_[static_cast<std::size_t>(l)].active && track >= 0 &&
            layers_[static_cast<std::size_t>(l)].track == track)
            target = l;
    }
    for (int l = 0; l < musicLayers; ++l) {
        if (l != target && layers_[static_cast<std::size_t>(l)].active)
            fade(layers_[static_cast<std::size_t>(l)], 0.0f);
    }
    if (track >= 0 && target < 0) {
        // A free layer, else the quietest one gives way.
        for (int l = 0; l < musicLayers && target < 0; ++l) {
            if (!layers_[static_cast<std::size_t>(l)].active) target = l;
        }
        if (target < 0) {
            target = 0;
            for (int l = 1; l < musicLayers; ++l) {
                if (LayerGain(layers_[static_cast<std::size_t>(l)]) <
                    LayerGain(layers_[static_cast<std::size_t>(target)]))
                    target = l;
            }
            Mix_HaltChannel(target);
            const int released = layers_[static_cast<std::size_t>(target)].track;
            layers_[static_cast<std::size_t>(target)] = MusicLayer{};
            ReleaseTrack(released);
        }
        const Clip& clip = clips_[static_cast<std::size_t>(track)];
        MusicLayer& layer = layers_[static_cast<std::size_t>(target)];
        layer = MusicLayer{};
        Mix_Volume(target, 0);
        if (Mix_PlayChannel(target, clip.chunk, music.loop ? -1 : 0) >= 0) {
            layer.active = true;
            layer.track = track;
            layer.end = music.loop ? never : now_ + clip.seconds;
        } else {
            target = -1;
        }
    }
    if (target >= 0) fade(layers_[static_cast<std::size_t>(target)], music.volume);
    for (int l = 0; l < musicLayers; ++l) ApplyMusicVolume(l);
}

float MixerSoundEngine::LayerGain(const MusicLayer& layer) const {
    if (layer.fadeLength <= 0.0f || now_ >= layer.fadeStart + layer.fadeLength) return layer.to;
    const double t = std::max(0.0, (now_ - layer.fadeStart) / layer.fadeLength);
    return static_cast<float>(layer.from + (layer.to - layer.from) * t);
}

void MixerSoundEngine::Update(double now) {
    now_ = now;
    ExpireVoices();
    for (int l = 0; l < musicLayers; ++l) {
        MusicLayer& layer = layers_[static_cast<std::size_t>(l)];
        if (!layer.active) continue;
        const bool fadedOut = layer.to <= 0.0f && LayerGain(layer) <= 0.0f;
        const bool ended = now_ >= layer.end;
        if (fadedOut || ended) {
            Mix_HaltChannel(l);
            if (ended && musicState_ >= 0 &&
                trackClips_[static_cast<std::size_t>(musicState_)] == layer.track)
                musicState_ = -1;  // a track that played out may be asked for again
            const int released = layer.track;
            layer = MusicLayer{};
            ReleaseTrack(released);
            continue;
        }
        ApplyMusicVolume(l);
    }
}

void MixerSoundEngine::StopAll() {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (voices_[channel].active) StopVoice(static_cast<int>(channel));
    }
    for (int l = 0; l < musicLayers; ++l) {
        Mix_HaltChannel(l);
        const int released = layers_[static_cast<std::size_t>(l)].track;
        layers_[static_cast<std::size_t>(l)] = MusicLayer{};
        ReleaseTrack(released);
    }
    musicState_ = -1;
}

void MixerSoundEngine::SetRtpc(std::string_view name, float value, SoundObjectId object) {
    if (object != globalSoundObject) return;
    if (name == musicVolumeParameter) {
        musicVolume_ = VolumeOf(value);
        for (int l = 0; l < musicLayers; ++l) ApplyMusicVolume(l);
    } else if (name == sfxVolumeParameter) {
        sfxVolume_ = VolumeOf(value);
        for (std::size_t channel = 0; channel < voices_.size(); ++channel)
            ApplyVoiceVolume(static_cast<int>(channel));
    }
}

void MixerSoundEngine::ApplyVoiceVolume(int channel) const {
    const Voice& voice = voices_[static_cast<std::size_t>(channel)];
    if (!voice.active) return;
    const float volume = table_.Sounds()[static_cast<std::size_t>(voice.sound)].volume * sfxVolume_;
    Mix_Volume(musicLayers + channel, MixVolume(volume));
}

void MixerSoundEngine::ApplyMusicVolume(int layer) const {
    const MusicLayer& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.active) return;
    Mix_Volume(layer, MixVolume(LayerGain(l) * musicVolume_));
}

SoundPlayingId MixerSoundEngine::NextId() {
    const SoundPlayingId id = nextId_++;
    if (nextId_ == invalidPlayingId) nextId_ = 1;
    return id;
}

int MixerSoundEngine::PlayingVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [this](const Voice& v) { return v.active && now_ < v.end; }));
}

int MixerSoundEngine::PlayingVoicesOf(std::string_view eventName) const {
    const int sound = table_.SoundIndex(SoundEngine::IdFromName(eventName));
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.active && now_ < v.end && v.sound == sound;
    }));
}

int MixerSoundEngine::PlayingVoicesInGroup(std::string_view groupName) const {
    int group = -1;
    for (std::size_t g = 0; g < table_.Groups().size(); ++g) {
        if (table_.Groups()[g].name == groupName) group = static_cast<int>(g);
    }
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.active && now_ < v.end && group >= 0 && v.group == group;
    }));
}

std::optional<float> MixerSoundEngine::VoiceMixVolume(SoundPlayingId id) const {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        const Voice& v = voices_[channel];
        if (v.active && now_ < v.end && v.id == id) {
            return static_cast<float>(Mix_Volume(musicLayers + static_cast<int>(channel), -1)) /
                   MIX_MAX_VOLUME;
        }
    }
    return std::nullopt;
}

std::vector<MixerSoundEngine::MusicLayerState> MixerSoundEngine::MusicLayers() const {
    std::vector<MusicLayerState> layers;
    for (int l = 0; l < musicLayers; ++l) {
        const MusicLayer& layer = layers_[static_cast<std::size_t>(l)];
        if (!layer.active) continue;
        layers.push_back({clips_[static_cast<std::size_t>(layer.track)].name, LayerGain(layer),
                          static_cast<float>(Mix_Volume(l, -1)) / MIX_MAX_VOLUME});
    }
    return layers;
}

}  // namespace Velmora::Engine
