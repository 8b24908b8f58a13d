/*
 * Feeds a button and a toggle with direct pointer and submit calls or with simulated key frames,
 * then checks what comes out: the events raised and their order, the interface sounds posted and
 * the cursors asked for. The fixture sends these outputs to logs that the tests compare whole, so
 * an extra or a misplaced entry fails as well as a lacking one. Sounds() empties the recorder as
 * it reads, so a check covers what was posted since the check before it. The cursor feedback, the
 * sound source and the sound engine are set through static calls, so TearDown has to undo them for
 * the next test.
 */
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/GenericToggle.h"

#include "UIInputFixture.h"

#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/tools/WwiseEventLinks.h"

#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

using Engine::KeyCode;

// Records the cursors asked for.
class CursorLog : public ICursorFeedback {
public:
    // Kinds are kept as plain numbers so that a reset can stand in the same list as -1, in its
    // place among the calls.
    void SetCursor(CursorKind kind) override { cursors.push_back(static_cast<int>(kind)); }
    void ResetAll() override { cursors.push_back(-1); }
    std::vector<int> cursors;
};

class GenericButtonTest : public Testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        // The log is a member of the fixture, so TearDown must take this pointer back before the
        // fixture is destroyed.
        CursorFeedback::Set(&cursorLog);
        audio = &NewObject("Audio");
        // The lambda captures the fixture and reads audio when it is called, so it too must be
        // gone before the fixture is.
        Tools::Audio::WwiseEventLinks::SetDefaultObjectSources({}, [this] { return audio; });
        button = &NewObject("Button").AddComponent<GenericButton>();
        // The three subscriptions write to one list, so that a comparison also checks the order
        // between different events.
        subs.push_back(button->onClick.Subscribe([this] { events.push_back("click"); }));
        subs.push_back(
            button->onPointerDown.Subscribe([this](bool down) { events.push_back(down ? "down" : "up"); }));
        subs.push_back(button->onPointerClicked.Subscribe([this](bool) { events.push_back("clicked"); }));
        // Drops whatever the setup itself may have posted, so that the first Sounds() of a test
        // starts from nothing.
        Engine::SoundEngine::Recorder()->Clear();
    }
    void TearDown() override {
        CursorFeedback::Set(nullptr);
        subs.clear();
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        UIInputFixture::TearDown();
    }
    // The interface sounds posted since the last call, by event name.
    std::vector<std::string> Sounds() {
        // The result follows the order of the names below, not the order of posting: a validate
        // sound posted before a toggle sound is still listed after it. A sound posted twice is
        // listed twice, and sounds under other names are left out.
        std::vector<std::string> names;
        for (const char* name : {"UI_Toggle_Gen", "UI_Validate_Gen", "UI_Action_Impossible_Gen"}) {
            for (const auto& posted : Engine::SoundEngine::Recorder()->Posted())
                if (posted.eventId == Engine::SoundEngine::IdFromName(name)) names.emplace_back(name);
        }
        Engine::SoundEngine::Recorder()->Clear();
        return names;
    }
    Engine::PointerEventData Pointer(Engine::PointerEventData::InputButton which) {
        Engine::PointerEventData data;
        data.button = which;
        return data;
    }

    CursorLog cursorLog;
    Engine::GameObject* audio = nullptr;
    GenericButton* button = nullptr;
    std::vector<Engine::Subscription> subs;
    std::vector<std::string> events;
};

TEST_F(GenericButtonTest, OnlyTheLeftButtonClicks) {
    for (auto which :
         {Engine::PointerEventData::InputButton::Right, Engine::PointerEventData::InputButton::Middle}) {
        auto data = Pointer(which);
        button->OnPointerClick(data);
    }
    EXPECT_TRUE(events.empty());
    auto left = Pointer(Engine::PointerEventData::InputButton::Left);
    button->OnPointerDown(left);
    button->OnPointerClick(left);
    // No "up" is expected, as the test sends no release; onClick is raised before
    // onPointerClicked.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "clicked"}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UI_Validate_Gen"});
}

TEST_F(GenericButtonTest, InactiveButtonsAnswerWithTheImpossibleSoundUnlessTheyLeaveItAlone) {
    button->interactable = false;
    auto left = Pointer(Engine::PointerEventData::InputButton::Left);
    button->OnPointerEnter(left);
    button->OnPointerDown(left);
    button->OnPointerClick(left);
    // Hover, press and click together give one impossible sound, not one for each call.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UI_Action_Impossible_Gen"});
    EXPECT_EQ(cursorLog.cursors, (std::vector<int>{2, 2}));  // unclickable on hover and press
    cursorLog.cursors.clear();

    // With this off, an inactive button neither sounds nor touches the cursor, though it gets the
    // same three calls as above.
    button->handleInactiveState = false;
    button->OnPointerEnter(left);
    button->OnPointerDown(left);
    button->OnPointerClick(left);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(cursorLog.cursors.empty());

    // Interactable at the press, not at the submit: the submit still plays the validate sound.
    button->interactable = true;
    button->OnPointerDown(left);
    button->interactable = false;
    Engine::BaseEventData submit;
    button->OnSubmit(submit);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UI_Validate_Gen"});
}

TEST_F(GenericButtonTest, DownMappingClicksOncePerPressATenthOfASecondLater) {
    button->inputActionName = InputActionName::Validate;
    button->clickMapping = ClickMapping::Down;
    Frame({Key(KeyCode::Return, true)});
    // The press is reported at once, while the click it causes is still pending.
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    Frame({Key(KeyCode::Return, false)});
    Frame({Key(KeyCode::Return, true)});  // within the 0.1 s: ignored
    Hold(0.1f);
    // The second press leaves no trace: no second "down", and the one click comes from the first
    // press.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "clicked"}));
    Frame({Key(KeyCode::Return, false)});
    // Waits well past another 0.1 s, so a click queued by the ignored press would show. The count
    // staying at 4 also means that the release of that press adds no "up".
    Hold(0.5f);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(GenericButtonTest, MirrorClickFollowsTheActionWithinOneFrame) {
    button->inputActionName = InputActionName::Validate;
    button->clickMapping = ClickMapping::MirrorClick;
    // Press and release arrive in the same frame, so the button has to handle both events rather
    // than look at the key's state once a frame.
    Frame({Key(KeyCode::Return, true), Key(KeyCode::Return, false)});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "clicked"}));
    // Hold never reacts.
    events.clear();
    button->clickMapping = ClickMapping::Hold;
    Frame({Key(KeyCode::Return, true)});
    Hold(0.3f);
    Frame({Key(KeyCode::Return, false)});
    EXPECT_TRUE(events.empty());
}

TEST_F(GenericButtonTest, TheControllerHintShowsOnConsolesWhenEnabled) {
    auto& hint = button->gameObject().CreateChild("Hint").AddComponent<Engine::UIText>();
    button->controlTypeLabel = &hint;
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    button->SetControlType(ControlType::Validate);
    // The button is disabled and enabled after each override and the hint is checked after that,
    // so the test does not show that an override alone changes a visible hint.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_TRUE(hint.gameObject().ActiveSelf());
    EXPECT_EQ(hint.Text(), "<sprite name=\"Controls_Validate\">");
    Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_FALSE(hint.gameObject().ActiveSelf());
}

TEST_F(GenericButtonTest, AToggleSoundsBeforeItFlips) {
    auto& toggle = NewObject("Toggle").AddComponent<GenericToggle>();
    std::vector<bool> values;
    auto sub = toggle.onValueChanged.Subscribe([&](bool on) {
        values.push_back(on);
        // Checked inside the handler: the sound must already be posted when the new value is
        // announced. The call also drains the recorder, which is why the check after the inactive
        // click finds the impossible sound alone.
        EXPECT_EQ(Sounds(), std::vector<std::string>{"UI_Validate_Gen"});
    });
    auto left = Pointer(Engine::PointerEventData::InputButton::Left);
    toggle.OnPointerDown(left);
    toggle.OnPointerClick(left);
    EXPECT_EQ(values, std::vector<bool>{true});
    toggle.interactable = false;
    toggle.OnPointerDown(left);
    toggle.OnPointerClick(left);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"UI_Action_Impossible_Gen"});
    EXPECT_EQ(values.size(), 1u);
}

}  // namespace
}  // namespace Velmora::UI
