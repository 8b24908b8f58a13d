#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Selectable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class UIText;
}

namespace Velmora::UI {

// A field the player types text into. It takes the keys while it has the focus: it gets the
// focus when it is selected (a click on it, the navigation, or `Focus`) and loses it when the
// selection leaves it, on Escape, on the pad's B or through `Blur`. Focused, from the frame after
// it got the focus, it appends the characters typed (the window's text events, or a replay's),
// Backspace takes off the last character, Return (or the keypad's Enter, or the pad's A) raises
// `onSubmit`, and Escape (or the pad's B) raises `onCancel` and leaves the field. A blinking
// caret follows the text.
// The field reads the devices directly, so it keeps working while gameplay input is switched off
// (a bug report is being written); while it has the focus it also keeps the navigation and the
// submit and cancel keys from the other controls.
class TextInputField : public Engine::ComponentOf<TextInputField, Engine::Selectable>,
                       public Engine::IUpdateSelectedHandler {
public:
    // Half a blink: the caret shows and hides this long, in real time.
    static constexpr double CARET_BLINK_SECONDS = 0.5;

    TextInputField() = default;
    TextInputField(const TextInputField& _other);

    // Where the text shows (plain: typed angle brackets show as typed).
    Engine::ObjectHandle<Engine::UIText> textComponent;
    // Shown while the field is empty and not focused; may be empty.
    Engine::ObjectHandle<Engine::UIText> placeholder;
    // The most characters (code points) the field holds; 0: no limit.
    std::size_t characterLimit = 0;

    Engine::Event<const std::string&> onValueChanged;
    Engine::Event<const std::string&> onSubmit;
    Engine::Event<> onCancel;

    const std::string& Text() const { return text; }
    // Replaces the text (cut to the limit; characters that are not text are dropped).
    void SetText(std::string_view _text);
    bool IsFocused() const { return focused; }
    // Selects the field (when an event system runs) and gives it the keys.
    void Focus();
    void Blur();
    // Whether the caret shows this frame.
    bool CaretShown() const { return focused && caretOn; }

    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;
    void OnUpdateSelected(Engine::BaseEventData& _eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Appends what may go in a field: printable characters, up to the limit. True when it changed.
    bool Append(std::string_view _typed);
    bool RemoveLast();
    void Refresh();

    std::string text;
    std::string shown;  // the displayed markup, kept to draw without allocating
    bool focused = false;
    std::int64_t focusedAtFrame = -1;
    bool caretOn = true;
    double caretSince = 0.0;
};

}  // namespace Velmora::UI
