#pragma once

#include "1_foundation/ui/IIdentifiableElement.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <string>
#include <vector>

namespace Velmora::Fight {
class OfficerDefinition;
}
namespace Velmora::CommandCenter {
class CharacterBehaviour;
}
namespace Velmora::UI {
class UIGraphicColorBlink;
}

namespace Velmora::Customization {

// One entry of the DNA list, the profile's unlockable (cloned) officers: the officer's still
// figure and name, whether it is locked, growing or ready, the growth pips (filled from the end of
// the row, the next one blinking), a new label and a selected look. It reports hover and click to
// the screen, which decides what they do.
class OfficerLockableUI : public Engine::ComponentOf<OfficerLockableUI, Engine::Button>,
                          public UI::IIdentifiableElement {
public:
    OfficerLockableUI() = default;
    OfficerLockableUI(const OfficerLockableUI& _other) : ComponentOf(_other) {}
    ~OfficerLockableUI() override;

    Engine::Event<bool, const std::string&, OfficerLockableUI&> OnHovered;
    Engine::Event<OfficerLockableUI&> OnClicked;

    Engine::ObjectHandle<Engine::GameObject> lockedStatus;
    Engine::ObjectHandle<Engine::GameObject> unlockedStatus;
    Engine::ObjectHandle<Engine::GameObject> inGestationStatus;
    Engine::ObjectHandle<Engine::GameObject> readyStatus;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::UIImage> readyStatusBorder;
    Engine::ObjectHandle<Engine::UIText> officerName;
    Engine::ObjectHandle<Engine::GameObject> officerVizHolder;
    Engine::ObjectHandle<Engine::GameObject> growthStatus;
    Engine::ObjectHandle<Engine::GameObject> newLabel;
    Engine::ObjectHandle<Engine::GameObject> selectedPanel;
    Engine::ObjectHandle<Engine::UIImage> selectedFeedback;
    std::string officerId;

    const std::string& OfficerId() const { return officerId; }
    const Fight::OfficerDefinition* Definition() const { return officerDefinition; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsAvailable() const { return isAvailable; }
    int GrowthLevel() const { return growthLevel; }
    bool IsSelectedLook() const { return selectedLook; }

    void Init(int _growthLevel, bool _isNew);
    void RefreshGrowingState(int _growthLevel);
    void SetReady(bool _available);
    void Select();
    void Unselect();
    void SetHovered();
    void SetNotHovered();
    // The hover text of the entry's state.
    std::string Message() const;
    // The pips' looks, in row order: 2 filled, 1 blinking, 0 dark.
    std::vector<int> PipLooks() const;

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;
    void OnSubmit(Engine::BaseEventData& _eventData) override;

    // An entry of 88 x 112 under `_parent`, at `_position` from its top-left corner.
    static OfficerLockableUI& Create(Engine::GameObject& _parent, Engine::Vector2 _position);

    // Beta play mode: the testers' marker frames the entries of the newest faction's officers.
    bool HasIdentifiableElement() const override;
    Engine::Component* AssociatedObject() const override;
    const Engine::Camera* ProjectionCamera() const override { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TintFigure(Engine::Color _color);
    static void FitName(Engine::UIText& _name);

    Engine::ObjectHandle<CommandCenter::CharacterBehaviour> officerViz;
    const Fight::OfficerDefinition* officerDefinition = nullptr;
    int growthLevel = 0;
    bool isUnlocked = false;
    bool isAvailable = false;
    bool selectedLook = false;
    Engine::TweenHandle hoverSequence;
    std::vector<int> pipLooks;
    std::vector<Engine::ObjectHandle<UI::UIGraphicColorBlink>> blinkingPips;
};

}  // namespace Velmora::Customization
