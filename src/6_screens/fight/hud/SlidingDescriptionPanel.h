#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/SequenceHandle.h"

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Fight {

// A description panel that slides and fades in from a little below its resting height and out a
// little above it, on real time. A hide stops a show still running and fades from where it got to;
// an instant hide leaves nothing running that could bring the panel back.
class SlidingDescriptionPanel : public Engine::Component {
public:
    SlidingDescriptionPanel() = default;
    SlidingDescriptionPanel(const SlidingDescriptionPanel& _other) : Component(_other) {}
    ~SlidingDescriptionPanel() override;

    void Show();
    void Hide() { Hide(false); }
    void Hide(bool _instant);

    // The fading group on the panel's object.
    UI::UIGroupManager& Container();
    float PositionY() const;
    bool Animating() const { return apparitionSequence.IsActive(); }

protected:
    // The vertical anchored position the panel rests at when shown.
    virtual float RestingY() = 0;
    void OnDestroy() override;

private:
    void SetPositionY(float _y);

    Engine::SequenceHandle apparitionSequence;
    UI::UIGroupManager* container = nullptr;
};

}  // namespace Velmora::Fight
