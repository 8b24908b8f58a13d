/*
 * Feeds text, key and gamepad events to a text field and checks its content, its caret, its focus
 * and the events it raises. The fixture puts the field above a button on a canvas and counts what
 * both of them raise, so a key that leaks from the field to the other controls can be noticed.
 * Input goes in through Frame, which takes the events of one frame; focus is given either by the
 * field itself or by the event system's selection. The caret is part of the displayed text, so the
 * tests compare the field's own text and the displayed one separately.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/TextInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::UI::Testing {

namespace {

using Engine::GamepadButton;
using Engine::KeyCode;

// A field with its text and placeholder on a canvas, beside a button below it, under the game's
// input module; what the field raised is noted.
class TextInputFieldTest : public UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        AdvancedStandaloneInputModule::ResetShared();
        Engine::GameObject& systemObject = NewObject("EventSystem");
        systemObject.AddComponent<Engine::EventSystem>();
        systemObject.AddComponent<AdvancedStandaloneInputModule>();
        Engine::GameObject& canvas = NewObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();

        Engine::GameObject& box = Placed(canvas, "Field", {400, 600});
        box.AddComponent<Engine::UIImage>();
        Engine::GameObject& textObject = Placed(box, "Text", {0, 0});
        text = &textObject.AddComponent<Engine::UIText>();
        Engine::GameObject& hintObject = Placed(box, "Placeholder", {0, 0});
        hint = &hintObject.AddComponent<Engine::UIText>();
        hint->SetText("Type here");
        field = &box.AddComponent<TextInputField>();
        field->textComponent = Engine::ObjectHandle<Engine::UIText>(text);
        field->placeholder = Engine::ObjectHandle<Engine::UIText>(hint);
        subscriptions.push_back(
            field->onSubmit.Subscribe([this](const std::string& _text) { submitted.push_back(_text); }));
        subscriptions.push_back(field->onCancel.Subscribe([this] { ++cancels; }));
        subscriptions.push_back(field->onValueChanged.Subscribe([this](const std::string&) { ++changes; }));

        Engine::GameObject& below = Placed(canvas, "Below", {400, 300});
        below.AddComponent<Engine::UIImage>();
        button = &below.AddComponent<Engine::Button>();
        subscriptions.push_back(button->onClick.Subscribe([this] { ++clicks; }));
        // One frame passes before the test body, so the components have started by the time input
        // arrives.
        Frame();
    }

    // Both anchors sit at the parent's lower left corner, so the position is measured from there
    // and the size delta is the full size, 300 by 60. Field at height 600 and Below at height 300
    // therefore don't overlap.
    Engine::GameObject& Placed(Engine::GameObject& _parent, const std::string& _name,
                               Engine::Vector2 _position) {
        Engine::GameObject& object = _parent.CreateChild(_name);
        auto& rect = object.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta({300, 60});
        rect.SetAnchoredPosition(_position);
        return object;
    }

    // Text arrives as its own kind of event, separate from the key press; a test that needs both,
    // as a real letter key gives, sends both.
    static Engine::InputEvent Typed(const std::string& _text) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::Text;
        e.name = _text;
        return e;
    }
    // Press and release go into separate frames, so a second tap of the same key counts as a new
    // press.
    void Tap(KeyCode _key) {
        Frame({Key(_key, true)});
        Frame({Key(_key, false)});
    }
    // Focuses the field and lets the frame that gave the focus pass.
    void FocusField() {
        field->Focus();
        Frame();
    }

    TextInputField* field = nullptr;
    Engine::UIText* text = nullptr;
    Engine::UIText* hint = nullptr;
    Engine::Button* button = nullptr;
    // Holds the handles of all listeners for the life of the fixture; tests add their own to it.
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> submitted;
    int cancels = 0;
    int changes = 0;
    int clicks = 0;
};

TEST_F(TextInputFieldTest, AFocusedFieldTakesTypedTextBackspaceByCharacterAndItsLimit) {
    Frame({Typed("lost")});
    EXPECT_EQ(field->Text(), "") << "a field without the focus takes nothing";
    EXPECT_TRUE(hint->gameObject().ActiveSelf());

    // The placeholder must vanish within this call, as no frame passes before the check.
    field->Focus();
    EXPECT_FALSE(hint->gameObject().ActiveSelf());

    // Two text events in one frame are appended in order. The bytes C3 A9 are one accented letter
    // in UTF-8, so the first event holds three characters in four bytes.
    Frame({Typed("Cr\xC3\xA9"), Typed("w <b>")});
    EXPECT_EQ(field->Text(), "Cr\xC3\xA9w <b>");
    // Markup typed shows as typed, the caret after it.
    EXPECT_EQ(text->Text().rfind("Cr\xC3\xA9w <lt>b>", 0), 0u) << text->Text();
    EXPECT_NE(text->Text().find('|'), std::string::npos);
    // Five taps remove the five characters of "w <b>". The sixth, below, has to take both bytes of
    // the accented letter, leaving "Cr" and not half a character.
    for (int i = 0; i < 5; ++i) Tap(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "Cr\xC3\xA9") << "Backspace takes whole characters";
    Tap(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "Cr");

    // Control characters are keys, not text; the limit counts characters, not bytes.
    field->characterLimit = 4;
    // "Cr" leaves room for two more characters: the tab and the newline are dropped, two accented
    // letters fit and the third is refused. The result has four characters but six bytes.
    Frame({Typed("\t\n\xC3\xA9\xC3\xA9\xC3\xA9")});
    EXPECT_EQ(field->Text(), "Cr\xC3\xA9\xC3\xA9");
    EXPECT_GT(changes, 0);
    // The literal is split because a hex escape takes in all the hex digits that follow, and b to
    // f are hex digits. The escape character is dropped and the rest is cut at the limit of 4,
    // which shows that SetText filters like typing does.
    field->SetText(
        "a\x1B"
        "bcdef");
    EXPECT_EQ(field->Text(), "abcd");
}

TEST_F(TextInputFieldTest, ReturnAndPadASubmitEscapeAndPadBCancelAndLeaveTheField) {
    // One way to end the input. usePad tells whether pad or key is sent; the other of the two is
    // ignored.
    struct EndCase {
        const char* name;
        KeyCode key;
        GamepadButton pad;
        bool usePad;
        bool submits;
    };
    const EndCase cases[] = {
        {"Return", KeyCode::Return, GamepadButton::A, false, true},
        {"keypad Enter", KeyCode::KeypadEnter, GamepadButton::A, false, true},
        {"pad A", KeyCode::None, GamepadButton::A, true, true},
        {"Escape", KeyCode::Escape, GamepadButton::B, false, false},
        {"pad B", KeyCode::None, GamepadButton::B, true, false},
    };
    // The gamepad is announced once, before the cases that press its buttons.
    Frame({PadAdded()});
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's records carry over from case to case, so they are emptied first. clicks is
        // left alone and so covers all the cases so far.
        submitted.clear();
        cancels = 0;
        field->SetText("");
        FocusField();
        Frame({Typed("abc")});
        if (c.usePad) {
            Frame({PadButton(c.pad, true)});
            Frame({PadButton(c.pad, false)});
        } else {
            Tap(c.key);
        }
        EXPECT_EQ(submitted, c.submits ? std::vector<std::string>{"abc"} : std::vector<std::string>{});
        EXPECT_EQ(cancels, c.submits ? 0 : 1);
        // A submit keeps the focus and a cancel gives it up, so the expected focus equals the
        // submits flag.
        EXPECT_EQ(field->IsFocused(), c.submits);
        EXPECT_EQ(clicks, 0) << "the keys went to the field, not to the other controls";
        // After a submit the field is still focused; leaving it here makes the next case start
        // from the same state.
        field->Blur();
    }
}

TEST_F(TextInputFieldTest, WhileTypingTheLettersOfTheMoveKeysDoNotNavigate) {
    FocusField();
    Engine::EventSystem* system = Engine::EventSystem::Current();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->CurrentSelectedGameObject(), &field->gameObject());
    // "s" is also the move down of the keyboard's map.
    Frame({Key(KeyCode::S, true), Typed("s")});
    Frame({Key(KeyCode::S, false)});
    EXPECT_EQ(system->CurrentSelectedGameObject(), &field->gameObject());
    EXPECT_EQ(field->Text(), "s");

    // Selecting something else takes the focus away.
    system->SetSelectedGameObject(&button->gameObject());
    // The text comes in the first frame after the selection moved, so the field must already
    // refuse it.
    Frame({Typed("x")});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->Text(), "s");
    EXPECT_EQ(text->Text(), "s") << "no caret without the focus";
}

TEST_F(TextInputFieldTest, AReturnThatMovesToTheNextFieldIsNotTakenByItToo) {
    Engine::GameObject& nextBox = Placed(*field->gameObject().Parent(), "Next", {400, 500});
    nextBox.AddComponent<Engine::UIImage>();
    auto& next = nextBox.AddComponent<TextInputField>();
    int nextSubmits = 0;
    subscriptions.push_back(next.onSubmit.Subscribe([&](const std::string&) { ++nextSubmits; }));
    // The focus moves while the first field is still handling its submit, so both fields are
    // focused at some point during the same Return.
    subscriptions.push_back(field->onSubmit.Subscribe([&](const std::string&) { next.Focus(); }));
    FocusField();
    Tap(KeyCode::Return);
    EXPECT_TRUE(next.IsFocused());
    EXPECT_FALSE(field->IsFocused());
    // The press that moved the focus must not submit the next field as well; a fresh press does,
    // which brings the count to 1.
    EXPECT_EQ(nextSubmits, 0);
    Tap(KeyCode::Return);
    EXPECT_EQ(nextSubmits, 1);
}

TEST_F(TextInputFieldTest, TheCaretBlinksInRealTimeWithoutMovingTheText) {
    FocusField();
    Frame({Typed("ab")});
    EXPECT_TRUE(field->CaretShown());
    // Copied, because the displayed text changes when the caret blinks.
    const std::string shown = text->Text();
    // The extra 0.05 s carries the wait just past one blink, into the phase where the caret is
    // hidden.
    Hold(static_cast<float>(TextInputField::CARET_BLINK_SECONDS) + 0.05f);
    EXPECT_FALSE(field->CaretShown());
    EXPECT_NE(text->Text(), shown);
    // Position 2 is right after "ab". The hidden caret stays in the text as a fully transparent
    // character, so it keeps its width and the text doesn't shift.
    EXPECT_EQ(text->Text().find("<alpha=#00>|"), 2u) << "the hidden caret keeps its place";
    Frame({Typed("c")});
    EXPECT_TRUE(field->CaretShown()) << "typing shows the caret again";
}

}  // namespace
}  // namespace Velmora::UI::Testing
