/*
 * Follows the reinforcement warning from a wave being queued to its squadrons standing on the
 * grid. A test adds a wave to the battlefield's reinforcement manager, steps time, and reads what
 * the attached widget shows: countdown, gauge, names and a mark on each entry cell. Sounds are
 * read back from the sound engine's recorder and danger notifications are counted through a
 * subscription. The widget only knows the manager it was attached to, so tests that replace the
 * battlefield must attach it again if it is to show the new waves.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/SquadronReinforcementViz.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/AutoBlink.h"
#include "1_foundation/ui/ColorBlinker.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/fight/flow/PendingReinforcement.h"
#include "5_kit/widgets/WidgetKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::Fight {

using Widgets::WidgetKit;
namespace {

class SquadronReinforcementVizTest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        StartFight();
        Engine::GameObject& canvas = Engine::SceneManager::CreateScene("Hud").CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        widget = &SquadronReinforcementViz::Create(WidgetKit::Fill(canvas, "Hud"), hub->HcoHolder());
        audio = &canvas.CreateChild("Audio");
        Tools::Audio::WwiseEventLinks::SetDefaultObjectSources([this] { return audio; }, nullptr);
        // Sounds posted while the fight was being set up are dropped, so Warnings counts from
        // zero.
        Engine::SoundEngine::Recorder()->Clear();
        notifications = battlefield->OnNotificationRequired.Subscribe([this](NotificationType _type) {
            if (_type == NotificationType::IncomingDanger) ++dangerNotifications;
        });
        // Attached last, once the audio source and the notification counter are in place, so
        // nothing the widget triggers goes unrecorded.
        widget->AttachTo(&battlefield->ReinforcementManager());
    }
    // The subscription goes first, while the battlefield it listens to still stands. The sound
    // links, sound engine and blink state are reset through their classes and would otherwise
    // carry over into the next test.
    void TearDown() override {
        notifications.Reset();
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        UI::AutoBlink<Engine::Graphic>::ResetGroups();
        UI::ColorBlinker::Reset();
        FightViewTest::TearDown();
    }

    // Queues a wave in the manager of the current battlefield, using the fixture's battlefield and
    // grid pointers, so both must be renewed after a battlefield is replaced. The local shared
    // pointer ends with the call, so the returned reference is good only while another owner, such
    // as the manager, keeps the wave.
    PendingReinforcement& AddWave(float _arriveIn, std::vector<SquadronConfiguration> _slots) {
        auto wave = std::make_shared<PendingReinforcement>(_arriveIn, std::move(_slots));
        battlefield->ReinforcementManager().Add(wave, *grid, battlefield->Randomizer());
        return *wave;
    }
    // Counts the recorded posts of the one warning sound, by event id, since the recorder was last
    // cleared.
    int Warnings() const {
        const auto& posted = Engine::SoundEngine::Recorder()->Posted();
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [](const Engine::PostedSoundEvent& _p) {
                return _p.eventId == Engine::SoundEngine::IdFromName("Fight_Boss_Super_Weapon_Timeout");
            }));
    }
    std::string Timer() const { return widget->timerText.Get()->Text(); }

    SquadronReinforcementViz* widget = nullptr;
    Engine::GameObject* audio = nullptr;
    Engine::Subscription notifications;
    int dangerNotifications = 0;
};

TEST_F(SquadronReinforcementVizTest,
       AWaveShowsFromTwentySecondsWithItsRolledSquadronsCountdownWarningAndMarks) {
    // Two slots choose among three equally weighted squadrons and the third is fixed and patched.
    // The result is random, so the test later reads the names from the wave and does not assume
    // them.
    const std::vector<SquadronConfigurationData> choices = {
        {"fighter-mk1", 1.0f, false}, {"drone-mk1", 1.0f, false}, {"frigate-mk1", 1.0f, false}};
    AddWave(25.0f, {SquadronConfiguration(choices, Coords(9, 3), {}),
                    SquadronConfiguration(choices, Coords(9, 5), {}),
                    SquadronConfiguration(Coords(10, 4), "fighter-mk1", true)});
    // With nearly 25 s left the wave is outside the 20 s window, so the widget must show nothing
    // at all.
    StepFrames(1);
    EXPECT_EQ(widget->DisplayedReinforcement(), nullptr);
    EXPECT_FALSE(widget->ContentActive());
    EXPECT_EQ(widget->ActiveMarkerCount(), 0);

    StepSeconds(5.1f);  // 19.9 s left
    ASSERT_NE(widget->DisplayedReinforcement(), nullptr);
    EXPECT_TRUE(widget->ContentActive());
    EXPECT_NEAR(widget->GaugeValue(), 1.0f, 0.01f);
    EXPECT_EQ(Timer(), "20");
    EXPECT_EQ(widget->numberText.Get()->Text(), "x3");
    // One mark on each entry cell, pulsing from nothing.
    ASSERT_EQ(widget->ActiveMarkerCount(), 3);
    const std::vector<SquadronConfiguration>& slots = widget->DisplayedReinforcement()->Reinforcements();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The indicator sits on a parent object, and it is the parent that is placed at the cell,
        // so the parent's position is compared.
        const Engine::Vector3 at =
            widget->CellIndicators()[i]->gameObject().Parent()->transform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, grid->GetCellAt(slots[i].squadronCoords)->Position().x);
        EXPECT_FLOAT_EQ(at.y, grid->GetCellAt(slots[i].squadronCoords)->Position().y);
        EXPECT_GE(widget->MarkerPulse(i), 0.0f);
    }
    // The names are those of the squadrons the fight froze in the wave.
    std::vector<std::string> rolled;
    for (const SquadronConfiguration& slot : slots) {
        // A slot that started with three choices must be down to one by now, otherwise the warning
        // could name a squadron other than the one that arrives.
        ASSERT_EQ(slot.squadronDatas.size(), 1u);
        rolled.push_back(slot.squadronDatas.front().GetDefinition()->I18nName());
    }
    const std::string patched =
        rolled[2] + " - " + Tools::Internationalization::i18n::t("velx.squadron.patched");
    // The short text leaves out that the third squadron is patched; only the longer info text says
    // so.
    EXPECT_EQ(widget->detailText.Get()->Text(), rolled[0] + "\n" + rolled[1] + "\n" + rolled[2]);
    EXPECT_EQ(widget->Info(), rolled[0] + "\n" + rolled[1] + "\n" + patched);
    EXPECT_NE(widget->Name().find("x3"), std::string::npos);

    // 5.1 s and 17.6 s of the 25 s are gone. 2.3 s rounds up to 03, and 2.3 out of about 20 s
    // leaves the gauge near 0.12. The title blinks and the sound has played once, but the danger
    // notification is not due yet.
    StepSeconds(17.6f);  // 2.3 s left
    EXPECT_EQ(Timer(), "03");
    EXPECT_LT(widget->GaugeValue(), 0.2f);
    EXPECT_TRUE(widget->IsTitleBlinking());
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(dangerNotifications, 0);

    StepSeconds(1.5f);  // 0.8 s left: every frame asks for the notification
    // The sound is tied to the wave and stays at one, while the notification is repeated from
    // frame to frame.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_GE(dangerNotifications, 10);

    // The cells are copied now because slots refers to data inside the wave, which need not
    // outlive its arrival.
    std::vector<Coords> cells;
    for (const SquadronConfiguration& slot : slots) cells.push_back(slot.squadronCoords);
    StepSeconds(1.0f);  // arrived
    EXPECT_EQ(widget->DisplayedReinforcement(), nullptr);
    EXPECT_EQ(Timer(), "00");
    EXPECT_EQ(widget->ActiveMarkerCount(), 0);
    std::vector<std::string> arrived;
    for (const Coords at : cells) {
        for (const auto& occupant : grid->GetCellAt(at)->Occupants()) {
            if (const auto* squadron = dynamic_cast<const HcoSquadron*>(occupant.get()))
                arrived.push_back(squadron->SquadronDef()->I18nName());
        }
    }
    // Sorting both lists compares the names without regard to order, while a squadron rolled twice
    // still has to arrive twice.
    std::sort(arrived.begin(), arrived.end());
    std::sort(rolled.begin(), rolled.end());
    EXPECT_EQ(arrived, rolled);
}

TEST_F(SquadronReinforcementVizTest, TheCountdownShowsWholeSecondsRoundedUpWithTwoDigits) {
    struct Case {
        float arriveIn;
        const char* text;
    };
    // Fractions go up and whole numbers stay: 9.5 gives 10, 10.0 gives 10 and not 11, and 0.4
    // still shows 01, so 00 is not seen before time is up.
    for (const Case c : {Case{19.2f, "20"}, Case{10.0f, "10"}, Case{9.5f, "10"}, Case{7.0f, "07"},
                         Case{2.3f, "03"}, Case{0.4f, "01"}}) {
        SCOPED_TRACE(c.arriveIn);
        // Each case gets a fresh battlefield, so the wave of the case before cannot be the one
        // shown. The widget lets go of the old manager before that battlefield is cleared, and is
        // attached to the new one afterwards.
        widget->AttachTo(nullptr);
        Battlefield::Clear();
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(13, 9, 0.5f);
        widget->AttachTo(&battlefield->ReinforcementManager());
        AddWave(c.arriveIn, {SquadronConfiguration(Coords(9, 3), "fighter-mk1", false)});
        // A frame of zero length refreshes the text without using up any of the countdown;
        // otherwise 10.0 could already have dropped below ten.
        StepFrames(1, 0.0f);
        EXPECT_EQ(Timer(), c.text);
    }
}

TEST_F(SquadronReinforcementVizTest, TheNextWaveOnTheSameCellsGetsAllItsMarksPulsingAndItsOwnWarning) {
    AddWave(4.0f, {SquadronConfiguration(Coords(9, 3), "fighter-mk1", false)});
    const PendingReinforcement& second =
        AddWave(8.0f, {SquadronConfiguration(Coords(9, 3), "drone-mk1", false),
                       SquadronConfiguration(Coords(9, 5), "drone-mk1", false)});
    // The first wave, due at 4 s, has come in, and the second has 3.9 s left. The one warning so
    // far is the first wave's, and the title must have stopped blinking. Cell (9, 3) is used by
    // both waves, so its mark has to serve again.
    StepSeconds(4.1f);
    ASSERT_EQ(widget->DisplayedReinforcement(), &second);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_FALSE(widget->IsTitleBlinking());
    ASSERT_EQ(widget->ActiveMarkerCount(), 2);
    const float pulse = widget->MarkerPulse(0);
    StepFrames(6);
    // The two marks together must exceed twice the first one's earlier value, so the pulse has to
    // have moved on after the change of wave.
    EXPECT_GT(widget->MarkerPulse(0) + widget->MarkerPulse(1), 2.0f * pulse);
    // Less than 2.4 s is left now, close enough for the second wave to blink and to play its own
    // warning.
    StepSeconds(1.5f);
    EXPECT_TRUE(widget->IsTitleBlinking());
    EXPECT_EQ(Warnings(), 2);
}

TEST_F(SquadronReinforcementVizTest, AWaveAlreadyDueWhenFirstShownLeavesItsGaugeEmptyAndSaysSo) {
    // The warning looks before the battlefield's step of the frame has let the wave in.
    hub->SetEnabled(false);
    // One report is expected although the widget is attached again and two frames follow.
    log.Expect("was first shown with no time left", 1);
    AddWave(0.0f, {SquadronConfiguration(Coords(9, 3), "fighter-mk1", false)});
    // Attaching again makes the widget look at the manager at once, so the wave is shown before
    // any frame has run.
    widget->AttachTo(&battlefield->ReinforcementManager());
    ASSERT_NE(widget->DisplayedReinforcement(), nullptr);
    StepFrames(1, 0.0f);
    StepFrames(1, 0.0f);
    // A wave with no time left gives the gauge no span to measure against; it must read exactly
    // zero.
    EXPECT_EQ(widget->GaugeValue(), 0.0f);
    EXPECT_EQ(Timer(), "00");
}

TEST_F(SquadronReinforcementVizTest, OnceItsBattlefieldIsGoneTheWarningReadsNothingOfIt) {
    AddWave(10.0f, {SquadronConfiguration(Coords(9, 3), "fighter-mk1", false)});
    StepFrames(1);
    ASSERT_NE(widget->DisplayedReinforcement(), nullptr);
    // The battlefield goes while the widget is still attached and showing a wave, so the widget
    // has to notice by itself and drop wave and marks.
    Battlefield::Clear();
    StepFrames(3);
    EXPECT_EQ(widget->DisplayedReinforcement(), nullptr);
    EXPECT_EQ(widget->ActiveMarkerCount(), 0);
    battlefield = &Battlefield::CreateInstance();
    grid = &battlefield->SetGrid(13, 9, 0.5f);
    // This wave is well inside the 20 s window, but the widget was never attached to the new
    // battlefield, so it must stay empty.
    AddWave(5.0f, {SquadronConfiguration(Coords(9, 3), "fighter-mk1", false)});
    StepFrames(2);
    EXPECT_EQ(widget->DisplayedReinforcement(), nullptr);
}

}  // namespace
}  // namespace Velmora::Fight
