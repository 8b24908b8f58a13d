#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeItem.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "6_screens/infopanels/upgrades/UpgradeItemUI.h"
#include "6_screens/infopanels/upgrades/UpgradeLevelItemUI.h"
#include "6_screens/infopanels/upgrades/UpgradeUI.h"
#include "6_screens/infopanels/upgrades/UpgradeUnitUI.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::CommandCenter {
namespace {

using InfoPanels::UpgradeItemUI;
using InfoPanels::UpgradeUI;
using InfoPanels::UpgradeUnitUI;
using PlayerStatus::UpgradeType;
using Tools::Internationalization::i18n;

// The hub's upgrade screen over a new run of the shipped content, attached to the player
// battleship's upgrades as the hub does at its start.
class UpgradeScreenTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = StartRunWithHubView(false).view;
        screen = view->UpgradeUI();
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(screen->Widgets().empty());
    }
    void TearDown() override {
        EndRun();
        UI::AndroidBackButtonListeners::Reset();
        Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
        EngineFixture::TearDown();
    }

    PlayerStatus::PlayerState& Player() { return *GameState::PlayerState(); }
    PlayerStatus::UpgradeModel& Model() { return *Player().Battleship()->UpgradeModel(); }
    UpgradeItemUI& WidgetOf(UpgradeType _type) {
        for (UpgradeItemUI* widget : screen->Widgets())
            if (widget->UpgradeItem()->Type() == _type) return *widget;
        ADD_FAILURE() << "no widget for type " << static_cast<int>(_type);
        return *screen->Widgets().front();
    }
    static int Price(UpgradeType _type, int _level) {
        return GameConfig::Configuration()->UpgradeConfiguration().GetUpgradePrice(_type, _level);
    }
    static std::string Text(const Engine::UIText* _text) {
        return _text != nullptr ? std::string(_text->Text()) : "?";
    }
    Engine::PointerEventData Pointer() { return Engine::PointerEventData(nullptr); }

    CommandCenterView* view = nullptr;
    UpgradeUI* screen = nullptr;
};

// Every upgrade of the battleship gets one widget, in the column of its kind after the column's
// heading, named after its type, with one pip per reachable level.
TEST_F(UpgradeScreenTest, EachUpgradeStandsInTheColumnOfItsKind) {
    struct ColumnCase {
        UpgradeType type;
        Engine::GameObject* column;
    };
    const ColumnCase cases[] = {
        {UpgradeType::SquadronDock, screen->squadronItemHolder},
        {UpgradeType::SquadronsSupportDock, screen->squadronItemHolder},
        {UpgradeType::SquadronLockReduction, screen->squadronItemHolder},
        {UpgradeType::WeaponDock, screen->weaponsItemHolder},
        {UpgradeType::WeaponsSupportDock, screen->weaponsItemHolder},
        {UpgradeType::HullBar, screen->hullItemHolder},
        {UpgradeType::Hull, screen->hullItemHolder},
        {UpgradeType::HullSupportDock, screen->hullItemHolder},
        {UpgradeType::HeatCapacitor, screen->hullItemHolder},
        {UpgradeType::Refuel, screen->subsystemsItemHolder},
        {UpgradeType::LongRangeScanner, screen->subsystemsItemHolder},
        {UpgradeType::ExpeditionImprovedRetreat, screen->subsystemsItemHolder},
    };
    EXPECT_EQ(screen->Widgets().size(), std::size(cases));
    for (const ColumnCase& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.type));
        UpgradeItemUI& widget = WidgetOf(row.type);
        EXPECT_EQ(widget.gameObject().Parent(), row.column);
        EXPECT_EQ(screen->ColumnOf(row.type), row.column);
        EXPECT_EQ(widget.gameObject().Name(),
                  "UpgradeItemUI(" + PlayerStatus::UpgradeItem::GetUpgradeTitle(row.type) + ")");
        EXPECT_EQ(static_cast<int>(widget.Pips().size()), widget.UpgradeItem()->MaxLevel());
    }
    // The headings stay first: three squadron widgets after one, three systems after two.
    EXPECT_EQ(screen->squadronItemHolder->ChildCount(), 4u);
    EXPECT_EQ(screen->subsystemsItemHolder->ChildCount(), 5u);
}

// Buying up to the last level pays each price, raises the level, and leaves the widget at its
// maximum: no increase button, "max" shown, "-" for a price, and the next-level area saying so. The
// heat capacitor starts a Normal run at its first level (the hull bars start at their last, a gift).
TEST_F(UpgradeScreenTest, TheLastLevelLeavesNothingToBuy) {
    Player().SetScrap(100000);
    UpgradeItemUI& widget = WidgetOf(UpgradeType::HeatCapacitor);
    const int maximum = widget.UpgradeItem()->MaxLevel();
    ASSERT_GT(maximum, 0);
    ASSERT_EQ(Model().GetUpgradeCurrentLevel(UpgradeType::HeatCapacitor), 0);
    screen->SelectUpgradeItem(&widget);
    int expected = 100000;
    for (int level = 0; level < maximum; ++level) {
        expected -= Price(UpgradeType::HeatCapacitor, level);
        ASSERT_TRUE(widget.TryUpgrade());
    }
    EXPECT_EQ(Player().Scrap(), expected);
    EXPECT_EQ(Model().GetUpgradeCurrentLevel(UpgradeType::HeatCapacitor), maximum);
    EXPECT_FALSE(widget.increaseLevelButton->gameObject().ActiveSelf());
    EXPECT_TRUE(widget.maxReached->ActiveSelf());
    EXPECT_EQ(Text(widget.upgradeCost), "-");
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelTitleText), i18n::t("velx.upgrade.maxlevel"));
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelText), i18n::t("velx.upgrade.nomore"));
    EXPECT_FALSE(screen->upgradeInfoNextLevelPriceText->gameObject().Parent()->ActiveSelf());
    EXPECT_EQ(widget.NextPip(), nullptr);
    for (const InfoPanels::UpgradeLevelItemUI* pip : widget.Pips()) EXPECT_TRUE(pip->IsActive());
}

// Pointing at the third pip of an item at level 1 describes level 3 at the type's price for it;
// leaving the pip gives the next level back.
TEST_F(UpgradeScreenTest, PointingAtAPipDescribesItsLevel) {
    Player().SetScrap(100000);
    UpgradeItemUI& widget = WidgetOf(UpgradeType::LongRangeScanner);
    ASSERT_GE(widget.UpgradeItem()->MaxLevel(), 3);
    ASSERT_TRUE(widget.TryUpgrade());
    screen->SelectUpgradeItem(&widget);
    Engine::PointerEventData pointer = Pointer();
    widget.Pips()[2]->OnPointerEnter(pointer);
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelTitleText), i18n::t("velx.upgrade.level") + " 3");
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelPriceText),
              std::to_string(Price(UpgradeType::LongRangeScanner, 2)));
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelText),
              PlayerStatus::UpgradeItem::GetLevelDescription(UpgradeType::LongRangeScanner, 3,
                                                             FactionName::empire));
    EXPECT_FALSE(screen->notEnoughScrap->ActiveSelf());
    widget.Pips()[2]->OnPointerExit(pointer);
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelTitleText), i18n::t("velx.upgrade.nextlevel") + " 2");
    EXPECT_EQ(Text(screen->upgradeInfoNextLevelPriceText),
              std::to_string(Price(UpgradeType::LongRangeScanner, 1)));
    // The pip of the current level pulses while the increase button is pointed at.
    widget.OnNextLevelHovered(true);
    EXPECT_TRUE(widget.Pips()[1]->IsPulsing());
    widget.OnNextLevelHovered(false);
    EXPECT_FALSE(widget.Pips()[1]->IsPulsing());
}

// Without the scrap: the button is off, the notice shows, a purchase is refused with its report
// and changes nothing (no level, no event, no scrap); scrap arriving turns the button on.
TEST_F(UpgradeScreenTest, AFailedPaymentChangesNothing) {
    Player().SetScrap(0);
    UpgradeItemUI& widget = WidgetOf(UpgradeType::Refuel);
    screen->SelectUpgradeItem(&widget);
    EXPECT_FALSE(widget.increaseLevelButton->interactable);
    EXPECT_TRUE(screen->notEnoughScrap->ActiveSelf());
    int raised = 0;
    Engine::Subscription upgraded =
        Model().OnLevelUpgraded().Subscribe([&raised](PlayerStatus::UpgradeItem&) { ++raised; });
    logCapture.Expect("Trying to buy something too expensive !");
    EXPECT_FALSE(widget.TryUpgrade());
    // The button's own path only warns.
    widget.OnIncreaseButtonClicked();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Model().GetUpgradeCurrentLevel(UpgradeType::Refuel), 0);
    EXPECT_EQ(Player().Scrap(), 0);
    Player().SetScrap(Price(UpgradeType::Refuel, 0));
    EXPECT_TRUE(widget.increaseLevelButton->interactable);
    EXPECT_FALSE(screen->notEnoughScrap->ActiveSelf());
    widget.increaseLevelButton->onClick.Raise();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Player().Scrap(), 0);
}

// Opening selects the first squadron widget; the back button closes the screen and the opener's
// callback runs once.
TEST_F(UpgradeScreenTest, OpeningSelectsTheFirstSquadronWidgetAndBackCloses) {
    int closed = 0;
    view->ToggleUpgradeView([&closed] { ++closed; });
    StepFrames(20);
    EXPECT_TRUE(screen->IsShown());
    ASSERT_NE(screen->Selected(), nullptr);
    EXPECT_EQ(screen->Selected()->UpgradeItem()->Type(), UpgradeType::SquadronDock);
    EXPECT_TRUE(screen->upgradeInfo->State() != UI::UIGroupManagerState::hidden);
    screen->TriggerAndroidBackButtonReaction();
    StepFrames(30);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(closed, 1);
    view->ToggleUpgradeView();
    StepFrames(30);
    view->HideUpgradeView();
    StepFrames(30);
    EXPECT_EQ(closed, 1);
}

// The run set-up list's pips: bought below the current level, open up to the item's maximum,
// locked beyond it up to the configured maximum (maximum 2 of a configured 4 at level 1).
TEST_F(UpgradeScreenTest, TheRunSetUpPipsShowBoughtOpenAndLocked) {
    using Look = UpgradeUnitUI::Look;
    const Look expected[] = {Look::Bought, Look::Open, Look::Locked, Look::Locked};
    Engine::GameObject& row = Engine::SceneManager::GetSceneByName("CommandCenter")->CreateGameObject("Row");
    for (int index = 0; index < 4; ++index) {
        UpgradeUnitUI& pip = UpgradeUnitUI::Create(row, index);
        switch (UpgradeUnitUI::LookFor(index, 1, 2)) {
            case Look::Bought:
                pip.Activate();
                break;
            case Look::Open:
                pip.Deactivate(index == 0);
                break;
            case Look::Locked:
                pip.Lock();
                break;
        }
        EXPECT_EQ(pip.Current(), expected[index]) << index;
        EXPECT_EQ(pip.cross->ActiveSelf(), expected[index] == Look::Locked) << index;
    }
}

}  // namespace
}  // namespace Velmora::CommandCenter
