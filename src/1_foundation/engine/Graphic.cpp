/*
 * Supplies what canvas graphics share: finding their rect transform and canvas, a default hit test
 * that accepts the whole rectangle, quad building and reading of the common fields.
 */
#include "1_foundation/engine/Graphic.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderFields.h"

namespace Velmora::Engine {

RectTransform* Graphic::GetRectTransform() const {
    // Gives null when the object has a plain transform, so callers must check.
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::GetCanvas() const {
    // The walk starts at the object itself, and a disabled canvas is returned too, as its state is
    // not tested.
    for (GameObject* at = &gameObject(); at != nullptr; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2 local, const Rect& rect) const {
    (void)local;
    (void)rect;
    return true;
}

void Graphic::AddQuad(std::vector<RenderVertex>& out, const Rect& r, const Rect& uv, Color tint) {
    // The uv rectangle's y runs from the top row of the image down.
    const RenderVertex bl{{r.XMin(), r.YMin()}, {uv.XMin(), uv.YMax()}, tint};
    const RenderVertex tl{{r.XMin(), r.YMax()}, {uv.XMin(), uv.YMin()}, tint};
    const RenderVertex tr{{r.XMax(), r.YMax()}, {uv.XMax(), uv.YMin()}, tint};
    const RenderVertex br{{r.XMax(), r.YMin()}, {uv.XMax(), uv.YMax()}, tint};
    out.push_back(bl);
    out.push_back(tl);
    out.push_back(tr);
    // Vertices are not shared by index, so the second triangle repeats the diagonal's two corners;
    // both triangles wind the same way.
    out.push_back(bl);
    out.push_back(tr);
    out.push_back(br);
}

void Graphic::Read(FieldReader& fields) {
    RenderFields::ReadColor(fields, "color", color);
    fields.Read("raycastTarget", raycastTarget);
}

}  // namespace Velmora::Engine
