#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/ui/IIdentifiableElement.h"
#include "2_rules/events/ISpeakerCharacter.h"
#include "6_screens/events/view/StackableDialogView.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class Camera;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {
class DialogController;
}

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::CommandCenter {

class CharacterBehaviour;

// An officer standing on the bridge: the officer's animated figure with its hover and selection
// markers, and the officer's dialog view, the speech bubble (the "HeroDialogBubble" template,
// under the bubble holder) where the dialog writes that officer's lines. Its speaker key is the
// officer's name key, plus "|" and the seed for a generated officer, so generated officers of
// one definition keep apart. Layout fields: "selectableActiveFeedback", "selectedFeedback",
// "hoveredFeedback" (names of direct children).
class CommandCenterOfficerVizPrefab
    : public Engine::ComponentOf<CommandCenterOfficerVizPrefab, Dialogs::StackableDialogView>,
      public Engine::ISelectHandler,
      public Engine::IDeselectHandler,
      public UI::IIdentifiableElement {
public:
    static constexpr std::string_view DIALOG_BUBBLE_PREFAB_KEY = "HeroDialogBubble";
    static constexpr float VIEWPORT_RECT_SCALE = 0.5f;

    std::string selectableActiveFeedbackName = "SelectableFeedback";
    std::string selectedFeedbackName = "SelectedFeedback";
    std::string hoveredFeedbackName = "HoveredFeedback";
    bool showSelectionFeedback = false;

    CommandCenterOfficerVizPrefab();
    // A copy takes the settings, none of the link.
    CommandCenterOfficerVizPrefab(const CommandCenterOfficerVizPrefab& _other);
    ~CommandCenterOfficerVizPrefab() override;

    void Read(Engine::FieldReader& _fields) override;

    // Binds the figure to an officer, its bubble under `_bubbleHolder`, registered with the dialog.
    void LinkTo(std::shared_ptr<PlayerStatus::OfficerState> _officer, Engine::Transform& _bubbleHolder,
                Dialogs::DialogController* _dialogController);
    void UpdateOfficerVisual();
    PlayerStatus::OfficerState* LinkedOfficerState() const { return linkedOfficer.lock().get(); }
    std::shared_ptr<PlayerStatus::OfficerState> LinkedOfficer() const { return linkedOfficer.lock(); }
    CharacterBehaviour* CharacterVisual() const { return characterVisual.Get(); }
    // The figure as the dialogs drive it.
    Dialogs::ISpeakerCharacter* SpeakerCharacter() const;

    // The speaker key: the base key, with "|" and the seed of a generated officer.
    std::string Key() const override;
    bool HasIdentifiableElement() const override;
    Engine::Component* AssociatedObject() const override;
    const Engine::Camera* ProjectionCamera() const override { return projectionCamera.Get(); }
    float ViewportRectScale() const override { return VIEWPORT_RECT_SCALE; }
    Engine::GameObject* Bubble() const { return dialogBubbleContainer.Get(); }
    Engine::CanvasGroup* BubbleCanvasGroup() const { return dialogViewCanvasGroup.Get(); }

    void Show() override;
    void Hide(bool _instantly = false) override;

    void Hover();
    void UnHover();
    void Select();
    void Deselect();
    void EnableSelection(bool _showSelector, bool _isClickable);
    void DisableSelection();
    void ShowOfficerVisual();
    void HideOfficerVisual();
    bool OfficerVisualShown() const;

    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    class Speaker;
    Engine::GameObject* Feedback(const std::string& _name) const;
    void Unlink();
    void PlaceBubble();
    Engine::Routine ShowBubbleAtEndOfFrame();

    std::weak_ptr<PlayerStatus::OfficerState> linkedOfficer;
    Engine::ObjectHandle<CharacterBehaviour> characterVisual;
    Engine::ObjectHandle<Engine::GameObject> dialogBubbleContainer;
    Engine::ObjectHandle<Engine::CanvasGroup> dialogViewCanvasGroup;
    Engine::ObjectHandle<Engine::GameObject> mouseclickWaitingIcon;
    Engine::ObjectHandle<Engine::GameObject> anchorToTalkingCharacter;
    Engine::ObjectHandle<Engine::Camera> projectionCamera;
    Engine::ObjectHandle<Dialogs::DialogController> dialogController;
    std::unique_ptr<Speaker> speaker;
    Engine::TweenHandle fadeIn;
    Engine::Subscription hoveredChanged;
    Engine::Subscription selectionChanged;
    bool needAnchoring = false;
};

}  // namespace Velmora::CommandCenter
