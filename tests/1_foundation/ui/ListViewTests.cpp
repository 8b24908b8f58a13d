/*
 * Exercises attachable list views, the list selector and its buttons, the scroll arithmetic and
 * the colouring components on objects made by the shared widget fixture. Small test types feed
 * them: an item with a fixed name, a view that logs its lifecycle steps and a palette with known
 * colours. The tests set fields directly, drive the components through activation, new content and
 * pointer handlers, then read back a log, a label or an image's colour. The platform and the
 * current palette are set through static calls, so they come before the steps that depend on them.
 */
#include "1_foundation/ui/ColorPalette.h"
#include "1_foundation/ui/Colorifier.h"
#include "1_foundation/ui/GenericListItemSelectorView.h"
#include "1_foundation/ui/IconWidget.h"
#include "1_foundation/ui/ListItemButtonUI.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/UIImage.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

// Item and icon are null, so the selector test also covers buttons built from an item that has
// texts but no picture.
class Good : public IListItem {
public:
    explicit Good(std::string _name) : name(std::move(_name)) {}
    const IBattleshipProp* Item() const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> Icon() const override { return nullptr; }
    std::string Label() const override { return name; }
    std::string Info() const override { return "12"; }
    std::string SubInfo() const override { return {}; }
    std::string name;
};

// A view that records its cycle.
class CycleView : public AbstractAttachable<Good> {
public:
    // Not owned. Set it before AttachTo, which already logs the first reset; null turns recording
    // off.
    std::vector<std::string>* log = nullptr;

protected:
    void _Init() override { Note("init"); }
    void _Refresh() override { Note("refresh"); }
    void _Reset() override { Note("reset"); }
    void Note(const char* step) {
        if (log != nullptr) log->push_back(step);
    }
};

class ListViewTest : public Testing::WidgetFixture {};

// AttachTo on a sleeping view resets it at once but puts off init and refresh until the object is
// activated, so data may arrive before the view has woken.
TEST_F(ListViewTest, AttachingBeforeTheViewExistsInitialisesItWhenItWakes) {
    std::vector<std::string> cycle;
    auto& object = NewObject("View");
    // Deactivated before the component is added, so that the view is still asleep when the item is
    // attached.
    object.SetActive(false);
    auto& view = object.AddComponent<CycleView>();
    view.log = &cycle;
    auto good = std::make_shared<Good>("Fuel");
    view.AttachTo(good);
    EXPECT_EQ(cycle, std::vector<std::string>{"reset"});
    object.SetActive(true);
    EXPECT_EQ(cycle, (std::vector<std::string>{"reset", "init", "refresh"}));
    // Cleared so that the next check sees just the second attach. On an active view the three
    // steps run inside AttachTo, with no frame step needed.
    cycle.clear();
    view.AttachTo(good);  // the same object again: a new cycle
    EXPECT_EQ(cycle, (std::vector<std::string>{"reset", "init", "refresh"}));
    view.log = nullptr;  // the view outlives the record
}

// The channels tell which branch answered: danger has red 1 and blue 0, neutral has three equal
// halves, and other names give pure blue.
class PaletteStub : public IColorPalette {
public:
    Engine::Color GetByName(std::string_view name) const override {
        if (name == "DefaultDanger") return {1, 0, 0, 1};
        if (name == "DefaultNeutral") return {0.5f, 0.5f, 0.5f, 1};
        return {0, 0, 1, 1};  // primary
    }
};

TEST_F(ListViewTest, SelectorBuildsOneButtonPerItemAndRelaysGesturesByPlatform) {
    auto& container = NewObject("Container");
    auto& prototype = NewObject("Template");
    // The built buttons are searched for a child of this name below, so renaming it here breaks
    // that lookup.
    auto& label = prototype.CreateChild("Label").AddComponent<Engine::UIText>();
    auto& button = prototype.AddComponent<ListItemButtonUI>();
    button.labelText = &label;
    auto& view = NewObject("List").AddComponent<GenericListItemSelectorView<Good>>();
    view.itemContainer = &container;
    view.itemViewTemplate = &button;
    std::vector<std::string> gestures;
    auto s1 = view.OnItemSelected.Subscribe([&](const std::shared_ptr<Good>& g, ListItemButtonUI&) {
        gestures.push_back("selected " + g->name);
    });
    auto s2 = view.OnItemHoveredOn.Subscribe(
        [&](const std::shared_ptr<Good>& g, ListItemButtonUI&) { gestures.push_back("on " + g->name); });
    auto s3 = view.OnItemHoveredOff.Subscribe(
        [&](const std::shared_ptr<Good>&, ListItemButtonUI&) { gestures.push_back("off"); });

    // Empty content is accepted: FirstItem then gives null, which callers have to expect.
    view.SetContent({});
    EXPECT_EQ(view.FirstItem(), nullptr);
    view.SetContent({std::make_shared<Good>("Scrap"), std::make_shared<Good>("Fuel")});
    ASSERT_EQ(container.ChildCount(), 2u);
    // Read from the second button's own child, which shows that a built button writes to its own
    // label and not to the template's.
    EXPECT_EQ(container.GetChild(1)->FindChild("Label")->GetComponent<Engine::UIText>()->Text(), "Fuel");
    Engine::PointerEventData pointer;
    ListItemButtonUI* first = view.FirstItem();
    first->OnPointerEnter(pointer);
    first->OnPointerClick(pointer);
    first->OnPointerExit(pointer);
    EXPECT_EQ(gestures, (std::vector<std::string>{"on Scrap", "selected Scrap", "off"}));

    // On touch a tap only hovers; a long press's end selects; nothing ever hovers off.
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    view.SetContent({std::make_shared<Good>("Officer")});
    StepFrames(1);  // the old buttons go at the end of the frame
    ASSERT_EQ(container.ChildCount(), 1u);
    gestures.clear();
    // Fetched again because SetContent replaced the buttons, and the earlier pointer belongs to
    // one that is gone.
    first = view.FirstItem();
    first->OnPointerClick(pointer);
    first->OnPointerLongPressStart(pointer);
    first->OnPointerLongPressEnd(pointer);
    first->OnPointerExit(pointer);
    // The click logs the first hover, the press start the second and the press end the selection;
    // the exit adds no fourth entry.
    EXPECT_EQ(gestures, (std::vector<std::string>{"on Officer", "on Officer", "selected Officer"}));
}

TEST(ListItemScrollTest, AHiddenEntryComesToTheNearestEdgeAndShortListsNeverScroll) {
    // 10 entries, 4 visible: the last one below the viewport puts the view at its bottom.
    EXPECT_FLOAT_EQ(ListItemButtonUI::ScrollPositionFor(9, 10, 4, false), 0.0f);
    // Positions run from 1 at the top to 0 at the bottom. With 4 of 10 entries visible there are 6
    // steps to scroll; entry 3 at the top edge uses 3 of them, so 1 - 3/6 = 0.5.
    EXPECT_FLOAT_EQ(ListItemButtonUI::ScrollPositionFor(3, 10, 4, true), 0.5f);
    EXPECT_FLOAT_EQ(ListItemButtonUI::ScrollPositionFor(0, 10, 4, true), 1.0f);
    // A negative result lies outside the 0 to 1 range and means no scrolling: here 4 entries fit
    // in 4 rows, and in the next check no row is visible.
    EXPECT_LT(ListItemButtonUI::ScrollPositionFor(2, 4, 4, false), 0.0f);
    EXPECT_LT(ListItemButtonUI::ScrollPositionFor(2, 6, 0, false), 0.0f);
}

TEST_F(ListViewTest, ColouringKeepsAlphaWhereAskedAndNestedColourisersKeepTheirOwn) {
    PaletteStub palette;
    // The palette is registered by address and lives on this test's stack, so the last line has to
    // unregister it. The checks in between are EXPECTs, which let a failing run still reach that
    // line.
    ColorPalette::Set(&palette);
    auto& root = NewObject("Badge");
    root.SetActive(false);  // set up as a layout would, then woken
    auto& rootImage = root.AddComponent<Engine::UIImage>();
    rootImage.color = {1, 1, 1, 0.5f};
    auto& nested = root.CreateChild("Nested");
    auto& nestedImage = nested.AddComponent<Engine::UIImage>();
    auto& inner = nested.AddComponent<Colorifier>();
    inner.SetColor({0, 1, 0, 1});
    auto& outer = root.AddComponent<Colorifier>();
    // Lets the outer colouriser reach into children; otherwise the check on the nested image would
    // prove nothing.
    outer.dontLookInChildren = false;
    outer.keepOriginalAlpha = true;
    outer.color = PredefinedColor(std::string("DefaultDanger"));
    root.SetActive(true);
    // Red and green come from the danger colour {1, 0, 0, 1}, while alpha stays at the image's own
    // 0.5 instead of the palette's 1.
    EXPECT_FLOAT_EQ(rootImage.color.r, 1.0f);
    EXPECT_FLOAT_EQ(rootImage.color.g, 0.0f);
    EXPECT_FLOAT_EQ(rootImage.color.a, 0.5f);
    EXPECT_FLOAT_EQ(nestedImage.color.g, 1.0f);  // the nested colouriser's

    // A plain colour replaces the name, whatever the palette says; an empty one is the primary.
    outer.SetColor({0.2f, 0.2f, 0.2f, 1});
    EXPECT_FLOAT_EQ(outer.Color().r, 0.2f);
    EXPECT_FLOAT_EQ(PredefinedColor().Color().b, 1.0f);

    // A disabled colouriser applies nothing; the colour shows when it is enabled again.
    outer.SetEnabled(false);
    outer.SetColor({0, 0, 0, 1});
    // Still the 0.2 set earlier, which reached the image at once because the colouriser was
    // enabled then.
    EXPECT_FLOAT_EQ(rootImage.color.r, 0.2f);
    outer.SetEnabled(true);
    EXPECT_FLOAT_EQ(rootImage.color.r, 0.0f);

    // Icons keep each image's alpha when recoloured.
    auto& icon = root.AddComponent<IconWidget>();
    icon.SetDangerState();
    EXPECT_EQ(icon.CurrentState(), IconState::Danger);
    EXPECT_FLOAT_EQ(rootImage.color.a, 0.5f);
    ColorPalette::Set(nullptr);
}

}  // namespace
}  // namespace Velmora::UI
