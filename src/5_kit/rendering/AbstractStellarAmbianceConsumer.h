#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/SequenceHandle.h"

namespace Velmora::Space {
class StellarObjectAmbianceDefinition;
class SunAmbianceDefinition;
class SystemAmbianceDefinition;
}  // namespace Velmora::Space

namespace Velmora::Rendering {

// What reacts to the look of the star system shown behind the glass: the stellar system hands
// every consumer it lists the system and sun ambiance (at once, or blended while a jump plays)
// and the current point of interest's look. Each consumer keeps at most one blend, killed by the
// next ambiance and when the consumer goes.
class AbstractStellarAmbianceConsumer : public Engine::Component {
public:
    virtual void ApplyStellarLightAmbiance(const Space::SystemAmbianceDefinition* _system,
                                           const Space::SunAmbianceDefinition* _sun, bool _immediate) = 0;
    virtual void ApplyPoiStyle(const Space::StellarObjectAmbianceDefinition* _look, bool _immediate) = 0;

protected:
    void OnDestroy() override { ClearAmbianceTransitionSequence(); }
    // Kills the running blend, if any.
    void ClearAmbianceTransitionSequence() {
        if (ambianceTransitionSequence.IsActive()) ambianceTransitionSequence.Kill();
        ambianceTransitionSequence = {};
    }

    Engine::SequenceHandle ambianceTransitionSequence;
};

}  // namespace Velmora::Rendering
