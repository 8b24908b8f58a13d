#pragma once

#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <string>

namespace Velmora::Engine {

// Draws a sprite on its object's transform, tinted by its colour, optionally mirrored. `size`
// stretches the sprite to that many world units (0 keeps the sprite's own size); it is also the
// size of the placeholder drawn for a sprite whose file is missing. In a layout, "sprite" names
// the sprite by resource path.
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    bool flipX = false;
    bool flipY = false;
    Vector2 size;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // Loads the sprite at the resource path (or its placeholder of `size`).
    void LoadSprite(std::string_view resourcePath);
    // The world size drawn: `size` when set, else the sprite's.
    Vector2 DrawnSize() const;

    RenderKind Kind() const override { return RenderKind::Sprite; }
    void BuildGeometry(RenderGeometry& out) override;
    // The box around the drawn quad; an empty box at the object without a sprite.
    Bounds GetBounds() const override;
    void Read(FieldReader& fields) override;

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace Velmora::Engine
