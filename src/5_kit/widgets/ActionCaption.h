#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::Widgets {

// A button's caption followed by the key or the pad button that takes it, for the device in use:
// "Continue  Return" with the keys and the mouse, "Continue  A" with the pad. The button is read
// from the input maps (ButtonHints::ButtonFor) and told again whenever the player switches device;
// a caption whose action has no binding on the device reads alone. A bracketed caption puts the
// button in brackets, as the map's buttons read: "Harvest fuel  [E]", "Harvest fuel  [RB]".
class ActionCaption : public Engine::ComponentOf<ActionCaption> {
public:
    ActionCaption() = default;
    ActionCaption(const ActionCaption& _other)
        : ComponentOf(_other), caption(_other.caption), action(_other.action), bracketed(_other.bracketed) {}

    // Adds the component to the text's object and words the text now.
    static ActionCaption& Attach(Engine::UIText& _text, std::string _caption, std::string _action,
                                 bool _bracketed = false);

    // A caption that changes with the screen's state (the action stays).
    void SetCaption(std::string _caption);
    const std::string& Caption() const { return caption; }
    const std::string& Action() const { return action; }

    // `_caption` and the button of `_action` for the device in use, as the text reads.
    static std::string Worded(std::string_view _caption, std::string_view _action, bool _bracketed = false);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();

    std::string caption;
    std::string action;
    bool bracketed = false;
    Engine::Subscription deviceChanged;
};

}  // namespace Velmora::Widgets
