#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Fight {

// Makes its object follow the stellar system camera: each frame it takes that camera's world
// position and rotation. Nothing moves while there is no system camera.
class SystemCameraMatcher : public Engine::ComponentOf<SystemCameraMatcher> {
public:
    void Match();

protected:
    void LateUpdate() override { Match(); }
};

}  // namespace Velmora::Fight
