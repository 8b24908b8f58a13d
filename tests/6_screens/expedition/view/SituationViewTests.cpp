/*
 * Plays expedition situations through the real panel, team vitals and mini-scene holder and checks
 * what appears and when. Start builds an expedition from a test's situations, skills and seed;
 * Play then opens the panel on the next situation and steps frames until it reports its end,
 * noting the moments at which the damage was shown and the situation ended. Most timing checks
 * compare such moments within two frames. Tests that need a marker, a canvas or the vitals alone
 * leave Play out and drive the same objects themselves. The fixture's subscriptions and shared
 * engine state are released in TearDown.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "2_rules/expedition/ExpeditionTestSupport.h"

#include "6_screens/expedition/view/CommandoVitalViz.h"
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSituationViz.h"
#include "6_screens/expedition/view/Saynetes.h"
#include "6_screens/expedition/view/TeamVitalsController.h"

#include "2_rules/expedition/ExpeditionProgress.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/IconWidget.h"
#include "1_foundation/ui/TimeManager.h"
#include "1_foundation/ui/Tooltip.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "2_rules/profile/AchievementManager.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "5_kit/widgets/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Expedition {
namespace {

using Tools::Internationalization::i18n;
using Type = ExpeditionSituationType;
using View = ExpeditionSituationViz;

constexpr float FRAME = 1.0f / 60.0f;

// Builds a situation from its type and one tested skill per step, with the injuries a failure may
// cause. The modifier is set only when one is given, so a situation without it keeps its default.
ExpeditionSituation SituationOfView(Type _type, std::vector<OfficerSkill> _skills,
                                    std::vector<int> _injuries = {}, std::string _modifier = {}) {
    // Treasures of this filter give scrap (FakeExpeditionRun).
    ExpeditionSituation situation("@expedition-treasure !type=fuel", _type, _skills);
    situation.SetPotentialInjuries(_injuries);
    if (!_modifier.empty()) situation.SetModifierId(_modifier);
    return situation;
}

// Colours that went through a fade or a blend rarely match to the last bit, so each channel, alpha
// included, may differ by just under 0.001.
bool SameColor(Engine::Color _a, Engine::Color _b) {
    return std::fabs(_a.r - _b.r) < 1e-3f && std::fabs(_a.g - _b.g) < 1e-3f &&
           std::fabs(_a.b - _b.b) < 1e-3f && std::fabs(_a.a - _b.a) < 1e-3f;
}

// The situation panel, the team's vitals and a holder of mini-scenes in a running engine, over a
// shipped run (colours, timings, modifiers, templates); each test gives its expedition's situations.
class SituationViewTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        logCapture.Allow("Unable to find ConfigurationHolder");
        // The test's leader has no translated name.
        logCapture.Allow("Unable to find key: 'velx.definition.officer.leader'");
        Fight::FightSideFactory::Register();
        // The skill icon templates are built of images and an icon widget.
        Engine::UIComponents::Register();
        UI::RegisterUIToolkitComponents();
        UI::TimeManager::Reset();
        shipped = std::make_unique<Velmora::TestSupport::ShippedRun>();
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("SituationFixture");
        Engine::GameObject& root = scene.CreateGameObject("Expedition");
        vitals = &root.CreateChild("TeamVitals").AddComponent<TeamVitalsController>();
        // Fixes the time given to one injury, so that playing a situation does not depend on the
        // component's default. The tests that measure injuries set 1 second over it.
        vitals->oneDamageDuration = 0.5f;
        Engine::GameObject& holder = root.CreateChild("Saynetes");
        saynetes = &holder.AddComponent<SaynetesController>();
        // The tornado is offered by two scenes, the sandworm by one and the two artefact types by
        // the same one. The tests for picking, counting and repeating a mini-scene rest on this
        // layout.
        for (auto [name, types] :
             {std::pair<const char*, std::vector<SayneteType>>{
                  "Site", {SayneteType::ArtefactRefinery, SayneteType::ArtefactBattleship}},
              {"Cave", {SayneteType::PredicamentSandworm, SayneteType::PredicamentTornado}},
              {"Tornado", {SayneteType::PredicamentTornado}}}) {
            Engine::GameObject& miniScene = holder.CreateChild(name);
            miniScene.AddComponent<SayneteViz>().eligibleSayneteTypes = types;
            // Each type gets a prop of its own, named after the type's number, so a test can tell
            // from the visible prop which type was picked.
            for (SayneteType type : types)
                miniScene.CreateChild("Prop" + std::to_string(static_cast<int>(type)))
                    .AddComponent<SayneteObjectIdentifier>()
                    .eligibleSayneteTypes = {type};
        }
        Engine::GameObject& panel = root.CreateChild("SituationView");
        view = &panel.AddComponent<View>();
        // The panel starts switched off, and Init has to bring it up.
        panel.SetActive(false);
    }
    // The subscriptions go first, because their callbacks write to this fixture and their events
    // belong to components in the scene. The progress follows, then the engine's systems and the
    // scene, and the shipped run only after what was built over it.
    void TearDown() override {
        ended.Reset();
        allShown.Reset();
        progress.reset();
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::Tweens::Reset();
        Tools::RandomDistributor::Reset();
        UI::TimeManager::Reset();
        shipped.reset();
        EngineFixture::TearDown();
    }

    // Sets up a new expedition and may be called several times in a test. The default seed is
    // fixed, so two calls with the same arguments give the same expedition. The returned progress
    // is the fixture's own and is replaced by the next call.
    ExpeditionProgress& Start(std::vector<ExpeditionSituation> _situations, std::vector<OfficerSkill> _skills,
                              int _commandos = 4, int _seed = 17) {
        // A final situation closes each list, so an empty list makes the final one the next to be
        // played.
        _situations.push_back(ExpeditionSituation("", Type::Final));
        model = std::make_unique<ExpeditionModel>(3, Tools::SeededRandomizer(_seed), "artefact", 0);
        model->InitializeSituations(std::move(_situations));
        leader = TestSupport::MakeOfficer(std::move(_skills), 10.0f, leaderDefinition);
        progress = std::make_unique<ExpeditionProgress>(leader, *model);
        // The team has to exist before the vitals are filled, since they make one line for the
        // officer and one for each commando.
        progress->BuildCommandoTeam(_commandos);
        vitals->InitFromExpedition(*progress);
        // Gives the team's lines time to come in, so their appearance does not run into the
        // situation that is played next.
        StepFrames(60);
        return *progress;
    }
    // Plays the next situation until it ends (or `_seconds` pass), calling `_each` every frame.
    float Play(float _seconds = 30.0f, const std::function<void()>& _each = {}) {
        // A value of -1 means that the event has not happened. Play returns it when time runs out,
        // so callers check for a result of at least 0, or below 0 where no end is expected.
        endedAt = -1.0f;
        allShownAt = -1.0f;
        elapsed = 0.0f;
        // Both subscriptions are made before Init, so an event raised while the panel opens is
        // caught too. Assigning them replaces those of an earlier Play.
        ended = view->OnSituationEnded.Subscribe([this](View&) { endedAt = elapsed; });
        allShown = vitals->OnAllDamageShown.Subscribe([this] { allShownAt = elapsed; });
        view->Init(*progress, nullptr, *vitals, saynetes);
        while (endedAt < 0.0f && elapsed < _seconds) {
            // The clock moves on after the step, so an event in the first frame is noted as 0.
            // Both events lag in the same way, and their difference stays right.
            StepFrames(1, FRAME);
            elapsed += FRAME;
            if (_each) _each();
        }
        return endedAt;
    }

    const ColorsConfiguration& Colors() const { return Widgets::Palette::Colors(); }

    std::unique_ptr<Velmora::TestSupport::ShippedRun> shipped;
    TestSupport::FakeExpeditionRun run;
    std::vector<Engine::Subscription> systems;
    // The scene owns these three components; the pointers are valid until TearDown resets it.
    TeamVitalsController* vitals = nullptr;
    SaynetesController* saynetes = nullptr;
    View* view = nullptr;
    std::unique_ptr<ExpeditionModel> model;
    std::shared_ptr<Fight::OfficerDefinition> leaderDefinition;
    std::shared_ptr<PlayerStatus::OfficerState> leader;
    std::unique_ptr<ExpeditionProgress> progress;
    Engine::Subscription ended, allShown;
    float elapsed = 0.0f, endedAt = -1.0f, allShownAt = -1.0f;
};

TEST_F(SituationViewTest, AHeldTreasureRevealsItsScrapAndEndsOneAndAHalfSecondsAfterTheDamage) {
    Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting});
    float largestIcon = 0.0f, lowestOutcome = 0.0f;
    std::optional<Engine::Color> iconColor;
    bool sawScrambledName = false;
    // Read before playing, while this situation is still the next one; afterwards it is reached
    // through the list of situations.
    const std::string name = progress->NextSituation()->I18nName();
    Play(30.0f, [&] {
        // The icon's largest size and the outcome's lowest place are passed through on the way and
        // gone by the end, so they are collected frame by frame.
        largestIcon = std::max(largestIcon, view->SkillIconScale());
        lowestOutcome = std::min(lowestOutcome, view->OutcomeIconY());
        if (view->SkillIconColor()) iconColor = view->SkillIconColor();
        // A text that is neither empty nor the full name can only be a step of the reveal.
        if (!view->NameText().empty() && view->NameText() != name) sawScrambledName = true;
    });
    ASSERT_GE(endedAt, 0.0f);
    EXPECT_EQ(view->NameText(), name);
    EXPECT_TRUE(sawScrambledName) << "the name is revealed, not set";
    EXPECT_NEAR(largestIcon, 2.0f, 1e-3f);
    ASSERT_TRUE(iconColor.has_value());
    EXPECT_TRUE(SameColor(*iconColor, Colors().DefaultPositive()));
    const ExpeditionSituationStepResult& step = progress->Situations()[0].SituationResults().back();
    ASSERT_FALSE(step.outcomeResult.Empty());
    EXPECT_EQ(step.outcomeResult.OutcomeItems().front().type, Outcomes::OutcomeItemType::Scrap);
    EXPECT_EQ(view->ShownResultIcon(), View::ResultIcon::Outcome);
    EXPECT_EQ(view->ResultText(),
              step.outcomeResult.OutcomeItems().front().ItemName(Outcomes::OutcomeFeedbackType::None));
    // The outcome's icon starts 64 below its place and rises to 0, where it stands fully opaque.
    EXPECT_FLOAT_EQ(lowestOutcome, -64.0f);
    EXPECT_FLOAT_EQ(view->OutcomeIconY(), 0.0f);
    EXPECT_FLOAT_EQ(view->OutcomeIconAlpha(), 1.0f);
    EXPECT_TRUE(SameColor(view->HeaderColor(), Colors().DefaultPositive()));
    EXPECT_TRUE(view->Hits().empty());
    // No one was hurt, yet the call that all damage was shown still comes, and the panel's closing
    // delay is counted from it.
    ASSERT_GE(allShownAt, 0.0f);
    EXPECT_NEAR(endedAt - allShownAt, 1.5f, 2 * FRAME);
}

TEST_F(SituationViewTest, EachResolvedSituationShowsTheLineOfItsResult) {
    struct ResultCase {
        Type type;
        std::vector<OfficerSkill> tested;
        std::vector<int> injuries;
        const char* key;  // none: no result line
        float alpha;
        bool grey;
        bool hits;
    };
    // The leader can only pilot, so a tested piloting skill succeeds and a hack fails. The failed
    // danger is the one row with hits, and it shows those in place of a result line.
    const ResultCase cases[] = {
        {Type::Danger,
         {OfficerSkill::Piloting},
         {3},
         "expedition.situation.danger-avoided",
         0.75f,
         true,
         false},
        {Type::Danger, {OfficerSkill::Hack}, {3}, nullptr, 0.0f, false, true},
        {Type::Treasure, {OfficerSkill::Hack}, {}, "expedition.situation.found-nothing", 0.5f, true, false},
    };
    for (const ResultCase& c : cases) {
        Start({SituationOfView(c.type, c.tested, c.injuries)}, {OfficerSkill::Piloting});
        ASSERT_GE(Play(), 0.0f) << static_cast<int>(c.type);
        if (c.key == nullptr) {
            EXPECT_TRUE(view->ResultLine().empty());
            EXPECT_FALSE(view->ResultShown());
        } else {
            EXPECT_EQ(view->ResultText(), i18n::t(c.key));
            // The colour's alpha tells the two grey lines apart: 0.75 for a danger avoided, 0.5
            // for a search that found nothing.
            EXPECT_FLOAT_EQ(view->ResultColor().a, c.alpha);
        }
        if (c.grey) {
            EXPECT_TRUE(SameColor(view->HeaderColor(), {0.5f, 0.5f, 0.5f, 1.0f}));
        }
        EXPECT_EQ(!view->Hits().empty(), c.hits);
        // The situation may end only after the injuries it caused have been shown, so none can be
        // left waiting here.
        EXPECT_FALSE(vitals->HasDamagesToDisplay());
        // A failed step crosses its skill out.
        if (c.key == nullptr) {
            EXPECT_FLOAT_EQ(view->CrossAlpha(), 1.0f);
        }
        // Hiding fades the panel before switching it off. The frames let that finish, because the
        // next case opens the same panel again.
        view->Hide();
        StepFrames(30);
        EXPECT_FALSE(view->gameObject().ActiveSelf()) << "hidden after its fade";
    }
}

TEST_F(SituationViewTest, AnArtefactWaitsForContinueAndItsMiniSceneFollowsTheSeed) {
    // Both rounds use Start's default seed, so the scene's name and the picked type have to agree
    // between them.
    std::vector<std::string> picked;
    for (int round = 0; round < 2; ++round) {
        Start({SituationOfView(Type::Artefact, {OfficerSkill::Piloting, OfficerSkill::Hack}, {},
                               "artefact-relic")},
              {OfficerSkill::Piloting, OfficerSkill::Hack});
        // The full 30 seconds pass here. The panel has shown all it has by then, so only the
        // missing press can hold the end back.
        EXPECT_LT(Play(30.0f), 0.0f) << "no end without continue";
        EXPECT_TRUE(view->ContinueInteractable());
        EXPECT_FLOAT_EQ(view->ContinueAlpha(), 1.0f);
        ASSERT_TRUE(view->PickedSayneteType().has_value());
        const SayneteType type = *view->PickedSayneteType();
        EXPECT_TRUE(type == SayneteType::ArtefactRefinery || type == SayneteType::ArtefactBattleship);
        SayneteViz* scene = saynetes->CurrentSaynete();
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->gameObject().ActiveSelf());
        EXPECT_GE(scene->RestartCount(), 1);
        // Only the prop of the picked type shows.
        for (std::size_t i = 0; i < scene->gameObject().ChildCount(); ++i) {
            Engine::GameObject* prop = scene->gameObject().GetChild(i);
            EXPECT_EQ(prop->ActiveSelf(), prop->Name() == "Prop" + std::to_string(static_cast<int>(type)));
        }
        picked.push_back(scene->gameObject().Name() + "/" + std::to_string(static_cast<int>(type)));
        // The clock goes on from where Play left it, and the subscription made there is still
        // active, so the end is noted on the same time line as the press.
        const float pressed = elapsed;
        view->FinishSituation();
        // The wait is limited to 5 seconds, far beyond the expected 0.5, so a missing end fails
        // the check below instead of looping on.
        while (endedAt < 0.0f && elapsed < pressed + 5.0f) {
            StepFrames(1, FRAME);
            elapsed += FRAME;
        }
        EXPECT_NEAR(endedAt - pressed, 0.5f, 2 * FRAME);
        view->Hide();
        StepFrames(30);
        EXPECT_FALSE(scene->gameObject().ActiveSelf()) << "the mini-scene stops with the panel";
    }
    EXPECT_EQ(picked[0], picked[1]);
}

TEST_F(SituationViewTest, APredicamentMarksTheSandwormFeatOnlyWhenItsMiniSceneShowsTheWorm) {
    int sandworms = 0;
    // Both the sandworm and the tornado fit a predicament in this fixture. Six seeds are tried,
    // and the counts at the end require each of the two to come up at least once, so both values
    // of the flag are really tested.
    for (int seed = 1; seed <= 6; ++seed) {
        Start({SituationOfView(Type::Predicament,
                               {OfficerSkill::Piloting, OfficerSkill::Piloting, OfficerSkill::Piloting},
                               {0, 0, 0}, "predicament-cave-in")},
              {OfficerSkill::Piloting}, 4, seed);
        // The result is left unread: the panel is finished by hand below, whether or not it is
        // still waiting for continue.
        Play(30.0f);
        ASSERT_TRUE(view->PickedSayneteType().has_value());
        const bool worm = *view->PickedSayneteType() == SayneteType::PredicamentSandworm;
        sandworms += worm ? 1 : 0;
        // The flag is kept on the expedition's model, where the list of victory feats picks it up
        // at the end.
        EXPECT_EQ(model->hadSandwormSaynette, worm) << seed;
        EXPECT_FALSE(model->hadKoshMechSaynette);
        view->FinishSituation();
        StepFrames(60);
        view->Hide();
        StepFrames(30);
    }
    EXPECT_GT(sandworms, 0);
    EXPECT_LT(sandworms, 6);
}

TEST_F(SituationViewTest, TheFinalSituationsPanelStaysAndAMarkerWithoutTheUICameraIsReportedOnce) {
    // With no situations given, the final one that Start adds is the next.
    Start({}, {OfficerSkill::Piloting});
    Engine::GameObject& marker = view->gameObject().Parent()->CreateChild("Marker");
    logCapture.Expect("Unable to find UIcam!");
    // Play hands no marker to the panel, so its loop is repeated here with one.
    endedAt = -1.0f;
    elapsed = 0.0f;
    ended = view->OnSituationEnded.Subscribe([this](View&) { endedAt = elapsed; });
    view->Init(*progress, &marker, *vitals, saynetes);
    while (endedAt < 0.0f && elapsed < 10.0f) {
        StepFrames(1, FRAME);
        elapsed += FRAME;
    }
    ASSERT_GE(endedAt, 0.0f);
    EXPECT_EQ(progress->ProgressStatus(), ExpeditionProgressStatus::Victory);
    EXPECT_EQ(view->Kind(), View::KindSprite::Final);
    EXPECT_TRUE(SameColor(view->KindIconColor(), Colors().DefaultPositive()));
    // Hiding leaves a final situation's panel alone: after the time in which other panels fade out
    // it is still active and fully opaque.
    view->Hide();
    StepFrames(30);
    EXPECT_TRUE(view->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view->WholeAlpha(), 1.0f);
}

// On a screen overlay the panel needs no camera: it stands where its marker is, in its canvas's
// points from the centre, whatever the canvas's scale, and follows the marker as it moves.
TEST_F(SituationViewTest, APanelOnAnOverlayCanvasFollowsItsMarkerWithNoCamera) {
    Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting});
    Engine::GameObject& screen = view->gameObject().Parent()->CreateChild("Screen");
    screen.UseTransform<Engine::RectTransform>();
    auto& canvas = screen.AddComponent<Engine::Canvas>();
    // With a scale other than 1, screen pixels and the canvas's points differ, so a position left
    // in pixels would miss the marker.
    canvas.scaleFactor = 2.0f;
    Engine::Canvas::UpdateCanvases(1280, 720);
    // The panel is moved under the canvas without keeping its place in the world, and then gets
    // the rectangle transform that its anchored position needs.
    view->gameObject().SetParent(&screen, false);
    view->gameObject().UseTransform<Engine::RectTransform>();
    Engine::GameObject& map = screen.CreateChild("Map");
    auto& mapRect = map.UseTransform<Engine::RectTransform>();
    // With anchors and pivot at the bottom left corner, the marker's position in the map is also
    // its distance from the canvas's corner.
    mapRect.SetAnchorMin({0, 0});
    mapRect.SetAnchorMax({0, 0});
    mapRect.SetPivot({0, 0});
    mapRect.SetSizeDelta({200, 100});
    mapRect.SetAnchoredPosition({0, 0});
    Engine::GameObject& marker = map.CreateChild("Marker");
    auto& markerRect = marker.UseTransform<Engine::RectTransform>();
    markerRect.SetAnchorMin({0, 0});
    markerRect.SetAnchorMax({0, 0});
    for (Engine::Vector2 at : {Engine::Vector2{30, 40}, Engine::Vector2{150, 10}}) {
        markerRect.SetAnchoredPosition(at);
        // The canvases lay out before each frame in play.
        Engine::Canvas::UpdateCanvases(1280, 720);
        // The position is expected from the centre, so half the canvas's size comes off: on a
        // canvas of 640 by 360 points the marker at (30, 40) would put the panel at (-290, -140).
        view->Init(*progress, &marker, *vitals, saynetes);
        StepFrames(2, FRAME);
        // The map hangs at the canvas's bottom left corner.
        const Engine::Rect whole = dynamic_cast<Engine::RectTransform&>(screen.transform()).GetRect();
        // An empty canvas would make the expected position equal to the marker's own, so the size
        // is checked first.
        ASSERT_GT(whole.width, 0.0f);
        EXPECT_NEAR(view->AnchoredPosition().x, at.x - whole.width / 2.0f, 0.01f);
        EXPECT_NEAR(view->AnchoredPosition().y, at.y - whole.height / 2.0f, 0.01f);
    }
}

TEST_F(SituationViewTest, AMissingMiniSceneIsReportedAndNothingIsShown) {
    logCapture.Expect("Current saynete must not be null", 3);
    Tools::SeededRandomizer randomizer(4);
    // None of the fixture's scenes offers this type, so there is no current mini-scene, and the
    // calls that follow have to cope with that.
    saynetes->InitSaynete(SayneteType::PredicamentRobot, randomizer);
    EXPECT_EQ(saynetes->CurrentSaynete(), nullptr);
    saynetes->StartCurrentSaynete();
    saynetes->StopCurrentSaynete();
    // Counts the scenes that offer a type, not their props: Cave and Tornado both list the
    // tornado.
    EXPECT_EQ(saynetes->SayneteCount(SayneteType::PredicamentTornado), 2u);
    EXPECT_EQ(saynetes->SayneteCount(SayneteType::ArtefactCryopod), 0u);
    EXPECT_FLOAT_EQ(saynetes->GetTimeForCurrentSaynete(), 0.0f);
}

TEST_F(SituationViewTest, TeamLinesAppearOneAfterTheOtherAtTheSpeedUp) {
    for (float factor : {1.0f, 2.0f}) {
        UI::TimeManager::Instance().SetUserSpeedupTimeFactor(factor);
        Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting}, 3);
        bool displayed = false;
        // Start has already shown the lines once, so the display is watched and timed on the
        // second filling, which has to replace the lines of the first.
        Engine::Subscription shown = vitals->OnTeamVitalsDisplayed.Subscribe([&] { displayed = true; });
        vitals->InitFromExpedition(*progress);
        const std::vector<CommandoVitalViz*> lines = vitals->Lines();
        ASSERT_EQ(lines.size(), 4u) << "a panel used again keeps no old line";
        EXPECT_TRUE(vitals->LineShown(*lines[0])) << "the officer at once";
        // A line not seen yet is marked -1, which would also fail the timing check if it never
        // appeared. The officer's line is set to 0, as it was visible at once.
        std::vector<float> appeared(4, -1.0f);
        appeared[0] = 0.0f;
        float t = 0.0f;
        while (!displayed && t < 2.0f) {
            StepFrames(1, FRAME);
            t += FRAME;
            for (std::size_t i = 1; i < lines.size(); ++i)
                if (appeared[i] < 0.0f && vitals->LineShown(*lines[i])) appeared[i] = t;
        }
        ASSERT_TRUE(displayed);
        // 0.2 s, 0.3 s, 0.4 s, divided by the factor.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_NEAR(appeared[i], 0.1f * static_cast<float>(i + 1) / factor, 2 * FRAME)
                << i << " at " << factor;
        // The officer's line comes first, so commando i is found at line i + 1. The injury test
        // relies on this order too.
        EXPECT_EQ(lines[0]->Hurtable(), leader.get());
    }
}

TEST_F(SituationViewTest, ATeamWithoutCommandosIsDisplayedOnceTheOfficerIsShown) {
    Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting}, 0);
    bool displayed = false;
    Engine::Subscription shown = vitals->OnTeamVitalsDisplayed.Subscribe([&] { displayed = true; });
    vitals->InitFromExpedition(*progress);
    // No frame is stepped in between: with no line left to wait for, the event has to come from
    // within the call itself.
    EXPECT_TRUE(displayed);
    EXPECT_EQ(vitals->Lines().size(), 1u);
}

TEST_F(SituationViewTest, InjuriesLandInShuffledOrderAtGapsThatAddUpToOneInjuryTimeEach) {
    Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting}, 3);
    // At 1 second for each injury the sequence lasts as many seconds as there are injuries, here
    // 3.
    vitals->oneDamageDuration = 1.0f;
    // Three commandos with 1, 0 and 2 injuries to show.
    progress->CommandosInExpedition()[0]->DealDamages(1);
    progress->CommandosInExpedition()[2]->DealDamages(2);
    std::vector<const CommandoVitalViz*> hurt;
    float allAt = -1.0f, t = 0.0f;
    Engine::Subscription one =
        vitals->OnOneDamageShown.Subscribe([&](CommandoVitalViz& _line) { hurt.push_back(&_line); });
    Engine::Subscription all = vitals->OnAllDamageShown.Subscribe([&] { allAt = t; });
    ASSERT_TRUE(vitals->HasDamagesToDisplay());
    vitals->UpdateDamages();
    // The times count from the start of the sequence, so the gap to check is the difference from
    // the time before.
    const std::vector<float> times = vitals->LastDamageTimes();
    ASSERT_EQ(times.size(), 3u);
    float previous = 0.0f;
    for (float at : times) {
        EXPECT_GE(at - previous, 0.2f - 1e-4f);
        EXPECT_LE(at - previous, 3.0f + 1e-4f);
        previous = at;
    }
    EXPECT_NEAR(times.back(), 3.0f, 1e-3f) << "the last lands with the all-shown call";
    while (allAt < 0.0f && t < 5.0f) {
        StepFrames(1, FRAME);
        t += FRAME;
    }
    EXPECT_NEAR(allAt, 3.0f, 2 * FRAME);
    ASSERT_EQ(hurt.size(), 3u);
    const std::vector<CommandoVitalViz*> lines = vitals->Lines();
    EXPECT_EQ(std::count(hurt.begin(), hurt.end(), lines[1]), 1);
    EXPECT_EQ(std::count(hurt.begin(), hurt.end(), lines[2]), 0);
    EXPECT_EQ(std::count(hurt.begin(), hurt.end(), lines[3]), 2);
    EXPECT_FALSE(vitals->HasDamagesToDisplay());
    // Once all is shown no sequence may keep running, or it could still show damage after the
    // panel has moved on.
    EXPECT_EQ(vitals->RunningDamageSequences(), 0u);

    // Nothing to show: the all-shown call comes on the next frame, alone.
    hurt.clear();
    allAt = -1.0f;
    t = 0.0f;
    vitals->UpdateDamages();
    // The call must not come from within UpdateDamages, so a caller still has time to react after
    // it returns.
    EXPECT_LT(allAt, 0.0f);
    StepFrames(1, FRAME);
    // The clock is set between the two steps, so the call is noted as 0 or as one frame; both
    // differ from the -1 that stands for no call.
    t = FRAME;
    StepFrames(1, FRAME);
    EXPECT_GE(allAt, 0.0f);
    EXPECT_TRUE(hurt.empty());
}

TEST_F(SituationViewTest, FourInjuriesOfOneSecondLandWithinTheirBoundsAndTheLastAtFour) {
    // The gaps vary, so the bounds are checked over ten rounds and not on one lucky draw.
    for (int round = 0; round < 10; ++round) {
        Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting}, 2);
        vitals->oneDamageDuration = 1.0f;
        for (const auto& commando : progress->CommandosInExpedition()) commando->DealDamages(2);
        vitals->UpdateDamages();
        const std::vector<float> times = vitals->LastDamageTimes();
        ASSERT_EQ(times.size(), 4u);
        float previous = 0.0f;
        for (float at : times) {
            EXPECT_GE(at - previous, 0.2f - 1e-4f);
            // The upper bound matters with four injuries: three gaps at the 0.2 minimum would
            // leave 4 - 0.6 = 3.4 for the last one. With three injuries the longest possible gap
            // is 2.6, which never reaches it.
            EXPECT_LE(at - previous, 3.0f + 1e-4f);
            previous = at;
        }
        EXPECT_NEAR(times.back(), 4.0f, 1e-3f);
        // 260 frames are about 4.3 seconds, a little more than the 4 the sequence takes.
        StepFrames(260, FRAME);
        EXPECT_EQ(vitals->RunningDamageSequences(), 0u);
    }
}

TEST_F(SituationViewTest, EverySkillHasItsRecolourableIconTemplate) {
    for (OfficerSkill skill : SkillsAndJobs::allSkills) {
        // The template's id is put together from the skill's name, so each skill in the list needs
        // a prefab under exactly this pattern.
        const std::string id = "Skill" + SkillsAndJobs::SkillName(skill) + "Icon";
        const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, id);
        ASSERT_NE(prefab, nullptr) << id;
        Engine::GameObject* icon = prefab->InstantiateInSync(&vitals->gameObject(), false);
        ASSERT_NE(icon, nullptr) << id;
        UI::IconWidget* widget = icon->GetComponentInChildren<UI::IconWidget>(true);
        ASSERT_NE(widget, nullptr) << id;
        // The skill's own vector icon on its badge, recoloured whole, its name the tooltip.
        const Engine::GameObject* shown = icon->FindChild("Icon");
        ASSERT_NE(shown, nullptr) << id;
        const auto* image = shown->GetComponent<Engine::UIImage>();
        ASSERT_NE(image, nullptr) << id;
        ASSERT_NE(image->GetSprite(), nullptr) << id;
        EXPECT_TRUE(Engine::VectorIcon::IsDrawnFromIcon(*image->GetSprite())) << id;
        // The first six characters of the icon's path are dropped, and what remains has to be the
        // sprite's name.
        EXPECT_EQ(image->GetSprite()->name, std::string(IconPaths::Skill(skill)).substr(6)) << id;
        const auto* tooltip = icon->GetComponent<UI::Tooltip>();
        ASSERT_NE(tooltip, nullptr) << id;
        EXPECT_EQ(tooltip->tooltipTranslationKey, SkillsAndJobs::GetI18nNameKey(skill)) << id;
        // The colour is set on the widget and read from the image, which shows that the template
        // has the two connected.
        widget->SetColor(Colors().DefaultDanger());
        EXPECT_EQ(image->color.r, Colors().DefaultDanger().r) << id;
    }
}

TEST_F(SituationViewTest, AVictoryGrantsTheFeatsOfItsTeamAndMiniScenes) {
    const Achievements::AchievementDatabase* database = Achievements::AchievementManager::Database();
    ASSERT_NE(database, nullptr);
    Start({SituationOfView(Type::Treasure, {OfficerSkill::Piloting})}, {OfficerSkill::Piloting}, 2);
    using List = std::vector<std::string>;
    // Nobody is hurt and neither mini-scene flag is set, so the list holds the feat for a victory
    // without loss and nothing else.
    EXPECT_EQ(ExpeditionSceneController::VictoryAchievements(*progress),
              List{database->WinExpeditionNoMonsterNoloss()});
    // The flags are set by hand, so the test does not depend on which mini-scenes a seed would
    // bring up.
    model->hadSandwormSaynette = true;
    model->hadKoshMechSaynette = true;
    // Two injuries to each commando count as losing them all, which replaces the feat without loss
    // by the one for a lost team. The lists are compared whole, so the order matters as well: the
    // team's feat, the sandworm, then the robot.
    for (const auto& commando : progress->CommandosInExpedition()) commando->DealDamages(2);
    EXPECT_EQ(ExpeditionSceneController::VictoryAchievements(*progress),
              (List{database->WinExpeditionAllCommandoLoss(), database->SandWorm(), database->Robot()}));
}

}  // namespace
}  // namespace Velmora::Expedition
