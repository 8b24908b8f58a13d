/*
 * Turns a resource path into a drawable sprite, falling back to a generated picture when the art
 * cannot be had. Load sends icon paths to VectorIcon and other paths through ContentPaths to
 * Assets, which reads PNG files with the function that RegisterLoader gives it, so registration
 * has to come before the first load of a PNG. The sprites made here are handed out as shared
 * pointers to const, with their pixels held in a shared const image.
 */
#include "1_foundation/engine/Sprite.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Fnv1a.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/VectorIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Sprite";

// A saturated colour for the name's hash: the hue from the hash, full value.
void HueColor(std::uint32_t hash, std::uint8_t out[3]) {
    // Splits the colour wheel into six sectors of 60 degrees; f is the position within the sector.
    // A hash of 90 gives hue 1.5, so case 1 with down at 155: the colour (155, 255, 55).
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float f = hue - std::floor(hue);
    const auto up = static_cast<std::uint8_t>(55.0f + 200.0f * f);
    const auto down = static_cast<std::uint8_t>(255.0f - 200.0f * f);
    const std::uint8_t hi = 255;
    const std::uint8_t lo = 55;
    switch (static_cast<int>(hue) % 6) {
        case 0:
            out[0] = hi, out[1] = up, out[2] = lo;
            break;
        case 1:
            out[0] = down, out[1] = hi, out[2] = lo;
            break;
        case 2:
            out[0] = lo, out[1] = hi, out[2] = up;
            break;
        case 3:
            out[0] = lo, out[1] = down, out[2] = hi;
            break;
        case 4:
            out[0] = up, out[1] = lo, out[2] = hi;
            break;
        default:
            out[0] = hi, out[1] = lo, out[2] = down;
            break;
    }
}

}  // namespace

Vector2 Sprite::WorldSize() const {
    // The field is public and may be set to zero after creation, so the division is guarded here
    // as well as in FromImage.
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {static_cast<float>(width) / ppu, static_cast<float>(height) / ppu};
}

std::shared_ptr<const Sprite> Sprite::FromImage(std::string spriteName, Image image, float ppu) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(spriteName);
    sprite->width = image.width;
    sprite->height = image.height;
    sprite->pixelsPerUnit = ppu > 0.0f ? ppu : 100.0f;
    // The image is moved from here, so its width and height have to be read before this line.
    sprite->texture = std::make_shared<const Image>(std::move(image));
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string_view spriteName, int w, int h) {
    // At least one pixel each way keeps the divisions by w and h below defined, and the upper
    // limit bounds the memory taken for a large requested size.
    w = std::clamp(w, 1, 1024);
    h = std::clamp(h, 1, 1024);
    Image image(w, h);
    std::uint8_t light[3];
    HueColor(Fnv1a::Of(spriteName), light);
    // A third of the light colour keeps the hue recognisable: 255 becomes 85 and 55 becomes 18.
    const std::uint8_t dark[3] = {static_cast<std::uint8_t>(light[0] / 3),
                                  static_cast<std::uint8_t>(light[1] / 3),
                                  static_cast<std::uint8_t>(light[2] / 3)};
    const std::uint8_t line[3] = {255, 255, 255};
    // Cells and border follow the shorter side, with minimums for tiny pictures. At 100 × 100 a
    // cell is 12 pixels and the border 3; at 16 × 16 they are 4 and 1.
    const int cell = std::max(4, std::min(w, h) / 8);
    const int border = std::max(1, std::min(w, h) / 32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.Pixel(x, y);
            const bool edge = x < border || y < border || x >= w - border || y >= h - border;
            // The two diagonals, so the placeholder's extent and centre read at a glance.
            const float dx = static_cast<float>(x) / static_cast<float>(w);
            const float dy = static_cast<float>(y) / static_cast<float>(h);
            // The positions are compared as fractions of the sides, so the diagonals run from
            // corner to corner in an oblong picture too. At 100 × 100 the band is 0.03, about
            // three pixels to either side of the line.
            const float band = static_cast<float>(border) / static_cast<float>(std::min(w, h));
            const bool cross = std::fabs(dx - dy) < band || std::fabs(dx + dy - 1.0f) < band;
            const bool checker = ((x / cell) + (y / cell)) % 2 == 0;
            // The border and diagonals in white, so they show over both colours of the checker.
            const std::uint8_t* c = (edge || cross) ? line : checker ? light : dark;
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    }
    // The area's corner, the pivot and pixelsPerUnit keep their defaults. The default of 100
    // pixels per unit matches the factor Load uses, so a placeholder asked for at 2 units is 200
    // pixels wide and measures 2 units again.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(spriteName);
    sprite->width = w;
    sprite->height = h;
    sprite->placeholder = true;
    sprite->texture = std::make_shared<const Image>(std::move(image));
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view resourcePath, Vector2 placeholderSize) {
    auto stand = [&] {
        const Vector2 size =
            placeholderSize.x > 0.0f && placeholderSize.y > 0.0f ? placeholderSize : Vector2{1.0f, 1.0f};
        return Placeholder(resourcePath, static_cast<int>(std::lround(size.x * 100.0f)),
                           static_cast<int>(std::lround(size.y * 100.0f)));
    };
    if (VectorIcon::IsIconPath(resourcePath)) {
        constexpr int kDefaultIconPixels = 64;
        // Only the width sets the icon's resolution: 0.32 units asks for 32 pixels, whatever the
        // height.
        const int pixels = placeholderSize.x > 0.0f
                               ? static_cast<int>(std::lround(placeholderSize.x * 100.0f))
                               : kDefaultIconPixels;
        if (auto icon = VectorIcon::Load(resourcePath, pixels)) return icon;
        PlatformLog::Write(LogType::Error, "Missing icon \"" + std::string(resourcePath) + "\"", kLogContext);
        return stand();
    }
    const std::filesystem::path file = ContentPaths::Resolve(resourcePath, ".png");
    std::error_code ec;
    // The error_code overload does not throw, so a failed file query counts as a missing file. A
    // missing file gets its placeholder without a log entry; only a path that does not resolve is
    // logged here.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        if (file.empty()) {
            PlatformLog::Write(LogType::Error, "Invalid sprite path \"" + std::string(resourcePath) + "\"",
                               kLogContext);
        }
        return stand();
    }
    // A null result, such as from a PNG that could not be read, also ends in the placeholder, so
    // Load itself does not return null for a PNG path.
    if (auto sprite = Assets::Load<Sprite>(resourcePath)) return sprite;
    return stand();
}

void Sprite::RegisterLoader() {
    Assets::RegisterLoader<Sprite>(".png",
                                   [](const std::filesystem::path& file) -> std::shared_ptr<const Sprite> {
                                       std::string error;
                                       auto image = PngFile::Read(file, error);
                                       if (!image) {
                                           PlatformLog::Write(LogType::Error, error, kLogContext);
                                           return nullptr;
                                       }
                                       // The name is the bare file name, "Ship" for
                                       // content/sprites/Ship.png, whereas a placeholder is named
                                       // by its whole resource path.
                                       return FromImage(file.stem().string(), std::move(*image));
                                   });
}

}  // namespace Velmora::Engine
