/*
 * Fades the pause hint in while the battlefield is paused with no surrender offer standing, and
 * out otherwise. Pause changes arrive through a subscription and offer changes through a check in
 * Update; both lead to RefreshState, which picks the showing or the hiding. Each of those kills
 * the running sequence before building its own, so two never drive the same groups. The first
 * showing also plays a splash before the main hint.
 */
#include "4_game/fight/admirals/player/PauseHint.h"

#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"

namespace Velmora::Fight {

namespace {

Engine::TweenHandle Fade(const Engine::ObjectHandle<Engine::CanvasGroup>& _group, float _to,
                         float _duration) {
    // The handle is captured by value and looked up on each access, so a group destroyed during
    // the fade reads as 0 and is no longer written.
    return Engine::Tweens::To([_group] { return _group.Get() != nullptr ? _group.Get()->alpha : 0.0f; },
                              [_group](float _alpha) {
                                  if (Engine::CanvasGroup* group = _group.Get()) group->alpha = _alpha;
                              },
                              _to, _duration);
}

void SetAlpha(const Engine::ObjectHandle<Engine::CanvasGroup>& _group, float _alpha) {
    if (Engine::CanvasGroup* group = _group.Get()) group->alpha = _alpha;
}

float ShowingInfo() {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a loaded configuration, the duration comes from a default-constructed
    // TimingsConfiguration.
    return configuration != nullptr ? configuration->TimingsConfiguration().ShowingInfo()
                                    : TimingsConfiguration().ShowingInfo();
}

float HidingInfo() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->TimingsConfiguration().HidingInfo()
                                    : TimingsConfiguration().HidingInfo();
}

}  // namespace

PauseHint::~PauseHint() = default;

void PauseHint::Start() {
    if (battlefieldUI == nullptr) battlefieldUI = IBattlefieldInputUI::Instance();
    if (battlefieldUI == nullptr) return;
    pauseStatus = battlefieldUI->OnPauseStatusChanged().Subscribe([this](bool) { RefreshState(); });
    // The subscription reports changes only, so a pause already in force when the hint starts has
    // to be picked up here.
    if (Battlefield::HasInstance() && Battlefield::IsPaused()) RefreshState();
}

void PauseHint::OnDestroy() {
    // The callback captures this, so the subscription must end with the component.
    pauseStatus.Reset();
    StopSequence();
}

void PauseHint::StopSequence() {
    if (currentSequence.IsActive()) currentSequence.Kill(false);
    currentSequence = {};
}

void PauseHint::Update() {
    // The offer comes with the pause it holds, and may be answered without the speed changing.
    if (Battlefield::SurrenderOffered() == underOffer) return;
    RefreshState();
}

void PauseHint::RefreshState() {
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) {
        if (Engine::GameObject* line = subtext.Get()) line->SetActive(false);
        if (Engine::GameObject* background = blueBackground.Get()) background->SetActive(false);
    }
    // Storing the offer state here is what stops Update from refreshing again until the offer next
    // changes.
    underOffer = Battlefield::SurrenderOffered();
    if (Battlefield::IsPaused() && !underOffer) {
        ShowHint();
    } else {
        HideHint();
    }
}

void PauseHint::ShowHint() {
    // Each showing starts from transparent groups and full splash scale, since the first one
    // leaves the splash at scaleSplashDisapear.
    for (const auto& group : {mainHint, splashPauseIcon, splashOtherInfo, backGround}) SetAlpha(group, 0.0f);
    if (Engine::GameObject* splash = splashHintTransform.Get())
        splash->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    StopSequence();
    const float showing = ShowingInfo();
    const float hiding = HidingInfo();
    // Read before the count goes up at the end. It counts showings, not pauses: an offer that ends
    // while the fight stays paused brings the hint back without the splash.
    const bool first = pauseCount == 0;
    currentSequence = Engine::Tweens::Sequence();
    // On the first showing the main hint waits until the splash starts to leave; later it fades in
    // at once.
    currentSequence.Insert(first ? delaySplashDisapear : 0.0f, Fade(mainHint, 1.0f, showing));
    currentSequence.Insert(0.0f, Fade(backGround, 1.0f, showing));
    if (first) {
        currentSequence.Insert(delaySplashPauseIcon, Fade(splashPauseIcon, 1.0f, showing));
        currentSequence.Insert(delaySplashAllInfo, Fade(splashOtherInfo, 1.0f, showing));
        const Engine::ObjectHandle<Engine::GameObject> splash = splashHintTransform;
        currentSequence.Insert(
            delaySplashDisapear,
            Engine::Tweens::To(
                [splash] {
                    return splash.Get() != nullptr ? splash.Get()->transform().LocalScale().x : 1.0f;
                },
                [splash](float _scale) {
                    if (Engine::GameObject* object = splash.Get()) {
                        object->transform().SetLocalScale({_scale, _scale, _scale});
                    }
                },
                scaleSplashDisapear, hiding));
        // Both splash fades start together with the scaling and last as long, so the splash
        // changes size as it vanishes.
        currentSequence.Insert(delaySplashDisapear, Fade(splashPauseIcon, 0.0f, hiding));
        currentSequence.Insert(delaySplashDisapear, Fade(splashOtherInfo, 0.0f, hiding));
    }
    currentSequence.SetUpdate(true);
    ++pauseCount;
}

// Fades all four groups together from their current alpha, so a showing cut short at 0.4 goes down
// from 0.4 without a jump. The fade lasts the showing time, not the hiding time.
void PauseHint::HideHint() {
    StopSequence();
    const float showing = ShowingInfo();
    currentSequence = Engine::Tweens::Sequence();
    for (const auto& group : {mainHint, splashPauseIcon, splashOtherInfo, backGround})
        currentSequence.Insert(0.0f, Fade(group, 0.0f, showing));
    currentSequence.SetUpdate(true);
}

}  // namespace Velmora::Fight
