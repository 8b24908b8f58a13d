/*
 * Holds a camera's settings, turns them into the projection for a given target size, and keeps a
 * list of the enabled cameras. Enabling adds a camera to that list; disabling or destroying
 * removes it. Lookups by tag and the full listing read the same list, so a disabled camera is not
 * found.
 */
#include "1_foundation/engine/Camera.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>
#include <vector>

namespace Velmora::Engine {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialized.
// The pointers are not owned.
std::vector<Camera*>& List() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// Copies field by field, so a new setting must be added here to reach copies. The copy is not
// listed until its own OnEnable runs.
Camera::Camera(const Camera& other)
    : ComponentOf<Camera>(other),
      tag(other.tag),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      rect(other.rect),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      cullingMask(other.cullingMask),
      postProcess(other.postProcess) {}

// The list holds raw pointers, so a camera must leave it before it dies. After OnDisable this
// finds nothing to remove and does no harm.
Camera::~Camera() {
    Unlist();
}

CameraProjection Camera::Projection(int screenWidth, int screenHeight) const {
    CameraProjection p;
    p.position = transform().Position();
    p.rotation = transform().Rotation();
    p.orthographic = orthographic;
    p.orthographicSize = orthographicSize;
    // Keeps the angle strictly between 0 and 180 degrees, where a perspective view is defined.
    p.fieldOfView = std::clamp(fieldOfView, 0.01f, 179.0f);
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    const float w = static_cast<float>(std::max(screenWidth, 0));
    const float h = static_cast<float>(std::max(screenHeight, 0));
    // The rectangle is kept inside the screen, as a viewport past its edges cannot be drawn.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Clamps the far edges and not the width: x = -0.25 with width 1 becomes 0 to 0.75, so 600
    // pixels of an 800 pixel screen.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    p.pixelX = x0 * w;
    p.pixelY = y0 * h;
    // A negative width in the rectangle would put x1 before x0; the result is then an empty
    // viewport.
    p.pixelWidth = std::max(x1 - x0, 0.0f) * w;
    p.pixelHeight = std::max(y1 - y0, 0.0f) * h;
    return p;
}

CameraProjection Camera::Projection() const {
    // A camera with a target texture takes its pixel size from the texture, not the screen.
    if (targetTexture) return Projection(targetTexture->Width(), targetTexture->Height());
    return Projection(Screen::Width(), Screen::Height());
}

bool Camera::Shows(int layer) const {
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined, so such layers
    // are simply not shown. Layer 3 tests bit value 8.
    if (layer < 0 || layer > 31) return false;
    return (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

// A view of the live list: enabling or disabling a camera while walking it can invalidate the
// span.
std::span<Camera* const> Camera::AllCameras() {
    return List();
}

// When several enabled cameras share a tag, the one enabled first wins.
Camera* Camera::FindWithTag(std::string_view wanted) {
    for (Camera* c : List()) {
        if (c->tag == wanted) return c;
    }
    return nullptr;
}

void Camera::Read(FieldReader& fields) {
    fields.Read("tag", tag);
    fields.Read("orthographic", orthographic);
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("fieldOfView", fieldOfView);
    fields.Read("nearClipPlane", nearClipPlane);
    fields.Read("farClipPlane", farClipPlane);
    fields.Read("depth", depth);
    RenderFields::ReadViewport(fields, "rect", rect);
    std::string clear;
    // An unknown word is reported and leaves the current flags as they were.
    if (fields.Read("clearFlags", clear)) {
        if (clear == "SolidColor")
            clearFlags = CameraClearFlags::SolidColor;
        else if (clear == "Nothing")
            clearFlags = CameraClearFlags::Nothing;
        else
            fields.Report("field \"clearFlags\" should be \"SolidColor\" or \"Nothing\", not \"" + clear +
                          "\"");
    }
    RenderFields::ReadColor(fields, "backgroundColor", backgroundColor);
    int mask = 0;
    // Read as a signed number, so -1 becomes 0xFFFFFFFF, which shows all 32 layers.
    if (fields.Read("cullingMask", mask)) cullingMask = static_cast<std::uint32_t>(mask);
}

void Camera::OnEnable() {
    auto& list = List();
    // The search keeps a camera from being listed twice if it is enabled again without a disable
    // between.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    Unlist();
}

void Camera::Unlist() {
    std::erase(List(), this);
}

}  // namespace Velmora::Engine
