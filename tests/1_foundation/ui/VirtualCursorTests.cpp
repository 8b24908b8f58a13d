/*
 * Checks that a virtual cursor stays inside its canvas and converts between screen pixels and
 * canvas units. Positions are written and read in pixels from the bottom-left corner, while the
 * transform holds canvas units from the centre. The single test first sets positions outright,
 * then moves the cursor by stick deflections, whose length depends on the duration of the last
 * frame.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/ui/VirtualCursor.h"

#include <gtest/gtest.h>

namespace Velmora::UI::Testing {

namespace {

// A cursor directly under a 960 × 540 canvas drawn on the 1920 × 1080 screen: two pixels a unit.
class VirtualCursorTest : public UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        Tools::VirtualCursor::SetUseVirtualCursor(true);
        Engine::GameObject& canvasObject = NewObject("Canvas");
        auto& canvasRect = canvasObject.UseTransform<Engine::RectTransform>();
        canvasRect.SetSizeDelta({960, 540});
        canvasObject.AddComponent<Engine::Canvas>().renderMode = Engine::CanvasRenderMode::WorldSpace;
        Engine::GameObject& object = canvasObject.CreateChild("Cursor");
        object.UseTransform<Engine::RectTransform>();
        cursor = &object.AddComponent<Tools::VirtualCursor>();
        Engine::Canvas::UpdateCanvases();
    }
    void TearDown() override {
        // The switch is static, so it is turned off again for the tests that come after.
        Tools::VirtualCursor::SetUseVirtualCursor(false);
        UIInputFixture::TearDown();
    }
    Tools::VirtualCursor* cursor = nullptr;
};

TEST_F(VirtualCursorTest, MovesInsideItsCanvasAndReadsInScreenPixels) {
    ASSERT_EQ(Tools::VirtualCursor::Instance(), cursor);
    struct Case {
        const char* name;
        Engine::Vector2 write;
        Engine::Vector2 local;
        Engine::Vector2 read;
    };
    // Local = (pixels - (960, 540)) / 2. For "inside" that is (480 / 2, -270 / 2) = (240, -135).
    // The far points stop at half the canvas size, ±480 and ±270, and read back as the screen's
    // corners and not as the values written.
    const Case cases[] = {
        {"centre", {960, 540}, {0, 0}, {960, 540}},
        {"inside", {1440, 270}, {240, -135}, {1440, 270}},
        {"far outside, top right", {9000, 9000}, {480, 270}, {1920, 1080}},
        {"far outside, bottom left", {-500, -20}, {-480, -270}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cursor->SetPosition(c.write);
        EXPECT_NEAR(cursor->transform().LocalPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(cursor->transform().LocalPosition().y, c.local.y, 1e-3f);
        EXPECT_NEAR(cursor->Position().x, c.read.x, 1e-3f);
        EXPECT_NEAR(cursor->Position().y, c.read.y, 1e-3f);
    }

    // At the right edge, pushing right keeps it there; no deflection leaves it exactly in place.
    cursor->SetPosition({1900, 540});
    // Sets the frame time that the following UpdatePositionDelta calls use; no further frame is
    // stepped in this test.
    Frame({}, 0.1f);
    // The cursor is at (1900 - 960) / 2 = 470. A full push adds 40 and would give 510, which is
    // held at 480.
    cursor->UpdatePositionDelta({1, 0});
    EXPECT_FLOAT_EQ(cursor->transform().LocalPosition().x, 480.0f);
    EXPECT_FLOAT_EQ(cursor->Position().x, 1920.0f);
    const Engine::Vector3 before = cursor->transform().LocalPosition();
    cursor->UpdatePositionDelta({0, 0});
    EXPECT_EQ(cursor->transform().LocalPosition().x, before.x);
    EXPECT_EQ(cursor->transform().LocalPosition().y, before.y);
    // Full deflection for a frame of 0.1 s: 40 canvas units.
    cursor->UpdatePositionDelta({-1, 0.5f});
    // Starts from the edge at 480 and moves 40 left. The y deflection of 0.5 gives half of that
    // distance, 20.
    EXPECT_NEAR(cursor->transform().LocalPosition().x, 440.0f, 1e-3f);
    EXPECT_NEAR(cursor->transform().LocalPosition().y, before.y + 20.0f, 1e-3f);
}

}  // namespace

}  // namespace Velmora::UI::Testing
