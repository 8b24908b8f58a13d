#pragma once

#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/IIdentifiableElement.h"

#include <array>
#include <optional>
#include <vector>

namespace Velmora {
class IOfficer;
}
namespace Velmora::Engine {
class GameObject;
class UIIcon;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::Fight {
class AbilityDescriptionPanel;
}
namespace Velmora::UI {
class Tooltip;
}
namespace Velmora::CommandCenter {
class CharacterBehaviour;
}

namespace Velmora::InfoPanels {

class OfficerSkillsGrid;

// The officer card: the officer's figure, name (highlighted for second-tier officers), job, life and
// injury, special-officer badge, ability (icon, name, description, the rooms it works on), skills,
// and the markers of an officer out of combat or incapacitated. The enemy officers of an automated
// battleship show as an automaton. The popup shows it for an officer; the card can open, scroll and
// close the ability's description panel.
class OfficerInfoUI : public Engine::ComponentOf<OfficerInfoUI, Fight::UnitInfoUITeamColor>,
                      public UI::IIdentifiableElement {
public:
    // Lets go of the officer shown (the popup hides, or the officer is about to leave the ship).
    void Detach();

    static constexpr float FIRST_TIER = 0.33f;
    static constexpr float SECOND_TIER = 0.66f;
    // The figure's reference height: a figure is drawn at (holder height / 122) x 0.55.
    static constexpr float FIGURE_REFERENCE_HEIGHT = 122.0f;
    static constexpr float FIGURE_SCALE = 0.55f;

    OfficerInfoUI() = default;
    OfficerInfoUI(const OfficerInfoUI& _other)
        : ComponentOf(_other),
          maxDescriptionLineForSmallContainer(_other.maxDescriptionLineForSmallContainer) {}
    ~OfficerInfoUI() override;

    int maxDescriptionLineForSmallContainer = 9;

    void Build(float _width = 300.0f);
    void AttachTo(const IOfficer& _officer, PlayerStatus::Team _teamOverwrite);
    void SetSkillsVisibility(bool _visible);
    void ShowAbilityPanel();
    void HideAbilityPanel();
    void ScrollAbilityPanel(int _direction);
    void ToggleAbilityPanelFromInput();
    // Closes an open ability panel (true), else false.
    bool GoBack();

    bool IsNeedingBigContainer() const override;
    bool IsAutomatedOfficer() const;
    bool AreSkillsVisible() const;
    const IOfficer* Officer() const { return unit; }
    PlayerStatus::Team TeamOverwrite() const { return teamOverwrite; }

    // IIdentifiableElement: Brenvale and newer factions' officers get the new-content marker.
    bool HasIdentifiableElement() const override;
    Engine::Component* AssociatedObject() const override { return const_cast<OfficerInfoUI*>(this); }
    const Engine::Camera* ProjectionCamera() const override;
    float ViewportRectScale() const override { return 1.05f; }

    Engine::UIText* NameText() const { return officerNameTMP; }
    Engine::UIText* JobText() const { return officerJobTMP; }
    Engine::UIText* HullText() const { return officerHullTMP; }
    Engine::UIText* HullMaxText() const { return officerHullMaxTMP; }
    Engine::UIImage* HullBar() const { return officerHullBarImage; }
    Engine::GameObject* HealthMarker() const { return officerHealth; }
    const std::vector<Engine::GameObject*>& HealthIndicators() const { return officerHealthIndicators; }
    Engine::GameObject* SpecialOfficerInfo() const { return specialOfficerInfo; }
    Engine::GameObject* OutOfCombatIcon() const { return outOfCombatIcon; }
    Engine::GameObject* IncapacitatedIndicator() const { return incapacitatedIndicator; }
    Engine::UIText* AbilityName() const { return abilityName; }
    Engine::UIText* AbilityDescription() const { return officerAbilityDescriptionTMP; }
    UI::Tooltip* AbilityDescriptionTooltip() const { return officerAbilityDescriptionTooltip; }
    Engine::UIImage* RoomIcon(int _room) const { return roomIcons[static_cast<std::size_t>(_room)]; }
    OfficerSkillsGrid* SkillsGrid() const { return officerSkillGrid; }
    Fight::AbilityDescriptionPanel* AbilityPanel() const { return abilityDescriptionPanel; }
    Engine::UIImage* AutomateIcon() const { return automateIcon; }
    Engine::GameObject* FigureHolder() const { return officerVizHolder; }
    CommandCenter::CharacterBehaviour* Figure() const { return officerViz; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateOfficerStatus();
    void SetOfficerViz();
    void ScaleFigure();
    void RefreshLife();
    void UpdateAvailability();
    void TryInitOnceActive();
    void RunTooltipCheck();

    bool shouldInit = false;
    bool tooltipCheckPending = false;
    Engine::GameObject* officerVizHolder = nullptr;
    Engine::GameObject* tierIconHolder = nullptr;
    Engine::UIText* officerNameTMP = nullptr;
    Engine::UIText* officerJobTMP = nullptr;
    Engine::UIText* officerHullTMP = nullptr;
    Engine::UIText* officerHullMaxTMP = nullptr;
    Engine::UIImage* officerHullBarImage = nullptr;
    Engine::GameObject* officerHealth = nullptr;
    std::vector<Engine::GameObject*> officerHealthIndicators;
    Engine::GameObject* specialOfficerInfo = nullptr;
    Engine::GameObject* outOfCombatIcon = nullptr;
    Engine::GameObject* incapacitatedIndicator = nullptr;
    Engine::UIImage* abilityIcon = nullptr;
    Engine::UIText* abilityName = nullptr;
    Engine::UIText* officerAbilityDescriptionTMP = nullptr;
    UI::Tooltip* officerAbilityDescriptionTooltip = nullptr;
    std::array<Engine::UIImage*, 3> roomIcons{};
    std::array<Engine::UIImage*, 3> roomInsides{};
    std::array<Engine::UIIcon*, 3> roomPictures{};
    OfficerSkillsGrid* officerSkillGrid = nullptr;
    Fight::AbilityDescriptionPanel* abilityDescriptionPanel = nullptr;
    Engine::UIImage* automateIcon = nullptr;
    PlayerStatus::Team teamOverwrite = PlayerStatus::Team::none;
    CommandCenter::CharacterBehaviour* officerViz = nullptr;
    std::optional<bool> skillVisibility;
    const IOfficer* unit = nullptr;
    Engine::Subscription lifeSubscription;
    Engine::Subscription healedSubscription;
    Engine::Subscription damagedSubscription;
};

}  // namespace Velmora::InfoPanels
