/*
 * Checks that the refuel lesson's mask is drawn on the same screen rectangle as the object named
 * RefuelPanel in the shipped command centre, and that the lesson's anchor starts no further right
 * than that panel. The fixture starts a run waiting at the sun, loads the scene and steps frames;
 * the test then reaches the lesson through the controller and the panel by its name. Box turns the
 * objects into pixel rectangles, so positions under different parents can be compared directly.
 */
#include "HubTestSupport.h"
#include "ShippedCommandCenter.h"

#include "7_shell/commandcenter/tutorial/TutorialController.h"
#include "7_shell/commandcenter/tutorial/TutorialKey.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CameraProjection.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Velmora::CommandCenter {
namespace {

// The command centre as it ships, on a new run waiting at the launch point's sun.
class FuelLessonFramingTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Device::SetScreenSize(1280, 720);
        StartRunWaitingAtTheSun();
        logCapture.Allow("A dialog model was given no randomizer");
        const Engine::SceneLoadResult loaded = Testing::LoadShippedCommandCenter();
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        StepFrames(20);
    }
    void TearDown() override {
        EndRun();
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }

    // Depth-first search: the object itself is tried before its children, and one child's whole
    // subtree before the next child, so the first of several objects with the same name is
    // returned.
    static Engine::GameObject* Named(Engine::GameObject& _object, std::string_view _name) {
        if (_object.Name() == _name) return &_object;
        for (std::size_t i = 0; i < _object.ChildCount(); ++i) {
            if (Engine::GameObject* child = _object.GetChild(i))
                if (Engine::GameObject* found = Named(*child, _name)) return found;
        }
        return nullptr;
    }
    static Engine::GameObject* Named(std::string_view _name) {
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                if (Engine::GameObject* root = scene->GetRoot(i))
                    if (Engine::GameObject* found = Named(*root, _name)) return found;
        return nullptr;
    }
    // Where the object is drawn, in screen pixels from the bottom-left corner.
    static Engine::Rect Box(Engine::GameObject& _object) {
        Engine::Canvas::UpdateCanvases();
        // Casting to a reference throws std::bad_cast for an object without a RectTransform, so
        // Box takes UI objects only.
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(_object.transform());
        Engine::Canvas* canvas = _object.GetComponentInParent<Engine::Canvas>();
        Engine::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
        const Engine::Camera* camera = root != nullptr ? root->EventCamera() : nullptr;
        // Without a canvas or an event camera, ScreenRect gets a null projection; otherwise it
        // gets this local copy, which lives until the call returns.
        Engine::CameraProjection projection;
        if (camera != nullptr) projection = camera->Projection();
        return Engine::CanvasGraphics::ScreenRect(rect, camera != nullptr ? &projection : nullptr);
    }
};

// The fuel lesson speaks of the sun's fuel panel: its mask frames that panel, and its window
// stands beside it without hiding it.
TEST_F(FuelLessonFramingTest, TheFuelLessonFramesTheSunsFuelPanel) {
    Tutorial::TutorialController* lessons = Tutorial::TutorialController::Instance();
    ASSERT_NE(lessons, nullptr);
    const Tutorial::TutorialItem* item = lessons->FindItem(Tutorial::TutorialKey::refuel);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->mask.Get(), nullptr);
    Engine::GameObject* panel = Named("RefuelPanel");
    ASSERT_NE(panel, nullptr);
    const Engine::Rect mask = Box(item->mask.Get()->gameObject());
    const Engine::Rect framed = Box(*panel);
    // An empty panel rectangle would match an equally empty mask, so a real width is required
    // first.
    ASSERT_GT(framed.width, 0.0f);
    constexpr float slack = 2.0f;
    EXPECT_NEAR(mask.x, framed.x, slack);
    EXPECT_NEAR(mask.y, framed.y, slack);
    EXPECT_NEAR(mask.width, framed.width, slack);
    EXPECT_NEAR(mask.height, framed.height, slack);
    ASSERT_NE(item->anchor.Get(), nullptr);
    const Engine::Rect anchor = Box(*item->anchor.Get());
    // Left edges are compared in pixels: for a panel at 400, an anchor at 400 or 300 passes and
    // one at 401 fails.
    EXPECT_LE(anchor.x, framed.x) << "the window opens left of the panel";
}

}  // namespace
}  // namespace Velmora::CommandCenter
