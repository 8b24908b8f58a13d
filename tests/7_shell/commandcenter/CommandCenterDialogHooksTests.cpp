#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterMusic.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/SurrenderPanel.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"
#include "1_foundation/ui/CinemaMode.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/rendering/MaterialSwitcher.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/navigation/view/StarMapHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Link = Tools::Audio::WwiseEventLinkNames;

// The music of a dialog's start, first rule that applies: a boss before or after its fight (the
// chapter's final sector apart), then a story dialog by its "music" tag, then the system's alert.
TEST(CommandCenterMusicTest, TheStartOfADialogChoosesItsMoodByTheFirstRuleThatApplies) {
    using Facts = CommandCenterMusic::MusicFacts;
    // boss, fight was generated, final sector, story, hostile system, "music" tag
    struct MoodRow {
        Facts facts;
        Link expected;
    };
    const MoodRow rows[] = {
        {{true, true, true, false, false, ""}, Link::MusicMood_Event_Story_Solemn_Calm},
        {{true, true, false, false, false, ""}, Link::Mus_Battle_Boss_Victory},
        {{true, false, true, false, false, ""}, Link::Mus_Battle_Boss_Story_PreFight},
        {{true, false, false, true, false, "solemn-calm"}, Link::Mus_Battle_Boss_PreFight},
        {{false, false, false, true, false, ""}, Link::MusicMood_Event_Story_Plot},
        {{false, false, false, true, false, "solemn-calm"}, Link::MusicMood_Event_Story_Solemn_Calm},
        {{false, false, false, true, false, "solemn-intense"}, Link::MusicMood_Event_Story_Solemn_Intense},
        {{false, false, false, true, false, "lullaby"}, Link::MusicMood_Event_Story_Plot},
        {{false, false, false, true, true, ""}, Link::MusicMood_Event_Story_Plot},
        {{false, true, false, false, true, ""}, Link::CommandCenterMusicHostile},
        {{false, false, true, false, false, ""}, Link::CommandCenterMusicNormal},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(CommandCenterMusic::MusicMoodAtStart(rows[i].facts), rows[i].expected);
    }
}

// The hub of a new run past the story's opening, with the bridge's view and a letterbox, and no
// root scene.
class CommandCenterDialogHooksTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
        GameState::SetCurrentScene(SceneName::Exploration, false);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
        view = &hubObject.AddComponent<CommandCenterView>();
        hub = &hubObject.AddComponent<CommandCenterController>();
        cinema = &scene.CreateGameObject("Cinema").AddComponent<UI::CinemaMode>();
        cinema->activationDuration = 0.2f;
        StepFrames(2);
        ASSERT_EQ(hub->CinemaModeController(), cinema);
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }

    CommandCenterView* view = nullptr;
    CommandCenterController* hub = nullptr;
    UI::CinemaMode* cinema = nullptr;
};

// The broken bridge is the run's: the dialog that breaks it marks the run (which the save then
// writes), and the hub of a run so marked, as a continued run brings it back, comes up broken
// with its glass deaf to the tints.
TEST_F(CommandCenterDialogHooksTest, TheRunKeepsItsBrokenBridgeForTheNextHub) {
    EXPECT_FALSE(game.Run().commandCenterBroken);
    hub->DialogHooks().StartDialogWithSpecials(DialogTagged("broken-bridge", {"special=brokencc"}),
                                               "broken-bridge", false, {});
    EXPECT_TRUE(game.Run().commandCenterBroken);
    Engine::EngineObject::DestroyImmediate(view->gameObject());
    StepFrames(2);
    ASSERT_EQ(CommandCenterView::Instance(), nullptr);

    Engine::GameObject& hubObject =
        Engine::SceneManager::CreateScene("CommandCenterAgain").CreateGameObject("Hub");
    CommandCenterView& next = hubObject.AddComponent<CommandCenterView>();
    hubObject.AddComponent<CommandCenterController>();
    StepFrames(2);
    EXPECT_EQ(next.State(), GlassState::broken);
    next.LightenCommandCenter({});
    StepFrames(30);
    EXPECT_EQ(next.State(), GlassState::broken);
    EXPECT_EQ(next.GlassColor(), (Engine::Color{0.1f, 0.0f, 0.0f, 1.0f}));
}

// What a dialog's tags do before it starts or resumes: whether it begins at once, after the
// letterbox is in, or not at all (it leaves for its cutscene), and the bridge's look.
TEST_F(CommandCenterDialogHooksTest, ADialogsTagsDecideHowItBeginsAndHowTheBridgeLooks) {
    struct ModeRow {
        const char* id;
        std::vector<std::string> tags;
        bool willEnd;
        bool startsAtOnce;
        bool startsAfterLetterbox;
        GlassState glass;
        SceneName scene;
    };
    const ModeRow rows[] = {
        {"plain-event", {}, false, true, false, GlassState::clearingOrCleared, SceneName::Exploration},
        {"boss-warlord", {"boss"}, false, true, false, GlassState::tintingOrTinted, SceneName::Exploration},
        {"automated-battleship-boss",
         {"boss"},
         false,
         true,
         false,
         GlassState::clearingOrCleared,
         SceneName::Exploration},
        {"story-event",
         {"special=story"},
         false,
         false,
         true,
         GlassState::clearingOrCleared,
         SceneName::Exploration},
        {"story-closing-line",
         {"special=story"},
         true,
         true,
         false,
         GlassState::clearingOrCleared,
         SceneName::Exploration},
        {"jail-scene",
         {"scene=cs002-jail"},
         false,
         false,
         false,
         GlassState::clearingOrCleared,
         SceneName::CS002_Jail},
        // Broken, the glass stays so: this row comes last.
        {"broken-bridge",
         {"special=brokencc"},
         false,
         true,
         false,
         GlassState::broken,
         SceneName::Exploration},
    };
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(row.id);
        GameState::SetCurrentScene(SceneName::Exploration, false);
        game.Run().CutsceneDialogId.clear();
        if (view->State() != GlassState::broken) {
            view->LightenCommandCenter({});
            StepFrames(30);
        }
        if (cinema->IsActivated()) cinema->DeactivateCinemaMode(false);
        StepFrames(30);
        int started = 0;
        const Dialogs::DialogDefinition dialog = DialogTagged(row.id, row.tags);
        hub->DialogHooks().StartDialogWithSpecials(dialog, row.id, row.willEnd, [&started] { ++started; });
        EXPECT_EQ(started, row.startsAtOnce ? 1 : 0);
        StepFrames(30);
        EXPECT_EQ(started, row.startsAtOnce || row.startsAfterLetterbox ? 1 : 0);
        EXPECT_EQ(cinema->IsActivated(), row.startsAfterLetterbox);
        EXPECT_EQ(view->State(), row.glass);
        EXPECT_EQ(GameState::MainScene(), row.scene);
        EXPECT_EQ(game.Run().CutsceneDialogId, row.scene == SceneName::CS002_Jail ? row.id : "");
    }

    // A story dialog resumed while the letterbox is already in begins at once, without a second
    // activation.
    GameState::SetCurrentScene(SceneName::Exploration, false);
    game.Run().CutsceneDialogId.clear();
    cinema->ActivateCinemaMode(false);
    StepFrames(30);
    ASSERT_TRUE(cinema->IsActivated());
    int activations = 0;
    const Engine::Subscription counted =
        cinema->OnCinemaModeActivated.Subscribe([&activations] { ++activations; });
    int started = 0;
    hub->DialogHooks().StartDialogWithSpecials(DialogTagged("story-again", {"special=story"}), "story-again",
                                               false, [&started] { ++started; });
    EXPECT_EQ(started, 1);
    StepFrames(30);
    EXPECT_EQ(activations, 0);

    // A scene tag that names no scene is reported; the dialog then begins as any other.
    logCapture.Expect("The Scene tag nowhere doesn't exist");
    hub->DialogHooks().StartDialogWithSpecials(DialogTagged("lost-scene", {"scene=nowhere"}), "lost-scene",
                                               false, [&started] { ++started; });
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(game.Run().CutsceneDialogId.empty());
}

// The hologram pod wears its boss look from the start of a boss dialog to its end; other dialogs
// leave it as it is.
TEST_F(CommandCenterDialogHooksTest, ABossDialogGivesTheHoloPodItsBossLookUntilItEnds) {
    Engine::GameObject& pod = hub->gameObject().GetScene()->CreateGameObject("HoloPod");
    pod.UseTransform<Engine::RectTransform>();
    auto& image = pod.AddComponent<Engine::UIImage>();
    auto& holo = pod.AddComponent<Rendering::MaterialSwitcher>();
    hub->holoMaterialSwitchers.emplace_back(&holo);
    holo.ResetMaterial();
    struct LookRow {
        const char* id;
        std::vector<std::string> tags;
        Engine::Color whileRunning;
    };
    const LookRow rows[] = {
        {"poi-quiet-orbit", {}, holo.holoPodDefaultColor},
        {"boss-warlord", {"boss"}, holo.holoPodBossColor},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(row.id);
        hub->DialogHooks().StartDialogWithSpecials(DialogTagged(row.id, row.tags), row.id, false, [] {});
        EXPECT_EQ(image.color, row.whileRunning);
        hub->DialogHooks().OnDialogEndedCb();
        EXPECT_EQ(image.color, holo.holoPodDefaultColor);
        StepFrames(30);
    }
}

// The end of a boss dialog after its fight keeps the victory music until the next move between
// points; any other end restores the bridge's music.
TEST_F(CommandCenterDialogHooksTest, TheEndOfABossDialogAfterItsFightKeepsTheVictoryMusicUntilTheNextMove) {
    Outcomes::OutcomeResult fight;
    fight.Add(Outcomes::OutcomeItemType::Fight, 1);
    hub->DialogHooks().OnDialogOutcomeGeneratedCb(fight);
    ASSERT_TRUE(hub->DialogHooks().FightWasGenerated());
    const Dialogs::DialogDefinition boss = DialogTagged("boss-warlord", {"boss"});
    EXPECT_EQ(hub->Music().SelectAppropriateMusicMoodAtStart(boss), Link::Mus_Battle_Boss_Victory);
    EXPECT_EQ(hub->Music().SelectAppropriateMusicMoodAtEnd(boss), Link::Mus_Battle_Boss_Victory);
    EXPECT_TRUE(hub->Music().ShouldResetMusicAtMove());
    const Dialogs::DialogDefinition plain = DialogTagged("plain-event", {});
    EXPECT_EQ(hub->Music().SelectAppropriateMusicMoodAtEnd(plain), Link::CommandCenterMusicNormal);
    EXPECT_FALSE(hub->Music().ShouldResetMusicAtMove());
    EXPECT_EQ(
        hub->Music().GetStoryMusicFromTag(DialogTagged("story", {"special=story", "music=solemn-intense"})),
        Link::MusicMood_Event_Story_Solemn_Intense);
}

// The fight's surrender offer goes to the hub's panel; the fight hears the answer once, when the
// panel has hidden.
TEST_F(CommandCenterDialogHooksTest, TheFightsSurrenderOfferIsAnsweredOnceThroughTheHubsPanel) {
    SurrenderPanel* panel = hub->SurrenderPanelUI();
    ASSERT_NE(panel, nullptr);
    Outcomes::OutcomeResult terms;
    terms.Add(Outcomes::OutcomeItemType::Scrap, 20);
    std::vector<bool> answers;
    hub->GetFightMode().ShowSurrenderPanel("Surrender offered", "They give up.", terms,
                                           [&answers](bool _accepted) { answers.push_back(_accepted); });
    StepFrames(40);
    EXPECT_TRUE(panel->HasBeenShown());
    EXPECT_FALSE(panel->IsEffectivelyHidden());
    panel->OnConfirmClicked();
    EXPECT_TRUE(answers.empty());
    StepFrames(40);
    EXPECT_EQ(answers, std::vector<bool>{true});
    panel->Hide(0.0f);
    StepFrames(40);
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace Velmora::CommandCenter
