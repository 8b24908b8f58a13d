#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/AbstractAttachable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora {
class IOfficer;
}
namespace Velmora::Engine {
class UIImage;
}
namespace Velmora::UI {
class UINavigationGroup;
}

namespace Velmora::InfoPanels {

class InjuredTagUi;
class SkillViz;

// The nine expedition skills of one officer, lit for the skills the officer has and marked for the
// ones only bought for the run. The officer card and the expedition screens show it; attached to an
// officer it follows the officer's lent skills.
class OfficerSkillsGrid : public UI::AbstractAttachable<IOfficer> {
public:
    OfficerSkillsGrid() = default;
    OfficerSkillsGrid(const OfficerSkillsGrid& _other) : AbstractAttachable(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<OfficerSkillsGrid>(*this);
    }

    // A grid of three rows of three on `_parent`, from its top-left corner.
    static OfficerSkillsGrid& Create(Engine::GameObject& _parent, std::string _name,
                                     Engine::Vector2 _position, float _cellSize = 22.0f);
    // The cells of the officer card's grid, wide enough for a legible letter.
    static constexpr float CARD_CELL_SIZE = 24.0f;
    // The alpha of the side's colour under a held skill: dark enough for its letter to read.
    static constexpr float HELD_SKILL_ALPHA = 0.35f;

    Engine::Event<SkillViz&> OnSkillClicked;
    Engine::UIImage* background = nullptr;
    UI::UINavigationGroup* navigationGroup = nullptr;
    SkillViz* piloting = nullptr;
    SkillViz* fight = nullptr;
    SkillViz* demolition = nullptr;
    SkillViz* persuasion = nullptr;
    SkillViz* sharpSenses = nullptr;
    SkillViz* discretion = nullptr;
    SkillViz* erudition = nullptr;
    SkillViz* hack = nullptr;
    SkillViz* engineering = nullptr;
    // Over the grid's top-right corner while the attached officer is hurt; optional.
    InjuredTagUi* injuredTag = nullptr;

    bool SkillsInitialized() const { return skillsInitialized; }
    // The nine views in skill value order.
    const std::vector<SkillViz*>& ExistingSkills() const { return existingSkills; }

    // Shows a set of skills and the bought ones on a side's colours; either set may be missing.
    void LoadSkills(std::optional<std::span<const Expedition::OfficerSkill>> _skills,
                    std::optional<std::span<const Expedition::OfficerSkill>> _additionalSkills,
                    PlayerStatus::Team _team);
    void HideToolTip();
    void EnsureSkillsInitialized();

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;
    // Keeps the injured tag on the officer's health as it changes.
    void Update() override;

private:
    std::vector<SkillViz*> existingSkills;
    std::vector<Engine::Subscription> viewSubscriptions;
    Engine::Subscription additionalSkillsSubscription;
    bool skillsInitialized = false;
};

}  // namespace Velmora::InfoPanels
