/*
 * Tests the UI event path from raw input to the handlers: each test builds a scene, feeds it input
 * frame by frame, and checks the events, selection, values or hits that result. EventLog
 * components write into one list owned by the fixture, and taking that list empties it, so each
 * comparison covers just the frames since the one before. Layout has to be up to date before a hit
 * test or a render, which is why a frame or a canvas update comes first where no input frame does
 * it. Some tests also render in software, so that what pointers hit can be compared with what is
 * drawn.
 */
#include "UIFixture.h"

#include "1_foundation/engine/AxisEventData.h"
#include "1_foundation/engine/BoxCollider.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Dropdown.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/PhysicsRaycaster.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Velmora::Engine {
namespace {

using Testing::UIFixture;
using Lines = std::vector<std::string>;

// Writes every pointer event its object gets as "<object>.<event>" into a shared log.
class EventLog : public ComponentOf<EventLog>,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    // The list is borrowed, not owned, so it must outlive the component.
    explicit EventLog(Lines* lines = nullptr) : log(lines) {}
    Lines* log;

    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    // The click count is part of the entry, so a double click reads "click2" and cannot be
    // mistaken for a second single click.
    void OnPointerClick(PointerEventData& d) override { Note("click" + std::to_string(d.clickCount)); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("initDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }

private:
    void Note(const std::string& what) {
        // Without a list the event is still handled, just not recorded, so the object keeps
        // counting as a handler.
        if (log != nullptr) log->push_back(gameObject().Name() + "." + what);
    }
};

class UIEventTest : public UIFixture {
protected:
    // Hands over the entries gathered so far and leaves the list empty, so the next check starts
    // from nothing.
    Lines Take() { return std::exchange(events, {}); }
    // The object on top under a screen point, or none.
    static GameObject* FirstHit(EventSystem& _system, Vector2 _at) {
        PointerEventData pointer(&_system);
        pointer.position = _at;
        std::vector<RaycastResult> hits;
        _system.RaycastAll(pointer, hits);
        // Hits are ordered nearest first, so the first one is the object on top.
        return hits.empty() ? nullptr : hits[0].gameObject.Get();
    }
    Lines events;
};

// Two buttons overlap between x 100 and 140; the later one (B) is drawn, and hit, on top.
TEST_F(UIEventTest, APointerOverOverlappingSelectablesGetsEnterExitClickAndDrag) {
    Scene& scene = NewScene();
    NewEventSystem(scene);
    GameObject& canvas = NewCanvas(scene);
    // Box takes a centre and a size: A covers x 40 to 140 and B covers 100 to 200. So x 60 touches
    // A alone, while x 120 lies on both.
    GameObject& a = Box(canvas, "A", {90, 90}, {100, 40});
    a.AddComponent<Button>();
    a.AddComponent<EventLog>(&events);
    GameObject& b = Box(canvas, "B", {150, 90}, {100, 40});
    auto& button = b.AddComponent<Button>();
    b.AddComponent<EventLog>(&events);
    int clicks = 0;
    const Subscription onClick = button.onClick.Subscribe([&] { ++clicks; });

    Frame({PointerTo(60, 90)});
    EXPECT_EQ(Take(), (Lines{"A.enter"}));
    Frame({PointerTo(120, 90)});
    EXPECT_EQ(Take(), (Lines{"A.exit", "B.enter"}));
    // Press and release arrive in one frame and still count as a full click. Selection comes ahead
    // of the down event.
    Frame({LeftButton(true), LeftButton(false)});
    EXPECT_EQ(Take(), (Lines{"B.select", "B.down", "B.initDrag", "B.up", "B.click1"}));
    EXPECT_EQ(clicks, 1);
    Frame({LeftButton(true)}, 0.1f);
    // The second click follows soon enough to count as 2. No select is logged this time because B
    // already holds the selection.
    Frame({LeftButton(false)});
    EXPECT_EQ(Take(), (Lines{"B.down", "B.initDrag", "B.up", "B.click2"}));  // a double click
    // A press dragged past the threshold drags, and dropping on A drops there.
    Frame({LeftButton(true)}, 1.0f);
    Frame({PointerTo(125, 90)});
    Frame({PointerTo(60, 90)});
    Frame({LeftButton(false)});
    // Hover moves before the drag is processed; the first 5 px stay under the threshold.
    EXPECT_EQ(Take(), (Lines{"B.down", "B.initDrag", "B.exit", "A.enter", "B.beginDrag", "B.drag", "B.up",
                             "A.drop", "B.endDrag"}));
    // Still 2, from the clicks above: a release that ends a drag does not click, even though B
    // received the press.
    EXPECT_EQ(clicks, 2);
    // This point lies outside both boxes.
    Frame({PointerTo(300, 20)});
    EXPECT_EQ(Take(), (Lines{"A.exit"}));
    // A press on nothing takes the selection away.
    Frame({LeftButton(true), LeftButton(false)});
    EXPECT_EQ(Take(), (Lines{"B.deselect"}));
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
}

TEST_F(UIEventTest, CanvasGroupsFadeTheirBranchAndLetPointersThrough) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    // Added before the panel, so it is drawn first and lies behind Front at the same centre.
    GameObject& back = Box(canvas, "Back", {160, 90}, {100, 100}, {0, 0, 1, 1});
    GameObject& panel = Child(canvas, "Panel", {0, 0}, {1, 1}, {0, 0});
    auto& outer = panel.AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    GameObject& front = Box(panel, "Front", {160, 90}, {60, 60}, {1, 0, 0, 0.8f});
    auto& inner = front.AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    auto& control = front.AddComponent<Selectable>();
    // Keeps the control's state colours out of the picture, so the alpha measured below comes from
    // the graphic and the groups.
    control.transition = Selectable::Transition::None;
    EventSystem& system = NewEventSystem(scene);
    StepFrames(1);

    SoftwareRenderBackend backend(320, 180);
    RenderPass pass(backend);
    pass.Render();
    const RenderFrame& frame = pass.LastFrame();
    // Back and Front are the two graphics; the panel has none of its own. Command 1 is therefore
    // Front.
    ASSERT_EQ(frame.commands.size(), 2u);
    // The graphic's own alpha is multiplied by each group above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(frame.vertices[frame.commands[1].firstVertex].color.a, 0.8f * 0.5f * 0.5f);
    // Cuts Front off from the outer group, so only its own group's 0.5 still applies and the alpha
    // becomes 0.4.
    inner.ignoreParentGroups = true;
    pass.Render();
    EXPECT_FLOAT_EQ(pass.LastFrame().vertices[pass.LastFrame().commands[1].firstVertex].color.a, 0.8f * 0.5f);

    PointerEventData pointer(&system);
    pointer.position = {160, 90};
    std::vector<RaycastResult> hits;
    system.RaycastAll(pointer, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &front);  // nearest first
    EXPECT_EQ(hits[1].gameObject.Get(), &back);
    outer.blocksRaycasts = false;
    system.RaycastAll(pointer, hits);
    EXPECT_EQ(hits.size(), 2u);  // the inner group starts afresh
    // With the parent back in force, the outer group's setting reaches Front too, and the pointer
    // passes through to Back.
    inner.ignoreParentGroups = false;
    system.RaycastAll(pointer, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &back);

    EXPECT_TRUE(control.IsInteractable());
    outer.interactable = false;
    // The answer takes in the groups above at the moment of the call; no frame has to run in
    // between.
    EXPECT_FALSE(control.IsInteractable());
    EXPECT_EQ(control.CurrentSelectionState(), Selectable::SelectionState::Disabled);

    // A group that stops or starts allowing input changes the look by the end of the frame,
    // without any event reaching the control.
    control.transition = Selectable::Transition::ColorTint;
    // The tint is applied to this graphic, so it has to be set before the frame that should show
    // it.
    control.targetGraphic = front.GetComponent<Graphic>();
    StepFrames(1);
    EXPECT_EQ(front.GetComponent<Graphic>()->StateTint(), control.colors.disabledColor);
    outer.interactable = true;
    StepFrames(1);
    EXPECT_EQ(front.GetComponent<Graphic>()->StateTint(), control.colors.normalColor);
}

TEST_F(UIEventTest, ExplicitNavigationMovesTheSelectionWithRepeat) {
    Scene& scene = NewScene();
    EventSystem& system = NewEventSystem(scene);
    GameObject& canvas = NewCanvas(scene);
    auto& left = Box(canvas, "Left", {60, 90}, {40, 40}).AddComponent<Button>();
    auto& middle = Box(canvas, "Middle", {160, 90}, {40, 40}).AddComponent<Button>();
    auto& right = Box(canvas, "Right", {260, 90}, {40, 40}).AddComponent<Button>();
    auto& below = Box(canvas, "Below", {160, 30}, {40, 40}).AddComponent<Button>();
    Navigation nav;
    nav.mode = Navigation::Mode::Explicit;
    nav.selectOnRight = &middle;
    // Left has to keep its own copy: nav is changed right after this for the middle button, yet
    // Left must still lead to Middle.
    left.SetNavigation(nav);
    nav.selectOnLeft = &left;
    nav.selectOnRight = &right;  // no down link: down stays put even though Below is there
    // Right and Below are given no navigation, so they keep the automatic mode that the last three
    // checks rely on.
    middle.SetNavigation(nav);
    system.firstSelectedGameObject = &left.gameObject();

    Frame({KeyEvent(KeyCode::Return, true), KeyEvent(KeyCode::Return, false)});  // wakes the module
    EXPECT_EQ(system.CurrentSelectedGameObject(), &left.gameObject());
    Frame({KeyEvent(KeyCode::RightArrow, true)});
    EXPECT_EQ(system.CurrentSelectedGameObject(), &middle.gameObject());
    EXPECT_TRUE(middle.HasSelection());
    EXPECT_FALSE(left.HasSelection());
    // Held: the next move waits for the repeat delay (0.5 s).
    Frame({}, 0.25f);
    EXPECT_EQ(system.CurrentSelectedGameObject(), &middle.gameObject());
    // The key has now been held for 0.25 + 0.3 = 0.55 s, past the delay, which gives exactly one
    // more move.
    Frame({}, 0.3f);
    EXPECT_EQ(system.CurrentSelectedGameObject(), &right.gameObject());
    // Releasing the key ends the repeat, so the selection set next from code is not moved on by
    // it.
    Frame({KeyEvent(KeyCode::RightArrow, false)});
    system.SetSelectedGameObject(&middle.gameObject());
    Frame({KeyEvent(KeyCode::DownArrow, true)});
    Frame({KeyEvent(KeyCode::DownArrow, false)});
    EXPECT_EQ(system.CurrentSelectedGameObject(), &middle.gameObject());
    // Automatic navigation finds the nearest control that way.
    EXPECT_EQ(right.FindSelectableOnLeft(), &middle);
    // Below, at (160, 30), is not straight under Right, at (260, 90), but it is the control that
    // lies in that direction.
    EXPECT_EQ(right.FindSelectableOnDown(), &below);
    EXPECT_EQ(below.FindSelectableOnUp(), &middle);
}

TEST_F(UIEventTest, AlphaThresholdsAndMasksShapeWhatPointersHit) {
    Scene& scene = NewScene();
    EventSystem& system = NewEventSystem(scene);
    GameObject& canvas = NewCanvas(scene);
    // A 2 × 1 sprite: opaque left texel, clear right one.
    Image picture(2, 1);
    // Sets the alpha byte of the left texel; the right one stays as it was created, fully clear.
    picture.Pixel(0, 0)[3] = 255;
    GameObject& shaped = Box(canvas, "Shaped", {60, 90}, {40, 20});
    auto& image = *shaped.GetComponent<UIImage>();
    image.SetSprite(Sprite::FromImage("half", picture));
    // Shaped spans x 40 to 80, with one texel on each half. At x 50 the alpha is 1 and passes the
    // threshold; at x 70 it is 0, so the pointer finds nothing.
    image.alphaHitTestMinimumThreshold = 0.5f;
    GameObject& window = Box(canvas, "Window", {200, 90}, {40, 40});
    window.AddComponent<RectMask2D>();
    // Placed relative to the window, its centre falls on (200, 90) and it spans x 140 to 260,
    // while the mask lets through 180 to 220.
    GameObject& wide = Box(window, "Wide", {20, 20}, {120, 20});
    StepFrames(1);

    auto firstHit = [&](Vector2 at) { return FirstHit(system, at); };
    EXPECT_EQ(firstHit({50, 90}), &shaped);
    EXPECT_EQ(firstHit({70, 90}), nullptr);
    EXPECT_EQ(firstHit({200, 90}), &wide);
    EXPECT_EQ(firstHit({240, 90}), nullptr);  // inside Wide, outside the mask

    SoftwareRenderBackend backend(320, 180);
    RenderPass pass(backend);
    pass.Render();
    const RenderFrame& frame = pass.LastFrame();
    // Wide is the last graphic in the hierarchy, so its command comes last.
    const RenderCommand& clipped = frame.commands.back();
    // Starts out reversed, so that the first vertex replaces both bounds.
    float minX = 1e9f;
    float maxX = -1e9f;
    for (std::uint32_t i = 0; i < clipped.vertexCount; ++i) {
        minX = std::min(minX, frame.vertices[clipped.firstVertex + i].position.x);
        maxX = std::max(maxX, frame.vertices[clipped.firstVertex + i].position.x);
    }
    // The vertices themselves end at the mask's edges, 180 and 220, rather than at Wide's 140 and
    // 260.
    EXPECT_FLOAT_EQ(minX, 180.0f);
    EXPECT_FLOAT_EQ(maxX, 220.0f);
}

// An overlay canvas is hit where it is drawn wherever its object sits: under a parent that moves,
// turns and scales, mirrors or leans it (an uneven scale under a tilt leans the canvas's plane away
// from its rotation's forward, and the drawing follows the plane). A thin box drawn above or below
// the screen's middle row is hit where its pixels are, and the same place mirrored across the
// middle row hits nothing.
TEST_F(UIEventTest, AnOverlayCanvasIsHitWhereItIsDrawnWhateverItsParentsTransform) {
    struct Parent {
        const char* name;
        Vector3 position;
        Vector3 degrees;
        Vector3 scale;
    };
    const Parent parents[] = {
        {"moved", {40, -25, 300}, {0, 0, 0}, {1, 1, 1}},
        {"turned and scaled", {0, 0, 0}, {0, 0, 90}, {2, 2, 2}},
        {"mirrored top to bottom", {0, 0, 0}, {0, 0, 0}, {1, -1, 1}},
        {"leant by an uneven scale", {0, 0, 0}, {45, 0, 0}, {1, 1, 4}},
    };
    Scene& scene = NewScene();
    EventSystem& system = NewEventSystem(scene);
    // Uses the same system for all parents, so whatever the raycaster keeps from one case must not
    // disturb the next.
    auto firstHit = [&](Vector2 at) { return FirstHit(system, at); };
    for (const Parent& parent : parents) {
        SCOPED_TRACE(parent.name);
        GameObject& holder = scene.CreateGameObject("Holder");
        holder.transform().SetLocalPosition(parent.position);
        holder.transform().SetLocalEulerAngles(parent.degrees);
        holder.transform().SetLocalScale(parent.scale);
        GameObject& canvas = holder.CreateChild("Canvas");
        canvas.UseTransform<RectTransform>();
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        GameObject& box = Box(canvas, "Box", {160, 110}, {60, 8});
        StepFrames(1);

        SoftwareRenderBackend backend(320, 180);
        RenderPass pass(backend);
        pass.Render();
        const RenderFrame& frame = pass.LastFrame();
        Vector2 lo{1e9f, 1e9f};
        Vector2 hi{-1e9f, -1e9f};
        for (const RenderCommand& command : frame.commands) {
            // Other graphics would widen the bounds, so just the box's own vertices are measured.
            if (command.graphic != box.GetComponent<UIImage>()) continue;
            for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
                const Vector2 at = frame.vertices[command.firstVertex + i].position;
                lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
                hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
            }
        }
        // With nothing drawn, lo and hi would keep their reversed start values and the centre
        // below would mean nothing, so the test stops here.
        ASSERT_LT(lo.x, hi.x) << "the box is drawn";
        const Vector2 drawn{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
        // The mirrored point must fall clear of the box, or the last check would prove nothing.
        // Drawn at y 110 with a height of 8, the box is 20 away from row 90 and its mirror image
        // is at y 70.
        ASSERT_GT(std::fabs(drawn.y - 90.0f), hi.y - lo.y) << "the box is drawn away from the middle row";
        EXPECT_EQ(firstHit(drawn), &box) << "drawn at " << drawn.x << ", " << drawn.y;
        // One pixel inside the lower and then the upper edge, so a hit area shifted by a few
        // pixels is noticed as well as a mirrored one.
        EXPECT_EQ(firstHit({drawn.x, lo.y + 1.0f}), &box);
        EXPECT_EQ(firstHit({drawn.x, hi.y - 1.0f}), &box);
        EXPECT_EQ(firstHit({drawn.x, 180.0f - drawn.y}), nullptr);
        // The holder stays in the scene, so it is switched off to keep its canvas from being drawn
        // or hit in the next case.
        holder.SetActive(false);
    }
}

// The raycaster keeps each rectangle's plane point between casts: a pointer held still finds
// what moved under it or away, what a scaled parent now covers, and what a camera that moved
// (with its canvas left where it was) now shows there.
TEST_F(UIEventTest, APointerHeldStillFindsWhatMovesUnderIt) {
    Scene& scene = NewScene();
    EventSystem& system = NewEventSystem(scene);
    GameObject& eye = scene.CreateGameObject("Eye");
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 9.0f;  // 18 units over 180 pixels
    GameObject& overlay = NewCanvas(scene, "Overlay");
    // Anchored to the overlay's lower left corner with its centre at (60, 40), the panel spans x
    // 10 to 110 and y 10 to 70. Near then covers x 50 to 70, which leaves x 75 just beside it.
    GameObject& panel = Child(overlay, "Panel", {0, 0}, {0, 0}, {100, 60}, {60, 40});
    GameObject& near = Box(panel, "Near", {50, 30}, {20, 20});  // on screen about (60, 40)
    GameObject& seen = NewCanvas(scene, "Seen");
    auto& seenCanvas = *seen.GetComponent<Canvas>();
    seenCanvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    seenCanvas.worldCamera = &camera;
    seenCanvas.planeDistance = 10.0f;
    GameObject& far = Box(seen, "Far", {240, 120}, {20, 20});
    // The steps below cast without another canvas update, so the raycaster itself has to notice
    // each changed transform.
    Canvas::UpdateCanvases();

    // The steps run in order and build on each other: a change stays in place until a later step
    // undoes it. Those with an empty action cast again into the state left behind.
    const struct {
        const char* change;
        std::function<void()> apply;
        Vector2 at;
        GameObject* found;
    } steps[] = {
        {"first cast", [] {}, {60, 40}, &near},
        {"the same cast again", [] {}, {60, 40}, &near},
        {"the panel moves right",
         [&] {
             RectOf(panel).SetAnchoredPosition({160, 40});
         },
         {60, 40},
         nullptr},
        {"where the panel went", [] {}, {160, 40}, &near},
        {"the panel comes back",
         [&] {
             RectOf(panel).SetAnchoredPosition({60, 40});
         },
         {60, 40},
         &near},
        {"beside the box", [] {}, {75, 40}, nullptr},
        {"the panel doubles",
         [&] {
             // The panel grows about its centre at (60, 40), so Near now covers x 40 to 80 and
             // takes in x 75.
             RectOf(panel).SetLocalScale({2, 2, 1});
         },
         {75, 40},
         &near},
        {"the camera's box", [] {}, {240, 120}, &far},
        {"the camera moves right",
         [&] {
             // At 0.1 units a pixel, 5 units shift the view by 50 pixels, so Far moves from x 240
             // to x 190 on screen. The canvas does not follow, because no canvas update runs
             // between the steps.
             eye.transform().SetPosition({5, 0, 0});
         },
         {240, 120},
         nullptr},
        {"where the camera's box is seen now", [] {}, {190, 120}, &far},
        {"the camera comes back",
         [&] {
             eye.transform().SetPosition({0, 0, 0});
         },
         {240, 120},
         &far},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(FirstHit(system, step.at), step.found);
    }
}

TEST_F(UIEventTest, ScrollViewsFollowDragsAndTheWheelWithinTheirContent) {
    Scene& scene = NewScene();
    NewEventSystem(scene);
    GameObject& canvas = NewCanvas(scene);
    GameObject& view = Box(canvas, "View", {160, 90}, {100, 100});
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Leaves the vertical axis alone to scroll, so a drag cannot move the content sideways.
    scroll.horizontal = false;
    GameObject& content = Child(view, "Content", {0, 1}, {1, 1}, {0, 300});
    // With the pivot on the top edge, an anchored y of 0 is the top of the content and larger
    // values scroll down.
    RectOf(content).SetPivot({0.5f, 1.0f});
    RectOf(content).SetAnchoredPosition({0, 0});
    scroll.content = &content;
    StepFrames(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);  // at the top

    Frame({PointerTo(160, 90)});
    Frame({LeftButton(true)});
    // These 20 pixels pass the drag threshold and begin the drag, but do not scroll yet.
    Frame({PointerTo(160, 110)});
    Frame({PointerTo(160, 150)});
    Frame({LeftButton(false)});
    // The drag counts from where it began (past the threshold, at y 110).
    EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 40.0f);
    // The content is 300 tall in a view of 100, so 200 can be scrolled. 40 of them are used, and 1
    // - 40 / 200 = 0.8.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.8f);
    Frame({PointerTo(160, 90)});
    Frame({Wheel(-10)});  // far down: clamped at the bottom
    EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    // Works in the other direction too: half of the 200 scrollable pixels gives an offset of 100.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RectOf(content).AnchoredPosition().y, 100.0f);
}

TEST_F(UIEventTest, TogglesAndDropdownsAnswerClicks) {
    Scene& scene = NewScene();
    NewEventSystem(scene);
    GameObject& canvas = NewCanvas(scene);
    GameObject& box = Box(canvas, "Toggle", {40, 150}, {20, 20});
    auto& toggle = box.AddComponent<Toggle>();
    GameObject& mark = Box(box, "Check", {10, 10}, {10, 10});
    // The toggle shows and hides this image with its value. It starts out off, so the mark is
    // hidden after the first frame.
    toggle.graphic = mark.GetComponent<UIImage>();
    std::vector<bool> values;
    const Subscription onToggle = toggle.onValueChanged.Subscribe([&](bool v) { values.push_back(v); });

    GameObject& field = Box(canvas, "Dropdown", {160, 150}, {120, 30});
    auto& dropdown = field.AddComponent<Dropdown>();
    dropdown.options = {"Easy", "Normal", "Hard"};
    GameObject& caption = Child(field, "Caption", {0, 0}, {1, 1}, {0, 0});
    // The dropdown writes its current option here, which is why "Easy", the first one, appears
    // without a click.
    dropdown.captionText = &caption.AddComponent<UIText>();
    std::vector<int> picks;
    const Subscription onPick = dropdown.onValueChanged.Subscribe([&](int v) { picks.push_back(v); });
    StepFrames(1);
    EXPECT_FALSE(mark.GetComponent<UIImage>()->Enabled());
    EXPECT_EQ(caption.GetComponent<UIText>()->Text(), "Easy");

    auto click = [&](float x, float y) {
        // The pointer gets a frame of its own to arrive before the button is pressed and released
        // on the new spot.
        Frame({PointerTo(x, y)});
        Frame({LeftButton(true), LeftButton(false)}, 0.5f);
    };
    click(40, 150);
    click(40, 150);
    // One value is reported for each click: on, then off again.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    click(160, 150);
    ASSERT_TRUE(dropdown.IsExpanded());
    // Rows of 30 hang below: "Hard" is the third, 75 to 105 below the field's bottom edge.
    click(160, 135 - 75);
    // Picks are reported as an index from zero, so 2 stands for "Hard". One click on a row also
    // closes the list and updates the caption.
    EXPECT_EQ(picks, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(caption.GetComponent<UIText>()->Text(), "Hard");
}

// Stands in for the physics layer: one object under every point, 5 units away.
class FakePicker : public IScenePicker {
public:
    GameObject* object = nullptr;
    // Ignores the camera, the point and the mask, and appends to out without clearing it.
    void PickAll(const Camera&, Vector2, std::uint32_t, std::vector<ScenePick>& out) override {
        out.push_back({object, 5.0f, {0, 0, 5}});
    }
};

TEST_F(UIEventTest, ScenePicksComeAfterTheOverlayAndTakeEventsToo) {
    Scene& scene = NewScene();
    EventSystem& system = NewEventSystem(scene);
    GameObject& eye = scene.CreateGameObject("Eye");
    eye.AddComponent<Camera>();
    eye.AddComponent<PhysicsRaycaster>();
    GameObject& ship = scene.CreateGameObject("Ship");
    ship.AddComponent<EventLog>(&events);
    FakePicker picker;
    picker.object = &ship;
    // The picker is registered for the whole class, not for this raycaster, and it is a local
    // object here. It has to be taken out again before the test returns.
    PhysicsRaycaster::SetPicker(&picker);
    GameObject& canvas = NewCanvas(scene);
    GameObject& panel = Box(canvas, "Panel", {40, 40}, {40, 40});
    StepFrames(1);

    PointerEventData pointer(&system);
    pointer.position = {40, 40};
    std::vector<RaycastResult> hits;
    system.RaycastAll(pointer, hits);
    // The panel covers (40, 40) and the ship is under every point, so both are found, with the
    // overlay ahead of the scene.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &panel);
    EXPECT_EQ(hits[1].gameObject.Get(), &ship);
    // Outside the panel the ship is the one object left under the pointer, so it receives the full
    // click sequence.
    Frame({PointerTo(200, 100)});
    Frame({LeftButton(true), LeftButton(false)});
    EXPECT_EQ(Take(), (Lines{"Ship.enter", "Ship.down", "Ship.initDrag", "Ship.up", "Ship.click1"}));
    // Leaves no pointer to the local picker behind and lets later tests reach the colliders.
    PhysicsRaycaster::SetPicker(nullptr);
}

TEST_F(UIEventTest, WithoutAPickerPointersReachTheColliders) {
    Scene& scene = NewScene();
    NewEventSystem(scene);
    GameObject& eye = scene.CreateGameObject("Eye");
    eye.AddComponent<Camera>();
    eye.AddComponent<PhysicsRaycaster>();
    // Ten units back along z with the ship at the origin, so the middle of the screen, (160, 90),
    // looks straight at the collider.
    eye.transform().SetPosition({0, 0, -10});
    GameObject& ship = scene.CreateGameObject("Ship");
    ship.AddComponent<BoxCollider>().size = {2, 2, 2};
    ship.AddComponent<EventLog>(&events);
    Frame({PointerTo(160, 90)});
    Frame({LeftButton(true), LeftButton(false)});
    EXPECT_EQ(Take(), (Lines{"Ship.enter", "Ship.down", "Ship.initDrag", "Ship.up", "Ship.click1"}));
    // Near the corner of the screen the ray misses the 2-unit box, so the ship gets its exit.
    Frame({PointerTo(5, 5)});
    EXPECT_EQ(Take(), (Lines{"Ship.exit"}));
}

TEST_F(UIEventTest, ExecuteHierarchyFindsTheFirstHandlerUpTheParents) {
    Scene& scene = NewScene();
    GameObject& root = scene.CreateGameObject("Root");
    root.AddComponent<EventLog>(&events);
    // The chain returns the innermost object, so leaf is Leaf2, two levels below Root. The search
    // has to climb past Leaf, which has no handler either.
    GameObject& leaf = root.CreateChild("Leaf").CreateChild("Leaf2");
    PointerEventData data;
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(&leaf), &root);
    // Runs the call on the first object up the chain that handles it and returns that object, here
    // Root.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(
                  &leaf, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }),
              &root);
    // Execute looks at the given object alone and does not climb, so it reports false and logs
    // nothing.
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(
        &leaf, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }));
    // A disabled component no longer counts as a handler, so the search climbs past Root and ends
    // with none.
    root.GetComponent<EventLog>()->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(&leaf), nullptr);
    // A single entry shows that the hierarchy call ran once and that the other calls ran no
    // handler. The count is 0 because data was never filled in by a real click.
    EXPECT_EQ(Take(), (Lines{"Root.click0"}));
}

}  // namespace
}  // namespace Velmora::Engine
