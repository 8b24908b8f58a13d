#pragma once

#include "1_foundation/engine/Graphic.h"

#include <memory>

namespace Velmora::Engine {

// A texture drawn whole over a rect transform, or the part of it `uvRect` names (fractions of
// the texture, y from the top row).
class RawImage : public ComponentOf<RawImage, Graphic> {
public:
    std::shared_ptr<const Image> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) override {
        AddQuad(out, rect, uvRect, tint);
    }
    std::shared_ptr<const Image> MainTexture() override { return texture; }
};

}  // namespace Velmora::Engine
