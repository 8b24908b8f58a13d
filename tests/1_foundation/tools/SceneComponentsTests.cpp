/*
 * Drives two scene components, one that switches an object off by store and one that reports
 * device orientation changes. The tests that run them in a scene set the public fields first, step
 * a frame, and then read the object's active flag or the manager's current orientation. Platform
 * and orientation state is reached through static calls, so the fixture resets it around each
 * test. Reading fields from JSON is checked on a bare component without a scene.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/EngineFixture.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/DeviceOrientationManager.h"
#include "1_foundation/tools/ShowByStore.h"
#include "PlatformTestSupport.h"

#include <vector>

namespace Velmora::Tools {
namespace {

using Engine::DeviceOrientation;
using P = RuntimePlatform;
using Store = ShowByStore::StoreType;

class SceneComponentsTest : public Engine::Testing::EngineFixture {
protected:
    // The engine fixture comes up first and goes down last, so both resets run while it is still
    // set up.
    void SetUp() override {
        EngineFixture::SetUp();
        Testing::ResetPlatformState();
    }
    void TearDown() override {
        DeviceOrientationManager::Reset();
        Testing::ResetPlatformState();
        EngineFixture::TearDown();
    }
};

TEST_F(SceneComponentsTest, ShowByStoreKeepsOnlyItsEdition) {
    struct Row {
        P platform;
        Store storeType;
        Store defaultStore;
        bool eligible;
    };
    // On Linux the default store decides, so GOG shows with default GOG but not with default
    // Steam. On Switch the eShop wins even though the default is Steam.
    const std::vector<Row> rows = {
        {P::Linux, Store::Steam, Store::Steam, true},
        {P::Linux, Store::GOG, Store::Steam, false},
        {P::Linux, Store::GOG, Store::GOG, true},
        {P::Switch, Store::NintendoEShop, Store::Steam, true},
        {P::Switch, Store::Steam, Store::Steam, false},
        {P::Linux, Store::NintendoEShop, Store::NintendoEShop, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.storeType));
        Testing::RunAs(row.platform);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Stores");
        Engine::GameObject& object = scene.CreateGameObject("Banner");
        ShowByStore& show = object.AddComponent<ShowByStore>();
        show.storeType = row.storeType;
        show.defaultStore = row.defaultStore;
        EXPECT_EQ(show.EligibleForStore(), row.eligible);
        // Eligibility can be asked at once, but the active flag is compared after a frame has run.
        StepFrames(1);
        EXPECT_EQ(object.ActiveSelf(), row.eligible);
        // Unloading here gives the next row a fresh scene under the same name.
        Engine::SceneManager::UnloadScene(scene);
    }
}

TEST_F(SceneComponentsTest, RemoveAtBuildLeavesTheObjectAlone) {
    Engine::GameObject& object = Engine::SceneManager::CreateScene("Stores").CreateGameObject("Banner");
    ShowByStore& show = object.AddComponent<ShowByStore>();
    show.storeType = Store::GOG;
    // With this strategy a running frame leaves the banner active, whatever its store.
    show.ineligibilityStrategy = ShowByStore::Strategy::RemoveAtBuild;
    StepFrames(1);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(SceneComponentsTest, ShowByStoreReadsItsFieldsAndRefusesUnknownStores) {
    // Store 3 is known and 9 is not: the bad value leaves Steam in place and adds one problem
    // instead of failing the read.
    const auto json = Engine::ParseJson(R"({"storeType": 3, "defaultStore": 9})", "test");
    ASSERT_TRUE(json.has_value());
    Engine::FieldReader fields(*json);
    ShowByStore show;
    show.Read(fields);
    EXPECT_EQ(show.storeType, Store::EpicGamesStore);
    EXPECT_EQ(show.defaultStore, Store::Steam);
    EXPECT_EQ(fields.Problems().size(), 1u);
}

TEST_F(SceneComponentsTest, OrientationTurnsAreAnnouncedForSupportedOrientations) {
    Engine::Device::SetOrientation(DeviceOrientation::Portrait);
    Engine::GameObject& object = Engine::SceneManager::CreateScene("Hud").CreateGameObject("Orientation");
    DeviceOrientationManager& manager = object.AddComponent<DeviceOrientationManager>();
    manager.supportsPortrait = true;
    std::vector<DeviceOrientation> announced;
    // The lambda refers to announced, which is declared before the subscription and so is
    // destroyed after it.
    const Engine::Subscription subscription = DeviceOrientationManager::OrientationChanged().Subscribe(
        [&](DeviceOrientation o) { announced.push_back(o); });

    StepFrames(1);
    EXPECT_EQ(manager.currentOrientation, DeviceOrientation::Portrait);
    EXPECT_TRUE(announced.empty());  // the orientation at start is not a turn

    // FaceUp and LandscapeLeft become current without being announced, and the repeated
    // PortraitUpsideDown is no change. Five steps therefore give two announcements. Portrait
    // support covers the upside-down form too.
    const DeviceOrientation turns[] = {
        DeviceOrientation::FaceUp, DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft,
        DeviceOrientation::PortraitUpsideDown, DeviceOrientation::PortraitUpsideDown};
    for (const DeviceOrientation turn : turns) {
        Engine::Device::SetOrientation(turn);
        StepFrames(1);
        EXPECT_EQ(manager.currentOrientation, turn);
    }
    // Portrait again after face up; landscape is not supported here.
    EXPECT_EQ(announced, (std::vector{DeviceOrientation::Portrait, DeviceOrientation::PortraitUpsideDown}));
}

}  // namespace
}  // namespace Velmora::Tools
