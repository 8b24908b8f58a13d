#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmora::Engine {

// A picture in memory: width × height pixels of straight (not premultiplied) RGBA, 8 bits a
// channel, rows from the top. What text is rasterised into, what the software renderer draws on,
// and what screenshots are written from.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    // Grows each time the pixels are redrawn in place (a camera's render texture), so that a
    // backend holding a copy of them knows to refresh it.
    std::uint64_t revision = 0;

    Image() = default;
    Image(int w, int h)
        : width(w > 0 ? w : 0),
          height(h > 0 ? h : 0),
          rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    bool Empty() const { return width == 0 || height == 0; }
    // The first of the pixel's four bytes; the caller keeps x and y inside the image.
    std::uint8_t* Pixel(int x, int y) {
        return rgba.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4;
    }
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4;
    }
};

}  // namespace Velmora::Engine
