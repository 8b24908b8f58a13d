/*
 * Loads scene layouts from JSON files in the test data folder and checks both the objects they
 * produce and the messages they cause. A load that cannot use its file returns an error and no
 * scene. Faulty entries are skipped and listed in problems, and required parts or hosts that are
 * absent are listed in missing; in both cases the scene is still built and the result is Ok. The
 * fixture registers Probe by name so that the files can use it, and its log shows the order of
 * waking, announcing and completing.
 */
#include "EngineFixture.h"

#include "1_foundation/engine/HostSlots.h"
#include "1_foundation/engine/RenderComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class SceneLayout : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        // The factory writes to this fixture's log through the captured this, so it may be used
        // only while the fixture lives. SetUp runs for each test, which registers a factory bound
        // to the current fixture.
        ComponentRegistry::Register("Probe", [this] { return std::make_unique<Probe>(&log, ""); });
    }
    // Builds the full path that the loader puts in front of its messages. It starts from the same
    // folder that SetUp passes to ContentPaths, so the expected texts hold wherever the test data
    // lies.
    static std::string File(const char* name) {
        return (std::filesystem::path(VELMORA_TEST_DATA_DIR) / "scenes" / name).string();
    }
};

TEST_F(SceneLayout, BuildsObjectsChildrenAndComponentFieldsThenWakesAndAnnounces) {
    std::vector<std::string> announced;
    Subscription onLoaded = SceneManager::OnSceneLoaded().Subscribe([&](Scene& scene) {
        announced.push_back(scene.Name());
        // Writing to the probes' log as well places the announcement among the lifecycle calls,
        // which shows that listeners get a scene that is already awake.
        log.push_back("loaded");
    });
    const SceneLoadResult result = SceneManager::LoadScene("scenes/Fleet");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_THAT(result.problems, IsEmpty());
    EXPECT_THAT(announced, ElementsAre("Fleet"));
    // The Hangar's probe is missing from this list because its object is inactive; it is built
    // with its fields, as checked below, but does not wake.
    EXPECT_THAT(TakeLog(), ElementsAre("flagship.Awake", "flagship.OnEnable", "bridge.Awake",
                                       "bridge.OnEnable", "loaded"));

    Scene& scene = *result.scene;
    EXPECT_EQ(scene.Path(), "scenes/Fleet");
    ASSERT_EQ(scene.RootCount(), 2u);
    GameObject& flagship = *scene.GetRoot(0);
    EXPECT_EQ(flagship.Name(), "Flagship");
    EXPECT_EQ(flagship.Layer(), 3);
    EXPECT_EQ(flagship.transform().LocalPosition(), (Vector3{1, 2, 3}));
    // The angle is stored as a rotation and converted back, so it is compared with a tolerance,
    // while position and scale are compared exactly.
    EXPECT_NEAR(flagship.transform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(flagship.transform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(flagship.GetComponent<Probe>()->speed, 12);
    ASSERT_EQ(flagship.ChildCount(), 2u);
    EXPECT_FALSE(flagship.FindChild("Hangar")->ActiveSelf());
    EXPECT_EQ(flagship.FindChild("Hangar")->GetComponent<Probe>()->tag, "hangar");
    EXPECT_EQ(scene.GetRoot(1)->Name(), "Escort");
    EXPECT_EQ(SceneManager::GetSceneByName("Fleet"), &scene);
}

// The 4:25 is the line and column where parsing stopped. Only the start of the message is
// compared, and the same text must be logged once, with no scene left behind.
TEST_F(SceneLayout, AFileThatIsNotJsonFailsWithFileLineAndColumn) {
    logCapture.Expect("scenes/Broken.json:4:25: parse error");
    const SceneLoadResult result = SceneManager::LoadScene("scenes/Broken");
    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.error, StartsWith(File("Broken.json") + ":4:25: parse error"));
    EXPECT_THAT(messages, ElementsAre(result.error));
    EXPECT_THAT(SceneManager::LoadedScenes(), IsEmpty());
}

TEST_F(SceneLayout, AFileThatCannotBeUsedFailsWithAClearMessage) {
    logCapture.Expect("scenes/Missing.json: the scene layout cannot be read");
    logCapture.Expect("\"../scenes/Fleet\" is not a resource path");
    logCapture.Expect("scenes/NotAnObject.json: a scene layout should be a JSON object");
    struct Case {
        const char* path;
        std::string expected;
    };
    // The second case is refused for its path alone, so its message quotes the path as given; the
    // other two name the file.
    const Case cases[] = {
        {"scenes/Missing", File("Missing.json") + ": the scene layout cannot be read"},
        {"../scenes/Fleet", "\"../scenes/Fleet\" is not a resource path inside the content folder"},
        {"scenes/NotAnObject", File("NotAnObject.json") + ": a scene layout should be a JSON object"},
    };
    for (const Case& c : cases) {
        const SceneLoadResult result = SceneManager::LoadScene(c.path);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.error, c.expected);
    }
    EXPECT_THAT(SceneManager::LoadedScenes(), IsEmpty());
}

// The bad entries sit beside good ones, to show that a fault costs only the entry or field it is
// in. Each message gives the route to the fault, such as objects[0], then components[1], then the
// field, in the order listed here.
TEST_F(SceneLayout, MalformedEntriesAndUnknownTypesAreReportedWithTheirPathAndSkipped) {
    const SceneLoadResult result = SceneManager::LoadScene("scenes/Faulty");
    ASSERT_TRUE(result.Ok()) << result.error;
    const std::string file = File("Faulty.json") + ": objects[0] \"Flagship\"";
    EXPECT_THAT(
        result.problems,
        ElementsAre(file + ": \"position\" should be an array of 3 numbers; left at the origin",
                    file + ": unknown key \"colour\"; ignored",
                    file + "/components[0] Warp Drive: unknown component type \"Warp Drive\"; skipped",
                    file + "/components[1] Probe: field \"speed\" should be a whole number; kept the default",
                    file + "/components[1] Probe: unknown field \"spin\"; ignored",
                    file + "/components[2]: a component entry needs a \"type\" string; skipped",
                    file + "/children[0]: an object entry should be a JSON object; skipped"));
    EXPECT_EQ(messages, result.problems);  // logged as warnings too

    GameObject& flagship = *result.scene->GetRoot(0);
    // Entries 0 and 2 are skipped, which leaves the Probe from entry 1. Its bad speed falls back
    // to 0, while its valid tag is still applied.
    ASSERT_EQ(flagship.ComponentCount(), 1u);
    EXPECT_EQ(flagship.GetComponent<Probe>()->tag, "kept");
    EXPECT_EQ(flagship.GetComponent<Probe>()->speed, 0);
    ASSERT_EQ(flagship.ChildCount(), 1u);
    // Skipped entries leave no gap: children[0] in the file was dropped, so Bridge, which comes
    // after it there, is child 0 of the object.
    EXPECT_EQ(flagship.GetChild(0)->Name(), "Bridge");
}

// A layout says which parts and hosts its screens cannot work without; each one it lacks is an
// error of the load, by file, position and name. The scene is still built, so nothing else breaks.
TEST_F(SceneLayout, RequiredPartsAndHostsTheLayoutLacksAreErrorsAtLoadByName) {
    // Static, so that the lambdas below can use it without a capture. Its initialiser runs only
    // once per process, so the assignment that follows resets it when the test is repeated in the
    // same run.
    static bool dockProvided = false;
    dockProvided = false;
    HostSlots::Declare("DockHost", [] { return dockProvided; });
    HostSlots::Declare("TugHost", [] { return false; });
    // The dock's host registers itself while the scene wakes, as a hub does: that counts.
    Subscription onLoaded = SceneManager::OnSceneLoaded().Subscribe([](Scene&) { dockProvided = true; });
    const std::string file = File("Requiring.json");
    const std::vector<std::string> expected = {
        file + ": requires[2]: the required part 'Flagship/Hangar' is not in the layout",
        file + ": requires[3]: the required part 'Flagship' has no Engine component",
        file + ": requires[4]: the required part 'Escort' is not in the layout",
        file +
            ": requires[5]: a required part should be a non-empty string (\"Path/To/Part\" or "
            "\"Path:Component\")",
        file + ": hosts[1]: the host 'TugHost' is not provided",
        file + ": hosts[2]: no host slot is named 'Nowhere'",
    };
    for (const std::string& line : expected) logCapture.Expect(line);
    const SceneLoadResult result = SceneManager::LoadScene("scenes/Requiring");
    // Missing requirements do not make the load fail; they are kept apart from problems, so a
    // caller has to look at missing as well.
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_THAT(result.problems, IsEmpty());
    EXPECT_EQ(result.missing, expected);
    EXPECT_EQ(result.scene->GetRoot(0)->FindChild("Bridge")->GetComponent<Probe>()->tag, "bridge");
    HostSlots::Reset();

    // A layout that names nothing requires nothing.
    const SceneLoadResult fleet = SceneManager::LoadScene("scenes/Fleet");
    EXPECT_THAT(fleet.missing, IsEmpty());
}

// The two loads finish in different frames and not in the order they were requested: the missing
// file reports after the first step, and Fleet after the second. Callers must not rely on request
// order.
TEST_F(SceneLayout, AnAsyncLoadCompletesOnALaterFrame) {
    logCapture.Expect("scenes/Missing.json: the scene layout cannot be read");
    std::vector<std::string> completed;
    SceneManager::LoadSceneAsync("scenes/Fleet", [&](const SceneLoadResult& result) {
        completed.push_back(result.Ok() ? result.scene->Name() : result.error);
        log.push_back("completed");
    });
    SceneManager::LoadSceneAsync("scenes/Missing", [&](const SceneLoadResult& result) {
        completed.push_back(result.Ok() ? result.scene->Name() : result.error);
    });
    EXPECT_EQ(SceneManager::PendingLoadCount(), 2u);
    StepFrames(1);
    EXPECT_THAT(completed, ElementsAre(File("Missing.json") + ": the scene layout cannot be read"));
    // Until its completion frame, the pending scene is invisible: it is not in the loaded list and
    // none of its components has run.
    EXPECT_THAT(SceneManager::LoadedScenes(), IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());
    StepFrames(1);
    EXPECT_THAT(completed, ElementsAre(HasSubstr("Missing.json"), "Fleet"));
    EXPECT_EQ(SceneManager::PendingLoadCount(), 0u);
    ASSERT_EQ(SceneManager::LoadedScenes().size(), 1u);
    // The scene wakes before its completion is told, and its components run in that same frame.
    EXPECT_THAT(TakeLog(),
                ElementsAre("flagship.Awake", "flagship.OnEnable", "bridge.Awake", "bridge.OnEnable",
                            "completed", "flagship.Start", "bridge.Start", "flagship.Update", "bridge.Update",
                            "flagship.LateUpdate", "bridge.LateUpdate"));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
