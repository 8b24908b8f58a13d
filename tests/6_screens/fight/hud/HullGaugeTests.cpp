/*
 * Checks how a hull gauge follows the life model it is bound to: the cursors, tier colours and
 * sizes of its bars, the low-hull warning and its label, and the amounts that float over a hit
 * bar. The tests change the model with Decrease and Increase and then read the gauge without a
 * refresh call, because the gauge reacts to the model by itself. Frames are stepped with the fight
 * model left out, so delayed moves and tweens advance while the battlefield stands still. Damage
 * goes to the last unbroken bar, so bar 1 breaks before bar 0.
 */
#include "6_screens/fight/hud/HudTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/BattleshipLifeUI.h"
#include "6_screens/fight/hud/HullPartUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "2_rules/playerstatus/BattleshipLife.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

// Compares exactly and leaves alpha out: both sides are expected to come from the same palette
// entry, so no tolerance is needed.
bool SameColour(Engine::Color _a, Engine::Color _b) {
    return _a.r == _b.r && _a.g == _b.g && _a.b == _b.b;
}

// The player's hull as two bars of 30 points, shown by a gauge in a fight.
class HullGaugeTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Init leaves one bar of 30 and AddLifeBar appends the second, so both bars exist before
        // the gauge is bound to the state.
        life = player->state->BattleshipLife();
        life->Init(30.0f, Team::player);
        life->AddLifeBar(30.0f);
        gauge = &WidgetKit::Rect(*canvas, "Life", {0, 1}, {0, 1}, {400, 24}).AddComponent<BattleshipLifeUI>();
        gauge->Init(player->state, Team::player);
        Frames(1, 0.1f, false);
    }
    // The bar that takes the first hits. The index is fixed, so once 30 points have broken bar 1
    // this still returns the broken bar, and bar 0 is the one in use.
    HullPartUI& Current() { return gauge->Bar(1); }

    PlayerStatus::BattleshipLife* life = nullptr;
    BattleshipLifeUI* gauge = nullptr;
};

TEST_F(HullGaugeTest, TheDelayedCursorFollowsDamageASecondLaterOnUnscaledTime) {
    // 30 - 6 = 24 points, 24 / 30 = 0.8. Two seconds of frames are enough for the delayed cursor
    // to arrive, which gives the second hit a settled start.
    life->Decrease(6.0f);
    Frames(20, 0.1f, false);
    ASSERT_FLOAT_EQ(Current().CursorFill(), 0.8f);
    ASSERT_NEAR(Current().DelayedCursorFill(), 0.8f, 1e-4f);
    // 24 - 9 = 15 points, so the front cursor goes to 15 / 30 = 0.5 before a frame is stepped.
    life->Decrease(9.0f);
    EXPECT_FLOAT_EQ(Current().CursorFill(), 0.5f) << "the front cursor drops at once";
    Engine::Time::SetTimeScale(0.0f);  // the fight paused: the wait still runs on unscaled time
    Frames(9, 0.1f, false);
    EXPECT_NEAR(Current().DelayedCursorFill(), 0.8f, 1e-4f) << "the lost part stays visible for a second";
    Engine::Time::SetTimeScale(1.0f);
    // 0.9 s have passed since the hit. Three more frames make 1.2 s, so the cursor is on its way,
    // and six more make 1.8 s, past the 1.5 s at which it arrives.
    Frames(3, 0.1f, false);
    EXPECT_LT(Current().DelayedCursorFill(), 0.8f);
    Frames(6, 0.1f, false);
    EXPECT_NEAR(Current().DelayedCursorFill(), 0.5f, 1e-4f) << "and reaches the new life 0.5 s later";
}

TEST_F(HullGaugeTest, ARepairFinishesThePendingDelayedMove) {
    life->Decrease(15.0f);
    // 0.3 s is well inside the one-second wait, so the delayed move is still pending when the
    // repair comes.
    Frames(3, 0.1f, false);
    ASSERT_EQ(Current().PendingDelayedCalls(), 1);
    // The first argument is the index of the bar to repair: 15 + 6 = 21 points, 21 / 30 = 0.7.
    life->Increase(1, 6.0f);
    EXPECT_EQ(Current().PendingDelayedCalls(), 0);
    EXPECT_FLOAT_EQ(Current().CursorFill(), 0.7f);
    EXPECT_FLOAT_EQ(Current().DelayedCursorFill(), 0.7f) << "both cursors at the repaired life";
}

TEST_F(HullGaugeTest, TiersSitAtTheirBoundariesAndAZeroMaximumReadsEmpty) {
    const ColorsConfiguration& colors = Palette::Colors();
    struct Case {
        float fraction;
        Engine::Color color;
    };
    // The values straddle each boundary: 0.66 already belongs to the warning tier and 0.33 to the
    // danger tier, while the broken colour is kept for exactly 0, as 0.01 still reads as danger.
    for (const Case& c : {Case{0.661f, colors.PlayerHullBarColor()}, Case{0.66f, colors.DefaultWarning()},
                          Case{0.34f, colors.DefaultWarning()}, Case{0.33f, colors.DefaultDanger()},
                          Case{0.01f, colors.DefaultDanger()}, Case{0.0f, colors.DefaultBroken()}}) {
        EXPECT_TRUE(SameColour(HullPartUI::TierColor(c.fraction, Team::player), c.color)) << c.fraction;
    }
    EXPECT_TRUE(SameColour(HullPartUI::TierColor(0.9f, Team::enemy), colors.EnemyHullBarColor()));
    HullPartUI& bar = gauge->Bar(0);
    // 5 points out of a maximum of 0 must not be divided: the bar has to read 0, and its cursor
    // must stay a number.
    bar.UpdateLifeCursor(5.0f, 0.0f);
    EXPECT_FLOAT_EQ(bar.LifePercent(), 0.0f);
    EXPECT_FALSE(std::isnan(bar.CursorFill()));
}

TEST_F(HullGaugeTest, TheCurrentBarIsEnlargedAndABrokenBarShrinks) {
    // Half a second lets the size changes finish before the widths are compared exactly.
    Frames(5, 0.1f, false);
    EXPECT_EQ(Current().State(), HullPartUI::HullState::selected);
    EXPECT_FLOAT_EQ(Current().Width(), HullPartUI::SELECTED_SIZE);
    EXPECT_EQ(gauge->Bar(0).State(), HullPartUI::HullState::minimized);
    EXPECT_FLOAT_EQ(gauge->Bar(0).Width(), HullPartUI::NORMAL_SIZE);
    // Exactly the 30 points of bar 1, so it breaks with nothing left over and bar 0 takes over
    // still full.
    life->Decrease(30.0f);
    Frames(5, 0.1f, false);
    EXPECT_EQ(Current().State(), HullPartUI::HullState::broken);
    EXPECT_FLOAT_EQ(Current().Width(), HullPartUI::NORMAL_SIZE);
    EXPECT_TRUE(SameColour(Current().CurrentColor(), Palette::Colors().DefaultBroken()));
    EXPECT_EQ(gauge->Bar(0).State(), HullPartUI::HullState::selected) << "the first bar takes over";
}

TEST_F(HullGaugeTest, TheLowHullNotificationIsAskedOnceUntilTheHullRecovers) {
    int notifications = 0;
    // The subscription is held in a local so that it lasts to the end of the test; the callback
    // refers to the local counter.
    const Engine::Subscription asked =
        battlefield->OnNotificationRequired.Subscribe([&](NotificationType _type) {
            if (_type == NotificationType::HullStateCritical) ++notifications;
        });
    // 30 points break bar 1, 25 more leave bar 0 at 5 / 30, which is critical, and the last point
    // leaves 4 without asking again.
    life->Decrease(30.0f);
    life->Decrease(25.0f);
    life->Decrease(1.0f);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(gauge->LowLifeWarningShown());
    // 4 + 20 = 24 points, or 0.8, lifts the hull out of the critical range and arms the
    // notification again. The next 20 points bring it back to 4 and ask for the second one.
    life->Increase(0, 20.0f);
    EXPECT_FALSE(gauge->LowLifeWarningShown());
    life->Decrease(20.0f);
    EXPECT_EQ(notifications, 2);
}

// However many bars the hull has and however many are broken, the critical hull label stands on
// the bars' line past the last one: not over a bar, nor under the first bar where the amounts of
// the hits rise.
TEST_F(HullGaugeTest, TheCriticalHullLabelStandsPastTheLastBarWhateverTheirCount) {
    const auto box = [](Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners;
        WidgetKit::RectOf(_object).GetWorldCorners(corners);
        return corners;  // bottom left, top left, top right, bottom right
    };
    for (const int bars : {2, 3, 5}) {
        SCOPED_TRACE(bars);
        // Init starts the life over with one bar, so a round does not inherit broken bars from the
        // one before. The gauge is initialised again to take the new count.
        life->Init(30.0f, Team::player);
        for (int i = 1; i < bars; ++i) life->AddLifeBar(30.0f);
        gauge->Init(player->state, Team::player);
        Frames(1, 0.1f, false);
        // With 5 bars, four hits of 30 break bars 4 to 1, and the 25 points after them leave bar 0
        // at 5 of 30, low enough for the warning.
        for (int i = 1; i < bars; ++i) life->Decrease(30.0f);  // the bars break from the last one
        life->Decrease(25.0f);
        Frames(10, 0.1f, false);
        ASSERT_EQ(life->GetLastNonBrokenHullPartIndex(), 0);
        ASSERT_TRUE(gauge->LowLifeWarningShown());
        Engine::GameObject* label = gauge->gameObject().FindChild("LowLife");
        ASSERT_NE(label, nullptr);
        const auto labelBox = box(*label);
        const auto firstBar = box(gauge->Bar(0).gameObject());
        const auto lastBar = box(gauge->Bar(gauge->ActiveBarCount() - 1).gameObject());
        EXPECT_EQ(gauge->ActiveBarCount(), bars);
        // Corner 0 gives the label's left edge and corner 2 the bar's right edge, so a label that
        // merely touches the bar fails.
        EXPECT_GT(labelBox[0].x, lastBar[2].x) << "past the last bar";
        EXPECT_LE(labelBox[1].y, firstBar[1].y) << "within the bars' line";
        EXPECT_GE(labelBox[0].y, firstBar[0].y) << "within the bars' line";
    }
}

// The critical hull label reads the language in use: when it shows, and again when the language
// changes while it is up; its plate grows with the longest of them and the word stays on it.
TEST_F(HullGaugeTest, TheCriticalHullLabelReadsAndFitsEveryLanguage) {
    using Tools::Internationalization::i18n;
    // The language is shared by the whole program, and a failed ASSERT returns early, so a
    // destructor puts it back on each way out.
    struct LanguageBack {
        ~LanguageBack() { i18n::Reset(); }
    } languageBack;
    Engine::GameObject* plate = gauge->gameObject().FindChild("LowLife");
    ASSERT_NE(plate, nullptr);
    const Engine::UIText* label = plate->GetComponentInChildren<Engine::UIText>(true);
    ASSERT_NE(label, nullptr);
    // Compares the label with the translation for the current language, then lays the text out
    // again with no width limit to get its natural width, which must fit the label's rectangle.
    const auto expectFits = [&] {
        EXPECT_EQ(label->Text(), i18n::t(BattleshipLifeUI::LOW_LIFE_KEY));
        Engine::TextSettings settings = label->Settings();
        settings.width = 0.0f;
        const float natural = Engine::TextEngine::Layout(label->Text(), settings).size.x;
        EXPECT_LE(natural, WidgetKit::RectOf(label->gameObject()).GetRect().width) << label->Text();
    };
    // Bar 1 is broken and bar 0 left at 25 points. Each round takes 20, which leaves 5 and shows
    // the label, and gives them back, so the next language starts with the label hidden.
    life->Decrease(30.0f);
    life->Decrease(5.0f);
    for (const char* language : {"EN", "FR", "DE", "ES", "RU", "ZH", "JA"}) {
        SCOPED_TRACE(language);
        i18n::SetLang(language);
        life->Decrease(20.0f);  // the last bar low: the label shows
        Frames(2, 0.1f, false);
        ASSERT_TRUE(gauge->LowLifeWarningShown());
        expectFits();
        life->Increase(0, 20.0f);
        ASSERT_FALSE(gauge->LowLifeWarningShown());
    }
    life->Decrease(20.0f);
    Frames(2, 0.1f, false);
    for (const char* language : {"RU", "EN"}) {
        SCOPED_TRACE(std::string("changed to ") + language + " while shown");
        i18n::SetLang(language);
        // The label is already up, so no new showing picks up the language; the refresh is what
        // makes the translated texts read it again.
        Tools::Internationalization::UITranslate::RefreshAll();
        Frames(2, 0.1f, false);
        expectFits();
    }
}

TEST_F(HullGaugeTest, EachWholePointChangeFloatsItsAmountOverTheBarThatTookIt) {
    Engine::GameObject& feedback = canvas->CreateChild("FeedbackTemplate");
    feedback.UseTransform<Engine::RectTransform>();
    auto& template_ = feedback.AddComponent<UI::GaugeFeedback>();
    template_.feedbackText = &feedback.CreateChild("Text").AddComponent<Engine::UIText>();
    feedback.SetActive(false);
    // The template sits on the canvas rather than under a bar, so the search below a bar finds the
    // floated copies and not the template.
    UI::GaugeFeedback::SetTemplates(&feedback, nullptr);
    const auto floated = [](HullPartUI& _bar) {
        std::vector<UI::GaugeFeedback*> feedbacks;
        _bar.gameObject().GetComponentsInChildren(feedbacks);
        std::vector<std::string> texts;
        for (auto* shown : feedbacks) texts.push_back(shown->ShownText());
        return texts;
    };

    life->Decrease(0.5f);  // a fraction of a point: nothing floats
    life->Decrease(12.0f);
    Frames(1, 0.1f, false);
    // The two hits add up to 12.5 points, but one text with the whole amount of the second is
    // expected.
    EXPECT_EQ(floated(Current()), std::vector<std::string>{"-12"});
    EXPECT_TRUE(floated(gauge->Bar(0)).empty());
    // Drops the shared template before the tear-down destroys the object it points to.
    UI::GaugeFeedback::Reset();
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
