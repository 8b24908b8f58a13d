/*
 * Draws a sprite as one textured quad placed by the object's transform. BuildGeometry and
 * GetBounds derive the same four corners from DrawnSize and the sprite's pivot, so a change to the
 * corner arithmetic in one has to be made in the other.
 */
#include "1_foundation/engine/SpriteRenderer.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RenderGeometry.h"

#include <utility>

namespace Velmora::Engine {

void SpriteRenderer::LoadSprite(std::string_view resourcePath) {
    // The current size shapes the placeholder, so it has to be set before this call.
    sprite_ = Sprite::Load(resourcePath, size);
}

Vector2 SpriteRenderer::DrawnSize() const {
    // Both sides must be positive; a size with only one set is ignored as a whole.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    return sprite_ ? sprite_->WorldSize() : Vector2{};
}

void SpriteRenderer::BuildGeometry(RenderGeometry& out) {
    if (!sprite_ || !sprite_->texture || sprite_->texture->Empty()) return;
    const Color tint = ResolvedColor();
    if (tint.a <= 0.0f) return;
    const Sprite& s = *sprite_;
    const Vector2 drawn = DrawnSize();
    // The object's origin falls on the pivot: a pivot of 0.5 and a width of 2 put the quad from -1
    // to 1.
    const float left = -s.pivot.x * drawn.x;
    const float bottom = -s.pivot.y * drawn.y;
    const Placement place = WorldPlacement();
    const Vector3 corners[4] = {
        place.Apply({left, bottom, 0.0f}), place.Apply({left + drawn.x, bottom, 0.0f}),
        place.Apply({left + drawn.x, bottom + drawn.y, 0.0f}), place.Apply({left, bottom + drawn.y, 0.0f})};
    const auto texW = static_cast<float>(s.texture->width);
    const auto texH = static_cast<float>(s.texture->height);
    float u0 = static_cast<float>(s.x) / texW;
    float u1 = static_cast<float>(s.x + s.width) / texW;
    float vTop = static_cast<float>(s.y) / texH;
    float vBottom = static_cast<float>(s.y + s.height) / texH;
    // Swapping texture coordinates mirrors the picture inside an unchanged quad, so an off-centre
    // pivot does not shift it and the bounds stay the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    // Same order as the corners, from bottom left round to top left; pixel rows count downwards,
    // so the bottom takes the larger v.
    const Vector2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    out.SetTexture(ResolvedTexture(s.texture));
    out.AddWorldQuad(corners, uvs, tint);
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite_) return Renderer::GetBounds();
    const Vector2 drawn = DrawnSize();
    const float left = -sprite_->pivot.x * drawn.x;
    const float bottom = -sprite_->pivot.y * drawn.y;
    const Placement place = WorldPlacement();
    // Starts from a real corner, since a box begun at the world origin would stretch to include
    // it. All four corners are needed once the object is rotated.
    Bounds box(place.Apply({left, bottom, 0.0f}), Vector3::Zero());
    box.Encapsulate(place.Apply({left + drawn.x, bottom, 0.0f}));
    box.Encapsulate(place.Apply({left + drawn.x, bottom + drawn.y, 0.0f}));
    box.Encapsulate(place.Apply({left, bottom + drawn.y, 0.0f}));
    return box;
}

void SpriteRenderer::Read(FieldReader& fields) {
    Renderer::Read(fields);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
    // Read before the sprite, because LoadSprite passes the size on to the placeholder.
    fields.Read("size", size);
    std::string path;
    if (fields.Read("sprite", path)) LoadSprite(path);
}

}  // namespace Velmora::Engine
