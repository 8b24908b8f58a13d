/*
 * Prefab definitions are taken through loading, pooling and teardown in a stepped engine. A
 * definition gets its template from JSON, held directly or loaded on request, or from an object
 * built in code; InitializePool then fills a holder with idle copies, takes move them under a
 * parent, and FreePrefabInstance brings them back. Asset loads finish when a frame is stepped, so
 * the tests can look at the state before and after the callbacks. Misuse is reported as log text
 * and still gives a usable result or a null.
 */
#include "1_foundation/definitions/PrefabDefinition.h"

#include "1_foundation/engine/EngineFixture.h"
#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/PoolHolder.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SceneObjectTemplate.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/JsonRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace Velmora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The key in the JSON decides the access: "prefabBase" makes a synchronous definition,
// "prefabBaseReference" an asynchronous one. The check is an EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value.
std::shared_ptr<PrefabDefinition> FromJson(std::string_view _json) {
    auto definition = std::make_shared<PrefabDefinition>();
    EXPECT_TRUE(Engine::JsonRecord::FromJson(Engine::Json::parse(_json), *definition));
    return definition;
}

// A running engine whose frames complete asset loads, with a scene for the game and one that is
// never loaded for templates made in code.
class PrefabTest : public Engine::Testing::EngineFixture {
protected:
    // The base goes first, since the ticker needs its loop. Assets are ticked in EarlyUpdate,
    // which is why a load requested in a test completes on the next StepFrames(1) and not within
    // the request.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        assetTicker = loop.AddTicker(Engine::FramePhase::EarlyUpdate, [] { Engine::Assets::Tick(); });
        scene = &Engine::SceneManager::CreateScene("Game");
        holder = &scene->CreateGameObject("holder");
        parent = &scene->CreateGameObject("parent");
    }
    void TearDown() override {
        Engine::Assets::Reset();
        EngineFixture::TearDown();
    }

    // A template "t" made in code, at (1, 2, 3), scaled by 2, with a probe.
    GameObject& MakeTemplate() {
        // Made in a scene that is not loaded, so the probe does not wake and the log stays empty
        // until a copy runs in the game scene.
        GameObject& t = templates.CreateGameObject("t");
        t.transform().SetLocalPosition(Vector3(1, 2, 3));
        t.transform().SetLocalScale(Vector3(2, 2, 2));
        t.AddComponent<Engine::Testing::Probe>(&log, "t");
        return t;
    }
    // Each call builds its own template object and definition. Init receives a ready object, yet
    // the definition counts as asynchronous, so synchronous takes from it are reported. A size of
    // 0 turns pooling off.
    std::shared_ptr<PrefabDefinition> Pooled(int _startingSize) {
        auto definition = std::make_shared<PrefabDefinition>();
        definition->Init("t", MakeTemplate(), _startingSize, Tools::TagsList());
        return definition;
    }

    Engine::Scene templates{"templates", ""};
    Engine::Scene* scene = nullptr;
    GameObject* holder = nullptr;
    GameObject* parent = nullptr;
    // Held as a member so that the subscription lasts for the whole test.
    Engine::Subscription assetTicker;
};

TEST_F(PrefabTest, RequestsDuringALoadShareItAndAreServedInOrder) {
    const auto definition =
        FromJson(R"({"id": "badge", "prefabBaseReference": "prefabs/badge", "maxPoolSize": -1})");
    ASSERT_TRUE(definition->IsAsync());
    std::vector<std::pair<int, GameObject*>> served;
    for (int i = 0; i < 3; ++i) {
        definition->GetPrefabAsync([&served, i](GameObject* _prefab) { served.emplace_back(i, _prefab); });
    }
    // The callbacks wait for the load; nothing is served within the request itself.
    EXPECT_TRUE(served.empty());
    StepFrames(1);
    ASSERT_EQ(served.size(), 3u);
    ASSERT_NE(served[0].second, nullptr);
    EXPECT_EQ(served[0].second->Name(), "badge");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(served[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(served[static_cast<std::size_t>(i)].second, served[0].second);
    }
    // The template is loaded by now, so this callback runs before the call returns, with no frame
    // in between.
    GameObject* fourth = nullptr;
    definition->GetPrefabAsync([&fourth](GameObject* _prefab) { fourth = _prefab; });
    EXPECT_EQ(fourth, served[0].second);
}

TEST_F(PrefabTest, AFailedLoadServesNothingAndALaterRequestTriesAgain) {
    logCapture.Expect("Missing asset \"prefabs/late\"");
    // The process id keeps test processes running side by side out of each other's directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmora-prefabs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "prefabs");
    Engine::ContentPaths::SetRoot(root);
    const auto definition =
        FromJson(R"({"id": "late", "prefabBaseReference": "prefabs/late", "maxPoolSize": -1})");

    std::vector<GameObject*> served;
    definition->GetPrefabAsync([&served](GameObject* _prefab) { served.push_back(_prefab); });
    definition->GetPrefabAsync([&served](GameObject* _prefab) { served.push_back(_prefab); });
    StepFrames(1);
    // A failed load still calls back both waiting requests, with null, so a callback must check
    // its argument.
    EXPECT_THAT(served, ElementsAre(nullptr, nullptr));

    // Puts a valid template where the first load found none. The failure was not remembered, so
    // the next request starts a new load, again finished by a frame.
    std::filesystem::copy_file(std::filesystem::path(VELMORA_TEST_DATA_DIR) / "prefabs" / "badge.json",
                               root / "prefabs" / "late.json");
    served.clear();
    definition->GetPrefabAsync([&served](GameObject* _prefab) { served.push_back(_prefab); });
    EXPECT_TRUE(served.empty());
    StepFrames(1);
    ASSERT_EQ(served.size(), 1u);
    EXPECT_NE(served[0], nullptr);
    // The content root still names the removed directory here; the next SetUp points it back at
    // the test data.
    std::filesystem::remove_all(root);
}

TEST_F(PrefabTest, ATemplateHeldDirectlyIsReadAtOnceAndInstantiatedUnderTheParent) {
    const auto definition = FromJson(R"({"id": "badge", "prefabBase": "prefabs/badge", "maxPoolSize": -1})");
    ASSERT_FALSE(definition->IsAsync());
    GameObject* prefab = definition->GetPrefabSync();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->ChildCount(), 1u);
    EXPECT_FALSE(prefab->ActiveInHierarchy());  // templates never run

    definition->InitializePool(holder);
    GameObject* taken = nullptr;
    // Even the asynchronous form calls back at once when the template is held directly, so one
    // calling style works for both kinds of definition.
    definition->InstantiateInAsync([&taken](GameObject* _instance) { taken = _instance; }, parent);
    ASSERT_NE(taken, nullptr);  // before the call returned
    EXPECT_EQ(taken->Parent(), parent);
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_EQ(taken->transform().LocalPosition(), Vector3(1, 2, 0));
    // Copies are named after the template object, with a number that starts at 0.
    EXPECT_EQ(taken->Name(), "badge-pooled#0");
}

TEST_F(PrefabTest, TheTypedFormsHandOverTheComponentOfTheTemplateAndOfTheCopy) {
    const auto definition = Pooled(1);
    definition->InitializePool(holder, false);
    Engine::Testing::Probe* fromTemplate = nullptr;
    definition->GetPrefabAsync<Engine::Testing::Probe>(
        [&](Engine::Testing::Probe* _probe) { fromTemplate = _probe; });
    EXPECT_NE(fromTemplate, nullptr);
    Engine::Testing::Probe* fromCopy = nullptr;
    definition->InstantiateInAsync<Engine::Testing::Probe>(
        [&](Engine::Testing::Probe* _probe) { fromCopy = _probe; }, parent);
    ASSERT_NE(fromCopy, nullptr);
    // The callback gets the copy's own component, so changing it leaves the template alone.
    EXPECT_NE(fromCopy, fromTemplate);
    EXPECT_EQ(fromCopy->gameObject().Parent(), parent);
}

TEST_F(PrefabTest, APoolOfThreeHoldsIdleNumberedCopiesAndATakeRestoresThePlacement) {
    // Code-made definitions are asynchronous: each synchronous take is reported.
    logCapture.Expect("Cannot get prefab synchronously with an asynchronous prefab definition: t", 5);
    const auto definition = Pooled(3);
    definition->InitializePool(holder, false);
    ASSERT_TRUE(definition->PoolInitialized());
    // The holder is switched off, which keeps the copies below it from running while they are
    // idle.
    EXPECT_FALSE(holder->ActiveSelf());
    ASSERT_EQ(holder->ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(holder->GetChild(i)->Name(), "t-pooled#" + std::to_string(i));
        EXPECT_FALSE(holder->GetChild(i)->ActiveSelf());
    }
    EXPECT_TRUE(log.empty());  // idle copies never woke

    GameObject* taken = definition->InstantiateInSync(parent);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Name(), "t-pooled#0");
    EXPECT_TRUE(taken->ActiveInHierarchy());
    // Spoils position, scale, rotation and active flag before giving the copy back, so the later
    // take has to restore all four.
    taken->transform().SetLocalPosition(Vector3(9, 9, 9));
    taken->transform().SetLocalScale(Vector3(5, 5, 5));
    taken->transform().SetLocalEulerAngles(Vector3(0, 0, 90));
    taken->SetActive(false);
    definition->FreePrefabInstance(taken);
    EXPECT_EQ(taken->Parent(), holder);

    // Reuse is first in, first out: the freed copy comes back after the other two.
    EXPECT_EQ(definition->InstantiateInSync(parent)->Name(), "t-pooled#1");
    EXPECT_EQ(definition->InstantiateInSync(parent)->Name(), "t-pooled#2");
    GameObject* again = definition->InstantiateInSync(parent);
    ASSERT_EQ(again, taken);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(again->transform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(again->transform().LocalRotation(), Engine::Quaternion::Identity());
    // The queue is empty now, so a new copy is made and the numbering goes on at 3.
    EXPECT_EQ(definition->InstantiateInSync(parent)->Name(), "t-pooled#3");
}

TEST_F(PrefabTest, WithoutPoolingEachTakeIsFreshAndEachGiveBackDestroys) {
    const auto definition = Pooled(0);
    EXPECT_EQ(definition->MaxPoolSize(), 0);
    definition->InitializePool(holder, false);
    EXPECT_EQ(holder->ChildCount(), 0u);
    PoolGameObject* pool = definition->PrefabPool();
    // Taken straight from the pool without a parent, so the fresh copy stands at the top level of
    // the game scene.
    GameObject* first = pool->GetAvailablePrefab();
    GameObject* second = pool->GetAvailablePrefab();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_EQ(first->GetScene(), scene);  // copies of a template of an unloaded scene run in the game
    // With a pool size of 0 there is nowhere to keep the copy, so giving it back destroys it. The
    // caller must not use the pointer afterwards.
    definition->FreePrefabInstance(first);
    EXPECT_TRUE(first->IsBeingDestroyed());
}

TEST_F(PrefabTest, CopiesDestroyedBehindThePoolsBackAreReportedAndDropped) {
    const auto definition = Pooled(2);
    definition->InitializePool(holder, false);
    PoolGameObject* pool = definition->PrefabPool();
    GameObject* taken = pool->InstantiateIn(parent);
    // One copy is destroyed while taken and the other while idle. The pool keeps track of the two
    // groups separately, and the next take reports one message for each.
    Engine::EngineObject::DestroyImmediate(*taken);
    Engine::EngineObject::DestroyImmediate(*holder->GetChild(0));  // the idle one

    Velmora::TestSupport::LogCapture capture;
    GameObject* next = pool->InstantiateIn(parent);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveInHierarchy());
    EXPECT_THAT(capture.TakeAsserts(),
                ElementsAre("A pooled prefab was destroyed and not freed: t",
                            "An available pooled prefab was destroyed and should not have been : t"));
    // Just the new copy counts as taken; the destroyed one no longer does.
    EXPECT_EQ(definition->PrefabPool()->ReservedCount(), 1);
}

TEST_F(PrefabTest, TearingDownDestroysIdleAndTakenCopies) {
    logCapture.Expect("Cannot get prefab synchronously with an asynchronous prefab definition: t");
    const auto definition = Pooled(2);
    definition->InitializePool(holder, false);
    GameObject* taken = definition->InstantiateInSync(parent);
    GameObject* idle = holder->GetChild(0);
    definition->DeInitializePool();
    EXPECT_FALSE(definition->PoolInitialized());
    EXPECT_TRUE(taken->IsBeingDestroyed());
    EXPECT_TRUE(idle->IsBeingDestroyed());

    // Set up again, the pool makes new copies.
    StepFrames(1);
    definition->InitializePool(holder, false);
    EXPECT_EQ(holder->ChildCount(), 2u);
    // Teardown does not restart the numbering: 0 and 1 were used by the first set, so the new
    // copies are 2 and 3.
    EXPECT_EQ(holder->GetChild(0)->Name(), "t-pooled#2");
}

TEST_F(PrefabTest, TakingFromAPoolNotSetUpIsReportedAndGivesAFreshCopy) {
    const auto definition = Pooled(2);
    Velmora::TestSupport::LogCapture capture;
    // The take falls back to a copy made on the spot and placed under the parent, so the caller
    // still gets a working object along with the two reports.
    GameObject* copy = definition->InstantiateInSync(parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    // Code-made definitions are asynchronous: the synchronous access is reported too.
    EXPECT_THAT(capture.TakeAsserts(), ElementsAre(HasSubstr("Cannot get prefab synchronously"),
                                                   "Trying to instantiate from a pool not initialized: t"));
}

TEST_F(PrefabTest, TypedAccessReportsAMissingComponent) {
    const auto definition = Pooled(1);
    Velmora::TestSupport::LogCapture capture;
    Engine::Testing::Probe* probe = nullptr;
    definition->GetPrefabAsync<Engine::Testing::Probe>([&probe](Engine::Testing::Probe* _p) { probe = _p; });
    EXPECT_NE(probe, nullptr);
    bool called = false;
    // A missing component does not cancel the callback: it runs with null, and the flag proves
    // that it ran, since the check inside it would otherwise be skipped unnoticed.
    definition->GetPrefabAsync<PoolHolder>([&called](PoolHolder* _p) {
        called = true;
        EXPECT_EQ(_p, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_THAT(capture.TakeAsserts(), ElementsAre(HasSubstr("Prefab t must hold a ")));
}

TEST_F(PrefabTest, TheDatabaseSetsEveryPoolUpUnderTheHolderAndItsDestructionTearsThemDown) {
    auto direct = FromJson(R"({"id": "direct", "prefabBase": "prefabs/badge", "maxPoolSize": -1,
                               "startingPoolSize": 2})");
    auto later = FromJson(R"({"id": "badge", "prefabBaseReference": "prefabs/badge", "maxPoolSize": 4,
                              "startingPoolSize": 1})");
    auto database = TestSupport::MakeDatabase<PrefabDatabase>({direct, later});
    TestSupport::ConfiguredGame game;
    game.Defs().SetDatabase(DatabaseType::Prefabs, database);
    Engine::Scene& gameScene = Engine::SceneManager::CreateScene("Command");
    GameObject& poolHolder = gameScene.CreateGameObject("pools");
    // A child already under the holder is cleared when the pools are set up. It is destroyed with
    // the frame, so it still counts below: 1 leftover + 2 copies = 3 children.
    poolHolder.CreateChild("leftover");
    poolHolder.AddComponent<PoolHolder>();
    GameObject& target = gameScene.CreateGameObject("target");

    database->InitializePools(poolHolder);
    EXPECT_TRUE(direct->PoolInitialized());
    EXPECT_FALSE(later->PoolInitialized());  // waits for its first asynchronous take
    ASSERT_EQ(poolHolder.ChildCount(), 3u);
    EXPECT_TRUE(poolHolder.GetChild(0)->IsBeingDestroyed());
    // Named "badge" after the template object, although the definition's id is "direct".
    EXPECT_EQ(poolHolder.GetChild(1)->Name(), "badge-pooled#0");

    GameObject* taken = nullptr;
    later->InstantiateInAsync([&taken](GameObject* _instance) { taken = _instance; }, &target);
    // The frame finishes the load, and with it the pool is set up and the waiting take is served.
    StepFrames(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(later->PoolInitialized());
    EXPECT_EQ(taken->Parent(), &target);
    // Numbers run per definition: the other pool already has a badge-pooled#0, and this one starts
    // at 0 as well.
    EXPECT_EQ(taken->Name(), "badge-pooled#0");

    // Destroying the holder tears down both pools. The taken copy goes too, although it sits under
    // the target and not under the holder.
    Engine::EngineObject::DestroyImmediate(poolHolder);
    EXPECT_FALSE(direct->PoolInitialized());
    EXPECT_FALSE(later->PoolInitialized());
    EXPECT_TRUE(taken->IsBeingDestroyed());
}

}  // namespace
}  // namespace Velmora
