/*
 * Checks the railroad, the list that gains one item per expedition situation, and the radar, a
 * square that shrinks and moves inside a frame. The first fixture starts a run, puts a railroad in
 * a scene and builds situations from short step lists; the second extends it with a framed radar
 * and its four lines. Items are driven in the order the code expects: a situation is shown, then
 * filled, and only then reacts to hover, tap or keys. State and targets change at the call, while
 * sizes, alphas and positions follow over frames, so the tests read the former directly and the
 * latter after stepping frames.
 */
#include "HubTestSupport.h"

#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/expedition/ExpeditionSituation.h"
#include "6_screens/expedition/view/ExpeditionSituationRailroad.h"
#include "6_screens/expedition/view/Radar.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Expedition::ExpeditionSituation;
using Expedition::ExpeditionSituationType;
using Expedition::OfficerSkill;
using Expedition::SituationResultType;
using RailroadItem = Expedition::ExpeditionSituationRailroadItem;
using Tools::Internationalization::i18n;

// A run of the shipped content for the colours, the texts and the tweens, and a railroad on a
// scene object.
class RailroadTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::UIComponents::Register();
        Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
        StartRun();
        scene = &Engine::SceneManager::CreateScene("Map");
        railroad =
            &scene->CreateGameObject("Railroad").AddComponent<Expedition::ExpeditionSituationRailroad>();
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }
    // A situation with one step per (skill or none, overcome) and its result.
    ExpeditionSituation& Situation(ExpeditionSituationType _type,
                                   std::vector<std::pair<std::optional<OfficerSkill>, bool>> _steps,
                                   SituationResultType _result, bool _withReward = false) {
        ExpeditionSituation& situation = situations.emplace_back("@expedition-treasure", _type);
        for (const auto& [skill, overcome] : _steps) {
            Expedition::ExpeditionSituationStepResult step;
            step.testedSkill = skill;
            step.wasOvercome = overcome;
            situation.AddStepResult(step);
        }
        // The reward travels on an extra step at the end that has no tested skill. It therefore
        // adds a reward to the item but no skill icon, which is why rewarded and unrewarded cases
        // expect the same icon count.
        if (_withReward) {
            Expedition::ExpeditionSituationStepResult step;
            step.outcomeResult =
                Outcomes::OutcomeResult(Outcomes::OutcomeContext::ExpeditionSuccess, std::string("reward"));
            step.outcomeResult.Add(Outcomes::OutcomeItemType::Scrap, 20);
            situation.AddStepResult(step);
        }
        situation.RestoreResultType(_result);
        return situation;
    }

    // Both pointers refer to objects that live in the engine's scene; the fixture never deletes
    // them.
    Engine::Scene* scene = nullptr;
    Expedition::ExpeditionSituationRailroad* railroad = nullptr;
    // A deque, because adding at its end leaves earlier elements where they are. Tests hold
    // references to several situations at once and compare an item's situation by address, and a
    // vector could move them when it grows.
    std::deque<ExpeditionSituation> situations;
};

TEST_F(RailroadTest, AFilledItemShowsItsSkillsRewardResultAndCounts) {
    using Marker = RailroadItem::Marker;
    struct FillCase {
        ExpeditionSituationType type;
        SituationResultType result;
        bool reward;
        Marker marker;
        const char* key;
    };
    // The marker of a neutral result depends on the situation's type: Danger gives NeutralDanger,
    // Treasure gives NeutralTreasure. For a success the marker stays the same and only the text
    // differs between Treasure and Artefact.
    const FillCase cases[] = {
        {ExpeditionSituationType::Predicament, SituationResultType::Failure, false, Marker::Failure,
         "expedition.situation.damage-received"},
        {ExpeditionSituationType::Treasure, SituationResultType::Success, true, Marker::Success,
         "expedition.situation.resources-found"},
        {ExpeditionSituationType::Artefact, SituationResultType::Success, true, Marker::Success,
         "expedition.situation.artefact-discovered"},
        {ExpeditionSituationType::Danger, SituationResultType::Neutral, false, Marker::NeutralDanger,
         "expedition.situation.danger-avoided"},
        {ExpeditionSituationType::Treasure, SituationResultType::Neutral, false, Marker::NeutralTreasure,
         "expedition.situation.found-nothing"},
    };
    const auto& colors = game.Config().ColorsConfiguration();
    for (const FillCase& c : cases) {
        // Three steps, the second failed, and a step without a tested skill.
        ExpeditionSituation& situation = Situation(c.type,
                                                   {{OfficerSkill::Hack, true},
                                                    {OfficerSkill::Fight, false},
                                                    {std::nullopt, true},
                                                    {OfficerSkill::Piloting, true}},
                                                   c.result, c.reward);
        // Only deaths are set, so one item covers both sides: a count of 2 reads "2", and the
        // injuries left alone read as empty text rather than "0".
        situation.totalDeathCount = 2;
        railroad->ShowSituation(situation);
        railroad->FullyDisplayLastSituation();
        const RailroadItem& item = *railroad->LastAddedRailroadItem();
        // Fatal on a mismatch, since the next lines index the icons. Of the four steps, Hack,
        // Fight and Piloting give icons 0, 1 and 2; the failed Fight is the deactivated one at
        // index 1.
        ASSERT_EQ(item.SkillIcons().size(), 3u) << "no icon for a step without a tested skill";
        EXPECT_FALSE(item.SkillIcons()[0].deactivated);
        EXPECT_TRUE(item.SkillIcons()[1].deactivated);
        EXPECT_EQ(item.RewardShown(), c.reward);
        if (c.reward) {
            EXPECT_FALSE(item.RewardText().empty());
        }
        EXPECT_EQ(item.ResultMarker(), c.marker);
        EXPECT_EQ(item.ResultText(), i18n::t(c.key));
        EXPECT_EQ(item.DeathText(), "2");
        EXPECT_EQ(item.InjuriesText(), "") << "no injuries, no zone";
        EXPECT_TRUE(item.IsHoverable());
        EXPECT_FALSE(item.IsExpanded()) << "filled items collapse";
        EXPECT_EQ(item.ResultColor(), c.result == SituationResultType::Failure   ? colors.DefaultDanger()
                                      : c.result == SituationResultType::Success ? colors.DefaultPositive()
                                                                                 : colors.DefaultNeutral());
    }
    // The railroad is not cleared between cases, so each of the five leaves its item behind.
    EXPECT_EQ(railroad->RailroadItemCount(), 5);
}

TEST_F(RailroadTest, TheNewestItemIsOnTopGrowsInAndTheFinalSituationGetsNone) {
    ExpeditionSituation& first =
        Situation(ExpeditionSituationType::Treasure, {}, SituationResultType::Neutral);
    ExpeditionSituation& second =
        Situation(ExpeditionSituationType::Danger, {}, SituationResultType::Neutral);
    ExpeditionSituation& third =
        Situation(ExpeditionSituationType::Artefact, {}, SituationResultType::Neutral);
    for (ExpeditionSituation* situation : {&first, &second, &third}) railroad->ShowSituation(*situation);
    EXPECT_EQ(railroad->RailroadItemCount(), 3);
    EXPECT_EQ(railroad->Items().front().Get()->Situation(), &third);
    const RailroadItem& newest = *railroad->LastAddedRailroadItem();
    // Read before any frame has run, while the item still has its starting height; the collapsed
    // height is checked once the frames below have let it grow.
    EXPECT_FLOAT_EQ(newest.Size().y, 0.0f) << "grows in from no height";
    EXPECT_EQ(newest.IconKind(), RailroadItem::Kind::Artefact);
    EXPECT_EQ(newest.IconColor(), game.Config().ColorsConfiguration().PrimaryColor());
    StepFrames(40);
    EXPECT_FLOAT_EQ(newest.Size().y, RailroadItem::COLLAPSED_SIZE.y);
    logCapture.Expect("Trying to show situation twice in the railraod !", 2);
    railroad->ShowSituation(third);
    ExpeditionSituation& final = Situation(ExpeditionSituationType::Final, {}, SituationResultType::Neutral);
    railroad->ShowSituation(final);
    // The third item was shown but never filled. If this call fell back on the newest item instead
    // of respecting the final situation, that item would become hoverable.
    railroad->FullyDisplayLastSituation();
    EXPECT_EQ(railroad->RailroadItemCount(), 3);
    EXPECT_FALSE(newest.IsHoverable()) << "filling after the final situation does nothing";
    // A new expedition starts with an empty railroad.
    railroad->ClearItems();
    // The counts are read one frame after the clearing, not directly after it.
    StepFrames(1);
    EXPECT_EQ(railroad->RailroadItemCount(), 0);
    EXPECT_TRUE(railroad->Items().empty());
}

TEST_F(RailroadTest, HoverSelectionAndTapExpandOnlyFilledItemsAsThePlatformSays) {
    ExpeditionSituation& older = Situation(ExpeditionSituationType::Danger, {{OfficerSkill::Hack, true}},
                                           SituationResultType::Success);
    railroad->ShowSituation(older);
    // This reference is used to the end of the test, also after a newer item has been added in
    // front of it.
    RailroadItem& item = *railroad->LastAddedRailroadItem();
    Engine::PointerEventData pointer(nullptr);
    item.OnPointerEnter(pointer);
    EXPECT_TRUE(item.IsExpanded()) << "as created";
    EXPECT_FALSE(item.IsHoverable()) << "not filled: hovering does nothing";
    item.OnPointerExit(pointer);
    // Filling is the turning point: it collapses the item and makes it react to the pointer. The
    // 40 frames let the collapsed content fade in fully.
    railroad->FullyDisplayLastSituation();
    StepFrames(40);
    EXPECT_FALSE(item.IsExpanded());
    EXPECT_FLOAT_EQ(item.CollapsedAlpha(), 1.0f);
    item.OnPointerEnter(pointer);
    // The expanded flag flips at once; size and alpha need the frames that follow to arrive.
    EXPECT_TRUE(item.IsExpanded());
    StepFrames(40);
    EXPECT_EQ(item.Size(), RailroadItem::EXPANDED_SIZE);
    EXPECT_FLOAT_EQ(item.ExpandedAlpha(), 1.0f);
    item.OnPointerExit(pointer);
    EXPECT_FALSE(item.IsExpanded());
    // On touch the pointer's hover is ignored; a tap expands, the overlay collapses.
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    item.OnPointerEnter(pointer);
    EXPECT_FALSE(item.IsExpanded());
    item.OnPointerClick(pointer);
    EXPECT_TRUE(item.IsExpanded());
    StepFrames(1);
    EXPECT_TRUE(item.IsExpanded()) << "the tap that expands does not collapse in its frame";
    railroad->OnOverlayPointerClickedCB();
    EXPECT_FALSE(item.IsExpanded());
    Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
    // The keys walk the items: selecting expands, moving on collapses the one left.
    ExpeditionSituation& newer =
        Situation(ExpeditionSituationType::Treasure, {}, SituationResultType::Neutral);
    // The newer item takes index 0 and pushes the older one to index 1. Starting with nothing
    // selected, the three selections below therefore give 0, 1 and again 1.
    railroad->ShowSituation(newer);
    railroad->FullyDisplayLastSituation();
    railroad->SelectNextStep();
    EXPECT_TRUE(railroad->LastAddedRailroadItem()->IsExpanded());
    railroad->SelectNextStep();
    EXPECT_FALSE(railroad->LastAddedRailroadItem()->IsExpanded());
    EXPECT_TRUE(item.IsExpanded());
    railroad->SelectNextStep();
    EXPECT_EQ(railroad->SelectedIndex(), 1) << "past the oldest nothing changes";
    railroad->DeselectStep();
    EXPECT_FALSE(item.IsExpanded());
}

// A radar in a 400 × 300 frame.
class RadarTest : public RailroadTest {
protected:
    void SetUp() override {
        RailroadTest::SetUp();
        Engine::GameObject& frame = scene->CreateGameObject("Frame");
        // Positions are measured from the frame's centre, so its edges lie at x = ±200 and y =
        // ±150, the limits the clamping test relies on.
        frame.UseTransform<Engine::RectTransform>().SetSizeDelta({400, 300});
        Engine::GameObject& square = frame.CreateChild("Radar");
        square.UseTransform<Engine::RectTransform>();
        square.AddComponent<Engine::UIImage>();
        radar = &square.AddComponent<Expedition::Radar>();
        // The lines must be in place before the first frame is stepped, because a radar without
        // four of them logs an error then.
        for (int i = 0; i < 4; ++i)
            radar->radarSideLines.emplace_back(
                square.CreateChild("Line" + std::to_string(i)).AddComponent<Engine::UIImage>());
    }
    // A randomizer whose first draw gives a final size of `_size`.
    static Tools::SeededRandomizer RadarRandomizerFor(int _size) {
        // Tries seeds in turn until the first draw matches. The probe has used up that draw, so a
        // fresh randomizer with the same seed is returned and the radar's own first draw repeats
        // it. The range here has to equal the one the radar draws from.
        for (int seed = 1; seed < 100000; ++seed) {
            Tools::SeededRandomizer probe(seed);
            if (probe.Range(30, 100) == _size) return Tools::SeededRandomizer(seed);
        }
        // Reached only if no seed matched. Seed 1 was already tried and rejected, so the final
        // size check in the shrinking test would fail rather than pass by luck.
        return Tools::SeededRandomizer(1);
    }
    Expedition::Radar* radar = nullptr;
};

TEST_F(RadarTest, ThreeReductionsFromOneHundredToFortyShrinkByTwentyOnWholeUnits) {
    StepFrames(1);
    Tools::SeededRandomizer randomizer = RadarRandomizerFor(40);
    radar->Init(3, randomizer);
    EXPECT_EQ(radar->FinalSize(), 40);
    EXPECT_EQ(radar->CurrentSize(), (Engine::Vector2{100, 100})) << "Init sets the default size";
    EXPECT_FLOAT_EQ(radar->SafeFrameHalfWidth(), 200.0f);
    // From 100 to 40 in 3 reductions is (100 - 40) / 3 = 20 a time, hence 80, 60 and 40.
    for (float side : {80.0f, 60.0f, 40.0f}) {
        Engine::SequenceHandle move = radar->Reduce({10, -20, 0});
        EXPECT_FLOAT_EQ(radar->CurrentSize().x, side);
        // The point stays at least the padding inside.
        const Engine::Vector2 centre = radar->LastKnownPosition();
        // The centre may be off the searched point (10, -20) by at most half the side less the
        // padding; the small addition absorbs float rounding. The y check adds 20 because the
        // point's y is negative.
        EXPECT_LE(std::abs(centre.x - 10.0f), side / 2 - Expedition::Radar::SEARCH_ZONE_PADDING + 1e-3f);
        EXPECT_LE(std::abs(centre.y + 20.0f), side / 2 - Expedition::Radar::SEARCH_ZONE_PADDING + 1e-3f);
        StepFrames(20);
        EXPECT_EQ(radar->ShownPosition().x, std::round(radar->ShownPosition().x)) << "whole units";
        // The limit of 120 frames keeps a move that never ends from hanging the test; the size
        // check after it fails instead.
        for (int i = 0; i < 120 && move.IsActive(); ++i) StepFrames(1);
        EXPECT_EQ(radar->ShownSize(), (Engine::Vector2{side, side}));
    }
}

TEST_F(RadarTest, ASquareNearTheEdgeIsClampedInsideTheFrameAndASecondMoveKillsTheFirst) {
    StepFrames(1);
    Tools::SeededRandomizer randomizer = RadarRandomizerFor(40);
    radar->Init(3, randomizer);
    // The point is 2 units from the right and bottom edges. With a side of 80 the centre cannot
    // pass x = 200 - 40 = 160 or go below y = -150 + 40 = -110, so the square touches both edges.
    radar->Reduce({198, -148, 0});
    const float half = radar->CurrentSize().x / 2;
    EXPECT_FLOAT_EQ(radar->LastKnownPosition().x + half, 200.0f) << "the right edge on the frame's";
    EXPECT_FLOAT_EQ(radar->LastKnownPosition().y - half, -150.0f) << "the bottom edge on the frame's";
    StepFrames(10);
    const Engine::Vector2 reached = radar->ShownPosition();
    // Starts while the first move is still under way, 10 frames in. Ending exactly on (-50, 0)
    // shows that the first move no longer pulls the square towards its own target.
    Engine::SequenceHandle second = radar->MoveTo({-50, 0}, {40, 40});
    StepFrames(1);
    EXPECT_NEAR(radar->ShownPosition().x, reached.x, 20.0f) << "the square goes on from where it was";
    for (int i = 0; i < 120 && second.IsActive(); ++i) StepFrames(1);
    EXPECT_EQ(radar->ShownPosition(), (Engine::Vector2{-50, 0}));
    radar->HideRadar();
    EXPECT_FALSE(radar->radarSideLines[0].Get()->Enabled());
    radar->ShowRadar();
    EXPECT_TRUE(radar->radarSideLines[3].Get()->Enabled());
}

// Uses the railroad fixture on purpose of having no ready radar: the one made here gets no lines.
TEST_F(RailroadTest, ARadarWithoutItsFourLinesIsReported) {
    Engine::GameObject& square = scene->CreateGameObject("Radar");
    square.AddComponent<Expedition::Radar>();
    // Registered before the frame is stepped, since the radar reports the missing lines during
    // that frame.
    logCapture.Expect("The Radar should be linked to 4 lines");
    StepFrames(1);
}

}  // namespace
}  // namespace Velmora::CommandCenter
