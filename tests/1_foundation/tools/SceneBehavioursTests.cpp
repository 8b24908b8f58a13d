/*
 * Checks components that act on their own when a scene object wakes, plus one packer descriptor.
 * Most tests build objects in a scene made in code, set the component's fields, let it wake and
 * then look at which objects are still active. Others read the fields from JSON, or load a whole
 * layout to show that the same behaviour follows from data. Platform, settings, registries and
 * content root are shared by the process, so the fixture puts them back around each test. What the
 * components log is checked through the fixture's messages and expected texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/EngineFixture.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/FpsRecorderMB.h"
#include "1_foundation/tools/GameObjectIdentifier.h"
#include "1_foundation/tools/MultichannelPackerDescriptor.h"
#include "1_foundation/tools/ObjectDisabler.h"
#include "1_foundation/tools/ObjectRemover.h"
#include "1_foundation/tools/StateBehaviourParameterChange.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogView.h"
#include "PlatformTestSupport.h"

#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using Engine::GameObject;
using P = RuntimePlatform;
using Strategy = ObjectDisabler::DisableStrategy;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SceneBehavioursTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The engine fixture is set up first and torn down last, so the resets in between run
        // while it is still in place.
        EngineFixture::SetUp();
        Testing::ResetPlatformState();
    }
    void TearDown() override {
        // The opener set by a test captures that test's local variables, which are gone by now, so
        // it must be dropped.
        Profiling::FpsRecorderMB::SetUrlOpener({});
        Engine::AnimatorStateBehaviourRegistry::Reset();
        Engine::StoredSettings::Reset();
        Testing::ResetPlatformState();
        EngineFixture::TearDown();
    }

    // Components of a scene made in code wake as soon as they join an active object.
    Engine::Scene& Scene() {
        // Made on first use, so a test that loads its own scene does not get this one as well.
        if (scene == nullptr) scene = &Engine::SceneManager::CreateScene("Behaviours");
        return *scene;
    }
    // An object whose disabler is set up before it wakes: built inactive, then switched on.
    ObjectDisabler& MakeDisabler(GameObject& object, Strategy strategy) {
        // Adding the component to an active object would wake it at once, with its default fields.
        // The caller finishes the set-up and then calls SetActive(true).
        object.SetActive(false);
        ObjectDisabler& disabler = object.AddComponent<ObjectDisabler>();
        disabler.disableStrategy = strategy;
        return disabler;
    }
    static void UseFallbacks(std::string_view json) {
        std::vector<std::string> errors;
        // Replaces the table for the whole process until the reset in TearDown. An entry that
        // cannot be read shows up in errors and fails the test here, before a wrong table can
        // mislead it.
        PlatformOverrideFallbacks::Replace(
            PlatformOverrideFallbacks::FromJson(*Engine::ParseJson(json, "test"), errors));
        EXPECT_THAT(errors, IsEmpty());
    }

    // Null until Scene() is first called.
    Engine::Scene* scene = nullptr;
};

TEST_F(SceneBehavioursTest, DisablerSwitchesOffAtRuntimeOnlyWhereItApplies) {
    struct Row {
        const char* label;
        Strategy strategy;
        // No value stands for a list that was never filled in. The last row shows that it skips no
        // platform, just as an empty list does.
        std::optional<std::vector<PlatformWithSubCategory>> skipped;
        bool attached;
        bool switchedOff;
    };
    // The state reset in SetUp is a Linux desktop, so a skip entry for Linux keeps the objects and
    // one for Android does not.
    const std::vector<Row> rows = {
        {"at build: never at run time", Strategy::DisableAtBuild, std::nullopt, true, false},
        {"at run time, nothing skipped", Strategy::DisableAtRuntime, std::vector<PlatformWithSubCategory>{},
         true, true},
        {"this platform skipped", Strategy::DisableAtRuntime,
         std::vector<PlatformWithSubCategory>{{P::Linux, false, RuntimePlatformSubCategory::Undefined}}, true,
         false},
        {"another platform skipped", Strategy::DisableAtRuntime,
         std::vector<PlatformWithSubCategory>{{P::Android, false, RuntimePlatformSubCategory::Undefined}},
         true, true},
        {"targets only", Strategy::DisableAtRuntime, std::nullopt, false, true},
    };
    // The rows are to be decided by the platform itself, so no fallback table is given.
    PlatformOverrideFallbacks::Replace(std::nullopt);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        GameObject& holder = Scene().CreateGameObject("Holder");
        GameObject& target1 = Scene().CreateGameObject("Target1");
        GameObject& target2 = Scene().CreateGameObject("Target2");
        ObjectDisabler& disabler = MakeDisabler(holder, row.strategy);
        disabler.skippedPlatforms = row.skipped;
        disabler.applyToAttachedGameObject = row.attached;
        disabler.targetGameObjects = {{target1, target2}};
        holder.SetActive(true);  // wakes the disabler
        // The holder goes off only when the disabler also applies to its own object; in the last
        // row the targets go off and the holder stays on.
        EXPECT_EQ(holder.ActiveSelf(), !(row.switchedOff && row.attached));
        EXPECT_EQ(target1.ActiveSelf(), !row.switchedOff);
        EXPECT_EQ(target2.ActiveSelf(), !row.switchedOff);
    }
}

TEST_F(SceneBehavioursTest, DisablerKeepsObjectsWhoseFallbackPlatformIsSkipped) {
    // Linux borrows the Windows variants.
    UseFallbacks(R"({"fallbackMatches": [{
        "source": {"type": 2, "platformGroup": 0,
                   "platformWithSubCategory": {"platform": 13, "considerSubCategory": false, "subCategory": 0}},
        "fallback": {"type": 2, "platformGroup": 0,
                     "platformWithSubCategory": {"platform": 2, "considerSubCategory": false, "subCategory": 0}}}]})");
    for (const bool useFallbacks : {true, false}) {
        SCOPED_TRACE(useFallbacks);
        GameObject& holder = Scene().CreateGameObject("Holder");
        ObjectDisabler& disabler = MakeDisabler(holder, Strategy::DisableAtRuntime);
        // The list names Windows while the game runs as Linux. With fallbacks in use Linux counts
        // as skipped through its Windows entry and the object stays; without them nothing matches
        // and it is switched off.
        disabler.skippedPlatforms = {{{P::Windows, false, RuntimePlatformSubCategory::Undefined}}};
        disabler.usePlatformFallbacks = useFallbacks;
        holder.SetActive(true);
        EXPECT_EQ(holder.ActiveSelf(), useFallbacks);
    }
}

TEST_F(SceneBehavioursTest, DisablerAndRemoverReadAndReset) {
    const auto json =
        Engine::ParseJson(R"({"disableStrategy": 0, "applyToAttachedGameObject": false})", "test");
    Engine::FieldReader fields(*json);
    ObjectDisabler disabler;
    disabler.Read(fields);
    EXPECT_EQ(disabler.Strategy(), Strategy::DisableAtRuntime);
    // Sub-categories count with the run-time strategy and not after Reset, which goes back to the
    // build-time one.
    EXPECT_TRUE(disabler.ConsiderPlatformSubCategories());
    EXPECT_FALSE(disabler.applyToAttachedGameObject);
    disabler.Reset();
    EXPECT_EQ(disabler.Strategy(), Strategy::DisableAtBuild);
    EXPECT_FALSE(disabler.ConsiderPlatformSubCategories());
    EXPECT_TRUE(disabler.applyToAttachedGameObject);

    const auto bad = Engine::ParseJson(R"({"disableStrategy": 7})", "test");
    Engine::FieldReader badFields(*bad);
    // No strategy has the number 7. The reader notes one problem, and the strategy is still the
    // one Reset had set.
    disabler.Read(badFields);
    EXPECT_EQ(disabler.Strategy(), Strategy::DisableAtBuild);
    EXPECT_EQ(badFields.Problems().size(), 1u);

    // The remover only names what the build strips: at run time the component stays inert.
    GameObject& object = Scene().CreateGameObject("Object");
    auto& marker = object.AddComponent<ObjectDisabler>();
    auto& remover = object.AddComponent<ObjectRemover>();
    // Names the other component on the same object. After two frames both are still there, so the
    // count stays at 2.
    remover.componentsToRemove = {{marker}};
    StepFrames(2);
    EXPECT_EQ(object.ComponentCount(), 2u);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(remover.ConsiderPlatformSubCategories());
    // Reset leaves no list at all, which is not the same as an empty one.
    remover.Reset();
    EXPECT_FALSE(remover.ComponentsToRemove().has_value());
}

// Waking, activating and deactivating the identifier drive two things together: whether its object
// is active, and whether the dialog view below it is known to the controller above it. The object
// tree is therefore Screen with the controller, Pilot with the identifier, Bubble with the view.
TEST_F(SceneBehavioursTest, IdentifierStartsOffAndActivationMovesItsDialogView) {
    GameObject& screen = Scene().CreateGameObject("Screen");
    auto& controller = screen.AddComponent<Dialogs::DialogController>();
    GameObject& pilot = screen.CreateChild("Pilot");
    // Kept inactive so that the tags and the view are in place before the identifier wakes.
    pilot.SetActive(false);
    auto& identifier = pilot.AddComponent<GameObjectIdentifier>();
    identifier.tags = {"cutscene=intro", "pilot"};
    GameObject& bubble = pilot.CreateChild("Bubble");
    auto& view = bubble.AddComponent<Dialogs::DialogView>();
    view.key = "pilot";
    // The object does not stay on: on waking, an identifier that is not activated switches its own
    // object off again.
    pilot.SetActive(true);  // wakes the identifier, which is not activated

    EXPECT_FALSE(pilot.ActiveSelf());
    EXPECT_FALSE(identifier.activated);
    EXPECT_THAT(controller.Views(), IsEmpty());

    // A cutscene activates what its filter passes.
    const ITaggable& taggable = identifier;
    ASSERT_EQ(taggable.TagsArray().size(), 2u);
    EXPECT_TRUE(Tag("cutscene=intro").Matches(taggable.TagsArray()[0]));
    identifier.Activate();
    EXPECT_TRUE(pilot.ActiveSelf());
    EXPECT_TRUE(identifier.activated);
    ASSERT_EQ(controller.Views().size(), 1u);
    // The view's key is "pilot", so the lookup ignores case.
    EXPECT_EQ(controller.ViewForKey("PILOT"), &view);
    EXPECT_EQ(view.Controller(), &controller);
    EXPECT_FALSE(view.Visible());  // the controller hides what joins it

    // Undoes both effects of Activate: the object goes off and its view leaves the controller.
    identifier.Deactivate();
    EXPECT_FALSE(pilot.ActiveSelf());
    EXPECT_THAT(controller.Views(), IsEmpty());
    EXPECT_EQ(controller.ViewForKey("pilot"), nullptr);

    // Without a view or a controller the object is simply switched.
    GameObject& crate = Scene().CreateGameObject("Crate");
    auto& plain = crate.AddComponent<GameObjectIdentifier>();
    plain.activated = true;
    plain.Deactivate();
    EXPECT_FALSE(crate.ActiveSelf());
    plain.Activate();
    EXPECT_TRUE(crate.ActiveSelf());
}

// An identifier without an id makes one from the object's name and its index among its siblings,
// then stores it. Later moves must not change it, or whatever refers to the object by id would
// lose it.
TEST_F(SceneBehavioursTest, DerivedIdIsKeptFromItsFirstUse) {
    GameObject& shelf = Scene().CreateGameObject("Shelf");
    shelf.CreateChild("Box");
    shelf.CreateChild("Box");
    GameObject& crate = shelf.CreateChild("Crate");
    auto& identifier = crate.AddComponent<GameObjectIdentifier>();
    identifier.activated = true;
    // Two boxes come first, so the crate has index 2.
    EXPECT_EQ(identifier.Id(), "Crate2");
    // An id worked out afresh would now be "Crate0".
    crate.SetSiblingIndex(0);
    EXPECT_EQ(identifier.Id(), "Crate2");
    EXPECT_EQ(identifier.id, "Crate2");

    auto& named = shelf.CreateChild("Other").AddComponent<GameObjectIdentifier>();
    // An id that is already set is used as it stands.
    named.id = "door";
    EXPECT_EQ(named.Id(), "door");

    const auto json =
        Engine::ParseJson(R"({"id": "gate", "activated": true, "tags": ["a=1", {"value": "b"}, 3]})", "t");
    Engine::FieldReader fields(*json);
    GameObjectIdentifier read;
    read.Read(fields);
    EXPECT_EQ(read.id, "gate");
    EXPECT_TRUE(read.activated);
    // A tag may be a string or an object with a value. The number 3 is neither, so it is left out
    // and gives the one problem checked below. The text "a=1" is split at the equals sign, with
    // "1" as its value.
    ASSERT_EQ(read.TagsArray().size(), 2u);
    EXPECT_EQ(read.Tags()[0].SpecifiedValue(), "1");
    EXPECT_EQ(read.Tags()[1].Id(), "b");
    EXPECT_EQ(fields.Problems().size(), 1u);
}

// Each state of the graph carries one behaviour that sets one parameter, and playing the state
// triggers it. A statusForApply of 0 acts on entering and 2 on leaving; the Float state uses 1 and
// is given a frame before its message is looked for.
TEST_F(SceneBehavioursTest, ParameterChangeSetsBooleansOnlyFromOne) {
    logCapture.Expect("Unable to find animator param with name: \"ghost\"");
    logCapture.Expect("Not implemented for type Float");
    // Comes before the graph is parsed, since the graph names the behaviour by its type text.
    RegisterToolsComponents();
    const auto graphJson = Engine::ParseJson(R"({
      "parameters": [ { "name": "open", "type": "bool" }, { "name": "shut", "type": "bool", "default": true },
                      { "name": "power", "type": "float" } ],
      "layers": [ { "defaultState": "Idle", "states": [
        { "name": "Idle" },
        { "name": "One", "behaviours": [
            { "type": "StateBehaviourParameterChange", "statusForApply": 0, "parameterName": "open", "parameterValue": "1" } ] },
        { "name": "Word", "behaviours": [
            { "type": "StateBehaviourParameterChange", "statusForApply": 0, "parameterName": "shut", "parameterValue": "true" } ] },
        { "name": "OnExit", "behaviours": [
            { "type": "StateBehaviourParameterChange", "statusForApply": 2, "parameterName": "open", "parameterValue": "0" } ] },
        { "name": "Missing", "behaviours": [
            { "type": "StateBehaviourParameterChange", "statusForApply": 0, "parameterName": "ghost", "parameterValue": "1" } ] },
        { "name": "Float", "behaviours": [
            { "type": "StateBehaviourParameterChange", "statusForApply": 1, "parameterName": "power", "parameterValue": "1" } ] }
      ] } ] })",
                                             "graph.json");
    std::string error;
    auto graph = Engine::AnimatorController::FromJson(*graphJson, "graph.json", &error);
    ASSERT_TRUE(graph.has_value()) << error;
    auto& animator = Scene().CreateGameObject("Door").AddComponent<Engine::Animator>();
    animator.SetController(std::make_shared<const Engine::AnimatorController>(std::move(*graph)));
    StepFrames(1);

    animator.Play("One");
    EXPECT_TRUE(animator.GetBool("open"));
    animator.Play("Word");
    // This parameter starts as true, so the false seen here was written by the behaviour.
    EXPECT_FALSE(animator.GetBool("shut"));  // only "1" means true
    animator.Play("OnExit");
    EXPECT_TRUE(animator.GetBool("open"));  // not on entering: it acts when the state is left
    // Emptied so that the comparison below sees only what the next state logs.
    messages.clear();
    // One call does two things: leaving OnExit sets "open" to 0, and entering Missing fails to
    // find its parameter and logs that.
    animator.Play("Missing");
    EXPECT_FALSE(animator.GetBool("open"));  // left OnExit
    EXPECT_THAT(
        messages,
        ElementsAre("StateBehaviourParameterChange: Unable to find animator param with name: \"ghost\""));
    messages.clear();
    animator.Play("Float");
    StepFrames(1);
    ASSERT_FALSE(messages.empty());
    // Only the first message is compared, so a repeat of it would not fail the test.
    EXPECT_EQ(
        messages[0],
        "StateBehaviourParameterChange: Not implemented for type Float, you can implement it it's not hard.");
    // An unsupported type is reported and the parameter keeps its value.
    EXPECT_EQ(animator.GetFloat("power"), 0.0f);
}

TEST_F(SceneBehavioursTest, FpsRecorderStaysInertAndShipsNoCredentials) {
    GameObject& probe = Scene().CreateGameObject("Recorder");
    auto& recorder = probe.AddComponent<Profiling::FpsRecorderMB>();
    // Waking renames the object with the prefix "inert " and switches it off. The recording field
    // stays true, so it does not tell whether anything is recorded.
    EXPECT_EQ(probe.Name(), "inert Recorder");
    EXPECT_FALSE(probe.ActiveSelf());
    EXPECT_TRUE(recorder.recording);

    // The credentials come from the stored settings alone: empty until the setting is written,
    // then whatever it holds. TearDown clears the settings again.
    EXPECT_EQ(Profiling::FpsRecorderMB::ClientSecrets(), "");
    Engine::StoredSettings::SetString(Profiling::FpsRecorderMB::CLIENT_SECRETS_SETTING, "s3cr3t-value");
    EXPECT_EQ(Profiling::FpsRecorderMB::ClientSecrets(), "s3cr3t-value");

    // A layout cannot carry the credentials, and refusing them does not echo them.
    const auto json =
        Engine::ParseJson(R"({"spreadSheetId": "abc_DEF-1", "clientSecrets": "leaked-value"})", "t");
    Engine::FieldReader fields(*json);
    Profiling::FpsRecorderMB read;
    read.Read(fields);
    // Problems are read after Finish. The one entry names the refused field, so a layout's author
    // can find it, but leaves out its value.
    fields.Finish();
    ASSERT_EQ(fields.Problems().size(), 1u);
    EXPECT_THAT(fields.Problems()[0], HasSubstr("clientSecrets"));
    EXPECT_THAT(fields.Problems()[0], ::testing::Not(HasSubstr("leaked-value")));

    std::vector<std::string> opened;
    // Takes the place of the real opener, so nothing is opened during the test and each address
    // asked for is recorded.
    Profiling::FpsRecorderMB::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_EQ(read.OpenGoogleSheet(),
              std::string(Profiling::FpsRecorderMB::SPREADSHEET_ADDRESS) + "abc_DEF-1");
    // An id that is empty or has characters such as a slash, a question mark, a blank or a
    // semicolon gives an empty address. The opener is not called either: the count below stays at
    // the 1 from the good id.
    for (const char* unsafe : {"", "abc/../x", "id?x=1", "a b", "x;rm"}) {
        read.spreadSheetId = unsafe;
        EXPECT_EQ(read.OpenGoogleSheet(), "") << unsafe;
    }
    EXPECT_EQ(opened.size(), 1u);
    // Goes through everything logged during the test, to show that the stored value was not
    // written out at any step.
    for (const std::string& m : messages) EXPECT_THAT(m, ::testing::Not(HasSubstr("s3cr3t")));
}

TEST_F(SceneBehavioursTest, ALayoutBuildsTheBehavioursAndTheyActWhenTheSceneWakes) {
    // The test data carries no platform fallback table.
    logCapture.Expect("Missing asset \"PlatformOverrideFallbacks\"");
    // A layout names its components by text, so each type has to be registered before the scene is
    // loaded.
    RegisterToolsComponents();
    Engine::ComponentRegistry::Register<Dialogs::DialogController>("DialogController");
    Engine::ComponentRegistry::Register<Dialogs::DialogView>("DialogView");
    // SetUp has pointed the root at the game's content, so this has to come after it; TearDown
    // points it back.
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    const Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene("scenes/Cutscene");
    // Stops here on failure, since the scene is used right below.
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_THAT(loaded.problems, IsEmpty());
    GameObject& stage = *loaded.scene->GetRoot(0);
    StepFrames(1);

    GameObject& pilot = *stage.FindChild("Pilot");
    EXPECT_FALSE(pilot.ActiveSelf());
    EXPECT_FALSE(stage.FindChild("Console")->ActiveSelf());
    // Waking has renamed the object, so the name from the layout no longer finds it and the
    // prefixed one does.
    EXPECT_EQ(stage.FindChild("Recorder"), nullptr);
    GameObject* recorder = stage.FindChild("inert Recorder");
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->ActiveSelf());
    EXPECT_TRUE(stage.FindChild("Normals")->ActiveSelf());

    // The view joins the controller through Activate, just as it does for objects built in code.
    pilot.GetComponent<GameObjectIdentifier>()->Activate();
    EXPECT_TRUE(pilot.ActiveSelf());
    EXPECT_NE(stage.GetComponent<Dialogs::DialogController>()->ViewForKey("Pilot"), nullptr);
}

TEST_F(SceneBehavioursTest, PackerDescriptorKeepsItsReferenceChannelName) {
    MultichannelPacker::MultichannelPackerDescriptor descriptor;
    EXPECT_EQ(descriptor.referenceChannel.name, "Reference");
    EXPECT_EQ(descriptor.maxAtlasWidth, 2048);
    // The name can be changed freely, but only until OnValidate runs, which writes "Reference"
    // back.
    descriptor.referenceChannel.name = "Albedo";
    descriptor.OnValidate();
    EXPECT_EQ(descriptor.referenceChannel.name, "Reference");
}

}  // namespace
}  // namespace Velmora::Tools
