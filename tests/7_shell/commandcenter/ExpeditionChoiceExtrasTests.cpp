/*
 * Steps the officer choice screen and the mock computation widget frame by frame over a real run,
 * and checks what they show and which events they raise. The fixture starts the run. ChoiceCrew
 * then gives it a battleship, and only after that does ChoosingScreen build a screen and run it up
 * to the point where an officer can be picked. The mock widget needs none of this and is built
 * straight into the fixture's scene. Run, platform override, confirm panel and time manager are
 * reached through static calls, so what one case sets there has to be cleared before the next.
 */
#include "HubTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/RuntimePlatform.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/DisplayOnHover.h"
#include "1_foundation/ui/TimeManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"
#include "6_screens/expedition/view/FakePredictiveAdequationViz.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Expedition::ExpeditionModel;
using ChoiceStage = Expedition::ExpeditionOfficerChoiceScreen::Stage;

// A new run with a crew of mara-voss copies, the retreat upgrade at a level, and a scene for the
// choice screen's own widgets.
class ChoiceExtrasTest : public Testing::HubRunFixture {
protected:
    // Calls the engine fixture's SetUp directly and starts the run itself, so EndRun in TearDown
    // is its counterpart. ConfirmPanel and TimeManager are used through static functions, so a
    // question or time state from an earlier test would still be there without these resets.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
        StartRun();
        UI::TimeManager::Reset();
        UI::ConfirmPanel::Reset();
        scene = &Engine::SceneManager::CreateScene("ChoiceExtras");
    }
    // The run ends first, while the engine is still up; the engine fixture is torn down last. The
    // platform override has to go as well, because a test may leave another platform reported than
    // the one SetUp chose.
    void TearDown() override {
        EndRun();
        UI::ConfirmPanel::Reset();
        UI::TimeManager::Reset();
        Tools::PlatformOverride::Reset();
        EngineFixture::TearDown();
    }
    // Call this before ChoosingScreen, which reads the crew through the player state. Every slot
    // gets the same definition pointer, so the officers can't be told apart by definition; tests
    // compare OfficerState addresses taken by index instead. Calling it again replaces the
    // battleship, which makes officer pointers taken earlier stale.
    void ChoiceCrew(int _officers, int _retreatLevel) {
        logCapture.Allow("No fight-side factory registered");
        const auto* definitions = game.Config().GameDefinitions().Officers();
        const std::vector<const Fight::OfficerDefinition*> crew(static_cast<std::size_t>(_officers),
                                                                definitions->Item("mara-voss"));
        game.Run().SetBattleShip("player-empire", crew);
        GameState::PlayerState()->Battleship()->UpgradeModel()->ApplyMultipleUpgradesOfType(
            PlayerStatus::UpgradeType::ExpeditionImprovedRetreat, _retreatLevel);
    }
    // The choice screen of a quick-mode expedition, run to the choice of an officer.
    Expedition::ExpeditionOfficerChoiceScreen& ChoosingScreen() {
        // Set before Init, since a finished first expedition is what puts the screen into quick
        // mode.
        game.Profile().hasDoneFirstExpedition = true;
        // The fixture owns the model because the screen is handed a reference and lives on after
        // this function returns. A second call frees the previous model, so the earlier screen
        // must be destroyed first, as the confirmation test does at the end of each pass. The
        // fixed seed makes every run build the same expedition.
        model = std::make_unique<ExpeditionModel>(2, Tools::SeededRandomizer(31), "artefact-relic",
                                                  std::vector<std::string>{"artefact-relic"},
                                                  std::vector<Expedition::OfficerSkill>{});
        auto& screen =
            scene->CreateGameObject("Choice").AddComponent<Expedition::ExpeditionOfficerChoiceScreen>();
        screen.Init(*model);
        screen.expeditionCentralPOI.Get()->searchingMovementDegPerSec = 240;
        screen.OnScanButtonClicked();
        // The frame limit turns a screen that never reaches Choosing into a failed check instead
        // of an endless loop; 1800 frames are 30 seconds at 60 frames a second.
        for (int i = 0; i < 1800 && screen.CurrentStage() != ChoiceStage::Choosing; ++i) StepFrames(1);
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the screen.
        EXPECT_EQ(screen.CurrentStage(), ChoiceStage::Choosing);
        return screen;
    }
    // Looks the crew up afresh on each call, so after another ChoiceCrew the same index means an
    // officer of the new battleship. The index is bounds-checked by at().
    std::shared_ptr<PlayerStatus::OfficerState> Officer(std::size_t _index) const {
        return GameState::PlayerState()->Battleship()->Officers().at(_index);
    }

    Engine::Scene* scene = nullptr;
    std::unique_ptr<ExpeditionModel> model;
};

// The mock computation with `_lines` lines on one object, each line's result a group behind a
// hover display.
struct MockWidget {
    // These are plain pointers into objects the scene holds. They are valid until the widget's
    // object is destroyed, and lines and results match by index.
    Expedition::FakePredictiveAdequationViz* viz = nullptr;
    UI::UIGroupManager* panel = nullptr;
    std::vector<UI::UIGroupManager*> lines, results;
    Engine::UIText* text = nullptr;
    Engine::UIText* percent = nullptr;
    Engine::UIImage* bar = nullptr;
};

// Builds the widget by hand and wires its handles, so the number of lines is free; with zero lines
// both lists stay empty. Line i and result i are added to the viz in the same pass, which keeps
// the two lists the same length and in the same order.
MockWidget MakeMockWidget(Engine::Scene& _scene, int _lines) {
    MockWidget widget;
    Engine::GameObject& object = _scene.CreateGameObject("Mock");
    widget.panel = &object.AddComponent<UI::UIGroupManager>();
    widget.viz = &object.AddComponent<Expedition::FakePredictiveAdequationViz>();
    widget.viz->fakeComputeDuration = 0.25f;
    widget.text = &object.CreateChild("Text").AddComponent<Engine::UIText>();
    // This is the text the scramble has to arrive at again once the chain has ended.
    widget.text->SetText("Matching");
    widget.percent = &object.CreateChild("Percent").AddComponent<Engine::UIText>();
    widget.bar = &object.CreateChild("Bar").AddComponent<Engine::UIImage>();
    widget.viz->textToScramble = Engine::ObjectHandle<Engine::UIText>(*widget.text);
    widget.viz->textPercent = Engine::ObjectHandle<Engine::UIText>(*widget.percent);
    widget.viz->progessBar = Engine::ObjectHandle<Engine::UIImage>(*widget.bar);
    for (int i = 0; i < _lines; ++i) {
        Engine::GameObject& line = object.CreateChild("Line" + std::to_string(i));
        widget.lines.push_back(&line.AddComponent<UI::UIGroupManager>());
        Engine::GameObject& result = line.CreateChild("Result");
        widget.results.push_back(&result.AddComponent<UI::UIGroupManager>());
        auto& hover = line.AddComponent<UI::DisplayOnHover>();
        hover.itemToDisplay = Engine::ObjectHandle<UI::UIGroupManager>(*widget.results.back());
        // Results start hidden, so one that is seen later was revealed by the computation and not
        // left over from construction.
        widget.results.back()->InstantHide(false, false);
        widget.viz->AdequationLine.emplace_back(*widget.lines.back());
        widget.viz->AdequationResult.emplace_back(hover);
    }
    return widget;
}

bool GroupShown(UI::UIGroupManager& _group) {
    return !_group.IsHiddenOrHidding();
}

TEST_F(ChoiceExtrasTest, TheMockComputationRevealsEveryLineAndHidesItsLastResultWhateverTheirNumber) {
    // One line is the case where the first result is also the last; the larger counts show that
    // nothing depends on a fixed number of lines.
    for (int count : {1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        MockWidget widget = MakeMockWidget(*scene, count);
        StepFrames(1);
        widget.viz->Reset();
        EXPECT_TRUE(GroupShown(*widget.panel));
        for (UI::UIGroupManager* line : widget.lines) EXPECT_FALSE(GroupShown(*line));
        widget.viz->RunAlgorythm(0);
        EXPECT_EQ(widget.text->Text(), "") << "the scramble starts from nothing";
        // Eight frames are about 0.13 s of the 0.25 s scramble, so the first line is still running
        // and the bar must be strictly between empty and full.
        StepFrames(8);
        EXPECT_EQ(widget.viz->RunningIndex(), 0);
        EXPECT_GT(widget.bar->fillAmount, 0.0f);
        EXPECT_LT(widget.bar->fillAmount, 1.0f);
        // One scramble of 0.25 s per line.
        for (int i = 0; i < 20 * count + 10 && !widget.viz->ChainEnded(); ++i) StepFrames(1);
        // A line needs about 15 frames (0.25 s at 60 a second) and the loop allows 20 for each
        // plus 10 spare: 70 frames for three lines, of which roughly 45 are needed.
        ASSERT_TRUE(widget.viz->ChainEnded());
        EXPECT_EQ(widget.text->Text(), "Matching");
        EXPECT_EQ(widget.percent->Text(), "100%");
        EXPECT_TRUE(widget.panel->IsHiddenOrHidding()) << "the widget hides at the chain's end";
        EXPECT_TRUE(widget.panel->gameObject().ActiveSelf()) << "and stays active";
        StepFrames(2);
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(GroupShown(*widget.lines[static_cast<std::size_t>(i)])) << "line " << i;
            // With three lines, results 0 and 1 must be hidden again by now while result 2 still
            // shows; with one line, result 0 is the one still showing.
            EXPECT_EQ(GroupShown(*widget.results[static_cast<std::size_t>(i)]), i == count - 1)
                << "result " << i;
        }
        // The last result, whichever it is, goes a scramble's length later.
        StepFrames(20);
        EXPECT_FALSE(GroupShown(*widget.results.back()));
        // The widget goes before the next count builds its own, so two mocks never run in the
        // scene together.
        Engine::EngineObject::Destroy(widget.viz->gameObject());
        StepFrames(1);
    }
    MockWidget empty = MakeMockWidget(*scene, 0);
    // The expected log line is announced before the call that produces it. With no line to run,
    // the index stays at -1 and not at the 0 that was asked for.
    logCapture.Expect("FakePredictiveAdequationViz has no line 0");
    empty.viz->RunAlgorythm(0);
    EXPECT_EQ(empty.viz->RunningIndex(), -1);
}

TEST_F(ChoiceExtrasTest, TheStartIsConfirmedOnSwitchWhileTheBrokerIsOpenAndADismissalStaysOnTheScreen) {
    using Tools::Internationalization::i18n;
    struct StartCase {
        bool onSwitch;
        bool brokerOpen;
        bool asked;
    };
    // The rows show that both conditions are needed: taking away either the Switch or the open
    // broker makes the start go through without a question.
    for (const StartCase& c : {StartCase{true, true, true}, {true, false, false}, {false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "switch " << c.onSwitch << ", broker " << c.brokerOpen);
        // The desktop override from SetUp, or the platform from the previous row, is dropped
        // before the row's own platform is reported.
        Tools::PlatformOverride::Reset();
        Tools::PlatformOverride::ApplyOverrideText("none");
        Tools::PlatformOverride::SetReportedPlatform(c.onSwitch ? Tools::RuntimePlatform::Switch
                                                                : Tools::RuntimePlatform::Linux);
        // The retreat level has to be above 0 here, since at level 0 the screen offers no broker
        // entry and the first and third rows could not open it.
        ChoiceCrew(2, 2);
        auto& screen = ChoosingScreen();
        std::vector<PlayerStatus::OfficerState*> chosen;
        // The callback captures the list by reference, so the list is declared before the
        // subscription, and the subscription is reset before the screen is destroyed. Only
        // addresses are kept, for comparison.
        Engine::Subscription listening = screen.OnOfficerChosen.Subscribe(
            [&](std::shared_ptr<PlayerStatus::OfficerState> _officer) { chosen.push_back(_officer.get()); });
        screen.OfficerSelectedCb(Officer(1));
        if (c.brokerOpen) {
            screen.OnShowIntelBrokerButtonClickedCb();
            // Gives the broker a little over a second to open; the next line makes sure it has
            // before the start is pressed.
            StepFrames(70);
            ASSERT_TRUE(screen.IntelBrokerOpen());
        }
        screen.StartExpeditionButtonClick();
        ASSERT_EQ(UI::ConfirmPanel::HasPendingQuestion(), c.asked);
        if (c.asked) {
            EXPECT_EQ(UI::ConfirmPanel::PendingMessage(),
                      i18n::t("velx.expedition.startExpeditionIntelBroker.confirmation"));
            EXPECT_TRUE(screen.AwaitingStartConfirmation());
            // Neither a second start nor leaving acts while the question is up.
            screen.StartExpeditionButtonClick();
            screen.AbortExpedition();
            EXPECT_EQ(screen.CurrentStage(), ChoiceStage::Choosing);
            // The way back: cancelling leaves the screen as it was.
            UI::ConfirmPanel::Answer(false);
            EXPECT_TRUE(chosen.empty());
            EXPECT_EQ(screen.CurrentStage(), ChoiceStage::Choosing);
            EXPECT_TRUE(screen.IntelBrokerOpen());
            // The screen stops waiting for an answer only once a frame has run after the cancel,
            // so the flag is read after the step. The broker is still open, which is why the next
            // start asks again.
            StepFrames(1);
            EXPECT_FALSE(screen.AwaitingStartConfirmation());
            screen.StartExpeditionButtonClick();
            ASSERT_TRUE(UI::ConfirmPanel::HasPendingQuestion());
            UI::ConfirmPanel::Answer(true);
        }
        // Holds for both paths: without a question the first click has already chosen, and with
        // one only the confirmed start may have. A cancelled start that still raised the event
        // would make this 2.
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen.front(), Officer(1).get());
        EXPECT_EQ(screen.CurrentStage(), ChoiceStage::Started);
        listening.Reset();
        Engine::EngineObject::Destroy(screen.gameObject());
        StepFrames(1);
    }
}

TEST_F(ChoiceExtrasTest, TheSelectedOfficersIndicatorFollowsTheSelectionAndLetsGoAtTheEndOfTheFrame) {
    ChoiceCrew(3, 0);
    auto& screen = ChoosingScreen();
    Expedition::ExpeditionIndicatorOfficerUI* indicator = screen.selectedOfficerIndicatorUI.Get();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->gameObject().ActiveSelf()) << "nothing selected yet";
    screen.OfficerSelectedCb(Officer(2));
    EXPECT_TRUE(indicator->gameObject().ActiveSelf());
    EXPECT_EQ(indicator->Officer(), Officer(2).get());
    EXPECT_EQ(indicator->CommandoToEmbark(), screen.CommandosToEmbark());
    screen.OfficerSelectedCb(Officer(0));
    EXPECT_EQ(indicator->Officer(), Officer(0).get());
    // Deselecting: the indicator lets go at the end of the frame, the choice and the start stay.
    screen.OfficerSelectedCb(nullptr);
    // Still the old officer, because no frame has run since the deselection; the release is only
    // pending.
    EXPECT_EQ(indicator->Officer(), Officer(0).get());
    StepFrames(1);
    EXPECT_EQ(indicator->Officer(), nullptr);
    // Deselecting clears the indicator but not the screen's own choice, so the expedition can
    // still be started with the last officer picked.
    EXPECT_EQ(screen.SelectedOfficer(), Officer(0).get());
    EXPECT_TRUE(screen.StartInteractable());
    // A selection in the same frame as the deselection keeps the indicator.
    screen.OfficerSelectedCb(nullptr);
    screen.OfficerSelectedCb(Officer(1));
    // If the release were still pending from the deselection, it would take effect within these
    // frames and empty the indicator.
    StepFrames(2);
    EXPECT_EQ(indicator->Officer(), Officer(1).get());
}

}  // namespace
}  // namespace Velmora::CommandCenter
