#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class IBattlefieldInputUI;

// The banner shown while the fight is paused. The first time in its life it plays a splash (the
// pause icon and the other information fade in, then shrink and fade away) before the lasting
// hint fades in; later pauses fade in the background and the hint at once. It follows the fight
// view's pause-status event and animates on unscaled time, so it plays during the pause. While the
// enemy's surrender is offered the offer holds the pause: the banner stays hidden under it and
// comes back if the fight is still paused once it is answered.
class PauseHint : public Engine::Component {
public:
    float delaySplashPauseIcon = 0.0f;
    float delaySplashAllInfo = 0.0f;
    float delaySplashDisapear = 0.0f;
    float scaleSplashDisapear = 1.0f;
    Engine::ObjectHandle<Engine::CanvasGroup> backGround;
    Engine::ObjectHandle<Engine::CanvasGroup> mainHint;
    Engine::ObjectHandle<Engine::GameObject> subtext;
    Engine::ObjectHandle<Engine::GameObject> blueBackground;
    Engine::ObjectHandle<Engine::GameObject> splashHintTransform;
    Engine::ObjectHandle<Engine::CanvasGroup> splashPauseIcon;
    Engine::ObjectHandle<Engine::CanvasGroup> splashOtherInfo;
    // The fight view whose pause-status event the hint follows; the registered view when unset.
    IBattlefieldInputUI* battlefieldUI = nullptr;

    ~PauseHint() override;

    int PauseCount() const { return pauseCount; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshState();
    void ShowHint();
    void HideHint();
    void StopSequence();

    Engine::SequenceHandle currentSequence;
    Engine::Subscription pauseStatus;
    int pauseCount = 0;
    // Whether the surrender's offer hid the banner.
    bool underOffer = false;
};

}  // namespace Velmora::Fight
