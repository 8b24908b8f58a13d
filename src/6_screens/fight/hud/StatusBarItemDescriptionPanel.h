#pragma once

#include "6_screens/fight/hud/SlidingDescriptionPanel.h"
#include "6_screens/fight/hud/StatusBarItemSource.h"

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HexCellObject;

// Explains one item of a unit's status bar, that is one kind of modifier on it: its title, what it
// does, the attribute changes it makes as signed, coloured percentages, and where it comes from (a
// unit's ability, an auxiliary system or mutator, a deployed officer, a weapon). The squadron
// information panel opens it when an item is clicked.
class StatusBarItemDescriptionPanel
    : public Engine::ComponentOf<StatusBarItemDescriptionPanel, SlidingDescriptionPanel> {
public:
    static constexpr const char* KEY_PREFIX = "velx.fight.statusbaritem.";

    StatusBarItemDescriptionPanel() = default;
    StatusBarItemDescriptionPanel(const StatusBarItemDescriptionPanel& _other) : ComponentOf(_other) {}

    // Draws the icon, title and description under the panel's object (once).
    void Build();
    void Init(std::string _modifierFullKey, std::shared_ptr<const Engine::Sprite> _icon,
              std::vector<StatusBarItemSource> _modifierSources, std::shared_ptr<HexCellObject> _modifiedHco);

    // "Allied", or which kind of enemy, the source's side is to the unit's.
    static std::string GetRelativeI18nTeamForModifier(PlayerStatus::Team _modifiedHcoTeam,
                                                      PlayerStatus::Team _modifierSourceTeam);

    const std::string& Title() const;
    const std::string& Description() const;
    const std::string& ModifierKey() const { return modifierKey; }
    const std::optional<std::string>& ModifierSubKey() const { return modifierSubKey; }

protected:
    float RestingY() override;

private:
    struct Texts {
        std::string title;
        std::string description;
    };
    Texts OverridingPass() const;
    Texts ModifierPass() const;
    // Describes one source: may set `_title`, returns its description.
    std::string DescribeSource(const StatusBarItemSource& _source, std::string& _title);
    std::string AttributeLine(std::string_view _attribute, float _value) const;
    std::string WeaponLine(std::string_view _part, std::string_view _attribute, float _value) const;

    std::string modifierFullKey;
    std::string modifierKey;
    std::optional<std::string> modifierSubKey;
    std::weak_ptr<HexCellObject> modifiedHco;
    std::vector<StatusBarItemSource> modifierSources;
    std::string sourceType;
    std::string sourceName;
    std::string sourceAlliedOrEnemy;
    bool modifierAppliedByOwnAbility = false;
    std::string sourceAbilityName;
    std::optional<float> baseAnchoredPositionsY;

    Engine::UIImage* icon = nullptr;
    Engine::UIText* title = nullptr;
    Engine::UIText* description = nullptr;
};

}  // namespace Velmora::Fight
