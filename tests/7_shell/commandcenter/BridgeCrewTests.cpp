/*
 * Runs the bridge's crew inside a started run: a hub scene with the view and controller, a
 * separate crew object, and the roster of officer figures that the crew makes. The tests change
 * officers, the battleship or the player's chosen hero, then read the result from the figures, the
 * connector or a dialog view. Most follow the same path: officer state raises an event, the roster
 * reacts, and the figure at the same index shows it. Effects and views that need time are moved on
 * by stepping frames. The last two tests try each officer definition as a figure and compare a
 * rendered bridge with a stored picture.
 */
#include "HubTestSupport.h"

#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/DialogChoiceCondition.h"
#include "1_foundation/definitions/DialogChoiceConditionType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "6_screens/events/view/DialogViewConnector.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/events/view/IllustratedDialogView.h"
#include "6_screens/events/view/SpeakerPortrait.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// The hub of a new run with the bridge's crew standing: three officers, two of them generated
// from one definition.
class BridgeCrewTest : public Testing::HubRunFixture {
protected:
    // Component types are registered before the run starts and before a scene adds them. A failed
    // ASSERT here ends the set-up, and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Engine::AnimationComponents::Register();
        Dialogs::EventsViewComponents::Register();
        BridgeCrew::Register();
        Fight::FightSideFactory::Register();
        // The officer card's tier badges have no template in the content yet.
        logCapture.Allow("scenes/prefabs/tier-icon-");
        StartRun();
        GameState::SetCurrentScene(SceneName::Exploration, false);
        // The crew of the test: one story officer and two generated from the same definition.
        battleship = BattleshipWithCrew(2);
        ASSERT_NE(battleship, nullptr);
        // The argument 2 counts the generated officers; with the story officer the list holds
        // three. The tests rely on this order: index 0 is the story officer, 1 and 2 are the
        // generated ones.
        ASSERT_EQ(battleship->Officers().size(), 3u);

        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
        view = &hubObject.AddComponent<CommandCenterView>();
        hub = &hubObject.AddComponent<CommandCenterController>();
        // The crew stands on an object of its own, apart from the view and the controller, so a
        // test can destroy and rebuild it while the hub stays.
        crew = &scene.CreateGameObject("BridgeCrew").AddComponent<BridgeCrew>();
        // The roster is read after two frames, once the crew has had time to set itself up. All
        // the tests take their figures from this pointer.
        StepFrames(2);
        roster = crew->Characters();
        ASSERT_NE(roster, nullptr);
    }
    // Undoes the set-up in reverse: the run ends while the engine is still up, then the engine
    // fixture closes.
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }
    // The index is the officer's place in the battleship's list. The figure is looked up anew on
    // each call, so a test that changes the list sees the roster as it now stands.
    CommandCenterOfficerVizPrefab& Figure(std::size_t _index) {
        CommandCenterOfficerVizPrefab* figure = roster->GetOfficerVizAt(_index);
        EXPECT_NE(figure, nullptr);
        return *figure;
    }

    // The battleship is shared with the run, while the raw pointers below refer to components that
    // belong to their scene objects and must not be deleted here.
    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    CommandCenterView* view = nullptr;
    CommandCenterController* hub = nullptr;
    BridgeCrew* crew = nullptr;
    AllCharactersController* roster = nullptr;
};

// Figures stand 0.35 apart, so the three start at x = 0, 0.35 and 0.70. With the pirate mutator
// the whole line moves left by one step, to -0.35, 0 and 0.35.
TEST_F(BridgeCrewTest, TheCrewLinesUpOnceAndShiftsWithThePirateMutator) {
    ASSERT_EQ(roster->CharacterCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        CommandCenterOfficerVizPrefab& figure = Figure(i);
        EXPECT_EQ(figure.gameObject().Name(), "Officer : " + battleship->Officers()[i]->Id());
        EXPECT_NEAR(figure.transform().LocalPosition().x, 0.35f * static_cast<float>(i), 1e-5f);
        ASSERT_NE(figure.CharacterVisual(), nullptr) << i;
        EXPECT_TRUE(figure.CharacterVisual()->Initialized());
        EXPECT_NE(figure.Bubble(), nullptr);
    }

    // Another change of the list with the same officers makes nothing new and keeps one
    // subscription per officer: one hover raises one hovered event.
    int added = 0, hovered = 0;
    // Subscribing after the set-up leaves the three first additions out of the count. The counters
    // are declared before the handles, so they outlive the subscriptions that write to them.
    auto a = roster->OnCharacterAdded.Subscribe([&](CommandCenterOfficerVizPrefab*) { ++added; });
    auto b = roster->OnCharacterHovered.Subscribe([&](CommandCenterOfficerVizPrefab*) { ++hovered; });
    battleship->AddAuxiliarySystem(PlayerStatus::AuxiliarySystemType::MutatorPirate);
    // Raised twice with an unchanged list, so a roster that rebuilt its figures or subscribed
    // again on each change would show up in the counts below.
    battleship->OnOfficerListChanged.Raise(*battleship);
    battleship->OnOfficerListChanged.Raise(*battleship);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(roster->CharacterCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(Figure(i).transform().LocalPosition().x, 0.35f * static_cast<float>(i) - 0.35f, 1e-5f);
    battleship->Officers()[1]->SetHovered(true);
    EXPECT_EQ(hovered, 1);
    EXPECT_EQ(roster->HoveredCharacter(), &Figure(1));
}

// The broken bridge takes the officers' figures off it and shows its broken look instead; no tint
// mends it. A crew that stands up on a bridge already broken (a continued run) is off it too.
TEST_F(BridgeCrewTest, TheBrokenBridgeTakesTheOfficersFiguresOffIt) {
    Engine::GameObject* bridge = view->BridgeObject();
    ASSERT_NE(bridge, nullptr);
    Engine::GameObject* broken = bridge->FindChild("BrokenCC");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(roster->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(broken->ActiveSelf());
    // The count is kept from before the break; it is compared with the hidden roster and later
    // with the one a new crew makes.
    const std::size_t figures = roster->CharacterCount();

    view->BrokeCommandCenter();
    EXPECT_FALSE(roster->gameObject().ActiveSelf());
    EXPECT_TRUE(broken->ActiveSelf());
    view->LightenCommandCenter({});
    // Thirty frames give the tint time to run, so a figure switched back on during or after it
    // would be noticed.
    StepFrames(30);
    EXPECT_FALSE(roster->gameObject().ActiveSelf());
    // The figures are kept, only off the bridge.
    EXPECT_EQ(roster->CharacterCount(), figures);

    // The old crew goes at once, not at a frame's end, so the new one finds a view that is already
    // broken and no other crew. From here the old roster pointer serves just for an address
    // comparison.
    Engine::EngineObject::DestroyImmediate(crew->gameObject());
    BridgeCrew& next = Engine::SceneManager::CreateScene("CrewAgain")
                           .CreateGameObject("BridgeCrew")
                           .AddComponent<BridgeCrew>();
    StepFrames(2);
    ASSERT_NE(next.Characters(), nullptr);
    EXPECT_NE(next.Characters(), roster);
    EXPECT_EQ(next.Characters()->CharacterCount(), figures);
    EXPECT_FALSE(next.Characters()->gameObject().ActiveSelf());
}

// Every figure's dialog view gets the bridge's one connector; a figure whose bubble goes takes the
// connector drawn toward it out of sight, and hiding an undrawn connector changes nothing.
TEST_F(BridgeCrewTest, EveryFigureHasTheBridgesConnectorAndHidesItWithItsBubble) {
    // One connector is shared by all figures, so what one figure draws or hides is visible through
    // this single pointer.
    Dialogs::DialogViewConnector* connector = roster->officerDialogViewConnector.Get();
    ASSERT_NE(connector, nullptr);
    for (std::size_t i = 0; i < roster->CharacterCount(); ++i)
        EXPECT_EQ(Figure(i).dialogViewConnector.Get(), connector) << i;

    // Nothing has been drawn yet, so the point list must stay empty; hiding must not put the
    // off-screen point into it.
    Figure(1).Hide(true);
    EXPECT_TRUE(connector->Points().empty());

    // The figure is shown and given two frames before its bubble is used as the connector's
    // target. InitConnector sets the ends, and DisplayConnector then fills in the five points.
    Figure(0).Show();
    StepFrames(2);
    ASSERT_NE(Figure(0).Bubble(), nullptr);
    connector->InitConnector(*Figure(0).Bubble(), Dialogs::AnchorPositionInScreen::Left, 0.0f);
    connector->DisplayConnector();
    ASSERT_EQ(connector->Points().size(), 5u);
    Figure(0).Hide(false);
    // A hidden connector is not emptied: its five points become a single one at (-99999, -99999),
    // far outside the screen. An empty list therefore means it was never drawn.
    ASSERT_EQ(connector->Points().size(), 1u);
    EXPECT_EQ(connector->Points()[0].x, -99999.0f);
    EXPECT_EQ(connector->Points()[0].y, -99999.0f);
}

// Both generated officers come from one definition, so the key of that definition alone could not
// tell which of them speaks.
TEST_F(BridgeCrewTest, SpeakerKeysKeepGeneratedOfficersApart) {
    const std::string story = Figure(0).Key();
    const std::string first = Figure(1).Key();
    const std::string second = Figure(2).Key();
    EXPECT_EQ(story, "VELX.DEFINITION.OFFICER.MARA-VOSS");
    const auto* firstDef = battleship->Officers()[1]->GetDefinition();
    const auto* secondDef = battleship->Officers()[2]->GetDefinition();
    // The qualified call skips the figure's override and gives the plain key, to which the
    // override adds a bar and the seed. With a plain key K and seeds 11 and 12, the keys would be
    // K|11 and K|12.
    EXPECT_EQ(first, Figure(1).DialogView::Key() + "|" + std::to_string(firstDef->GenericSeed()));
    EXPECT_EQ(second, Figure(2).DialogView::Key() + "|" + std::to_string(secondDef->GenericSeed()));
    EXPECT_NE(first, second);
}

// The event count goes 1 for figure 0, stays 1 on the repeat, becomes 2 for figure 2 and 3 for
// null. Clearing the selection through the setter is thus an event too, with a null figure.
TEST_F(BridgeCrewTest, OneHoveredAndOneSelectedFigureFollowTheOfficers) {
    int selectedEvents = 0;
    CommandCenterOfficerVizPrefab* lastSelected = nullptr;
    auto a = roster->OnCharacterSelected.Subscribe([&](CommandCenterOfficerVizPrefab* _figure) {
        ++selectedEvents;
        lastSelected = _figure;
    });
    roster->SetSelectedCharacter(&Figure(0));
    EXPECT_EQ(selectedEvents, 1);
    EXPECT_TRUE(battleship->Officers()[0]->Selected());
    roster->SetSelectedCharacter(&Figure(0));  // already selected: nothing
    EXPECT_EQ(selectedEvents, 1);
    roster->SetSelectedCharacter(&Figure(2));
    EXPECT_EQ(selectedEvents, 2);
    // Selecting another figure also clears the flag on the officer selected before, so the
    // officers' own state never shows two selected.
    EXPECT_FALSE(battleship->Officers()[0]->Selected());
    EXPECT_EQ(lastSelected, &Figure(2));
    roster->SetSelectedCharacter(nullptr);
    EXPECT_EQ(selectedEvents, 3);
    EXPECT_EQ(lastSelected, nullptr);
    EXPECT_FALSE(battleship->Officers()[2]->Selected());

    // Un-hovering any officer clears the hovered figure.
    battleship->Officers()[0]->SetHovered(true);
    EXPECT_EQ(roster->HoveredCharacter(), &Figure(0));
    // Officer 1 is hovered and then left, while the test never un-hovers officer 0. The roster
    // ends with null and does not fall back to figure 0.
    battleship->Officers()[1]->SetHovered(false);
    battleship->Officers()[1]->SetHovered(true);
    battleship->Officers()[1]->SetHovered(false);
    EXPECT_EQ(roster->HoveredCharacter(), nullptr);

    // Disabling selection ends the selection silently.
    roster->SetSelectedCharacter(&Figure(1));
    // The count is taken after figure 1 is selected, so that selection's own event does not hide
    // one raised by disabling.
    const int before = selectedEvents;
    roster->DisableOfficerSelection();
    EXPECT_EQ(selectedEvents, before);
    EXPECT_EQ(roster->SelectedCharacter(), nullptr);
    EXPECT_FALSE(battleship->Officers()[1]->Selected());
}

TEST_F(BridgeCrewTest, TheHeroSpeaksFromItsFigureUnlessItIsTheOfficerAway) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    ASSERT_NE(player, nullptr);
    // Starts as true so that the false expected below must have been written by the call.
    bool away = true;
    EXPECT_EQ(crew->SelectHeroForDialog(away), nullptr);  // no hero chosen yet
    player->SelectHeroForDialog(battleship->Officers()[1]);
    EXPECT_EQ(crew->SelectHeroForDialog(away), &Figure(1));
    EXPECT_FALSE(away);
    EXPECT_EQ(crew->HeroDefinition(), battleship->Officers()[1]->GetDefinition());

    // The hero leaves: at black its figure is gone, and "HERO" speaks in the default view.
    bool gone = false;
    // The callback reports the end of the whole effect, not the moment of black. The hero is gone
    // from the bridge after 100 steps of 0.02 s, and the callback is checked after 150 more, at 5
    // s.
    ASSERT_TRUE(crew->PlayOfficerEffect("hero-away", [&] { gone = true; }));
    StepFrames(100, 0.02f);  // 2 s: black
    EXPECT_FALSE(Figure(1).OfficerVisualShown());
    EXPECT_TRUE(Figure(0).OfficerVisualShown());
    // Null has two meanings: no hero is chosen, or the hero is away. The flag tells them apart,
    // and here it must turn true.
    EXPECT_EQ(crew->SelectHeroForDialog(away), nullptr);
    EXPECT_TRUE(away);
    StepFrames(150, 0.02f);
    EXPECT_TRUE(gone);

    // The dialog's end brings it back.
    crew->ForceOfficerReturn();
    // The return takes time as well, so 5 s pass before the figure is checked. The view's count of
    // officers away must also be back at zero, or the officer would still be held as absent.
    StepFrames(250, 0.02f);
    EXPECT_TRUE(Figure(1).OfficerVisualShown());
    EXPECT_EQ(view->OfficersAwayCount(), 0u);
}

// A choice that asks for a skill makes the officer who has it the hero: "HERO" then speaks from
// that officer's figure.
TEST_F(BridgeCrewTest, ASkillChoiceMakesItsOfficerTheHeroOfTheDialog) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    ASSERT_NE(player, nullptr);
    // No hero is chosen beforehand, so the one found afterwards comes from the condition. Officer
    // 0 is the one here with the skill.
    crew->SelectOfficerFromCondition(
        Dialogs::DialogChoiceCondition(Dialogs::DialogChoiceConditionType::Skill, {"Piloting"}));
    EXPECT_EQ(player->SelectedHero(), battleship->Officers()[0]);
    bool away = true;
    EXPECT_EQ(crew->SelectHeroForDialog(away), &Figure(0));
    EXPECT_FALSE(away);
}

// The dialog's own view shows the hero speaking from away as a still of its figure, mirrored and
// standing 35 above the portrait's bottom; an NPC speaking next gets a picture again.
TEST_F(BridgeCrewTest, TheHeroSpeakingFromAwayIsAStillOfItsFigureInTheDialogsView) {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    ASSERT_NE(player, nullptr);
    // The hero is chosen before the line is set, because the speaker name in the line does not say
    // which officer is meant.
    player->SelectHeroForDialog(battleship->Officers()[2]);
    Engine::Scene& dialogScene = Engine::SceneManager::CreateScene("DialogView");
    auto& dialog = dialogScene.CreateGameObject("Dialog").AddComponent<Dialogs::DialogController>();
    auto& dialogView =
        dialogScene.CreateGameObject("DialogView").AddComponent<Dialogs::IllustratedDialogView>();
    dialogView.SetController(&dialog);
    StepFrames(1);
    Dialogs::DialogModelTextInfo line;
    line.speaker = "HEROAWAY";
    line.rawText = "Shuttle to bridge.";
    line.formattedText = line.rawText;
    // The whole line counts as displayed, 18 characters here, so the view has no partly written
    // text to deal with.
    line.displayedCharactersCount = static_cast<int>(line.rawText.size());
    dialogView.SetText(line, true);
    EXPECT_EQ(dialogView.PreviousSpeakerDef(), battleship->Officers()[2]->GetDefinition());
    Engine::GameObject* still = dialogView.OfficerFigure();
    ASSERT_NE(still, nullptr);
    const auto& rect = static_cast<const Engine::RectTransform&>(still->transform());
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y,
                    Dialogs::IllustratedDialogView::OFFICER_AWAY_YPOSITION_FROM_BOTTOM);
    EXPECT_LT(rect.LocalScale().x, 0.0f);
    // Mirroring flips the sign of x and keeps its size equal to y: a y scale of 0.5 goes with an x
    // scale of -0.5, so the figure is not stretched.
    EXPECT_FLOAT_EQ(rect.LocalScale().x, -rect.LocalScale().y);
    std::vector<Engine::SkeletalAnimation*> animations;
    still->GetComponentsInChildren<Engine::SkeletalAnimation>(animations, true);
    ASSERT_FALSE(animations.empty());
    // A time scale of zero stops each skeleton in its pose, which is what makes the figure a
    // still.
    for (const Engine::SkeletalAnimation* animation : animations) EXPECT_EQ(animation->TimeScale(), 0.0f);
    EXPECT_TRUE(dialogView.CurrentPicture().empty());
    // The picture is kept under the figure's key, without the generated officer's seed.
    dialog.selectedOfficerBubble = Engine::ObjectHandle<Dialogs::DialogView>(Figure(2));
    // The hero's speaker name resolves through the selected bubble to its plain key, without the
    // bar and seed. For other speakers just the ending is cut: PIRATE.MALEAWAY becomes
    // PIRATE.MALE.
    EXPECT_EQ(dialogView.CleanSpeakerKey("HEROAWAY"), "_GENERIC-OFFICER");
    EXPECT_EQ(dialogView.CleanSpeakerKey("PIRATE.MALEAWAY"), "PIRATE.MALE");

    line.speaker = "EMPIRE.MALE.OFFICER";
    dialogView.SetText(line, true);
    // The next speaker must clear both the figure and the remembered definition, or the officer
    // would remain beside the NPC's picture.
    EXPECT_EQ(dialogView.OfficerFigure(), nullptr);
    EXPECT_EQ(dialogView.PreviousSpeakerDef(), nullptr);
    EXPECT_FALSE(dialogView.CurrentPicture().empty());
}

TEST_F(BridgeCrewTest, EveryOfficerDefinitionStandsAsAFigureThatIdlesTalksAndHasAGimmick) {
    const auto* officers = GameConfig::GetDatabase<Fight::OfficerDatabase>(DatabaseType::Officers);
    ASSERT_NE(officers, nullptr);
    Engine::GameObject& holder = Engine::SceneManager::CreateScene("Figures").CreateGameObject("Holder");
    holder.UseTransform<Engine::RectTransform>();
    for (const auto& definition : officers->Entries()) {
        SCOPED_TRACE(definition->Id());
        // A procedural definition is a pattern for officers, so one is generated from it with a
        // fixed seed, which keeps the run repeatable. Other definitions are shown as they are.
        std::shared_ptr<Fight::OfficerDefinition> officer =
            definition->IsProcedural() ? definition->CreateRandomOfficerDefinition(11) : nullptr;
        // May refer into the generated officer, so that pointer has to live until the end of the
        // loop's pass.
        const Fight::OfficerDefinition& shown = officer ? *officer : *definition;
        CharacterBehaviour* figure = shown.InstantiateInCanvas(holder.transform());
        ASSERT_NE(figure, nullptr);
        figure->Init(true);
        EXPECT_TRUE(figure->HasGimmick());
        EXPECT_NE(figure->TalkingAnchor(), nullptr);
        for (const char* animation : {"Idle", "Talk", "alert"})
            EXPECT_TRUE(figure->TryPlayAnimation(animation, false)) << animation;
    }
}

// The bridge with its three officers at rest, the first speaking in its bubble.
TEST_F(BridgeCrewTest, TheBridgeWithThreeOfficersAndASpeakingBubbleLooksAsDesigned) {
    auto& camera = Engine::SceneManager::CreateScene("Cameras")
                       .CreateGameObject("Camera")
                       .AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    // A solid fill gives the pixels that nothing covers a known colour in the comparison.
    camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    view->LightenCommandCenter({});
    Dialogs::DialogModelTextInfo line;
    // The line carries the figure's own key as its speaker, matching the figure that shows it.
    line.speaker = Figure(0).Key();
    line.rawText = "Helm answers. The relay is two jumps out.";
    line.formattedText = line.rawText;
    line.displayedCharactersCount = static_cast<int>(line.rawText.size());
    Figure(0).SetText(line, true);
    Figure(0).Show();
    // A fixed number of frames brings the idle animations and the bubble to the same moment on
    // each run; another count could change the picture.
    StepFrames(40);
    // Drawing in software at a fixed size keeps the result independent of the machine's graphics
    // card and window.
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    Engine::Testing::ExpectMatchesReference(
        backend.Target(), std::filesystem::path(VELMORA_TEST_DATA_DIR) / "BridgeCrew.png", 0.002);
}

}  // namespace
}  // namespace Velmora::CommandCenter
