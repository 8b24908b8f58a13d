#pragma once

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/ui/InputModuleHandlers.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <memory>

namespace Velmora::Fight {
class OfficerDefinition;
}
namespace Velmora::InfoPanels {
class MiniSkillViz;
}

namespace Velmora::Customization {

enum class OfficerSelectionState { selectable = 0, selected = 1, unselectable = 2 };

// The card of one officer the player can take into the run: the officer's figure, name, ability
// and skills, a hover panel and a selected panel, in one of three states. Selecting grows the card's
// details and the figure on screens wider than 4:3. Clicking a card whose ability panel is open only
// closes the panel.
class OfficerSelectionButton : public Engine::ComponentOf<OfficerSelectionButton, Engine::Button>,
                               public UI::IPointerLongPressStartHandler,
                               public UI::IPointerLongPressEndHandler {
public:
    static constexpr float OFFICERINFOCONTAINER_CLOSED_SIZEDELTAY = -8.0f;
    static constexpr float VIZHOLDER_HEIGHT_VARIATION = 130.0f;
    static constexpr float SELECT_UNSELECT_DURATION = 0.15f;
    // What the long-press ring says: holding shows the ability.
    static constexpr const char* LONG_PRESS_TEXT_KEY = "global.labels.info";

    OfficerSelectionButton() = default;
    OfficerSelectionButton(const OfficerSelectionButton& _other) : ComponentOf(_other) {}
    ~OfficerSelectionButton() override;

    Engine::Event<const Fight::OfficerDefinition&> OnOfficerSelected;
    Engine::Event<const Fight::OfficerDefinition&> OnOfficerDeselected;

    Engine::ObjectHandle<Engine::CanvasGroup> container;
    Engine::ObjectHandle<UI::UIGroupManager> selectedPanel;
    Engine::ObjectHandle<UI::UIGroupManager> hoverPanel;
    Engine::ObjectHandle<Engine::CanvasGroup> infoGroup;
    Engine::ObjectHandle<Engine::GameObject> disabled;
    Engine::ObjectHandle<Engine::GameObject> officerInfoContainer;
    Engine::ObjectHandle<Engine::GameObject> viz;
    Engine::ObjectHandle<InfoPanels::MiniSkillViz> miniSkillViz;
    Engine::ObjectHandle<Engine::CanvasGroup> miniSkillGroup;
    Engine::ObjectHandle<Engine::UIText> nameText;
    Engine::ObjectHandle<Engine::UIText> abilityText;
    Engine::ObjectHandle<Engine::GameObject> detailsStrip;
    Engine::ObjectHandle<Engine::UIText> skillsText;
    Engine::ObjectHandle<Engine::GameObject> abilityPanel;
    Engine::ObjectHandle<Engine::UIText> abilityDescription;

    const Fight::OfficerDefinition* OfficerDefinition() const { return officer.get(); }
    const std::shared_ptr<Fight::OfficerDefinition>& SharedOfficerDefinition() const { return officer; }
    OfficerSelectionState ButtonState() const { return buttonState; }
    bool InfoShown() const { return infoShown; }

    void Init(std::shared_ptr<Fight::OfficerDefinition> _definition);
    void SetSelectable();
    void SetUnselectable();
    void Select(bool _instant);
    void Deselect(bool _instant);
    void OnClick();
    void Show();
    void Hide();
    bool ShouldAnimateOfficerViz() const;
    void ToggleAbilityPanelVisibility();
    void SetAbilityPanelVisibility(bool _show);
    void ScrollAbilityPanel(int _direction);

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSubmit(Engine::BaseEventData& _eventData) override;
    bool ValidateLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressStart(Engine::PointerEventData& _eventData) override;
    void OnPointerLongPressEnd(Engine::PointerEventData& _eventData) override;

    // A card of 164 x 260 under `_parent`, at `_position` from its top-left corner.
    static OfficerSelectionButton& Create(Engine::GameObject& _parent, const std::string& _name,
                                          Engine::Vector2 _position);

private:
    void ApplySelectedLook(bool _selected, bool _instant);
    Engine::Transform* Figure() const;
    // Gives the ability's name the lines it needs and moves the skills and the details under it.
    void LayOutTexts();

    std::shared_ptr<Fight::OfficerDefinition> officer;
    OfficerSelectionState buttonState = OfficerSelectionState::selectable;
    bool infoShown = false;
    Engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    Engine::SequenceHandle clickedSequence;
    Engine::SequenceHandle apparitionSequence;
};

}  // namespace Velmora::Customization
