/*
 * Guards the shared light selection with a frame stamp, so the first call in a frame fills the
 * arrays and later ones return.
 */
#include "5_kit/rendering/FakeLightConsumerProxy.h"

#include "1_foundation/engine/Time.h"

namespace Velmora::Rendering {

void FakeLightConsumerProxy::UpdateLights() {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (lastUpdateFrame == frame) return;
    lastUpdateFrame = frame;
    lightCount =
        FillBuffers(lightPositionsAndTypes, lightAttenuationsOrDirections, lightColorsAndIntensities, true);
}

}  // namespace Velmora::Rendering
