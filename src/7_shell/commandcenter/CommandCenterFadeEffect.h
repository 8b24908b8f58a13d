#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "5_kit/rendering/FadingImageEffects.h"

namespace Velmora::CommandCenter {

// Lets the dialogs' fade triggers drive the command centre's full-screen fade: while it lives it
// stands in the dialogs' list of fade effects. Each fade ends through its callback, at once when
// the screen is already there; with the fade gone every callback runs at once, so a dialog never
// waits for a fade that cannot end.
class CommandCenterFadeEffect : public Dialogs::IDialogFadeEffect {
public:
    explicit CommandCenterFadeEffect(Rendering::FadingImageEffects& _effect);
    ~CommandCenterFadeEffect() override;
    CommandCenterFadeEffect(const CommandCenterFadeEffect&) = delete;
    CommandCenterFadeEffect& operator=(const CommandCenterFadeEffect&) = delete;

    void FadeToBlack(float _duration, std::function<void()> _onEnd) override;
    void FadeFromBlack(float _duration, std::function<void()> _onEnd) override;
    void FadeEllipsis(float _toBlack, float _wait, float _fromBlack, std::function<void()> _atBlack,
                      std::function<void()> _onEnd) override;

private:
    Engine::ObjectHandle<Rendering::FadingImageEffects> effect;
};

}  // namespace Velmora::CommandCenter
