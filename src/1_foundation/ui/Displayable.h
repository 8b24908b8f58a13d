#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::UI {

// A scene view that shows and hides over time and says when it has finished.
class Displayable : public Engine::Component {
public:
    Displayable() = default;
    // A copy takes no handlers.
    Displayable(const Displayable& other) : Component(other) {}

    Engine::Event<Displayable&> OnShown;
    Engine::Event<Displayable&> OnHidden;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Called when the show or hide has finished (by the view, or by its animation's end events).
    virtual void ShowEnded() { OnShown.Raise(*this); }
    virtual void HideEnded() { OnHidden.Raise(*this); }
};

}  // namespace Velmora::UI
