/*
 * Checks two click helpers of the run customization screen: the underlay behind a popup, and the
 * click area that stands for an auxiliary system. The underlay tests build a small canvas with
 * known rectangles, hand clicks straight to the underlay and count what it raises and what it
 * passes on. The click area is tried with a list that has been given no system, then with no list
 * at all, and must stay silent both times.
 */
#include "FrontEndFixture.h"

#include "7_shell/frontend/customization/AuxliliarySystemHoverProxy.h"
#include "7_shell/frontend/customization/OfficerSelectionButton.h"
#include "7_shell/frontend/customization/RunCustomizationPopupUnderlay.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/IdentifierOverlay.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::FrontEnd::Testing {
namespace {

using Customization::AuxliliarySystemHoverProxy;
using Customization::RunCustomizationPopupUnderlay;

// Counts the clicks that reach its object.
class UnderlayClickCounter : public Engine::ComponentOf<UnderlayClickCounter>,
                             public Engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
};

// An overlay canvas of the headless screen with the underlay over all of it, a button and an
// element the screen calls inspectable, side by side; clicks are handed to the underlay as the
// input module would, at a screen point.
class PopupUnderlayTest : public FrontEndFixture {
protected:
    // Boxes are given as centre and size: the button spans x 300 to 500 and the inspectable
    // element x 1300 to 1500, both y 490 to 590. A click at (960, 900) therefore meets the
    // underlay alone.
    void SetUp() override {
        FrontEndFixture::SetUp();
        // ClickAt reads EventSystem::Current(), so an event system has to exist before the first
        // click.
        scene->CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& canvas = scene->CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject& underlayObject = Box(canvas, "Underlay", {960, 540}, {1920, 1080});
        underlay = &underlayObject.AddComponent<RunCustomizationPopupUnderlay>();
        // The underlay asks this callback which objects count as inspectable; here the object's
        // name decides, so renaming that box would change the outcome of the third case.
        underlay->isInspectableElement = [](Engine::GameObject& _object) {
            return _object.Name() == "Inspectable";
        };
        // Kept in a member so that the handler stays subscribed through the test body.
        subscription = underlay->onClick.Subscribe([this] { ++closed; });
        button = &Box(canvas, "Button", {400, 540}, {200, 100}).AddComponent<UnderlayClickCounter>();
        inspectable =
            &Box(canvas, "Inspectable", {1400, 540}, {200, 100}).AddComponent<UnderlayClickCounter>();
        StepFrames(1);
    }
    static Engine::GameObject& Box(Engine::GameObject& _canvas, const std::string& _name, Engine::Vector2 _at,
                                   Engine::Vector2 _size) {
        Engine::GameObject& box = _canvas.CreateChild(_name);
        auto& rect = box.UseTransform<Engine::RectTransform>();
        // With both anchors on the same corner the rectangle does not stretch with its parent: the
        // size delta is its full size and the anchored position is measured from the canvas's
        // lower left corner.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(_size);
        rect.SetAnchoredPosition(_at);
        // The image gives the raycaster something to hit; zero alpha only makes it invisible.
        box.AddComponent<Engine::UIImage>().color = {0, 0, 0, 0};
        return box;
    }
    void ClickAt(Engine::Vector2 _screen) {
        // A click leaves the underlay inactive, so it is switched on again before each one.
        underlay->gameObject().SetActive(true);
        Engine::PointerEventData data(Engine::EventSystem::Current());
        data.position = _screen;
        // Called directly instead of through an input module, so the click starts at the underlay
        // whatever is drawn above it.
        underlay->OnPointerClick(data);
    }

    RunCustomizationPopupUnderlay* underlay = nullptr;
    UnderlayClickCounter* button = nullptr;
    UnderlayClickCounter* inspectable = nullptr;
    Engine::Subscription subscription;
    int closed = 0;
};

TEST_F(PopupUnderlayTest, AClickClosesTheTooltipUnlessItFallsOnAnInspectableElementAndGoesOnToWhatIsUnder) {
    struct UnderlayCase {
        const char* where;
        Engine::Vector2 screen;
        // The expected number of onClick calls, not whether the underlay is hidden: for the
        // inspectable element it is 0, yet the underlay still ends up inactive.
        int closed;
        int buttonClicks;
        int inspectableClicks;
    };
    const UnderlayCase cases[] = {
        {"bare screen", {960, 900}, 1, 0, 0},
        {"a button", {400, 540}, 1, 1, 0},
        {"an inspectable element", {1400, 540}, 0, 0, 1},
    };
    for (const UnderlayCase& c : cases) {
        SCOPED_TRACE(c.where);
        // The counters add up across clicks, so they return to zero for each case to be judged
        // alone.
        closed = 0;
        button->clicks = 0;
        inspectable->clicks = 0;
        ClickAt(c.screen);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(button->clicks, c.buttonClicks);
        EXPECT_EQ(inspectable->clicks, c.inspectableClicks);
        EXPECT_FALSE(underlay->gameObject().ActiveSelf());
    }
}

TEST_F(FrontEndFixture, TheAuxiliarySystemClickAreaDoesNothingWithoutASystemInTheFirstSlot) {
    Engine::GameObject& canvas = scene->CreateGameObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    InfoPanels::AuxiliarySystemsListUI& list =
        InfoPanels::AuxiliarySystemsListUI::Create(canvas, "Systems", 4);
    auto& proxy = canvas.CreateChild("ClickArea").AddComponent<AuxliliarySystemHoverProxy>();
    proxy.auxSystemsListUI = &list;
    int raised = 0;
    // Declared after the counter it captures by reference, so it is destroyed first and the
    // handler cannot outlive the counter.
    const Engine::Subscription subscription =
        proxy.OnHovered.Subscribe([&raised](InfoPanels::AuxiliarySystemUI&, bool) { ++raised; });
    StepFrames(1);
    Engine::PointerEventData data;
    proxy.OnPointerClick(data);
    // Clears the reference to the list, so the second click covers a proxy that has no list to
    // ask.
    proxy.auxSystemsListUI.Reset();
    proxy.OnPointerClick(data);
    // One check covers both clicks, because the counter is never reset between them.
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing
