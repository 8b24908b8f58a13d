/*
 * Checks how tutorial items placed in the layout are merged with those the controller holds, and
 * that the shipped command center scene points its briefing lessons at masks and anchors that
 * exist. The merge is tested on objects built in code, with blocks below a root and a separate
 * item list. The content check works on the scene's JSON alone, walking child names the way the
 * items' paths are written. Content root and asset store are reached through static calls, so both
 * parts set the root themselves and reset the assets afterwards.
 */
#include "7_shell/commandcenter/tutorial/TutorialItemBlock.h"
#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/SceneManager.h"

#include "1_foundation/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Velmora::Tutorial {
namespace {

// Fills only the fields the merge test compares; the mask goes in as the overridable property's
// base value and is read back through Value().
TutorialItem LessonItemOf(TutorialKey _key, const std::string& _mask, const std::string& _anchor) {
    TutorialItem item;
    item.tutorialKey = _key;
    item.overridableMask = Tools::OverridableProperty<std::string>(_mask);
    item.anchorPath = _anchor;
    return item;
}

// The shipped content gives the per-platform fallbacks the masks' paths are read through.
class LessonItemBlockTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    }
    // Assets are reset after the engine fixture is down, so nothing loaded from the shipped
    // content carries over into a later test.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Assets::Reset();
    }
};

TEST_F(LessonItemBlockTest, ABlocksItemTakesOverFromTheControllersOwnForItsLessonAndAddsTheOthers) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Lessons");
    Engine::GameObject& root = scene.CreateGameObject("Tutorial");
    Engine::GameObject& content = root.CreateChild("Content");
    auto& block = content.CreateChild("Briefing").AddComponent<TutorialItemBlock>();
    block.tutorialItems.push_back(
        LessonItemOf(TutorialKey::xpcommando, "Content/Briefing/Masks/A", "Content/Briefing/Anchors/B"));
    block.tutorialItems.push_back(LessonItemOf(TutorialKey::xp_intel_broker_shown, "Content/Briefing/Masks/C",
                                               "Content/Briefing/Anchors/B"));
    // A block in an inactive part of the layout counts too.
    Engine::GameObject& hidden = content.CreateChild("Hidden");
    // The block is filled first and its object deactivated afterwards, so at merge time it sits
    // under an inactive object.
    hidden.AddComponent<TutorialItemBlock>().tutorialItems.push_back(
        LessonItemOf(TutorialKey::xpthreat, "Content/Hidden/Mask", "Content/Hidden/Anchor"));
    hidden.SetActive(false);

    // The controller's own list: refuel has no counterpart in a block and must survive unchanged,
    // while xpcommando is also in the Briefing block and must lose to it.
    std::vector<TutorialItem> items;
    items.push_back(LessonItemOf(TutorialKey::refuel, "Content/Masks/Sun", "Content/Anchors/BesideSun"));
    items.push_back(LessonItemOf(TutorialKey::xpcommando, "Content/Masks/ExpeditionScreen",
                                 "Content/Anchors/ExpeditionTop"));
    TutorialItemBlock::MergeInto(root, items);

    // The first item of a lesson is the one it shows with.
    std::map<TutorialKey, std::pair<std::string, std::string>> byKey;
    // try_emplace keeps the first entry of a key and ignores later ones. For xpcommando, listed
    // twice, the map therefore holds the block's paths only if the block's item comes before the
    // controller's.
    for (const TutorialItem& item : items)
        byKey.try_emplace(item.tutorialKey, item.overridableMask.Value(), item.anchorPath);
    // Three items from the blocks plus the controller's two; replacing an item removes nothing, it
    // only decides which one comes first.
    ASSERT_EQ(items.size(), 5u) << "the replaced item stays listed, behind";
    EXPECT_EQ(items.back().overridableMask.Value(), "Content/Masks/ExpeditionScreen");
    EXPECT_EQ(byKey[TutorialKey::refuel].first, "Content/Masks/Sun");
    EXPECT_EQ(byKey[TutorialKey::xpcommando], (std::pair<std::string, std::string>{
                                                  "Content/Briefing/Masks/A", "Content/Briefing/Anchors/B"}));
    EXPECT_EQ(byKey[TutorialKey::xp_intel_broker_shown].first, "Content/Briefing/Masks/C");
    EXPECT_EQ(byKey[TutorialKey::xpthreat].first, "Content/Hidden/Mask");
}

// The layout object at a '/'-joined path of child names, or nothing.
const Engine::Json* LessonLayoutChild(const Engine::Json& _object, const std::string& _path) {
    // The result points into the JSON passed in, so that document has to stay alive as long as the
    // pointer is used.
    const Engine::Json* at = &_object;
    std::size_t start = 0;
    // For "Content/Hidden" the first pass takes characters 0 to 6 and moves start to 8; the second
    // finds no further slash, takes the rest up to 14 and sets start to 15, which ends the loop.
    while (start <= _path.size()) {
        // find gives npos when no slash is left; min turns that into the path's length, so the
        // last name is handled like the others.
        const std::size_t end = std::min(_path.find('/', start), _path.size());
        const std::string name = _path.substr(start, end - start);
        const Engine::Json* found = nullptr;
        // An object without children leaves found empty, so a path that goes deeper than the
        // layout ends in nullptr. Among children of the same name the last one is taken.
        if (at->contains("children"))
            for (const Engine::Json& child : (*at)["children"])
                if (child.value("name", "") == name) found = &child;
        if (found == nullptr) return nullptr;
        at = found;
        start = end + 1;
    }
    return at;
}

TEST(ExpeditionLessonContentTest, TheBriefingsLessonsPointAtTheirOwnWidgetsMasks) {
    Engine::Assets::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // Keep this pointer for the whole test: tutorial, block and the mask objects all point into
    // the document it holds.
    const auto scene = Engine::Assets::LoadJson("scenes/CommandCenter");
    ASSERT_NE(scene, nullptr);
    const Engine::Json* tutorial = nullptr;
    for (const Engine::Json& object : (*scene)["objects"])
        if (object.value("name", "") == "Tutorial") tutorial = &object;
    ASSERT_NE(tutorial, nullptr);
    const Engine::Json* block = LessonLayoutChild(*tutorial, "Content/ExpeditionBriefingLessons");
    ASSERT_NE(block, nullptr);
    std::map<std::string, std::string> maskOf;
    for (const Engine::Json& component : (*block)["components"]) {
        if (component.value("type", "") != "TutorialItemBlock") continue;
        for (const Engine::Json& item : component["fields"]["tutorialItems"]) {
            const std::string key = item.value("tutorialKey", "");
            const std::string mask = item.value("mask", "");
            maskOf[key] = mask;
            const Engine::Json* maskObject = LessonLayoutChild(*tutorial, mask);
            // Fatal, because the next line dereferences the mask object; a path that leads nowhere
            // is reported with its lesson's key.
            ASSERT_NE(maskObject, nullptr) << key;
            // The mask has to be the object's first component, not just one of them.
            EXPECT_EQ((*maskObject)["components"][0].value("type", ""), "TutorialMask") << key;
            EXPECT_NE(LessonLayoutChild(*tutorial, item.value("anchor", "")), nullptr) << key;
        }
    }
    const std::string masks = "Content/ExpeditionBriefingLessons/Masks/";
    // Nine lessons share seven masks, as three of them point at Predictions. Each value is added
    // to the prefix, so xpthreat must be at
    // "Content/ExpeditionBriefingLessons/Masks/Predicaments".
    const std::map<std::string, std::string> expected = {{"xpcommando", "Commandos"},
                                                         {"xpartefact", "Artefacts"},
                                                         {"xpthreat", "Predicaments"},
                                                         {"xpretreat", "RetreatChances"},
                                                         {"xpofficer_survival", "Predictions"},
                                                         {"xpresource", "Predictions"},
                                                         {"xpcommando_survival", "Predictions"},
                                                         {"xp_intel_broker_start", "IntelBrokerEntry"},
                                                         {"xp_intel_broker_shown", "IntelBrokerShop"}};
    // The sizes are compared before the loop because operator[] adds a missing key to maskOf and
    // would hide the difference. This check catches a lesson too many; the loop catches one that
    // is missing or points elsewhere.
    EXPECT_EQ(maskOf.size(), expected.size());
    for (const auto& [key, mask] : expected) EXPECT_EQ(maskOf[key], masks + mask) << key;
    Engine::Assets::Reset();
}

}  // namespace
}  // namespace Velmora::Tutorial
