/*
 * Drives characters through the engine loop and checks which animations they play and which events
 * they raise. The fixture installs the engine systems, seeds the random source and builds
 * characters with skeletons from generated animation data. Tests then request animations, send
 * pointer events or step frames, and read back what track 0 of a rig plays or what the subscribed
 * handlers counted. The animator-driven characters reuse the fixture, but are checked through the
 * pending triggers of their graph.
 */
#include "1_foundation/definitions/AnimatorCharacterBehaviour.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SkeletalData.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Engine::GameObject;

// Animations of one second each, keyed on the part "Head".
std::shared_ptr<const Engine::SkeletalData> CharacterSkeletonData(const std::vector<std::string>& _names) {
    Engine::Json animations = Engine::Json::array();
    for (const std::string& name : _names) {
        animations.push_back(
            {{"name", name},
             {"duration", 1.0},
             {"parts",
              Engine::Json::array({{{"path", "Head"}, {"keys", Engine::Json::array({{{"time", 0}}})}}})}});
    }
    Engine::Json json = {{"animations", animations}};
    std::string error;
    auto data = Engine::SkeletalData::FromJson(json, "Character.json", &error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<const Engine::SkeletalData>(*data);
}

// Shared setup for both kinds of character. The scene is a plain pointer that the fixture does not
// own, while the subscriptions in systems keep the installed engine systems.
class CharacterBehaviourTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base has to be set up first because Install works on its loop. The fixed seed makes
        // the random picks of variants and delays repeatable.
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        Engine::UnseededRandom::Seed(7);
        scene = &Engine::SceneManager::CreateScene("Characters");
    }
    void TearDown() override {
        // The gate belongs to the class, not to one character, and the gimmick test fills it with
        // a lambda that refers to a local variable. It has to go before another test runs. The
        // systems are released before the base takes its loop down.
        CharacterBehaviour::ResetGimmickGate();
        systems.clear();
        EngineFixture::TearDown();
    }

    // A character with one skeleton per entry (all on the same data), active unless told.
    CharacterBehaviour& MakeCharacter(const std::vector<std::string>& _animations, int _skeletons = 1,
                                      bool _firstActive = true) {
        GameObject& root = scene->CreateGameObject("Character");
        // The component is added before any rig exists, so it can find its skeletons only later.
        // That is why the tests call Init or step a frame before they use the character.
        auto& character = root.AddComponent<CharacterBehaviour>();
        const auto data = CharacterSkeletonData(_animations);
        for (int i = 0; i < _skeletons; ++i) {
            GameObject& rig = root.CreateChild("Rig" + std::to_string(i));
            rig.CreateChild("Head");
            rig.AddComponent<Engine::SkeletalAnimation>().SetSkeletonData(data);
            // Only the first rig can start inactive. This lets a test tell skeletons that merely
            // lend their names from those that play.
            if (i == 0 && !_firstActive) rig.SetActive(false);
        }
        GameObject& detector = root.CreateChild("MouseDetector");
        detector.AddComponent<Engine::Testing::Probe>();
        return character;
    }

    // Reads the current entry of track 0. An empty string means that nothing plays there, as on an
    // inactive rig.
    static std::string Playing(GameObject& _rig) {
        auto* entry = _rig.GetComponent<Engine::SkeletalAnimation>()->AnimationState().GetCurrent(0);
        return entry != nullptr ? std::string(entry->AnimationName()) : std::string();
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

TEST_F(CharacterBehaviourTest, RequestsPickVariantsByPrefixOrPlayTheExactAlias) {
    CharacterBehaviour& character = MakeCharacter({"Idle", "Talk", "talk_2", "Talking", "Smile"});
    character.triggerAliases = {{"speak", "Talk"}, {"grin", "Smile"}};
    character.Init(true);
    struct Case {
        std::string asked;
        bool random;
        std::set<std::string> expected;
    };
    // With random picks the request, after any alias, serves as a prefix. Without them the alias
    // is resolved and nothing more, so speak gives Talk alone.
    const std::vector<Case> cases = {
        {"Talk", true, {"Talk", "talk_2", "Talking"}},
        {"talk", true, {"Talk", "talk_2", "Talking"}},   // the prefix compares without case
        {"speak", true, {"Talk", "talk_2", "Talking"}},  // the alias first, then its variants
        {"speak", false, {"Talk"}},
        {"Talk", false, {"Talk"}},
        {"grin", true, {"Smile"}},
        {"Frown", true, {"Frown"}},  // nothing extends it: the name itself
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // Sixty picks per case give each of up to three variants ample chance to turn up, so the
        // set can be compared as a whole. The fixed seed keeps the outcome the same from run to
        // run.
        for (int i = 0; i < 60; ++i) seen.insert(character.GetAnimationName(c.asked, c.random));
        EXPECT_EQ(seen, c.expected) << c.asked << (c.random ? " random" : " exact");
    }
    // What plays is an exact name: "Frown" is not there, so nothing starts.
    EXPECT_FALSE(character.TryPlayAnimation("Frown", true));
    EXPECT_TRUE(character.TryPlayAnimation("speak", false));
    EXPECT_EQ(Playing(*character.gameObject().FindChild("Rig0")), "Talk");
}

TEST_F(CharacterBehaviourTest, ActiveSkeletonsAllPlayWhileTheFirstFoundReportsTheAttitudeOnce) {
    // The first skeleton is inactive: it still lends its names, but only the two active ones play.
    CharacterBehaviour& character = MakeCharacter({"Idle", "Idle_2", "alert"}, 3, false);
    StepFrames(1);
    ASSERT_TRUE(character.Initialized());
    // Three skeletons are known but only two count as playing, since Rig0 is inactive.
    ASSERT_EQ(character.RigSkeletons().size(), 3u);
    EXPECT_EQ(character.RigSkeletonDataAssetComponents().size(), 2u);
    GameObject& root = character.gameObject();
    EXPECT_EQ(Playing(*root.FindChild("Rig0")), "");
    const std::string idle = Playing(*root.FindChild("Rig1"));
    // The idle request also picks among variants, so either name is right.
    EXPECT_TRUE(idle == "Idle" || idle == "Idle_2") << idle;

    std::vector<std::string> completed;
    auto subscription = character.OnAttitudeCompleted.Subscribe(
        [&](CharacterBehaviour&, const std::string& _attitude) { completed.push_back(_attitude); });
    ASSERT_TRUE(character.TryPlayAnimation("alert", false));
    EXPECT_EQ(Playing(*root.FindChild("Rig1")), "alert");
    EXPECT_EQ(Playing(*root.FindChild("Rig2")), "alert");
    // These frames carry the one-second alert past its first loop.
    StepFrames(70);
    ASSERT_FALSE(completed.empty());
    // Two skeletons finish alert, yet it is reported once. The count goes by name because the idle
    // that follows may add entries of its own.
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "alert"), 1);
    // Back to idle after the attitude's first loop.
    const std::string after = Playing(*root.FindChild("Rig1"));
    EXPECT_TRUE(after == "Idle" || after == "Idle_2") << after;
}

TEST_F(CharacterBehaviourTest, PointerEventsAndClicksFollowSelection) {
    CharacterBehaviour& character = MakeCharacter({"Idle"});
    StepFrames(1);
    int entered = 0, exited = 0, selected = 0;
    auto a = character.OnCharacterPointerEntered.Subscribe([&](CharacterBehaviour&) { ++entered; });
    auto b = character.OnCharacterPointerExited.Subscribe([&](CharacterBehaviour&) { ++exited; });
    auto c = character.OnCharacterSelected.Subscribe([&](CharacterBehaviour&) { ++selected; });
    Engine::PointerEventData left(nullptr);
    Engine::PointerEventData right(nullptr);
    right.button = Engine::PointerEventData::InputButton::Right;

    // The argument decides about clicks only. With false the selection is still on and hovering is
    // reported, but a click selects nothing.
    character.EnableSelection(false);
    EXPECT_TRUE(character.SelectionEnabled());
    character.OnPointerEnter(left);
    character.OnPointerClick(left);  // not clickable: nothing
    character.OnPointerExit(left);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(selected, 0);

    // Now clickable: of the two clicks, only the left one is counted.
    character.EnableSelection(true);
    character.OnPointerClick(right);  // only the left button selects
    character.OnPointerClick(left);
    EXPECT_EQ(selected, 1);
    character.DisableSelection();
    EXPECT_FALSE(character.SelectionEnabled());
}

TEST_F(CharacterBehaviourTest, GimmicksRunOnScaledTimeAndStandStillDuringAnEvent) {
    bool eventInProgress = false;
    // The gate is asked through the reference, so changing the local variable later switches the
    // event on and off for the character.
    CharacterBehaviour::SetGimmickGate({[&] { return eventInProgress; }, {}});
    CharacterBehaviour& character = MakeCharacter({"Idle", "gimmick_wave"});
    int started = 0, ended = 0;
    auto a = character.gimmickStartedEvent.Subscribe([&] { ++started; });
    auto b = character.gimmickEndedEvent.Subscribe([&] { ++ended; });
    StepFrames(1, 0.1f);
    ASSERT_TRUE(character.HasGimmick());
    const float drawn = character.GimmickTimer();
    // One frame of 0.1 s has already passed, so the timer may be that much below the smallest
    // delay.
    EXPECT_GE(drawn, CharacterBehaviour::ANIMATION_GIMMICK_DELAY_MIN - 0.1f);
    EXPECT_LE(drawn, CharacterBehaviour::ANIMATION_GIMMICK_DELAY_MAX);

    // The system view's event stops the timer; 30 s go by with no gimmick.
    eventInProgress = true;
    StepFrames(300, 0.1f);
    EXPECT_FLOAT_EQ(character.GimmickTimer(), drawn);
    EXPECT_EQ(started, 0);

    // Once the event is over the timer runs again, and the gimmick plays when it runs out.
    eventInProgress = false;
    // The division drops the fraction, and the two extra frames make up for it and for rounding. A
    // timer at 5.05 s, for example, gives 50 + 2 frames, or 5.2 s.
    StepFrames(static_cast<int>(drawn / 0.1f) + 2, 0.1f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(character.InGimmick());
    StepFrames(12, 0.1f);  // the gimmick's one-second loop ends
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(character.InGimmick());
    EXPECT_EQ(Playing(*character.gameObject().FindChild("Rig0")), "Idle");
    // A new delay has been drawn by now. The allowance of 1.3 s covers the 12 frames just stepped
    // and one more.
    EXPECT_GE(character.GimmickTimer(), CharacterBehaviour::ANIMATION_GIMMICK_DELAY_MIN - 1.3f);

    // A character without gimmicks never starts one.
    CharacterBehaviour& plain = MakeCharacter({"Idle"});
    StepFrames(1);
    EXPECT_FALSE(plain.HasGimmick());
    // The random request finds no name that starts with Gimmick and falls back to the name itself,
    // which does not exist, so nothing plays.
    EXPECT_FALSE(plain.TryPlayAnimation("Gimmick", true));
}

// --- Animator-driven characters

constexpr std::string_view kCharacterGraph = R"({
  "parameters": [ { "name": "trigger_talk", "type": "trigger" }, { "name": "trigger_stopTalk", "type": "trigger" },
                  { "name": "trigger_Idle", "type": "trigger" }, { "name": "trigger_Gimmick", "type": "trigger" },
                  { "name": "randomInt", "type": "int" } ],
  "layers": [ { "defaultState": "Idle", "states": [ { "name": "Idle" } ] } ] })";

// Adds nothing of its own, but gives the animator tests a suite name and the same setup.
class AnimatorCharacterTest : public CharacterBehaviourTest {};

TEST_F(AnimatorCharacterTest, TriggersArePrefixedAndAContradictingPendingOneIsReset) {
    std::string error;
    auto graph = Engine::AnimatorController::FromJson(*Engine::ParseJson(kCharacterGraph, "graph.json"),
                                                      "graph.json", &error);
    ASSERT_TRUE(graph) << error;
    GameObject& root = scene->CreateGameObject("AnimatedCharacter");
    auto& character = root.AddComponent<AnimatorCharacterBehaviour>();
    GameObject& rig = root.CreateChild("Rig");
    auto& animator = rig.AddComponent<Engine::Animator>();
    animator.SetController(std::make_shared<const Engine::AnimatorController>(*graph));
    character.Init(true);
    // The graph has no animation names to search, so the gimmick is recognised by its trigger
    // parameter.
    EXPECT_TRUE(character.HasGimmick());
    EXPECT_TRUE(animator.GetBool("trigger_Idle"));  // Init asked for idle

    // With true the prefix is put in front, so stopTalk becomes trigger_stopTalk. Asking for talk
    // then clears it, as both pending at once would contradict each other.
    EXPECT_TRUE(character.TriggerEvent("stopTalk", true));
    EXPECT_TRUE(character.TriggerEvent("talk", true));
    EXPECT_TRUE(animator.GetBool("trigger_talk"));
    EXPECT_FALSE(animator.GetBool("trigger_stopTalk"));
    EXPECT_FALSE(character.TriggerEvent("wave", true));  // no such trigger
    // With false the name is taken as it stands. The clearing works in this direction too:
    // stopTalk removes the pending talk.
    EXPECT_TRUE(character.TriggerEvent("trigger_stopTalk", false));
    EXPECT_FALSE(animator.GetBool("trigger_talk"));

    // Idle has been pending since Init. Without this reset the last check of the test would pass
    // even if nobody asked for idle again.
    character.ResetAllAnimTrigger();
    for (const char* name : {"trigger_talk", "trigger_stopTalk", "trigger_Idle"})
        EXPECT_FALSE(animator.GetBool(name));

    // The attitude state's behaviour reports an unnamed attitude and asks for idle again.
    std::vector<std::string> completed;
    auto subscription = character.OnAttitudeCompleted.Subscribe(
        [&](CharacterBehaviour&, const std::string& _attitude) { completed.push_back(_attitude); });
    AnimatorCharacterSMB attitude;
    // The state behaviour is called by hand with only the animator, which sits on a child of the
    // character, so it has to find the character from there.
    attitude.OnStateExit(animator, {}, 0);
    EXPECT_EQ(completed, std::vector<std::string>{""});
    EXPECT_TRUE(animator.GetBool("trigger_Idle"));
}

TEST_F(AnimatorCharacterTest, RandomVariantsAlternateAndASingleValueRangeTakesIt) {
    AnimatorCharacterRandomSMB defaults;  // 1 and 0: the values 0 and 1, never twice in a row
    // The first value is drawn outside the loop so that each later one has something to differ
    // from. With two possible values, never repeating means strict alternation.
    int previous = defaults.Draw();
    for (int i = 0; i < 20; ++i) {
        const int value = defaults.Draw();
        EXPECT_TRUE(value == 0 || value == 1);
        EXPECT_NE(value, previous);
        previous = value;
    }
    AnimatorCharacterRandomSMB single;
    // A range of one value is the edge case: a draw that insisted on a different number could
    // never finish.
    single.minRandomValue = 3;
    single.maxRandomValue = 3;
    EXPECT_EQ(single.Draw(), 3);
    EXPECT_EQ(single.Draw(), 3);  // no other value to draw: it takes this one again
}

}  // namespace
}  // namespace Velmora::CommandCenter
