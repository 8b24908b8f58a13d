/*
 * Drives input contexts through whole frames and checks which one listens, which reactions it
 * holds and what becomes of the UI selection. The tests build contexts on inactive objects, set
 * their fields, activate them and then run Frame, because the listening context is settled only by
 * the refresh inside a frame. Key events passed to Frame raise the reactions' events, and counters
 * subscribed to those events show what was delivered. The helper's subscriptions live in one
 * static list, which is emptied after each test.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/ui/InputReactionComponent.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora::UI::Testing {

namespace {

using Engine::KeyCode;

class InputContextTest : public UIInputFixture {
protected:
    // A context on a new, inactive object, so its settings are in place before it activates.
    InputContext& NewContext(const std::string& name, int priority,
                             InputChannel inherits = InputChannel::None) {
        Engine::GameObject& object = NewObject(name);
        object.SetActive(false);
        auto& context = object.AddComponent<InputContext>();
        context.priority = priority;
        context.inheritedInputChannel = inherits;
        return context;
    }
    // Returns the reaction by value, yet its event sits behind a shared pointer, so the copies
    // placed in a context's list still raise the very event subscribed to here. With a null
    // counter nothing subscribes, which is enough for tests that only look at the list.
    static InputReaction Reaction(InputActionName action, ClickMapping mapping, int* counter,
                                  InputChannel channel = InputChannel::None) {
        InputReaction r;
        r.actionName = action;
        r.clickMapping = mapping;
        r.inputChannel = channel;
        r.reactionEvent = std::make_shared<Engine::Event<>>();
        // The handle has to outlive this call, so it goes into the list. The lambda keeps the bare
        // pointer, which means the counter must live for as long as the event can be raised.
        if (counter != nullptr) keep.push_back(r.reactionEvent->Subscribe([counter] { ++*counter; }));
        return r;
    }
    static void Activate(InputContext& context) { context.gameObject().SetActive(true); }

    // Static because Reaction is static and has no fixture object to store the handles in.
    static inline std::vector<Engine::Subscription> keep;
    // The counters are locals of the test body and are gone by now, so their subscriptions are
    // dropped before the fixture takes its own part down.
    void TearDown() override {
        keep.clear();
        UIInputFixture::TearDown();
    }
};

// The stack reads from bottom to top, and its last entry listens. With priorities 10, 10 and 5 it
// grows to {first}, then {first, second} because an equal priority goes above, then {low, first,
// second} because 5 goes below both, although low came last.
TEST_F(InputContextTest, EqualPrioritiesStackLatestOnTopAndLowerOnesGoBelow) {
    InputContext& first = NewContext("First", 10);
    InputContext& second = NewContext("Second", 10);
    InputContext& low = NewContext("Low", 5);
    Activate(first);
    Activate(second);
    Activate(low);
    EXPECT_EQ(InputContext::ListeningInputContext(), nullptr) << "listening waits for the late refresh";
    Frame();
    EXPECT_EQ(InputContext::Stack(), (std::vector<InputContext*>{&low, &first, &second}));
    EXPECT_EQ(InputContext::ListeningInputContext(), &second);
    EXPECT_TRUE(second.IsListening());
    EXPECT_FALSE(first.IsListening());
}

// Losing the listening state takes effect at once, while gaining it waits for the refresh. Between
// the two there is a gap with no listener, and a press that falls into it must reach neither
// context.
TEST_F(InputContextTest, SwitchingContextsInOneFrameHandsListeningOverAtTheRefresh) {
    int firstCount = 0;
    int secondCount = 0;
    InputContext& first = NewContext("First", 0);
    first.baseInputReactions.push_back(Reaction(InputActionName::Validate, ClickMapping::Down, &firstCount));
    InputContext& second = NewContext("Second", 0);
    second.baseInputReactions.push_back(
        Reaction(InputActionName::Validate, ClickMapping::Down, &secondCount));
    Activate(first);
    Frame();
    ASSERT_TRUE(first.IsListening());

    first.SetEnabled(false);
    EXPECT_FALSE(first.IsListening()) << "deactivation stops listening at once";
    Activate(second);
    EXPECT_FALSE(second.IsListening());
    // Pressed in the frame the stack changes: nobody listened during the update.
    Frame({Key(KeyCode::Return, true)});
    // The refresh of this same frame made second the listener, but only after the press had been
    // handed out, so both counts are still zero.
    EXPECT_TRUE(second.IsListening());
    EXPECT_EQ(firstCount + secondCount, 0);
    // Down reacts only in the frame of the press, so the key has to go up and down again before
    // second can count one.
    Frame({Key(KeyCode::Return, false)});
    Frame({Key(KeyCode::Return, true)});
    EXPECT_EQ(secondCount, 1);
    EXPECT_EQ(firstCount, 0);
}

TEST_F(InputContextTest, EmptyStackAfterRefreshClearsSelectionAndTellsOnce) {
    Engine::GameObject& systemObject = NewObject("EventSystem");
    auto& system = systemObject.AddComponent<Engine::EventSystem>();
    Engine::GameObject& selected = NewObject("Selected");
    InputContext& context = NewContext("Only", 0);
    Activate(context);
    Frame();
    // Selected only after the context has begun to listen, so that the refresh with the empty
    // stack is what clears it.
    system.SetSelectedGameObject(&selected);
    int raised = 0;
    // Subscribed after the first frame, so the change to the context is not counted. The single
    // call left is the change from the context to none.
    Engine::Subscription sub = InputContext::OnListeningInputContextChanged().Subscribe([&] { ++raised; });
    context.SetEnabled(false);
    Frame();
    EXPECT_EQ(InputContext::ListeningInputContext(), nullptr);
    EXPECT_EQ(system.CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(InputContext::Stack().empty());
}

// A reaction passes upwards when its channel is among those the upper context inherits. A offers
// Action1 on channel 1 and Action2 on no channel; B accepts channels 1 and 2 and so gets Action1
// alone, since no channel matches nothing.
TEST_F(InputContextTest, ReactionsAreInheritedOnlyThroughSharedChannelsFromTheNearestActiveContext) {
    InputContext& a = NewContext("A", 0);
    a.baseInputReactions.push_back(
        Reaction(InputActionName::Action1, ClickMapping::Down, nullptr, InputChannel::Channel1));
    a.baseInputReactions.push_back(
        Reaction(InputActionName::Action2, ClickMapping::Down, nullptr));  // no channel
    InputContext& b = NewContext("B", 1, InputChannel::Channel1 | InputChannel::Channel2);
    // Lies between B and C by priority and is switched off before the frame, so the nearest active
    // context below C is B and this one has to be passed over.
    InputContext& inactive = NewContext("Inactive", 2, InputChannel::Channel1);
    InputContext& c = NewContext("C", 3, InputChannel::Channel2);
    Activate(a);
    Activate(b);
    Activate(inactive);
    Activate(c);
    inactive.SetEnabled(false);
    Frame();
    ASSERT_EQ(b.InputReactions().size(), 1u);
    EXPECT_EQ(b.InputReactions()[0].inheritedFrom.Get(), &a);
    EXPECT_TRUE(c.InputReactions().empty()) << "C inherits channel 2 only";

    // With channel 1 as well, C reaches A's reaction through B, still naming A.
    c.inheritedInputChannel = InputChannel::Channel1 | InputChannel::Channel2;
    // Switching the context off and on sends it through activation again, so the next refresh
    // settles its list with the new channels. Its priority of 3 puts it back on top.
    c.SetEnabled(false);
    c.SetEnabled(true);
    Frame();
    ASSERT_EQ(c.InputReactions().size(), 1u);
    EXPECT_EQ(c.InputReactions()[0].inheritedFrom.Get(), &a);
    // C is the listener here. Its one reaction names A as its source, so the answer for B is false
    // although the reaction came up through B.
    EXPECT_TRUE(InputContext::ActiveContextHasAtLeastOneReactionFrom(&a));
    EXPECT_FALSE(InputContext::ActiveContextHasAtLeastOneReactionFrom(&b));
}

// A reaction marked as dummy is inherited like the others and counts as a reaction from its
// context. The question is put to the listening context, so it is false while there is none.
TEST_F(InputContextTest, DummyInheritedReactionCountsAndNoListenerAnswersFalse) {
    InputContext& a = NewContext("A", 0);
    InputReaction dummy =
        Reaction(InputActionName::Validate, ClickMapping::Down, nullptr, InputChannel::Channel0);
    dummy.isDummy = true;
    a.baseInputReactions.push_back(dummy);
    InputContext& top = NewContext("Top", 1, InputChannel::Channel0);
    EXPECT_FALSE(InputContext::ActiveContextHasAtLeastOneReactionFrom(&a)) << "nobody listens yet";
    Activate(a);
    Activate(top);
    Frame();
    EXPECT_TRUE(InputContext::ActiveContextHasAtLeastOneReactionFrom(&a));
    // The overload for several contexts answers false for an empty list, even though Top is
    // listening and does hold a reaction.
    std::vector<InputContext*> none;
    EXPECT_FALSE(InputContext::ActiveContextHasAtLeastOneReactionFrom(none));
}

// Three reactions share one button but answer to different actions, so one shared click count
// shows which mapping clicks the button and when.
TEST_F(InputContextTest, ClickMappingsPressClickAndSwitchAsDesigned) {
    Engine::GameObject& buttonObject = NewObject("Button");
    auto& button = buttonObject.AddComponent<Engine::Button>();
    int clicks = 0;
    Engine::Subscription clickSub = button.onClick.Subscribe([&] { ++clicks; });
    int holds = 0;
    int mirrors = 0;
    int downs = 0;
    // Priority -1 keeps the target below the context's 0, so it cannot take the listening state
    // from the context under test.
    InputContext& target = NewContext("Target", -1);
    target.activateOnEnable = false;
    InputContext& context = NewContext("Context", 0);
    InputReaction hold = Reaction(InputActionName::Action1, ClickMapping::Hold, &holds);
    hold.reactionButton = &button;
    InputReaction mirror = Reaction(InputActionName::Validate, ClickMapping::MirrorClick, &mirrors);
    mirror.reactionButton = &button;
    std::vector<bool> pressedWhenRaised;
    // A second subscriber on the same event notes whether the click had already been counted when
    // the event was raised. A single true proves both the order, click before event, and that the
    // event came once.
    keep.push_back(mirror.reactionEvent->Subscribe([&] { pressedWhenRaised.push_back(clicks > 0); }));
    InputReaction down = Reaction(InputActionName::Back, ClickMapping::Down, &downs);
    down.reactionButton = &button;
    down.inputContext = &target;
    down.actionOnContext = ActionOnInputContext::Disable;
    // The list receives copies, so the buttons, target and mappings must be set on the locals
    // before this line. The events are shared and remain those subscribed to above.
    context.baseInputReactions = {hold, mirror, down};
    Activate(target);
    Activate(context);
    Frame();

    // Hold: the down frame and every held frame; never clicks.
    Frame({Key(KeyCode::F, true)});
    Frame();
    Frame();
    Frame({Key(KeyCode::F, false)});
    // One for the frame of the press and one for each of the two frames without events; the frame
    // of the release adds none.
    EXPECT_EQ(holds, 3);
    EXPECT_EQ(clicks, 0);

    // MirrorClick: pressed in the down frame, released and clicked in the up frame, then the event.
    Frame({Key(KeyCode::Return, true)});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(mirrors, 0);
    Frame({Key(KeyCode::Return, false)});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mirrors, 1);
    EXPECT_EQ(pressedWhenRaised, std::vector<bool>{true});

    // Down with a button that is not interactable: the event runs, the target is not switched.
    button.interactable = false;
    Frame({Key(KeyCode::Escape, true)});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(target.Enabled());
    button.interactable = true;
    // The release gives the next press a new down edge. With the button interactable again, that
    // press raises the event, clicks and disables the target, so downs and clicks both reach 2.
    Frame({Key(KeyCode::Escape, false)});
    Frame({Key(KeyCode::Escape, true)});
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(target.Enabled());
}

// The component is added while the object is still inactive, so its reaction is in the list after
// the first refresh, although baseInputReactions stays empty.
TEST_F(InputContextTest, ReactionComponentsJoinTheListAndDisabledInputsSilenceIt) {
    int count = 0;
    InputContext& context = NewContext("Context", 0);
    context.gameObject().AddComponent<InputReactionComponent>().inputReaction =
        Reaction(InputActionName::Validate, ClickMapping::Down, &count);
    Activate(context);
    Frame();
    ASSERT_EQ(context.InputReactions().size(), 1u);
    InputManager::DisableInputs();
    Frame({Key(KeyCode::Return, true)});
    EXPECT_EQ(count, 0);
    // The key goes up while inputs are still off, so the press after EnableInputs is a new one and
    // brings the count from 0 to 1.
    Frame({Key(KeyCode::Return, false)});
    InputManager::EnableInputs();
    Frame({Key(KeyCode::Return, true)});
    EXPECT_EQ(count, 1);
}

// Two rules decide the selection when a context starts to listen: the first time after an
// activation it follows its settings, and later it brings back what was selected when it lost the
// listening state.
TEST_F(InputContextTest, SelectionIsRememberedBetweenListeningPeriodsButNotAcrossActivations) {
    Engine::GameObject& systemObject = NewObject("EventSystem");
    auto& system = systemObject.AddComponent<Engine::EventSystem>();
    Engine::GameObject& first = NewObject("First");
    Engine::GameObject& other = NewObject("Other");
    InputContext& context = NewContext("Context", 0);
    context.firstSelectable = &first;
    InputContext& popup = NewContext("Popup", 1);
    // The popup selects nothing of its own, so the selection at the end has to come from the
    // context beneath it.
    popup.setFirstSelectableOnListening = false;
    Activate(context);
    Frame();
    EXPECT_EQ(system.CurrentSelectedGameObject(), &first);
    system.SetSelectedGameObject(&other);

    Activate(popup);
    Frame();
    ASSERT_TRUE(popup.IsListening());
    // The context stayed active under the popup all the while, so listening again is not a first
    // time, and other returns instead of firstSelectable.
    popup.SetEnabled(false);
    Frame();
    EXPECT_EQ(system.CurrentSelectedGameObject(), &other) << "the remembered selection comes back";

    // After a deactivation it counts as new: the first-time rule (here: select nothing) holds,
    // where the remember rule would have selected the empty override and so cleared the selection.
    context.SetEnabled(false);
    Frame();
    context.FirstSelectableOverride.Reset();
    context.setFirstSelectableOnListening = false;
    // The frame before ran with an empty stack, which clears the selection, so it is set again
    // before the context comes back.
    system.SetSelectedGameObject(&other);
    context.SetEnabled(true);
    Frame();
    EXPECT_EQ(system.CurrentSelectedGameObject(), &other);
}

}  // namespace

}  // namespace Velmora::UI::Testing
