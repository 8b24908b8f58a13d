/*
 * Ties one officer's state to a figure on the bridge and to a speech bubble that a dialog writes
 * into. LinkTo does the binding: it subscribes to the officer's hover and selection events, makes
 * the bubble, hands this view to the dialog controller and then creates the figure. Hover and
 * selection run both ways, since the methods that switch the markers also write the state back to
 * the officer. Show and Hide drive the bubble, which fades in from the end of the frame but goes
 * at once. The officer is held weakly and the scene objects through handles, so uses look them up
 * again and test for null.
 */
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/events/view/DialogBubble.h"

namespace Velmora::CommandCenter {

// The figure as the dialogs drive it: attitudes and events go to the character's animations, and
// the attitudes it reports go back to the dialog.
class CommandCenterOfficerVizPrefab::Speaker final : public Dialogs::ISpeakerCharacter {
public:
    // The callback captures this, so a speaker has to stay at one address while it is subscribed;
    // the view keeps it in a unique_ptr. Attitudes the figure completes are raised again with this
    // speaker as the sender.
    explicit Speaker(CharacterBehaviour& _character) : character(_character) {
        completed = _character.OnAttitudeCompleted.Subscribe(
            [this](CharacterBehaviour&, const std::string& _attitude) {
                OnAttitudeCompleted.Raise(*this, _attitude);
            });
    }
    // Returns false once the figure is gone, otherwise the figure's own answer.
    bool TriggerEvent(std::string_view _attitude) override {
        CharacterBehaviour* figure = character.Get();
        return figure != nullptr && figure->TriggerEvent(std::string(_attitude), true);
    }
    void ResetAnimationTriggers() override {
        if (CharacterBehaviour* figure = character.Get()) figure->ResetAllAnimTrigger();
    }

private:
    Engine::ObjectHandle<CharacterBehaviour> character;
    Engine::Subscription completed;
};

// Defined here, like the destructor, because unique_ptr<Speaker> needs the complete Speaker type
// and the header only declares it.
CommandCenterOfficerVizPrefab::CommandCenterOfficerVizPrefab() = default;

// Members missing from this list start from their defaults, so a new setting is lost on copying
// until it is added here. The subscriptions must stay out, because their callbacks capture the
// source's this.
CommandCenterOfficerVizPrefab::CommandCenterOfficerVizPrefab(const CommandCenterOfficerVizPrefab& _other)
    : ComponentOf(_other),
      selectableActiveFeedbackName(_other.selectableActiveFeedbackName),
      selectedFeedbackName(_other.selectedFeedbackName),
      hoveredFeedbackName(_other.hoveredFeedbackName),
      showSelectionFeedback(_other.showSelectionFeedback) {}

CommandCenterOfficerVizPrefab::~CommandCenterOfficerVizPrefab() = default;

// Null until UpdateOfficerVisual has made a figure, and again after OnDestroy. The view keeps
// ownership of the speaker.
Dialogs::ISpeakerCharacter* CommandCenterOfficerVizPrefab::SpeakerCharacter() const {
    return speaker.get();
}

// The three feedback fields hold names of children, not the children themselves; Feedback resolves
// them at each use.
void CommandCenterOfficerVizPrefab::Read(Engine::FieldReader& _fields) {
    StackableDialogView::Read(_fields);
    _fields.Read("selectableActiveFeedback", selectableActiveFeedbackName);
    _fields.Read("selectedFeedback", selectedFeedbackName);
    _fields.Read("hoveredFeedback", hoveredFeedbackName);
    _fields.Read("showSelectionFeedback", showSelectionFeedback);
}

// Searches by name on each call and caches nothing, so changing a name field takes effect at the
// next call. The result is null when there is no such child, which callers test before switching a
// marker.
Engine::GameObject* CommandCenterOfficerVizPrefab::Feedback(const std::string& _name) const {
    return gameObject().FindChild(_name);
}

// Looks the camera up once; without one carrying the tag, ProjectionCamera returns null.
void CommandCenterOfficerVizPrefab::Start() {
    Engine::Camera* camera = Engine::Camera::FindWithTag("CharactersCamera");
    projectionCamera = camera != nullptr ? Engine::ObjectHandle<Engine::Camera>(*camera)
                                         : Engine::ObjectHandle<Engine::Camera>();
}

// Drops the registrations whose callbacks or pointers lead back to this view, so it has to run
// before the view goes away and before LinkTo subscribes to another officer. The bubble and the
// figure are left alone.
void CommandCenterOfficerVizPrefab::Unlink() {
    UI::IdentifierOverlay::UnregisterElement(this);
    hoveredChanged = {};
    selectionChanged = {};
}

// Can be called again: the old subscriptions and the old bubble go before new ones are made. A
// null officer is accepted and gives an empty key, no event callbacks and no new figure. The
// bubble and the key are ready before AddView hands the view to the controller, which may use it
// from then on.
void CommandCenterOfficerVizPrefab::LinkTo(std::shared_ptr<PlayerStatus::OfficerState> _officer,
                                           Engine::Transform& _bubbleHolder,
                                           Dialogs::DialogController* _dialogController) {
    Unlink();
    // Held weakly, so this view does not keep the officer alive; LinkedOfficerState returns null
    // once the other owners have let go.
    linkedOfficer = _officer;
    if (_officer) {
        PlayerStatus::OfficerState* officer = _officer.get();
        // Hover and UnHover write the state back to the very officer that raised this event, so
        // they would call each other without end if setting an unchanged value raised it again.
        hoveredChanged = officer->OnHoveredChanged().Subscribe([this](UI::IHoverable& _hoverable) {
            if (_hoverable.Hovered())
                Hover();
            else
                UnHover();
        });
        selectionChanged = officer->OnSelectionChanged().Subscribe([this](Fight::ISelectable& _selectable) {
            if (_selectable.Selected())
                Select();
            else
                Deselect();
        });
    }
    // The handles are cleared here, not just overwritten later, so that a failed instantiation
    // below leaves the view without a bubble instead of with traces of the destroyed one.
    if (Engine::GameObject* previous = dialogBubbleContainer.Get()) Engine::EngineObject::Destroy(*previous);
    dialogBubbleContainer = {};
    dialogViewCanvasGroup = {};
    mouseclickWaitingIcon = {};

    const auto* bubbleTemplate =
        GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, DIALOG_BUBBLE_PREFAB_KEY);
    // From the template's pool once the hub has set the pools up.
    Engine::GameObject* bubble = bubbleTemplate != nullptr
                                     ? bubbleTemplate->InstantiateInSync(&_bubbleHolder.gameObject(),
                                                                         bubbleTemplate->PoolInitialized())
                                     : nullptr;
    // A missing template and a failed instantiation both end here. The later steps of LinkTo do
    // not use the bubble, and PlaceBubble, Show and Hide test its handle before they touch it.
    if (bubble == nullptr) {
        Engine::PlatformLog::Assert("No \"HeroDialogBubble\" template for the officers' speech bubbles");
    } else {
        dialogBubbleContainer = Engine::ObjectHandle<Engine::GameObject>(*bubble);
        if (auto* shape = bubble->GetComponentInChildren<Dialogs::DialogBubble>(true))
            shape->forceOrientation = false;
        if (auto* group = bubble->GetComponent<Engine::CanvasGroup>())
            dialogViewCanvasGroup = Engine::ObjectHandle<Engine::CanvasGroup>(*group);
        SetTextComponent(bubble->GetComponentInChildren<Engine::UIText>(true));
        if (auto* animator = bubble->GetComponentInChildren<Engine::Animator>(true))
            mouseclickWaitingIcon = Engine::ObjectHandle<Engine::GameObject>(animator->gameObject());
        // Stays inactive until Show switches it on and places it at the figure.
        bubble->SetActive(false);
    }

    const Fight::OfficerDefinition* definition = _officer ? _officer->GetDefinition() : nullptr;
    key = definition != nullptr ? definition->I18nNameKey() : std::string();
    dialogController = _dialogController != nullptr
                           ? Engine::ObjectHandle<Dialogs::DialogController>(*_dialogController)
                           : Engine::ObjectHandle<Dialogs::DialogController>();
    if (_dialogController != nullptr) _dialogController->AddView(*this);
    UpdateOfficerVisual();
    needAnchoring = true;
    UI::IdentifierOverlay::RegisterElement(this);
}

// Keeps a figure that is still alive, so repeated calls never stack a second one. It returns
// quietly while the officer or its definition is missing and can be called again when they are
// there.
void CommandCenterOfficerVizPrefab::UpdateOfficerVisual() {
    if (characterVisual) return;
    const PlayerStatus::OfficerState* officer = LinkedOfficerState();
    const Fight::OfficerDefinition* definition = officer != nullptr ? officer->GetDefinition() : nullptr;
    if (definition == nullptr) return;
    CharacterBehaviour* visual = definition->InstantiateInCanvas(transform());
    if (visual == nullptr) return;
    characterVisual = Engine::ObjectHandle<CharacterBehaviour>(*visual);
    // The figure stands first among the markers' children, so they draw over it.
    visual->gameObject().SetSiblingIndex(0);
    // The base view gets only a raw pointer, so it is handed the new speaker right after the old
    // one is replaced.
    speaker = std::make_unique<Speaker>(*visual);
    SetSpeakerVisual(speaker.get());
    // A figure without a talking anchor leaves the handle as it was; with an empty handle
    // PlaceBubble does not move the bubble.
    if (Engine::Transform* anchor = visual->TalkingAnchor())
        anchorToTalkingCharacter = Engine::ObjectHandle<Engine::GameObject>(anchor->gameObject());
}

// With a base key of "NAME" and a seed of 42, a procedural officer answers to "NAME|42", while one
// that is not procedural, or a view with no officer, keeps the plain base key.
std::string CommandCenterOfficerVizPrefab::Key() const {
    std::string base = DialogView::Key();
    const PlayerStatus::OfficerState* officer = LinkedOfficerState();
    const Fight::OfficerDefinition* definition = officer != nullptr ? officer->GetDefinition() : nullptr;
    if (definition != nullptr && definition->IsProcedural())
        base += "|" + std::to_string(definition->GenericSeed());
    return base;
}

// False without an officer or a definition, and for procedural officers whatever their faction is.
bool CommandCenterOfficerVizPrefab::HasIdentifiableElement() const {
    const PlayerStatus::OfficerState* officer = LinkedOfficerState();
    const Fight::OfficerDefinition* definition = officer != nullptr ? officer->GetDefinition() : nullptr;
    if (definition == nullptr || definition->IsProcedural()) return false;
    const auto faction = definition->Faction();
    // The add-on's crews: the game's faction list holds the phalanx of them.
    return faction == FactionName::phalanx;
}

Engine::Component* CommandCenterOfficerVizPrefab::AssociatedObject() const {
    return characterVisual.Get();
}

// Takes x and y from the anchor and keeps the bubble's own z: an anchor at (300, 420) and a bubble
// at depth 5 give (300, 420, 5). Show calls it each time, so the bubble stands where the anchor is
// at that moment.
void CommandCenterOfficerVizPrefab::PlaceBubble() {
    Engine::GameObject* bubble = dialogBubbleContainer.Get();
    Engine::GameObject* anchorObject = anchorToTalkingCharacter.Get();
    if (bubble == nullptr || anchorObject == nullptr) return;
    Engine::Transform* anchor = &anchorObject->transform();
    // Both canvases lay out in screen pixels: the bubble's pointer stands on the talking anchor.
    const Engine::Vector3 at = anchor->Position();
    bubble->transform().SetPosition({at.x, at.y, bubble->transform().Position().z});
    needAnchoring = false;
}

// The bubble is active and in place before the base class shows the dialog, but its group is set
// to alpha 0, so nothing is seen until the routine starts the fade.
void CommandCenterOfficerVizPrefab::Show() {
    KillFade();
    Engine::GameObject* bubble = dialogBubbleContainer.Get();
    if (Engine::UIText* text = TextComponent()) {
        // Hide switches the text's parent off, so it has to come back on here.
        if (Engine::GameObject* parent = text->gameObject().Parent()) parent->SetActive(true);
    }
    if (bubble != nullptr) bubble->SetActive(true);
    PlaceBubble();
    DialogView::Show();
    if (Engine::CanvasGroup* group = dialogViewCanvasGroup.Get()) {
        group->alpha = 0.0f;
        if (IsActiveAndEnabled()) StartRoutine(ShowBubbleAtEndOfFrame());
    }
}

Engine::Routine CommandCenterOfficerVizPrefab::ShowBubbleAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    // Looked up after the wait, because LinkTo may have destroyed the bubble in the meantime.
    if (Engine::CanvasGroup* group = dialogViewCanvasGroup.Get()) {
        // The tween holds a handle, not the raw pointer, so a bubble destroyed during the fade
        // turns the setter into a no-op and the getter answers with the end value of 1.
        Engine::ObjectHandle<Engine::CanvasGroup> target(*group);
        fadeIn = Engine::Tweens::To([target] { return target ? target->alpha : 1.0f; },
                                    [target](float _alpha) {
                                        if (target) target->alpha = _alpha;
                                    },
                                    1.0f, FADE_DURATION)
                     .SetUpdate(true);
    }
}

// The argument is ignored, as the bubble goes without a fade in either case. The hidden event
// comes last, so listeners find the bubble already inactive.
void CommandCenterOfficerVizPrefab::Hide(bool _instantly) {
    (void)_instantly;
    SetVisible(false);
    Clear();
    if (Engine::UIText* text = TextComponent()) {
        if (Engine::GameObject* parent = text->gameObject().Parent()) parent->SetActive(false);
    }
    // Killed before the alpha is set to 0 below; a fade still running would raise it again.
    fadeIn.Kill();
    // The bubble goes at once, and the connector with it.
    HideConnector();
    if (Engine::CanvasGroup* group = dialogViewCanvasGroup.Get()) group->alpha = 0.0f;
    if (Engine::GameObject* bubble = dialogBubbleContainer.Get()) bubble->SetActive(false);
    DispatchHiddenEvent();
}

// Mobile, console and a hidden figure stop this method, but UnHover has no such guards, so a
// marker can still be cleared after the figure has been hidden.
void CommandCenterOfficerVizPrefab::Hover() {
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) return;
    // An officer away from the bridge (on an expedition's ground) has no figure here to mark.
    if (!OfficerVisualShown()) return;
    if (GameState::MainScene() == SceneName::Expedition)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::ExpeditionHoverOfficer);
    if (Engine::GameObject* marker = Feedback(hoveredFeedbackName)) marker->SetActive(true);
    if (PlayerStatus::OfficerState* officer = LinkedOfficerState()) officer->SetHovered(true);
}

void CommandCenterOfficerVizPrefab::UnHover() {
    if (Engine::GameObject* marker = Feedback(hoveredFeedbackName)) marker->SetActive(false);
    if (PlayerStatus::OfficerState* officer = LinkedOfficerState()) officer->SetHovered(false);
}

// The marker follows showSelectionFeedback, so an officer can be selected with no marker showing;
// the officer's own state is set in both cases.
void CommandCenterOfficerVizPrefab::Select() {
    if (GameState::MainScene() == SceneName::Expedition)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::ExpeditionSelectOfficer);
    if (Engine::GameObject* marker = Feedback(selectedFeedbackName)) marker->SetActive(showSelectionFeedback);
    if (PlayerStatus::OfficerState* officer = LinkedOfficerState()) officer->SetSelected(true);
}

void CommandCenterOfficerVizPrefab::Deselect() {
    if (Engine::GameObject* marker = Feedback(selectedFeedbackName)) marker->SetActive(false);
    if (PlayerStatus::OfficerState* officer = LinkedOfficerState()) officer->SetSelected(false);
}

// The two flags are independent. With (true, false) the selectable marker shows and later
// selections show theirs, while the figure is told that it is not clickable.
void CommandCenterOfficerVizPrefab::EnableSelection(bool _showSelector, bool _isClickable) {
    showSelectionFeedback = _showSelector;
    if (Engine::GameObject* marker = Feedback(selectableActiveFeedbackName)) marker->SetActive(_showSelector);
    if (CharacterBehaviour* visual = characterVisual.Get()) visual->EnableSelection(_isClickable);
}

// Ends the officer's hover too, but leaves its selected state and the selected marker, which
// Deselect clears.
void CommandCenterOfficerVizPrefab::DisableSelection() {
    showSelectionFeedback = false;
    if (Engine::GameObject* marker = Feedback(selectableActiveFeedbackName)) marker->SetActive(false);
    if (CharacterBehaviour* visual = characterVisual.Get()) visual->DisableSelection();
    if (PlayerStatus::OfficerState* officer = LinkedOfficerState()) officer->SetHovered(false);
}

void CommandCenterOfficerVizPrefab::ShowOfficerVisual() {
    if (CharacterBehaviour* visual = characterVisual.Get()) visual->gameObject().SetActive(true);
}

// Only the figure goes; the markers and the bubble are separate objects. Hover does nothing until
// ShowOfficerVisual brings the figure back.
void CommandCenterOfficerVizPrefab::HideOfficerVisual() {
    if (CharacterBehaviour* visual = characterVisual.Get()) visual->gameObject().SetActive(false);
}

bool CommandCenterOfficerVizPrefab::OfficerVisualShown() const {
    const CharacterBehaviour* visual = characterVisual.Get();
    return visual != nullptr && visual->gameObject().ActiveSelf();
}

void CommandCenterOfficerVizPrefab::OnSelect(Engine::BaseEventData&) {
    Select();
}

void CommandCenterOfficerVizPrefab::OnDeselect(Engine::BaseEventData&) {
    Deselect();
}

// The fade and the subscriptions end before the speaker is freed and the base class cleans up, so
// no callback reaches a view that is half taken down.
void CommandCenterOfficerVizPrefab::OnDestroy() {
    fadeIn.Kill();
    Unlink();
    speaker.reset();
    StackableDialogView::OnDestroy();
}

}  // namespace Velmora::CommandCenter
