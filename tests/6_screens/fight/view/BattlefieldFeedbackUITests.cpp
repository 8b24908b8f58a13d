#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/BattlefieldFeedbackUI.h"
#include "6_screens/fight/view/BattlefieldInfoPopups.h"
#include "6_screens/fight/view/IMovableUnitInfoPopup.h"

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "4_game/fight/admirals/player/IUnitInfoPopupUI.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/IFightSceneHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Fight {
namespace {

// The fight with the command centre's canvas around it: a temporary UI element filling the canvas
// and a notification container near its top, and the toolkit's feedback templates.
class BattlefieldFeedbackUITest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        log.Allow("velx.fight.warning");
        UI::GaugeFeedback::Reset();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        UI::GaugeFeedback::SetTemplates(&MakeTemplate(scene, "GaugeFeedback"),
                                        &MakeTemplate(scene, "NotificationFeedback"));
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        temporary = &canvas.CreateChild("TemporaryUI");
        temporary->UseTransform<Engine::RectTransform>();
        container = &canvas.CreateChild("FightNotifications");
        container->UseTransform<Engine::RectTransform>().SetAnchoredPosition({0.0f, 300.0f});
        hub->feedback.temporaryUIElement = [this] { return temporary; };
        hub->feedback.notificationContainer = [this] { return container; };
    }
    void TearDown() override {
        UI::GaugeFeedback::Reset();
        FightViewTest::TearDown();
    }
    static Engine::GameObject& MakeTemplate(Engine::Scene& _scene, const char* _name) {
        Engine::GameObject& object = _scene.CreateGameObject(_name);
        object.UseTransform<Engine::RectTransform>().SetSizeDelta({200, 20});
        auto& feedback = object.AddComponent<UI::GaugeFeedback>();
        feedback.feedbackText = &object.CreateChild("Text").AddComponent<Engine::UIText>();
        object.SetActive(false);
        return object;
    }
    // The feedbacks shown under `_parent`, oldest first.
    static std::vector<UI::GaugeFeedback*> Shown(Engine::GameObject& _parent) {
        std::vector<UI::GaugeFeedback*> shown;
        for (std::size_t i = 0; i < _parent.ChildCount(); ++i) {
            Engine::GameObject* child = _parent.GetChild(i);
            if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
            if (auto* feedback = child->GetComponent<UI::GaugeFeedback>()) shown.push_back(feedback);
        }
        return shown;
    }
    static Engine::Vector2 Anchored(const UI::GaugeFeedback& _feedback) {
        return dynamic_cast<const Engine::RectTransform&>(_feedback.transform()).AnchoredPosition();
    }

    Engine::GameObject* temporary = nullptr;
    Engine::GameObject* container = nullptr;
};

TEST_F(BattlefieldFeedbackUITest, TextsTheModelAsksForRiseFromTheirFightPositionOncePerRequest) {
    battlefield->RequireDisapearingText({2.0f, -1.0f, 0.0f}, "-12", FeedbackColorType::Negative);
    std::vector<UI::GaugeFeedback*> shown = Shown(*temporary);
    ASSERT_EQ(shown.size(), 1u);
    // No camera: the screen is the battlefield's plane; the text sits 40 above the point.
    EXPECT_FLOAT_EQ(Anchored(*shown[0]).x, 2.0f);
    EXPECT_FLOAT_EQ(Anchored(*shown[0]).y, -1.0f + BattlefieldFeedbackUI::TEXT_OFFSET_Y);

    // With a fight controller the fight position is taken to the world first.
    Engine::GameObject& fight = Engine::SceneManager::CreateScene("FightSpace").CreateGameObject("Fight");
    fight.transform().SetPosition({100.0f, 50.0f, 0.0f});
    fight.AddComponent<FightController>();
    StepSeconds(1.0f);
    const std::size_t earlier = Shown(*temporary).size();
    battlefield->RequireDisapearingTextAndIcon({2.0f, -1.0f, 0.0f}, "+3", "", FeedbackColorType::Positive,
                                               nullptr);
    shown = Shown(*temporary);
    ASSERT_EQ(shown.size(), earlier + 1);
    EXPECT_FLOAT_EQ(Anchored(*shown.back()).x, 102.0f);
    EXPECT_FLOAT_EQ(Anchored(*shown.back()).y, 49.0f + BattlefieldFeedbackUI::TEXT_OFFSET_Y);

    // A new fight subscribes again, never twice; without the command centre's element nothing shows.
    StepSeconds(3.0f);
    const std::size_t before = Shown(*temporary).size();
    log.Allow("should remain on the grid upon cleaning");  // this fight's units are still on the grid
    hub->InitBeforeFightBuilt();
    battlefield->RequireDisapearingText({0.0f, 0.0f, 0.0f}, "7", FeedbackColorType::Neutral);
    EXPECT_EQ(Shown(*temporary).size(), before + 1);
    hub->feedback.temporaryUIElement = nullptr;
    battlefield->RequireDisapearingText({0.0f, 0.0f, 0.0f}, "8", FeedbackColorType::Neutral);
    EXPECT_EQ(Shown(*temporary).size(), before + 1);
}

TEST_F(BattlefieldFeedbackUITest, NotificationsStackInTheirContainerWithTheirIconAndKeepQuietForFourSeconds) {
    const auto icon = Engine::Sprite::Placeholder("hull-critical", 8, 8);
    hub->feedback.notificationIcons = {{NotificationType::StealthDetected, nullptr},
                                       {NotificationType::HullStateCritical, icon},
                                       {NotificationType::HullStateCritical, nullptr}};
    EXPECT_EQ(hub->feedback.NotificationIcon(NotificationType::HullStateCritical), icon)
        << "the first entry of the kind";
    EXPECT_EQ(hub->feedback.NotificationIcon(NotificationType::UnitUnderAttack), nullptr);

    StepSeconds(1.0f);
    battlefield->RequireNotification(NotificationType::HullStateCritical);
    std::vector<UI::GaugeFeedback*> shown = Shown(*container);
    ASSERT_EQ(shown.size(), 1u);
    // At the container's top, inside it (a notification is 24 high), whatever the container's place.
    const float height = dynamic_cast<Engine::RectTransform&>(container->transform()).GetRect().height;
    EXPECT_FLOAT_EQ(Anchored(*shown[0]).y + 12.0f, height * 0.5f);
    // The model may ask again and again: a kind shown less than 4 s ago keeps quiet.
    StepSeconds(1.0f);
    battlefield->RequireNotification(NotificationType::HullStateCritical);
    EXPECT_EQ(Shown(*container).size(), 1u);
    battlefield->NotifyUnderAttack(false);
    EXPECT_EQ(Shown(*container).size(), 2u);
}

// The command centre's popups as the hub drives them.
struct RecordingUnitPopup : IUnitInfoPopupUI {
    void ShowFor(ISelectable&) override {}
    void Hide() override { ++hides; }
    bool IsShownOrShowing() const override { return false; }
    Engine::Event<>& OnHidden() override { return hidden; }
    int hides = 0;
    Engine::Event<> hidden;
};
struct RecordingMovablePopup : IMovableUnitInfoPopup {
    void ShowFor(HexCellObject& _unit, Engine::Transform& _anchor) override {
        unit = &_unit;
        anchor = &_anchor;
    }
    void Hide() override {
        unit = nullptr;
        ++hides;
    }
    bool IsLinkedTo(const HexCellObject& _unit) const override { return unit == &_unit; }
    HexCellObject* unit = nullptr;
    Engine::Transform* anchor = nullptr;
    int hides = 0;
};

TEST_F(BattlefieldFeedbackUITest, TheMovablePopupFollowsTheHoveredUnitAndTheUnitPopupsHideWithTheFight) {
    RecordingMovablePopup movable;
    RecordingUnitPopup enemyPopup;
    RecordingUnitPopup playerPopup;
    bool desktop = true;
    hub->infoPopups.movableUnitInfoPopup = [&] { return &movable; };
    hub->infoPopups.enemyUnitInfoPopupUI = [&] { return &enemyPopup; };
    hub->infoPopups.playerUnitInfoPopupUI = [&] { return &playerPopup; };
    hub->infoPopups.isDesktop = [&] { return desktop; };
    const auto ours = AddSquadron({3, 4}, PlayerStatus::Team::player);
    const auto theirs = AddSquadron({6, 4}, PlayerStatus::Team::enemy);
    const HcoSquadronViz* theirViz = hub->GetSquadronVizFromSquadron(theirs.get());
    ASSERT_NE(theirViz, nullptr);

    theirs->SetHovered(true);
    EXPECT_EQ(movable.unit, theirs.get());
    EXPECT_EQ(movable.anchor, &theirViz->transform());
    theirs->SetHovered(false);
    EXPECT_EQ(movable.unit, nullptr);
    EXPECT_EQ(movable.hides, 1);
    // Leaving a unit the popup does not show hides nothing.
    ours->SetHovered(true);
    theirs->SetHovered(true);
    ours->SetHovered(false);
    EXPECT_EQ(movable.unit, theirs.get());
    EXPECT_EQ(movable.hides, 1);
    theirs->SetHovered(false);

    // A unit the player cannot see shows nothing; touch and pad play route nothing.
    const auto hidden = AddSquadron({6, 6}, PlayerStatus::Team::enemy);
    hidden->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 0.0f);
    ASSERT_FALSE(hidden->CanPlayerSeeSomething());
    hidden->SetHovered(true);
    EXPECT_EQ(movable.unit, nullptr);
    hidden->SetHovered(false);
    desktop = false;
    theirs->SetHovered(true);
    EXPECT_EQ(movable.unit, nullptr);
    theirs->SetHovered(false);
    desktop = true;

    // A unit that parasites another shows the parasited unit, at that unit's visual.
    ours->SetParasitedHco(theirs.get());
    ours->SetHovered(true);
    EXPECT_EQ(movable.unit, theirs.get());
    EXPECT_EQ(movable.anchor, &theirViz->transform());
    ours->SetHovered(false);
    EXPECT_EQ(movable.unit, nullptr);

    // Both unit popups hide when a fight is set up and when it is won.
    log.Allow("should remain on the grid upon cleaning");
    log.Expect("PlayerController instance was null !");
    hub->InitBeforeFightBuilt();
    EXPECT_EQ(enemyPopup.hides, 1);
    EXPECT_EQ(playerPopup.hides, 1);
    battlefield->TriggerPlayerVictory();
    EXPECT_EQ(enemyPopup.hides, 2);
    EXPECT_EQ(playerPopup.hides, 2);
}

}  // namespace
}  // namespace Velmora::Fight
