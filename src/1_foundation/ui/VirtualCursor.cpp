/*
 * Keeps one process-wide cursor and converts between its local position under the canvas, with the
 * origin at the centre, and screen pixels. Awake claims the shared handle and the destructor gives
 * it back, while the position methods all take their range from HalfCanvasSize, which relies on
 * the canvas lookup. SetUseVirtualCursor has to run before a cursor awakes, because the flag is
 * read only there.
 */
#include "1_foundation/ui/VirtualCursor.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Tools {

namespace {

Engine::ObjectHandle<VirtualCursor>& Known() {
    static Engine::ObjectHandle<VirtualCursor> instance;
    return instance;
}

bool& UseVirtualCursor() {
    static bool use = false;
    return use;
}

constexpr float kEpsilon = 1e-6f;

}  // namespace

VirtualCursor::~VirtualCursor() {
    // A duplicate that Awake turned away is destroyed too, so only the registered cursor may clear
    // the handle.
    if (Known().Get() == this) Known().Reset();
}

VirtualCursor* VirtualCursor::Instance() {
    return Known().Get();
}

void VirtualCursor::SetUseVirtualCursor(bool use) {
    UseVirtualCursor() = use;
}

void VirtualCursor::Read(Engine::FieldReader& fields) {
    fields.Read("canvasRelativeMoveSpeed", canvasRelativeMoveSpeed);
}

void VirtualCursor::Awake() {
    gameObject().SetActive(UseVirtualCursor());
    if (VirtualCursor* known = Known().Get(); known != nullptr && known != this) {
        // Returning before the assignment below keeps the first cursor registered.
        Destroy(gameObject());
        return;
    }
    Known() = Engine::ObjectHandle<VirtualCursor>(this);
}

Engine::RectTransform* VirtualCursor::RectTransformOf() const {
    return dynamic_cast<Engine::RectTransform*>(&transform());
}

Engine::RectTransform* VirtualCursor::ParentCanvasTransform() const {
    // The nearest ancestor with a Canvas is cached while its handle resolves; the search starts at
    // the parent, not at this object. If none is found, the next call searches again.
    if (parentCanvas_.Get() == nullptr) {
        for (Engine::GameObject* at = gameObject().Parent(); at != nullptr; at = at->Parent()) {
            if (at->GetComponent<Engine::Canvas>() != nullptr) {
                parentCanvas_ = Engine::ObjectHandle<Engine::GameObject>(at);
                break;
            }
        }
    }
    Engine::GameObject* canvas = parentCanvas_.Get();
    return canvas != nullptr ? dynamic_cast<Engine::RectTransform*>(&canvas->transform()) : nullptr;
}

Engine::Vector2 VirtualCursor::HalfCanvasSize() const {
    const Engine::RectTransform* canvas = ParentCanvasTransform();
    if (canvas == nullptr) return {};
    const Engine::Rect rect = canvas->GetRect();
    return {rect.width * 0.5f, rect.height * 0.5f};
}

Engine::Vector2 VirtualCursor::Position() const {
    const Engine::Vector2 half = HalfCanvasSize();
    const Engine::Vector3 local = transform().LocalPosition();
    const float w = half.x * 2.0f;
    const float h = half.y * 2.0f;
    if (w <= 0.0f || h <= 0.0f) return {};
    // Shifts the centred origin to the corner, then scales. On a canvas 800 wide and a screen 1600
    // wide, local x 100 gives (100 + 400) * 1600 / 800 = 1000.
    return {(local.x + half.x) * static_cast<float>(Engine::Screen::Width()) / w,
            (local.y + half.y) * static_cast<float>(Engine::Screen::Height()) / h};
}

void VirtualCursor::SetPosition(Engine::Vector2 screen) {
    const Engine::Vector2 half = HalfCanvasSize();
    const auto sw = static_cast<float>(Engine::Screen::Width());
    const auto sh = static_cast<float>(Engine::Screen::Height());
    if (sw <= 0.0f || sh <= 0.0f) return;
    // The inverse of Position: 1000 * 800 / 1600 - 400 = 100. Pixels beyond the screen end at the
    // canvas edge, and without a canvas both halves are zero, which puts the cursor at the local
    // origin.
    const float x = std::clamp(screen.x * (half.x * 2.0f) / sw - half.x, -half.x, half.x);
    const float y = std::clamp(screen.y * (half.y * 2.0f) / sh - half.y, -half.y, half.y);
    transform().SetLocalPosition({x, y, 0.0f});
}

void VirtualCursor::UpdatePositionDelta(Engine::Vector2 delta) {
    if (std::fabs(delta.x) < kEpsilon && std::fabs(delta.y) < kEpsilon) return;
    const Engine::Vector2 half = HalfCanvasSize();
    // In canvas units, not pixels: at speed 400, a full axis over a 0.02 s frame moves 8 units.
    const float step = canvasRelativeMoveSpeed * Engine::Time::UnscaledDeltaTime();
    Engine::Vector3 local = transform().LocalPosition();
    local.x = std::clamp(local.x + delta.x * step, -half.x, half.x);
    local.y = std::clamp(local.y + delta.y * step, -half.y, half.y);
    transform().SetLocalPosition(local);
}

}  // namespace Velmora::Tools
