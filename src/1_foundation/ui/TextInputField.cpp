/*
 * Keeps an edited UTF-8 string and draws it, with a caret, into a rich-text label. Update polls
 * the devices, changes `text` through Append and RemoveLast, has Refresh rebuild the label and the
 * placeholder, and only then raises the events. Focus and selection are kept in step: Focus and
 * Blur change the event system's selection, while OnSelect and OnDeselect call them in turn, so
 * the `focused` flag guards against doing the work twice.
 */
#include "1_foundation/ui/TextInputField.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/Utf8.h"

namespace Velmora::UI {

namespace {

bool PadButtonDown(Engine::GamepadButton _button) {
    for (const auto& pad : Engine::Input::Devices().Gamepads())
        if (pad.buttons[static_cast<std::size_t>(_button)].down) return true;
    return false;
}

}  // namespace

// Takes over the setup and the text; the copy starts without focus and without the other field's
// event subscribers.
TextInputField::TextInputField(const TextInputField& _other)
    : ComponentOf(_other),
      textComponent(_other.textComponent),
      placeholder(_other.placeholder),
      characterLimit(_other.characterLimit),
      text(_other.text) {}

void TextInputField::SetText(std::string_view _text) {
    // The comparison is with the filtered and cut result: with a limit of 3, setting "abcd" over
    // "abc" leaves "abc" and raises nothing.
    const std::string before = text;
    text.clear();
    Append(_text);
    Refresh();
    if (text != before) onValueChanged.Raise(text);
}

void TextInputField::Focus() {
    if (!focused) {
        // Set before the selection changes, because selecting this object can come back here
        // through OnSelect.
        focused = true;
        focusedAtFrame = Engine::Time::FrameCount();
        caretOn = true;
        caretSince = Engine::Time::UnscaledTime();
        Refresh();
    }
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) {
        if (system->CurrentSelectedGameObject() != &gameObject())
            system->SetSelectedGameObject(&gameObject());
    }
}

void TextInputField::Blur() {
    if (!focused) return;
    // Cleared before the selection is dropped, so a Blur that comes back through OnDeselect
    // returns at the check above.
    focused = false;
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) {
        if (system->CurrentSelectedGameObject() == &gameObject()) system->SetSelectedGameObject(nullptr);
    }
    Refresh();
}

void TextInputField::OnSelect(Engine::BaseEventData& _eventData) {
    Selectable::OnSelect(_eventData);
    Focus();
}

void TextInputField::OnDeselect(Engine::BaseEventData& _eventData) {
    Selectable::OnDeselect(_eventData);
    Blur();
}

void TextInputField::OnUpdateSelected(Engine::BaseEventData& _eventData) {
    // The keys are the field's: no navigation or submit on the other controls meanwhile.
    if (focused) _eventData.Use();
}

void TextInputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void TextInputField::OnDisable() {
    Blur();
    Selectable::OnDisable();
}

void TextInputField::Update() {
    // The keys of the frame that gave the focus (a Return that left the field before) are spent.
    if (!focused || Engine::Time::FrameCount() == focusedAtFrame) return;
    bool changed = Append(Engine::Input::InputString());
    // RemoveLast stands first in the `||` so that it runs even when characters arrived in the same
    // frame: "xy" with a typed "a" and Backspace ends as "xy" again, and still counts as changed.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace)) changed = RemoveLast() || changed;
    const double now = Engine::Time::UnscaledTime();
    bool redraw = changed;
    // An edit shows the caret and restarts its half second, so it stays visible during steady
    // typing.
    if (changed) {
        caretOn = true;
        caretSince = now;
    } else if (now - caretSince >= CARET_BLINK_SECONDS) {
        caretOn = !caretOn;
        caretSince = now;
        redraw = true;
    }
    if (redraw) Refresh();
    if (changed) onValueChanged.Raise(text);

    using Engine::KeyCode;
    // Cancel is tested before submit and returns, so a frame with both keys raises only
    // `onCancel`. Blur comes first, so the subscribers find the field already without focus.
    if (Engine::Input::GetKeyDown(KeyCode::Escape) || PadButtonDown(Engine::GamepadButton::B)) {
        Blur();
        onCancel.Raise();
        return;
    }
    // Submitting neither clears the text nor gives up the focus; that is left to the subscribers.
    if (Engine::Input::GetKeyDown(KeyCode::Return) || Engine::Input::GetKeyDown(KeyCode::KeypadEnter) ||
        PadButtonDown(Engine::GamepadButton::A))
        onSubmit.Raise(text);
}

bool TextInputField::Append(std::string_view _typed) {
    if (_typed.empty()) return false;
    // The limit counts code points, not bytes: "é" takes two bytes and counts as one. If the
    // length cannot be told, the byte count stands in.
    std::size_t count = Engine::Utf8::Length(text).value_or(text.size());
    bool changed = false;
    std::size_t offset = 0;
    while (offset < _typed.size()) {
        const auto codePoint = Engine::Utf8::Next(_typed, offset);
        if (!codePoint) break;  // the rest is not UTF-8: nothing of it is taken
        // Control characters (line feeds, tabs, escapes) are keys, not text.
        if (*codePoint < 0x20 || (*codePoint >= 0x7F && *codePoint < 0xA0)) continue;
        if (characterLimit != 0 && count >= characterLimit) break;
        Engine::Utf8::Append(text, *codePoint);
        ++count;
        changed = true;
    }
    return changed;
}

bool TextInputField::RemoveLast() {
    if (text.empty()) return false;
    // For "aé" (bytes 61 C3 A9) `end` starts at 2, steps back to 1, and both bytes of "é" go.
    std::size_t end = text.size() - 1;
    // Back over the continuation bytes to the first byte of the last character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    return true;
}

void TextInputField::Refresh() {
    if (Engine::UIText* label = textComponent.Get()) {
        shown.clear();
        for (char c : text) {
            // A bare '<' could be read as the start of a tag, so the label gets an escape while
            // `text` keeps the typed character.
            if (c == '<')
                shown += "<lt>";
            else
                shown += c;
        }
        // The caret keeps its place while hidden, so the text does not move as it blinks.
        if (focused) shown += caretOn ? "<color=#3DA5FF>|</color>" : "<alpha=#00>|</alpha>";
        if (shown != label->Text()) label->SetText(shown);
    }
    if (Engine::UIText* hint = placeholder.Get()) {
        const bool show = text.empty() && !focused;
        if (hint->gameObject().ActiveSelf() != show) hint->gameObject().SetActive(show);
    }
}

}  // namespace Velmora::UI
