#pragma once

#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Subscription.h"
#include "6_screens/fight/hud/StatusBarItemSource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class ISquadron;
}
namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class AbilityDescriptionPanel;
class HexCellObject;
class StatusBarItemDescriptionPanel;
class SquadronDefinition;
}  // namespace Velmora::Fight

namespace Velmora::InfoPanels {

class UnitInfoStatusBar;

// The info popup's block about one squadron, turret or capturable structure: icon, name, class and
// hint, speed, hull, close-combat and ranged damage, range, markers (wrecked, patched, out of
// combat, shield absorb) and the status bar of the effects on it. Every number that differs from
// the squadron's base value, or from the definition it was derived from, is coloured. It follows a
// battlefield unit live, frame by frame.
class SquadronInfoUI : public Engine::ComponentOf<SquadronInfoUI, Fight::UnitInfoUITeamColor> {
public:
    static constexpr float FIRST_TIER = 0.33f;
    static constexpr float SECOND_TIER = 0.66f;
    // The row of markers under the numbers (wrecked, out of action, shielded).
    static constexpr float BADGES_Y = 198.0f;
    static constexpr float BADGE_HEIGHT = 18.0f;

    SquadronInfoUI() = default;
    SquadronInfoUI(const SquadronInfoUI& _other)
        : ComponentOf(_other),
          refreshTypeColor(_other.refreshTypeColor),
          showAbilitiesPanel(_other.showAbilitiesPanel) {}
    ~SquadronInfoUI() override;

    // The colour configuration's positive and negative colours at alpha 0.75, read once.
    static Engine::Color DefaultNegativeColorWithAlpha();
    static Engine::Color DefaultPositiveColorWithAlpha();

    // Draws the block under its object (once), `_width` wide.
    void Build(float _width = 300.0f);

    void AttachTo(ISquadron& _squadron);
    void UnregisterSquadron() { RemoveListeners(); }
    // Closes an open ability or status description; false when none was open.
    bool GoBack();
    void ShowAbilityPanel(int _index);
    void CycleAbilityPanelFromInput();
    void SetAbilitiesVisibility(bool _visible) { showAbilitiesPanel = _visible; }
    UnitInfoStatusBar* StatusBar() const { return statusBar; }
    ISquadron* AttachedSquadron() const { return attachedSquadron; }
    int LastAccessedAbilityIndex() const { return lastAccessedAbilityIndex; }

    // The frame's refresh: the out-of-combat mark and the status bar.
    void RefreshFrame();

    bool refreshTypeColor = true;

    // What the block shows (tests and the popup's layout).
    Engine::UIText* NameText() const { return squadronNameTMP; }
    Engine::UIText* TypeText() const { return squadronTypeTMP; }
    Engine::UIText* HintText() const { return squadronHintTMP; }
    Engine::UIText* SpeedText() const { return squadronSpeedTMP; }
    Engine::UIText* HullText() const { return squadronHullTMP; }
    Engine::UIText* HullMaxText() const { return squadronHullMaxTMP; }
    Engine::UIImage* HullBar() const { return squadronHullBarImage; }
    Engine::UIText* DamagesText() const { return squadronDamagesTMP; }
    Engine::UIText* RangedDamageText() const { return squadronRangedDamageTMP; }
    Engine::UIText* RangeText() const { return squadronRangeTMP; }
    Engine::GameObject* RangeHolder() const { return squadronRangeHolder; }
    Engine::GameObject* TypeGroup() const { return typeGroup; }
    Engine::GameObject* WreckedIndicator() const { return wreckedIndicator; }
    Engine::GameObject* PatchedIndicator() const { return patchedIndicator; }
    Engine::GameObject* ShieldAbsorbMarker() const { return shieldAbsorbUIContainer; }
    Engine::GameObject* OutOfCombatIcon() const { return outOfCombatIcon; }
    Fight::AbilityDescriptionPanel* AbilityPanel() const { return abilityDescriptionPanel; }
    Fight::StatusBarItemDescriptionPanel* StatusPanel() const { return statusBarItemDescriptionPanel; }

protected:
    void Update() override;
    void OnDisable() override { lastAccessedAbilityIndex = -1; }
    void OnDestroy() override;

private:
    // A name too long for its line at the small size takes two lines, and what lies under it
    // moves down to make room; a name that fits goes back to one line.
    void LayOutName(const std::string& _name);
    void RemoveListeners();
    void RefreshCapturableInfo();
    void RefreshSpeedText();
    void RefreshLife();
    void RefreshSkirmishAttackText();
    void RefreshRangedAttackText();
    void RefreshState();
    void RefreshShield();
    void RefreshStatusBar();
    void UpdateStatusBarItem(std::string_view _key, std::optional<std::string_view> _subKey, float _value,
                             float _timeLeft, const void* _source,
                             const std::shared_ptr<Fight::HexCellObject>& _unit);
    void OnStatusItemClickedCb(const std::string& _id, const std::shared_ptr<const Engine::Sprite>& _icon,
                               const std::vector<Fight::StatusBarItemSource>& _sources,
                               const std::shared_ptr<Fight::HexCellObject>& _unit);
    const Fight::SquadronDefinition* Definition() const;
    std::shared_ptr<Fight::HexCellObject> Unit() const;

    Engine::UIImage* squadronIcon = nullptr;
    Engine::UIText* squadronNameTMP = nullptr;
    bool nameOnTwoLines = false;
    Engine::GameObject* typeGroup = nullptr;
    Engine::UIText* squadronTypeTMP = nullptr;
    Engine::UIImage* squadronTypeIcon = nullptr;
    Engine::UIText* squadronHintTMP = nullptr;
    Engine::UIImage* squadronHintBackground = nullptr;
    Engine::UIText* squadronSpeedTMP = nullptr;
    Engine::UIText* squadronHullTMP = nullptr;
    Engine::UIText* squadronHullMaxTMP = nullptr;
    Engine::UIImage* squadronHullBarImage = nullptr;
    Engine::GameObject* patchedIndicator = nullptr;
    Engine::GameObject* wreckThreshold = nullptr;
    Engine::GameObject* wreckedIndicator = nullptr;
    Engine::GameObject* outOfCombatIcon = nullptr;
    Engine::UIText* squadronDamagesTMP = nullptr;
    Engine::GameObject* squadronRangeHolder = nullptr;
    Engine::UIText* squadronRangeTMP = nullptr;
    Engine::GameObject* squadronRangedDamageHolder = nullptr;
    Engine::UIText* squadronRangedDamageTMP = nullptr;
    Fight::AbilityDescriptionPanel* abilityDescriptionPanel = nullptr;
    Fight::StatusBarItemDescriptionPanel* statusBarItemDescriptionPanel = nullptr;
    Engine::GameObject* shieldAbsorbUIContainer = nullptr;
    UnitInfoStatusBar* statusBar = nullptr;
    Engine::GameObject* squadronStats = nullptr;
    Engine::UIText* battleshipFlagInfoTMP = nullptr;
    Engine::GameObject* battleshipFlagInfo = nullptr;

    bool showAbilitiesPanel = true;
    ISquadron* attachedSquadron = nullptr;
    std::weak_ptr<Fight::HexCellObject> attachedUnit;
    int lastAccessedAbilityIndex = -1;
    Engine::Subscription lifeSubscription;
    Engine::Subscription shieldSubscription;
    Engine::Subscription statusSubscription;
    // Scratch for the status items' ids, kept so the frame's refresh makes no new string.
    std::string itemId;
};

}  // namespace Velmora::InfoPanels
