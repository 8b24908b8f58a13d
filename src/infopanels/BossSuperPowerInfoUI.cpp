/*
 * Shows a boss super power as an icon, a bold name and a description. AttachTo creates the widgets
 * on first use, then fills them from the power's definition, so one panel can be attached to one
 * power after another. The description is worded with figures from the fight configuration and the
 * difficulty, with default-constructed ones standing in where either is null.
 */
#include "infopanels/BossSuperPowerInfoUI.h"

#include "infopanels/InfoPanelDraw.h"
#include "infopanels/ModifierIconSprites.h"

#include "widgets/Palette.h"
#include "widgets/WidgetKit.h"

#include "definitions/BossSuperPowerDefinition.h"
#include "definitions/Configuration.h"
#include "definitions/CurrentRun.h"
#include "definitions/GameConfig.h"
#include "definitions/ICurrentRun.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "fight/flow/BossSuperPower.h"

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

void BossSuperPowerInfoUI::Build(float _width) {
    // The name label doubles as the mark that the widgets exist, so the width counts on the first
    // call only.
    if (bossSuperPowerName != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& icon = InfoPanelDraw::TopLeft(root, "Icon", {8, 8}, {40, 40});
    WidgetKit::Image(icon, Palette::BORDER);
    bossSuperPowerIcon = &WidgetKit::Image(WidgetKit::Fill(icon, "Sprite", 2.0f), {1, 1, 1, 1});
    // The label starts 8 past the 40-wide icon (8 + 40 + 8 = 56) and keeps 8 free on the right: a
    // width of 300 leaves it 236.
    bossSuperPowerName = &InfoPanelDraw::Label(root, "Name", {56, 8}, {_width - 64, 40}, 18.0f, Palette::TEXT);
    bossSuperPowerName->EditSettings().bold = true;
    bossSuperPowerDescription =
        &InfoPanelDraw::Label(root, "Description", {8, 60}, {_width - 16, 190}, 14.0f, Palette::TEXT);
}

void BossSuperPowerInfoUI::AttachTo(const Fight::BossSuperPower& _power) {
    Build();
    // Only the address is kept, so the power has to outlive its use here.
    bossSuperPower = &_power;
    const Fight::BossSuperPowerDefinition& definition = _power.Definition();
    bossSuperPowerName->SetText(definition.I18nName());
    // The strike's figures come from the fight tuning and the run's difficulty; outside a run (a
    // preview) the default difficulty speaks for it.
    static const DifficultyConfiguration defaultDifficulty;
    const ICurrentRun* run = CurrentRun::Get();
    const DifficultyConfiguration* difficulty = run != nullptr ? run->CurrentDifficultyConfiguration() : nullptr;
    const Configuration* configuration = GameConfig::Configuration();
    static const BossSuperPowerConfiguration defaultPowers;
    bossSuperPowerDescription->SetText(definition.I18nDescription(
        configuration != nullptr ? configuration->FightConfiguration().BossSuperPowerConfiguration() : defaultPowers,
        difficulty != nullptr ? *difficulty : defaultDifficulty));
    bossSuperPowerIcon->SetSprite(ModifierIconSprites::Get(definition.Icon()));
}

}  // namespace Velmora::InfoPanels
