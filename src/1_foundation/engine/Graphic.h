#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws: a tinted mesh over the object's rect transform. The canvas
// asks for the mesh each frame in the object's rect space (positions in the rect's units, the
// pivot at the origin) and places it. `raycastTarget` graphics are what pointers hit. A graphic on
// an object without a rect transform, or outside any canvas, draws nothing and is never hit.
class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    // A tint over the colour that controls set to show their state (white: none), so the
    // authored colour is kept.
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    RectTransform* GetRectTransform() const;
    static Color Modulate(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    // The nearest canvas on the object or above it, or nothing.
    Canvas* GetCanvas() const;

    // Appends the graphic's triangles (three vertices each) for the rectangle `rect`, tinted by
    // `tint` (the colour times the canvas groups' alpha).
    virtual void PopulateMesh(std::vector<RenderVertex>& out, const Rect& rect, Color tint) = 0;
    // The texture the triangles sample, or none for flat colour.
    virtual std::shared_ptr<const Image> MainTexture() { return nullptr; }
    // Whether a point inside the rectangle (in rect space) counts as a hit.
    virtual bool IsRaycastLocationValid(Vector2 local, const Rect& rect) const;

    // Screen pixels to one unit of the rect where the canvas draws the graphic (set by the canvas
    // before it asks for the mesh; 1 until drawn), for graphics that rasterise at screen size.
    float PixelScale() const { return pixelScale_; }
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    // Whether the canvas moves the mesh onto whole screen pixels (text rasterised at screen size,
    // which filtering would blur by a fraction of a pixel).
    virtual bool SnapsToPixels() const { return false; }

    // Per-graphic shader values, as a renderer's property block (the lights that shade it, say),
    // copied in and out. The canvas reads the same well-known names as the renderers do for the
    // diffuse lights (DiffuseLighting).
    void SetPropertyBlock(const MaterialPropertySet& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertySet& out) const { out = block_; }
    const MaterialPropertySet& PropertyBlock() const { return block_; }

    void Read(FieldReader& fields) override;

protected:
    // Two triangles of a quad: corners bottom-left, top-left, top-right, bottom-right.
    static void AddQuad(std::vector<RenderVertex>& out, const Rect& r, const Rect& uv, Color tint);

private:
    Color stateTint_{1.0f, 1.0f, 1.0f, 1.0f};
    MaterialPropertySet block_;
    float pixelScale_ = 1.0f;
};

}  // namespace Velmora::Engine
