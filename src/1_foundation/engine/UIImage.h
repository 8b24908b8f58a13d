#pragma once

#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <string_view>

namespace Velmora::Engine {

// A sprite stretched over a rect transform, or a flat colour without one. A filled image shows
// `fillAmount` (0..1) of itself: horizontally from the left (origin 0) or right (1), vertically
// from the bottom (0) or top (1), or round its centre from the bottom (0), right (1), top (2) or
// left (3), clockwise or not. With `alphaHitTestMinimumThreshold` above 0, pointers hit only where
// the sprite's alpha reaches it (a point of a spriteless image always hits).
class UIImage : public ComponentOf<UIImage, Graphic> {
public:
    enum class Type { Simple = 0, Filled = 1 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    float alphaHitTestMinimumThreshold = 0.0f;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // The sprite at the resource path (its placeholder when missing).
    void LoadSprite(std::string_view resourcePath);

    void PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) override;
    std::shared_ptr<const Image> MainTexture() override;
    bool IsRaycastLocationValid(Vector2 local, const Rect& rect) const override;
    void Read(FieldReader& fields) override;

private:
    // The sprite's area of its texture in uv (y from the top), the whole texture without one.
    Rect SpriteUv() const;
    void PopulateRadial(std::vector<RenderVertex>& out, const Rect& rect, const Rect& uv, Color tint) const;

    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace Velmora::Engine
