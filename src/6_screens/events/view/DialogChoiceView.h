#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "2_rules/events/AbstractDialogChoiceView.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {

class IDialogRunState;
class UIShape;

// One choice line of a dialog: its label in the colour of its kind, the risky marker, the costs of
// a resource condition, and whether it can be taken at all (a choice whose conditions fail is
// shown greyed with the not-ok text and takes no click). It slides in, lights up when clicked and
// slides away when a choice is validated. The focused choice (the one under the pointer, or the
// one the keys and the pad moved to) is outlined in the accent colour on a lighter fill.
class DialogChoiceView : public Engine::ComponentOf<DialogChoiceView, AbstractDialogChoiceView>,
                         public Engine::IPointerEnterHandler {
public:
    static constexpr float WIDTH = 560.0f;
    static constexpr float HEIGHT = 52.0f;
    static constexpr float COST_WIDTH = 120.0f;
    static constexpr float APPARITON_DURATION = 0.2f;
    static constexpr float DISPARITON_DURATION = 0.25f;
    // How far a choice that cannot be taken is set back: its text stays legible.
    static constexpr float INACTIVE_ALPHA = 0.8f;
    static constexpr float DEFAULT_VALIDATION_ANIMATION_TIME = 0.25f;
    static constexpr Engine::Color ValidatedChoiceBackgroundColor{0.0f, 251.0f / 255.0f, 251.0f / 255.0f,
                                                                  217.0f / 255.0f};
    static constexpr Engine::Color NonSelectChoiceBackgroundColor{0.0f, 0.0f, 0.0f, 217.0f / 255.0f};
    // The accent's dark shade, as the game's buttons take it when selected.
    static constexpr Engine::Color FocusedChoiceBackgroundColor{0.125f, 0.233f, 0.563f, 1.0f};

    // Raised when the pointer comes over a choice that can be taken.
    Engine::Event<DialogChoiceView&> OnHovered;

    DialogChoiceView() = default;
    // A copy takes no part of the life (tweens, the click subscription).
    DialogChoiceView(const DialogChoiceView& _other) : ComponentOf(_other) {}

    // Builds a choice view under the holder.
    static DialogChoiceView& Create(Engine::GameObject& _holder);
    // The run the conditions are read against; none outside a run.
    static const IDialogRunState* RunState();

    void Init(DialogChoiceEntry& _choiceEntry, DialogModel& _dialogModel) override;
    void Show(float _delay) override;
    float PlayValidationAnimation(float _delay) override;
    void ActivateInteractivity() override;
    void DeactivateInteractivity() override;
    bool ChoiceIsActive() const override { return choiceIsActive; }
    // The click: nothing unless interactive.
    void ClickView();
    // Lights the choice up as the one the keys and the pad would take, or puts it back.
    void SetFocused(bool _focused);
    bool Focused() const { return focused; }
    // Whether the player can take it now: interactive, available and shown.
    bool CanBeTaken() const;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;

    std::string Text() const;
    bool Interactable() const { return interactable; }
    float AlphaValue() const { return alphaValue; }
    int CostCount() const;
    bool RiskyMarkerShown() const;

    void OnDestroy() override;

private:
    void Slide(Engine::Vector2 _from, Engine::Vector2 _to, float _delay, float _duration, float _alpha,
               bool _announce);

    Engine::ObjectHandle<Engine::CanvasGroup> canvasGroup;
    Engine::ObjectHandle<Engine::UIImage> background;
    Engine::ObjectHandle<Engine::UIImage> stroke;
    Engine::ObjectHandle<Engine::UIText> choiceTextField;
    Engine::ObjectHandle<Engine::GameObject> costHolder;
    Engine::ObjectHandle<Engine::GameObject> riskyIcon;
    std::vector<Engine::Subscription> subscriptions;
    Engine::TweenHandle moveTween;
    Engine::TweenHandle fadeTween;
    Engine::Vector2 restPosition;
    bool choiceIsActive = false;
    bool isChoiceValidated = false;
    bool interactable = false;
    bool focused = false;
    Engine::Color kindColor{1.0f, 1.0f, 1.0f, 1.0f};
    float alphaValue = 1.0f;
};

}  // namespace Velmora::Dialogs
