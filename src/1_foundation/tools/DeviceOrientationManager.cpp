/*
 * Polls the device orientation on each Update and raises a shared event when it has changed to a
 * supported one. Start records the orientation found at that moment, so only later changes are
 * announced.
 */
#include "1_foundation/tools/DeviceOrientationManager.h"

#include "1_foundation/engine/FieldReader.h"

namespace Velmora::Tools {

using Orientation = Engine::DeviceOrientation;

Engine::Event<Orientation>& DeviceOrientationManager::OrientationChanged() {
    // With several instances alive, each one that sees a supported turn raises this same event, so
    // a subscriber may hear of one turn more than once.
    static Engine::Event<Orientation> event;
    return event;
}

Orientation DeviceOrientationManager::DeviceOrientation() {
    return Engine::Device::Orientation();
}

void DeviceOrientationManager::Reset() {
    OrientationChanged().Clear();
}

void DeviceOrientationManager::Read(Engine::FieldReader& fields) {
    fields.Read("supportsPortrait", supportsPortrait);
    fields.Read("supportsLandscape", supportsLandscape);
}

void DeviceOrientationManager::Start() {
    currentOrientation = DeviceOrientation();
}

void DeviceOrientationManager::Update() {
    const Orientation orientation = DeviceOrientation();
    if (orientation == currentOrientation) return;
    // Stored before the support check, so an unsupported turn is not examined again on the next
    // Update.
    currentOrientation = orientation;
    const bool landscape =
        orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
    const bool portrait =
        orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
    if ((landscape && supportsLandscape) || (portrait && supportsPortrait))
        OrientationChanged().Raise(orientation);
}

}  // namespace Velmora::Tools
