#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::InfoPanels {

// A progress gauge with its percentage, fed a fraction by whatever the screen binds to it.
class SkillComputingProgressBar : public Engine::ComponentOf<SkillComputingProgressBar> {
public:
    SkillComputingProgressBar() = default;
    SkillComputingProgressBar(const SkillComputingProgressBar& _other) : ComponentOf(_other) {}

    // Draws the gauge and its label under the object (once).
    void Build();
    // `_percent` from 0 to 1; the label shows whole percents cut toward zero (0.999 shows 99%).
    void SetValue(float _percent);

    Engine::UIImage* ProgressBar() const { return progressBar; }
    Engine::UIText* PercentageText() const { return percentageText; }

private:
    Engine::UIImage* progressBar = nullptr;
    Engine::UIText* percentageText = nullptr;
};

}  // namespace Velmora::InfoPanels
