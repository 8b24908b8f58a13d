/*
 * Draws one level of an upgrade as a small mark made of two overlapping objects, one for bought
 * and one for open. Which of them shows follows from comparing the mark's index with the item's
 * current level, worked out again when the model reports that item as upgraded. Hover fades and
 * the pulse of the next level share a single animation handle, so starting one ends the other.
 * ShowNext overrides the bought or open look for a while, and HideNext puts the real one back.
 */
#include "6_screens/infopanels/upgrades/UpgradeLevelItemUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include <string>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

Engine::Color Primary(float _alpha) {
    return Palette::WithAlpha(Palette::Colors().PrimaryColor(), _alpha);
}
Engine::Color Neutral(float _alpha) {
    return Palette::WithAlpha(Palette::Colors().DefaultNeutral(), _alpha);
}

// Keeps the bare image pointer until the tween ends or is killed, which is why OnDestroy stops the
// animation.
Engine::TweenHandle ColorTo(Engine::UIImage* _image, Engine::Color _end, float _duration) {
    return Engine::Tweens::To([_image] { return _image->color; },
                              [_image](Engine::Color _c) { _image->color = _c; }, _end, _duration)
        .SetUpdate(true);
}

}  // namespace

UpgradeLevelItemUI::~UpgradeLevelItemUI() = default;

// Positions come from the index alone: 8 + 20 * index gives 8 for the first pip and 68 for index
// 3. With a width of 16, that leaves 4 between neighbours.
UpgradeLevelItemUI& UpgradeLevelItemUI::Create(Engine::GameObject& _parent, int _index) {
    Engine::GameObject& root =
        WidgetKit::Rect(_parent, "UpgradeLevel" + std::to_string(_index), {0, 0.5f}, {0, 0.5f}, {16, 12},
                        {8.0f + 20.0f * static_cast<float>(_index), 0});
    // Takes the pointer for the whole pip.
    WidgetKit::Image(root, Palette::WithAlpha(Palette::PANEL, 0.0f), true);
    auto& pip = root.AddComponent<UpgradeLevelItemUI>();
    Engine::GameObject& active = WidgetKit::Fill(root, "Active");
    pip.activeIndicator = &active;
    pip.activeImage = &WidgetKit::Image(active, Primary(0.75f));
    Engine::GameObject& inactive = WidgetKit::Fill(root, "Inactive");
    pip.inactiveIndicator = &inactive;
    pip.inactiveImage = &WidgetKit::Image(inactive, {1, 1, 1, 1});
    WidgetKit::Image(WidgetKit::Fill(inactive, "Hollow", 2.0f), Palette::WithAlpha(Palette::PANEL, 1.0f));
    return pip;
}

// The item is kept as a plain pointer and has to outlive the pip or its next AttachTo. The
// subscription is stored in the pip so that OnDestroy can end it.
void UpgradeLevelItemUI::AttachTo(int _level, PlayerStatus::UpgradeItem& _item,
                                  PlayerStatus::UpgradeModel& _model, bool _isFirst) {
    level = _level;
    item = &_item;
    isFirst = _isFirst;
    levelUpgraded = _model.OnLevelUpgraded().Subscribe([this](PlayerStatus::UpgradeItem& _upgraded) {
        // The model reports upgrades of its other items too, so the address is compared and the
        // rest are ignored.
        if (&_upgraded == item) UpdateState();
    });
    UpdateState();
    if (activeImage != nullptr) activeImage->color = Primary(0.75f);
    if (inactiveImage != nullptr) inactiveImage->color = InactiveImageColor();
}

// Index 2 counts as bought from level 3 on. At level 2 it is still open, and it is the next one to
// buy.
bool UpgradeLevelItemUI::IsActive() const {
    return item != nullptr && level < item->CurrentLevel();
}

Engine::Color UpgradeLevelItemUI::InactiveImageColor() const {
    return isFirst ? Palette::Colors().WarningColor() : Engine::Color{1, 1, 1, 1};
}

// Shows exactly one of the two looks. It leaves colours alone, so whoever changed them has to
// restore them.
void UpgradeLevelItemUI::UpdateState() {
    const bool bought = IsActive();
    if (activeIndicator != nullptr) activeIndicator->SetActive(bought);
    if (inactiveIndicator != nullptr) inactiveIndicator->SetActive(!bought);
}

// Clears the pulse flag together with the animation, so IsPulsing cannot stay true once nothing
// moves.
void UpgradeLevelItemUI::StopAnimation() {
    if (animation.IsActive()) animation.Kill();
    animation = {};
    pulsing = false;
}

void UpgradeLevelItemUI::OnPointerEnter(Engine::PointerEventData&) {
    OnLevelItemHovered.Raise(level);
    StopAnimation();
    if (activeImage == nullptr || inactiveImage == nullptr) return;
    animation = Engine::Tweens::Sequence();
    // Both images fade although one of them is hidden, so the colour is right whichever look is
    // shown next.
    animation.Append(ColorTo(activeImage, Primary(1.0f), 0.15f))
        .Join(ColorTo(inactiveImage, Primary(1.0f), 0.15f));
    animation.SetUpdate(true);
}

void UpgradeLevelItemUI::OnPointerExit(Engine::PointerEventData&) {
    OnLevelItemHovered.Raise(-1);
    StopAnimation();
    if (activeImage == nullptr || inactiveImage == nullptr) return;
    Engine::Color inactive = InactiveImageColor();
    // The warning colour comes from the palette with its own alpha; it is set to 1 here so that
    // the open look ends fully opaque.
    inactive.a = 1.0f;
    animation = Engine::Tweens::Sequence();
    animation.Append(ColorTo(activeImage, Primary(0.75f), 0.25f))
        .Join(ColorTo(inactiveImage, inactive, 0.25f));
    animation.SetUpdate(true);
}

// Shows the bought look in a neutral colour although the level is not bought yet. Without an
// active image it stays lit but does not pulse.
void UpgradeLevelItemUI::ShowNext() {
    StopAnimation();
    if (activeIndicator != nullptr) activeIndicator->SetActive(true);
    if (inactiveIndicator != nullptr) inactiveIndicator->SetActive(false);
    if (activeImage == nullptr) return;
    // The pulse starts from the value it returns to, 0.5 up to 1 and back in one second, so the
    // endless loop has no jump where it begins again.
    activeImage->color = Neutral(0.5f);
    pulsing = true;
    animation = Engine::Tweens::Sequence();
    animation.Append(ColorTo(activeImage, Neutral(1.0f), 0.5f))
        .Append(ColorTo(activeImage, Neutral(0.5f), 0.5f));
    animation.SetLoops(-1).SetUpdate(true);
}

// The animation has to stop before the colour is set, or its next step would overwrite it. It may
// be called on a pip that does not pulse, but a hover fade in progress ends too.
void UpgradeLevelItemUI::HideNext() {
    StopAnimation();
    UpdateState();
    if (activeImage != nullptr) activeImage->color = Primary(0.75f);
}

void UpgradeLevelItemUI::OnDestroy() {
    StopAnimation();
    levelUpgraded.Reset();
}

}  // namespace Velmora::InfoPanels
