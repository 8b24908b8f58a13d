/*
 * Checks that short-lived effects are taken from their template's pool and given back when their
 * time is up. A template is built in code in a scene of its own, its pool is set up under a holder
 * object, and Spawn takes a copy out to a parent at a given place. The copy's timer or its wreck
 * fade gets the template, so that the copy can find its way back. The tests then step frames past
 * the delay and look at the copy's parent and state.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "6_screens/fight/view/PooledEffects.h"

#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/TagsList.h"
#include "5_kit/behaviours/SceneBehaviours.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

using Engine::GameObject;
using InfoPanels::AutoDestroy;
using InfoPanels::SquadronDestructionColor;

// The blasts and debris of the fight views come from their templates' pools and go back to them
// when they end, use after use.
class PooledEffectsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The systems are installed on the loop that the base fixture sets up, so the base call
        // comes first. The subscriptions are kept in a member because they must last as long as
        // the test.
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Fight");
        holder = &scene->CreateGameObject("Pools");
        parent = &scene->CreateGameObject("Battlefield");
        // The template database is not loaded here, and a template made in code counts as one
        // loaded on demand, which the synchronous take reports.
        logCapture.Allow("Unable to find ConfigurationHolder");
        logCapture.Allow("Cannot get prefab synchronously with an asynchronous prefab definition: blast");
    }
    void TearDown() override {
        // The definition goes while the scene with its pool holder still exists, then the scenes,
        // then the systems, and the base fixture last.
        definition.reset();
        Engine::SceneManager::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    // A pooled template "blast" timed to go away after half a second, with a wreck fade or not.
    const PrefabDefinition& Template(bool _withWreckFade) {
        GameObject& blast = templates.CreateGameObject("blast");
        auto& removal = blast.AddComponent<AutoDestroy>();
        removal.destructionDelay = 0.5f;
        if (_withWreckFade) blast.AddComponent<SquadronDestructionColor>();
        // The fixture holds one definition at a time. A second call would replace it and leave the
        // reference returned earlier dangling, so each test calls this once.
        definition = std::make_shared<PrefabDefinition>();
        definition->Init("blast", blast, 1, Tools::TagsList());
        definition->InitializePool(holder, false);
        return *definition;
    }

    Engine::Scene templates{"templates", ""};
    std::vector<Engine::Subscription> systems;
    std::shared_ptr<PrefabDefinition> definition;
    Engine::Scene* scene = nullptr;
    GameObject* holder = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(PooledEffectsTest, ABlastGoesBackToItsPoolWhenItEndsAndCountsAgainAtItsNextUse) {
    const PrefabDefinition& blast = Template(false);
    GameObject* first =
        PooledEffects::Spawn(blast, parent, {1.0f, 2.0f, 0.0f}, Engine::Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().Parent(), &parent->transform());
    EXPECT_FLOAT_EQ(first->transform().Position().x, 1.0f);
    // While the copy is out, its timer knows the template it came from. This is cleared again on
    // the way back, as checked below.
    EXPECT_EQ(first->GetComponent<AutoDestroy>()->PrefabDef(), &blast);
    // Forty frames outlast the half second delay of the template.
    StepFrames(40);
    EXPECT_FALSE(first->ActiveSelf()) << "given back, not destroyed";
    EXPECT_EQ(first->transform().Parent(), &holder->transform());
    EXPECT_EQ(first->GetComponent<AutoDestroy>()->PrefabDef(), nullptr);

    GameObject* second = PooledEffects::Spawn(blast, parent, {}, Engine::Quaternion::Identity());
    ASSERT_EQ(second, first) << "the same copy, revived";
    // The countdown ran out in the first use, so it must start afresh when the copy is revived, or
    // the copy would never return.
    EXPECT_TRUE(second->GetComponent<AutoDestroy>()->CountingDown());
    StepFrames(40);
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(PooledEffectsTest, ADebrisWithAWreckFadeIsHandedItsTemplateThroughTheFade) {
    const PrefabDefinition& debris = Template(true);
    GameObject* instance = PooledEffects::Spawn(debris, parent, {}, Engine::Quaternion::Identity());
    ASSERT_NE(instance, nullptr);
    // With a wreck fade on the copy, the timer is left without a template, so that it is not the
    // one to give the copy back.
    EXPECT_EQ(instance->GetComponent<AutoDestroy>()->PrefabDef(), nullptr);
}

TEST_F(PooledEffectsTest, AnIdThatNamesNoTemplateGivesNone) {
    // An empty id and an unknown one both give null, so a caller has to check the result before
    // spawning.
    EXPECT_EQ(PooledEffects::Find(""), nullptr);
    EXPECT_EQ(PooledEffects::Find("no-such-template"), nullptr);
}

}  // namespace
}  // namespace Velmora::Fight
