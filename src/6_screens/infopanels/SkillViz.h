#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Animator;
class Selectable;
class UIImage;
class UIText;
}  // namespace Velmora::Engine
namespace Velmora::UI {
class Tooltip;
}

namespace Velmora::InfoPanels {

class IRunSelectionSkillCounter;

// One expedition skill of an officer's grid: lit when the officer has it, marked when it is only
// bought (lent for the run), with a pip per officer aboard who has it and the skill's name as its
// tooltip.
class SkillViz : public Engine::ComponentOf<SkillViz>,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::ISelectHandler,
                 public Engine::IDeselectHandler {
public:
    SkillViz() = default;
    SkillViz(const SkillViz& _other) : ComponentOf(_other) {}

    // (the view) on click, or gamepad selection on Switch.
    Engine::Event<SkillViz&> OnSelected;

    Engine::UIImage* background = nullptr;
    Engine::UIImage* icon = nullptr;
    Engine::UIText* letter = nullptr;
    Engine::GameObject* boughtMark = nullptr;
    Engine::Animator* stateAnimator = nullptr;
    UI::Tooltip* tooltip = nullptr;
    Engine::Selectable* selectable = nullptr;
    std::vector<Engine::UIImage*> counter;

    // A skill view drawn on `_parent`: a square with the skill's letter and up to `_pips` pips.
    static SkillViz& Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                            float _size, int _pips = 5);

    bool IsDisabled() const { return isBought; }
    bool IsActive() const { return isActive; }
    bool IsHovered() const { return isHovered; }
    bool IsSelected() const { return isSelected; }
    bool IsBought() const { return isBought; }
    const std::optional<Expedition::OfficerSkill>& OfficerSkill() const { return officerSkill; }

    // The icon (when a sprite path is given), the skill and the tooltip's key.
    void SetSkill(const std::string* _sprite, Expedition::OfficerSkill _skill);
    void SetInstantActiveState(bool _active, std::optional<Engine::Color> _background);
    void SetHovered(bool _hovered);
    void SetSelected(bool _selected);
    void SetBought(bool _bought);
    // Coloured as not yet computed.
    void Init();
    void HideToolTip();
    // The pips that show: the officers chosen for the run with the skill under a run set-up, else
    // the officers aboard with it.
    int CounterValue() const;

    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyState(const char* _name, bool _value);

    bool isActive = false;
    bool isSelected = false;
    bool isHovered = false;
    bool isBought = false;
    int shownPips = -1;
    std::optional<Expedition::OfficerSkill> officerSkill;
};

}  // namespace Velmora::InfoPanels
