#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Tools {

// The camera of the stellar system scene, which also films the battlefield. The system scene
// registers it while it exists; objects that follow it read it each frame.
class StellarSystemCamera {
public:
    static Engine::Camera* Current() { return Slot().Get(); }
    static void Set(Engine::Camera* _camera) { Slot() = _camera; }
    static void Reset() { Slot().Reset(); }

private:
    static Engine::ObjectHandle<Engine::Camera>& Slot() {
        static Engine::ObjectHandle<Engine::Camera> camera;
        return camera;
    }
};

}  // namespace Velmora::Tools
