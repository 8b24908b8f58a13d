/*
 * Turns a sprite, or a flat colour, into triangles for a rect and answers whether a pointer hits a
 * visible part of it. PopulateMesh first settles which sprite is used, then derives its uv area,
 * then emits a full quad, a cropped quad or a radial fan. Rect y runs upwards while uv and texture
 * rows run from the top, so each path that maps one to the other has to flip y. The sprite is
 * shared state: drawing may replace it with one of another size, which later hit tests then read.
 */
#include "1_foundation/engine/UIImage.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/VectorIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Velmora::Engine {

namespace {

// A point of the unit square [-1, 1]² (the image's centre at 0) to the rect and the uv area.
RenderVertex SquarePoint(Vector2 p, const Rect& rect, const Rect& uv, Color tint) {
    // The point (-1, -1) gives fx = fy = 0: the rect's lower left corner, and through 1 - fy the
    // bottom edge of the uv area.
    const float fx = (p.x + 1.0f) * 0.5f;
    const float fy = (p.y + 1.0f) * 0.5f;
    return {{rect.x + rect.width * fx, rect.y + rect.height * fy},
            {uv.x + uv.width * fx, uv.y + uv.height * (1.0f - fy)},
            tint};
}

}  // namespace

void UIImage::LoadSprite(std::string_view resourcePath) {
    sprite_ = Sprite::Load(resourcePath);
}

Rect UIImage::SpriteUv() const {
    // The whole-texture answer also keeps the divisions below away from an empty texture's size.
    if (sprite_ == nullptr || sprite_->texture == nullptr || sprite_->texture->Empty()) return {0, 0, 1, 1};
    const auto tw = static_cast<float>(sprite_->texture->width);
    const auto th = static_cast<float>(sprite_->texture->height);
    // Pixels become shares of the texture: a sprite 32 wide at x 64 in a texture 256 wide gives a
    // uv x of 0.25 and a width of 0.125.
    return {static_cast<float>(sprite_->x) / tw, static_cast<float>(sprite_->y) / th,
            static_cast<float>(sprite_->width) / tw, static_cast<float>(sprite_->height) / th};
}

std::shared_ptr<const Image> UIImage::MainTexture() {
    return sprite_ != nullptr ? sprite_->texture : nullptr;
}

void UIImage::PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) {
    // A vector icon is drawn again at the size it shows, so it stays sharp from 16 px up.
    if (sprite_ != nullptr && VectorIcon::IsDrawnFromIcon(*sprite_)) {
        // A scale of zero or less counts as 1, so the icon still gets a sensible size.
        const float scale = PixelScale() > 0.0f ? PixelScale() : 1.0f;
        // The longer side decides: a 40 × 24 rect at scale 1.5 asks for 60 pixels. The clamp
        // bounds the size of the drawn image however large or small the rect is.
        const int pixels =
            std::clamp(static_cast<int>(std::lround(std::max(rect.width, rect.height) * scale)), 8, 1024);
        // Comparing with the current width avoids drawing the icon again each time the mesh is
        // built at an unchanged size. When resizing yields null the old sprite stays.
        if (pixels != sprite_->width) {
            if (auto resized = VectorIcon::Resized(*sprite_, pixels)) sprite_ = std::move(resized);
        }
    }
    // Must come after the swap above, because the new sprite can have another place and size in
    // its texture.
    const Rect uv = SpriteUv();
    if (type == Type::Simple) {
        AddQuad(out, rect, uv, tint);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        PopulateRadial(out, rect, uv, tint);
        return;
    }
    Rect r = rect;
    Rect u = uv;
    if (fillMethod == FillMethod::Horizontal) {
        r.width *= amount;
        u.width *= amount;
        // The rect and uv are cut alike, so the picture is cropped, not squeezed. With a rect from
        // 0 to 100 and an amount of 0.25, origin 1 leaves x at 75 and a width of 25, showing the
        // picture's right quarter.
        if (fillOrigin == 1) {
            r.x = rect.XMax() - r.width;
            u.x = uv.XMax() - u.width;
        }
    } else {
        r.height *= amount;
        u.height *= amount;
        // uv y runs from the top: the bottom of the rect is the bottom of the uv area.
        if (fillOrigin == 1) {
            r.y = rect.YMax() - r.height;
        } else {
            // Filling a quarter from the bottom with a uv area of 0 to 1 starts at v 0.75, the
            // picture's lowest quarter.
            u.y = uv.YMax() - u.height;
        }
    }
    AddQuad(out, r, u, tint);
}

void UIImage::PopulateRadial(std::vector<RenderVertex>& out, const Rect& rect, const Rect& uv,
                             Color tint) const {
    // Indexed by fillOrigin as bottom, right, top, left, with y upwards; an origin out of range is
    // clamped to the nearest of these.
    static constexpr Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2 start = starts[std::clamp(fillOrigin, 0, 3)];
    const float total = std::clamp(fillAmount, 0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
    const float sign = fillClockwise ? 1.0f : -1.0f;
    // The boundary of the square, walked in eighths of a turn from the start: between two steps
    // it is one straight edge, so the fan is exact.
    auto boundary = [&](float angle) {
        const float c = std::cos(angle * sign);
        const float s = std::sin(angle * sign);
        // Turns the start direction by the angle, clockwise for a positive sign: from the bottom
        // (0, -1), a quarter turn gives (-1, 0), the left.
        const Vector2 d{start.x * c + start.y * s, -start.x * s + start.y * c};
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge, so an eighth of a turn lands on a corner. The direction has length one, so m is
        // not zero.
        const float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2{d.x / m, d.y / m};
    };
    const RenderVertex centre = SquarePoint({0, 0}, rect, uv, tint);
    constexpr float step = std::numbers::pi_v<float> / 4.0f;
    Vector2 previous = boundary(0.0f);
    for (int i = 1; i <= 8; ++i) {
        // The last step is cut short at the total. An amount of 0.3 is 108 degrees, so the fan has
        // edges at 45, 90 and 108 degrees and makes three triangles.
        const float angle = std::min(step * static_cast<float>(i), total);
        const Vector2 next = boundary(angle);
        out.push_back(centre);
        out.push_back(SquarePoint(previous, rect, uv, tint));
        out.push_back(SquarePoint(next, rect, uv, tint));
        previous = next;
        if (angle >= total) break;
    }
}

bool UIImage::IsRaycastLocationValid(Vector2 local, const Rect& rect) const {
    // With nothing to test against, or a rect that would divide by zero, the whole rect counts as
    // hit.
    if (alphaHitTestMinimumThreshold <= 0.0f || sprite_ == nullptr || sprite_->texture == nullptr ||
        sprite_->texture->Empty() || rect.width <= 0.0f || rect.height <= 0.0f) {
        return true;
    }
    const Image& texture = *sprite_->texture;
    const float fx = std::clamp((local.x - rect.x) / rect.width, 0.0f, 1.0f);
    const float fy = std::clamp((local.y - rect.y) / rect.height, 0.0f, 1.0f);
    // A point on the far edge gives fx = 1, one column past the sprite; the clamp keeps the read
    // inside the texture.
    const int tx = std::clamp(sprite_->x + static_cast<int>(fx * static_cast<float>(sprite_->width)), 0,
                              texture.width - 1);
    const int ty =
        std::clamp(sprite_->y + static_cast<int>((1.0f - fy) * static_cast<float>(sprite_->height)), 0,
                   texture.height - 1);
    // Only the texture's alpha counts, not the tint or how far the image is filled. An alpha byte
    // of 128 is about 0.502 and so passes a threshold of 0.5.
    return static_cast<float>(texture.Pixel(tx, ty)[3]) / 255.0f >= alphaHitTestMinimumThreshold;
}

void UIImage::Read(FieldReader& fields) {
    Graphic::Read(fields);
    std::string path;
    if (fields.Read("sprite", path)) LoadSprite(path);
    int value = 0;
    // Any number other than 1 means Simple, whereas an out-of-range fill method below is clamped,
    // so 7 becomes Radial360.
    if (fields.Read("type", value)) type = value == 1 ? Type::Filled : Type::Simple;
    if (fields.Read("fillMethod", value)) fillMethod = static_cast<FillMethod>(std::clamp(value, 0, 2));
    fields.Read("fillOrigin", fillOrigin);
    fields.Read("fillClockwise", fillClockwise);
    fields.Read("fillAmount", fillAmount);
    fields.Read("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
}

}  // namespace Velmora::Engine
