#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::UI {

// Puts a canvas in front of the camera with a tag when it starts (the main camera when no camera
// has the tag, with a report), at a plane distance and in a render mode.
class CanvasCameraSetter : public Engine::ComponentOf<CanvasCameraSetter> {
public:
    Engine::ObjectHandle<Engine::Canvas> canvas;
    std::string cameraTag = "MainCamera";
    float planeDistance = 100.0f;
    int renderMode = 1;

    // The cached camera while it lives; else the tagged one; else the main camera.
    Engine::Camera* CanvasCamera();

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    Engine::ObjectHandle<Engine::Camera> canvasCamera;
};

}  // namespace Velmora::UI
