/*
 * Shows popups that share one channel and checks which of them the channel holds and which state
 * their group managers reach. Popup() builds an object with its group manager first and the popup
 * component last; the tests then drive it with Show, Hide and stepped frames. The channel's entry
 * is read through a static call, so it can be compared with either popup.
 */
#include "1_foundation/ui/TypedPopupUI.h"

#include "WidgetFixture.h"

#include <string>

namespace Velmora::UI {
namespace {

// Fill keeps the item it is handed, so a test can see that Show passed it on.
class NamePopup : public Engine::ComponentOf<NamePopup, TypedPopupUI<std::string>> {
public:
    void Fill(const std::string& item) override { filled = item; }
    std::string filled;
};

class PopupTest : public Testing::WidgetFixture {
protected:
    NamePopup& Popup(const char* name) {
        auto& object = NewObject(name);
        object.UseTransform<Engine::RectTransform>();
        auto& group = object.AddComponent<UIGroupManager>();
        group.ForceStayActive = true;
        return object.AddComponent<NamePopup>();
    }
};

TEST_F(PopupTest, APopupReplacesTheOtherOfItsChannelWhoseLaterHideKeepsTheNewEntry) {
    NamePopup& first = Popup("Weapon");
    NamePopup& second = Popup("Officer");
    // Both popups get past their first frame before they are shown; the last test leaves this step
    // out.
    StepFrames(1);
    auto& anchor = NewObject("Slot");
    anchor.UseTransform<Engine::RectTransform>();
    first.Show(std::string("Railgun"), &anchor, Engine::Vector2{0, 0});
    EXPECT_EQ(first.filled, "Railgun");
    EXPECT_EQ(PopupUI::InChannel("default"), &first);
    second.Show(std::string("Vance"), &anchor, Engine::Vector2{0, 0});
    EXPECT_EQ(first.UiGroupManager()->State(), UIGroupManagerState::disapearing);
    EXPECT_EQ(PopupUI::InChannel("default"), &second);
    // The first popup has already been replaced, so its late hide must leave the channel to the
    // second; clearing the entry without comparing would lose the new popup.
    first.Hide(-1.0f);
    EXPECT_EQ(PopupUI::InChannel("default"), &second);
}

TEST_F(PopupTest, APopupWhoseWorldSourceGoesAwayHidesOnceFullyShown) {
    NamePopup& popup = Popup("Unit");
    StepFrames(1);
    auto& ship = NewObject("Frigate");
    // The typed null picks the overload that takes a camera, not the one that takes a position.
    popup.Show(std::string("Frigate"), &ship, static_cast<Engine::Camera*>(nullptr));
    ship.SetActive(false);
    StepFrames(5);
    EXPECT_EQ(popup.UiGroupManager()->State(), UIGroupManagerState::appearing);  // still showing
    StepFrames(50);  // the rest of the 0.5 s show, then the 0.15 s hide
    EXPECT_EQ(popup.UiGroupManager()->State(), UIGroupManagerState::hidden);
    EXPECT_EQ(PopupUI::InChannel("default"), nullptr);
}

// A popup starts hidden, unless it was shown before its first frame: the card a button opens on a
// popup never shown before stays open.
TEST_F(PopupTest, APopupShownBeforeItsFirstFrameStaysShownAndOneNotShownStartsHidden) {
    NamePopup& idle = Popup("Idle");
    NamePopup& card = Popup("Card");
    auto& anchor = NewObject("Slot");
    anchor.UseTransform<Engine::RectTransform>();
    card.Show(std::string("Fighters"), &anchor, Engine::Vector2{0, 0});
    StepFrames(60);
    EXPECT_EQ(idle.UiGroupManager()->State(), UIGroupManagerState::hidden);
    EXPECT_EQ(card.UiGroupManager()->State(), UIGroupManagerState::shown);
    EXPECT_EQ(PopupUI::InChannel("default"), &card);
}

}  // namespace
}  // namespace Velmora::UI
