#pragma once

#include "1_foundation/ui/Displayable.h"

#include <memory>

namespace Velmora::UI {

// A displayable whose showing and hiding are animations of the animator on its object, started
// by the triggers "start-showing" and "start-hiding"; the animations call ShowEnded and HideEnded.
class DisplayableWithAnim : public Displayable {
public:
    static constexpr const char* TRIGGER_SHOW = "start-showing";
    static constexpr const char* TRIGGER_HIDE = "start-hiding";

    DisplayableWithAnim() = default;
    DisplayableWithAnim(const DisplayableWithAnim& other) : Displayable(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DisplayableWithAnim>(*this);
    }

    // Activates the object and starts the show animation.
    void Show() override;
    // Starts the hide animation; the object stays active.
    void Hide() override;
};

}  // namespace Velmora::UI
