/*
 * Turns a unit's shield points into pips by switching prebuilt objects on and off and moving them
 * along one row. Build has to run first, because Refresh returns at once while there is no
 * container. Each Init stores the maximum and one source of points, either a live unit or a
 * definition, and ends in AfterInit, which redraws. Later calls to Refresh read the current points
 * again but keep the maximum taken at Init.
 */
#include "6_screens/fight/hud/ShieldUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "4_game/fight/flow/DeployableSquadron.h"

#include "1_foundation/definitions/HcoDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"

#include <algorithm>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

constexpr float PIP = 6.0f;
// One slot is PIP + GAP = 8 units wide, so pip 3 starts at x = 24.
constexpr float GAP = 2.0f;

}  // namespace

void ShieldUI::Build(int _pips) {
    // A second call changes nothing, so the row keeps the pip count of the first one.
    if (container != nullptr) return;
    container = &WidgetKit::Rect(gameObject(), "Pips", {0, 0.5f}, {0, 0.5f},
                                 {static_cast<float>(_pips) * (PIP + GAP), PIP}, {}, {0, 0.5f});
    // The three kinds share the slots: the filled pips first, then extra or empty ones after them.
    const Engine::Color shield = Palette::Hex(0x7FD8FF);
    for (int i = 0; i < _pips; ++i) {
        const float x = static_cast<float>(i) * (PIP + GAP);
        const auto pip = [&](const char* _name, Engine::Color _color) -> Engine::GameObject& {
            Engine::GameObject& object =
                WidgetKit::Rect(*container, _name, {0, 0.5f}, {0, 0.5f}, {PIP, PIP}, {x, 0}, {0, 0.5f});
            WidgetKit::Image(object, _color);
            // Pips start switched off; AfterInit and Refresh decide which ones show.
            object.SetActive(false);
            return object;
        };
        // The three lists grow together and keep the same length; Refresh relies on this when it
        // uses one index for all of them.
        initialShields.push_back(&pip("Shield", shield));
        additionnalShields.push_back(&pip("Extra", Palette::TEXT));
        emptyShields.push_back(&pip("Empty", Palette::WithAlpha(shield, 0.25f)));
    }
}

void ShieldUI::Init(const std::shared_ptr<HexCellObject>& _unit) {
    hexCellObject = _unit;
    // Clearing the definition makes Points return 0 once the unit is gone, instead of a definition
    // left by an earlier Init.
    hcoDefinition = nullptr;
    initialShield = _unit ? static_cast<int>(_unit->CurrentShield()) : 0;
    maxShield = _unit ? static_cast<int>(_unit->MaxShield()) : 0;
    // The upper bound is never below 0, as std::clamp needs its bounds in order. With 7 points and
    // a maximum of 5 this gives 2.
    aditionnalShield = std::clamp(initialShield - maxShield, 0, std::max(initialShield, 0));
    // Keeps the row visible with empty pips after the points have dropped to 0.
    hasShieldStart = maxShield > 0;
    AfterInit();
}

void ShieldUI::Init(const HcoDefinition* _definition) {
    hexCellObject.reset();
    hcoDefinition = _definition;
    // A null definition gives a maximum of 0, which hides the row.
    initialShield = maxShield = _definition != nullptr ? static_cast<int>(_definition->Shield().maxValue) : 0;
    aditionnalShield = 0;
    hasShieldStart = maxShield > 0;
    AfterInit();
}

void ShieldUI::Init(const DeployableSquadron& _squadron) {
    if (_squadron.HasSquadronDeployed() && _squadron.Unit()) {
        Init(std::static_pointer_cast<HexCellObject>(_squadron.Unit()));
    } else {
        Init(static_cast<const HcoDefinition*>(_squadron.GetDefinition()));
    }
}

void ShieldUI::AfterInit() {
    // Refresh leaves the pips alone when it hides the row, so the filled and empty ones of the
    // previous unit are cleared here.
    for (Engine::GameObject* pip : emptyShields) pip->SetActive(false);
    for (std::size_t i = 0; i < initialShields.size(); ++i)
        initialShields[i]->SetActive(static_cast<int>(i) < maxShield);
    Refresh();
}

void ShieldUI::UpdateNumber(int _count) {
    // The count enters Refresh only through the test for showing the row; the number of extra pips
    // comes from the points above the maximum.
    aditionnalShield = _count;
    Refresh();
}

int ShieldUI::Points() const {
    if (const auto unit = hexCellObject.lock()) return static_cast<int>(unit->CurrentShield());
    if (hcoDefinition != nullptr) return static_cast<int>(hcoDefinition->Shield().maxValue);
    return 0;
}

void ShieldUI::Refresh() {
    if (container == nullptr) return;
    const int points = Points();
    const bool shown =
        (maxShield != 0 || aditionnalShield != 0) && (points != 0 || aditionnalShield != 0 || hasShieldStart);
    container->SetActive(shown);
    if (!shown) return;
    const int extra = std::clamp(points - maxShield, 0, std::max(points, 0));
    // A maximum beyond the pips drawn shows the pips there are.
    for (std::size_t i = 0; i < initialShields.size(); ++i) {
        const int index = static_cast<int>(i);
        // With a maximum of 5 and 3 points, pips 0 to 2 are filled and two empty ones show; with 7
        // points all five are filled and two extra ones show.
        initialShields[i]->SetActive(index < maxShield && index < points);
        additionnalShields[i]->SetActive(index < extra);
        emptyShields[i]->SetActive(index < maxShield - points);
    }
    // Extra and empty pips follow the filled ones.
    const int filled = std::min(points, maxShield);
    for (std::size_t i = 0; i < initialShields.size(); ++i) {
        // With 3 filled pips the first empty one goes to slot 3, x = 24, and the next to x = 32.
        const float x = static_cast<float>(filled + static_cast<int>(i)) * (PIP + GAP);
        WidgetKit::RectOf(*additionnalShields[i]).SetAnchoredPosition({x, 0});
        WidgetKit::RectOf(*emptyShields[i]).SetAnchoredPosition({x, 0});
    }
}

bool ShieldUI::RowShown() const {
    return container != nullptr && container->ActiveSelf();
}

int ShieldUI::CountShown(const std::vector<Engine::GameObject*>& _pips) {
    return static_cast<int>(std::count_if(_pips.begin(), _pips.end(),
                                          [](Engine::GameObject* _pip) { return _pip->ActiveSelf(); }));
}

}  // namespace Velmora::Fight
