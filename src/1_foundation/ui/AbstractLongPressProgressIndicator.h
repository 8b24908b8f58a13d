#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/ui/InputModuleHandlers.h"

namespace Velmora::UI {

// Shows the progress of long presses: registered with the UI input module while enabled, it is
// told on every held frame of a building long press, and when one completes or is abandoned.
class AbstractLongPressProgressIndicator : public Engine::Component {
public:
    virtual void ShowLongPressProgress(PointerLongPressProgressEventData& progress) = 0;
    virtual void HideLongPressProgress(Engine::PointerEventData& pointer, bool completed) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Velmora::UI
