/*
 * Registers callbacks and receivers with the input dispatcher, runs frames with key events and
 * checks who was called, in which order and with which button state. Plain callbacks note their
 * tag and state in a list on the fixture, while the receiver test goes through the reactions'
 * events. Callbacks run inside Frame, so registrations may change while the dispatcher is still
 * walking its list. The dispatcher is one shared instance, and a second one has to give way to it.
 */
#include "UIInputFixture.h"

#include "1_foundation/ui/InputDispatcher.h"
#include "1_foundation/ui/InputReceiver.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::UI::Testing {

namespace {

using Engine::KeyCode;
using Data = InputDispatcher::RegisteredInputCallbackData;

class InputDispatcherTest : public UIInputFixture {
protected:
    // A plain callback that notes the state it got under `tag`.
    InputDispatcher::Callback Note(int tag, std::function<void()> also = {}) {
        // The owner and the tag identify a callback, as functions cannot be compared. A fresh
        // Note(1) with no extra step can therefore unregister an earlier Note(1) that had one.
        return InputDispatcher::Callback{this, tag, [this, tag, also](const Data& d) {
                                             calls.push_back({tag, d.inputButtonState});
                                             // Empty by default, and calling an empty
                                             // std::function throws, hence the check.
                                             if (also) also();
                                         }};
    }
    std::vector<std::pair<int, InputButtonState>> calls;
};

// Hold is called in every frame the key is down, the first included. MirrorClick is called twice,
// at the press and at the release.
TEST_F(InputDispatcherTest, DeliversByMappingAndNothingWhileInputsAreDisabled) {
    InputDispatcher& dispatcher = InputDispatcher::Instance();
    dispatcher.RegisterAsync(InputActionName::Validate, ClickMapping::Hold, Note(1), this, 0);
    dispatcher.RegisterAsync(InputActionName::Validate, ClickMapping::MirrorClick, Note(2), this, 0);
    dispatcher.RegisterAsync(InputActionName::Back, ClickMapping::Down, Note(3), this, 0);
    Frame({Key(KeyCode::Return, true)});
    Frame();
    Frame({Key(KeyCode::Return, false)});
    using S = InputButtonState;
    // The press brings tag 2 and then tag 1, although 1 was registered first; the idle frame
    // brings 1 alone, and the release brings 2 alone. Tag 3 belongs to Back and never appears.
    const std::vector<std::pair<int, S>> expected = {
        {2, S::DownAtThisFrame}, {1, S::Down}, {1, S::Down}, {2, S::UpAtThisFrame}};
    EXPECT_EQ(calls, expected);

    calls.clear();
    InputManager::DisableInputs();
    // Escape is the key for Back, so tag 3 would have been noted here if inputs were on.
    Frame({Key(KeyCode::Escape, true)});
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputDispatcherTest, UnregisteringDuringDeliveryNeitherSkipsTheNextNorMissesAppendedOnes) {
    InputDispatcher& dispatcher = InputDispatcher::Instance();
    bool appended = false;
    dispatcher.RegisterAsync(InputActionName::Validate, ClickMapping::Down,
                             Note(1,
                                  [&] {
                                      // The callback takes itself out while the dispatcher is
                                      // calling it. The entries behind it move up one place, and
                                      // the walk must allow for that or tag 2 would be passed
                                      // over.
                                      dispatcher.Unregister(InputActionName::Validate, ClickMapping::Down,
                                                            Note(1), this, 0);
                                      if (!appended) {
                                          appended = true;
                                          dispatcher.RegisterAsync(InputActionName::Validate,
                                                                   ClickMapping::Down, Note(3), this, 0);
                                      }
                                  }),
                             this, 0);
    dispatcher.RegisterAsync(InputActionName::Validate, ClickMapping::Down, Note(2), this, 0);
    Frame({Key(KeyCode::Return, true)});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 2) << "the entry after the removed one is still reached";
    EXPECT_EQ(calls[2].first, 3) << "an entry appended during the walk is reached";
    // Three were registered in all and tag 1 removed itself, which leaves tags 2 and 3.
    EXPECT_EQ(dispatcher.RegistrationCount(InputActionName::Validate), 2u);

    // Unregistering what is not there is reported and changes nothing.
    logCapture.Expect("Unable to find the receiver while trying to unregister it");
    // Tag 9 was never registered for Back, so this call can find no match.
    dispatcher.Unregister(InputActionName::Back, ClickMapping::Up, Note(9), this, 0);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Unable to find the receiver while trying to unregister it"),
              std::string::npos);
}

TEST_F(InputDispatcherTest, ReceiverForwardsOnlyToReactionsOfTheActionThatCanReact) {
    Engine::GameObject& object = NewObject("Receiver");
    object.SetActive(false);
    auto& receiver = object.AddComponent<InputReceiver>();
    std::vector<std::string> seen;
    std::vector<Engine::Subscription> subs;
    auto reaction = [&](InputActionName action, ClickMapping mapping, std::string tag) {
        InputReaction r;
        r.actionName = action;
        r.clickMapping = mapping;
        r.reactionEvent = std::make_shared<Engine::Event<>>();
        // The tag is captured by value because the parameter is gone when the event is raised. The
        // seen list is captured by reference and must outlive the subscriptions.
        subs.push_back(r.reactionEvent->Subscribe([&seen, tag] { seen.push_back(tag); }));
        return r;
    };
    receiver.inputReactions = {reaction(InputActionName::Validate, ClickMapping::Down, "validate-down"),
                               reaction(InputActionName::Validate, ClickMapping::Up, "validate-up"),
                               reaction(InputActionName::Back, ClickMapping::Down, "back")};
    object.SetActive(true);
    // Disabled and enabled again within a frame: still one registration per reaction.
    receiver.SetEnabled(false);
    // A registration left behind by the disable, or made twice by the enable, would show here as
    // more than 2. The third reaction belongs to Back and is not part of this count.
    receiver.SetEnabled(true);
    EXPECT_EQ(InputDispatcher::Instance().RegistrationCount(InputActionName::Validate), 2u);
    Frame({Key(KeyCode::Return, true)});
    Frame({Key(KeyCode::Return, false)});
    Frame({Key(KeyCode::Escape, true)});
    EXPECT_EQ(seen, (std::vector<std::string>{"validate-down", "validate-up", "back"}));
    receiver.SetEnabled(false);
    EXPECT_EQ(InputDispatcher::Instance().RegistrationCount(InputActionName::Validate), 0u);
}

// The newcomer destroys its own object during the frame, so that no root object remains in the
// scene, and the shared instance is still the first one.
TEST_F(InputDispatcherTest, ASecondDispatcherGivesWay) {
    InputDispatcher& first = InputDispatcher::Instance();
    Engine::GameObject& later = NewObject("LaterDispatcher");
    later.AddComponent<InputDispatcher>();
    Frame();
    EXPECT_EQ(&InputDispatcher::Instance(), &first);
    EXPECT_EQ(scene->RootCount(), 0u) << "the later copy destroyed its own object";
    // A name that matches no action gives -1 cast to the action type, which callers have to
    // compare against.
    EXPECT_EQ(InputDispatcher::Instance().ToInputAction("Nope"), static_cast<InputActionName>(-1));
}

}  // namespace

}  // namespace Velmora::UI::Testing
