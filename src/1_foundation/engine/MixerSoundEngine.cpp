/*
 * Plays the sound table's effects and music through SDL_mixer. The lowest mixer channels carry the
 * music layers and the rest carry effect voices, so voice c sits on mixer channel musicLayers + c.
 * A posted event becomes either a voice, with a variation, a pitch and a channel picked for it, or
 * a music state that waits for its track to be decoded and for a bar line. Update sets the clock
 * that cooldowns, fades, expiry and waiting music are measured against. On a 16-bit stereo device
 * the gains pass to the audio thread through atomics, ChannelEffect sums the channels into a float
 * bus and PostMix limits it; on other layouts SDL's channel volumes are used, without panning.
 */
#include "1_foundation/engine/MixerSoundEngine.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/VorbisFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmora::Engine {

namespace {

// An end time no clock value reaches, so the test now_ >= end stays false for looping voices and
// layers.
constexpr double never = std::numeric_limits<double>::infinity();

// The device's sample layout, which a decoded track is converted to.
struct DeviceFormat {
    int rate = 0;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
};

// A file's samples as it holds them: a WAV file's bytes in its own format, or a Vorbis stream's
// floats.
struct SourceSamples {
    // One of the two buffers is filled, and DecodeTrack takes the floats when they are not empty.
    // A source without samples leaves both empty and becomes a chunk of length 0.
    std::vector<Uint8> bytes;
    std::vector<float> floats;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 0;
    int rate = 0;
};

// A whole track (Ogg Vorbis, or a WAV file) decoded into a chunk in the device's layout, on any
// thread: the mixer's own loader holds the audio device's lock for the length of a decode, so the
// audio thread and every channel started meanwhile would wait for it. The chunk owns its samples
// (the mixer frees them with it). Null, with the reason, when the file cannot be read.
Mix_Chunk* DecodeTrack(const std::string& _file, DeviceFormat _device, std::string& _error) {
    SourceSamples source;
    VorbisRead vorbis = ReadVorbisFile(_file);
    if (vorbis.status == VorbisRead::Status::Damaged) {
        _error = vorbis.error;
        return nullptr;
    }
    // Any status besides Damaged and Read goes on to the WAV loader, which then supplies the error
    // for a file it cannot read either.
    if (vorbis.status == VorbisRead::Status::Read) {
        source.floats = std::move(vorbis.samples);
        source.format = AUDIO_F32SYS;
        source.channels = vorbis.channels;
        source.rate = vorbis.rate;
    } else {
        SDL_AudioSpec wavFormat{};
        Uint8* wav = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(_file.c_str(), &wavFormat, &wav, &length) == nullptr) {
            _error = SDL_GetError();
            return nullptr;
        }
        // Copied so that SDL's buffer can be given back here, which leaves the error paths below
        // with just the stream and the chunk to release.
        source.bytes.assign(wav, wav + length);
        SDL_FreeWAV(wav);
        source.format = wavFormat.format;
        source.channels = wavFormat.channels;
        source.rate = wavFormat.freq;
    }
    const void* pcm =
        source.floats.empty() ? static_cast<const void*>(source.bytes.data()) : source.floats.data();
    const std::size_t pcmBytes =
        source.floats.empty() ? source.bytes.size() : source.floats.size() * sizeof(float);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(source.format, static_cast<Uint8>(source.channels), source.rate, _device.format,
                           static_cast<Uint8>(_device.channels), _device.rate);
    if (stream == nullptr) {
        _error = SDL_GetError();
        return nullptr;
    }
    // An empty source skips the put and still yields a chunk. The flush makes the converter hand
    // over the samples it holds back for resampling; without it the end of the track would be
    // missing from the available bytes.
    const bool put = pcmBytes == 0 || SDL_AudioStreamPut(stream, pcm, static_cast<int>(pcmBytes)) == 0;
    if (!put || SDL_AudioStreamFlush(stream) != 0) {
        _error = SDL_GetError();
        SDL_FreeAudioStream(stream);
        return nullptr;
    }
    // The stream has its own copy by now. Swapping with an empty vector releases the memory at
    // once, where clear() would keep the capacity, so a long track is not held twice over while
    // the output is allocated.
    std::vector<Uint8>().swap(source.bytes);
    std::vector<float>().swap(source.floats);
    const int bytes = SDL_AudioStreamAvailable(stream);
    // SDL_malloc, because Mix_FreeChunk releases both blocks with SDL's allocator when `allocated`
    // is 1. At least one byte is asked for, so an empty track cannot get a null pointer that would
    // read as out of memory.
    auto* samples = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(std::max(bytes, 1))));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (samples == nullptr || chunk == nullptr) {
        SDL_free(samples);
        SDL_free(chunk);
        SDL_FreeAudioStream(stream);
        _error = "out of memory";
        return nullptr;
    }
    const int taken = bytes > 0 ? SDL_AudioStreamGet(stream, samples, bytes) : 0;
    SDL_FreeAudioStream(stream);
    if (taken < 0) {
        SDL_free(samples);
        SDL_free(chunk);
        _error = SDL_GetError();
        return nullptr;
    }
    chunk->allocated = 1;
    chunk->abuf = samples;
    chunk->alen = static_cast<Uint32>(taken);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

// One flag for the whole process, as SDL's audio and the mixer are global too: Open refuses a
// second engine while it is set, and the destructor clears it as its last step.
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
    // The override priority makes the choice win over a driver named in the environment. The hint
    // is reset right after the start, successful or not, so that a later start with a null driver
    // gets SDL's own choice.
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Gives back the audio subsystem started above, so a caller can try again with another
        // driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Maps a gain onto the mixer's 0 to 128 scale: 0.5 gives 64, and anything above 1 stays at 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Amplitude, not power: -6 dB gives about 0.5 and -20 dB gives 0.1.
float FromDecibels(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// How far a channel's gain moves towards its target per sample: about a millisecond and a half of
// time constant, so a stop has faded out within a few milliseconds.
float RampStep(int frequency) {
    // At 48000 Hz the time constant is 72 samples and the step about 0.0138, so 72 samples cover
    // some 63% of the way. The 960 samples of fadeSeconds are over 13 time constants, which leaves
    // nothing audible when the channel is halted.
    return 1.0f - std::exp(-1.0f / (0.0015f * static_cast<float>(frequency)));
}

// A stopped voice keeps its channel this long, while it fades.
constexpr double fadeSeconds = 0.02;

// Goes from the highest byte down: 10 27 00 00 (hex) gives 0x2710, or 10000. The unsigned cast
// keeps bytes from 0x80 up from spreading their sign over the value. Four bytes must exist at the
// position, which the caller's loop condition ensures.
std::uint32_t LittleEndian(const std::string& _bytes, std::size_t _at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(_bytes[_at + static_cast<std::size_t>(i)]);
    return value;
}

// Why a sound file cannot be played whole, read from its structure without decoding it: an Ogg
// file must end on a whole last page that closes its stream, a WAV file must hold all the samples
// its data chunk announces. Empty when it looks whole (or is of another kind, left to the decoder).
std::string StructureFault(const std::filesystem::path& _file) {
    std::ifstream in(_file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file's size. A file that cannot be
    // opened gives -1, clamped to 0, and so counts as empty.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    std::string extension = _file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".ogg") {
        if (bytes.size() < 27 || bytes.compare(0, 4, "OggS") != 0) return "it is not an Ogg file";
        // The last page is judged by its own lengths: a 27-byte header whose final byte counts the
        // segments, then one length byte per segment, then the data. Two segments of 255 and 10
        // make 27 + 2 + 265 = 294 bytes, and the file must end exactly there. Both early returns
        // keep the reads inside the buffer.
        const std::size_t last = bytes.rfind("OggS");
        if (last + 27 > bytes.size()) return "it is cut short";
        const std::size_t segments = static_cast<unsigned char>(bytes[last + 26]);
        if (last + 27 + segments > bytes.size()) return "it is cut short";
        std::size_t length = 27 + segments;
        for (std::size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(bytes[last + 27 + i]);
        if (last + length != bytes.size()) return "it is cut short";
        // Bit 0x04 of the page's flag byte marks the end of a stream; a file cut exactly between
        // two pages passes the length test and is caught here.
        if ((static_cast<unsigned char>(bytes[last + 5]) & 0x04) == 0) return "it is cut short";
        return {};
    }
    if (extension == ".wav") {
        if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
            return "it is not a WAV file";
        // Walks the chunks after the 12-byte RIFF header, each an id and a size of four bytes
        // followed by its data. Odd sizes are padded to even ones: a chunk of 5 bytes moves the
        // position on by 8 + 5 + 1 = 14.
        for (std::size_t at = 12; at + 8 <= bytes.size();) {
            const std::uint32_t size = LittleEndian(bytes, at + 4);
            // The data chunk settles the answer, so whatever follows it is not looked at.
            if (bytes.compare(at, 4, "data") == 0)
                return at + 8 + size > bytes.size() ? "it is cut short" : std::string();
            at += 8 + size + (size & 1);
        }
        return "it has no samples";
    }
    return {};
}

// A parameter value as a volume: 0 to 1, and 0 for a value that is not a number.
float VolumeOf(float value) {
    // Written as a negated comparison because every comparison with a NaN is false: both NaN and
    // negative values end up here.
    if (!(value >= 0.0f)) return 0.0f;
    return std::min(value, 1.0f);
}

}  // namespace

// Null comes back just when a mixer is already open or no device starts, not even the dummy one.
// Missing OGG support, table errors and unusable sound files are logged, and the engine is
// returned all the same.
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
        // The dummy device consumes audio without playing it, so voices, music and their timing go
        // on as with a real one.
        if (!StartAudio("dummy", options.frequency, reason)) {
            error = "cannot open the dummy audio device: " + reason;
            return nullptr;
        }
    }
    // Set right before the engine is created. From here on its destructor undoes the whole start,
    // so nothing below needs a cleanup path of its own.
    MixerIsOpen() = true;
    std::unique_ptr<MixerSoundEngine> engine(new MixerSoundEngine());
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        PlatformLog::Write(LogType::Warning, std::string("the mixer reads no OGG files: ") + Mix_GetError());
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    engine->driver_ = driver != nullptr ? driver : "";
    Uint16 format = 0;
    int channels = 0;
    // The layout is read back from the mixer rather than assumed, since the device may run at
    // another one than was asked for. Clip lengths, pitching and the choice of mix all follow from
    // these values.
    Mix_QuerySpec(&engine->frequency_, &format, &channels);
    engine->deviceFormat_ = format;
    engine->deviceChannels_ = channels;
    // 16-bit stereo gives 2 * 2 = 4 bytes per frame. The floor of 1 keeps the divisions by this
    // value valid.
    engine->frameBytes_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    // Pitched reads and writes samples as 16-bit integers, so other formats play at their recorded
    // pitch.
    engine->canPitch_ = format == AUDIO_S16SYS;
    const int effectChannels = std::max(1, options.effectChannels);
    engine->voiceLimit_ = effectChannels;
    // As many spare channels again, for voices fading out while new ones start.
    engine->mixChannels_ = musicLayers + 2 * effectChannels;
    Mix_AllocateChannels(engine->mixChannels_);
    Mix_ReserveChannels(musicLayers);
    // Twice voiceLimit_ slots, one per effect channel. At most half are active, so FreeChannel can
    // find an idle or fading one.
    engine->voices_.resize(static_cast<std::size_t>(2 * effectChannels));
    engine->mix_ = std::make_unique<ChannelMix[]>(static_cast<std::size_t>(engine->mixChannels_));
    engine->ownMix_ = format == AUDIO_S16SYS && channels == 2;
    engine->repeatable_ = options.repeatable;
    // A fixed seed makes the draws of variation, pitch and level come out the same in each run
    // with the same calls; Update adds to this by waiting for decodes.
    engine->random_.seed(options.repeatable ? 1u : std::random_device{}());
    if (engine->ownMix_) {
        // Room for the largest buffer SDL hands the mixer, in samples.
        engine->bus_.assign(1 << 16, 0.0f);
        // Registered once the bus and the channel gains exist, because the audio thread may call
        // PostMix immediately. The raw pointer stays valid while the unique_ptr is moved, as the
        // engine itself does not move.
        Mix_SetPostMix(&MixerSoundEngine::PostMix, engine.get());
    }

    const std::filesystem::path tableFile =
        options.table.empty() ? ContentPaths::Resolve(SoundTable::resourcePath) : options.table;
    std::vector<std::string> errors;
    engine->table_ = SoundTable::Load(tableFile, errors);
    for (const std::string& e : errors) PlatformLog::Write(LogType::Error, e);
    // Sound files are named relative to the table's folder. This comes after canPitch_ is known,
    // which decides how many pitches an entry gets.
    engine->LoadClips(tableFile.parent_path());
    return engine;
}

MixerSoundEngine::~MixerSoundEngine() {
    // get() waits for each worker to end. A chunk still in its future belongs to no clip yet, so
    // the loop over clips_ would miss it.
    for (auto& [track, decode] : decoding_) {
        if (Mix_Chunk* chunk = decode.get().chunk) Mix_FreeChunk(chunk);
    }
    // Playback stops and the audio thread lets go of the engine before any chunk is freed, or it
    // could read freed samples. The chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (Clip& clip : clips_) {
        if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    MixerIsOpen() = false;
}

void MixerSoundEngine::LoadClips(const std::filesystem::path& folder) {
    // Shared by effects and music, so a file named in several places gets one clip, and a refused
    // one is reported once.
    std::unordered_map<std::string, int> loaded;  // file name → clip, -1 when it failed
    const auto load = [&](const std::string& name) {
        const auto found = loaded.find(name);
        if (found != loaded.end()) return found->second;
        int clip = -1;
        // A check on the path's text, without touching the disk: any ".." part is refused, even in
        // a/../b.ogg, which would stay inside.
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
    // These three lists run parallel to the table's sounds and are indexed by the same number.
    soundClips_.assign(sounds.size(), {});
    lastStart_.assign(sounds.size(), {});
    stops_.assign(sounds.size(), {});
    for (std::size_t s = 0; s < sounds.size(); ++s) {
        const SoundEntry& entry = sounds[s];
        SoundClips& sc = soundClips_[s];
        for (const std::string& file : entry.files) {
            const int clip = load(file);
            if (clip < 0) continue;
            sc.clips.push_back(clip);
            // Marks the clip as used by an effect, so ReleaseTrack leaves it loaded even when a
            // music state names the same file.
            clips_[static_cast<std::size_t>(clip)].effect = true;
        }
        // The range is split into evenly spaced pitches, both ends included, so that a bounded
        // number of copies is made. Were pitchSteps 5, a range of 0.9 to 1.1 would give 0.9, 0.95,
        // 1.0, 1.05 and 1.1. An empty range, or a device that cannot pitch, gives the single value
        // pitchMin.
        const int steps = canPitch_ && entry.pitchMax > entry.pitchMin ? pitchSteps : 1;
        for (int step = 0; step < steps; ++step) {
            sc.pitches.push_back(steps == 1 ? entry.pitchMin
                                            : entry.pitchMin + (entry.pitchMax - entry.pitchMin) *
                                                                   static_cast<float>(step) /
                                                                   static_cast<float>(steps - 1));
        }
        for (const std::string& stopped : entry.stops) {
            // Names are resolved once, here; those without a sound in the table are dropped.
            const int index = table_.SoundIndex(SoundEngine::IdFromName(stopped));
            if (index >= 0) stops_[s].push_back(index);
        }
    }
    // Both lists get one entry per music state, -1 where there is no track or its file was
    // refused, so a state's number indexes either.
    trackClips_.clear();
    lowHullClips_.clear();
    for (const MusicState& state : table_.Music()) {
        trackClips_.push_back(state.track.empty() ? -1 : load(state.track));
        lowHullClips_.push_back(state.lowHullTrack.empty() ? -1 : load(state.lowHullTrack));
    }
}

// Checks the file and records it without decoding: effects are decoded by Decode on their first
// use, music by a worker started in PlayMusic. The result is an index because clips_ goes on
// growing.
int MixerSoundEngine::LoadClip(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        PlatformLog::Write(LogType::Error, "the sound file " + file.string() + " is missing");
        return -1;
    }
    // A damaged file is refused now, by name, rather than playing short or not at all later.
    if (const std::string fault = StructureFault(file); !fault.empty()) {
        PlatformLog::Write(LogType::Error, "the sound file " + file.string() + " is refused: " + fault +
                                               "; it plays nothing");
        return -1;
    }
    Clip clip;
    clip.file = file;
    clips_.push_back(std::move(clip));
    return static_cast<int>(clips_.size() - 1);
}

// Decodes an effect on the calling thread at its first use. `broken` remembers a failure, so the
// file is neither read nor reported again.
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
    // Bytes over bytes per second: 192000 bytes at 4 bytes a frame and 48000 Hz last 1 second.
    clip.seconds = static_cast<double>(clip.chunk->alen) / (static_cast<double>(frameBytes_) * frequency_);
    return true;
}

// Frees a music track's samples once nothing needs them. Callers reset their layer before calling,
// since an active layer on the track keeps it loaded.
void MixerSoundEngine::ReleaseTrack(int track) {
    if (track < 0) return;
    Clip& clip = clips_[static_cast<std::size_t>(track)];
    if (clip.effect || clip.chunk == nullptr) return;
    for (const MusicLayer& layer : layers_) {
        if (layer.active && layer.track == track) return;
    }
    if (pendingMusic_ >= 0 && TrackOf(pendingMusic_) == track) return;  // it waits for its bar line
    Mix_FreeChunk(clip.chunk);
    // The null pointer makes PlayMusic decode the track afresh when a state next asks for it.
    clip.chunk = nullptr;
}

// Returns a clip holding `base` resampled to the pitch, made once and then found again in
// pitched_. It falls back to `base` itself when the pitch is within 0.001 of 1 or no copy can be
// made. The base clip must be decoded already.
int MixerSoundEngine::Pitched(int base, float pitch) {
    if (!canPitch_ || std::abs(pitch - 1.0f) < 1e-3f) return base;
    // The clip's index fills the upper 32 bits and the pitch in thousandths the lower: 1.05
    // becomes 1050. Pitches that round to the same thousandth share a copy.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(base) << 32) | static_cast<std::uint32_t>(std::lround(pitch * 1000.0f));
    const auto found = pitched_.find(key);
    if (found != pitched_.end()) return found->second;
    pitched_[key] = base;  // until the copy is made, or when it cannot be
    const Clip& source = clips_[static_cast<std::size_t>(base)];
    const int channels = frameBytes_ / static_cast<int>(sizeof(Sint16));
    const std::size_t frames = source.chunk->alen / static_cast<std::size_t>(frameBytes_);
    if (frames < 2 || channels < 1) return base;
    // A higher pitch plays through the sound sooner: 1000 frames at 1.25 become 800.
    const std::size_t outFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(frames) / pitch));
    Clip clip;
    clip.name = source.name;
    clip.samples.resize(outFrames * static_cast<std::size_t>(frameBytes_));
    const auto* in = reinterpret_cast<const Sint16*>(source.chunk->abuf);
    auto* out = reinterpret_cast<Sint16*>(clip.samples.data());
    for (std::size_t k = 0; k < outFrames; ++k) {
        const double position = static_cast<double>(k) * pitch;
        // Blends the two source frames around the position: at pitch 1.25, output frame 3 reads
        // position 3.75, a quarter of frame 3 and three quarters of frame 4. Both indices are held
        // to the last frame, so the end of the sound is not read past.
        const std::size_t i0 = std::min(frames - 1, static_cast<std::size_t>(position));
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const double t = position - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            const double a = in[i0 * channels + c];
            const double b = in[i1 * channels + c];
            out[k * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    // The mixer copies nothing here: the chunk points into the clip's own samples, which must stay
    // in place for as long as the chunk is used.
    clip.chunk = Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
    if (clip.chunk == nullptr) return base;
    clip.seconds = static_cast<double>(outFrames) / frequency_;
    clips_.push_back(std::move(clip));
    pitched_[key] = static_cast<int>(clips_.size() - 1);
    return static_cast<int>(clips_.size() - 1);
}

bool MixerSoundEngine::LoadBank(std::string_view name) {
    // A bank is just a remembered name: loading it twice keeps one entry, and Post does not ask
    // whether any bank is loaded.
    if (std::find(banks_.begin(), banks_.end(), name) == banks_.end()) banks_.emplace_back(name);
    return true;
}

bool MixerSoundEngine::UnloadBank(std::string_view name) {
    const auto it = std::find(banks_.begin(), banks_.end(), name);
    if (it == banks_.end()) return false;
    banks_.erase(it);
    return true;
}

// Nothing to prepare: a voice notes its object's id when it starts.
void MixerSoundEngine::RegisterObject(SoundObjectId) {}

void MixerSoundEngine::UnregisterObject(SoundObjectId object) {
    // Voices do not outlive their object; a looping one would otherwise play on with nobody left
    // to stop it.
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
    // Effects are looked up first, so an id found among both sounds and music plays the sound.
    if (sound >= 0) return PlaySound(sound, object);
    const int state = table_.MusicIndex(eventId);
    if (state >= 0) {
        PlayMusic(state);
        // The id tells the caller that the event was accepted. No voice carries it, so asking for
        // its volume or pan finds nothing.
        return NextId();
    }
    // An event posted by id is named by the moment that posted it, when there is one.
    if (eventName.empty()) eventName = SoundLog::CurrentEvent();
    SoundLog::Silent("no entry");
    // The insertion succeeds the first time an id is seen, so an unknown event posted every frame
    // warns once.
    if (reportedUnknown_.insert(eventId).second) {
        const std::string what = eventName.empty() ? "the sound event with id " + std::to_string(eventId)
                                                   : "the sound event \"" + std::string(eventName) + "\"";
        PlatformLog::Write(LogType::Warning, what + " has no entry in the audio table; it plays nothing");
    }
    return invalidPlayingId;
}

SoundPlayingId MixerSoundEngine::PlaySound(int sound, SoundObjectId object) {
    // Voices that have ended are cleared first, or they would count against the limits below and
    // could be picked for stopping.
    ExpireVoices();
    const SoundEntry& entry = table_.Sounds()[static_cast<std::size_t>(sound)];
    // An entry can switch the music between its normal and low-hull tracks. The state's number
    // stays the same, so PlayMusic has to be told to run again, and it is called just when the
    // state has a low-hull track.
    if (entry.lowHull.has_value() && *entry.lowHull != lowHull_) {
        lowHull_ = *entry.lowHull;
        if (musicState_ >= 0 && lowHullClips_[static_cast<std::size_t>(musicState_)] >= 0)
            PlayMusic(musicState_, true);
    }
    // Comes before the cooldown and the voice limits, so a sound that is then held back has still
    // stopped the others.
    for (int stopped : stops_[static_cast<std::size_t>(sound)]) {
        for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
            if (voices_[channel].active && voices_[channel].sound == stopped)
                StopVoice(static_cast<int>(channel));
        }
    }
    SoundClips& sc = soundClips_[static_cast<std::size_t>(sound)];
    if (sc.clips.empty()) {
        // An entry that lists files but has none usable fails. One that lists none exists for what
        // it stops, and counts as played.
        if (!entry.files.empty()) {
            SoundLog::Silent("no file");
            return invalidPlayingId;
        }
        SoundLog::Silent("stops only");
        return NextId();
    }
    // The cooldown holds back a source's own repeats only: the other side's same shot still plays.
    const SoundPlacement::Place place = SoundPlacement::Current();
    auto& starts = lastStart_[static_cast<std::size_t>(sound)];
    const auto seen = starts.find(place.source);
    // With a cooldown of 0.5, a start at 5.0 holds back a post at 5.25 and lets one at 5.5
    // through. Held-back posts do not prolong the wait, since the time is written after a
    // successful start.
    if (seen != starts.end() && now_ - seen->second < entry.cooldown) {
        SoundLog::Silent("cooldown");
        return invalidPlayingId;
    }
    const int group = table_.GroupIndexOf(static_cast<std::size_t>(sound));
    // This may already have stopped an older voice to make room, even if a later step then fails.
    const int channel = FreeChannel(group);
    if (channel < 0) {
        SoundLog::Silent("voice limit");
        return invalidPlayingId;
    }

    // A variation is decoded the first time it is picked; one that cannot be read is reported
    // then and dropped, and another is picked.
    const auto draw = [this](int count) {
        return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_);
    };
    int file = 0;
    // Ends for certain: each failed decode takes a variation off the list, and an empty list
    // returns.
    for (;;) {
        const int files = static_cast<int>(sc.clips.size());
        if (files == 0) {
            SoundLog::Silent("no file");
            return invalidPlayingId;
        }
        file = 0;
        if (files > 1) {
            // Never the same variation twice in a row.
            file = draw(sc.lastFile >= 0 ? files - 1 : files);
            // The draw was made over one value fewer, and this steps over the last variation. With
            // three files and lastFile 1, a draw of 0 stays 0 and a draw of 1 becomes 2, both
            // equally likely.
            if (sc.lastFile >= 0 && file >= sc.lastFile) ++file;
        }
        if (Decode(sc.clips[static_cast<std::size_t>(file)])) break;
        // Removing an entry shifts the ones after it, so lastFile would point at another variation
        // and is forgotten.
        sc.clips.erase(sc.clips.begin() + file);
        sc.lastFile = -1;
    }
    const int steps = static_cast<int>(sc.pitches.size());
    const float pitch = sc.pitches[static_cast<std::size_t>(draw(steps))];
    // The reference is taken once Decode and Pitched are done, because Pitched can append to
    // clips_ and so move its elements.
    const Clip& clip =
        clips_[static_cast<std::size_t>(Pitched(sc.clips[static_cast<std::size_t>(file)], pitch))];

    if (!StartChannel(musicLayers + channel, clip.chunk, entry.loop ? -1 : 0)) {
        SoundLog::Silent("no channel");
        return invalidPlayingId;
    }
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    voice.active = true;
    voice.id = NextId();
    voice.sound = sound;
    voice.group = group;
    voice.object = object;
    voice.start = now_;
    voice.end = entry.loop ? never : now_ + clip.seconds;
    // Forgets the fade of the voice that held this slot before; ExpireVoices would otherwise act
    // on that old time once this voice is over.
    voice.fadeEnd = 0.0;
    float gain = entry.volume;
    // Decibels are turned into factors and multiplied: volume 0.8 with 6 dB of headroom gives
    // about 0.4. The random variation can lower the level, not raise it.
    if (group >= 0) gain *= FromDecibels(-table_.Groups()[static_cast<std::size_t>(group)].headroomDb);
    if (entry.levelVariation > 0.0f)
        gain *= FromDecibels(-std::uniform_real_distribution<float>(0.0f, entry.levelVariation)(random_));
    // A battlefield event comes from its place on screen, softened when off it.
    gain *= place.level;
    voice.gain = gain;
    voice.pan = place.pan;
    // The cooldown and the last variation are recorded here, after the channel has started, so a
    // failed attempt leaves both as they were.
    starts[place.source] = now_;
    sc.lastFile = file;
    // The faders are left out of voice.gain and multiplied in here, which lets a volume setting
    // changed later reach voices already playing.
    ApplyVoiceVolume(channel);
    SoundLog::Played(clips_[static_cast<std::size_t>(sc.clips[static_cast<std::size_t>(file)])].name,
                     group >= 0 ? std::string_view(table_.Groups()[static_cast<std::size_t>(group)].name)
                                : std::string_view(),
                     gain * EffectFader(group), voice.pan);
    // A voice of a category that ducks the music lowers it from now on.
    if (group >= 0 && table_.Groups()[static_cast<std::size_t>(group)].duckMusicDb > 0.0f) {
        for (int l = 0; l < musicLayers; ++l) ApplyMusicVolume(l);
    }
    return voice.id;
}

// Returns an index into voices_, not a mixer channel, or -1 when the group is full of voices too
// young to be replaced. It makes room in the group first, then overall.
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
        // Counts active voices alone; one that is fading out has already given up its place.
        const auto playing = std::count_if(voices_.begin(), voices_.end(),
                                           [&](const Voice& v) { return v.active && inGroup(v); });
        if (playing >= limit) {
            const int channel = oldest(inGroup);
            // A salvo is thinned: a voice that has only just started keeps its place.
            if (now_ - voices_[static_cast<std::size_t>(channel)].start < stealGuard) return -1;
            StopVoice(channel);
        }
    }
    // Counted again after the group's check, so a voice stopped there also makes room here and one
    // new sound does not cost two old ones.
    const auto playing =
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; });
    if (playing >= voiceLimit_) StopVoice(oldest([](const Voice&) { return true; }));
    // A channel neither playing nor fading, else the one whose fade ends first (cut short).
    int fading = -1;
    for (std::size_t c = 0; c < voices_.size(); ++c) {
        const Voice& v = voices_[c];
        if (v.active) continue;
        if (now_ >= v.fadeEnd) return static_cast<int>(c);
        if (fading < 0 || v.fadeEnd < voices_[static_cast<std::size_t>(fading)].fadeEnd)
            fading = static_cast<int>(c);
    }
    // Every idle slot was still fading, so the fade nearest its end is cut. Fewer than voiceLimit_
    // of the 2 * voiceLimit_ slots are active here, so one has been found.
    if (fading >= 0) Mix_HaltChannel(musicLayers + fading);
    return fading;
}

bool MixerSoundEngine::StartChannel(int sdlChannel, Mix_Chunk* chunk, int loops) {
    // Silent until the engine's mix takes the channel over, and from its first sample then.
    SetChannelGain(sdlChannel, 0.0f, 0.0f);
    ChannelMix& mix = mix_[static_cast<std::size_t>(sdlChannel)];
    // The ramp starts from silence rather than from wherever the channel's last sound left it.
    mix.currentLeft = 0.0f;
    mix.currentRight = 0.0f;
    // With the engine's own mix, volume 0 keeps the channel unheard should the audio thread reach
    // it before the effect below is registered.
    Mix_Volume(sdlChannel, ownMix_ ? 0 : MIX_MAX_VOLUME);
    if (Mix_PlayChannel(sdlChannel, chunk, loops) < 0) return false;
    if (ownMix_) {
        // SDL forgets a channel's effects when it stops, so each start registers it again.
        Mix_RegisterEffect(sdlChannel, &MixerSoundEngine::ChannelEffect, nullptr, this);
        // Lets through what ChannelEffect leaves in the stream: silence, or the sound itself when
        // a buffer does not fit the bus.
        Mix_Volume(sdlChannel, MIX_MAX_VOLUME);
    }
    return true;
}

// Sets the level a channel moves to; ChannelEffect ramps there on the audio thread. Without the
// engine's mix the level goes to SDL at once and the pan is ignored.
void MixerSoundEngine::SetChannelGain(int sdlChannel, float gain, float pan) {
    gain = std::max(0.0f, gain);
    if (!ownMix_) {
        Mix_Volume(sdlChannel, MixVolume(gain));
        return;
    }
    // Equal power: a sound in the centre is 3 dB down on each side, as loud overall as at a side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    ChannelMix& mix = mix_[static_cast<std::size_t>(sdlChannel)];
    // The factor 1.414 brings a centred sound back to its plain gain: pan 0 gives cos and sin of
    // 0.7071, so both sides get the gain itself, while pan -1 gives 1.414 times the gain on the
    // left and nothing on the right. Relaxed order is enough, as each value stands alone and
    // guards no other data; a new left used with an old right is smoothed by the ramp.
    mix.left.store(gain * std::cos(angle) * 1.41421356f, std::memory_order_relaxed);
    mix.right.store(gain * std::sin(angle) * 1.41421356f, std::memory_order_relaxed);
}

void MixerSoundEngine::StopVoice(int channel) {
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    if (!voice.active) return;
    // The voice stops counting at once, even though its channel may sound on through the fade.
    voice.active = false;
    // Halted directly when there is no ramp to fade with, or when the clip has already played out.
    if (!ownMix_ || now_ >= voice.end) {
        Mix_HaltChannel(musicLayers + channel);
        return;
    }
    // Faded out on the audio thread, then halted once its channel is wanted or the fade is over.
    SetChannelGain(musicLayers + channel, 0.0f, voice.pan);
    // FreeChannel avoids the channel until this time if it can, and ExpireVoices halts it
    // afterwards.
    voice.fadeEnd = now_ + fadeSeconds;
}

void MixerSoundEngine::ExpireVoices() {
    for (std::size_t c = 0; c < voices_.size(); ++c) {
        Voice& voice = voices_[c];
        // A sound that played to its end needs no halt, just its slot back.
        if (voice.active && now_ >= voice.end) voice.active = false;
        // A fadeEnd of 0 means no fade is under way, so a channel is halted once per fade.
        if (!voice.active && voice.fadeEnd > 0.0 && now_ >= voice.fadeEnd) {
            Mix_HaltChannel(musicLayers + static_cast<int>(c));
            voice.fadeEnd = 0.0;
        }
    }
}

float MixerSoundEngine::MusicDuck() const {
    float duck = 0.0f;
    for (const Voice& v : voices_) {
        if (!v.active || now_ >= v.end || v.group < 0) continue;
        // The strongest duck counts and they do not add up: voices asking for 6 dB and 4 dB lower
        // the music by 6 dB, a factor of about 0.5.
        duck = std::max(duck, table_.Groups()[static_cast<std::size_t>(v.group)].duckMusicDb);
    }
    return FromDecibels(-duck);
}

// Runs on the audio thread with one channel's samples, before SDL sums them. It adds them to the
// bus at the channel's ramped gain and hands SDL silence in their place.
void MixerSoundEngine::ChannelEffect(int channel, void* stream, int length, void* engine) {
    auto& self = *static_cast<MixerSoundEngine*>(engine);
    if (channel < 0 || channel >= self.mixChannels_) return;
    ChannelMix& mix = self.mix_[static_cast<std::size_t>(channel)];
    // The mixer can call this several times for one buffer, as when a short loop starts over, and
    // `offset` holds the bytes this channel has already filled. After a first block of 1000 bytes
    // the next goes to bus sample 500. PostMix sets it back to 0.
    const std::size_t first = static_cast<std::size_t>(mix.offset) / sizeof(Sint16);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(Sint16);
    if (first + count > self.bus_.size()) return;  // a buffer larger than the bus: SDL sums it
    const float step = RampStep(self.frequency_);
    const float left = mix.left.load(std::memory_order_relaxed);
    const float right = mix.right.load(std::memory_order_relaxed);
    auto* samples = static_cast<Sint16*>(stream);
    float* bus = self.bus_.data() + first;
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        // The gain closes a small part of the remaining distance with each stereo frame, so a
        // change of volume or a stop makes no click.
        mix.currentLeft += (left - mix.currentLeft) * step;
        mix.currentRight += (right - mix.currentRight) * step;
        bus[i] += static_cast<float>(samples[i]) * (mix.currentLeft / 32768.0f);
        bus[i + 1] += static_cast<float>(samples[i + 1]) * (mix.currentRight / 32768.0f);
    }
    // The samples are on the bus now; left in the stream, SDL would sum them as well and they
    // would sound twice.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    mix.offset += length;
}

// Runs on the audio thread after the channels have been mixed: it adds what SDL summed to the bus,
// limits the result, writes it out as 16-bit samples and readies the bus and offsets for the next
// buffer.
void MixerSoundEngine::PostMix(void* engine, std::uint8_t* stream, int length) {
    auto& self = *static_cast<MixerSoundEngine*>(engine);
    const std::size_t count = std::min(self.bus_.size(), static_cast<std::size_t>(length) / sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(stream);
    float* bus = self.bus_.data();
    // Whatever SDL summed itself (nothing, unless a channel played without the engine's mix).
    float peak = 0.0f;
    // A full pass before any output is written, because the limiter needs the loudest sample of
    // the whole buffer.
    for (std::size_t i = 0; i < count; ++i) {
        bus[i] += static_cast<float>(out[i]) / 32768.0f;
        peak = std::max(peak, std::abs(bus[i]));
    }
    // The buffer is its own look-ahead: the gain falls at once to what keeps its loudest sample
    // under the ceiling and comes back over about a quarter of a second.
    const float wanted = peak > limiterCeiling ? limiterCeiling / peak : 1.0f;
    // The share of the way back covered per stereo frame. A peak at twice the ceiling makes
    // `wanted` 0.5; once the peaks are low again it returns to 1 and the gain climbs after it.
    const float release = 1.0f - std::exp(-1.0f / (0.25f * static_cast<float>(self.frequency_)));
    // Taking the lower of the two makes a drop immediate, while a rise starts from the last
    // buffer's gain.
    float gain = std::min(self.limiterGain_, wanted);
    float outPeak = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // Moved once per stereo frame, on the left sample, so both sides get the same gain and the
        // image does not shift.
        if ((i & 1) == 0) gain += (wanted - gain) * release;
        const float y = bus[i] * std::min(gain, wanted);
        outPeak = std::max(outPeak, std::abs(y));
        // The upper bound is 32767 / 32768 because 1.0 would round to 32768, which a 16-bit sample
        // cannot hold.
        out[i] = static_cast<Sint16>(std::lround(std::clamp(y, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
        // Emptied as it is read, since ChannelEffect adds to whatever the bus holds.
        bus[i] = 0.0f;
    }
    self.limiterGain_ = std::min(gain, 1.0f);
    for (int c = 0; c < self.mixChannels_; ++c) self.mix_[static_cast<std::size_t>(c)].offset = 0;
    // The peaks keep growing from buffer to buffer until TakePeaks collects them.
    if (peak > self.busPeak_.load(std::memory_order_relaxed))
        self.busPeak_.store(peak, std::memory_order_relaxed);
    if (outPeak > self.outputPeak_.load(std::memory_order_relaxed))
        self.outputPeak_.store(outPeak, std::memory_order_relaxed);
}

MixerSoundEngine::MixPeaks MixerSoundEngine::TakePeaks() {
    // Reads and resets each peak in one step, so the next call covers what was played after this
    // one. The two are taken one after the other and may be a buffer apart.
    return {busPeak_.exchange(0.0f), outputPeak_.exchange(0.0f)};
}

// Follows lowHull_ as it is now, so one state can name different tracks at different times.
// Without a low-hull clip the normal one serves, and -1 stands for a state with nothing to play.
int MixerSoundEngine::TrackOf(int state) const {
    const int low = lowHullClips_[static_cast<std::size_t>(state)];
    return lowHull_ && low >= 0 ? low : trackClips_[static_cast<std::size_t>(state)];
}

void MixerSoundEngine::PlayMusic(int state, bool again) {
    const MusicState& music = table_.Music()[static_cast<std::size_t>(state)];
    if (music.lowHull.has_value()) lowHull_ = *music.lowHull;
    const bool low = lowHull_ && lowHullClips_[static_cast<std::size_t>(state)] >= 0;
    SoundLog::Music(low ? music.lowHullTrack : music.track, music.volume * MusicFader());
    // Asking again for the current state leaves the music running instead of restarting it;
    // `again` is for a change of hull within the same state.
    if (state == musicState_ && !again) return;
    musicState_ = state;
    if (pendingMusic_ >= 0) {
        // A newer state replaces the waiting one. pendingMusic_ is cleared first, because
        // ReleaseTrack spares the track of a waiting state. A track still being decoded is left to
        // Update, which releases it when the worker is done.
        const int waiting = TrackOf(std::exchange(pendingMusic_, -1));
        if (waiting != TrackOf(state) && decoding_.find(waiting) == decoding_.end()) ReleaseTrack(waiting);
    }
    pendingAt_ = -1.0;
    const int track = TrackOf(state);
    // A track is decoded when its state is first asked for (and let go once it has faded out), on
    // a worker: the state starts once it is ready.
    if (track >= 0) {
        Clip& clip = clips_[static_cast<std::size_t>(track)];
        if (clip.chunk == nullptr && !clip.broken) {
            if (decoding_.find(track) == decoding_.end()) {
                // The worker gets copies of the device layout and the file name, so it touches no
                // member of the engine while the game goes on changing them.
                const DeviceFormat device{frequency_, deviceFormat_, deviceChannels_};
                decoding_.emplace(track, std::async(std::launch::async, [file = clip.file.string(), device] {
                                      Decoded decoded;
                                      decoded.chunk = DecodeTrack(file, device, decoded.error);
                                      return decoded;
                                  }));
            }
            // pendingAt_ stays at -1, meaning no start time yet. Update works out the bar line
            // once the decode is in.
            pendingMusic_ = state;
            return;
        }
    }
    pendingMusic_ = state;
    // Reached with a decoded track, with no track, or with one that cannot be read. The last two
    // still go to StartMusic, which then fades out what is playing.
    pendingAt_ = BarLine(state);
    StartPendingOnItsBar();
}

// Gives the time at which a state may start: now, or the next bar line of the music that leads.
double MixerSoundEngine::BarLine(int state) const {
    if (table_.Music()[static_cast<std::size_t>(state)].bar <= 0.0f) return now_;
    const MusicLayer* leading = nullptr;
    for (const MusicLayer& layer : layers_) {
        // The layer heading for the highest volume leads; one fading out has a target of 0 and is
        // passed over.
        if (layer.active && layer.to > 0.0f && (leading == nullptr || layer.to > leading->to))
            leading = &layer;
    }
    // Nothing measured plays, or the state only moves the volume of what plays.
    if (leading == nullptr || leading->bar <= 0.0f || leading->track == TrackOf(state)) return now_;
    // With bars of 2 seconds counted from 10.0, a change asked for at 13.5 is 1.5 into its bar,
    // waits 0.5 and starts at 14.0. Within a millisecond after a bar line the start is immediate,
    // rather than nearly a whole bar late.
    const double bar = leading->bar;
    const double wait = bar - std::fmod(std::max(0.0, now_ - leading->started), bar);
    return wait >= bar - 1e-3 ? now_ : now_ + wait;
}

void MixerSoundEngine::StartPendingOnItsBar() {
    // Waits for three things: a state, a start time, and the clock reaching it. It can therefore
    // be called at any moment without harm.
    if (pendingMusic_ < 0 || pendingAt_ < 0.0 || now_ < pendingAt_) return;
    // Both fields are cleared before the start, so a second call does not start the same state
    // again.
    pendingAt_ = -1.0;
    StartMusic(std::exchange(pendingMusic_, -1));
}

// False means that the worker is still busy and `wait` was not set. True means that nothing is
// left to collect, which includes a decode that failed.
bool MixerSoundEngine::CollectDecode(int track, bool wait) {
    const auto found = decoding_.find(track);
    if (found == decoding_.end()) return true;
    if (!wait && found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // A future gives its result once, so its entry is removed right after.
    Decoded decoded = found->second.get();
    decoding_.erase(found);
    Clip& clip = clips_[static_cast<std::size_t>(track)];
    if (decoded.chunk == nullptr) {
        // Keeps PlayMusic from starting a worker for this file again.
        clip.broken = true;
        PlatformLog::Write(LogType::Error,
                           "cannot read the sound file " + clip.file.string() + ": " + decoded.error);
        return true;
    }
    // The clip was filled meanwhile by Decode, which happens when an effect uses the same file.
    // That chunk may be playing, so the new one is dropped.
    if (clip.chunk != nullptr) {
        Mix_FreeChunk(decoded.chunk);
        return true;
    }
    clip.chunk = decoded.chunk;
    clip.seconds = static_cast<double>(clip.chunk->alen) / (static_cast<double>(frameBytes_) * frequency_);
    return true;
}

void MixerSoundEngine::FinishDecoding() {
    // The keys are copied because CollectDecode erases from the map being walked.
    std::vector<int> tracks;
    for (const auto& [track, decode] : decoding_) tracks.push_back(track);
    for (int track : tracks) CollectDecode(track, true);
    // A state that was held up by its decode gets its start time now; one that already has a time
    // keeps it.
    if (pendingMusic_ >= 0 && pendingAt_ < 0.0) pendingAt_ = BarLine(pendingMusic_);
    StartPendingOnItsBar();
    for (int track : tracks) ReleaseTrack(track);  // a decode no state wants any more
}

// Crossfades to a state: its track fades to the state's volume while the other layers fade to 0
// over the same time.
void MixerSoundEngine::StartMusic(int state) {
    const MusicState& music = table_.Music()[static_cast<std::size_t>(state)];
    int track = TrackOf(state);
    // A track that could not be decoded counts as silence, so the old music fades out and nothing
    // replaces it.
    if (track >= 0 && clips_[static_cast<std::size_t>(track)].chunk == nullptr) track = -1;
    const auto fade = [this, &music](MusicLayer& layer, float to) {
        // Starts from the level of this moment, so a fade that interrupts another goes on without
        // a jump.
        layer.from = LayerGain(layer);
        layer.to = to;
        layer.fadeStart = now_;
        layer.fadeLength = music.fade;
    };

    int target = -1;
    // A layer already on this track, even one fading out, is reused and plays on from where it is.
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
            // Music layers use the mixer channels of the same number.
            Mix_HaltChannel(target);
            const int released = layers_[static_cast<std::size_t>(target)].track;
            // Reset before the release, as ReleaseTrack keeps a track that an active layer holds.
            layers_[static_cast<std::size_t>(target)] = MusicLayer{};
            ReleaseTrack(released);
        }
        const Clip& clip = clips_[static_cast<std::size_t>(track)];
        MusicLayer& layer = layers_[static_cast<std::size_t>(target)];
        layer = MusicLayer{};
        if (StartChannel(target, clip.chunk, music.loop ? -1 : 0)) {
            layer.active = true;
            layer.track = track;
            layer.started = now_;
            layer.bar = music.bar;
            layer.end = music.loop ? never : now_ + clip.seconds;
        } else {
            target = -1;
        }
    }
    if (target >= 0) {
        // Also set for a reused layer, since two states may share a track and give different bar
        // lengths.
        layers_[static_cast<std::size_t>(target)].bar = music.bar;
        fade(layers_[static_cast<std::size_t>(target)], music.volume);
    }
    for (int l = 0; l < musicLayers; ++l) ApplyMusicVolume(l);
}

float MixerSoundEngine::LayerGain(const MusicLayer& layer) const {
    // A fade of no length is over at once, which also keeps the division below from dividing by
    // zero. Otherwise the gain moves in a straight line: 0.5 seconds into a 2 second fade from 0
    // to 0.8 it is 0.2.
    if (layer.fadeLength <= 0.0f || now_ >= layer.fadeStart + layer.fadeLength) return layer.to;
    const double t = std::max(0.0, (now_ - layer.fadeStart) / layer.fadeLength);
    return static_cast<float>(layer.from + (layer.to - layer.from) * t);
}

void MixerSoundEngine::Update(double now) {
    // The clock comes first: everything below, and every event posted until the next call,
    // measures against it.
    now_ = now;
    ExpireVoices();
    // Decodes that are over (a repeatable mixer waits for them all); the state waiting for its
    // track starts now.
    if (!decoding_.empty()) {
        // Collected in two steps, because CollectDecode erases from the map. A repeatable mixer
        // takes them all, and the waiting there keeps the music's start from depending on how fast
        // the worker ran.
        std::vector<int> done;
        for (auto& [track, decode] : decoding_) {
            if (repeatable_ || decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                done.push_back(track);
        }
        for (int track : done) CollectDecode(track, true);
        // The decode is in, so the bar line is worked out from the present clock; a time already
        // set is left alone.
        if (pendingMusic_ >= 0 && pendingAt_ < 0.0 &&
            decoding_.find(TrackOf(pendingMusic_)) == decoding_.end())
            pendingAt_ = BarLine(pendingMusic_);
        StartPendingOnItsBar();
        // Lets go of tracks whose state was replaced while they were decoded. One that is playing
        // or waiting for its bar is kept.
        for (int track : done) ReleaseTrack(track);
    }
    StartPendingOnItsBar();
    for (int l = 0; l < musicLayers; ++l) {
        MusicLayer& layer = layers_[static_cast<std::size_t>(l)];
        if (!layer.active) continue;
        // The target has to be 0 as well, or a layer just starting its fade in from silence would
        // be taken for a finished one.
        const bool fadedOut = layer.to <= 0.0f && LayerGain(layer) <= 0.0f;
        const bool ended = now_ >= layer.end;
        if (fadedOut || ended) {
            Mix_HaltChannel(l);
            if (ended && musicState_ >= 0 && TrackOf(musicState_) == layer.track)
                musicState_ = -1;  // a track that played out may be asked for again
            const int released = layer.track;
            layer = MusicLayer{};
            ReleaseTrack(released);
            continue;
        }
        // Recomputed on each update, so fades go on and the duck ends with the voice that caused
        // it.
        ApplyMusicVolume(l);
    }
}

void MixerSoundEngine::StopAll() {
    // Voices fade out briefly where the engine mixes them itself; the music layers below are cut
    // off at once.
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (voices_[channel].active) StopVoice(static_cast<int>(channel));
    }
    for (int l = 0; l < musicLayers; ++l) {
        Mix_HaltChannel(l);
        const int released = layers_[static_cast<std::size_t>(l)].track;
        layers_[static_cast<std::size_t>(l)] = MusicLayer{};
        ReleaseTrack(released);
    }
    // With no current state, asking for the same music again starts it. Workers still running are
    // not cancelled; Update collects their chunks later.
    musicState_ = -1;
    pendingMusic_ = -1;
    pendingAt_ = -1.0;
}

void MixerSoundEngine::SetRtpc(std::string_view name, float value, SoundObjectId object) {
    // Just the four global volumes are handled; a value set for a single object is ignored.
    if (object != globalSoundObject) return;
    if (name == musicVolumeParameter) {
        musicVolume_ = VolumeOf(value);
    } else if (name == sfxVolumeParameter) {
        sfxVolume_ = VolumeOf(value);
    } else if (name == masterVolumeParameter) {
        masterVolume_ = VolumeOf(value);
    } else if (name == interfaceVolumeParameter) {
        interfaceVolume_ = VolumeOf(value);
    } else {
        return;
    }
    // Applied to everything playing straight away, so a moved slider is heard without waiting for
    // the next sound.
    for (int l = 0; l < musicLayers; ++l) ApplyMusicVolume(l);
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        ApplyVoiceVolume(static_cast<int>(channel));
}

std::string MixerSoundEngine::FileFault(const std::filesystem::path& file) {
    return StructureFault(file);
}

float MixerSoundEngine::FaderGain(float position) {
    // Also catches NaN, and gives true silence at 0, which a decibel curve by itself does not
    // reach.
    if (!(position > 0.0f)) return 0.0f;
    position = std::min(position, 1.0f);
    constexpr float knee = 0.1f;
    // Even steps of the fader sound like even steps in loudness. Were faderRangeDb 40, position 1
    // would give 1, 0.55 would give -20 dB or 0.1, and 0.1 would give -40 dB or 0.01. Below the
    // knee the gain falls in a straight line to 0, so 0.05 gives 0.005, and both parts meet at the
    // knee without a jump.
    const float kneeGain = FromDecibels(-faderRangeDb);
    if (position < knee) return kneeGain * position / knee;
    return FromDecibels(-faderRangeDb * (1.0f - position) / (1.0f - knee));
}

float MixerSoundEngine::EffectFader(int group) const {
    // One group, known by its name, follows the interface volume; the others, and sounds without a
    // group, follow the effects volume.
    const bool interface =
        group >= 0 && table_.Groups()[static_cast<std::size_t>(group)].name == interfaceGroup;
    return FaderGain(masterVolume_) * FaderGain(interface ? interfaceVolume_ : sfxVolume_);
}

float MixerSoundEngine::MusicFader() const {
    return FaderGain(masterVolume_) * FaderGain(musicVolume_);
}

void MixerSoundEngine::ApplyVoiceVolume(int channel) {
    const Voice& voice = voices_[static_cast<std::size_t>(channel)];
    // A stopped voice may still be fading towards 0 on its channel; setting its volume here would
    // bring it back up.
    if (!voice.active) return;
    SetChannelGain(musicLayers + channel, voice.gain * EffectFader(voice.group), voice.pan);
}

void MixerSoundEngine::ApplyMusicVolume(int layer) {
    const MusicLayer& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.active) return;
    // Music stays centred. A fade, the faders and the duck are separate factors, so each can
    // change without disturbing the others.
    SetChannelGain(layer, LayerGain(l) * MusicFader() * MusicDuck(), 0.0f);
}

SoundPlayingId MixerSoundEngine::NextId() {
    const SoundPlayingId id = nextId_++;
    // The counter skips the invalid id when it comes round, so a wrapped count does not make a
    // started sound look like a failed one.
    if (nextId_ == invalidPlayingId) nextId_ = 1;
    return id;
}

int MixerSoundEngine::PlayingVoices() const {
    // A voice past its end stays marked active until the next ExpireVoices, hence the second test.
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [this](const Voice& v) { return v.active && now_ < v.end; }));
}

int MixerSoundEngine::PlayingVoicesOf(std::string_view eventName) const {
    // A name without a sound gives an index that no playing voice has, so the count is 0.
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
        // The group test matters for an unknown name: -1 would otherwise match the voices that
        // belong to no group.
        return v.active && now_ < v.end && group >= 0 && v.group == group;
    }));
}

std::optional<float> MixerSoundEngine::VoiceMixVolume(SoundPlayingId id) const {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        const Voice& v = voices_[channel];
        // The level before panning and before the limiter. An id whose voice has ended or been
        // stopped gives nothing.
        if (v.active && now_ < v.end && v.id == id) return v.gain * EffectFader(v.group);
    }
    return std::nullopt;
}

std::optional<float> MixerSoundEngine::VoicePan(SoundPlayingId id) const {
    for (const Voice& v : voices_) {
        if (v.active && now_ < v.end && v.id == id) return v.pan;
    }
    return std::nullopt;
}

std::vector<MixerSoundEngine::MusicLayerState> MixerSoundEngine::MusicLayers() const {
    std::vector<MusicLayerState> layers;
    for (int l = 0; l < musicLayers; ++l) {
        const MusicLayer& layer = layers_[static_cast<std::size_t>(l)];
        if (!layer.active) continue;
        // Reports both the fade's own level and the level sent to the mix, which has the faders
        // and the duck in it. Layers that are fading out are listed too, so a crossfade shows more
        // than one.
        layers.push_back({clips_[static_cast<std::size_t>(layer.track)].name, LayerGain(layer),
                          LayerGain(layer) * MusicFader() * MusicDuck()});
    }
    return layers;
}

}  // namespace Velmora::Engine
