/*
 * Keeps a text reading as a caption plus the button for its action. SetCaption, a device change
 * and enabling all lead to Refresh, which words the caption anew and writes it to the text on the
 * same object.
 */
#include "5_kit/widgets/ActionCaption.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "5_kit/widgets/ButtonHints.h"

#include <optional>
#include <utility>

namespace Velmora::Widgets {

ActionCaption& ActionCaption::Attach(Engine::UIText& _text, std::string _caption, std::string _action,
                                     bool _bracketed) {
    ActionCaption& worded = _text.gameObject().AddComponent<ActionCaption>();
    worded.action = std::move(_action);
    worded.bracketed = _bracketed;
    // Last, because it words the text at once and needs the action and the brackets set.
    worded.SetCaption(std::move(_caption));
    return worded;
}

void ActionCaption::SetCaption(std::string _caption) {
    caption = std::move(_caption);
    Refresh();
}

std::string ActionCaption::Worded(std::string_view _caption, std::string_view _action, bool _bracketed) {
    const std::optional<std::string> button =
        ButtonHints::ButtonFor(_action, UI::ActiveInputDevice::Current());
    std::string text(_caption);
    // An unbound action and an empty button name both leave the caption alone, without trailing
    // spaces.
    if (button && !button->empty()) text += _bracketed ? "  [" + *button + "]" : "  " + *button;
    return text;
}

void ActionCaption::Awake() {
    deviceChanged = UI::ActiveInputDevice::OnChanged().Subscribe([this](UI::InputDeviceKind) { Refresh(); });
}

void ActionCaption::OnEnable() {
    Refresh();
}

void ActionCaption::Refresh() {
    Engine::UIText* text = gameObject().GetComponent<Engine::UIText>();
    if (text == nullptr) return;
    const std::string worded = Worded(caption, action, bracketed);
    // The text is written only when the wording differs.
    if (text->Text() != worded) text->SetText(worded);
}

}  // namespace Velmora::Widgets
