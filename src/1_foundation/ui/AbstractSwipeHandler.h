#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/ui/InputModuleHandlers.h"

namespace Velmora::UI {

// A scene component that gets the swipes the UI input module recognises, in the directions its
// strategy accepts, while it is enabled.
class AbstractSwipeHandler : public Engine::Component, public ISwipeHandler {
public:
    SwipeDetection detectionStrategy = SwipeDetection::All;

    SwipeDetection DetectionStrategy() const override { return detectionStrategy; }
    bool IsSwipeHandlerActive() const override { return IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Velmora::UI
