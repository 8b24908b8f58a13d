/*
 * Builds one row of an upgrade list, sizes it to its title and drives its hover state. Create
 * makes the objects, then LoadData fills them and settles the height that the list can read back
 * through Height. Pointer, click and pad events lead to Select or Deselect, which raise the hover
 * event and then call SetHovered. That method fades the background and fills the description
 * panel, whose handles Create leaves empty. The row keeps a plain pointer to its upgrade, so the
 * upgrade has to outlive the row or be replaced by another LoadData.
 */
#include "6_screens/infopanels/InitialUpgradeItemUI.h"

#include "6_screens/infopanels/upgrades/UpgradeUnitUI.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>
#include <cmath>

namespace Velmora::InfoPanels {

namespace {

using Widgets::Palette;
using Widgets::WidgetKit;

// The height of one line of an item's title.
constexpr float TITLE_LINE_HEIGHT = 18.0f;

bool IsPhoneOrConsole() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// Falls back to empire when any link of the chain is absent: the player, its battleship or the
// battleship's definition.
FactionName PlayerFaction() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship =
        player != nullptr ? player->Battleship() : nullptr;
    const Fight::BattleshipDefinition* definition =
        battleship != nullptr ? battleship->BattleshipDef() : nullptr;
    return definition != nullptr ? definition->Faction() : FactionName::empire;
}

}  // namespace

InitialUpgradeItemUI::~InitialUpgradeItemUI() {
    // A fade may still be running when the row goes away, so it is stopped here.
    backgroundSequence.Kill();
}

InitialUpgradeItemUI& InitialUpgradeItemUI::Create(Engine::GameObject& _parent, float _width) {
    Engine::GameObject& root = WidgetKit::TopLeft(_parent, "Upgrade", {0, 0}, {_width, 40});
    InitialUpgradeItemUI& item = root.AddComponent<InitialUpgradeItemUI>();
    Engine::UIImage& back =
        WidgetKit::Image(WidgetKit::Fill(root, "Background"), {0.0f, 0.0f, 0.0f, 0.25f}, true);
    item.background = &back;
    item.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&back);
    // SetHovered colours the background itself, so the button's own state transition is switched
    // off.
    item.transition = Engine::Selectable::Transition::None;
    item.title = &WidgetKit::Label(root, "Title", {4, 2}, {_width - 8, 18}, 14.0f, Palette::TEXT);
    // 24 is one title line of 18 plus the gap of 6 that LoadData uses, so the row already fits a
    // one-line title.
    item.upgradeUnitHolder = &WidgetKit::TopLeft(root, "Levels", {4, 24}, {_width - 8, 12});
    return item;
}

void InitialUpgradeItemUI::LoadData(const PlayerStatus::UpgradeItem& _item) {
    if (Engine::GameObject* holder = upgradeUnitHolder.Get()) {
        // The loop at the end creates a full set of markers on each load, so those of the previous
        // upgrade have to go first.
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            Engine::EngineObject::Destroy(*holder->GetChild(i));
    }
    if (Engine::UIText* label = title.Get()) {
        label->SetText(_item.Title());
        const float width = WidgetKit::RectOf(label->gameObject()).SizeDelta().x;
        // The measured height is rounded up and held between one line and two: 30.2 gives 31, an
        // empty title still takes 18, and a text of 54 gets 36.
        const float titleHeight = std::clamp(
            std::ceil(Engine::TextEngine::MeasureFitted(label->Text(), label->Settings(), width).y),
            TITLE_LINE_HEIGHT, 2.0f * TITLE_LINE_HEIGHT);
        WidgetKit::RectOf(label->gameObject()).SetSizeDelta({width, titleHeight});
        // Anchored y grows upwards, hence the minus sign: a title of 36 puts the markers at -42.
        if (Engine::GameObject* holder = upgradeUnitHolder.Get())
            WidgetKit::RectOf(*holder).SetAnchoredPosition({4.0f, -(titleHeight + 6.0f)});
        // The 22 is the gap of 6, the marker row of 12 and 4 left below it. A one-line title gives
        // 18 + 22 = 40, the height Create starts with, and two lines give 58.
        WidgetKit::RectOf(gameObject())
            .SetSizeDelta({WidgetKit::RectOf(gameObject()).SizeDelta().x, titleHeight + 22.0f});
    }
    // Only the address is kept; SetHovered reads the type and the current level through it at
    // hover time.
    item = &_item;
    const Configuration* configuration = GameConfig::Configuration();
    // The row shows the configured maximum for this type of upgrade, not the battleship's own
    // limit; without a configuration it has no markers.
    const int levels =
        configuration != nullptr ? configuration->UpgradeConfiguration().GetMaxLevel(_item.Type()) : 0;
    Engine::GameObject* holder = upgradeUnitHolder.Get();
    if (holder == nullptr) return;
    for (int i = 0; i < levels; ++i) {
        UpgradeUnitUI& marker = UpgradeUnitUI::Create(*holder, i, 10.0f);
        // With 5 levels, a current level of 2 and a maximum of 3, markers 0 and 1 are activated, 2
        // is deactivated and 3 and 4 are locked. Deactivate receives true just for marker 0, which
        // happens when no level is owned yet.
        if (i < _item.CurrentLevel())
            marker.Activate();
        else if (i < _item.MaxLevel())
            marker.Deactivate(i == 0);
        else
            marker.Lock();
    }
}

float InitialUpgradeItemUI::Height() const {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform());
    return rect != nullptr ? rect->SizeDelta().y : 0.0f;
}

void InitialUpgradeItemUI::OnEnable() {
    Button::OnEnable();
    // The resting colour is taken from the palette at each enable and applied at once, without a
    // fade. The handle is checked because it stays empty until Create has set it.
    initialColor = Palette::Colors().DefaultBlack();
    initialColor.a = 0.25f;
    if (Engine::UIImage* image = background.Get()) image->color = initialColor;
}

void InitialUpgradeItemUI::SetHovered(bool _hovered) {
    // The previous fade must stop first, or two tweens would write the same colour. The new one
    // reads the image's present colour, so a reversal halfway does not jump.
    backgroundSequence.Kill();
    Engine::Color target = initialColor;
    if (_hovered) target.a = 0.5f;
    const Configuration* configuration = GameConfig::Configuration();
    const float duration = configuration == nullptr ? 0.15f
                           : _hovered               ? configuration->TimingsConfiguration().FadeInDefault()
                                                    : configuration->TimingsConfiguration().FadeOutDefault();
    // The lambdas hold this handle instead of the row, and skip the write once the image is gone.
    Engine::ObjectHandle<Engine::UIImage> image(background.Get());
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Append(
        Engine::Tweens::To([image] { return image.Get() != nullptr ? image.Get()->color : Engine::Color{}; },
                           [image](Engine::Color _c) {
                               if (Engine::UIImage* shown = image.Get()) shown->color = _c;
                           },
                           target, duration));
    sequence.SetUpdate(true);
    backgroundSequence = sequence;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
    if (_hovered) {
        // With no upgrade loaded the panel is still shown, with the texts it already had.
        if (item != nullptr) {
            if (Engine::UIText* text = description.Get())
                text->SetText(PlayerStatus::UpgradeItem::GetDescription(item->Type(), item->CurrentLevel()));
            if (Engine::UIText* text = descriptionLevel.Get())
                text->SetText(PlayerStatus::UpgradeItem::GetLevelDescription(
                    item->Type(), item->CurrentLevel(), PlayerFaction()));
        }
        if (UI::UIGroupManager* group = descriptionContainer.Get()) group->Show(-1.0f);
    } else if (UI::UIGroupManager* group = descriptionContainer.Get()) {
        group->Hide(0.0f);
    }
}

void InitialUpgradeItemUI::Select() {
    // Listeners run before the row touches the shared panel, so whatever they do to it comes ahead
    // of this row's own texts and Show.
    OnItemHoverStatusChanged.Raise(*this, true);
    SetHovered(true);
}

void InitialUpgradeItemUI::Deselect() {
    OnItemHoverStatusChanged.Raise(*this, false);
    SetHovered(false);
}

void InitialUpgradeItemUI::OnPointerEnter(Engine::PointerEventData& _eventData) {
    Button::OnPointerEnter(_eventData);
    if (!IsPhoneOrConsole()) Select();
}

void InitialUpgradeItemUI::OnPointerExit(Engine::PointerEventData& _eventData) {
    Button::OnPointerExit(_eventData);
    if (!IsPhoneOrConsole()) Deselect();
}

void InitialUpgradeItemUI::OnPointerClick(Engine::PointerEventData& _eventData) {
    Button::OnPointerClick(_eventData);
    // On a phone no handler here calls Deselect, so the row stays hovered until its owner ends it.
    if (IsPhoneOrConsole()) Select();
}

void InitialUpgradeItemUI::OnSelect(Engine::BaseEventData& _eventData) {
    Button::OnSelect(_eventData);
    if (Tools::PlatformOverride::IsConsole()) Select();
}

void InitialUpgradeItemUI::OnDeselect(Engine::BaseEventData& _eventData) {
    Button::OnDeselect(_eventData);
    if (Tools::PlatformOverride::IsConsole()) Deselect();
}

}  // namespace Velmora::InfoPanels
