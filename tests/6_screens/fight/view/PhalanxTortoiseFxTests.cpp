/*
 * Checks the links drawn between neighbouring squadrons of a battleship under the phalanx mutator.
 * The formation rules decide who is partnered, a controller attached to a squadron switches on one
 * line per partner's direction, and a hit shared between partners triggers a pulse on the lines
 * between them. The first fixture attaches controllers by hand and steps the mutator, while the
 * second reads those that the squadron visuals carry and steps the whole battleship state. Either
 * way the rules need a few steps after a change before the links can be read. Two plain tests
 * cover the direction table and a single line.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/auxsys/PhalanxRules.h"
#include "6_screens/fight/view/PhalanxTortoiseFxController.h"
#include "6_screens/fight/view/PhalanxTortoiseFxLine.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using TestSupport::FightViewTest;

// A player battleship under the phalanx mutator, its formation rules running, and links attached to
// squadrons the way the squadron's formation effect carries them.
class PhalanxTortoiseFxTest : public FightViewTest {
protected:
    // The mutator is set before the players are initialised and the fight starts. Only the
    // player's battleship gets it, and the test of a unit without the mutator relies on the enemy
    // having none.
    void SetUp() override {
        FightViewTest::SetUp();
        player->BattleshipState().SetMutator("MutatorPhalanx", 0);
        player->InitForFight();
        enemy->InitForFight();
        StartFight();
    }

    // Frames of the fight; the battleship's HUD, which steps its state and so the formations, is
    // not in this scene, so the formations are stepped here.
    void Step(int _frames = 3) {
        // Each round runs a frame of the scene and then 1/60 s of the formation rules. Three
        // rounds are enough here for squadrons that stand still to settle into a formation.
        for (int i = 0; i < _frames; ++i) {
            StepFrames(1);
            player->BattleshipState().Mutator()->Update(1.0f / 60.0f);
        }
    }

    // Makes a controller on a new child of the hub and attaches it straight away, bypassing the
    // squadron's visual and the pool. The scene owns the controller, so the reference is good as
    // long as the holder lives.
    PhalanxTortoiseFxController& LinksOf(const std::shared_ptr<HcoSquadron>& _unit) {
        Engine::GameObject& holder = hub->gameObject().CreateChild("Holder");
        auto& controller = PhalanxTortoiseFxController::Create(holder);
        controller.AttachTo(_unit);
        return controller;
    }
};

// Odd rows sit half a cell further right than even ones, and y grows downwards, so the same offset
// means different neighbours. Going from (4,4) to (4,3) is top right, but from (4,5) to (4,4), the
// same step of one row up, is top left. Right and left don't depend on the row and are tried on
// the even row.
TEST(PhalanxTortoiseFxDirectionTest, NamesTheSixNeighboursOnEvenAndOddRows) {
    struct Case {
        Coords from;
        Coords to;
        HexNeighbour expected;
    };
    const Case cases[] = {
        {{4, 4}, {5, 4}, HexNeighbour::Right},       {{4, 4}, {3, 4}, HexNeighbour::Left},
        {{4, 4}, {4, 3}, HexNeighbour::TopRight},    {{4, 4}, {3, 3}, HexNeighbour::TopLeft},
        {{4, 4}, {4, 5}, HexNeighbour::BottomRight}, {{4, 4}, {3, 5}, HexNeighbour::BottomLeft},
        {{4, 5}, {5, 4}, HexNeighbour::TopRight},    {{4, 5}, {4, 4}, HexNeighbour::TopLeft},
        {{4, 5}, {5, 6}, HexNeighbour::BottomRight}, {{4, 5}, {4, 6}, HexNeighbour::BottomLeft},
    };
    for (const Case& test : cases) {
        // Names the pair in a failure message, since all the cases share one check.
        SCOPED_TRACE(std::to_string(test.from.x) + "," + std::to_string(test.from.y) + " -> " +
                     std::to_string(test.to.x) + "," + std::to_string(test.to.y));
        EXPECT_EQ(PhalanxTortoiseFxController::DirectionTo(test.from, test.to), test.expected);
    }
}

TEST_F(PhalanxTortoiseFxTest, LinksOnlyPartnersInFormationAndFollowThem) {
    const auto centre = AddSquadron({4, 4}, Team::player);
    const auto right = AddSquadron({5, 4}, Team::player);
    const auto left = AddSquadron({3, 4}, Team::player);
    // An enemy next door is never a partner.
    AddSquadron({4, 3}, Team::enemy);
    // The formation settles before the links are attached, so the controller has to pick up
    // partners that are already there. The changes further down test that it also follows partners
    // that come and go.
    Step();
    auto& links = LinksOf(centre);
    ASSERT_NE(links.Mutator(), nullptr);
    EXPECT_TRUE(links.IsLineActive(HexNeighbour::Right));
    EXPECT_TRUE(links.IsLineActive(HexNeighbour::Left));
    EXPECT_EQ(links.ActiveLineCount(), 2);

    // The left partner is destroyed: its link goes, the other stays.
    left->InstaKill();
    Step();
    EXPECT_FALSE(links.IsLineActive(HexNeighbour::Left));
    EXPECT_TRUE(links.IsLineActive(HexNeighbour::Right));

    // A newcomer below that settles joins the formation and gets its link.
    AddSquadron({4, 5}, Team::player);
    // From the even row 4, the cell (4,5) is the bottom right neighbour. The count stays at 2
    // because this link takes the place of the lost left one.
    Step();
    EXPECT_TRUE(links.IsLineActive(HexNeighbour::BottomRight));
    EXPECT_EQ(links.ActiveLineCount(), 2);

    // The right partner is destroyed too: only the newcomer stays linked.
    right->InstaKill();
    Step();
    EXPECT_EQ(links.ActiveLineCount(), 1);
}

TEST_F(PhalanxTortoiseFxTest, SharedHitPulsesTheLinkBetweenThePairOnly) {
    const auto hit = AddSquadron({4, 4}, Team::player);
    const auto support = AddSquadron({4, 5}, Team::player);
    const auto bystander = AddSquadron({6, 6}, Team::player);
    const auto bystanderPartner = AddSquadron({7, 6}, Team::player);
    // The shooter stands far from both pairs, so it doesn't disturb their formations.
    const auto shooter = AddSquadron({12, 0}, Team::enemy);
    Step();
    auto& hitLinks = LinksOf(hit);
    // Both ends of the pair get their own controller, since each squadron draws its own line
    // towards the other.
    auto& supportLinks = LinksOf(support);
    auto& otherLinks = LinksOf(bystander);
    Weapon& weapon = *shooter->SkirmishWeapon();
    const auto shot =
        std::make_shared<Projectile>(shooter, hit, weapon.Data(), 1.0f, weapon.weak_from_this());
    // The damage is applied directly with the projectile as its source, so the shot needs no
    // flight. The triggers are read right after it with no frame between, which means they must be
    // set during the call.
    hit->ForceReceiveDamages(4.0f, shot.get());

    // The same link seen from both ends: (4,4) to (4,5) is bottom right, and back from the odd row
    // it is top left.
    const PhalanxTortoiseFxLine* towardsSupport = hitLinks.Line(HexNeighbour::BottomRight);
    const PhalanxTortoiseFxLine* towardsHit = supportLinks.Line(HexNeighbour::TopLeft);
    ASSERT_NE(towardsSupport, nullptr);
    ASSERT_NE(towardsHit, nullptr);
    EXPECT_EQ(towardsSupport->LastTrigger(), PhalanxTortoiseFxLine::FEEDBACK_TRIGGER);
    EXPECT_EQ(towardsHit->LastTrigger(), PhalanxTortoiseFxLine::INVERSE_FEEDBACK_TRIGGER);
    // Each line has been triggered at least once according to the checks above, so a total of 2
    // means exactly once each.
    EXPECT_EQ(towardsSupport->TriggerCount() + towardsHit->TriggerCount(), 2);
    // The bystanders are in formation too and have a live line, so the zero shows that the pulse
    // keeps to the pair that was hit.
    EXPECT_EQ(otherLinks.Line(HexNeighbour::Right)->TriggerCount(), 0);
}

TEST_F(PhalanxTortoiseFxTest, LinksGoWhenTheFightIsCleaned) {
    const auto first = AddSquadron({4, 4}, Team::player);
    AddSquadron({5, 4}, Team::player);
    Step();
    auto& links = LinksOf(first);
    ASSERT_EQ(links.ActiveLineCount(), 1);
    // No step follows the cleaning, so the links must go during the call and not at a later
    // update.
    player->BattleshipState().Mutator()->CleanAfterFight(player);
    EXPECT_EQ(links.ActiveLineCount(), 0);
}

TEST_F(PhalanxTortoiseFxTest, AUnitWithoutTheMutatorIsReportedAndDrawsNoPulse) {
    // Attaching the controller reports the missing mutator, so the message has to be expected
    // before LinksOf is called.
    log.Expect("Unable to find MutatorPhalanx in PhalanxTortoiseFxController");
    const auto unit = AddSquadron({4, 4}, Team::enemy);
    auto& links = LinksOf(unit);
    EXPECT_EQ(links.Mutator(), nullptr);
    EXPECT_EQ(links.ActiveLineCount(), 0);
}

// The links as a fight draws them: the squadron visuals' formation effect carries them, and the
// battleship's state (stepped by its HUD in a real fight) runs the formation rules.
class PhalanxTortoiseLinksInFightTest : public PhalanxTortoiseFxTest {
protected:
    // Like Step, but it updates the whole battleship state, which runs the mutator as part of it.
    void Settle(int _frames = 3) {
        for (int i = 0; i < _frames; ++i) {
            StepFrames(1);
            player->BattleshipState().Update(1.0f / 60.0f);
        }
    }

    // The links the squadron's visual shows now, null when it shows none.
    const PhalanxTortoiseFxController* ShownLinks(const std::shared_ptr<HcoSquadron>& _unit) const {
        // The result is null in two cases: the squadron has no visual, or its visual carries no
        // links at the moment.
        const HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(_unit.get());
        return viz == nullptr ? nullptr
                              : viz->gameObject().GetComponentInChildren<PhalanxTortoiseFxController>();
    }

    // Counts zero when there is nothing to ask, so it also works for a partner that was destroyed
    // and may have lost its visual.
    int ActiveLinkCount(const std::shared_ptr<HcoSquadron>& _unit) const {
        const PhalanxTortoiseFxController* links = ShownLinks(_unit);
        return links == nullptr ? 0 : links->ActiveLineCount();
    }
};

TEST_F(PhalanxTortoiseLinksInFightTest, PartnersSettledSideBySideAreLinkedUntilTheFormationBreaks) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer and
        // get the partner and the grid as arguments.
        void (*breakUp)(HcoSquadron& _partner, HexGrid& _grid);
    };
    const Case cases[] = {
        {"partner destroyed", [](HcoSquadron& _partner, HexGrid&) { _partner.InstaKill(); }},
        {"partner moves away",
         [](HcoSquadron& _partner, HexGrid& _grid) { _partner.MoveTo(_grid.GetCellAt(9, 7), true); }},
    };
    // The survivors of a case stay on the grid, so the next pair is placed four rows further down,
    // where it can't link with them.
    int row = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto centre = AddSquadron({2, row}, Team::player);
        const auto partner = AddSquadron({3, row}, Team::player);
        Settle();
        const PhalanxTortoiseFxController* links = ShownLinks(centre);
        ASSERT_NE(links, nullptr);
        EXPECT_EQ(links->AttachedObject().get(), centre.get());
        EXPECT_TRUE(links->IsLineActive(HexNeighbour::Right));
        EXPECT_EQ(links->ActiveLineCount(), 1);
        ASSERT_NE(ShownLinks(partner), nullptr);
        EXPECT_TRUE(ShownLinks(partner)->IsLineActive(HexNeighbour::Left));

        test.breakUp(*partner, *grid);
        Settle();
        // A squadron left without partners gives its links up altogether, which is more than
        // having no active line.
        EXPECT_EQ(ShownLinks(centre), nullptr);
        EXPECT_EQ(ActiveLinkCount(partner), 0);
        row += 4;
    }
}

TEST_F(PhalanxTortoiseLinksInFightTest, LinksGoBackToTheirPoolWhenTheFightEnds) {
    const auto first = AddSquadron({4, 4}, Team::player);
    const auto second = AddSquadron({4, 5}, Team::player);
    Settle();
    ASSERT_EQ(ActiveLinkCount(first), 1);
    ASSERT_EQ(ActiveLinkCount(second), 1);
    const VisualPool& pool = *hub->TortoiseLinksPool();
    // One link between two squadrons takes two controllers from the pool, one at each end.
    EXPECT_EQ(pool.CreatedCount(), 2);
    EXPECT_EQ(pool.FreeCount(), 0u);

    // No player controller runs in this scene to stop at the victory.
    log.Expect("PlayerController instance was null !");
    battlefield->TriggerPlayerVictory();
    StepFrames(2);
    EXPECT_EQ(pool.FreeCount(), 2u);
    std::vector<PhalanxTortoiseFxController*> shown;
    hub->HcoHolder().GetComponentsInChildren(shown);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PhalanxTortoiseLinksInFightTest, ALinkIsDrawnHalfWayToItsPartnerAndASharedHitSendsASparkAlongIt) {
    const auto hit = AddSquadron({4, 4}, Team::player);
    const auto support = AddSquadron({5, 4}, Team::player);
    const auto shooter = AddSquadron({12, 0}, Team::enemy);
    // A line starts fully transparent, so the link gets 20 frames, a third of a second, to become
    // visible before its colour is read.
    Settle(20);
    const PhalanxTortoiseFxController* links = ShownLinks(hit);
    ASSERT_NE(links, nullptr);
    const PhalanxTortoiseFxLine& line = *links->Line(HexNeighbour::Right);
    // Each partner draws its own half of the link, so a line ends at half the offset between the
    // two cells, measured from its own squadron.
    const Engine::Vector3 halfWay =
        (grid->GetCellAt(5, 4)->Position() - grid->GetCellAt(4, 4)->Position()) * 0.5f;
    EXPECT_FLOAT_EQ(line.End().x, halfWay.x);
    EXPECT_FLOAT_EQ(line.End().y, halfWay.y);
    EXPECT_GT(line.LineRenderer()->color.a, 0.0f) << "a settled link is drawn";
    EXPECT_FALSE(line.Pulse()->gameObject().ActiveSelf());

    Weapon& weapon = *shooter->SkirmishWeapon();
    const auto shot =
        std::make_shared<Projectile>(shooter, hit, weapon.Data(), 1.0f, weapon.weak_from_this());
    hit->ForceReceiveDamages(4.0f, shot.get());
    // Twelve frames, 0.2 s, catch the spark on its way. Its local x divided by the line's length
    // in x gives the share travelled, which must lie strictly between 0 and 1.
    Settle(12);
    ASSERT_TRUE(line.Pulse()->gameObject().ActiveSelf());
    const float along = line.Pulse()->transform().LocalPosition().x / halfWay.x;
    EXPECT_GT(along, 0.0f);
    EXPECT_LT(along, 1.0f);
    // Thirty more frames bring the time since the hit to 0.7 s, past the end of the pulse.
    Settle(30);
    EXPECT_FALSE(line.Pulse()->gameObject().ActiveSelf()) << "the spark ends with its pulse";
}

// Needs no fight, so it builds its own clock, loop and scene, and has to reset the shared scene
// manager and loop itself at the end, as there is no fixture to do so.
TEST(PhalanxTortoiseFxLineTest, StartsTransparentAndWritesItsAnimatedValuesAfterTheFrame) {
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Lines");
    auto& line = scene.CreateGameObject("Line").AddComponent<PhalanxTortoiseFxLine>();
    EXPECT_FLOAT_EQ(line.color.a, 0.0f);
    // The values are set on the component, as an animation would do, and must reach the material
    // in the same loop step.
    line.color = {1.0f, 0.5f, 0.25f, 0.75f};
    line.texOffset = 0.4f;
    line.textureOverride = "tortoise-link";
    loop.Step();
    EXPECT_FLOAT_EQ(line.Material().forcedColor.a, 0.75f);
    EXPECT_FLOAT_EQ(line.Material().texOffset, 0.4f);
    EXPECT_EQ(line.Material().mainTex, "tortoise-link");
    Engine::SceneManager::Reset();
    Engine::EngineLoop::Reset();
}

}  // namespace
}  // namespace Velmora::Fight
