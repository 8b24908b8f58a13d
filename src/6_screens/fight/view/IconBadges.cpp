/*
 * Finds a sprite for a resource path and falls back to a drawn letter badge when loading gives no
 * sprite or only a placeholder. Get tries the load first and hands the same path to Badge, which
 * searches one shared list and draws only on a miss. A badge is built pixel by pixel: the ring
 * sets the alpha, then the rendered letter is merged into it. The list lives until Reset.
 */
#include "6_screens/fight/view/IconBadges.h"

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <string>
#include <utility>

namespace Velmora::Fight {

namespace {

constexpr int kSide = 64;

// A function-local static is built on first use, so no other static's construction order matters.
std::deque<std::pair<std::string, std::shared_ptr<const Engine::Sprite>>>& Badges() {
    static std::deque<std::pair<std::string, std::shared_ptr<const Engine::Sprite>>> badges;
    return badges;
}

// The letter a badge shows: the first letter or digit of the name's last path part, upper case.
std::string LetterOf(std::string_view _name) {
    // "icons/2_sword" leaves "2_sword" and gives "2". A name ending in a slash leaves nothing to
    // scan and gives "?".
    const std::size_t slash = _name.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? _name : _name.substr(slash + 1);
    for (const char c : last) {
        // The cast is needed because isalnum and toupper are undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return "?";
}

// A white ring, 3 px thick, with the letter in its middle, antialiased, on a clear square.
Engine::Image DrawBadge(const std::string& _letter) {
    Engine::Image image(kSide, kSide);
    const float centre = kSide * 0.5f;
    const float radius = kSide * 0.5f - 3.0f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            // Alpha is full within 1 px of the ring's line and reaches zero at 2 px. With the
            // radius at 29, a distance of 30.5 gives 0.5, stored as 128.
            const float a = std::clamp(2.0f - std::fabs(d - radius), 0.0f, 1.0f);
            std::uint8_t* p = image.Pixel(x, y);
            // Clear pixels are white too, so the letter merged below only has to write alpha.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    Engine::TextSettings settings;
    settings.size = 34.0f;
    settings.bold = true;
    settings.wrap = false;
    const Engine::Image glyph = Engine::TextEngine::Render(_letter, settings);
    const int left = (kSide - glyph.width) / 2;
    const int top = (kSide - glyph.height) / 2;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            // A glyph larger than the square gets a negative offset; what falls outside is cut
            // off.
            if (tx < 0 || ty < 0 || tx >= kSide || ty >= kSide) continue;
            std::uint8_t* p = image.Pixel(tx, ty);
            // The larger alpha wins, so the letter never erases the ring and the byte cannot
            // overflow.
            p[3] = std::max(p[3], glyph.Pixel(x, y)[3]);
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<const Engine::Sprite> IconBadges::Get(std::string_view _resourcePath) {
    if (_resourcePath.empty()) return nullptr;
    std::shared_ptr<const Engine::Sprite> sprite = Engine::Sprite::Load(_resourcePath);
    if (sprite != nullptr && !sprite->placeholder) return sprite;
    return Badge(_resourcePath);
}

std::shared_ptr<const Engine::Sprite> IconBadges::Badge(std::string_view _name) {
    auto& badges = Badges();
    // The key is the whole name, so two paths with the same letter still get separate entries.
    for (const auto& entry : badges)
        if (entry.first == _name) return entry.second;
    badges.emplace_back(std::string(_name),
                        Engine::Sprite::FromImage(std::string(_name), DrawBadge(LetterOf(_name))));
    return badges.back().second;
}

// Sprites that callers still hold stay alive through their own shared pointers.
void IconBadges::Reset() {
    Badges().clear();
}

}  // namespace Velmora::Fight
