/*
 * Shows and hides a dialog view by fading its canvas group, and keeps the base view, the swappable
 * text component and the optional connector in step with that. A single tween handle holds the
 * current fade, and Show, Hide and OnDestroy each kill it first, so two fades never compete for
 * the alpha. Hide clears the content and reports hidden straight away, while the object itself
 * stays active until the fade has finished. Without a canvas group, both work with no fade.
 */
#include "6_screens/events/view/StackableDialogView.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "6_screens/events/view/DialogViewConnector.h"

namespace Velmora::Dialogs {

// The text component and the fade start out empty, so the copy finds its own text on first use and
// has no hold on the original's tween.
StackableDialogView::StackableDialogView(const StackableDialogView& _other)
    : ComponentOf(_other), dialogViewConnector(_other.dialogViewConnector) {}

StackableDialogView::~StackableDialogView() = default;

// A failed search is not remembered, so a text added below the view later is still found by the
// next call.
Engine::UIText* StackableDialogView::TextComponent() {
    if (Engine::UIText* text = textComponentStackVersion.Get()) return text;
    Engine::UIText* found = gameObject().GetComponentInChildren<Engine::UIText>(true);
    if (found != nullptr) textComponentStackVersion = Engine::ObjectHandle<Engine::UIText>(*found);
    return found;
}

// Passing null drops the current choice, and the next TextComponent call goes back to searching
// below the view.
void StackableDialogView::SetTextComponent(Engine::UIText* _text) {
    textComponentStackVersion = _text != nullptr ? Engine::ObjectHandle<Engine::UIText>(*_text)
                                                 : Engine::ObjectHandle<Engine::UIText>();
}

// The base view gets the text first; the component is looked up on each call, so a swapped one
// receives the next text.
void StackableDialogView::ApplyText(const std::string& _text) {
    DialogView::ApplyText(_text);
    if (Engine::UIText* text = TextComponent()) text->SetText(_text);
}

void StackableDialogView::KillFade() {
    fade.Kill();
}

void StackableDialogView::Show() {
    // A hide fade still running would otherwise finish by deactivating the object that is being
    // shown again.
    KillFade();
    DialogView::Show();
    Engine::CanvasGroup* group = gameObject().GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) return;
    // The tween may outlast the canvas group, so its callbacks hold a handle and test it instead
    // of keeping a pointer. Once the group is gone the getter returns the end value.
    Engine::ObjectHandle<Engine::CanvasGroup> target(*group);
    fade = Engine::Tweens::To([target] { return target ? target->alpha : 1.0f; },
                              [target](float _alpha) {
                                  if (target) target->alpha = _alpha;
                              },
                              1.0f, FADE_DURATION)
               .SetUpdate(true);
}

void StackableDialogView::Hide(bool _instantly) {
    KillFade();
    Clear();
    SetVisible(false);
    Engine::CanvasGroup* group = gameObject().GetComponent<Engine::CanvasGroup>();
    if (group == nullptr || _instantly) {
        // With no group to fade, or when asked to be instant, the object goes inactive here and no
        // tween is started.
        gameObject().SetActive(false);
    } else {
        Engine::ObjectHandle<Engine::CanvasGroup> target(*group);
        Engine::ObjectHandle<Engine::GameObject> self(gameObject());
        fade = Engine::Tweens::To([target] { return target ? target->alpha : 0.0f; },
                                  [target](float _alpha) {
                                      if (target) target->alpha = _alpha;
                                  },
                                  0.0f, FADE_DURATION)
                   .SetUpdate(true)
                   .OnComplete([self] {
                       // Deactivation waits for the end because an inactive object would not be
                       // seen fading. The handle covers an object destroyed in the meantime.
                       if (Engine::GameObject* object = self.Get()) object->SetActive(false);
                   });
    }
    // Runs on both paths, so the connector is told to hide now and not when the fade ends.
    CleanBubble(false);
    // Reported at once: the controller goes on while the view fades.
    DispatchHiddenEvent();
}

void StackableDialogView::CleanBubble(bool _instantclean) {
    HideConnector();
    DialogView::CleanBubble(_instantclean);
}

void StackableDialogView::HideConnector() {
    if (DialogViewConnector* connector = dialogViewConnector.Get()) connector->HideConnectors();
}

// Without a configuration the present colours stay as they are. Each of the four graphics is
// optional, and an unset one is passed over.
void StackableDialogView::SetWarningColors() {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return;
    const auto& colors = configuration->ColorsConfiguration();
    for (auto* handle : {&dialogBackgroundStrokeStacked, &dialogBackgroundStrokeBottom}) {
        if (Engine::Graphic* graphic = handle->Get()) graphic->color = colors.WarningColor();
    }
    for (auto* handle : {&dialogBackgroundStacked, &dialogBackgroundBottom}) {
        if (Engine::Graphic* graphic = handle->Get()) graphic->color = colors.WarningBackgroundColor();
    }
}

void StackableDialogView::SetDefaultColors() {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return;
    const auto& colors = configuration->ColorsConfiguration();
    for (auto* handle : {&dialogBackgroundStrokeStacked, &dialogBackgroundStrokeBottom}) {
        if (Engine::Graphic* graphic = handle->Get()) graphic->color = colors.PrimaryColor();
    }
    for (auto* handle : {&dialogBackgroundStacked, &dialogBackgroundBottom}) {
        if (Engine::Graphic* graphic = handle->Get()) graphic->color = colors.TextBackgroundColor();
    }
}

// The fade is stopped before the base tears down, so its callbacks do not run on a view that is
// going away.
void StackableDialogView::OnDestroy() {
    KillFade();
    DialogView::OnDestroy();
}

}  // namespace Velmora::Dialogs
