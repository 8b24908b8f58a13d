#include "1_foundation/engine/EngineFixture.h"

#include "6_screens/space/GameObjectContentRandomizer.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Velmora::Space {
namespace {

using Engine::GameObject;

class ContentRandomizerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Props");
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    // An inactive prop with `_count` looks, "Look 0" …, and its randomizer.
    GameObjectContentRandomizer& MakeProp(int _count, std::vector<float> _weights = {}) {
        GameObject& prop = scene->CreateGameObject("Prop");
        prop.SetActive(false);
        auto& content = prop.AddComponent<GameObjectContentRandomizer>();
        for (int i = 0; i < _count; ++i) {
            const std::string name = "Look " + std::to_string(i);
            prop.CreateChild(name);
            content.objectsToDisplay.push_back(name);
        }
        content.weights = std::move(_weights);
        return content;
    }
    static std::vector<int> Shown(const GameObjectContentRandomizer& _content) {
        std::vector<int> shown;
        const GameObject& prop = _content.gameObject();
        for (std::size_t i = 0; i < prop.ChildCount(); ++i)
            if (prop.GetChild(i)->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

// The weights pick the look; when they cannot (all zero, or not one per look) the failure is
// reported and the look is drawn uniformly; without weights it is drawn uniformly and quietly.
// Exactly one look shows every time, and the same seed shows the same one.
TEST_F(ContentRandomizerTest, WeightsPickTheLookOrFallBackToAUniformPick) {
    struct WeightsCase {
        std::vector<float> weights;
        const char* failure;     // reported on every draw, or null
        std::set<int> possible;  // the looks a draw may show
    };
    const std::vector<WeightsCase> cases = {
        {{0.0f, 0.0f, 3.0f}, nullptr, {2}},
        {{0.0f, 0.0f, 0.0f}, "displayedObjectIndex should not be equal to -1", {0, 1, 2}},
        {{1.0f, 1.0f}, "The weights list should be empty or have the same length", {0, 1, 2}},
        {{}, nullptr, {0, 1, 2}},
    };
    for (const WeightsCase& row : cases) {
        SCOPED_TRACE(row.weights.size());
        auto& content = MakeProp(3, row.weights);
        content.gameObject().SetActive(true);
        std::set<int> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            if (row.failure != nullptr) logCapture.Expect(row.failure, 2);
            const Tools::SeededRandomizer randomizer(seed);
            content.RandomizeContent(&randomizer);
            const std::vector<int> shown = Shown(content);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(content.DisplayedIndex(), shown.front());
            seen.insert(shown.front());
            content.RandomizeContent(&randomizer);
            EXPECT_EQ(Shown(content), shown);  // the same seed, the same look
            logCapture.Verify();
        }
        EXPECT_EQ(seen, row.possible);
    }
}

// The prop draws from a copy of the randomizer it is given: the caller's stream does not move,
// and the prop's own copy is what the details under it draw on next.
TEST_F(ContentRandomizerTest, ThePropDrawsOnItsOwnCopyOfTheRandomizer) {
    auto& content = MakeProp(4);
    content.gameObject().SetActive(true);
    EXPECT_EQ(content.Randomizer(), nullptr);
    const Tools::SeededRandomizer given(99);
    content.RandomizeContent(&given);
    EXPECT_EQ(given.GenerationCount(), 0);
    ASSERT_NE(content.Randomizer(), nullptr);
    EXPECT_EQ(content.Randomizer()->Seed(), 99);
    EXPECT_EQ(content.Randomizer()->GenerationCount(), 1);
}

// On waking, a prop meant to show itself draws its look, or shows its fixed look whatever the
// weights; one that is not keeps its looks as the layout has them. Enabling draws again only when
// asked.
TEST_F(ContentRandomizerTest, WakingShowsTheFixedLookOrADrawnOne) {
    auto& fixed = MakeProp(3, {0.0f, 0.0f, 3.0f});
    fixed.showOnAwake = true;
    fixed.contentIndex = 1;
    fixed.gameObject().SetActive(true);
    EXPECT_EQ(Shown(fixed), std::vector<int>{1});

    auto& drawn = MakeProp(3, {0.0f, 0.0f, 3.0f});
    drawn.showOnAwake = true;
    drawn.gameObject().SetActive(true);
    EXPECT_EQ(Shown(drawn), std::vector<int>{2});
    ASSERT_NE(drawn.Randomizer(), nullptr);

    auto& quiet = MakeProp(3);
    quiet.gameObject().SetActive(true);
    EXPECT_EQ(Shown(quiet), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(quiet.Randomizer(), nullptr);

    auto& onEnable = MakeProp(3, {3.0f, 0.0f, 0.0f});
    onEnable.randomizeOnEnable = true;
    onEnable.gameObject().SetActive(true);
    EXPECT_EQ(Shown(onEnable), std::vector<int>{0});
    onEnable.HideAll(true);
    EXPECT_TRUE(Shown(onEnable).empty());
    EXPECT_FALSE(onEnable.showOnAwake);
}

// A prop with nothing to show shows nothing and says so; the prop placed by the star system gets
// the point's randomizer through the first randomizer found in it.
TEST_F(ContentRandomizerTest, AnEmptyPropReportsAndShowsNothing) {
    auto& empty = MakeProp(0);
    empty.gameObject().SetActive(true);
    logCapture.Expect("has no object to display");
    const Tools::SeededRandomizer randomizer(5);
    GameObjectContentRandomizer::RandomizeIn(empty.gameObject(), &randomizer);
    EXPECT_EQ(empty.DisplayedObject(), nullptr);
    EXPECT_EQ(empty.DisplayedIndex(), -1);
    ASSERT_NE(empty.Randomizer(), nullptr);
    EXPECT_EQ(empty.Randomizer()->Seed(), 5);
}

}  // namespace
}  // namespace Velmora::Space
