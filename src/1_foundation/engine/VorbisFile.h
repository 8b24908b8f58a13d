#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Engine {

// An Ogg Vorbis file decoded whole, its samples interleaved as floats in [-1, 1].
struct VorbisRead {
    enum class Status {
        Read,       // decoded to its end (see `whole`)
        NotVorbis,  // the file is not an Ogg Vorbis stream (it may be another format)
        Damaged,    // a Vorbis stream with no audio, or a decoding error part way
    };
    Status status = Status::NotVorbis;
    std::vector<float> samples;
    int channels = 0;
    int rate = 0;
    // Read with no gap in the stream and every frame its header announces: a file that is not
    // whole still plays what it holds.
    bool whole = false;
    // Why it was not read, or not whole, for a log line.
    std::string error;
};

// Decodes the whole file on the calling thread; any thread may call it.
VorbisRead ReadVorbisFile(const std::filesystem::path& _file);

}  // namespace Velmora::Engine
