#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Event.h"

namespace Velmora::Tools {

// Watches how the device is held and announces turns to the orientations the scene supports.
// Turns to face up, face down or an unknown orientation are recorded but not announced, so
// coming back to the earlier orientation is announced again.
class DeviceOrientationManager : public Engine::ComponentOf<DeviceOrientationManager> {
public:
    bool supportsPortrait = false;
    bool supportsLandscape = false;
    Engine::DeviceOrientation currentOrientation = Engine::DeviceOrientation::Unknown;

    // Shared by every instance; raised with the new orientation.
    static Engine::Event<Engine::DeviceOrientation>& OrientationChanged();
    // The orientation the platform reports now.
    static Engine::DeviceOrientation DeviceOrientation();
    // Drops every subscriber of OrientationChanged (tests).
    static void Reset();

    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora::Tools
