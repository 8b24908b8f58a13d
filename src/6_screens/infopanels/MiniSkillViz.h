#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/AbstractAttachable.h"

#include <string>
#include <vector>

namespace Velmora {
class IOfficer;
}
namespace Velmora::Engine {
class UIImage;
}

namespace Velmora::InfoPanels {

class InjuredTagUi;

// A row of nine dots, one per expedition skill: the attached officer's skills at full strength and,
// under a run set-up, the skills the chosen crew already covers (white, or the warning colour when
// more than one officer has it).
class MiniSkillViz : public UI::AbstractAttachable<IOfficer> {
public:
    MiniSkillViz() = default;
    MiniSkillViz(const MiniSkillViz& _other) : AbstractAttachable(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<MiniSkillViz>(*this);
    }

    // Nine dots of `_dot` units on `_parent`, from its top-left corner.
    static MiniSkillViz& Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                float _dot = 6.0f);

    // Where a skill's dot sits in the row; an unknown value is reported and gives 1.
    static int GetIndicatorIndex(Expedition::OfficerSkill _skill);

    std::vector<Engine::GameObject*> allSkillIndicators;
    // After the row while the attached officer is hurt; optional.
    InjuredTagUi* injuredTag = nullptr;
    const std::vector<Engine::UIImage*>& MainSkillIndicImage() const { return mainSkillIndicImage; }

protected:
    void _Init() override {}
    void _Refresh() override {}
    void _Reset() override {}
    void Update() override;

private:
    void RefreshDots();

    std::vector<Engine::UIImage*> mainSkillIndicImage;
};

}  // namespace Velmora::InfoPanels
