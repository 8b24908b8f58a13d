/*
 * Decodes a whole Ogg Vorbis file into interleaved float samples. The status starts as NotVorbis,
 * turns to Damaged once the file opens, and to Read only after the decoding loop has reached the
 * end, so each early return already carries the right status.
 */
#include "1_foundation/engine/VorbisFile.h"

#include <string>

// Only ov_fopen is used: the header's static callback tables would be unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Velmora::Engine {

VorbisRead ReadVorbisFile(const std::filesystem::path& _file) {
    VorbisRead read;
    OggVorbis_File vorbis;
    // A file that is missing or cannot be opened ends here too, with the status NotVorbis.
    if (ov_fopen(_file.string().c_str(), &vorbis) != 0) {
        read.error = _file.string() + " cannot be read as an Ogg Vorbis file";
        return read;
    }
    read.status = VorbisRead::Status::Damaged;
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0) {
        ov_clear(&vorbis);
        read.error = _file.string() + " has no audio stream";
        return read;
    }
    read.channels = info->channels;
    read.rate = static_cast<int>(info->rate);
    // Counted in frames, one sample per channel each; negative when the length cannot be known,
    // and then nothing is reserved or compared.
    const ogg_int64_t expected = ov_pcm_total(&vorbis, -1);
    if (expected > 0)
        read.samples.reserve(static_cast<std::size_t>(expected) * static_cast<std::size_t>(read.channels));
    int section = 0;
    int holes = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (got == 0) break;
        if (got == OV_HOLE) {
            ++holes;
            continue;
        }
        // Other negative results end the decoding, but the samples gathered so far stay in the
        // result.
        if (got < 0) {
            ov_clear(&vorbis);
            read.error = _file.string() + " stops decoding part way";
            return read;
        }
        // The decoder keeps one buffer per channel, so two channels come out as left 0, right 0,
        // left 1, right 1.
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < read.channels; ++c) read.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vorbis);
    const auto frames =
        static_cast<ogg_int64_t>(read.samples.size() / static_cast<std::size_t>(read.channels));
    read.status = VorbisRead::Status::Read;
    // With 1000 frames announced and 990 decoded, the status is still Read but `whole` is false.
    read.whole = holes == 0 && (expected <= 0 || frames >= expected);
    if (holes > 0) {
        read.error = _file.string() + " is damaged: " + std::to_string(holes) + " gaps in its stream";
    } else if (!read.whole) {
        read.error = _file.string() + " is cut short: decoded " + std::to_string(frames) + " of " +
                     std::to_string(expected) + " frames";
    }
    return read;
}

}  // namespace Velmora::Engine
