/*
 * Shows a critical effect as a name with its count, a description and a layered icon. AttachTo
 * builds the widgets if needed, remembers the effect and then has RefreshIcon rebuild the icon
 * from it. The effect is held by plain pointer and read again on each RefreshIcon, so it must
 * still exist at that time.
 */
#include "6_screens/infopanels/CriticalInfoPanelUI.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/CriticalEffectTypeExtensions.h"

#include <string>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

void CriticalInfoPanelUI::Build(float _width) {
    if (nameLabel != nullptr) return;
    Engine::GameObject& root = gameObject();
    criticalImageHolder = &WidgetKit::TopLeft(root, "CriticalImageHolder", {8, 8}, {40, 40});
    nameLabel = &WidgetKit::Label(root, "Name", {56, 8}, {_width - 64, 40}, 18.0f, Palette::TEXT);
    nameLabel->EditSettings().bold = true;
    descriptionLabel =
        &WidgetKit::Label(root, "Description", {8, 56}, {_width - 16, 190}, 14.0f, Palette::TEXT);
    descriptionLabel->EditSettings().overflow = Engine::TextOverflow::Overflow;
}

void CriticalInfoPanelUI::AttachTo(const Fight::CriticalEffect& _effect) {
    Build();
    criticalEffect = &_effect;
    const int count = _effect.Battleship().GetCriticalEffectCount(_effect.Type(), _effect.Room());
    std::string name = _effect.TranslatedName();
    // A single effect keeps its bare name; three alike get " x 3" after it.
    if (count > 1) name += " x " + std::to_string(count);
    nameLabel->SetText(name);
    descriptionLabel->SetText(_effect.TranslatedDescription());
    RefreshIcon();
}

void CriticalInfoPanelUI::RefreshIcon() {
    if (criticalImageHolder == nullptr) return;
    // The count is read again after every removal, so each child has to leave the holder at once;
    // a deferred destruction would keep this loop from ending.
    while (criticalImageHolder->ChildCount() > 0)
        Engine::EngineObject::DestroyImmediate(*criticalImageHolder->GetChild(0));
    // Checked after the clearing, so with no effect the holder ends up empty.
    if (criticalEffect == nullptr) return;
    // The effect's mark: a critical-coloured badge with the kind's icon in the text colour (the
    // critical colour on its dark tint reads too faintly).
    Engine::GameObject& icon = WidgetKit::Fill(*criticalImageHolder, criticalEffect->GetIconPrefabKey());
    WidgetKit::Image(icon, Palette::Colors().CriticalColorDefault());
    // Covers all but a rim of 2: the 40 unit holder shows the critical colour around a 36 unit
    // dark square, and the icon, inset by 6, gets 28.
    WidgetKit::Image(WidgetKit::Fill(icon, "Inner", 2.0f), Palette::Colors().CriticalDarkColor());
    Widgets::IconImage::On(WidgetKit::Fill(icon, "Icon", 6.0f),
                           Fight::CriticalEffectTypeExtensions::Icon(criticalEffect->Type()), Palette::TEXT);
}

}  // namespace Velmora::InfoPanels
