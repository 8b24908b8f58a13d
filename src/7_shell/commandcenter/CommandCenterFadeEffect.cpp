/*
 * Passes each dialog fade on to the image effects behind a handle, and runs the callbacks itself
 * when that handle is empty.
 */
#include "7_shell/commandcenter/CommandCenterFadeEffect.h"

#include <algorithm>
#include <utility>

namespace Velmora::CommandCenter {

CommandCenterFadeEffect::CommandCenterFadeEffect(Rendering::FadingImageEffects& _effect) : effect(_effect) {
    // The list holds a bare pointer, so the destructor must take it out again.
    Dialogs::DialogFadeEffects::All().push_back(this);
}

CommandCenterFadeEffect::~CommandCenterFadeEffect() {
    std::vector<Dialogs::IDialogFadeEffect*>& all = Dialogs::DialogFadeEffects::All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void CommandCenterFadeEffect::FadeToBlack(float _duration, std::function<void()> _onEnd) {
    if (Rendering::FadingImageEffects* fade = effect.Get()) {
        fade->FadeToBlack(_duration, std::move(_onEnd));
    } else if (_onEnd) {
        _onEnd();
    }
}

void CommandCenterFadeEffect::FadeFromBlack(float _duration, std::function<void()> _onEnd) {
    if (Rendering::FadingImageEffects* fade = effect.Get()) {
        fade->FadeFromBlack(_duration, std::move(_onEnd));
    } else if (_onEnd) {
        _onEnd();
    }
}

void CommandCenterFadeEffect::FadeEllipsis(float _toBlack, float _wait, float _fromBlack,
                                           std::function<void()> _atBlack, std::function<void()> _onEnd) {
    if (Rendering::FadingImageEffects* fade = effect.Get()) {
        // Ellipsis takes the end callback before the at-black one, the reverse of this method.
        // Both have the same type, so a swap would still compile.
        fade->Ellipsis(_toBlack, _wait, _fromBlack, std::move(_onEnd), std::move(_atBlack));
        return;
    }
    // Same order as a real fade: the work at black comes before the end.
    if (_atBlack) _atBlack();
    if (_onEnd) _onEnd();
}

}  // namespace Velmora::CommandCenter
