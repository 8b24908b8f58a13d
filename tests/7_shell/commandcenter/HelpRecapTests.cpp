/*
 * Builds a help recap by hand and checks its page turning, its key and swipe input, the texts and
 * pictures of its items, and closing it with Escape. MakeRecap assembles the object tree, the
 * picture table and the controller, then runs one frame. The tests drive the controller through
 * its callbacks or through key events passed to Frame, let time pass with Hold, and read the
 * outcome from the controller and its items. Messages the recap should log are declared through
 * logCapture.
 */
#include "1_foundation/ui/UIInputFixture.h"
#include "7_shell/commandcenter/TutorialTestContent.h"

#include "7_shell/commandcenter/tutorial/HelpRecapController.h"
#include "7_shell/commandcenter/tutorial/HelpRecapItemUI.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/InputModuleHandlers.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Tutorial {
namespace {

using Engine::KeyCode;
using Tools::Internationalization::i18n;

// A recap built as its scenes are: pages of 960 points side by side in "Viewport/Pages", one item
// per lesson, its pictures from the shipped recap sprites, texts from the test pack.
class HelpRecapTest : public Testing::TutorialPackFixture {
protected:
    void SetUp() override {
        TutorialPackFixture::SetUp();
        Engine::Sprite::RegisterLoader();
        logCapture.Allow("RootScene instance does not exists");
    }

    static Engine::RectTransform& RecapRect(Engine::GameObject& _object, Engine::Vector2 _anchorMin,
                                            Engine::Vector2 _anchorMax, Engine::Vector2 _size,
                                            Engine::Vector2 _position) {
        auto& rect = _object.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin(_anchorMin);
        rect.SetAnchorMax(_anchorMax);
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta(_size);
        rect.SetAnchoredPosition(_position);
        return rect;
    }

    // One page per key of `_pages`; the table gives each key the picture `_pictures` names.
    HelpRecapController& MakeRecap(const std::vector<TutorialKey>& _pages,
                                   const std::vector<std::pair<TutorialKey, std::string>>& _pictures) {
        Engine::GameObject& root = NewObject("Recap");
        // The tree stays inactive until its pages, items and picture table are in place, so the
        // controller first becomes active with a complete setup.
        root.SetActive(false);
        RecapRect(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        root.AddComponent<Engine::Canvas>();
        Engine::GameObject& viewport = root.CreateChild("Viewport");
        // The pivot is on the left edge, which lies 480 left of the parent's centre; with a width
        // of 960 the viewport spans -480 to 480, the width of one page.
        RecapRect(viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {960, 456}, {-480, 0});
        Engine::GameObject& pages = viewport.CreateChild("Pages");
        RecapRect(pages, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        for (std::size_t i = 0; i < _pages.size(); ++i) {
            Engine::GameObject& page = pages.CreateChild("Page" + std::to_string(i));
            // The page stretches to its parent's height and starts at 960 times its index, so page
            // 2 begins at 1920.
            RecapRect(page, {0, 0}, {0, 1}, {960, 0}, {960.0f * static_cast<float>(i), 0});
            Engine::GameObject& item = page.CreateChild(std::string(TutorialKeys::Name(_pages[i])));
            RecapRect(item, {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 444}, {0, 0});
            item.AddComponent<HelpRecapItemUI>().tutorialKey = _pages[i];
        }
        HelpRecapController& recap = root.AddComponent<HelpRecapController>();
        for (const auto& [key, picture] : _pictures) {
            HelpRecapItem entry;
            entry.key = key;
            entry.recapImageRef.SetValue(picture);
            // Each picture gets a table page of its own with one entry, so a key listed twice
            // keeps both entries in order, and the table's length need not match the number of
            // pages built above.
            recap.helpRecapConfig.push_back(HelpRecapPage{{entry}});
        }
        root.SetActive(true);
        Frame();
        return recap;
    }
    // A button whose group is still hiding counts as not shown, as does a handle that no longer
    // resolves.
    static bool Shown(const Engine::ObjectHandle<UI::UIGroupManager>& _button) {
        return _button.Get() != nullptr && !_button.Get()->IsHiddenOrHidding();
    }
    float PagesX(const HelpRecapController& _recap) const {
        return static_cast<Engine::RectTransform&>(_recap.pagesContainerToMove.Get()->transform())
            .AnchoredPosition()
            .x;
    }
};

TEST_F(HelpRecapTest, PagesTurnWithinTheirRangeAndTheArrowsAndDotsFollow) {
    struct PageCase {
        int pages;
        int startPage;
        std::vector<int> turns;  // +1 next, -1 previous
        int expectedPage;
        bool nextShown;
        bool previousShown;
    };
    // Three turns forward from page 0 of 3 end on page 2, where the third has no effect, and a
    // turn back from page 0 stays there. The last case stops on the middle page, where both arrows
    // show.
    const PageCase cases[] = {
        {1, 0, {+1, -1}, 0, false, false},
        {3, 0, {+1, +1, +1}, 2, false, true},
        {3, 0, {-1}, 0, true, false},
        {3, 2, {-1}, 1, true, true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages from " + std::to_string(c.startPage));
        std::vector<TutorialKey> keys(static_cast<std::size_t>(c.pages), TutorialKey::heat);
        HelpRecapController& recap = MakeRecap(keys, {{TutorialKey::heat, "sprites/recap/StarMap"}});
        recap.SetPage(c.startPage, true);
        for (int turn : c.turns) {
            if (turn > 0)
                recap.OnNextFromButton();
            else
                recap.OnPrevFromButton();
            // Time passes after each turn, so the slide can finish before the next one and before
            // the container's exact position is compared.
            Hold(0.3f);
        }
        EXPECT_EQ(recap.CurrentPage(), c.expectedPage);
        EXPECT_FLOAT_EQ(PagesX(recap), -960.0f * static_cast<float>(c.expectedPage));
        EXPECT_EQ(Shown(recap.nextButton), c.nextShown);
        EXPECT_EQ(Shown(recap.prevButton), c.previousShown);
        Engine::GameObject* dots = recap.paginationHolder.Get();
        ASSERT_NE(dots, nullptr);
        ASSERT_EQ(dots->ChildCount(), static_cast<std::size_t>(c.pages));
        for (std::size_t i = 0; i < dots->ChildCount(); ++i) {
            const float alpha = dots->GetChild(i)->GetComponent<Engine::UIImage>()->color.a;
            EXPECT_FLOAT_EQ(alpha, static_cast<int>(i) == c.expectedPage ? 1.0f : 0.5f) << "dot " << i;
        }
        // Removes this case's recap before the next one is built; the reference must not be used
        // after this.
        Engine::GameObject::DestroyImmediate(recap.gameObject());
    }
}

TEST_F(HelpRecapTest, AnInvalidPageIsReportedAndLeftAndRightInOneFrameGoBack) {
    HelpRecapController& recap = MakeRecap({TutorialKey::heat, TutorialKey::hull, TutorialKey::pause},
                                           {{TutorialKey::heat, "sprites/recap/StarMap"},
                                            {TutorialKey::hull, "sprites/recap/StarMap"},
                                            {TutorialKey::pause, "sprites/recap/StarMap"}});
    recap.SetPage(3, true);
    logCapture.Expect("Help Recap - Tried to set an invalid page index: 3");
    EXPECT_EQ(recap.CurrentPage(), 0);
    Frame({Key(KeyCode::RightArrow, true)});
    Frame({Key(KeyCode::RightArrow, false)});
    Hold(0.3f);
    EXPECT_EQ(recap.CurrentPage(), 1);
    // Page 1 has a neighbour on both sides, so going back, going on and staying put give different
    // results; only page 0 shows that left wins.
    Frame({Key(KeyCode::LeftArrow, true), Key(KeyCode::RightArrow, true)});
    Frame({Key(KeyCode::LeftArrow, false), Key(KeyCode::RightArrow, false)});
    Hold(0.3f);
    EXPECT_EQ(recap.CurrentPage(), 0);
    // Swipes: left shows the next page, right the previous, up does nothing.
    recap.OnSwipeCallback(static_cast<int>(UI::SwipeDirection::Left));
    // No time passes before the checks, so the index has to change within the swipe call itself.
    recap.OnSwipeCallback(static_cast<int>(UI::SwipeDirection::Up));
    EXPECT_EQ(recap.CurrentPage(), 1);
    recap.OnSwipeCallback(static_cast<int>(UI::SwipeDirection::Right));
    EXPECT_EQ(recap.CurrentPage(), 0);
}

TEST_F(HelpRecapTest, ItemsShowTheRecapTextOrTheFirstStepAndTheFirstPictureOfTheirKey) {
    // Heat has two rows in the picture table, and the lookup is expected to return the first,
    // FightStart; hull has none and gives an empty result.
    HelpRecapController& recap = MakeRecap({TutorialKey::navigation_legend, TutorialKey::heat},
                                           {{TutorialKey::navigation_legend, "sprites/recap/StarMapLegend"},
                                            {TutorialKey::heat, "sprites/recap/FightStart"},
                                            {TutorialKey::heat, "sprites/recap/FightPaused"}});
    EXPECT_EQ(recap.GetSpriteForTutorialKey(TutorialKey::heat)->ResourcePath(), "sprites/recap/FightStart");
    EXPECT_FALSE(recap.GetSpriteForTutorialKey(TutorialKey::hull).has_value());
    Hold(0.1f);
    EXPECT_TRUE(recap.PagesShown());
    std::vector<HelpRecapItemUI*> items;
    recap.gameObject().GetComponentsInChildren(items, true);
    ASSERT_EQ(items.size(), 2u);
    // The legend has a recap text of its own, so its key ends in .0.recap; heat has none and falls
    // back to its step 0.
    EXPECT_EQ(items[0]->TranslationKey(), "velx.tutorial.navigation_legend.0.recap");
    EXPECT_EQ(items[0]->itemText.Get()->Text(), "The legend, in short.");
    EXPECT_EQ(items[1]->TranslationKey(), "velx.tutorial.heat.0");
    EXPECT_EQ(items[1]->itemText.Get()->Text(), "A room is at full heat.");
    for (HelpRecapItemUI* item : items) {
        EXPECT_TRUE(item->IsLoaded());
        EXPECT_NE(item->itemImage.Get()->GetSprite(), nullptr);
        EXPECT_FLOAT_EQ(item->itemImage.Get()->color.a, 1.0f);
    }
}

// A fight lesson's recap names the inputs of the device in use, and is told again when the player
// switches device with the page open.
TEST_F(HelpRecapTest, AFightRecapIsWordedForTheDeviceInUseAndSwitchesWithIt) {
    i18n::SetLang("EN");
    HelpRecapController& recap = MakeRecap({TutorialKey::squadron_deploy},
                                           {{TutorialKey::squadron_deploy, "sprites/recap/FightStart"}});
    Hold(0.1f);
    std::vector<HelpRecapItemUI*> items;
    recap.gameObject().GetComponentsInChildren(items, true);
    ASSERT_EQ(items.size(), 1u);
    // The same text component is read after each switch, so the open item has to be reworded in
    // place rather than rebuilt.
    const Engine::UIText& text = *items[0]->itemText.Get();
    struct Row {
        UI::InputDeviceKind device;
        const char* starts;
    };
    for (const Row& row :
         {Row{UI::InputDeviceKind::Pad, "Step to a dock of the Squadrons room with LB or RB"},
          Row{UI::InputDeviceKind::Keyboard, "Step to a dock of the Squadrons room with Q or E"},
          Row{UI::InputDeviceKind::Mouse, "Click a dock of the Squadrons room"}}) {
        SCOPED_TRACE(std::string(UI::ActiveInputDevice::Name(row.device)));
        UI::ActiveInputDevice::Set(row.device);
        Frame();
        // A search with rfind from position 0 can match at the very start only, so 0 means the
        // text begins with the expected words.
        EXPECT_EQ(text.Text().rfind(row.starts, 0), 0u) << text.Text();
    }
    // The device in use is shared static state, so it is reset to keep the last row's mouse out of
    // later tests.
    UI::ActiveInputDevice::Reset();
}

TEST_F(HelpRecapTest, APictureThatCannotLoadKeepsThePagesHiddenAndTheRecapStillCloses) {
    logCapture.Allow("Missing asset");
    logCapture.Expect("HelpRecapItemUI - Unable to load sprite: sprites/recap/NoSuchPicture");
    logCapture.Expect("Asset reference sprite must be not null for tutorial key 'hull'");
    // The two items fail in different ways: heat names a picture that does not exist, and hull has
    // no row at all. Both messages are expected before the build, since loading can begin inside
    // MakeRecap.
    HelpRecapController& recap = MakeRecap({TutorialKey::heat, TutorialKey::hull},
                                           {{TutorialKey::heat, "sprites/recap/NoSuchPicture"}});
    Hold(0.2f);
    EXPECT_FALSE(recap.PagesShown());
    // The handle yields null once the recap is destroyed, while the reference would dangle.
    const Engine::ObjectHandle<HelpRecapController> handle(recap);
    Frame({Key(KeyCode::Escape, true)});
    Frame({Key(KeyCode::Escape, false)});
    // The cancel key unloaded the recap's scene: it is gone at the end of the frame.
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("UI"), nullptr);
}

}  // namespace
}  // namespace Velmora::Tutorial
