/*
 * Shows progress as a filled bar with a whole percentage over it. SetValue builds the widgets on
 * its first call, so no separate set-up is needed.
 */
#include "infopanels/SkillComputingProgressBar.h"

#include "fight/hud/HudColors.h"
#include "fight/hud/HudDraw.h"

#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <string>

namespace Velmora::InfoPanels {

using Fight::HudColors;
using Fight::HudDraw;

void SkillComputingProgressBar::Build() {
    if (progressBar != nullptr) return;
    HudDraw::Image(HudDraw::Fill(gameObject(), "Back"), HudColors::Border());
    progressBar = &HudDraw::Image(HudDraw::Fill(gameObject(), "Fill", 1.0f), HudColors::Accent());
    progressBar->type = Engine::UIImage::Type::Filled;
    percentageText = &HudDraw::Text(HudDraw::Fill(gameObject(), "Percentage"), "", 14.0f, HudColors::Text());
}

void SkillComputingProgressBar::SetValue(float _percent) {
    Build();
    // Despite its name the value is a fraction, 1 being full. The cast cuts the decimals off:
    // 0.756 gives 75.6 and shows "75%".
    progressBar->fillAmount = _percent;
    percentageText->SetText(std::to_string(static_cast<int>(_percent * 100.0f)) + "%");
}

}  // namespace Velmora::InfoPanels
