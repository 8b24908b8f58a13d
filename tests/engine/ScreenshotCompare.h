#pragma once

#include "engine/Image.h"
#include "engine/PngFile.h"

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
        for (std::size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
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

}  // namespace Velmora::Engine::Testing
