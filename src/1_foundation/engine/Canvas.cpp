/*
 * Keeps the enabled canvases in a shared list and, on each update, fits the root ones to the
 * screen or to their camera. For each root, placement comes first, because it sets the rectangle
 * that the rect transforms below then follow; pending layout rebuilds run once after all roots.
 * The list's version tells a root that canvases have come or gone, so that it walks its whole
 * branch again instead of only the marked parts. Point conversions and the choice of camera go by
 * the root's settings, not those of a nested canvas.
 */
#include "1_foundation/engine/Canvas.h"

#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"

#include <cmath>
#include <numbers>
#include <typeinfo>
#include <vector>

namespace Velmora::Engine {

namespace {

struct CanvasList {
    std::vector<Canvas*> items;
    std::uint64_t nextSequence = 1;
    // Moves on whenever a canvas comes or goes, which may make another a root or nested.
    std::uint64_t version = 1;
};

CanvasList& List() {
    static CanvasList list;
    return list;
}

}  // namespace

// The list slot, sequence and follow record keep their defaults: with a copied slot, Unlist would
// erase the original's entry.
Canvas::Canvas(const Canvas& other)
    : ComponentOf(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      scaleFactor(other.scaleFactor) {}

Canvas::~Canvas() {
    Unlist();
}

void Canvas::OnEnable() {
    CanvasList& list = List();
    // The slot is this canvas's index in the list, so it is taken before the push.
    slot_ = static_cast<std::ptrdiff_t>(list.items.size());
    sequence_ = list.nextSequence++;
    ++list.version;
    list.items.push_back(this);
}

void Canvas::OnDisable() {
    Unlist();
}

void Canvas::Unlist() {
    // A negative slot means not listed, which makes the second call harmless when the destructor
    // runs after OnDisable.
    if (slot_ < 0) return;
    ++List().version;
    auto& items = List().items;
    // Keep enabling order: the list is short and changes seldom.
    items.erase(items.begin() + slot_);
    // Everything behind the gap moved down by one, so the stored slots have to move with it.
    for (std::size_t i = static_cast<std::size_t>(slot_); i < items.size(); ++i) {
        items[i]->slot_ = static_cast<std::ptrdiff_t>(i);
    }
    slot_ = -1;
}

std::span<Canvas* const> Canvas::AllCanvases() {
    // The span views the live list, so it must not be kept across a canvas being enabled or
    // disabled.
    return List().items;
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* at = gameObject().Parent(); at != nullptr; at = at->Parent()) {
        // Disabled or inactive canvases above do not count, so switching a parent canvas off can
        // turn this one into a root.
        if (Canvas* c = at->GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* at = gameObject().Parent(); at != nullptr; at = at->Parent()) {
        if (Canvas* c = at->GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) root = c;
    }
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Canvas::IsOverlay() {
    Canvas* root = RootCanvas();
    return root->renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
           (root->renderMode == CanvasRenderMode::ScreenSpaceCamera && root->worldCamera.Get() == nullptr);
}

const Camera* Canvas::EventCamera() {
    if (IsOverlay()) return nullptr;
    Canvas* root = RootCanvas();
    if (Camera* camera = root->worldCamera.Get()) return camera;
    return Camera::Main();
}

Vector2 Canvas::WorldToScreen(Vector3 world) {
    const Camera* camera = EventCamera();
    // Overlay space has one world unit per pixel, so x and y are already the answer. A world
    // canvas also ends up here when there is no main camera.
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool Canvas::ScreenToWorld(Vector2 screen, Vector3 planePoint, Vector3 planeNormal, Vector3& world) {
    const Camera* camera = EventCamera();
    // Overlays are tested for by themselves because a null camera can also mean a world canvas
    // without a main camera, which has no ray to cast.
    if (IsOverlay()) {
        // Overlay space is screen pixels: the plane seen straight on.
        const Vector3 origin{screen.x, screen.y, planePoint.z - 1000.0f};
        const float along = Vector3::Dot(planeNormal, Vector3::Forward());
        if (std::fabs(along) < 1e-6f) return false;
        // For a plane at z = 0 facing along z, screen point (300, 200) starts at z = -1000, gets t
        // = 1000 and lands on (300, 200, 0). The sign of t is not checked here, so a tilted plane
        // is hit on either side of the start.
        const float t = Vector3::Dot(planeNormal, planePoint - origin) / along;
        world = origin + Vector3::Forward() * t;
        return true;
    }
    if (camera == nullptr) return false;
    const Ray ray = camera->ScreenPointToRay(screen);
    const float along = Vector3::Dot(planeNormal, ray.direction);
    // A ray almost parallel to the plane would divide by nearly zero, so it counts as a miss.
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Vector3::Dot(planeNormal, planePoint - ray.origin) / along;
    // A negative t puts the plane behind the start of the ray, where the camera does not look.
    if (t < 0.0f) return false;
    world = ray.GetPoint(t);
    return true;
}

void Canvas::Place(int screenWidth, int screenHeight) {
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>();
        scaler != nullptr && scaler->IsActiveAndEnabled()) {
        scaleFactor =
            scaler->ComputeScaleFactor(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    // Both branches below divide by the scale factor; the negated test also replaces NaN, which a
    // plain "<= 0" would let through.
    if (!(scaleFactor > 0.0f)) scaleFactor = 1.0f;
    RectTransform* rect = GetRectTransform();
    // A world canvas keeps the rectangle it was given; only its scale factor has been updated by
    // now.
    if (rect == nullptr || renderMode == CanvasRenderMode::WorldSpace) return;
    Camera* camera = worldCamera.Get();
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay || camera == nullptr) {
        // Size and scale cancel out: a 1920x1080 screen at factor 1.5 gets a 1280x720 rectangle
        // scaled by 1.5, centred on (960, 540), so it covers the screen exactly while its children
        // lay out in 1280x720 units.
        rect->SetSizeDelta(
            {static_cast<float>(screenWidth) / scaleFactor, static_cast<float>(screenHeight) / scaleFactor});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetPosition(
            {static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f, 0.0f});
        rect->SetRotation(Quaternion{});
        rect->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
        return;
    }
    const CameraProjection projection = camera->Projection(screenWidth, screenHeight);
    const float height = projection.pixelHeight > 0.0f ? projection.pixelHeight : 1.0f;
    // The height of the camera's view in world units, at the canvas plane for a perspective
    // camera.
    const float worldHeight =
        camera->orthographic ? 2.0f * camera->orthographicSize
                             : 2.0f * planeDistance *
                                   std::tan(camera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float unitsPerPixel = worldHeight / height;
    rect->SetSizeDelta({projection.pixelWidth / scaleFactor, projection.pixelHeight / scaleFactor});
    rect->SetPivot({0.5f, 0.5f});
    const Transform& eye = camera->transform();
    rect->SetRotation(eye.Rotation());
    rect->SetPosition(eye.Position() + eye.Forward() * planeDistance);
    // With an orthographic size of 5 on 1000 pixels, a pixel is 0.01 units. At factor 2 the
    // rectangle is 500 high and scaled by 0.02, which gives the 10 units the view is high.
    const float s = unitsPerPixel * scaleFactor;
    rect->SetLocalScale({s, s, s});
}

namespace {

// Rect transforms have no subclasses: comparing the dynamic type is enough, and much cheaper than
// a cast on a walk made over every canvas every frame.
RectTransform* AsRect(Transform& transform) {
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

// Parents first, so each child follows its parent's final rectangle. A child follows when what it
// hangs on changed (its own layout mark, or `force`: its parent's rectangle may have changed, and
// then so may its own); a branch with no mark in it has nothing to follow and is skipped.
void FollowParents(GameObject& object, bool force) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child == nullptr) continue;
        Transform& transform = child->transform();
        const bool changed = force || transform.LayoutChangedHere();
        // A child with marks only further down is walked through without following its own parent.
        if (!changed && !transform.LayoutChangedBelow()) continue;
        transform.ClearLayoutMarks();
        if (changed) {
            if (RectTransform* rect = AsRect(transform)) rect->FollowParent();
        }
        // Passing on whether this child changed makes its whole subtree follow, even through a
        // plain transform that has no rectangle of its own.
        FollowParents(*child, changed);
    }
}

}  // namespace

void Canvas::FollowLayout() {
    Transform& root = transform();
    const RectTransform* rect = AsRect(root);
    const Rect now = rect != nullptr ? rect->GetRect() : Rect{};
    const std::uint64_t version = List().version;
    // Everything below follows when the root's rectangle moved, or when this canvas was not the
    // root its branch was walked from last time.
    const bool force = root.LayoutChangedHere() || followedAt_ != version || !(now == followedRect_);
    if (force || root.LayoutChangedBelow()) {
        root.ClearLayoutMarks();
        FollowParents(gameObject(), force);
    }
    followedRect_ = now;
    followedAt_ = version;
}

void Canvas::UpdateCanvases(int screenWidth, int screenHeight) {
    for (Canvas* canvas : AllCanvases()) {
        // Nested canvases are reached by the walk from their root, which treats them like other
        // children.
        if (!canvas->IsRootCanvas()) continue;
        canvas->Place(screenWidth, screenHeight);
        canvas->FollowLayout();
    }
    LayoutRebuilder::RebuildPending();
}

void Canvas::UpdateCanvases() {
    UpdateCanvases(Device::ScreenWidth(), Device::ScreenHeight());
}

void Canvas::Read(FieldReader& fields) {
    int mode = 0;
    // Numbers outside 0 to 2 name no mode and fall back to overlay, so the enum never holds a
    // value that the comparisons elsewhere do not expect.
    if (fields.Read("renderMode", mode)) {
        renderMode = mode >= 0 && mode <= 2 ? static_cast<CanvasRenderMode>(mode)
                                            : CanvasRenderMode::ScreenSpaceOverlay;
    }
    fields.Read("planeDistance", planeDistance);
    fields.Read("sortingLayer", sortingLayerName);
    fields.Read("sortingOrder", sortingOrder);
}

}  // namespace Velmora::Engine
