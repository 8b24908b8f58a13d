#include "1_foundation/engine/CanvasGraphics.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <typeinfo>

namespace Velmora::Engine {

namespace {

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rect transforms have no subclasses: comparing the dynamic type is enough, and much cheaper than
// a cast on a walk made over every canvas every frame.
RectTransform* AsRect(Transform& transform) {
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

// Whether a component is a graphic, by its dynamic type: a cast looks each type up once, and the
// walks, made over every canvas every frame (on the main thread), only compare type records after
// that, moving to the graphic by the offset the cast found. A few dozen types live on interface
// objects; past the table's room the cast answers on its own.
class GraphicTypes {
public:
    Graphic* AsGraphic(Component& component) {
        const std::type_info* type = &typeid(component);
        char* at = reinterpret_cast<char*>(&component);
        for (std::size_t i = 0; i < count_; ++i) {
            if (types_[i] != type) continue;
            return offsets_[i] == notAGraphic ? nullptr : reinterpret_cast<Graphic*>(at + offsets_[i]);
        }
        auto* graphic = dynamic_cast<Graphic*>(&component);
        if (count_ < types_.size()) {
            types_[count_] = type;
            offsets_[count_] = graphic != nullptr ? reinterpret_cast<char*>(graphic) - at : notAGraphic;
            ++count_;
        }
        return graphic;
    }

private:
    static constexpr std::ptrdiff_t notAGraphic = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::size_t room = 64;

    std::array<const std::type_info*, room> types_{};
    std::array<std::ptrdiff_t, room> offsets_{};
    std::size_t count_ = 0;
};

GraphicTypes& KnownTypes() {
    static GraphicTypes types;
    return types;
}

// Whether a child of an object active in the hierarchy is active too: its own flag says so,
// unless the child is on its way out, when the whole check (which knows whether it is gone) does.
bool ActiveUnderActiveParent(const GameObject& child) {
    if (!child.ActiveSelf()) return false;
    return !child.IsBeingDestroyed() || child.ActiveInHierarchy();
}

// `object` is active in the hierarchy.
void Walk(GameObject& object, WalkState state, const CameraProjection* projection,
          std::vector<CanvasGraphic>& out) {
    // The groups fold in component order; the mask is the first RectMask2D (it has no subclasses).
    RectMask2D* mask = nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component == nullptr) continue;
        const std::type_info& type = typeid(*component);
        if (type == typeid(CanvasGroup)) {
            auto* group = static_cast<CanvasGroup*>(component);
            if (!group->IsActiveAndEnabled()) continue;
            if (group->ignoreParentGroups) {
                state.alpha = group->alpha;
                state.blocksRaycasts = group->blocksRaycasts;
            } else {
                state.alpha *= group->alpha;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (mask == nullptr && type == typeid(RectMask2D)) {
            mask = static_cast<RectMask2D*>(component);
        }
    }
    auto* rect = AsRect(object.transform());
    if (mask != nullptr && mask->IsActiveAndEnabled() && rect != nullptr) {
        const Rect screen = CanvasGraphics::ScreenRect(*rect, projection);
        state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
    if (rect != nullptr) {
        GraphicTypes& types = KnownTypes();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.GetComponentAt(i);
            Graphic* graphic = component != nullptr ? types.AsGraphic(*component) : nullptr;
            if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
            CanvasGraphic entry;
            entry.graphic = graphic;
            entry.rect = rect;
            entry.tint = Graphic::Modulate(graphic->color, graphic->StateTint());
            entry.tint.a *= state.alpha;
            entry.clipped = state.clipped;
            entry.clip = state.clip;
            entry.blocksRaycasts = state.blocksRaycasts;
            entry.depth = static_cast<int>(out.size());
            out.push_back(entry);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child != nullptr && ActiveUnderActiveParent(*child)) Walk(*child, state, projection, out);
    }
}

}  // namespace

Vector2 CanvasGraphics::ToScreen(Vector3 world, const CameraProjection* projection) {
    if (projection == nullptr) return {world.x, world.y};
    const Vector3 screen = projection->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Rect CanvasGraphics::ScreenRect(const RectTransform& rect, const CameraProjection* projection) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Vector2 lo = ToScreen(corners[0], projection);
    Vector2 hi = lo;
    for (std::size_t i = 1; i < 4; ++i) {
        const Vector2 p = ToScreen(corners[i], projection);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void CanvasGraphics::Collect(Canvas& root, const CameraProjection* projection,
                             std::vector<CanvasGraphic>& out) {
    out.clear();
    if (root.gameObject().ActiveInHierarchy()) Walk(root.gameObject(), WalkState{}, projection, out);
}

}  // namespace Velmora::Engine
