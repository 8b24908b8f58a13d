/*
 * Exercises a dropdown whose open list has no canvas of its own, together with the root object
 * named Blocker that closes it when clicked. The fixture installs the engine systems and a scene;
 * each test then builds a parent with or without a canvas, adds the dropdown, steps a frame and
 * opens it. The blocker is found by searching the scene's roots by name, so its presence or
 * absence is what the tests compare.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "6_screens/exploration/view/TMPDropDownWithoutStupidCanvas.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Exploration {
namespace {

class DropdownWithoutCanvasTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Options");
    }
    // Undoes SetUp in reverse: the scene goes first, then the system subscriptions, and the base
    // fixture last because the systems were installed on its loop.
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    TMPDropDownWithoutStupidCanvas& MakeDropdown(Engine::GameObject& _parent) {
        Engine::GameObject& object = _parent.CreateChild("Language");
        object.UseTransform<Engine::RectTransform>().SetSizeDelta({200, 30});
        auto& dropdown = object.AddComponent<TMPDropDownWithoutStupidCanvas>();
        dropdown.options = {"EN", "FR", "DE"};
        return dropdown;
    }
    // Searches root objects only, so a blocker parented under the menu would not be found. Returns
    // the first match, or null when no root has the name, which is how the tests see that the
    // blocker is gone.
    Engine::GameObject* FindRoot(const char* _name) const {
        std::vector<Engine::GameObject*> roots;
        scene->GetRootGameObjects(roots);
        for (Engine::GameObject* root : roots)
            if (root->Name() == _name) return root;
        return nullptr;
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

TEST_F(DropdownWithoutCanvasTest, TheOpenListDrawsInItsCanvasOverABlockerOneOrderBelow) {
    Engine::GameObject& root = scene->CreateGameObject("Menu");
    root.UseTransform<Engine::RectTransform>();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingLayerName = "UI";
    canvas.sortingOrder = 5;
    TMPDropDownWithoutStupidCanvas& dropdown = MakeDropdown(root.CreateChild("Panel"));
    StepFrames(1);

    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_NE(dropdown.ItemObject(0), nullptr);
    // The list is reached as the parent of row 0, which is why the row is asserted non-null first.
    const Engine::Transform* list = dropdown.ItemObject(0)->transform().Parent();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gameObject().GetComponent<Engine::Canvas>(), nullptr);
    Engine::GameObject* blocker = FindRoot("Blocker");
    ASSERT_NE(blocker, nullptr);
    const Engine::Canvas* blockerCanvas = blocker->GetComponent<Engine::Canvas>();
    ASSERT_NE(blockerCanvas, nullptr);
    EXPECT_EQ(blockerCanvas->sortingLayerName, "UI");
    // The menu's canvas has order 5 and the list draws inside it, so 5 - 1 = 4 keeps the blocker
    // from covering the rows.
    EXPECT_EQ(blockerCanvas->sortingOrder, 4);
    EXPECT_NE(blocker->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    ASSERT_NE(blocker->GetComponent<Engine::UIImage>(), nullptr);
    EXPECT_EQ(blocker->GetComponent<Engine::UIImage>()->color.a, 0.0f);

    // A click on the blocker closes the list; the blocker goes with it.
    blocker->GetComponent<Engine::Button>()->onClick.Raise();
    EXPECT_FALSE(dropdown.IsExpanded());
    // The dropdown reports itself closed at once, but the blocker's removal is checked only after
    // a frame has run.
    StepFrames(1);
    EXPECT_EQ(FindRoot("Blocker"), nullptr);

    // Choosing a row closes the list and its blocker too.
    dropdown.Show();
    ASSERT_NE(FindRoot("Blocker"), nullptr);
    dropdown.SetValue(2);
    dropdown.Hide();
    StepFrames(1);
    EXPECT_EQ(FindRoot("Blocker"), nullptr);
    // Hide must leave the choice alone: index 2 is the last of the three options, DE.
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(DropdownWithoutCanvasTest, WithoutACanvasTheListOpensWithNoBlocker) {
    Engine::GameObject& holder = scene->CreateGameObject("Loose");
    holder.UseTransform<Engine::RectTransform>();
    TMPDropDownWithoutStupidCanvas& dropdown = MakeDropdown(holder);
    StepFrames(1);
    dropdown.Show();
    EXPECT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(FindRoot("Blocker"), nullptr);
}

}  // namespace
}  // namespace Velmora::Exploration
