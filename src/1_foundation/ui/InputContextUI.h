#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include <vector>

namespace Velmora::UI {

class InputContext;

// A UI group (a command bar, a row of control hints) shown while one of its linked input contexts
// listens and hidden otherwise, optionally also while the listener inherits a reaction from one of
// them. It fades its canvas group on real time, so it works while the game is paused.
class InputContextUI : public Engine::ComponentOf<InputContextUI> {
public:
    InputContextUI() = default;
    // A copy takes the settings and links only.
    InputContextUI(const InputContextUI& other);
    ~InputContextUI() override;

    Engine::ObjectHandle<Engine::CanvasGroup> canvasGroup;
    float apparitionDelay = 0.0f;
    float disparitionDelay = 0.0f;
    float apparitionDuration = 0.25f;
    std::vector<Engine::ObjectHandle<InputContext>> linkedInputContexts;
    bool reactionInheritanceSuffice = false;
    bool alwaysActive = false;

    bool CanSmoothToggle() const { return canvasGroup.Get() != nullptr; }
    virtual bool ShouldBeActive() const;
    void AddLinkedInputContexts(InputContext* context);
    void RefreshActiveState();
    void Show();
    void Hide();
    void OnListeningInputContextChangedCb();

    // "apparitionDelay", "disparitionDelay", "apparitionDuration", "reactionInheritanceSuffice",
    // "alwaysActive"; the canvas group and the contexts are wired by the screen.
    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void KillTweens();

    Engine::SequenceHandle toggleSequence_;
    Engine::TweenHandle showTween_;
    Engine::Subscription listening_;
};

}  // namespace Velmora::UI
