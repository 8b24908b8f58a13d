#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Velmora::Engine::Testing {

// How far two pictures are apart: the pixels whose channels differ by more than a tolerance,
// and the largest difference of any channel.
struct ImageDifference {
    bool sameSize = false;
    double differingShare = 1.0;
    int largestChannelDifference = 255;
};

inline ImageDifference Compare(const Image& a, const Image& b, int channelTolerance) {
    ImageDifference d;
    if (a.width != b.width || a.height != b.height || a.Empty()) return d;
    d.sameSize = true;
    d.largestChannelDifference = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        d.largestChannelDifference = std::max(d.largestChannelDifference, worst);
        if (worst > channelTolerance) ++differing;
    }
    d.differingShare = static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
    return d;
}

// Set VELMORA_UPDATE_SCREENSHOTS=1 to write the references anew instead of comparing.
inline bool UpdatingReferences() {
    const char* v = std::getenv("VELMORA_UPDATE_SCREENSHOTS");
    return v != nullptr && std::string(v) == "1";
}

// Where a frame that differs from its reference named `_name` is kept for a look: in the folder
// "actual" beside the test program, so in the build folder ("build/default/tests/actual/
// <name>-actual.png"), and two checkouts testing at once keep their own.
inline std::filesystem::path ActualPictureOf(const std::string& _name) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder =
        !error ? program.parent_path() / "actual"
               : std::filesystem::temp_directory_path() / ("velmora-actual-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, error);
    return folder / (_name + "-actual.png");
}

// The frame matches the reference within `_share` of its pixels (channels within 8); with
// VELMORA_UPDATE_SCREENSHOTS=1 the frame becomes the reference. A frame that differs is kept as
// ActualPictureOf(the reference's name) for a look, which the failure names.
inline void ExpectMatchesReference(const Image& _frame, const std::filesystem::path& _reference,
                                   double _share) {
    std::string error;
    if (UpdatingReferences()) {
        ASSERT_TRUE(PngFile::Write(_frame, _reference, error)) << error;
        return;
    }
    const auto expected = PngFile::Read(_reference, error);
    ASSERT_TRUE(expected) << error;
    const ImageDifference d = Compare(_frame, *expected, 8);
    const std::filesystem::path actual = ActualPictureOf(_reference.stem().string());
    if (!d.sameSize || d.differingShare > _share) PngFile::Write(_frame, actual, error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, _share) << "the frame drawn is in " << actual;
}

}  // namespace Velmora::Engine::Testing
