#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// The frame matches the reference within `_share` of its pixels (channels within 8); with
// VELMORA_UPDATE_SCREENSHOTS=1 the frame becomes the reference. A frame that differs is kept in
// the temporary directory as "velmora-<name>-actual.png" for a look.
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
    const std::filesystem::path actual =
        std::filesystem::temp_directory_path() / ("velmora-" + _reference.stem().string() + "-actual.png");
    if (!d.sameSize || d.differingShare > _share) PngFile::Write(_frame, actual, error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, _share) << "the frame drawn is in " << actual;
}

}  // namespace Velmora::Engine::Testing
