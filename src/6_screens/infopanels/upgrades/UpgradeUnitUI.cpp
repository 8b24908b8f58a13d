/*
 * Draws one level pip and switches it between three looks by toggling a hollow centre and a cross
 * and recolouring the image behind them. LookFor only computes a look from the levels; the caller
 * then applies it with Activate, Deactivate or Lock. Each of those sets all the parts it depends
 * on, so they can follow one another in any order.
 */
#include "6_screens/infopanels/upgrades/UpgradeUnitUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"

#include <string>

namespace Velmora::InfoPanels {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// The primary colour darkened by half.
Engine::Color LockedColor() {
    return Palette::Scaled(Palette::Colors().PrimaryColor(), 0.5f, 1.0f);
}

}  // namespace

UpgradeUnitUI& UpgradeUnitUI::Create(Engine::GameObject& _parent, int _index, float _size) {
    // Pips are spaced by one and a half sizes: at size 14 the offsets are 7, 28 and 49 for indices
    // 0, 1 and 2, leaving gaps of 7.
    Engine::GameObject& root =
        WidgetKit::Rect(_parent, "UpgradeUnit" + std::to_string(_index), {0, 0.5f}, {0, 0.5f}, {_size, _size},
                        {_size * (0.5f + 1.5f * static_cast<float>(_index)), 0});
    auto& unit = root.AddComponent<UpgradeUnitUI>();
    unit.image = &WidgetKit::Image(root, {1, 1, 1, 1});
    // Inset by 2, the panel-coloured centre leaves a ring of the image visible; hiding it gives a
    // filled pip.
    Engine::GameObject& hollow = WidgetKit::Fill(root, "Hollow", 2.0f);
    WidgetKit::Image(hollow, Palette::WithAlpha(Palette::PANEL, 1.0f));
    unit.hollow = &hollow;
    // The cross: two bars over the pip.
    Engine::GameObject& cross = WidgetKit::Fill(root, "Cross");
    unit.cross = &cross;
    unit.crossImage =
        &WidgetKit::Image(WidgetKit::Rect(cross, "Bar", {0, 0.5f}, {1, 0.5f}, {0, 2}), LockedColor());
    WidgetKit::Image(WidgetKit::Rect(cross, "Post", {0.5f, 0}, {0.5f, 1}, {2, 0}), LockedColor());
    cross.SetActive(false);
    return unit;
}

// At level 2 of 4, indices 0 and 1 are Bought, 2 and 3 Open, and 4 onwards Locked. Bought is
// tested first, so a level above the maximum still counts as bought.
UpgradeUnitUI::Look UpgradeUnitUI::LookFor(int _index, int _currentLevel, int _maxLevel) {
    if (_index < _currentLevel) return Look::Bought;
    if (_index < _maxLevel) return Look::Open;
    return Look::Locked;
}

// The null checks let a copy, which has no parts, still record its look.
void UpgradeUnitUI::Activate() {
    look = Look::Bought;
    if (cross != nullptr) cross->SetActive(false);
    if (hollow != nullptr) hollow->SetActive(false);
    if (image != nullptr) image->color = Palette::WithAlpha(Palette::Colors().PrimaryColor(), 0.75f);
}

// The flag changes only the colour; the look is Open either way.
void UpgradeUnitUI::Deactivate(bool _isFirst) {
    look = Look::Open;
    if (cross != nullptr) cross->SetActive(false);
    if (hollow != nullptr) hollow->SetActive(true);
    if (image != nullptr)
        image->color = _isFirst ? Palette::Colors().WarningColor() : Palette::Colors().DefaultNeutral();
}

void UpgradeUnitUI::Lock() {
    look = Look::Locked;
    if (cross != nullptr) cross->SetActive(true);
    if (hollow != nullptr) hollow->SetActive(true);
    if (crossImage != nullptr) crossImage->color = LockedColor();
    if (image != nullptr) image->color = LockedColor();
}

}  // namespace Velmora::InfoPanels
