/*
 * Drives the hub's view and controller, which sit on one object in a fresh run, and checks what
 * they pass on to the star system, the dialogs, the glass and the HUD. The tests act through the
 * hub's modes or the view, step frames so that fades and tweens advance, then read the result from
 * recorders, components or material properties. Several of these paths go through static
 * registries (the star system, the fight's HUD host, the dialog fades), so set-up and tear-down
 * clear them around a test. Frame counts matter: some checks fall in the middle of a fade on
 * purpose, others after its end.
 */
#include "HubTestSupport.h"

#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterGlassWindow.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/events/IDialogFadeEffect.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/fight/flow/IBattleshipTopViz.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/rendering/FadingImageEffects.h"
#include "6_screens/exploration/view/SystemPOIVis.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViz.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/navigation/view/StarMapHost.h"
#include "6_screens/space/IStellarSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

// What the star system was asked around a fight.
class RecordingStellarSystem : public Space::IStellarSystem {
public:
    // Camera progress goes to its own list, so the discrete requests can be compared as one
    // ordered sequence without the steps in between.
    void MoveFightToSystemView() override { calls.push_back("move"); }
    void ApplyFightCameraTransition(float _towardsFight) override { steps.push_back(_towardsFight); }
    void UseAsForegroundObject(Fight::IBattleshipTopViz& _topViz) override {
        // The address is kept as well as the call, so a test can tell that the very object it
        // handed in arrived.
        foreground = &_topViz;
        calls.push_back("foreground");
    }
    void HideFrontObject() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
    std::vector<float> steps;
    Fight::IBattleshipTopViz* foreground = nullptr;
};

// The bodies stay empty because the test compares nothing but this object's address.
class WreckStandIn : public Fight::IBattleshipTopViz {
public:
    void Init(PlayerStatus::BattleshipState&, const Fight::BattleshipCosmeticsDefinition&) override {}
    void Die() override {}
    void DisplayAsDamaged() override {}
};

// The hub's view and controller on a new run in the system view, without a root scene.
class CommandCenterStageTest : public Testing::HubRunFixture {
protected:
    // The order counts: the fade registry is emptied before the view exists, because the fade test
    // expects exactly one entry in it, and the scene name is set before the hub is created, so
    // that the hub starts up in the system view.
    void SetUp() override {
        EngineFixture::SetUp();
        Dialogs::DialogFadeEffects::Reset();
        Fight::FightSideFactory::Register();
        StartRun();
        GameState::SetCurrentScene(SceneName::Exploration, false);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        Engine::GameObject& hubObject = scene.CreateGameObject("Hub");
        view = &hubObject.AddComponent<CommandCenterView>();
        hub = &hubObject.AddComponent<CommandCenterController>();
        StepFrames(2);
    }
    // A test may have registered a star system that is a local of its body and is already
    // destroyed here, so the static pointer is dropped before the run ends and the engine shuts
    // down.
    void TearDown() override {
        Space::IStellarSystem::Set(nullptr);
        Fight::IHudCommandCenter::Set(nullptr);
        EndRun();
        Dialogs::DialogFadeEffects::Reset();
        EngineFixture::TearDown();
    }

    // Plain pointers to components that belong to the scene's object. A test that destroys the
    // view or the object must not use them afterwards.
    CommandCenterView* view = nullptr;
    CommandCenterController* hub = nullptr;
};

// The host is first used with nothing registered, then with a recorder in place, so the same calls
// show both the skipped and the forwarded path.
TEST_F(CommandCenterStageTest, TheFightsCameraAndWreckGoToTheStarSystemAndAreSkippedWithoutOne) {
    Fight::IFightSceneHost& host = hub->GetFightMode();
    WreckStandIn wreck;
    // No star system: every step is skipped, silently.
    host.MoveFightToSystemView();
    host.ApplyCameraTransition(0.5f, true);
    host.UseAsForegroundObject(&wreck);
    host.HideFrontObject();

    RecordingStellarSystem system;
    Space::IStellarSystem::Set(&system);
    host.MoveFightToSystemView();
    host.ApplyCameraTransition(0.25f, true);
    // The flag differs from the call before, yet the progress is handed on as given: 0.75 arrives
    // as 0.75 and is not turned into 0.25 for the way back.
    host.ApplyCameraTransition(0.75f, false);
    host.HideFrontObject();
    // The null wreck must leave no trace: the star system takes a reference, so the host has to
    // stop a null itself. The expected list therefore holds a single "foreground", from the next
    // call.
    host.UseAsForegroundObject(nullptr);
    host.UseAsForegroundObject(&wreck);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"move", "hide", "foreground"}));
    EXPECT_EQ(system.steps, (std::vector<float>{0.25f, 0.75f}))
        << "the progress towards the fight, both ways";
    EXPECT_EQ(system.foreground, &wreck);

    // The damaged look comes from the point of interest the player is at.
    Navigation::POI* poi = GameState::PlayerState()->CurrentPOI();
    ASSERT_NE(poi, nullptr);
    // Compared with the point's own answer instead of a fixed value, so the check holds whichever
    // point the run starts at.
    EXPECT_EQ(host.ForegroundBattleshipIsDamaged(), poi->ForegroundBattleshipIsDamaged());
}

TEST_F(CommandCenterStageTest, TheHubsFadeServesTheDialogsAndLeavesTheirListWithTheView) {
    Rendering::FadingImageEffects* fade = view->FadingImageEffect();
    ASSERT_NE(fade, nullptr);
    ASSERT_EQ(Dialogs::DialogFadeEffects::All().size(), 1u);
    Dialogs::IDialogFadeEffect& dialogFade = *Dialogs::DialogFadeEffects::All().front();

    std::vector<std::string> ends;
    // The screen is clear already, so the callback has to run inside the call itself; no frame is
    // stepped before the next check.
    dialogFade.FadeFromBlack(0.25f, [&] { ends.push_back("already clear"); });
    EXPECT_EQ(ends, std::vector<std::string>{"already clear"});
    dialogFade.FadeToBlack(0.25f, [&] { ends.push_back("black"); });
    StepFrames(20);
    EXPECT_FLOAT_EQ(fade->fadingRatio, 1.0f);
    // The ellipsis starts from a screen that is already black, with the ratio at 1. Both callbacks
    // must still come, the one at black before the one at clear.
    dialogFade.FadeEllipsis(
        0.2f, 0.1f, 0.2f, [&] { ends.push_back("at black"); }, [&] { ends.push_back("clear"); });
    StepFrames(40);
    EXPECT_EQ(ends, (std::vector<std::string>{"already clear", "black", "at black", "clear"}));
    EXPECT_FLOAT_EQ(fade->fadingRatio, 0.0f);

    // Destroying the whole object takes the controller and the fade along with the view, so none
    // of those pointers or references is used below. The registry must be empty at once, without a
    // frame in between.
    Engine::EngineObject::DestroyImmediate(view->gameObject());
    EXPECT_TRUE(Dialogs::DialogFadeEffects::All().empty());
}

TEST_F(CommandCenterStageTest, OfficersLeaveAndReturnBehindAnEllipsis) {
    // Two officers are needed, so that one can come back while the other is still away.
    const Fight::OfficerDefinition* crew[] = {
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "mara-voss"),
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "officer-procedural-1")};
    ASSERT_NE(crew[0], nullptr);
    ASSERT_NE(crew[1], nullptr);
    GameState::CurrentRunState()->SetBattleShip("player-empire", crew);
    ASSERT_NE(RunState::PlayerBattleship(), nullptr);
    const auto& officers = RunState::PlayerBattleship()->Officers();
    ASSERT_GE(officers.size(), 2u);
    std::vector<PlayerStatus::OfficerState*> gone;
    std::vector<PlayerStatus::OfficerState*> returned;
    const Engine::Subscription goneSub =
        view->OnOfficerGone.Subscribe([&](PlayerStatus::OfficerState* _o) { gone.push_back(_o); });
    const Engine::Subscription backSub =
        view->OnOfficerReturned.Subscribe([&](PlayerStatus::OfficerState* _o) { returned.push_back(_o); });
    // 300 frames of 1/60 s give five seconds, enough for an ellipsis to close, change the stack
    // and open again.
    const auto ellipsis = [this] { StepFrames(300, 1.0f / 60.0f); };

    // None given: the roster's first officer, pushed once only.
    view->SendOfficerInMission(nullptr);
    ellipsis();
    // Sending the same officer again plays the ellipsis and raises the event a second time, but
    // the stack does not grow: one officer away, two entries in the list of events.
    view->SendOfficerInMission(nullptr);
    ellipsis();
    EXPECT_EQ(view->OfficersAwayCount(), 1u);
    EXPECT_EQ(gone, (std::vector<PlayerStatus::OfficerState*>{officers[0].get(), officers[0].get()}));

    view->SendOfficerInMission(officers[1]);
    ellipsis();
    // The stack now holds the first officer with the second on top, and the one reported as away
    // is the latest sent.
    EXPECT_EQ(view->OfficerAway(), officers[1].get());
    // One back: the event names the one still away; all back: none.
    view->RetrieveOfficerFromMission(false);
    StepFrames(60);
    EXPECT_EQ(view->OfficersAwayCount(), 2u) << "the stack changes once the screen is black";
    StepFrames(240);
    EXPECT_EQ(view->OfficersAwayCount(), 1u);
    view->RetrieveAllOfficersFromMission(false);
    ellipsis();
    // The event carries who is still away, not who came back. With the second officer returned it
    // names the first; with the first returned too it carries null.
    EXPECT_EQ(returned, (std::vector<PlayerStatus::OfficerState*>{officers[0].get(), nullptr}));
    EXPECT_EQ(view->OfficerAway(), nullptr);

    // Nobody away: a forced return (the end of a dialog) does nothing; an unforced one warns.
    view->RetrieveOfficerFromMission(true);
    EXPECT_FALSE(view->FadingImageEffect()->IsInEllipsis());
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "No officer is away... How could (s)he return ?"),
              0);
    view->RetrieveOfficerFromMission(false);
    // Unforced or not, with nobody away no fade may start; the difference lies in the logged
    // warning alone, counted as 0 before this call and 1 after it.
    EXPECT_FALSE(view->FadingImageEffect()->IsInEllipsis());
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "No officer is away... How could (s)he return ?"),
              1);
}

// The tolerance absorbs the rounding of blended channels. The checks don't stop at the first
// failure, so a wrong colour reports all its differing channels.
void ExpectColorNear(Engine::Color _actual, Engine::Color _expected) {
    EXPECT_NEAR(_actual.r, _expected.r, 1e-4f);
    EXPECT_NEAR(_actual.g, _expected.g, 1e-4f);
    EXPECT_NEAR(_actual.b, _expected.b, 1e-4f);
    EXPECT_NEAR(_actual.a, _expected.a, 1e-4f);
}

// The crew's reflections take the glass's tint: the ambiance's colour on clear glass, the primary
// colour at a quarter on dark or tinted glass, red once broken; each reflection draws that tint at
// a quarter of its alpha and carries it in its block.
TEST_F(CommandCenterStageTest, TheCrewsReflectionsFollowTheGlassFromClearToDarkToBroken) {
    Engine::GameObject* glass = view->BridgeObject()->FindChild("Glass");
    ASSERT_NE(glass, nullptr);
    Engine::GameObject& reflection = glass->CreateChild("Reflection");
    reflection.UseTransform<Engine::RectTransform>();
    auto& image = reflection.AddComponent<Engine::UIImage>();
    reflection.AddComponent<CommandCenterCharacterReflectionDyer>();
    const Engine::Color primary = GameConfig::Configuration()->ColorsConfiguration().PrimaryColor();
    // The quarter applies to red, green and blue while alpha stays whole: a primary of (0.8, 0.4,
    // 0.2, 1) gives (0.2, 0.1, 0.05, 1).
    const Engine::Color dark{primary.r * 0.25f, primary.g * 0.25f, primary.b * 0.25f, primary.a};

    view->DarkenCommandCenter({});
    // Five frames of 0.1 s make half a second, by which time the tint has to have reached its end.
    StepFrames(5, 0.1f);
    ExpectColorNear(CommandCenterCharacterReflectionDyer::TintColor(), dark);
    // The image's colour has the quarter alpha multiplied in, while the block carries the full
    // tint and the quarter as separate values.
    ExpectColorNear(image.color, {dark.r, dark.g, dark.b, dark.a * 0.25f});
    ExpectColorNear(image.PropertyBlock().GetColor("_TintColor").value_or(Engine::Color{}), dark);
    EXPECT_EQ(image.PropertyBlock().GetFloat("_Alpha"), 0.25f);

    // On the way back to clear glass the tint is a blend of the two, the same share in every channel.
    view->LightenCommandCenter({});
    // One frame of half the duration stops the tint part of the way, whatever curve it follows.
    StepFrames(1, CommandCenterView::GLASS_TINT_DURATION * 0.5f);
    const Engine::Color between = CommandCenterCharacterReflectionDyer::TintColor();
    // The share is worked back from alpha, then checked on the other channels through the blend.
    // With an ambiance alpha of 0.2, a dark alpha of 1 and 0.6 in between, it is 0.4 / 0.8 = 0.5.
    // This needs the two alphas to differ, or the division has no meaning.
    const float share = (between.a - view->ambianceColor.a) / (dark.a - view->ambianceColor.a);
    EXPECT_GT(share, 0.0f);
    EXPECT_LT(share, 1.0f);
    ExpectColorNear(between, Engine::Color::Lerp(view->ambianceColor, dark, share));
    StepFrames(5, 0.1f);
    ExpectColorNear(CommandCenterCharacterReflectionDyer::TintColor(), view->ambianceColor);

    view->BrokeCommandCenter();
    // Tinting after the break must not bring the primary colour back: red wins over the tint.
    view->TintCommandCenter({});
    StepFrames(5, 0.1f);
    ExpectColorNear(image.color, {1.0f, 0.0f, 0.0f, 0.25f});
}

// The glass's material: the reflection texture, and the sun (the world's origin) as the space
// camera sees it from the picture's centre, with that direction's angle; the glint crosses the
// pane opposite the sun and hides while the sun is behind the camera.
TEST_F(CommandCenterStageTest, TheGlassMaterialPlacesTheSunAndItsGlintOnThePane) {
    Engine::GameObject* glass = view->BridgeObject()->FindChild("Glass");
    ASSERT_NE(glass, nullptr);
    auto* window = glass->GetComponent<CommandCenterGlassWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rawImage.Get(), glass->GetComponent<Engine::Graphic>());
    Engine::GameObject& cameraObject = view->gameObject().CreateChild("SpaceCamera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The window is given this camera by hand, since the test creates it after the hub.
    window->spaceCamera = Engine::ObjectHandle<Engine::Camera>(camera);

    struct Case {
        Engine::Vector3 cameraPosition;
        bool sunShown;
    };
    // Straight at the sun, the sun low and left, the sun up and right, the sun behind.
    const Case cases[] = {
        {{0, 0, -10}, true}, {{3, 2, -10}, true}, {{-1, -4, -10}, true}, {{0, 0, 10}, false}};
    // The cases share one window and camera, so the last one also shows that a glint already
    // visible gets hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera at " << c.cameraPosition.x << ", " << c.cameraPosition.y
                                        << ", " << c.cameraPosition.z);
        cameraObject.transform().SetPosition(c.cameraPosition);
        StepFrames(1);
        const Engine::Material* material = window->GlassMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->properties.GetTexture("_ReflectionTex").value_or(nullptr),
                  window->glassWindowTexture);
        const Engine::Vector3 viewport = camera.WorldToViewportPoint({0, 0, 0});
        const Engine::Vector4 sun = material->properties.GetVector("_SunCenteredViewportPos").value();
        // Viewport coordinates run from 0 to 1 with the centre at 0.5; taking off 0.5 puts zero at
        // the middle of the pane, so a sun at 0.75 becomes 0.25.
        EXPECT_NEAR(sun.x, viewport.x - 0.5f, 1e-5f);
        EXPECT_NEAR(sun.y, viewport.y - 0.5f, 1e-5f);
        const float angle = material->properties.GetFloat("_SunAngle").value();
        // The factor turns radians into degrees. A sun at the exact centre has no direction, and
        // its angle is expected to be zero.
        const float expected = sun.x == 0.0f && sun.y == 0.0f ? 0.0f : std::atan2(sun.y, sun.x) * 57.29578f;
        EXPECT_NEAR(angle, expected, 1e-3f);
        Engine::GameObject* glint = window->sunGlint.Get();
        ASSERT_NE(glint, nullptr);
        EXPECT_EQ(glint->ActiveSelf(), c.sunShown);
        if (!c.sunShown) continue;
        const Engine::Vector2 at = static_cast<Engine::RectTransform&>(glint->transform()).AnchoredPosition();
        // Mirrored through the centre and scaled to a 1280 x 720 canvas: a sun at (0.25, 0.25)
        // puts the glint at (-320, -180).
        EXPECT_NEAR(at.x, -sun.x * 1280.0f, 1e-2f);
        EXPECT_NEAR(at.y, -sun.y * 720.0f, 1e-2f);
    }
    // The low-left sun lies in the third quarter: a negative angle beyond -90.
    cameraObject.transform().SetPosition({3, 2, -10});
    StepFrames(1);
    const float lowLeft = window->GlassMaterial()->properties.GetFloat("_SunAngle").value();
    EXPECT_LT(lowLeft, -90.0f);
    EXPECT_GT(lowLeft, -180.0f);

    // The base material's properties come along every time, the window's own on top.
    Engine::Material base{"UI/Glass"};
    base.properties.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
    const Engine::Material& modified = window->GetModifiedMaterial(base);
    EXPECT_EQ(modified.shader, "UI/Glass");
    EXPECT_TRUE(modified.properties.Has("_Color"));
    EXPECT_TRUE(modified.properties.Has("_SunAngle"));
    // The window returns the material it keeps, not a new one, so the reference still points at
    // the same object as the accessor.
    EXPECT_EQ(&modified, window->GlassMaterial());
}

// The system view's hint for opening the star map is the point card's star map line, which the
// system map fades as well.
TEST_F(CommandCenterStageTest, TheStarMapHintOfTheSystemViewIsThePointCardsLine) {
    auto& systemView =
        view->gameObject().CreateChild("SystemView").AddComponent<Exploration::SystemViewController>();
    // This fixture builds no system view of its own, so the link is made by hand before the hint
    // is asked for.
    view->LinkSystemView(systemView);
    Engine::CanvasGroup* hint = systemView.ShowOpenStarmapControlInfo();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(systemView.systemPOIViz.Get(), nullptr);
    EXPECT_EQ(hint->gameObject().Parent(), &systemView.systemPOIViz->gameObject());
    EXPECT_EQ(hint->gameObject().Name(), "Hint");
    ASSERT_NE(systemView.systemNavigationViz.Get(), nullptr);
    EXPECT_EQ(systemView.systemNavigationViz->showOpenStarmapControlInfo.Get(), hint);
}

TEST_F(CommandCenterStageTest, TheResourcesStandBesideTheSurrenderOfferAndGoBackOnceHidden) {
    // Past the hub's start-up, in the fight, where the HUD rule keeps the resources hidden.
    StepFrames(30);
    GameState::SetCurrentScene(SceneName::Fight, false);
    hub->RefreshPlayerBattleshipStateUIAndResources();
    StepFrames(90);
    UI::UIGroupManager* resources = view->ResourcesGroup();
    ASSERT_NE(resources, nullptr);
    ASSERT_TRUE(resources->IsHiddenOrHidding());
    auto* rect = dynamic_cast<Engine::RectTransform*>(&resources->gameObject().transform());
    ASSERT_NE(rect, nullptr);
    // Read while the resources are hidden and before the offer moves them; the checks below
    // measure against this position.
    const Engine::Vector2 bridge = rect->AnchoredPosition();
    view->ShowResourceForSurrender();
    StepFrames(30);
    EXPECT_FALSE(resources->IsHiddenOrHidding());
    EXPECT_NE(rect->AnchoredPosition().x, bridge.x);
    view->HideResourceFromSurrender();
    // Two frames leave the fade still running, so the panel has to stand at the offer's place;
    // jumping back now would be visible.
    StepFrames(2);
    EXPECT_NE(rect->AnchoredPosition().x, bridge.x) << "it moves only once out of sight";
    StepFrames(20);
    EXPECT_TRUE(resources->IsHiddenOrHidding());
    EXPECT_EQ(rect->AnchoredPosition().x, bridge.x);
    // Both coordinates are compared exactly, because the panel has to return to the same spot and
    // not merely near it.
    EXPECT_EQ(rect->AnchoredPosition().y, bridge.y);
}

TEST_F(CommandCenterStageTest, AHubWithoutItsViewSkipsEveryStepOfTheView) {
    EXPECT_EQ(Fight::IHudCommandCenter::Get(), &hub->GetFightMode());
    ASSERT_NE(hub->GetFightMode().UnitInfoPopup(), nullptr);
    // This destroys the view component alone. The object and the controller on it live on, which
    // gives a hub without a view.
    Engine::EngineObject::DestroyImmediate(*view);
    ASSERT_EQ(hub->View(), nullptr);
    EXPECT_EQ(hub->GetFightMode().UnitInfoPopup(), nullptr);
    // The calls from here to the refuelling ones have no expectation of their own; they pass by
    // returning without a view to act on.
    hub->GetFightMode().ShowCoreSystemPanels(0.0f);
    hub->GetFightMode().HideCoreSystemPanels();
    hub->RefreshPlayerBattleshipStateUIAndResources();
    hub->GetSystemViewMode().TryShowRefuellingElements();
    hub->GetSystemViewMode().HideRefuellingElements();
    hub->GetStarMapMode().SetRefuelBlockedByPropagation(true);
    // The flag just set to true reads back as false, so without a view the setting is dropped, not
    // remembered.
    EXPECT_FALSE(hub->GetStarMapMode().RefuelBlockedByPropagation());
    bool lightened = false;
    // With no glass to wait for, the callback has to run within the call, or whatever waits on it
    // would never continue.
    hub->GetStarMapMode().LightenCommandCenter([&] { lightened = true; });
    EXPECT_TRUE(lightened) << "a switch waiting on the glass goes on";
    StepFrames(10);
    Engine::EngineObject::DestroyImmediate(*hub);
    // The controller takes itself out of the registry when destroyed, before the tear-down clears
    // it.
    EXPECT_EQ(Fight::IHudCommandCenter::Get(), nullptr);
}

}  // namespace
}  // namespace Velmora::CommandCenter
