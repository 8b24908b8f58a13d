/*
 * Draws the icons of a laid-out text onto its finished picture. For each placeholder in the
 * layout, Draw gets a sprite from Find, and DrawIcon scales it into the reserved square by picking
 * the nearest texel. Over then blends each texel into the straight-alpha picture.
 */
#include "1_foundation/engine/TextIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Velmora::Engine {

namespace {

// Refusing slashes and a leading dot keeps a name from the markup inside the icon folder: "../a"
// fails on its first character and "a/b" on the slash.
bool PlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// Straight-alpha "over" of one texel onto the picture.
void Over(std::uint8_t* dst, const std::uint8_t* src, float alpha) {
    constexpr float k = 1.0f / 255.0f;
    const float a = static_cast<float>(src[3]) * k * alpha;
    // A clear texel changes nothing. Leaving here also keeps the division by `out` below from
    // being by zero.
    if (a <= 0.0f) return;
    // What still shows of the old texel. With a source alpha of 0.5 over an opaque texel, keep is
    // 0.5 and out is 1, so the colours mix evenly; over a clear texel keep is 0 and the source
    // colour comes through unchanged.
    const float keep = static_cast<float>(dst[3]) * k * (1.0f - a);
    const float out = a + keep;
    for (int c = 0; c < 3; ++c) {
        const float v = (static_cast<float>(src[c]) * a + static_cast<float>(dst[c]) * keep) / out;
        // Adding 0.5 before the cast rounds to the nearest value; the clamp comes first so that
        // the result cannot pass 255.
        dst[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
    }
    dst[3] = static_cast<std::uint8_t>(std::clamp(out * 255.0f, 0.0f, 255.0f) + 0.5f);
}

void DrawIcon(Image& picture, const Sprite& sprite, const TextSpritePlaceholder& icon) {
    if (!sprite.texture || sprite.texture->Empty() || sprite.width <= 0 || sprite.height <= 0) return;
    // Written as negated comparisons so that NaN is refused as well.
    if (!(icon.size > 0.0f) || !(icon.color.a > 0.0f)) return;
    // Fitted into the square, aspect kept, centred.
    const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    // The longer side fills the square. A 64x32 sprite in a square of 32 has aspect 2, so it
    // becomes 32 wide and 16 high and starts 8 below the square's top.
    const float w = aspect >= 1.0f ? icon.size : icon.size * aspect;
    const float h = aspect >= 1.0f ? icon.size / aspect : icon.size;
    const float left = icon.x + (icon.size - w) * 0.5f;
    const float top = icon.y + (icon.size - h) * 0.5f;
    // The covered pixels are clipped to the picture, so an icon hanging over the edge is drawn in
    // part.
    const int x0 = std::max(static_cast<int>(std::floor(left)), 0);
    const int y0 = std::max(static_cast<int>(std::floor(top)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(left + w)), picture.width);
    const int y1 = std::min(static_cast<int>(std::ceil(top + h)), picture.height);
    const Image& texture = *sprite.texture;
    for (int y = y0; y < y1; ++y) {
        // Sampled at the pixel's centre. With h 16, top 8 and a sprite 32 high, picture row 8
        // gives 0.5 / 16 = 0.03125, which is row 1 of the sprite. Border pixels whose centre lies
        // outside the icon are skipped.
        const float v = (static_cast<float>(y) + 0.5f - top) / h;
        if (v < 0.0f || v >= 1.0f) continue;
        const int ty = std::clamp(sprite.y + static_cast<int>(v * static_cast<float>(sprite.height)), 0,
                                  texture.height - 1);
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - left) / w;
            if (u < 0.0f || u >= 1.0f) continue;
            const int tx = std::clamp(sprite.x + static_cast<int>(u * static_cast<float>(sprite.width)), 0,
                                      texture.width - 1);
            Over(picture.Pixel(x, y), texture.Pixel(tx, ty), std::min(icon.color.a, 1.0f));
        }
    }
}

}  // namespace

std::shared_ptr<const Sprite> TextIcons::Find(std::string_view iconFolder, std::string_view name) {
    if (iconFolder.empty() || !PlainFileName(name)) return Sprite::Placeholder(name, 32, 32);
    std::string path(iconFolder);
    if (path.back() != '/') path += '/';
    path += name;
    return Sprite::Load(path, {0.32f, 0.32f});
}

void TextIcons::Draw(Image& picture, const TextLayout& layout, std::string_view iconFolder) {
    if (picture.Empty()) return;
    for (const TextSpritePlaceholder& icon : layout.sprites) {
        if (const auto sprite = Find(iconFolder, icon.name)) DrawIcon(picture, *sprite, icon);
    }
}

}  // namespace Velmora::Engine
