/*
 * Fills the info popup's block from one system and answers whether its description needs more
 * room. Build lays out the widgets once, AttachTo calls it and then writes the system's data into
 * them, and IsNeedingBigContainer measures the text that AttachTo left in the description label.
 * The widget pointers are the shared state and stay null until the first Build.
 */
#include "6_screens/infopanels/AuxiliarySystemInfoUI.h"

#include "6_screens/infopanels/ModifierIconSprites.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/IAuxiliarySystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

void AuxiliarySystemInfoUI::Build(float _width) {
    // A set auxSysName marks the block as built, so the width of a later call is ignored; a width
    // other than the default has to be given before the first AttachTo.
    if (auxSysName != nullptr) return;
    Engine::GameObject& root = gameObject();
    mutatorBackground = &WidgetKit::Fill(root, "MutatorBackground", 1.0f);
    WidgetKit::Image(*mutatorBackground, Palette::WithAlpha(Palette::ACCENT, 0.12f));
    mutatorBackground->SetActive(false);
    Engine::GameObject& icon = WidgetKit::TopLeft(root, "Icon", {8, 8}, {40, 40});
    WidgetKit::Image(icon, Palette::BORDER);
    auxSysIcon = &WidgetKit::Image(WidgetKit::Fill(icon, "Sprite", 2.0f), {1, 1, 1, 1});
    // Text starts at 56, the icon's 8 + 40 plus a gap of 8, and ends 8 short of the right edge: at
    // width 300 the label is 236 wide and stops at 292.
    auxSysName = &WidgetKit::Label(root, "Name", {56, 8}, {_width - 64, 22}, 18.0f, Palette::TEXT);
    auxSysName->EditSettings().bold = true;
    auxSysType = &WidgetKit::Label(root, "Type", {56, 32}, {_width - 64, 18}, 14.0f, Palette::SECONDARY);
    auxSysDescription =
        &WidgetKit::Label(root, "Description", {8, 60}, {_width - 16, 190}, 14.0f, Palette::TEXT);
    auxSysDescription->EditSettings().overflow = Engine::TextOverflow::Overflow;
}

void AuxiliarySystemInfoUI::AttachTo(const PlayerStatus::IAuxiliarySystem& _system) {
    Build();
    auxSystem = &_system;
    auxSysName->SetText(_system.I18nName());
    auxSysDescription->SetText(_system.I18nDescription());
    const AuxiliarySystemDefinition* definition = _system.GetDefinition();
    // Without a definition the sprite is cleared, so a reused block does not keep the previous
    // system's icon.
    auxSysIcon->SetSprite(definition != nullptr ? ModifierIconSprites::Get(definition->Icon()) : nullptr);
    const bool mutator = _system.IsMutator();
    auxSysType->SetText(Tools::Internationalization::i18n::t(mutator ? "velx.unit.mutator.label"
                                                                     : "velx.unit.auxiliary.label"));
    mutatorBackground->SetActive(mutator);
}

bool AuxiliarySystemInfoUI::IsNeedingBigContainer() const {
    if (auxSysDescription == nullptr) return false;
    // Measuring works on a copy of the settings, so the label itself is left as it is.
    Engine::TextSettings settings = auxSysDescription->Settings();
    settings.width = WidgetKit::RectOf(auxSysDescription->gameObject()).GetRect().width;
    settings.height = 0.0f;
    const Engine::TextLayout layout = Engine::TextEngine::Layout(auxSysDescription->Text(), settings);
    // The limit itself still fits: with 10, ten wrapped lines give false and eleven give true.
    return static_cast<int>(layout.lines.size()) > maxDescriptionLineForSmallContainer;
}

}  // namespace Velmora::InfoPanels
