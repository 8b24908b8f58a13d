/*
 * Checks FortressViz at two levels: the pure conversion of a picture into vector shapes, and the
 * component that shows or hides a picture by its path. The conversion test feeds a small inline
 * picture with easily traced corners. The component tests load shipped content, so the fixture
 * sets the content root first, and they read the result back through the VectorShapeRenderer on
 * the same object. Shown path, active flag and shape count are checked together because they have
 * to change together.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/ShapePicture.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "6_screens/space/FortressViz.h"

#include <gtest/gtest.h>

namespace Velmora::Space {
namespace {

// The picture is laid out about the object's centre, y up, at the width asked whatever the
// picture's own frame, each convex shape one filled outline in its own colour.
TEST(FortressVizShapesTests, ThePictureIsCentredScaledToItsWidthAndFilledInItsColours) {
    // With a 200 by 100 frame and a width of 1000 the scale is 5. The corner (0, 0) goes to ((0 -
    // 100) * 5, (0 - 50) * 5) = (-500, -250), and (200, 100) goes to (500, 250).
    const auto picture =
        Engine::ShapePicture::FromJson(Engine::Json::parse(R"({"size": [200, 100], "shapes": [
            {"rect": [0, 0, 200, 100], "color": "#3A2E2A"},
            {"polygon": [[100, 50], [200, 50], [200, 100]], "color": "#F2C27A80"}]})"),
                                       "pictures/test");
    ASSERT_TRUE(picture.has_value());
    const std::vector<Engine::VectorShape> shapes = FortressViz::Shapes(*picture, 1000.0f);
    ASSERT_EQ(shapes.size(), 2u);
    // The start values lie far outside the expected 500 units, so the first point replaces all
    // four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Engine::Vector3& point : shapes[0].points) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
        EXPECT_EQ(point.z, 0.0f);
    }
    EXPECT_FLOAT_EQ(minX, -500.0f);
    EXPECT_FLOAT_EQ(maxX, 500.0f);
    EXPECT_FLOAT_EQ(minY, -250.0f) << "the height keeps the picture's proportions";
    EXPECT_FLOAT_EQ(maxY, 250.0f);
    for (const Engine::VectorShape& shape : shapes) {
        EXPECT_TRUE(shape.closed);
        EXPECT_TRUE(shape.style.filled);
        EXPECT_FALSE(shape.style.stroked) << "no outline around the plates";
    }
    ASSERT_EQ(shapes[1].points.size(), 3u);
    // The triangle's first corner (100, 50) is the middle of the frame and so lands on the origin.
    EXPECT_FLOAT_EQ(shapes[1].points[0].x, 0.0f);
    EXPECT_FLOAT_EQ(shapes[1].points[0].y, 0.0f);
    EXPECT_FLOAT_EQ(shapes[1].points[2].y, 250.0f) << "y stays up: the picture is not flipped";
    // The last two digits of the eight-digit colour are its alpha: hex 80 is 128 of 255, about
    // 0.502.
    EXPECT_NEAR(shapes[1].style.fillColor.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_TRUE(FortressViz::Shapes(Engine::ShapePicture{}, 1000.0f).empty()) << "a picture without a frame";
}

class FortressVizTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Space").CreateGameObject("Fortress");
        viz = &object.AddComponent<FortressViz>();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        EngineFixture::TearDown();
    }
    // Gives 0 both when the object has no renderer and when its renderer is empty, so a test can
    // ask before anything was shown.
    std::size_t ShapeCount() const {
        const auto* renderer = viz->gameObject().GetComponent<Engine::VectorShapeRenderer>();
        return renderer != nullptr ? renderer->Shapes().size() : 0u;
    }
    FortressViz* viz = nullptr;
};

// The Queen's stronghold shows with every shape of its picture; a path with nothing behind it and
// an empty one hide the object and leave no shapes, and a picture shown again is not rebuilt.
TEST_F(FortressVizTest, ShowsTheNamedPictureAndHidesForNoneOrAMissingOne) {
    // Loaded separately from the component, to give the expected number of shapes: one for each
    // polygon.
    const auto queen = Engine::ShapePicture::Load("pictures/fortress-scrapper-queen");
    ASSERT_NE(queen, nullptr);
    viz->Show("pictures/fortress-scrapper-queen");
    EXPECT_TRUE(viz->gameObject().ActiveSelf());
    EXPECT_EQ(viz->ShownPicture(), "pictures/fortress-scrapper-queen");
    EXPECT_EQ(ShapeCount(), queen->polygons.size());
    EXPECT_GT(ShapeCount(), 100u);

    // The shape's address serves as its identity: showing the same path again must leave this very
    // element in place.
    const Engine::VectorShape* first =
        viz->gameObject().GetComponent<Engine::VectorShapeRenderer>()->ShapeAt(0);
    viz->Show("pictures/fortress-scrapper-queen");
    EXPECT_EQ(viz->gameObject().GetComponent<Engine::VectorShapeRenderer>()->ShapeAt(0), first)
        << "the same picture again keeps its shapes";

    struct Case {
        const char* what;
        const char* path;
    };
    for (const Case& c :
         {Case{"no stronghold", ""}, Case{"a picture not shipped", "pictures/fortress-nowhere"},
          Case{"not a picture path", "icons/fuel"}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from a visible picture, so the hiding below is a real change and not a
        // state left by the case before.
        viz->Show("pictures/fortress-scrapper-queen");
        ASSERT_TRUE(viz->gameObject().ActiveSelf());
        viz->Show(c.path);
        EXPECT_FALSE(viz->gameObject().ActiveSelf());
        // The path is cleared too, which lets the next round show the Queen's picture again
        // instead of taking it for the one already on show.
        EXPECT_EQ(viz->ShownPicture(), "");
        EXPECT_EQ(ShapeCount(), 0u);
    }
}

}  // namespace
}  // namespace Velmora::Space
