#pragma once

#include "1_foundation/ui/UIGroupManager.h"

namespace Velmora::Tutorial {

// What a lesson highlights: the screen around the mask's rectangle is shaded and the rectangle
// framed in the accent colour. It fades as a panel; the tutorial controller shows it for each step
// of its lesson. Layouts place one rectangle per element a lesson speaks of.
class TutorialMask : public Engine::ComponentOf<TutorialMask, UI::UIGroupManager> {
public:
    static constexpr float SHADE_ALPHA = 0.6f;
    static constexpr float FRAME_WIDTH = 2.0f;

    TutorialMask() { fadeDuration = 0.15f; }
    TutorialMask(const TutorialMask& _other) = default;

protected:
    void Awake() override;

private:
    bool built = false;
};

}  // namespace Velmora::Tutorial
