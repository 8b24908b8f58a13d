#pragma once

#include "1_foundation/engine/PointerInputModule.h"

#include <string>

namespace Velmora::Engine {

// The default input module, so screens work on their own: the mouse and touches through the
// pointer steps, navigation from the device axes "Horizontal" and "Vertical" (first move at
// once, a repeat after `repeatDelay`, then `inputActionsPerSecond`; dead zone 0.6), submit on
// Return or Space, cancel on Escape. The game's own module replaces it on its screens.
class StandaloneInputModule : public ComponentOf<StandaloneInputModule, PointerInputModule> {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;

    void Process() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void UpdateModule() override;

    void Read(FieldReader& fields) override;

protected:
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    Vector2 GetRawMoveVector() const;

private:
    float prevActionTime_ = 0.0f;
    Vector2 lastMoveVector_;
    int consecutiveMoveCount_ = 0;
    Vector2 lastMousePosition_;
    Vector2 mousePosition_;
};

}  // namespace Velmora::Engine
