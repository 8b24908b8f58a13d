#include "8_program/app/FightSceneFixture.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/LayoutCheck.h"
#include "1_foundation/engine/LayoutReport.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextLegibility.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FinalExplosionViz.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// The moments of a fight a player has to see, each drawn a few frames after it happens in a
// generated fight of the shipped content: a squadron's launch, a squadron's wreck, a shield bursting
// and a battleship's modules blowing up at its death.
class FightMomentsShotTest : public FightSceneViewsTest {
protected:
    void SetUp() override {
        FightSceneViewsTest::SetUp();
        wiring = EnterFight();
        ASSERT_NE(wiring, nullptr);
        Fight::Battlefield::SetNormalSpeed();
        battlefield = Fight::Battlefield::Instance();
        ours = dynamic_cast<Fight::BattleshipStateForFight*>(battlefield->PlayerBattleship().get());
        theirs = dynamic_cast<Fight::BattleshipStateForFight*>(battlefield->EnemyBattleship().get());
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr);
    }

    // A squadron of `_definition` launched from the first squadron dock of `_side`, once it stands
    // on its cell.
    std::shared_ptr<Fight::DeployableSquadron> Launch(Fight::BattleshipStateForFight& _side,
                                                      std::string_view _definition) {
        PlayerStatus::BattleshipState& state = _side.BattleshipState();
        EXPECT_FALSE(state.SquadronDocks().empty());
        if (state.SquadronDocks().empty()) return nullptr;
        state.AddSquadronState(*GameConfig::GetDefinition<Fight::SquadronDefinition>(
                                   DatabaseType::Squadrons, std::string(_definition)),
                               false, -1, Engine::Guid());
        auto squadron =
            std::dynamic_pointer_cast<Fight::DeployableSquadron>(state.DeployableSquadrons()->back());
        auto dock = std::dynamic_pointer_cast<Fight::Dock>(state.SquadronDocks()[0]);
        EXPECT_NE(squadron, nullptr);
        EXPECT_NE(dock, nullptr);
        if (squadron == nullptr || dock == nullptr) return nullptr;
        dock->StartDeploying(std::static_pointer_cast<Fight::AbstractDeployable>(squadron), true, true);
        for (int i = 0; i < 300 && (squadron->Unit() == nullptr || squadron->Unit()->MainCell() == nullptr);
             ++i)
            StepFrames(1);
        EXPECT_NE(squadron->Unit(), nullptr);
        return squadron;
    }

    // Pauses the fight and lets the pause banner fade in: the battlefield's effects stand still.
    void PauseAndSettle() {
        Fight::Battlefield::Pause(true);
        StepFrames(24);
    }

    // The frame drawn now against its reference (VELMORA_UPDATE_SCREENSHOTS=1 writes it anew), with
    // legible texts and a clean layout.
    void ExpectFrameLooksAsDesigned(const std::string& _reference) {
        Engine::RenderComponents::Register();
        Engine::SoftwareRenderBackend backend(1280, 720);
        Engine::RenderPass pass(backend);
        pass.Render();
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), _reference);
        Engine::Testing::ExpectCleanLayoutReport(Engine::CheckLayout(pass.LastFrame()), _reference, {});
        Engine::Testing::ExpectMatchesReference(
            backend.Target(), std::filesystem::path(VELMORA_TEST_DATA_DIR) / _reference, 0.005);
    }

    FightScreen::FightSceneViews* wiring = nullptr;
    Fight::Battlefield* battlefield = nullptr;
    Fight::BattleshipStateForFight* ours = nullptr;
    Fight::BattleshipStateForFight* theirs = nullptr;
};

TEST_F(FightMomentsShotTest, ALaunchedSquadronAppearsOnItsCell) {
    const auto squadron = Launch(*ours, "fighter-mk1");
    ASSERT_NE(squadron, nullptr);
    StepFrames(10);
    PauseAndSettle();
    ExpectFrameLooksAsDesigned("FightLaunch.png");
}

TEST_F(FightMomentsShotTest, AWreckedSquadronLeavesItsWreckAndDebris) {
    const auto squadron = Launch(*theirs, "fighter-mk1");
    ASSERT_NE(squadron, nullptr);
    StepFrames(30);
    squadron->Unit()->InstaKill();
    StepFrames(10);
    PauseAndSettle();
    ExpectFrameLooksAsDesigned("FightSquadronWreck.png");
}

// A hull part's own shield and the battleship's shield bar, both broken in the same frame: the
// part's ring bursts on the battlefield and the bar's blast plays on the enemy's top view.
TEST_F(FightMomentsShotTest, AShieldBurstsWhenItBreaks) {
    PlayerStatus::BattleshipLife& life = *theirs->BattleshipState().BattleshipLife();
    life.AddLifeBar(30.0f);
    life.SetShieldRegen(30.0f);
    Fight::HcoBattleshipPart& part = *theirs->BattleshipParts().front();
    part.SetMaxShield(20.0f);
    part.SetCurrentShield(20.0f);
    StepFrames(40);
    ASSERT_TRUE(part.PopShield());
    ASSERT_TRUE(theirs->TakeDamages(35.0f, nullptr));
    ASSERT_TRUE(life.LastDestroyedBarWasShield());
    StepFrames(8);
    PauseAndSettle();
    ExpectFrameLooksAsDesigned("FightShieldBurst.png");
}

TEST_F(FightMomentsShotTest, ADyingBattleshipsModulesBlowUpOneByOne) {
    theirs->TakeDamages(theirs->GetTotalLife() + 1.0f, nullptr);
    StepFrames(30);
    ExpectFrameLooksAsDesigned("FightBattleshipDeath.png");
}

// Once its hull parts have blown up, the wreck's last blast at its middle: the flash cooling, the
// shock wave and the debris flying out.
TEST_F(FightMomentsShotTest, ADestroyedBattleshipsFinalExplosionFollowsItsModules) {
    theirs->TakeDamages(theirs->GetTotalLife() + 1.0f, nullptr);
    StepFrames(76);
    std::vector<Fight::FinalExplosionViz*> finals;
    wiring->Hub()->HcoHolder().GetComponentsInChildren(finals, false);
    ASSERT_EQ(finals.size(), 1u);
    ASSERT_TRUE(finals[0]->HasStarted());
    ExpectFrameLooksAsDesigned("FightFinalExplosion.png");
}

// The player's battleship with three hull bars, the two outer ones broken and the last one low:
// the critical hull label stands clear of the bars and of the figures rising from the hits.
TEST_F(FightMomentsShotTest, TheCriticalHullLabelStandsClearOfSeveralBrokenBars) {
    PlayerStatus::BattleshipLife& life = *ours->BattleshipState().BattleshipLife();
    // A Normal run's battleship starts with three bars; any it lacks are added, and all are made
    // small so that a hit of 30 breaks one.
    while (life.GetHullPartCount() < 3) life.AddLifeBar(30.0f);
    life.SetMaxLifeToAllHullPart(30.0f);
    StepFrames(20);
    ASSERT_EQ(life.GetHullPartCount(), 3);
    ASSERT_TRUE(ours->TakeDamages(30.0f, nullptr));
    StepFrames(4);
    ASSERT_TRUE(ours->TakeDamages(30.0f, nullptr));
    StepFrames(4);
    ASSERT_FALSE(ours->TakeDamages(life.GetHullPartMaxLife(0) * 0.8f, nullptr));
    ASSERT_EQ(life.GetLastNonBrokenHullPartIndex(), 0);
    ASSERT_TRUE(life.IsLowLife());
    StepFrames(6);
    PauseAndSettle();
    ExpectFrameLooksAsDesigned("FightHullCriticalSeveralBars.png");
}

// Hovering a hull part names its room beside it and opens no unit card: the card has nothing to
// say about a part (it used to open empty, in the enemy's colour, away from the part).
TEST_F(FightMomentsShotTest, HoveringAnEnemyHullPartOpensNoEmptyCard) {
    StepFrames(30);
    Fight::HexCell& cell = *theirs->BattleshipParts().front()->MainCell();
    const Engine::Vector3 at =
        wiring->SpaceCamera()->WorldToScreenPoint(wiring->Grid()->GetCellUIFromCell(&cell)->Position());
    Point({at.x, at.y});
    StepFrames(8);
    ASSERT_TRUE(theirs->BattleshipParts().front()->Hovered());
    InfoPanels::UnitInfoPopupUI* popup = nullptr;
    Engine::Scene* fightScene = Fight::FightController::Instance()->gameObject().GetScene();
    for (std::size_t i = 0; fightScene != nullptr && i < fightScene->RootCount(); ++i) {
        Engine::GameObject* root = fightScene->GetRoot(i);
        if (root->Name() != "FightCanvas") continue;
        if (Engine::GameObject* found = root->FindChild("MovableUnitInfoPopup"))
            popup = found->GetComponent<InfoPanels::UnitInfoPopupUI>();
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->Shown());
    EXPECT_FALSE(popup->IsLinkedTo(*theirs->BattleshipParts().front()));
}

}  // namespace
}  // namespace Velmora::App::Testing
