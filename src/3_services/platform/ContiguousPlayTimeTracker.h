#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/DateTime.h"

namespace Velmora::Platform {

// Measures uninterrupted play: from the object's waking, or the last return from a pause.
class ContiguousPlayTimeTracker : public Engine::ComponentOf<ContiguousPlayTimeTracker> {
public:
    void ResetContiguousPlayTime();
    Engine::DateTime::Ticks GetTimeSpanSinceGameStartOrLastUnpause() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::DateTime start = Engine::DateTime::UtcNow();
};

}  // namespace Velmora::Platform
