/*
 * Registers a panel with the identifier overlay, steps frames and checks the marker that the
 * overlay keeps for it. The marker's anchors are fractions of the screen, so the fixture fixes the
 * screen size and places the panel at round numbers. Registration goes through static calls and
 * the markers are checked after a frame has been stepped, so a change to the panel or to a setting
 * needs a StepFrames before its effect is read. Screen size and stored settings outlast a test, so
 * TearDown puts them back.
 */
#include "1_foundation/ui/IdentifiableElementExtensions.h"
#include "1_foundation/ui/IdentifierOverlay.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StoredSettings.h"

namespace Velmora::UI {
namespace {

// A panel that carries a marker.
class MarkedPanel : public Engine::ComponentOf<MarkedPanel>, public IIdentifiableElement {
public:
    bool HasIdentifiableElement() const override { return true; }
    // The interface hands out a mutable component from a const method, hence the cast.
    Engine::Component* AssociatedObject() const override { return const_cast<MarkedPanel*>(this); }
    const Engine::Camera* ProjectionCamera() const override { return nullptr; }
    float ViewportRectScale() const override { return scale; }
    float scale = 1.0f;
};

class IdentifierOverlayTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        IdentifierOverlay::Reset();
        Engine::Device::SetScreenSize(1000, 500);
        auto& canvasObject = NewObject("Canvas");
        canvasObject.UseTransform<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();
        auto& markerTemplate = canvasObject.CreateChild("MarkerTemplate");
        markerTemplate.UseTransform<Engine::RectTransform>();
        auto& templateGroup = markerTemplate.AddComponent<Engine::CanvasGroup>();
        markerTemplate.SetActive(false);
        auto& overlayObject = canvasObject.CreateChild("Overlay");
        overlayObject.UseTransform<Engine::RectTransform>();
        overlay = &overlayObject.AddComponent<IdentifierOverlay>();
        overlay->identifierTemplate = &templateGroup;
        auto& panelObject = canvasObject.CreateChild("Shop");
        rect = &panelObject.UseTransform<Engine::RectTransform>();
        // With anchors and pivot at the lower left corner, the anchored position is the panel's
        // lower left corner in canvas units: it covers x 100 to 300 and y 100 to 200.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({100, 100});
        group = &panelObject.AddComponent<Engine::CanvasGroup>();
        panel = &panelObject.AddComponent<MarkedPanel>();
        // Lays the canvas out at the same size as the screen set above; with another size the
        // expected fractions would not hold.
        Engine::Canvas::UpdateCanvases(1000, 500);
    }
    void TearDown() override {
        IdentifierOverlay::Reset();
        Engine::StoredSettings::Reset();
        Engine::Device::SetScreenSize(1920, 1080);
        WidgetFixture::TearDown();
    }
    // Gives null when the overlay has no marker for the panel, so tests use it for presence as
    // well as for position. It asks the overlay anew each time, as markers come and go between
    // frames.
    Engine::RectTransform* Marker() {
        Engine::CanvasGroup* marker = overlay->MarkerOf(panel);
        return marker != nullptr ? dynamic_cast<Engine::RectTransform*>(&marker->transform()) : nullptr;
    }

    IdentifierOverlay* overlay = nullptr;
    Engine::RectTransform* rect = nullptr;
    Engine::CanvasGroup* group = nullptr;
    MarkedPanel* panel = nullptr;
};

TEST_F(IdentifierOverlayTest, OutsideBetaNothingRegisters) {
    IdentifierOverlay::RegisterElement(panel);
    EXPECT_FALSE(IdentifierOverlay::HasRegisteredElement(panel));
    StepFrames(1);
    EXPECT_EQ(overlay->MarkerCount(), 0u);
}

TEST_F(IdentifierOverlayTest, MarkersFrameTheirElementAndFollowVisibilityAndTheHideSetting) {
    IdentifierOverlay::SetBetaPlayMode(true);
    IdentifierOverlay::RegisterElement(panel);
    StepFrames(1);
    Engine::RectTransform* marker = Marker();
    ASSERT_NE(marker, nullptr);
    // On the 1000 by 500 screen, 100 / 1000 = 0.1 and 100 / 500 = 0.2; the far corner is 300 /
    // 1000 = 0.3 and 200 / 500 = 0.4.
    EXPECT_NEAR(marker->AnchorMin().x, 0.1f, 1e-5f);
    EXPECT_NEAR(marker->AnchorMin().y, 0.2f, 1e-5f);
    EXPECT_NEAR(marker->AnchorMax().x, 0.3f, 1e-5f);
    EXPECT_NEAR(marker->AnchorMax().y, 0.4f, 1e-5f);

    // The width grows from 200 to 210 around the centre at x = 200, so the marker runs from 95 to
    // 305: 0.095 to 0.305, which is 0.21 wide.
    panel->scale = 1.05f;  // 5 % larger, about its centre
    StepFrames(1);
    EXPECT_NEAR(Marker()->AnchorMax().x - Marker()->AnchorMin().x, 0.21f, 1e-5f);
    EXPECT_NEAR(Marker()->AnchorMin().x, 0.095f, 1e-5f);

    // A fully transparent panel loses its marker altogether, while a half transparent one passes
    // its alpha on to it.
    group->alpha = 0.0f;
    StepFrames(1);
    EXPECT_EQ(Marker(), nullptr);
    group->alpha = 0.5f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(overlay->MarkerOf(panel)->alpha, 0.5f);

    // Hiding removes the markers but not the registration: once the setting is back at 0, the
    // marker returns without another RegisterElement.
    Engine::StoredSettings::SetInt(IdentifierOverlay::HIDE_SETTING, 1);
    StepFrames(1);
    EXPECT_EQ(overlay->MarkerCount(), 0u);
    Engine::StoredSettings::SetInt(IdentifierOverlay::HIDE_SETTING, 0);
    StepFrames(1);
    EXPECT_NE(Marker(), nullptr);

    rect->SetAnchoredPosition({2000, 100});  // entirely off screen
    StepFrames(1);
    EXPECT_EQ(Marker(), nullptr);

    // Unregistering matches the element, whatever its canvas group is by then.
    rect->SetAnchoredPosition({100, 100});
    Engine::EngineObject::DestroyImmediate(*group);
    IdentifierOverlay::UnregisterElement(panel);
    // No frame is stepped in between: the registration must be gone as soon as the call returns.
    EXPECT_FALSE(IdentifierOverlay::HasRegisteredElement(panel));
}

}  // namespace
}  // namespace Velmora::UI
