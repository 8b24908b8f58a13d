/*
 * Builds a gauge of back, fill and label on first use and writes one fraction to both the fill and
 * the label.
 */
#include "6_screens/infopanels/SkillComputingProgressBar.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <string>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

// SetValue calls this each time; the set pointer marks the parts as built, so they are not created
// twice.
void SkillComputingProgressBar::Build() {
    if (progressBar != nullptr) return;
    WidgetKit::Image(WidgetKit::Fill(gameObject(), "Back"), Palette::BORDER);
    progressBar = &WidgetKit::Image(WidgetKit::Fill(gameObject(), "Fill", 1.0f), Palette::ACCENT);
    progressBar->type = Engine::UIImage::Type::Filled;
    percentageText = &WidgetKit::Text(WidgetKit::Fill(gameObject(), "Percentage"), "", 14.0f, Palette::TEXT);
}

// The fill keeps the exact fraction while the label drops the rest: 0.425 fills 42.5% and reads
// "42%". The label is not clamped, so 1.25 would read "125%".
void SkillComputingProgressBar::SetValue(float _percent) {
    Build();
    progressBar->fillAmount = _percent;
    percentageText->SetText(std::to_string(static_cast<int>(_percent * 100.0f)) + "%");
}

}  // namespace Velmora::InfoPanels
