#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"

#include <vector>

namespace Velmora::UI {

// Fades canvas groups in while its control is selected (after `apparitionDelay`) and out when it
// is deselected, on real time. The most recent call wins: each one cancels the fade and the
// pending show under way.
class SelectableListenerUI : public Engine::ComponentOf<SelectableListenerUI>,
                             public Engine::ISelectHandler,
                             public Engine::IDeselectHandler {
public:
    SelectableListenerUI() = default;
    // A copy takes the settings and groups only.
    SelectableListenerUI(const SelectableListenerUI& other);
    ~SelectableListenerUI() override;

    std::vector<Engine::ObjectHandle<Engine::CanvasGroup>> canvasGroups;
    float apparitionDelay = 0.0f;
    // 0 or less shows at once and also makes hiding instant.
    float apparitionDuration = 0.25f;
    // Exactly -1: the same as `apparitionDuration`.
    float disparitionDuration = -1.0f;
    bool cleanSequenceUponDestroy = true;

    void ShowWithDelay();
    void Show();
    void Hide(bool forceInstant);

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;

    bool HasPendingShow() const { return showTween_.IsActive(); }

    // "apparitionDelay", "apparitionDuration", "disparitionDuration", "cleanSequenceUponDestroy".
    void Read(Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    void Cancel();

    Engine::SequenceHandle toggleSequence_;
    Engine::TweenHandle showTween_;
};

}  // namespace Velmora::UI
