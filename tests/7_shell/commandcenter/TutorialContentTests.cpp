/*
 * Checks the shipped lesson content as parsed JSON against the TutorialKeys table: the language
 * packs, the two scenes that offer lessons and the three recap scenes. No scene object is created;
 * helpers walk the layouts by child name or component type and return keys, which the tests
 * compare with the key table and the pack's translation ids. The fixture sets the content root
 * first, since the loads use paths relative to it. The last test needs no content and pins the key
 * names themselves.
 */
#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Tutorial {
namespace {

// The translation ids of a shipped pack.
std::set<std::string> TutorialPackIds(const std::string& _language) {
    std::set<std::string> ids;
    const auto json = Engine::Assets::LoadJson("LanguagePacks/" + _language + "_TranslationPack");
    // A pack that does not load or has no list gives an empty set. The lesson test asserts on
    // that, and the recap test reports it as one missing text per key.
    if (json == nullptr || !json->contains("serializedTranslations")) return ids;
    for (const auto& entry : (*json)["serializedTranslations"]) ids.insert(entry.value("translationId", ""));
    return ids;
}

// The object at a '/'-joined path of child names below a layout object, or nothing.
const Engine::Json* TutorialLayoutChild(const Engine::Json& _object, const std::string& _path) {
    const Engine::Json* at = &_object;
    std::size_t start = 0;
    // Each round takes one name and goes down one level. For "Viewport/Pages" (14 characters) the
    // slash is at 8, so the names are [0, 8) and [9, 14), then start becomes 15 and the loop ends.
    // An empty path still makes one round and looks for a child with an empty or absent name.
    while (start <= _path.size()) {
        const std::size_t end = std::min(_path.find('/', start), _path.size());
        const std::string name = _path.substr(start, end - start);
        const Engine::Json* found = nullptr;
        if (at->contains("children")) {
            for (const Engine::Json& child : (*at)["children"]) {
                // There is no break, so among siblings with the same name the last one is
                // followed.
                if (child.value("name", "") == name) found = &child;
            }
        }
        if (found == nullptr) return nullptr;
        at = found;
        start = end + 1;
    }
    return at;
}

bool TutorialLayoutHasComponent(const Engine::Json& _object, const std::string& _type) {
    if (!_object.contains("components")) return false;
    for (const Engine::Json& component : _object["components"]) {
        if (component.value("type", "") == _type) return true;
    }
    return false;
}

class TutorialContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets are reset on both sides of a test and the root is set again, so each test reads
        // the shipped content whatever root an earlier fixture had used.
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    }
    void TearDown() override { Engine::Assets::Reset(); }
};

TEST_F(TutorialContentTest, EveryOfferedLessonHasItsFirstStepInEveryPack) {
    for (const std::string language : {"EN", "FR", "DE", "RU", "ZH", "ES"}) {
        const std::set<std::string> ids = TutorialPackIds(language);
        ASSERT_FALSE(ids.empty()) << language;
        EXPECT_TRUE(ids.contains("velx.ui.tutorial.step")) << language;
        int offered = 0;
        for (TutorialKey key : TutorialKeys::All()) {
            const std::string first = "velx.tutorial." + std::string(TutorialKeys::Name(key)) + ".0";
            if (!TutorialKeys::IsOffered(key)) {
                // The check runs both ways: text present for a lesson that is not offered fails as
                // well.
                EXPECT_FALSE(ids.contains(first)) << language << ": " << first << " is never offered";
                continue;
            }
            ++offered;
            EXPECT_TRUE(ids.contains(first)) << language << ": no text for " << first;
        }
        // The loop above would pass with no keys at all, so the number is pinned. Offering one
        // more lesson means changing it here.
        EXPECT_EQ(offered, 40);
    }
}

// The lesson keys the "Tutorial" object of a scene lists, each checked for a known key, a single
// listing, a mask and an anchor.
std::set<std::string> TutorialSceneItems(const std::string& _scene) {
    std::set<std::string> listed;
    const auto scene = Engine::Assets::LoadJson("scenes/" + _scene);
    // ASSERT_NE needs a function returning void, so here each required find is an EXPECT followed
    // by an early return of the still empty set.
    EXPECT_NE(scene, nullptr) << _scene;
    if (scene == nullptr) return listed;
    const Engine::Json* tutorial = nullptr;
    for (const Engine::Json& object : (*scene)["objects"]) {
        if (object.value("name", "") == "Tutorial") tutorial = &object;
    }
    EXPECT_NE(tutorial, nullptr) << _scene;
    if (tutorial == nullptr) return listed;
    const Engine::Json* items = nullptr;
    for (const Engine::Json& component : (*tutorial)["components"]) {
        if (component.value("type", "") == "TutorialController")
            items = &component["fields"]["tutorialItems"];
    }
    EXPECT_NE(items, nullptr) << _scene;
    if (items == nullptr) return listed;
    // The controller's own items and those of the item blocks below it, which it takes as its
    // own: a lesson listed in both would leave one of them unread.
    std::vector<const Engine::Json*> lists{items};
    // A stack of objects still to visit, starting with the Tutorial object itself. Blocks are
    // found at any depth, and the visiting order does not matter because the result is a set.
    std::vector<const Engine::Json*> objects{tutorial};
    while (!objects.empty()) {
        const Engine::Json* object = objects.back();
        objects.pop_back();
        if (object->contains("components"))
            for (const Engine::Json& component : (*object)["components"])
                if (component.value("type", "") == "TutorialItemBlock")
                    lists.push_back(&component["fields"]["tutorialItems"]);
        if (object->contains("children"))
            for (const Engine::Json& child : (*object)["children"]) objects.push_back(&child);
    }
    for (const Engine::Json* list : lists) {
        for (const Engine::Json& item : *list) {
            const std::string key = item.value("tutorialKey", "");
            EXPECT_TRUE(TutorialKeys::FromName(key).has_value()) << key;
            EXPECT_TRUE(listed.insert(key).second) << key << " is listed twice";
            // Mask and anchor paths start at the Tutorial object, also for an item listed in a
            // block further down. The mask's object must carry a TutorialMask component, while the
            // anchor only has to exist.
            const Engine::Json* mask = TutorialLayoutChild(*tutorial, item.value("mask", ""));
            EXPECT_TRUE(mask != nullptr && TutorialLayoutHasComponent(*mask, "TutorialMask"))
                << key << ": no mask";
            EXPECT_NE(TutorialLayoutChild(*tutorial, item.value("anchor", "")), nullptr)
                << key << ": no anchor";
        }
    }
    return listed;
}

TEST_F(TutorialContentTest,
       TheHubAndRunCustomizationHaveAnItemWithMaskAndAnchorForEveryLessonTheirScreensOffer) {
    const std::set<std::string> hub = TutorialSceneItems("CommandCenter");
    const std::set<std::string> customization = TutorialSceneItems("RunCustomization");
    for (TutorialKey key : TutorialKeys::All()) {
        if (!TutorialKeys::IsOffered(key)) continue;
        const std::string name(TutorialKeys::Name(key));
        // Each offered lesson belongs to one of the two screens. A hub lesson listed on run
        // customization fails; the reverse is let through.
        if (TutorialKeys::IsOfferedByRunCustomization(key)) {
            EXPECT_TRUE(customization.contains(name)) << name;
        } else {
            EXPECT_TRUE(hub.contains(name)) << name;
            EXPECT_FALSE(customization.contains(name)) << name << " is not offered on run customization";
        }
    }
}

// The items of a layout object and its children, depth first.
void TutorialLayoutItems(const Engine::Json& _object, std::vector<std::string>& _keys) {
    // Keys are appended to what _keys already holds, so a caller that wants to count one page
    // passes an empty vector.
    if (_object.contains("components")) {
        for (const Engine::Json& component : _object["components"]) {
            if (component.value("type", "") == "HelpRecapItemUI")
                _keys.push_back(component["fields"].value("tutorialKey", ""));
        }
    }
    if (_object.contains("children")) {
        for (const Engine::Json& child : _object["children"]) TutorialLayoutItems(child, _keys);
    }
}

TEST_F(TutorialContentTest, EveryRecapItemHasAPictureItsRecapTextAndEveryPageOneLesson) {
    std::set<std::string> recapKeys;
    for (const std::string scene : {"RecapFight", "RecapNavigation", "RecapExpedition"}) {
        SCOPED_TRACE(scene);
        const auto layout = Engine::Assets::LoadJson("scenes/" + scene);
        ASSERT_NE(layout, nullptr);
        const Engine::Json& root = (*layout)["objects"][0];
        // Filled anew for each scene, so a picture configured in another recap scene does not
        // count for this one.
        std::set<std::string> pictured;
        for (const Engine::Json& component : root["components"]) {
            if (component.value("type", "") != "HelpRecapController") continue;
            for (const Engine::Json& page : component["fields"]["helpRecapConfig"]) {
                for (const Engine::Json& item : page["items"]) {
                    const std::string picture = item.value("recapImageRef", "");
                    EXPECT_TRUE(
                        std::filesystem::is_regular_file(Engine::ContentPaths::Resolve(picture, ".png")))
                        << picture;
                    pictured.insert(item.value("key", ""));
                }
            }
        }
        const Engine::Json* pages = TutorialLayoutChild(root, "Viewport/Pages");
        ASSERT_NE(pages, nullptr);
        for (const Engine::Json& page : (*pages)["children"]) {
            std::vector<std::string> keys;
            TutorialLayoutItems(page, keys);
            // ASSERT rather than EXPECT, because the lines below read keys[0], which a page
            // without items would not have.
            ASSERT_EQ(keys.size(), 1u) << page.value("name", "");
            EXPECT_TRUE(TutorialKeys::FromName(keys[0]).has_value()) << keys[0];
            EXPECT_TRUE(pictured.contains(keys[0])) << keys[0] << " has no picture";
            recapKeys.insert(keys[0]);
        }
    }
    // Each lesson a recap shows has its short recap text in both packs (else the page would read
    // the lesson's first step).
    for (const std::string language : {"EN", "FR", "DE", "RU", "ZH", "ES"}) {
        const std::set<std::string> ids = TutorialPackIds(language);
        for (const std::string& key : recapKeys)
            EXPECT_TRUE(ids.contains("velx.tutorial." + key + ".0.recap"))
                << language << ": no recap text for " << key;
    }
}

TEST(TutorialKeysTest, NamesAndValuesGoBothWays) {
    EXPECT_EQ(TutorialKeys::Name(TutorialKey::officer_deploy), "officer_deploy");
    // Spelling counts, capitals included: modal_control_unit_Info is a key, while
    // modal_control_unit_info, tried below, is not.
    EXPECT_EQ(TutorialKeys::Name(TutorialKey::modal_control_unit_Info), "modal_control_unit_Info");
    EXPECT_EQ(TutorialKeys::Name(TutorialKey::xp_intel_broker_shown), "xp_intel_broker_shown");
    for (TutorialKey key : TutorialKeys::All())
        EXPECT_EQ(TutorialKeys::FromName(TutorialKeys::Name(key)), key);
    // Pins the number behind one key, so a change that shifts its enumerator value fails here.
    EXPECT_EQ(static_cast<int>(*TutorialKeys::FromName("special_officer_custo")), 27);
    EXPECT_FALSE(TutorialKeys::FromName("modal_control_unit_info").has_value());
    EXPECT_FALSE(TutorialKeys::FromName("").has_value());
}

}  // namespace
}  // namespace Velmora::Tutorial
