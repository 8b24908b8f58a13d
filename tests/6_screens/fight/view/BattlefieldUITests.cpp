/*
 * Runs whole fights against the view hub and checks what it makes of them: speed control, one
 * visual for each unit, event subscriptions, the end of a fight and the units to outline. The
 * tests act on the battlefield model or the hub's input calls, step time by hand, and then read
 * the hub's state or the scene events it sent. A fight is set up in two stages, before and after
 * its battleships are built, and the hub subscribes to the model during them. The battlefield is a
 * replaceable single instance, so a test that goes on after a victory or defeat creates a new one
 * and has the hub set up again.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FinalExplosionViz.h"
#include "6_screens/fight/view/HcoBattleshipPartViz.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoViz.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/IconPaths.h"
#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Speed = Battlefield::FightSpeedModeType;

class BattlefieldUITest : public TestSupport::FightViewTest {};

// The player's admiral, reduced to its side.
class PlayerAdmiral : public AbstractAdmiralController {
public:
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }
};

// All cases share one hub and one battlefield, so what one leaves behind has to be undone before
// the next. The hold delay lies between the two lengths used: 0.2 s is too short to fast-forward
// and 0.5 s is enough.
TEST_F(BattlefieldUITest, SpeedControlsFollowTheFastForwardHoldAndThePauseToggle) {
    struct Case {
        const char* name;
        std::function<void()> act;
        Speed expected;
    };
    // Presses fast-forward and lets time pass without releasing. A case that wants the release
    // calls EndSpeedup itself.
    const auto hold = [this](float _seconds) {
        hub->StartSpeedup();
        StepSeconds(_seconds);
    };
    const Case cases[] = {
        {"a hold shorter than the delay changes nothing",
         [&] {
             hold(0.2f);
             hub->EndSpeedup();
         },
         Speed::Play},
        {"a longer hold fast-forwards", [&] { hold(0.5f); }, Speed::FastForward},
        {"releasing restores play",
         [&] {
             hold(0.5f);
             hub->EndSpeedup();
         },
         Speed::Play},
        {"releasing restores the pause the fast-forward began from",
         [&] {
             // The pause is set before the hold, so the release has to return to the mode found at
             // the start and not simply to play.
             Battlefield::Pause(false);
             hold(0.5f);
             hub->EndSpeedup();
         },
         Speed::Pause},
        {"a toggle in the frame of the release is ignored",
         [&] {
             hold(0.5f);
             hub->EndSpeedup();
             // No frame is stepped between release and toggle, so both fall in the same frame and
             // the toggle must not turn play into pause.
             hub->TogglePause();
         },
         Speed::Play},
        {"a toggle while fast-forward is held is ignored",
         [&] {
             hold(0.5f);
             hub->TogglePause();
         },
         Speed::FastForward},
        {"the toggle pauses", [&] { hub->TogglePause(); }, Speed::Pause},
        {"the toggle resumes",
         [&] {
             hub->TogglePause();
             // The frame puts the two toggles in different frames, as two separate key presses
             // would be.
             StepFrames(1);
             hub->TogglePause();
         },
         Speed::Play},
        {"no toggle while a tutorial is shown",
         [&] {
             hub->isTutorialVisible = [] { return true; };
             hub->TogglePause();
         },
         Speed::Play},
        {"a lesson over a held fast-forward stops the fight, and the hold cannot start it again under it",
         [&] {
             hub->StartSpeedup();
             StepSeconds(0.2f);
             // The predicate answers whether a lesson is on screen and the event announces it, and
             // the hub is given both. The press is 0.2 s old at this point, and the 0.5 s that
             // follow carry it past the delay without fast-forward starting.
             hub->isTutorialVisible = [] { return true; };
             CommandCenter::TutorialController::OnTutorialShowing().Raise();
             StepSeconds(0.5f);
         },
         Speed::Pause},
        {"a lesson over a fast-forward stops it, and the release under it leaves the fight stopped",
         [&] {
             hold(0.5f);
             hub->isTutorialVisible = [] { return true; };
             CommandCenter::TutorialController::OnTutorialShowing().Raise();
             // The release would normally bring back play, the mode before the hold. Under the
             // lesson it must leave the pause in place.
             hub->EndSpeedup();
             StepFrames(1);
         },
         Speed::Pause},
        {"no toggle while the game menu is open",
         [&] {
             hub->isGameMenuOpen = [] { return true; };
             hub->TogglePause();
         },
         Speed::Play},
        {"no toggle before the fight is in progress",
         [&] {
             // Takes the fight out of progress for this case alone; StartFight at the top of the
             // loop puts it back for the next one.
             Battlefield::ChangeState(Battlefield::FightState::Init);
             hub->TogglePause();
         },
         Speed::Play},
        {"no toggle while a bug report is open: it paused the fight",
         [&] {
             Platform::UserReportVelxSpecifics::OnBugReportOpened().Raise();
             hub->TogglePause();
         },
         Speed::Pause},
        {"closing a bug report leaves the fight paused",
         [&] {
             Platform::UserReportVelxSpecifics::OnBugReportOpened().Raise();
             Platform::UserReportVelxSpecifics::OnBugReportClosed().Raise();
         },
         Speed::Pause},
        {"no release while a bug report is open",
         [&] {
             hold(0.5f);
             // The report opens while fast-forward is held. Its pause has to survive the release,
             // which would otherwise restore play.
             hub->OnBugReportOpenedCb();
             hub->EndSpeedup();
         },
         Speed::Pause},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartFight();
        // The order of this reset matters. The lesson and menu answers are cleared first, then the
        // bug report is closed, because a release is refused while one is open. Closing leaves the
        // fight paused, so normal speed is set explicitly. The two frames then move past the
        // release, as a toggle in its frame would be ignored.
        hub->isTutorialVisible = nullptr;
        hub->isGameMenuOpen = nullptr;
        hub->OnBugReportClosedCb();
        hub->EndSpeedup();
        Battlefield::SetNormalSpeed();
        StepFrames(2);
        test.act();
        EXPECT_EQ(Battlefield::CurrentSpeedMode(), test.expected);
        // Some cases end with fast-forward still held, so the hold is let go here before the next
        // case begins.
        hub->EndSpeedup();
    }
}

TEST_F(BattlefieldUITest, EveryUnitGetsItsVisualWhenCreatedAndLosesItWhenRemoved) {
    // Four parts a side, each drawn by its part visual.
    EXPECT_EQ(hub->HcoVizCount(), 8);
    for (const auto& part : player->BattleshipParts()) {
        HcoViz* viz = hub->GetHcoVizFromHco(part.get());
        ASSERT_NE(viz, nullptr);
        // The visual must point back to the very unit it was looked up by, so the link is checked
        // in both directions.
        EXPECT_EQ(viz->Hco(), part);
        // A room's part names its room by its picture, never by a letter.
        const auto* partViz = dynamic_cast<HcoBattleshipPartViz*>(viz);
        ASSERT_NE(partViz, nullptr);
        EXPECT_EQ(partViz->RoomIcon(), IconPaths::Room(part->BattleshipRoom()));
    }
    // The asteroid is made by hand and placed on its cell before it is announced. The announcement
    // is what makes the hub create a visual for it.
    auto asteroid = std::make_shared<HcoAsteroidBig>();
    asteroid->SetPosition(*grid->GetCellAt(Coords(6, 4)));
    battlefield->HcoCreated(asteroid);
    ASSERT_NE(hub->GetHcoVizFromHco(asteroid.get()), nullptr);

    const auto first = AddSquadron({4, 5}, Team::player);
    const auto second = AddSquadron({8, 3}, Team::enemy);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(hub->SquadronVizCount(), 2);
    HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(first.get());
    ASSERT_NE(viz, nullptr);
    EXPECT_EQ(viz->Squadron(), first);
    // Asking for the visual of no squadron is allowed and gives none.
    EXPECT_EQ(hub->GetSquadronVizFromSquadron(nullptr), nullptr);
    EXPECT_EQ(hub->GetHcoVizFromHco(first.get()), nullptr) << "squadrons have squadron visuals only";

    StartFight();
    // Two ways out are covered: the squadron is killed, while the asteroid is moved straight to
    // its removal state. The test still holds both units, so their addresses remain valid keys for
    // the lookups that follow.
    first->InstaKill();
    asteroid->ChangeState(HcoState::beingRemoved);
    StepFrames(3);
    EXPECT_EQ(hub->GetSquadronVizFromSquadron(first.get()), nullptr);
    EXPECT_EQ(hub->GetHcoVizFromHco(asteroid.get()), nullptr);
    EXPECT_EQ(hub->SquadronVizCount(), 1);
    // The asteroid's visual was the ninth, so eight means that only the battleship parts are left.
    EXPECT_EQ(hub->HcoVizCount(), 8);
    // The squadron's visual went back to its pool, and the next squadron takes it again.
    EXPECT_EQ(hub->SquadronVizPool().FreeCount(), 1u);
    const auto third = AddSquadron({5, 5}, Team::player);
    // Three squadrons have been added by now but only two visuals were ever created, because the
    // third squadron reuses the one that was freed.
    EXPECT_EQ(hub->SquadronVizPool().CreatedCount(), 2);
    EXPECT_EQ(hub->GetSquadronVizFromSquadron(third.get()), viz);
    // The visual's last squadron died, so this also shows that a reused visual does not keep a
    // dead unit's unselectable state.
    EXPECT_TRUE(viz->IsSelectable());
}

TEST_F(BattlefieldUITest, AFightsSubscriptionsEndWithItAndTheNextFightMakesItsOwnOnce) {
    // Counts the hex cells that are lit in some blip phase. Cells without a widget are skipped.
    const auto blipping = [this] {
        int count = 0;
        for (const HexCellUI* widget : overlay->CellUIs()) {
            if (widget != nullptr && widget->CurrentBlipPhase() != HexCellUI::BlipPhase::None) ++count;
        }
        return count;
    };
    // The life of the first fight's battleship is kept so that it can be damaged after that fight
    // is over, when the hub should no longer listen to it.
    PlayerStatus::BattleshipLife& first = Life(*player);
    log.Expect("PlayerController instance was null !");
    StartFight();
    battlefield->TriggerPlayerVictory();
    StepFrames(2);
    EXPECT_EQ(hub->HcoVizCount(), 0) << "the cleared fight took its units' visuals with it";
    // A hull bar of the finished fight lost now lights nothing.
    first.DestroyHullPart();
    EXPECT_EQ(blipping(), 0);

    // The next fight, set up twice over: one subscription to each of its events.
    battlefield = &Battlefield::CreateInstance();
    // The new battlefield has no grid of its own yet, and the overlay still belongs to the old
    // one, so both are set before the hub is initialised.
    grid = &battlefield->SetGrid(13, 9, 0.5f);
    overlay->AttachTo(*grid);
    hub->InitBeforeFightBuilt();
    // The count is taken after the first setup and must be the same after the second. A setup that
    // only added handlers would raise it, and each new unit would then be handled twice.
    const std::size_t created = battlefield->OnHcoCreated.HandlerCount();
    hub->InitBeforeFightBuilt();
    EXPECT_EQ(battlefield->OnHcoCreated.HandlerCount(), created);
    player = AddBattleship(Team::player);
    enemy = AddBattleship(Team::enemy);
    // Measured once the battleship exists but before the hub's second stage, so handlers from
    // elsewhere are left out and the hub's share can be read as exactly one.
    const std::size_t withoutHub = Life(*player).OnHullPartDestroyed.HandlerCount();
    hub->InitAfterFightBuilt();
    hub->InitAfterFightBuilt();
    EXPECT_EQ(Life(*player).OnHullPartDestroyed.HandlerCount(), withoutHub + 1);
    // Four parts a side. If the repeated setup had made a visual for each part again, the count
    // would be 16.
    EXPECT_EQ(hub->HcoVizCount(), 8);
}

TEST_F(BattlefieldUITest, VictoryIsSentAtOnceAndDefeatOnlyOnceTheBlackScreenIsFullyShown) {
    log.Expect("PlayerController instance was null !");
    StartFight();
    // The fight counts as ended at once, but the scene event waits for the black screen. The steps
    // bracket its 4 s: nothing at 3.9 s, the event by 4.1 s.
    battlefield->TriggerPlayerDefeat();
    EXPECT_TRUE(hub->FightEnded());
    EXPECT_TRUE(sceneEvents.empty());
    StepSeconds(3.9f);
    EXPECT_TRUE(sceneEvents.empty()) << "the black screen takes 4 s";
    StepSeconds(0.2f);
    EXPECT_EQ(sceneEvents, std::vector<std::string>{"defeat"});

    // With a player controller the selection is cleared without a report, and a victory is sent at once.
    auto controller = std::make_shared<PlayerAdmiral>();
    hub->SetPlayerController(controller);
    int deselected = 0;
    hub->deselectPlayerSelection = [&] { ++deselected; };
    // The defeat of the first fight is still recorded, and the next check compares the whole list.
    sceneEvents.clear();
    battlefield = &Battlefield::CreateInstance();
    grid = &battlefield->SetGrid(13, 9, 0.5f);
    // Ties the hub to the new battlefield; the one it was listening to belonged to the finished
    // fight.
    hub->InitBeforeFightBuilt();
    StartFight();
    battlefield->TriggerPlayerVictory();
    // No time is stepped after the victory, so the event and the deselection must both have
    // happened inside the trigger.
    EXPECT_EQ(sceneEvents, std::vector<std::string>{"victory"});
    EXPECT_EQ(deselected, 1);
}

// The side that loses the fight takes its hull parts off the battlefield in the same frame; each
// blows up where it stood, one after the other, and the other side's parts stay as they are.
TEST_F(BattlefieldUITest, TheLosingSidesHullPartsBlowUpOneAfterTheOther) {
    struct Case {
        const char* name;
        bool victory;
    };
    for (const Case c : {Case{"victory", true}, Case{"defeat", false}}) {
        SCOPED_TRACE(c.name);
        log.Expect("PlayerController instance was null !");
        // The next fight, after the one the first case ended.
        if (Battlefield::Instance() == nullptr) BuildFight();
        StartFight();
        // The positions are copied before the fight is decided, because the losing parts leave the
        // battlefield in the same frame and could not be asked afterwards.
        std::vector<Engine::Vector3> losers;
        for (const auto& part : (c.victory ? enemy : player)->BattleshipParts())
            losers.push_back(part->Position());
        // Rings are pooled, so one that has finished may still hang under the holder. Only those
        // that are playing and not about to be destroyed count.
        const auto blasts = [this] {
            std::vector<EffectRingViz*> found;
            hub->HcoHolder().GetComponentsInChildren(found, false);
            std::erase_if(found, [](EffectRingViz* _ring) {
                return _ring->gameObject().IsBeingDestroyed() || !_ring->IsPlaying();
            });
            return found;
        };
        // A ring that waits its turn already counts as playing but has not started. Right after
        // the end all four of the losing side's rings are playing and one has started.
        const auto started = [&blasts] {
            int count = 0;
            for (EffectRingViz* ring : blasts()) count += ring->HasStarted() ? 1 : 0;
            return count;
        };
        if (c.victory) {
            battlefield->TriggerPlayerVictory();
        } else {
            battlefield->TriggerPlayerDefeat();
        }
        const std::vector<EffectRingViz*> playing = blasts();
        ASSERT_EQ(playing.size(), losers.size()) << "one blast a hull part of the losing side";
        for (EffectRingViz* ring : playing) {
            const Engine::Vector3 at = ring->transform().LocalPosition();
            EXPECT_TRUE(std::any_of(losers.begin(), losers.end(), [&at](Engine::Vector3 _part) {
                return std::abs(_part.x - at.x) < 0.01f && std::abs(_part.y - at.y) < 0.01f;
            })) << "a blast where a part of the losing side stood";
        }
        // The wreck's own last blast, one, at the middle of its parts, once they have all gone up.
        const auto finals = [this] {
            std::vector<FinalExplosionViz*> found;
            hub->HcoHolder().GetComponentsInChildren(found, false);
            std::erase_if(found, [](FinalExplosionViz* _f) { return _f->gameObject().IsBeingDestroyed(); });
            return found;
        };
        ASSERT_EQ(finals().size(), 1u);
        // The expected place is the plain average of the losing parts' positions, compared in x
        // and y only.
        Engine::Vector3 middle{};
        for (const Engine::Vector3& part : losers) middle = middle + part;
        middle = middle * (1.0f / static_cast<float>(losers.size()));
        EXPECT_NEAR(finals()[0]->transform().LocalPosition().x, middle.x, 0.01f);
        EXPECT_NEAR(finals()[0]->transform().LocalPosition().y, middle.y, 0.01f);
        EXPECT_FALSE(finals()[0]->HasStarted());
        EXPECT_EQ(started(), 1) << "the first part goes off at once";
        // From here the steps add up: the second blast by 0.2 s, all four by 0.5 s, the final
        // explosion by 1 s, and everything gone by 3 s. The final one must still be waiting at 0.2
        // s, while parts are left to go off.
        StepSeconds(0.2f);
        EXPECT_EQ(started(), 2) << "the next one a moment later";
        EXPECT_FALSE(finals()[0]->HasStarted());
        StepSeconds(0.3f);
        EXPECT_EQ(started(), static_cast<int>(losers.size()));
        StepSeconds(0.5f);
        ASSERT_EQ(finals().size(), 1u);
        EXPECT_TRUE(finals()[0]->HasStarted()) << "the last blast follows the parts'";
        StepSeconds(2.0f);
        EXPECT_TRUE(blasts().empty()) << "each blast goes back to its pool";
        EXPECT_TRUE(finals().empty()) << "the last blast ends by itself";
    }
}

TEST_F(BattlefieldUITest, OutlineQueriesListHoveredUnitsAndTheShipsOfTheirTargets) {
    auto asteroid = std::make_shared<HcoAsteroidBig>();
    asteroid->SetPosition(*grid->GetCellAt(Coords(6, 4)));
    battlefield->HcoCreated(asteroid);
    const auto ours = AddSquadron({4, 5}, Team::player);
    const auto theirs = AddSquadron({5, 5}, Team::enemy);
    // A part and an asteroid are hovered together so that the query has something to leave out.
    // The size is asserted first because the next check reads the first entry.
    player->BattleshipParts()[0]->SetHovered(true);
    asteroid->SetHovered(true);
    ASSERT_EQ(hub->HoveredOrSelectedHcoViz().size(), 1u) << "never a battleship part";
    EXPECT_EQ(hub->HoveredOrSelectedHcoViz()[0]->Hco(), asteroid);

    ours->SetHovered(true);
    const HcoSquadronViz* ourViz = hub->GetSquadronVizFromSquadron(ours.get());
    const HcoSquadronViz* theirViz = hub->GetSquadronVizFromSquadron(theirs.get());
    EXPECT_EQ(hub->SelectedAndHoveredSquadronShipViz(), ourViz->SquadronShipVizList());
    EXPECT_TRUE(hub->AttackedSquadronShipViz().empty()) << "no target yet";
    // The attacked ships come from the target of the hovered squadron. The enemy squadron itself
    // is not hovered, so its ships can appear only through this link.
    ours->SetEngagedTargetHco(theirs.get());
    EXPECT_EQ(hub->AttackedSquadronShipViz(), theirViz->SquadronShipVizList());
    // A target that is a battleship part contributes nothing.
    ours->SetEngagedTargetHco(enemy->BattleshipParts()[0].get());
    EXPECT_TRUE(hub->AttackedSquadronShipViz().empty());
    // The target was given as a raw pointer, so it is cleared and the squadron does not end the
    // test still aimed at the part.
    ours->SetEngagedTargetHco(nullptr);
}

}  // namespace
}  // namespace Velmora::Fight
