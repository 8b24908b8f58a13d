/*
 * Runs the leader's indicator and the transmission module frame by frame on a small canvas and
 * checks what they show. The fixture builds both by hand with the parts they need, then an
 * expedition with a single final situation whose leader the tests attach. Tests change the
 * officer, the platform or the signal, step the engine long enough for fades and typing to move
 * on, and read back alphas, states and text. Sounds are counted from a recorder. Much of the state
 * involved is shared by the process, so TearDown resets it for the next test.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "2_rules/expedition/ExpeditionTestSupport.h"

#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"
#include "6_screens/expedition/view/TransmissionModuleUI.h"
#include "6_screens/infopanels/InjuredTagUi.h"
#include "6_screens/infopanels/OfficerSkillsGrid.h"

#include "2_rules/expedition/ExpeditionProgress.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Expedition {
namespace {

// Time moves in steps of this size, so a moment can be met only to within about one frame.
constexpr float INDICATOR_FRAME = 1.0f / 60.0f;
using Widgets::WidgetKit;

// The leader's indicator as the expedition screen lays it out (a background lit on hover, the
// other skills' grid, the injured tag), attached to the leader of an expedition over a shipped
// run; and a transmission module beside it.
class LeaderIndicatorTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These two messages are tolerated, not required: a test passes whether or not they are
        // logged.
        logCapture.Allow("Unable to find ConfigurationHolder");
        logCapture.Allow("Unable to find key: 'velx.definition.officer.leader'");
        Fight::FightSideFactory::Register();
        UI::TimeManager::Reset();
        shipped = std::make_unique<Velmora::TestSupport::ShippedRun>();
        // The subscriptions are held for the whole test, as the engine's systems run from this
        // loop while frames are stepped.
        systems = Engine::EngineSystems::Install(loop);
        Engine::GameObject& canvas =
            Engine::SceneManager::CreateScene("Indicator").CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        Engine::GameObject& block = WidgetKit::TopLeft(canvas, "Leader", {0, 0}, {248, 132});
        indicator = &block.AddComponent<ExpeditionIndicatorOfficerUI>();
        // The background starts at alpha 0, so alpha read later comes from the indicator's own
        // fade.
        indicator->backgroundImage = Engine::ObjectHandle<Engine::UIImage>(WidgetKit::Image(
            WidgetKit::Fill(block, "Light"), Widgets::Palette::WithAlpha(Widgets::Palette::ACCENT, 0)));
        grid = &InfoPanels::OfficerSkillsGrid::Create(block, "OtherSkills", {122, 36}, 18);
        indicator->otherSkills = Engine::ObjectHandle<InfoPanels::OfficerSkillsGrid>(*grid);
        tag = &InfoPanels::InjuredTagUi::Create(block, "InjuredTag", {216, 8}, 20);
        indicator->injuredTagUi = Engine::ObjectHandle<InfoPanels::InjuredTagUi>(*tag);
        module = &canvas.CreateChild("Module").AddComponent<TransmissionModuleUI>();
        audio = &canvas.CreateChild("Audio");
        // The lambda reads the fixture's audio member when a source is asked for, which ties it to
        // this fixture. TearDown therefore has to reset the links before the fixture is gone.
        Tools::Audio::WwiseEventLinks::SetDefaultObjectSources([this] { return audio; }, nullptr);
        // Building the widgets may already have posted sounds, so the recorder is emptied before a
        // test starts to count.
        Engine::SoundEngine::Recorder()->Clear();

        std::vector<ExpeditionSituation> situations;
        // A single final situation is enough here: the tests hand their own situations to the
        // module and do not play the expedition.
        situations.emplace_back("", ExpeditionSituationType::Final);
        model = std::make_unique<ExpeditionModel>(3, Tools::SeededRandomizer(5), "artefact", 0);
        model->InitializeSituations(std::move(situations));
        leader = TestSupport::MakeOfficer({OfficerSkill::Hack, OfficerSkill::Fight}, 10.0f, leaderDefinition);
        progress = std::make_unique<ExpeditionProgress>(leader, *model);
    }
    // The progress goes first because it was built on the model, and the scene goes before the
    // shipped run it was made over. The resets in between clear state shared by the process, such
    // as the platform override and the speed-up, which the next test would otherwise inherit.
    void TearDown() override {
        progress.reset();
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::Tweens::Reset();
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        Tools::PlatformOverride::Reset();
        UI::TimeManager::Reset();
        shipped.reset();
        EngineFixture::TearDown();
    }

    // Turns seconds into whole frames. The added half rounds to the nearest frame, because 0.3 s
    // divided by the frame time may come out just under 18 and would then be cut to 17.
    void Seconds(float _seconds) {
        StepFrames(static_cast<int>(_seconds / INDICATOR_FRAME + 0.5f), INDICATOR_FRAME);
    }
    // The recorder keeps event ids and not names, so the name is turned into its id before
    // counting.
    int Posted(std::string_view _event) const {
        const auto& posted = Engine::SoundEngine::Recorder()->Posted();
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [&](const Engine::PostedSoundEvent& _p) {
                return _p.eventId == Engine::SoundEngine::IdFromName(_event);
            }));
    }
    // The background's alpha, the other skills' alpha.
    std::pair<float, float> Details() const {
        return {indicator->BackgroundAlpha(), indicator->OtherSkillsAlpha()};
    }

    std::unique_ptr<Velmora::TestSupport::ShippedRun> shipped;
    std::vector<Engine::Subscription> systems;
    // These raw pointers lead into the scene's objects and must not be used once TearDown has
    // reset the scene.
    ExpeditionIndicatorOfficerUI* indicator = nullptr;
    InfoPanels::OfficerSkillsGrid* grid = nullptr;
    InfoPanels::InjuredTagUi* tag = nullptr;
    TransmissionModuleUI* module = nullptr;
    Engine::GameObject* audio = nullptr;
    std::unique_ptr<ExpeditionModel> model;
    std::shared_ptr<Fight::OfficerDefinition> leaderDefinition;
    std::shared_ptr<PlayerStatus::OfficerState> leader;
    // Declared after the model it was built on, so that it is also destroyed before it.
    std::unique_ptr<ExpeditionProgress> progress;
};

// The pointer's hover and the pad's hold both light the background to a quarter and fade the other
// skills in, with the light's click once per showing; un-hovering puts both away again.
TEST_F(LeaderIndicatorTest, HoverAndThePadShowTheDetailsAndUnhoveringHidesThem) {
    indicator->AttachTo(leader, model.get(), true);
    EXPECT_EQ(grid->AttachedObject(), leader) << "the other skills are the leader's";
    Seconds(0.5f);
    // The comparison is exact, without a tolerance: attaching alone must not start a fade.
    EXPECT_EQ(Details(), std::make_pair(0.0f, 0.0f));
    EXPECT_FALSE(indicator->DetailsShown());

    // The pad's round runs on the same attached indicator, so it also proves that un-hovering
    // leaves a state from which the details can be shown again.
    for (bool byPad : {false, true}) {
        SCOPED_TRACE(byPad ? "pad" : "pointer");
        // Without this the pad's round would count the pointer's click as well and find 2.
        Engine::SoundEngine::Recorder()->Clear();
        if (byPad)
            indicator->ShowDetailsFromInput();
        else
            leader->SetHovered(true);
        // Three frames, a moment at which the fade has begun but cannot be finished; this tells a
        // fade from a jump to the final alpha.
        Seconds(0.05f);
        EXPECT_GT(Details().first, 0.0f) << "fading in";
        EXPECT_LT(Details().first, ExpeditionIndicatorOfficerUI::HOVERED_BACKGROUND_ALPHA);
        Seconds(0.5f);
        EXPECT_NEAR(Details().first, 0.25f, 1e-3f);
        EXPECT_NEAR(Details().second, 1.0f, 1e-3f);
        EXPECT_TRUE(indicator->DetailsShown());
        // Shown again while shown: no second click.
        indicator->ShowDetailsFromInput();
        Seconds(0.5f);
        // One click has to cover both requests of this round, the first showing and the repeated
        // one.
        EXPECT_EQ(Posted("UI_Toggle_Light"), 1);

        indicator->SetUnHovered();
        // In the pointer's round the hover was set on the officer itself, so the indicator has to
        // clear it there and not only put its own details away.
        EXPECT_FALSE(leader->Hovered());
        Seconds(0.5f);
        EXPECT_NEAR(Details().first, 0.0f, 1e-3f);
        EXPECT_NEAR(Details().second, 0.0f, 1e-3f);
        EXPECT_FALSE(indicator->DetailsShown());
    }
}

// Where no pointer hovers (a console), a press on an indicator that selects nothing shows its
// details; on a desktop the press leaves them to the pointer.
TEST_F(LeaderIndicatorTest, APressShowsTheDetailsOnlyWhereNoPointerHovers) {
    for (const char* platform : {"pg:desktop", "pg:consoles"}) {
        SCOPED_TRACE(platform);
        // The override is in place before the leader is attached and the press is made, so both
        // run under the platform being tested.
        Tools::PlatformOverride::ApplyOverrideText(platform);
        indicator->AttachTo(leader, model.get(), true);
        indicator->HighLight(false);
        Seconds(0.5f);
        const bool console = std::string_view(platform) == "pg:consoles";
        // On the console the press makes the officer hovered, and the details follow from that, as
        // they do with a pointer.
        EXPECT_EQ(leader->Hovered(), console);
        EXPECT_EQ(indicator->DetailsShown(), console);
        EXPECT_FALSE(leader->Selected()) << "the vitals' indicator is not selectable";
        // The desktop round leaves nothing to undo, but the console round has the officer hovered
        // and its details lit.
        indicator->SetUnHovered();
        Seconds(0.5f);
    }
}

// The injured tag shows exactly while the officer is hurt, on the indicator and on a skill grid of
// the officer alike.
TEST_F(LeaderIndicatorTest, TheInjuredTagFollowsTheOfficersHealth) {
    // SetUp hangs the audio object under the canvas, so the card's grid is created on the canvas;
    // the audio object itself is only the fallback.
    InfoPanels::OfficerSkillsGrid& cardGrid = InfoPanels::OfficerSkillsGrid::Create(
        audio->Parent() != nullptr ? *audio->Parent() : *audio, "CardGrid", {0, 200}, 22);
    ASSERT_NE(cardGrid.injuredTag, nullptr);
    indicator->AttachTo(leader, model.get(), true);
    cardGrid.AttachTo(leader);
    StepFrames(1, INDICATOR_FRAME);
    EXPECT_FALSE(tag->gameObject().ActiveSelf());
    EXPECT_FALSE(cardGrid.injuredTag->gameObject().ActiveSelf());

    leader->DealDamages(10);
    ASSERT_TRUE(leader->Damaged());
    // Only the indicator is told to refresh. The card's grid gets no call after the damage, so its
    // tag can change only if the grid watches the officer.
    indicator->Refresh();
    StepFrames(1, INDICATOR_FRAME);
    EXPECT_TRUE(tag->gameObject().ActiveSelf());
    EXPECT_TRUE(cardGrid.injuredTag->gameObject().ActiveSelf()) << "the grid follows the hurt on its own";

    // The tag is still lit from the damage above, so the null officer really has to switch it off,
    // and it does so without a frame passing.
    tag->UpdateHealthStatus(nullptr);
    EXPECT_FALSE(tag->gameObject().ActiveSelf()) << "no officer, no tag";
}

// The module's displays come on one after the other, 0.3 s apart, and show what each message sets:
// searching while it opens, the team talking on a good signal at a safe stop and at victory,
// silence on interference elsewhere.
TEST_F(LeaderIndicatorTest, TheTransmissionDisplaysComeOnInTurnAndFollowTheSignal) {
    using Signal = TransmissionModuleUI::SignalState;
    using Wave = TransmissionModuleUI::AudioWaveState;
    int displayed = 0;
    Engine::Subscription done =
        module->OnTransmissionModuleDisplayed.Subscribe([&displayed] { ++displayed; });
    module->Show(*progress);
    EXPECT_FALSE(module->SignalQualityDisplayShown());
    EXPECT_EQ(module->SignalQuality(), Signal::Neutral);
    EXPECT_EQ(module->AudioWave(), Wave::Searching);
    EXPECT_EQ(module->Indicator(), Signal::Neutral);
    // One row for each 0.3 s: the signal quality is lit at 0.3 s, the audio wave at 0.6 s and the
    // signal indicator at 0.9 s, with the earlier ones staying on.
    const std::vector<std::vector<bool>> steps = {
        {true, false, false}, {true, true, false}, {true, true, true}};
    for (const std::vector<bool>& lit : steps) {
        Seconds(0.3f);
        EXPECT_EQ((std::vector<bool>{module->SignalQualityDisplayShown(), module->AudioWaveDisplayShown(),
                                     module->SignalIndicatorDisplayShown()}),
                  lit);
    }
    // The extra second leaves room for the event after the last display, and for a second one,
    // which would make the count 2.
    Seconds(1.0f);
    EXPECT_EQ(displayed, 1);

    struct MessageCase {
        const char* name;
        bool safeStop, final;
        Signal signal;
        Wave wave;
    };
    for (const MessageCase& c : {MessageCase{"safe stop", true, false, Signal::Positive, Wave::Talking},
                                 MessageCase{"no safe stop", false, false, Signal::Negative, Wave::Silence},
                                 MessageCase{"victory", false, true, Signal::Positive, Wave::Talking}}) {
        SCOPED_TRACE(c.name);
        // Showing the module again puts the signal back to neutral and the wave to searching, so
        // each case has to set its own state and cannot pass on what the case before left.
        module->Show(*progress);
        if (c.final) {
            module->FinalSignal();
        } else {
            // Both situations are artefacts, so the safe stop flag is the only thing that
            // separates talking from silence.
            ExpeditionSituation situation("", ExpeditionSituationType::Artefact);
            situation.SetSafeStop(c.safeStop);
            module->RefreshSignalFromSituation(situation);
        }
        EXPECT_EQ(module->SignalQuality(), c.signal);
        EXPECT_EQ(module->Indicator(), c.signal);
        EXPECT_EQ(module->AudioWave(), c.wave);
    }
    module->Hide();
    EXPECT_FALSE(module->SignalQualityDisplayShown()) << "a hidden module lights nothing";
}

// A lost signal puts the buttons of a safe stop away, collapses the window and types its dots
// after the fixed "searching" words, one every 0.8 s, starting again once all are out.
TEST_F(LeaderIndicatorTest, ASearchingSignalTypesItsDotsOverAndOverWithTheButtonsAway) {
    using Signal = TransmissionModuleUI::SignalState;
    module->Show(*progress);
    // A safe stop is what brings the buttons up. The assertion below makes sure they were there,
    // or finding them gone later would prove nothing.
    ExpeditionSituation stop("", ExpeditionSituationType::Artefact);
    stop.SetSafeStop(true);
    module->RefreshSignalFromSituation(stop);
    ASSERT_TRUE(module->ButtonZoneShown());
    module->SearchingSignal();
    EXPECT_FALSE(module->Expanded());
    EXPECT_FALSE(module->ButtonZoneShown());
    EXPECT_EQ(module->SignalQuality(), Signal::Neutral);
    EXPECT_EQ(module->Indicator(), Signal::Neutral);
    EXPECT_EQ(module->AudioWave(), TransmissionModuleUI::AudioWaveState::Searching);
    // The words are looked up just as the module's text is expected to be, so the test does not
    // depend on their wording.
    const std::string words =
        Tools::Internationalization::i18n::t("velx.expedition.transmissionModule.content.searching");
    // Moments taken between two letters, clear of the frame steps' rounding.
    float elapsed = 0.0f;
    // The leading space counts as a letter, so a round has four letters of 0.8 s and lasts 3.2 s.
    // At 2.8 s the third dot is out; at 3.6 s the next round has typed its space; at 4.4 s its
    // first dot follows.
    for (const auto& [seconds, typed] : std::vector<std::pair<float, std::string>>{
             {0.0f, ""}, {0.4f, " "}, {1.2f, " ."}, {2.8f, " ..."}, {3.6f, " "}, {4.4f, " ."}}) {
        SCOPED_TRACE(seconds);
        // The table holds times since the start, so only the difference is stepped: from 1.2 s to
        // 2.8 s that is 1.6 s, or 96 frames.
        Seconds(seconds - elapsed);
        elapsed = seconds;
        EXPECT_EQ(module->TypedText(), words + typed);
    }
    int continued = 0;
    Engine::Subscription onContinue = module->OnContinueExpedition.Subscribe([&continued] { ++continued; });
    // The handler is called directly, past any button state, so the module itself has to ignore
    // the click while the buttons are away.
    module->ContinueButtonClick();
    EXPECT_EQ(continued, 0) << "the put-away continue button answers no more";
}

}  // namespace
}  // namespace Velmora::Expedition
