/*
 * These tests follow a request from the battlefield model through the view hub to the feedback
 * objects it puts on a canvas. Texts go under the temporary element and notifications under their
 * own container, both handed to the hub as callbacks. Requests show up at once, so the tests count
 * the active children straight after asking, and step the engine only to let time pass.
 */
#include "fight/view/FightViewTestSupport.h"

#include "fight/view/BattlefieldFeedbackUI.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "fight/flow/FightController.h"
#include "fight/flow/IFightSceneHost.h"
#include "ui/GaugeFeedback.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Fight {
namespace {

// The fight with the command centre's canvas around it: a temporary UI element filling the canvas
// and a notification container near its top, and the toolkit's feedback templates.
class BattlefieldFeedbackUITest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        // The base has to run first: it creates the hub and the scene system used below.
        FightViewTest::SetUp();
        log.Allow("velx.fight.warning");
        UI::GaugeFeedback::Reset();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CommandCenter");
        UI::GaugeFeedback::SetTemplates(&MakeTemplate(scene, "GaugeFeedback"), &MakeTemplate(scene, "NotificationFeedback"));
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        temporary = &canvas.CreateChild("TemporaryUI");
        temporary->UseTransform<Engine::RectTransform>();
        container = &canvas.CreateChild("FightNotifications");
        container->UseTransform<Engine::RectTransform>().SetAnchoredPosition({0.0f, 300.0f});
        // The hub is given functions, not pointers, so it asks for the element when a request
        // arrives. That is why it can be set after the hub has subscribed, and why a test can take
        // it away later.
        hub->feedback.temporaryUIElement = [this] { return temporary; };
        hub->feedback.notificationContainer = [this] { return container; };
    }
    void TearDown() override {
        // The templates are held statically but live in a scene that the base TearDown destroys,
        // so they are let go first.
        UI::GaugeFeedback::Reset();
        FightViewTest::TearDown();
    }
    static Engine::GameObject& MakeTemplate(Engine::Scene& _scene, const char* _name) {
        Engine::GameObject& object = _scene.CreateGameObject(_name);
        object.UseTransform<Engine::RectTransform>().sizeDelta = {200, 20};
        auto& feedback = object.AddComponent<UI::GaugeFeedback>();
        // The text component is wired up by hand, as no prefab does it here.
        feedback.feedbackText = &object.CreateChild("Text").AddComponent<Engine::UIText>();
        // A template stays inactive. Shown counts only active objects, so a copy must be activated
        // before a test can see it.
        object.SetActive(false);
        return object;
    }
    // The feedbacks shown under `_parent`, oldest first.
    static std::vector<UI::GaugeFeedback*> Shown(Engine::GameObject& _parent) {
        // New feedbacks are added as the last child, so child order is age order and back() is the
        // newest.
        std::vector<UI::GaugeFeedback*> shown;
        for (std::size_t i = 0; i < _parent.ChildCount(); ++i) {
            Engine::GameObject* child = _parent.GetChild(i);
            // A feedback that has run out can stay attached while it waits to be destroyed, and
            // must not be counted.
            if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
            if (auto* feedback = child->GetComponent<UI::GaugeFeedback>()) shown.push_back(feedback);
        }
        return shown;
    }
    static Engine::Vector2 Anchored(const UI::GaugeFeedback& _feedback) {
        // The cast throws std::bad_cast if the feedback has a plain Transform, which fails the
        // test instead of reading a wrong position.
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
    // Counted afresh, because the first text may or may not have expired during the second that
    // passed.
    const std::size_t earlier = Shown(*temporary).size();
    battlefield->RequireDisapearingTextAndIcon({2.0f, -1.0f, 0.0f}, "+3", "", FeedbackColorType::Positive, nullptr);
    shown = Shown(*temporary);
    ASSERT_EQ(shown.size(), earlier + 1);
    // The controller's object stands at (100, 50), so the fight point (2, -1) becomes (102, 49)
    // before the vertical offset is added.
    EXPECT_FLOAT_EQ(Anchored(*shown.back()).x, 102.0f);
    EXPECT_FLOAT_EQ(Anchored(*shown.back()).y, 49.0f + BattlefieldFeedbackUI::TEXT_OFFSET_Y);

    // A new fight subscribes again, never twice; without the command centre's element nothing shows.
    StepSeconds(3.0f);
    const std::size_t before = Shown(*temporary).size();
    log.Allow("should remain on the grid upon cleaning");  // this fight's units are still on the grid
    // SetUp has already made this call once. If the second call added to the first subscription,
    // the "7" would appear twice and the count would be before + 2.
    hub->InitBeforeFightBuilt();
    battlefield->RequireDisapearingText({0.0f, 0.0f, 0.0f}, "7", FeedbackColorType::Neutral);
    EXPECT_EQ(Shown(*temporary).size(), before + 1);
    // An empty function means there is nowhere to show texts. The old element still exists, so its
    // count can be compared and must not move.
    hub->feedback.temporaryUIElement = nullptr;
    battlefield->RequireDisapearingText({0.0f, 0.0f, 0.0f}, "8", FeedbackColorType::Neutral);
    EXPECT_EQ(Shown(*temporary).size(), before + 1);
}

TEST_F(BattlefieldFeedbackUITest, NotificationsStackInTheirContainerWithTheirIconAndKeepQuietForFourSeconds) {
    const auto icon = Engine::Sprite::Placeholder("hull-critical", 8, 8);
    // The kind is listed twice, with the null icon last, so a lookup that let the last entry win
    // would return null.
    hub->feedback.notificationIcons = {{NotificationType::StealthDetected, nullptr},
                                       {NotificationType::HullStateCritical, icon},
                                       {NotificationType::HullStateCritical, nullptr}};
    EXPECT_EQ(hub->feedback.NotificationIcon(NotificationType::HullStateCritical), icon) << "the first entry of the kind";
    // A kind without an entry gives a null icon.
    EXPECT_EQ(hub->feedback.NotificationIcon(NotificationType::UnitUnderAttack), nullptr);

    StepSeconds(1.0f);
    battlefield->RequireNotification(NotificationType::HullStateCritical);
    std::vector<UI::GaugeFeedback*> shown = Shown(*container);
    ASSERT_EQ(shown.size(), 1u);
    // The first notification takes the height of 300 that SetUp gave the container.
    EXPECT_FLOAT_EQ(Anchored(*shown[0]).y, 300.0f);
    // The model may ask again and again: a kind shown less than 4 s ago keeps quiet.
    StepSeconds(1.0f);
    battlefield->RequireNotification(NotificationType::HullStateCritical);
    // One second is within the 4 s of silence, so the count stays at 1; the first notification is
    // still up.
    EXPECT_EQ(Shown(*container).size(), 1u);
    // The silence of the hull warning does not hold back this other notice, which joins it in the
    // container.
    battlefield->NotifyUnderAttack(false);
    EXPECT_EQ(Shown(*container).size(), 2u);
}

}  // namespace
}  // namespace Velmora::Fight
