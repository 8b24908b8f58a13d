#pragma once

#include <functional>
#include <vector>

namespace Velmora::Dialogs {

// A full-screen fade the custom triggers of a dialog drive ("fadeToBlack", "fadeFromBlack",
// "fadeEllipsis"). Each call reports its end through the callback, at once when the screen is
// already where it is asked to go.
class IDialogFadeEffect {
public:
    virtual ~IDialogFadeEffect() = default;
    virtual void FadeToBlack(float _duration, std::function<void()> _onEnd) = 0;
    virtual void FadeFromBlack(float _duration, std::function<void()> _onEnd) = 0;
    // To black, a wait, back again: `_atBlack` once black, `_onEnd` once clear.
    virtual void FadeEllipsis(float _toBlack, float _wait, float _fromBlack, std::function<void()> _atBlack,
                              std::function<void()> _onEnd) = 0;
};

// The fade effects of the loaded scenes, which register while they exist.
class DialogFadeEffects {
public:
    static std::vector<IDialogFadeEffect*>& All() {
        static std::vector<IDialogFadeEffect*> effects;
        return effects;
    }
    static void Reset() { All().clear(); }
};

}  // namespace Velmora::Dialogs
