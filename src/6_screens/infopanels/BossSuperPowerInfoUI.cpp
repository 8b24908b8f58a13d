/*
 * Fills a popup block with a boss's super power by building its labels and icon once, then copying
 * in the definition's texts and sprite. AttachTo runs Build first, so callers may attach without
 * building. The description is composed on each attach from the fight tuning and the run's
 * difficulty, and nothing here updates it afterwards.
 */
#include "6_screens/infopanels/BossSuperPowerInfoUI.h"

#include "6_screens/infopanels/ModifierIconSprites.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ICurrentRun.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "4_game/fight/flow/BossSuperPower.h"

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

void BossSuperPowerInfoUI::Build(float _width) {
    // The name label doubles as the built flag, so a later call returns at once and the first
    // call's width stands.
    if (bossSuperPowerName != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& icon = WidgetKit::TopLeft(root, "Icon", {8, 8}, {40, 40});
    WidgetKit::Image(icon, Palette::BORDER);
    bossSuperPowerIcon = &WidgetKit::Image(WidgetKit::Fill(icon, "Sprite", 2.0f), {1, 1, 1, 1});
    // At width 300 the label runs from 56 to 292, keeping the margin of 8 that the icon has on the
    // left.
    bossSuperPowerName = &WidgetKit::Label(root, "Name", {56, 8}, {_width - 64, 40}, 18.0f, Palette::TEXT);
    bossSuperPowerName->EditSettings().bold = true;
    bossSuperPowerDescription =
        &WidgetKit::Label(root, "Description", {8, 60}, {_width - 16, 190}, 14.0f, Palette::TEXT);
}

void BossSuperPowerInfoUI::AttachTo(const Fight::BossSuperPower& _power) {
    Build();
    bossSuperPower = &_power;
    const Fight::BossSuperPowerDefinition& definition = _power.Definition();
    bossSuperPowerName->SetText(definition.I18nName());
    // The strike's figures come from the fight tuning and the run's difficulty; outside a run (a
    // preview) the default difficulty speaks for it.
    static const DifficultyConfiguration defaultDifficulty;
    const ICurrentRun* run = CurrentRun::Get();
    // Null without a run, and also when the run has no difficulty to give.
    const DifficultyConfiguration* difficulty =
        run != nullptr ? run->CurrentDifficultyConfiguration() : nullptr;
    const Configuration* configuration = GameConfig::Configuration();
    static const BossSuperPowerConfiguration defaultPowers;
    // Tuning and difficulty fall back independently, so lacking one does not discard the other.
    bossSuperPowerDescription->SetText(definition.I18nDescription(
        configuration != nullptr ? configuration->FightConfiguration().BossSuperPowerConfiguration()
                                 : defaultPowers,
        difficulty != nullptr ? *difficulty : defaultDifficulty));
    bossSuperPowerIcon->SetSprite(ModifierIconSprites::Get(definition.Icon()));
}

}  // namespace Velmora::InfoPanels
