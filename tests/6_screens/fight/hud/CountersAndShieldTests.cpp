/*
 * Checks the small status displays of the fight HUD: the resource counters, the indicator of
 * inhibited fights and the shield pips. The fixture prepares the process-wide services they lean
 * on, namely content root, sound recorder, translations, command center and the template for
 * floating texts, and undoes this after each test. The tests then change the run, battleship or
 * unit state and read back what the widget shows. Changes reach an attached widget at once, while
 * fades, glows and backgrounds need Frames to advance.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/FakeCommandCenter.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/fight/hud/IHudInfoPopup.h"
#include "6_screens/fight/hud/InhibitedFightUI.h"
#include "6_screens/fight/hud/ResourceElementUI.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/fight/hud/ShieldUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

// Adds to the HUD fixture the shared services that counters use for sounds, floating texts and
// pointed-at information.
class CountersTest : public HudFightTest {
protected:
    void SetUp() override {
        // Goes first because the canvas used below belongs to the base fixture.
        HudFightTest::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        Tools::Internationalization::i18n::Reset();
        IHudCommandCenter::Set(&commandCenter);
        // The template is a complete feedback with its own text. It hangs under the canvas rather
        // than under a counter, so Feedbacks does not count it, and it is switched off so that it
        // stays out of sight.
        Engine::GameObject& feedback = canvas->CreateChild("FeedbackTemplate");
        feedback.UseTransform<Engine::RectTransform>();
        auto& gauge = feedback.AddComponent<UI::GaugeFeedback>();
        gauge.feedbackText = &feedback.CreateChild("Text").AddComponent<Engine::UIText>();
        feedback.SetActive(false);
        UI::GaugeFeedback::SetTemplates(&feedback, nullptr);
    }
    void TearDown() override {
        // The template and the command center are registered by address and the objects behind
        // them end with the test, so these registrations are dropped before the base fixture is
        // torn down.
        UI::GaugeFeedback::Reset();
        IHudCommandCenter::Set(nullptr);
        GameState::SetCurrentRunState(nullptr);
        HudFightTest::TearDown();
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        Engine::ContentPaths::Reset();
        Tools::Internationalization::i18n::Reset();
    }

    // Returns the events posted since the last call and empties the recorder. Each check therefore
    // sees its own sounds, and a call with its result ignored discards those of the setup.
    static std::vector<std::uint32_t> TakeSounds() {
        std::vector<std::uint32_t> sounds;
        for (const auto& event : Engine::SoundEngine::Recorder()->Posted()) sounds.push_back(event.eventId);
        Engine::SoundEngine::Recorder()->Clear();
        return sounds;
    }
    // The recorder holds numeric event ids, so expected names are turned into ids before
    // comparing.
    static std::uint32_t Sound(std::string_view _name) { return Engine::SoundEngine::IdFromName(_name); }

    // The floating texts shown under the counter's object.
    static std::vector<std::string> Feedbacks(const ResourceElementUI& _counter) {
        // The search covers the counter's own children, which keeps the floats of the three
        // counters apart.
        std::vector<UI::GaugeFeedback*> feedbacks;
        _counter.gameObject().GetComponentsInChildren(feedbacks);
        std::vector<std::string> texts;
        for (auto* feedback : feedbacks) texts.push_back(feedback->ShownText());
        return texts;
    }

    // Registered in SetUp as the command center in use. It keeps the last title and info asked
    // for, and the tests read these to see what a pointed-at widget explains.
    FakeCommandCenter commandCenter;
};

TEST(ResourceCountTest, TheLastThreeDigitsAreSetApartBySpace) {
    // A single space is set, before the last three digits: 1234567 becomes 1234 567 and not 1 234
    // 567. Up to 999 there is none.
    const std::pair<int, const char*> cases[] = {{0, "0"},        {7, "7"},          {999, "999"},
                                                 {1234, "1 234"}, {12500, "12 500"}, {1234567, "1234 567"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(ResourceElementUI::FormatCount(count), text) << count;
}

TEST_F(CountersTest, CountersWaitForARunThenFollowItsChangesWithSoundFeedbackAndDanger) {
    auto& resources =
        WidgetKit::Rect(*canvas, "Resources", {0, 1}, {0, 1}, {304, 32}).AddComponent<ResourcesUI>();
    Frames(1);
    EXPECT_EQ(resources.FollowedState(), nullptr);

    GameState::SetCurrentRunState(std::make_shared<RunState>(Tools::SeededRandomizer(3), 1));
    PlayerStatus::PlayerState& playerState = *GameState::PlayerState();
    // ChangeFuel takes a difference, so subtracting the present fuel lands on exactly 3 whatever
    // the run started with. SetScrap takes the amount itself.
    playerState.ChangeFuel(3 - playerState.Fuel());
    playerState.SetScrap(12500);
    // A run alone is not enough. The counters start to follow it with the change of scene on the
    // next line.
    EXPECT_EQ(resources.FollowedState(), nullptr);
    GameState::SetCurrentScene(SceneName::Navigation);
    ASSERT_EQ(resources.FollowedState(), &playerState);
    EXPECT_EQ(resources.ScrapUI().CountText(), "12 500");
    EXPECT_EQ(resources.FuelUI().CountText(), "3");
    // Discards what the setup above may have posted, so that the next check sees the fuel sound
    // alone.
    TakeSounds();

    // Takes the fuel from 3 to exactly 0, the value at which its counter turns to the danger
    // colour.
    playerState.ChangeFuel(-3);
    EXPECT_EQ(resources.FuelUI().CountText(), "0");
    EXPECT_EQ(TakeSounds(), std::vector{Sound("ResourceLoseFuel")});
    const Engine::Color danger = Palette::Colors().DefaultDanger();
    EXPECT_EQ(resources.FuelUI().TextColor(), danger);
    EXPECT_EQ(resources.FuelUI().IconColor(), danger);
    Frames(1, 0.1f, false);
    EXPECT_EQ(resources.FuelUI().Background(), ResourceElementUI::BackgroundColor(danger));
    EXPECT_EQ(Feedbacks(resources.FuelUI()), std::vector<std::string>{"-3"});

    // Scrap at zero keeps the normal look; a gain is floated as a plain number, which the
    // feedback's automatic colouring marks as a gain.
    playerState.ChangeScrap(-12500);
    // Changed right after the scrap so that one check covers both sounds, a loss and a win, in the
    // order of the changes.
    playerState.ChangeCommandos(2);
    EXPECT_EQ(TakeSounds(), (std::vector{Sound("ResourceLoseScrap"), Sound("ResourceWinCommandos")}));
    EXPECT_EQ(resources.ScrapUI().TextColor(), Engine::Color(1, 1, 1, 1));
    Frames(1, 0.1f, false);
    EXPECT_EQ(Feedbacks(resources.CommandosUI()), std::vector<std::string>{"+2"});

    // Back from zero, the fuel counter is normal again.
    playerState.ChangeFuel(1);
    // One unit is enough to leave the danger look, so the limit is zero itself and not some low
    // amount.
    EXPECT_EQ(resources.FuelUI().CurrentColor(), Palette::Colors().PrimaryColor());
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(CountersTest, AGlowPlaysTwiceOnRealTimeAndRestartsWhenAskedAgain) {
    auto& resources =
        WidgetKit::Rect(*canvas, "Resources", {0, 1}, {0, 1}, {304, 32}).AddComponent<ResourcesUI>();
    // Builds the counters directly, since the test reads them before any frame has run.
    resources.Build();
    ResourceElementUI& scrap = resources.ScrapUI();
    // Kept from before the first glow, to prove at the end that the background returns to it.
    const Engine::Color rest = scrap.Background();
    const Engine::Color gold{1.0f, 0.8f, 0.0f, 1.0f};

    // A value that matches none of the counters has to be ignored, not passed on to one of them.
    resources.GlowResource(static_cast<ResourceType>(7), gold);
    EXPECT_FALSE(resources.FuelUI().Glowing() || scrap.Glowing() || resources.CommandosUI().Glowing());

    Battlefield::Pause(true);
    resources.GlowResource(ResourceType::Scrap, gold);
    Frames(3, 0.1f, false);  // 0.25 s up, then held
    EXPECT_EQ(scrap.Background(), ResourceElementUI::BackgroundColor(gold));
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Asked while the gold glow is still running. The new colour has to replace it and the rounds
    // have to start over.
    resources.GlowResource(ResourceType::Scrap, red);
    Frames(3, 0.1f, false);
    EXPECT_EQ(scrap.Background(), ResourceElementUI::BackgroundColor(red));
    // 1.5 s after the red glow began, just short of its 1.6 s, but 1.8 s after the gold one. A
    // glow that had kept its first start would be over here.
    Frames(12, 0.1f, false);  // two rounds of 0.8 s from the second glow
    EXPECT_TRUE(scrap.Glowing());
    // 1.8 s after the second glow, past both rounds.
    Frames(3, 0.1f, false);
    EXPECT_FALSE(scrap.Glowing());
    EXPECT_EQ(scrap.Background(), rest);
}

TEST_F(CountersTest, TheInhibitedFightIndicatorFadesWithItsCountAndExplainsItselfWhenPointedAt) {
    auto& indicator =
        WidgetKit::Rect(*canvas, "Inhibited", {0, 1}, {0, 1}, {32, 32}).AddComponent<InhibitedFightUI>();
    Engine::PointerEventData pointer;
    // No battleship: hidden, nothing to show, pointing does nothing.
    indicator.AttachTo(nullptr);
    indicator.ShowIfPossible(0.0f);
    indicator.OnPointerEnter(pointer);
    Frames(4, 0.1f, false);
    EXPECT_FALSE(indicator.ShouldBeDisplayed());
    EXPECT_EQ(indicator.Alpha(), 0.0f);
    EXPECT_TRUE(commandCenter.title.empty());

    PlayerStatus::BattleshipState& state = player->BattleshipState();
    // Attached before the count changes, so the text below comes from the change itself and not
    // from the first reading.
    indicator.AttachTo(player->SharedState());
    Battlefield::Pause(true);  // the fades run on real time
    state.AddInhibitedFights(2);
    EXPECT_EQ(indicator.CountText(), "2");
    Frames(4, 0.1f, false);
    EXPECT_EQ(indicator.Alpha(), 1.0f);
    EXPECT_TRUE(indicator.BlocksRaycasts());

    indicator.OnPointerEnter(pointer);
    EXPECT_EQ(commandCenter.title, Tools::Internationalization::i18n::t("velx.info.fighInhibitor.title"));
    EXPECT_EQ(commandCenter.info,
              Tools::Internationalization::i18n::t("velx.info.fighInhibitor.description", {"AMOUNT", "2"}));
    // Pointing also lights the indicator up, from the warning colour to white. The frames give the
    // tint time to arrive, here and after the pointer has left.
    Frames(4, 0.1f, false);
    EXPECT_EQ(indicator.Tint(), Engine::Color(1, 1, 1, 1));
    indicator.OnPointerExit(pointer);
    EXPECT_TRUE(commandCenter.title.empty());
    Frames(4, 0.1f, false);
    EXPECT_EQ(indicator.Tint(), Palette::Colors().DefaultWarning());

    state.RemoveInhibitedFights(2);
    // 0.2 s into the fade-out the indicator is still partly visible. Another 0.2 s bring it to
    // zero, and with that it stops catching the pointer.
    Frames(2, 0.1f, false);
    EXPECT_GT(indicator.Alpha(), 0.0f);
    EXPECT_TRUE(indicator.BlocksRaycasts());  // until the fade ends
    Frames(2, 0.1f, false);
    EXPECT_EQ(indicator.Alpha(), 0.0f);
    EXPECT_FALSE(indicator.BlocksRaycasts());
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(CountersTest, ShieldPipsSplitIntoFilledExtraAndEmpty) {
    // Filled pips cover the current shield up to the maximum, extra ones what lies above it, empty
    // ones what is missing below it.
    struct Case {
        float max, current;
        bool shown;
        int filled, extra, empty;
    };
    // 5 of 3 gives 3 filled and 2 extra, 1 of 3 gives 1 filled and 2 empty. The limit of four
    // shows in the last case, where 6 of 6 draws 4 filled and none empty.
    const Case cases[] = {
        {3, 5, true, 3, 2, 0},  {3, 1, true, 1, 0, 2}, {3, 0, true, 0, 0, 3},
        {0, 0, false, 0, 0, 0}, {6, 6, true, 4, 0, 0},  // more than the four pips drawn
    };
    auto& pips = WidgetKit::Rect(*canvas, "Shield", {0, 1}, {0, 1}, {40, 8}).AddComponent<ShieldUI>();
    pips.Build(4);
    for (const Case& c : cases) {
        // The unit is new in each case but the pips are the same object, so Init also has to clear
        // what the previous case had lit.
        auto unit = std::make_shared<HexCellObject>(PlayerStatus::Team::player, "test");
        unit->SetMaxShield(c.max);
        unit->SetCurrentShield(c.current);
        pips.Init(unit);
        EXPECT_EQ(pips.RowShown(), c.shown) << c.max << "/" << c.current;
        // Without a maximum the whole row is hidden and the pip counts are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(pips.ShownInitial(), c.filled) << c.max << "/" << c.current;
        EXPECT_EQ(pips.ShownAdditional(), c.extra) << c.max << "/" << c.current;
        EXPECT_EQ(pips.ShownEmpty(), c.empty) << c.max << "/" << c.current;
    }

    // A squadron still in the hangar shows its definition's full shield.
    const auto squadron = AddSquadron(*player);
    // Takes the squadron itself instead of a unit on the battlefield, so the values have to come
    // from its definition.
    pips.Init(*squadron);
    const int full = static_cast<int>(squadron->GetDefinition()->Shield().maxValue);
    // The expectations follow the shipped definition: without a shield the row is hidden,
    // otherwise its pips are filled up to the four that were built.
    EXPECT_EQ(pips.RowShown(), full > 0);
    if (full > 0) {
        EXPECT_EQ(pips.ShownInitial(), std::min(full, 4));
    }
    EXPECT_EQ(pips.ShownEmpty(), 0);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
