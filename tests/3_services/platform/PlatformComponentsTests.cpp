/*
 * Guards the link between the names used in scene layouts and the component classes behind them.
 * Registration fills a shared registry, the reader looks up each name there while it builds the
 * scene, and whatever it refuses ends up as text in a list of problems.
 */
#include "3_services/platform/AppsFlyerObjectCustomScript.h"
#include "3_services/platform/PlatformComponents.h"
#include "PlatformTestSupport.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneLayoutReader.h"
#include "1_foundation/engine/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Platform::Testing {
namespace {

using ::testing::HasSubstr;

// Every platform component by its name in a layout (under an inactive object, so none starts);
// a key written into a layout is refused and the component keeps its empty one.
TEST_F(PlatformTest, LayoutsNameEveryPlatformComponentAndCannotGiveThemKeys) {
    // The fixture's ResetAll leaves this registry alone, so the test clears it itself, before and
    // after.
    Engine::ComponentRegistry::Reset();
    PlatformComponents::Register();
    Engine::Json layout =
        Engine::Json::parse(R"({"objects": [{"name": "Services", "active": false, "children": []}]})");
    // Kept by hand: a newly registered component is covered only once its name is added here.
    const std::vector<std::string> names = {"RegionRestrictionChecker",
                                            "ContiguousPlayTimeTracker",
                                            "AppsFlyerObjectCustomScript",
                                            "GameSightTracker",
                                            "GooglePlayGamesConnector",
                                            "GameCenterConnector",
                                            "SteamManager",
                                            "GOGGalaxyConnector",
                                            "EpicOnlineServicesManager",
                                            "SwitchManager",
                                            "TarnwellCollectionManager"};
    for (const std::string& name : names) {
        Engine::Json component = {{"type", name}};
        // Only this component gets a field, so it is the only one that may cause a problem.
        if (name == "AppsFlyerObjectCustomScript") component["fields"] = {{"devKey", "written-in-a-layout"}};
        layout["objects"][0]["children"].push_back(
            {{"name", name}, {"components", Engine::Json::array({component})}});
    }
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Services");
    std::vector<std::string> problems;
    Engine::SceneLayoutReader::Build(layout, scene, "services", problems);
    // One problem for eleven components: an unknown name would add another. The assertion also
    // guards the access to the first entry below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("AppsFlyerObjectCustomScript"));
    EXPECT_THAT(problems[0], HasSubstr("devKey"));
    Engine::GameObject& services = *scene.GetRoot(0);
    // The refusal costs only the field; the object and its component are still built.
    ASSERT_EQ(services.ChildCount(), names.size());
    const auto* attribution =
        services.FindChild("AppsFlyerObjectCustomScript")->GetComponent<AppsFlyerObjectCustomScript>();
    ASSERT_NE(attribution, nullptr);
    EXPECT_TRUE(attribution->devKey.empty());
    Engine::ComponentRegistry::Reset();
}

}  // namespace
}  // namespace Velmora::Platform::Testing
