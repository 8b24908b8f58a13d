/*
 * Slides a button between two anchors as the pointer enters and leaves, keeping a single tween
 * that each new move replaces. Two images are involved: the one on this component's own object,
 * switched by Activate and Deactivate, and the one on menuButton, which takes raycasts again only
 * after a completed slide in. On mobile the button is placed at its shown anchor in Awake, and
 * both pointer handlers return without moving it.
 */
#include "7_shell/frontend/MenuButtonController.h"

#include "7_shell/frontend/UITweens.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::FrontEnd {

namespace {
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

float SlideSeconds() {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a loaded configuration the slide still runs, with a quarter of a second as its
    // length.
    return configuration != nullptr ? configuration->TimingsConfiguration().FadeInDefault() : 0.25f;
}
}  // namespace

MenuButtonController::~MenuButtonController() {
    buttonTweening.Kill();
}

void MenuButtonController::OnDestroy() {
    buttonTweening.Kill();
}

Engine::UIImage* MenuButtonController::Image() const {
    Engine::GameObject* button = menuButton.Get();
    return button != nullptr ? button->GetComponent<Engine::UIImage>() : nullptr;
}

void MenuButtonController::Awake() {
    if (Tools::PlatformOverride::IsMobile()) {
        if (Engine::RectTransform* rect = UITweens::Rect(menuButton.Get()))
            rect->SetAnchoredPosition(shownAnchor);
    }
}

void MenuButtonController::MoveTo(Engine::Vector2 _position, bool _raycastAtEnd) {
    // The running slide is stopped first, so that two tweens never pull the same button towards
    // different anchors.
    buttonTweening.Kill();
    buttonTweening = UITweens::MoveTo(menuButton, _position, SlideSeconds());
    if (_raycastAtEnd) {
        // The callback holds a handle instead of this, and does nothing if the component is gone
        // when the slide ends.
        Engine::ObjectHandle<MenuButtonController> self(this);
        buttonTweening.OnComplete([self] {
            if (MenuButtonController* c = self.Get()) {
                if (Engine::UIImage* image = c->Image()) image->raycastTarget = true;
            }
        });
    }
}

void MenuButtonController::OnPointerEnter(Engine::PointerEventData&) {
    if (!controllerEnabled || Tools::PlatformOverride::IsMobile()) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuAppear);
    MoveTo(shownAnchor, true);
}

void MenuButtonController::OnPointerExit(Engine::PointerEventData&) {
    SlideOut(true);
}

void MenuButtonController::SlideOut(bool _withSound) {
    if (Tools::PlatformOverride::IsMobile()) return;
    // Raycasts go off before the button starts to leave, while MoveTo turns them on only at the
    // end of a slide in.
    if (Engine::UIImage* image = Image()) image->raycastTarget = false;
    if (_withSound) WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::GameMenuDisappear);
    MoveTo(hiddenAnchor, false);
}

void MenuButtonController::Activate() {
    controllerEnabled = true;
    if (Engine::UIImage* own = gameObject().GetComponent<Engine::UIImage>()) own->raycastTarget = true;
    gameObject().SetActive(true);
}

void MenuButtonController::Deactivate(bool _hide) {
    controllerEnabled = false;
    if (Engine::UIImage* own = gameObject().GetComponent<Engine::UIImage>()) own->raycastTarget = false;
    // On mobile and console the whole object is switched off whatever _hide says. Elsewhere _hide
    // = false leaves the button where it is; OnPointerExit does not look at controllerEnabled, so
    // it can still slide the button out later.
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) {
        gameObject().SetActive(false);
    } else if (_hide) {
        SlideOut(false);
    }
}

}  // namespace Velmora::FrontEnd
