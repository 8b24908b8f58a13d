/*
 * Sets up a canvas once, in Start; changing the fields afterwards does not reach the canvas. The
 * camera is looked up on first demand and kept in a handle, so CanvasCamera searches again once
 * the cached camera is gone.
 */
#include "1_foundation/ui/CanvasCameraSetter.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::UI {

void CanvasCameraSetter::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("cameraTag", cameraTag);
    fields.Read("planeDistance", planeDistance);
    fields.Read("renderMode", renderMode);
}

Engine::Camera* CanvasCameraSetter::CanvasCamera() {
    if (Engine::Camera* cached = canvasCamera.Get()) return cached;
    Engine::Camera* found = cameraTag.empty() ? nullptr : Engine::Camera::FindWithTag(cameraTag);
    if (found == nullptr) {
        // An empty tag goes to the main camera without a report; only a named tag that matches
        // nothing is reported.
        if (!cameraTag.empty())
            Engine::PlatformLog::Assert("Unable to find camera " + cameraTag +
                                        " this=" + gameObject().Name());
        found = Engine::Camera::Main();
    }
    canvasCamera = found;
    return found;
}

void CanvasCameraSetter::Start() {
    Engine::Canvas* target = canvas.Get();
    // An assigned canvas wins over the one on the own object.
    if (target == nullptr) target = gameObject().GetComponent<Engine::Canvas>();
    if (target == nullptr) return;
    target->renderMode = static_cast<Engine::CanvasRenderMode>(renderMode);
    target->worldCamera = CanvasCamera();
    target->planeDistance = planeDistance;
}

}  // namespace Velmora::UI
