/*
 * Exercises the widgets of an expedition briefing one by one, then the choice screen that runs
 * them in order. The fixture starts a run, Crew gives it a ship with officers, and Expedition
 * builds a seeded model that widgets attach to without owning it. Widgets build timed sequences,
 * so tests first check the planned timings, then step frames and check what is shown. Crew size,
 * upgrade level, scrap and the profile's first-expedition flag are shared state that has to be set
 * before the widget that reads it is attached or played.
 */
#include "HubTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionIntelBlackMarketViz.h"
#include "6_screens/expedition/view/ExpeditionModifierListViz.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/ExpeditionSimulationViz.h"
#include "6_screens/expedition/view/Radar.h"
#include "6_screens/expedition/view/UnownedModel.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"
#include "6_screens/infopanels/SkillViz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Expedition::ExpeditionModel;

// A new run with a crew of `officers` and the briefing's widgets on one object of a scene, with
// an expedition of chosen modifiers.
class BriefingWidgetsTest : public Testing::HubRunFixture {
protected:
    // The component types are registered before the scene is made, so the widgets created in it
    // later can rely on them.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        StartRun();
        // The time manager is reached through static calls and outlives a single test, so it is
        // reset here and again in TearDown.
        UI::TimeManager::Reset();
        scene = &Engine::SceneManager::CreateScene("Briefing");
    }
    void TearDown() override {
        EndRun();
        UI::TimeManager::Reset();
        EngineFixture::TearDown();
    }
    // Puts the same officer definition on the ship `_officers` times, then applies the retreat
    // upgrade if a level is asked for. Crew(2, 2) gives two equal officers and retreat level 2.
    // Call it before attaching a widget that reads the crew.
    void Crew(int _officers, int _retreatLevel = 0) {
        logCapture.Allow("No fight-side factory registered");
        const auto* definitions = game.Config().GameDefinitions().Officers();
        const std::vector<const Fight::OfficerDefinition*> crew(static_cast<std::size_t>(_officers),
                                                                definitions->Item("mara-voss"));
        game.Run().SetBattleShip("player-empire", crew);
        if (_retreatLevel > 0)
            GameState::PlayerState()->Battleship()->UpgradeModel()->ApplyMultipleUpgradesOfType(
                PlayerStatus::UpgradeType::ExpeditionImprovedRetreat, _retreatLevel);
    }
    // Needs at least one key, because front() on an empty vector is undefined. The fixture owns
    // the model and a second call destroys the first, so no widget may still use the earlier one.
    // The fixed seed makes the draws repeat. Although this method shares its name with the
    // namespace, `Expedition::` still finds the namespace, because a name before `::` is looked up
    // only among namespaces and types.
    ExpeditionModel& Expedition(std::vector<std::string> _keys) {
        model = std::make_unique<ExpeditionModel>(2, Tools::SeededRandomizer(31), _keys.front(), _keys,
                                                  std::vector<Expedition::OfficerSkill>{});
        return *model;
    }
    template <class T>
    T& Widget(const char* _name) {
        // Gives each widget an object of its own, which the scene owns.
        return scene->CreateGameObject(_name).AddComponent<T>();
    }
    // Steps until the sequence is over (at most `_seconds`).
    void Play(Engine::SequenceHandle& _sequence, float _seconds) {
        // Converts seconds to frames at 60 a second with two to spare, so 5 seconds allow 302
        // frames. Running out of frames is no failure in itself; the expectations after the call
        // have to catch it.
        for (int i = 0; i < static_cast<int>(_seconds * 60.0f) + 2 && _sequence.IsActive(); ++i)
            StepFrames(1);
    }

    Engine::Scene* scene = nullptr;
    std::unique_ptr<ExpeditionModel> model;
};

TEST_F(BriefingWidgetsTest, AScanHasFourQuarterPhasesLocksEndAtRestAndTheTimerReadsOneHundred) {
    auto& poi = Widget<Expedition::ExpeditionCentralPOI>("Hologram");
    EXPECT_FALSE(poi.OuterRingActive());
    EXPECT_FLOAT_EQ(poi.TimerFill(), 0.0f);
    // The 1.1 seconds are split evenly over four phases, 1.1 / 4 = 0.275 each.
    Engine::SequenceHandle scan = poi.BuildScanningPlanetSequence(1.1f);
    ASSERT_EQ(poi.Phases().size(), 4u);
    float total = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& phase = poi.Phases()[i];
        // Phases 0 and 2 search and phases 1 and 3 lock.
        EXPECT_EQ(phase.searching, i % 2 == 0);
        EXPECT_FLOAT_EQ(phase.share, 0.275f);
        EXPECT_GE(phase.steps, 1);
        // A search's last step may overrun its share; a lock's rest step too.
        EXPECT_GE(phase.length + 1e-4f, phase.searching ? 0.275f : 0.0f);
        total += phase.length;
    }
    // The sequence lasts as long as the phases really take, which can be more than the 1.1 seconds
    // asked for because whole steps are kept.
    EXPECT_NEAR(scan.Duration(), total, 1e-3f);
    // The ring and the rotation speed are already set by building the sequence, before a frame has
    // run.
    EXPECT_TRUE(poi.OuterRingActive());
    EXPECT_FLOAT_EQ(poi.SurfaceRotationSpeed(), poi.planetRotationSpeed);
    // Three frames are 0.05 seconds, enough to move the timer but far from filling it.
    StepFrames(3);
    EXPECT_GT(poi.TimerFill(), 0.0f);
    EXPECT_LT(poi.TimerFill(), 1.0f);
    Play(scan, total + 1.0f);
    EXPECT_EQ(poi.TimerText(), "100%");
    EXPECT_FLOAT_EQ(poi.TimerFill(), 1.0f);
    EXPECT_NEAR(poi.InnerRingScale(), 1.0f, 1e-4f) << "the last lock ends at rest";
    EXPECT_NEAR(poi.InnerRingAngle(), 0.0f, 1e-4f);
}

TEST_F(BriefingWidgetsTest, CollapsedReticleRangesAreReportedAndTheSearchStillEnds) {
    auto& poi = Widget<Expedition::ExpeditionCentralPOI>("Hologram");
    EXPECT_TRUE(poi.CheckSettings());
    // With equal minimum and maximum on both axes, a single target is left for the reticle.
    poi.reticleXAngleMin = poi.reticleXAngleMax = 10.0f;
    poi.reticleYAngleMin = poi.reticleYAngleMax = 10.0f;
    logCapture.Expect("cannot make a search");
    EXPECT_FALSE(poi.CheckSettings());
    // Every step after the first has no length: the phase ends there.
    Engine::SequenceHandle scan = poi.BuildScanningPlanetSequence(40.0f);
    // Of the 40 seconds each phase gets 10, which steps without length could never fill. Reaching
    // this line shows that building stops instead of adding steps forever.
    ASSERT_EQ(poi.Phases().size(), 4u);
    EXPECT_EQ(poi.Phases()[0].steps, 1);
    EXPECT_EQ(poi.Phases()[2].steps, 0) << "already on the only target";
    // Only the planned phases matter here, so the sequence is dropped without being played.
    scan.Kill();
}

TEST_F(BriefingWidgetsTest, TheScanResultFillsSlotsByKindAndShowsTheEmptyTextAtHalfAlpha) {
    Crew(2, 2);
    auto& list = Widget<Expedition::ExpeditionModifierListViz>("ScanResult");
    // The list only refers to the model, which stays alive in the fixture until the next
    // Expedition call.
    list.AttachTo(Expedition::Unowned(Expedition({"artefact-relic", "artefact-star-chart"})));
    EXPECT_EQ(list.ArtefactModifierCount(), 2);
    EXPECT_EQ(list.PredicamentModifierCount(), 0);
    EXPECT_FALSE(list.Artefacts().slots[0].name.empty());
    // A result of 0 would mean that the name starts with "MT:".
    EXPECT_NE(list.Artefacts().slots[0].name.rfind("MT:", 0), 0u) << list.Artefacts().slots[0].name;
    EXPECT_FALSE(list.Artefacts().slots[1].description.empty());
    EXPECT_NE(list.RetreatChancesText().find('2'), std::string::npos) << list.RetreatChancesText();
    // The first expedition: one block after the other, 1 s gauges, no compute sounds.
    Engine::SequenceHandle display = list.BuildDisplayingSequence();
    // The timings are filled in while the sequence is built, so they can be checked before any
    // frame runs.
    const auto& artefacts = list.ArtefactTiming();
    const auto& predicaments = list.PredicamentTiming();
    EXPECT_FLOAT_EQ(artefacts.start, 0.0f);
    EXPECT_FLOAT_EQ(artefacts.gaugeLength, 1.0f);
    EXPECT_FALSE(artefacts.withSound);
    // The second block waits for the first to end, unlike quick mode, where the two overlap.
    EXPECT_FLOAT_EQ(predicaments.start, artefacts.end);
    // Two rows one after the other, each over the unit; the empty block fades to half.
    const float unit = list.oneModifierApearingDuration;
    EXPECT_NEAR(artefacts.end - artefacts.gaugeStart, 1.0f + 2 * unit, 1e-4f);
    EXPECT_NEAR(predicaments.end - predicaments.gaugeStart, 1.0f + 2 * unit, 1e-4f);
    // The limit of 10 seconds is only an upper bound, since Play stops as soon as the sequence is
    // over.
    Play(display, 10.0f);
    EXPECT_TRUE(list.Artefacts().slots[0].row.active);
    EXPECT_TRUE(list.Artefacts().slots[1].row.active);
    EXPECT_FALSE(list.Artefacts().slots[2].row.active) << "two artefacts in three slots";
    EXPECT_FLOAT_EQ(list.Artefacts().slots[1].row.alpha, 1.0f);
    EXPECT_FLOAT_EQ(list.Artefacts().alpha, 1.0f);
    EXPECT_TRUE(list.Predicaments().emptyText.active);
    EXPECT_FLOAT_EQ(list.Predicaments().emptyText.alpha, 1.0f);
    // The empty text itself is fully opaque; the half transparency belongs to the block around it.
    EXPECT_FLOAT_EQ(list.Predicaments().alpha, 0.5f);
    EXPECT_FLOAT_EQ(list.TitleProgress(), 1.0f);
    EXPECT_FLOAT_EQ(list.RetreatChancesAlpha(), 1.0f);
    EXPECT_FALSE(list.Artefacts().gaugeActive);
    EXPECT_FALSE(list.Title().empty());
}

TEST_F(BriefingWidgetsTest, QuickModeOverlapsTheBlocksWithHalfSecondGaugesAndSounds) {
    Crew(1);
    // This flag selects quick mode and has to be set before the sequence is built, as the timings
    // are decided there.
    game.Profile().hasDoneFirstExpedition = true;
    auto& list = Widget<Expedition::ExpeditionModifierListViz>("ScanResult");
    list.AttachTo(Expedition::Unowned(Expedition({"artefact-relic", "predicament-ambush"})));
    EXPECT_EQ(list.PredicamentModifierCount(), 1);
    Engine::SequenceHandle display = list.BuildDisplayingSequence();
    EXPECT_FLOAT_EQ(list.ArtefactTiming().start, 0.25f);
    // The predicaments start 0.25 seconds after the artefacts, while the first gauge alone takes
    // 0.5, so the two blocks overlap.
    EXPECT_FLOAT_EQ(list.PredicamentTiming().start, 0.5f);
    EXPECT_FLOAT_EQ(list.ArtefactTiming().gaugeLength, 0.5f);
    EXPECT_TRUE(list.ArtefactTiming().withSound);
    EXPECT_TRUE(list.PredicamentTiming().withSound);
    Play(display, 5.0f);
    EXPECT_TRUE(list.Predicaments().slots[0].row.active);
    EXPECT_FALSE(list.Predicaments().emptyText.active);
    EXPECT_FLOAT_EQ(list.Predicaments().alpha, 1.0f);
}

TEST_F(BriefingWidgetsTest, ModifiersBeyondTheSlotsAreCountedAndReported) {
    Crew(1);
    auto& list = Widget<Expedition::ExpeditionModifierListViz>("ScanResult");
    // The slots are cut to one of each kind before attaching, because attaching already counts the
    // modifiers and reports the excess.
    list.SetSlotCounts(1, 1);
    logCapture.Expect("Too many artefact : 2 only 1 allowed!");
    list.AttachTo(Expedition::Unowned(Expedition({"artefact-relic", "artefact-star-chart"})));
    EXPECT_EQ(list.ArtefactModifierCount(), 2);
    // A refresh counts again (the counts only reset on a new attachment).
    logCapture.Expect("Too many artefact : 4 only 1 allowed!");
    list.Refresh(true);
    // The second count is added to the first, 2 + 2 = 4, although the expedition still has two
    // artefacts.
    EXPECT_EQ(list.ArtefactModifierCount(), 4);
}

TEST_F(BriefingWidgetsTest, TheBrokerIsOfferedFromTheSecondRetreatLevelAtItsPrice) {
    struct LevelCase {
        int level;
        bool offered;
    };
    for (const LevelCase& c : {LevelCase{0, false}, {1, false}, {2, true}, {3, true}}) {
        // Each pass relies on Crew starting from a ship without upgrades. If levels carried over,
        // the second and third pass would end up at level 3 and not at 2.
        Crew(1, c.level);
        EXPECT_EQ(Expedition::ExpeditionOfficerChoiceScreen::IntelBrokerAvailable(), c.offered) << c.level;
        EXPECT_EQ(Expedition::ExpeditionIntelBlackMarketViz::Price(),
                  game.Config().ExpeditionConfiguration().GetExpeditionSkillBuyingCost(c.level));
    }
    // A level outside the table is logged and answered with a price of 100000 instead of an error.
    logCapture.Expect("level has a bad value: 9");
    EXPECT_EQ(game.Config().ExpeditionConfiguration().GetExpeditionSkillBuyingCost(9), 100000);
}

// The broker with its grid over a crew of two at retreat level 2.
class IntelBrokerTest : public BriefingWidgetsTest {
protected:
    // The order matters: the crew's retreat level decides the price, the broker gets its grid
    // before it is attached, and the price is read only once the level is set. Three times the
    // price in scrap leaves room for a purchase and a remainder to check.
    void SetUp() override {
        BriefingWidgetsTest::SetUp();
        Crew(2, 2);
        Engine::GameObject& object = scene->CreateGameObject("Broker");
        broker = &object.AddComponent<Expedition::ExpeditionIntelBlackMarketViz>();
        grid = &InfoPanels::OfficerSkillsGrid::Create(object, "Grid", {0, 0});
        broker->skillsShop = Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid>(*grid);
        broker->AttachTo(Expedition::Unowned(Expedition({"artefact-relic"})));
        price = Expedition::ExpeditionIntelBlackMarketViz::Price();
        GameState::PlayerState()->SetScrap(price * 3);
    }
    // Searches the grid's current views on each call, so tests need not hold on to a view. It
    // throws if the skill has none, which fails the test at that point instead of returning a bad
    // reference.
    InfoPanels::SkillViz& View(Expedition::OfficerSkill _skill) {
        for (InfoPanels::SkillViz* view : grid->ExistingSkills())
            if (view->OfficerSkill() == _skill) return *view;
        throw std::runtime_error("no view");
    }
    // Both widgets belong to the scene's object; the fixture only points at them.
    Expedition::ExpeditionIntelBlackMarketViz* broker = nullptr;
    InfoPanels::OfficerSkillsGrid* grid = nullptr;
    int price = 0;
};

TEST_F(IntelBrokerTest, ScrapFallingBelowThePriceDisablesBuyingAtOnce) {
    EXPECT_EQ(broker->PriceText(), std::to_string(price));
    EXPECT_FALSE(broker->BuyInteractable()) << "nothing selected";
    EXPECT_FALSE(broker->NotEnoughScrapShown());
    // The callbacks are called directly in place of real clicks, so no input or frame is needed.
    broker->OnSkillClickedCb(View(Expedition::OfficerSkill::Hack));
    EXPECT_TRUE(View(Expedition::OfficerSkill::Hack).IsSelected());
    EXPECT_TRUE(broker->BuyInteractable());
    EXPECT_FLOAT_EQ(broker->BuyButtonAlpha(), 1.0f);
    // No frame is stepped before the checks, so the broker has to react to the change of scrap
    // itself. One unit below the price is the highest amount that must block buying.
    GameState::PlayerState()->SetScrap(price - 1);
    EXPECT_FALSE(broker->BuyInteractable());
    EXPECT_TRUE(broker->NotEnoughScrapShown());
    EXPECT_FLOAT_EQ(broker->BuyButtonAlpha(), broker->disabledBuyButtonAlpha);
    // The purchase fails and only drops the selection.
    broker->OnBuyClickedCb();
    EXPECT_TRUE(model->SkillsBought().empty());
    // Nothing may have been charged: the scrap below is still one short of the price.
    EXPECT_EQ(broker->SelectedSkill(), nullptr);
    EXPECT_EQ(GameState::PlayerState()->Scrap(), price - 1);
}

TEST_F(IntelBrokerTest, ABoughtSkillIsLentShowsTheToggleAndTheToggleShowsTheBaseEvaluation) {
    EXPECT_FALSE(broker->ToggleShown());
    broker->OnSkillClickedCb(View(Expedition::OfficerSkill::Hack));
    broker->OnBuyClickedCb();
    ASSERT_EQ(model->SkillsBought(), std::vector<Expedition::OfficerSkill>{Expedition::OfficerSkill::Hack});
    // One purchase out of three times the price leaves twice the price.
    EXPECT_EQ(GameState::PlayerState()->Scrap(), price * 2);
    EXPECT_TRUE(broker->ToggleShown());
    EXPECT_TRUE(View(Expedition::OfficerSkill::Hack).IsBought());
    // A bought skill can no longer be selected.
    broker->OnSkillClickedCb(View(Expedition::OfficerSkill::Hack));
    EXPECT_EQ(broker->SelectedSkill(), nullptr);
    const auto& officers = GameState::PlayerState()->Battleship()->Officers();
    // The skill is lent to the whole crew, not to a single officer.
    for (const auto& officer : officers) EXPECT_TRUE(officer->AdditionalSkills().has_value());
    // The first click switches to the evaluation without bought skills and takes them from the
    // officers; the second gives them back. The purchase in the model is not what changes, only
    // what the officers hold.
    broker->OnIntelToggleClickedCb();
    EXPECT_TRUE(broker->ShowWithoutIntelFeedback());
    EXPECT_EQ(broker->ToggleLabelKey(), "velx.expedition.label.show.base.eval.show");
    for (const auto& officer : officers)
        EXPECT_FALSE(officer->HasAdditionalSkills()) << "the base evaluation";
    broker->OnIntelToggleClickedCb();
    EXPECT_EQ(broker->ToggleLabelKey(), "velx.expedition.label.show.base.eval.hide");
    for (const auto& officer : officers) EXPECT_TRUE(officer->HasAdditionalSkills());
}

TEST_F(BriefingWidgetsTest,
       FewerOfficersThanSlotsShareTheDisplayAndTheLargeIndicatorFollowsHoverAndSelection) {
    // The override is global, so the test sets desktop first for the hover checks and returns to
    // it at the end.
    Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
    Crew(2);
    auto& predictions = Widget<Expedition::ExpeditionSimulationViz>("Predictions");
    predictions.EnsureIndicators();
    predictions.AttachTo(Expedition::Unowned(Expedition({"artefact-relic"})));
    const auto& slots = predictions.IndicatorOfficerUIs();
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(Expedition::ExpeditionSimulationViz::INDICATOR_SLOTS));
    // The number of slots is fixed and only the first two, one per officer, are active. The others
    // stay hidden.
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i].Get()->gameObject().ActiveSelf(), i < 2) << i;
    Engine::SequenceHandle display = predictions.BuildSimulationSequence(2.0f);
    // Two seconds of computing shared by two officers give one second each.
    EXPECT_FLOAT_EQ(predictions.FadeDuration(), 1.0f);
    const auto& timings = game.Config().TimingsConfiguration();
    // The fades at both ends come on top of the two seconds of computing.
    EXPECT_NEAR(display.Duration(), 2.0f + timings.FadeOutDefault() + timings.FadeInDefault(), 1e-4f);
    EXPECT_FALSE(predictions.IndicatorsSelectable());
    // Each line shows whole once its share of the computing is over, never half faded.
    StepFrames(30);
    EXPECT_EQ(predictions.IndicatorAlpha(0), 0.0f) << "the first officer still being worked out";
    StepFrames(36);
    // 30 and 36 frames make 66, or 1.1 seconds, and 1.1 / 2 = 0.55 of the gauge. The first
    // officer's second is over by then, while the other's share runs until 2 seconds.
    EXPECT_NEAR(predictions.GaugeFill(), 0.55f, 0.05f);
    EXPECT_EQ(predictions.IndicatorAlpha(0), 1.0f);
    EXPECT_EQ(predictions.IndicatorAlpha(1), 0.0f);
    Play(display, 5.0f);
    EXPECT_TRUE(predictions.IndicatorsSelectable());
    EXPECT_FLOAT_EQ(predictions.PromptAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(predictions.GaugeAlpha(), 0.0f);
    const auto& officers = GameState::PlayerState()->Battleship()->Officers();
    // Selecting replaces the prompt with the large indicator. Hovering another officer only
    // borrows that indicator, and hovering nobody returns it to the selection.
    predictions.OfficerSelectedCb(officers[0]);
    EXPECT_TRUE(predictions.LargeIndicatorShown());
    EXPECT_FALSE(predictions.PromptActive());
    predictions.OfficerHoveredCb(officers[1]);
    EXPECT_FALSE(predictions.SelectedFeedbackActive()) << "another officer is shown";
    predictions.OfficerHoveredCb(nullptr);
    EXPECT_TRUE(predictions.SelectedFeedbackActive()) << "back to the selected officer";
    EXPECT_TRUE(predictions.LargeIndicatorShown());
    // On touch a hover changes nothing.
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    // The same hover hid the selection feedback on desktop, so the feedback staying on shows that
    // it is ignored here.
    predictions.OfficerHoveredCb(officers[1]);
    EXPECT_TRUE(predictions.SelectedFeedbackActive());
    Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
}

// The scan drives the radar the scene gives: shown from the start of the scan, it narrows in
// three moves and zooms, one after the other, onto its target from draws seeded by the expedition
// alone, so a second scan of the same expedition narrows alike; it goes once its last zoom is over.
TEST_F(BriefingWidgetsTest, TheScanNarrowsTheRadarOntoItsTargetAlikeEachTimeThenHidesIt) {
    Crew(1);
    auto& screen = Widget<Expedition::ExpeditionOfficerChoiceScreen>("Choice");
    // The radar is built by hand as a scene would provide it: a frame, a zone inside it that
    // carries the image and the radar, and four side lines as children.
    Engine::GameObject& frame = scene->CreateGameObject("RadarFrame");
    frame.UseTransform<Engine::RectTransform>().SetSizeDelta({200, 200});
    Engine::GameObject& zone = frame.CreateChild("ScanRadar");
    zone.UseTransform<Engine::RectTransform>();
    zone.AddComponent<Engine::UIImage>();
    auto& radar = zone.AddComponent<Expedition::Radar>();
    radar.defaultSize = {184, 184};
    for (int i = 0; i < 4; ++i)
        radar.radarSideLines.emplace_back(
            zone.CreateChild("Side" + std::to_string(i)).AddComponent<Engine::UIImage>());
    // The zone starts hidden, so seeing it active later proves that the scan switched it on.
    zone.SetActive(false);
    screen.radar = Engine::ObjectHandle<Expedition::Radar>(radar);
    screen.radarTarget = {30, -20};
    // Both scans use this one model, so the second must draw the same values again instead of
    // continuing from where the first stopped.
    ExpeditionModel& expedition = Expedition({"artefact-relic"});

    std::vector<std::pair<Engine::Vector2, Engine::Vector2>> narrowed;
    for (int scan = 0; scan < 2; ++scan) {
        screen.Init(expedition);
        // Set on each pass after Init, so both scans sweep at the same speed.
        screen.expeditionCentralPOI.Get()->searchingMovementDegPerSec = 240;
        EXPECT_FALSE(zone.ActiveSelf()) << "no radar before the scan";
        screen.OnScanButtonClicked();
        StepFrames(2);
        EXPECT_TRUE(zone.ActiveSelf());
        EXPECT_TRUE(radar.Shown());
        // Each reduction's move and zoom play out in full: the side rests during each of the three
        // moves, then at the final size.
        int plateaus = 0, unchanged = 0;
        float side = radar.ShownSize().x;
        // Limited to 600 frames, or 10 seconds, so a radar that never hides fails the check below
        // instead of hanging the test.
        for (int frames = 0; frames < 600 && zone.ActiveSelf(); ++frames) {
            StepFrames(1);
            unchanged = radar.ShownSize().x == side ? unchanged + 1 : 0;
            side = radar.ShownSize().x;
            // Compares with exactly 15 so that a rest counts once, however long it lasts. Shorter
            // pauses under a quarter of a second are not counted. Three moves and the final size
            // make four rests.
            if (unchanged == 15) ++plateaus;
        }
        EXPECT_FALSE(zone.ActiveSelf()) << "gone after its last zoom";
        EXPECT_EQ(plateaus, 4);
        EXPECT_EQ(radar.ShownSize().x, static_cast<float>(radar.FinalSize()));
        const Engine::Vector2 centre = radar.LastKnownPosition();
        // The centre may miss the target by at most half the radar's size less the padding, so the
        // target stays inside the searched zone. The small addition absorbs rounding.
        const float reach = radar.CurrentSize().x / 2 - Expedition::Radar::SEARCH_ZONE_PADDING + 1e-3f;
        EXPECT_LE(std::abs(centre.x - 30.0f), reach);
        // The target's y is -20, so adding 20 gives the distance.
        EXPECT_LE(std::abs(centre.y + 20.0f), reach);
        // The radar is drawn at whole units while the exact position is kept apart, so 30.4 would
        // be shown at 30.
        EXPECT_EQ(radar.ShownPosition(), (Engine::Vector2{std::round(centre.x), std::round(centre.y)}));
        narrowed.emplace_back(centre, radar.CurrentSize());
    }
    // Positions and sizes are compared exactly, since equal draws must give equal results to the
    // last bit.
    EXPECT_EQ(narrowed[0], narrowed[1]);
}

// The choice screen alone in quick mode, making its own widgets.
TEST_F(BriefingWidgetsTest, TheChoiceScreenRunsItsStepsOpensAndClosesTheBrokerAndStopsWhenLeft) {
    using Stage = Expedition::ExpeditionOfficerChoiceScreen::Stage;
    Crew(2, 2);
    // Has to be set before Init and the scan, so that the whole run of steps plays in quick mode.
    game.Profile().hasDoneFirstExpedition = true;
    auto& screen = Widget<Expedition::ExpeditionOfficerChoiceScreen>("Choice");
    ExpeditionModel& expedition = Expedition({"artefact-relic", "predicament-ambush"});
    screen.Init(expedition);
    // Nothing was assigned to the broker handle here, so the screen must have made the widget
    // itself.
    ASSERT_NE(screen.intelBrokerViz.Get(), nullptr);
    // The scene's sweep speed (the default's steps last seconds each).
    screen.expeditionCentralPOI.Get()->searchingMovementDegPerSec = 240;
    screen.OnScanButtonClicked();
    // Waits for the stage instead of a fixed time, as the scan's length depends on its steps. The
    // limit is 1800 frames, or 30 seconds.
    for (int i = 0; i < 1800 && screen.CurrentStage() != Stage::Choosing; ++i) StepFrames(1);
    ASSERT_EQ(screen.CurrentStage(), Stage::Choosing);
    EXPECT_EQ(screen.expeditionModifierListViz.Get()->PredicamentModifierCount(), 1);
    // The broker's entry depends on the retreat level, and the crew has level 2, the lowest that
    // offers it.
    ASSERT_TRUE(screen.IntelBrokerEntryShown());
    screen.OnShowIntelBrokerButtonClickedCb();
    EXPECT_FALSE(screen.ExpeditionInfoShown());
    StepFrames(20);
    EXPECT_TRUE(screen.IntelBrokerOpen());
    EXPECT_TRUE(screen.IntelBubbleShown());
    EXPECT_FALSE(screen.IntelBrokerInputEnabled()) << "not before 1 s";
    // 20 and 50 frames make 70, about 1.17 seconds, which is just past the one second before input
    // is accepted.
    StepFrames(50);
    EXPECT_TRUE(screen.IntelShopShown());
    EXPECT_TRUE(screen.IntelCloseShown());
    EXPECT_TRUE(screen.IntelBrokerInputEnabled());
    // Leaves the broker in the view without bought skills, so that closing has something to reset.
    screen.intelBrokerViz.Get()->SetIsShowingWithoutIntel(true);
    screen.OnCloseIntelBrokerButtonClickedCb();
    EXPECT_FALSE(screen.intelBrokerViz.Get()->IsShowingWithoutIntel())
        << "closing shows the bought skills again";
    // Input goes off in the same frame as the click, while the broker is gone only after the
    // closing has played.
    EXPECT_FALSE(screen.IntelBrokerInputEnabled());
    StepFrames(25);
    EXPECT_FALSE(screen.IntelBrokerOpen());
    EXPECT_TRUE(screen.IntelBrokerEntryShown());
    EXPECT_TRUE(screen.ExpeditionInfoShown());

    // A new scan left halfway goes no further.
    screen.Init(expedition);
    screen.OnScanButtonClicked();
    // Ten frames leave the scan under way, so aborting has a running sequence to stop.
    StepFrames(10);
    screen.AbortExpedition();
    EXPECT_EQ(screen.CurrentStage(), Stage::Left);
    // Five more seconds give any leftover step the chance to move the stage on, which must not
    // happen.
    StepFrames(300);
    EXPECT_EQ(screen.CurrentStage(), Stage::Left);
}

}  // namespace
}  // namespace Velmora::CommandCenter
