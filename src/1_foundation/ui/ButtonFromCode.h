#pragma once

namespace Velmora::Engine {
class Button;
}

namespace Velmora::UI {

// Drives a button from code as a pointer would, for reactions that press or click a screen's
// button. Each call goes through the button's own handlers, so an inactive or non-interactable
// button ignores it.
class ButtonFromCode {
public:
    // The click alone (onClick), as a submit.
    static void ClickOnlyFromCode(Engine::Button& button);
    // Pointer enter, then pointer down.
    static void DownFromCode(Engine::Button& button);
    static void UpFromCode(Engine::Button& button);
    // A left pointer click.
    static void ClickFromCode(Engine::Button& button);
};

}  // namespace Velmora::UI
