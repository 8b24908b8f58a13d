/*
 * Builds one screen out of the toolkit's widgets, runs it for 30 frames and compares the
 * software-rendered picture with a stored PNG. SetUp clears the shared statics, makes the canvas
 * and calls Build, which lays the widgets out in 1280 by 720 reference units; the test then
 * installs a render pass, steps the loop and compares. Most widgets are linked to their parts by
 * raw pointers, so Build makes the parts first and gives a widget its value or content last. In
 * updating mode the test writes the reference instead of comparing with it.
 */
#include "1_foundation/ui/ColorPalette.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/ConfirmPanelUI.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/GenericListItemSelectorView.h"
#include "1_foundation/ui/GenericToggle.h"
#include "1_foundation/ui/IconWidget.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"
#include "1_foundation/engine/UIFixture.h"

#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/UIText.h"

#include <filesystem>
#include <string>

namespace Velmora::UI {
namespace {

using Engine::Color;
using Engine::Vector2;

// Half the 1280 by 720 reference resolution set in SetUp, in width and height alike, so the canvas
// scale is 0.5 and a 2-unit star or border edge comes to one pixel. Another aspect ratio would
// make the two factors differ.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Takes red, green and blue from the three low bytes: 0xFF3B3B gives red 255 / 255 = 1.0 and green
// and blue 59 / 255, about 0.23. Bits above the low 24 are masked away, so opacity comes only from
// alpha.
Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The palette of the art direction, as the colours configuration would give it.
class ArtPalette : public IColorPalette {
public:
    Color GetByName(std::string_view name) const override {
        if (name == ColorPalette::DEFAULT_DANGER) return Hex(0xFF3B3B);
        if (name == ColorPalette::DEFAULT_NEUTRAL) return Hex(0x8A93A6);
        if (name == ColorPalette::DEFAULT_POSITIVE) return Hex(0x5BD18B);
        if (name == ColorPalette::ENEMY_DEFAULT) return Hex(0xFF5A4E);
        // Any other name gets the blue of the active buttons, so a lookup has no failing case.
        return Hex(0x3DA5FF);
    }
};

// An entry made of text alone: it has no item and no icon, so whatever shows it receives null for
// both.
class Entry : public IListItem {
public:
    Entry(std::string _label, std::string _info) : label(std::move(_label)), info(std::move(_info)) {}
    const IBattleshipProp* Item() const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> Icon() const override { return nullptr; }
    std::string Label() const override { return label; }
    std::string Info() const override { return info; }
    std::string SubInfo() const override { return {}; }
    std::string label, info;
};

// A screen of the toolkit's widgets in the game's style: a fleet-orders panel with buttons, a
// toggle, a gauge, a list and a danger icon, a floating gain, a tooltip and the confirm dialog.
class WidgetGalleryTest : public Engine::Testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);  // the game's fonts
        Engine::Device::SetScreenSize(kWidth, kHeight);
        // Set before Build, so a widget that asks for a colour while it is being built already
        // gets this palette.
        ColorPalette::Set(&palette);
        // These two keep static state, which a test run earlier in the same process could have
        // left behind.
        ConfirmPanel::Reset();
        GaugeFeedback::Reset();
        Engine::Scene& scene = NewScene("Gallery");
        canvas = &NewCanvas(scene);
        auto& scaler = canvas->AddComponent<Engine::CanvasScaler>();
        scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1280, 720};
        Build();
    }
    void TearDown() override {
        // The statics let go of the fixture's objects first; the base class, set up first, is torn
        // down last.
        ColorPalette::Set(nullptr);
        ConfirmPanel::Reset();
        GaugeFeedback::Reset();
        UIFixture::TearDown();
    }

    // The label is stretched over its parent through the 0 to 1 anchors and is 32 units narrower,
    // so in a 200-unit button the text has 168 units of width.
    Engine::UIText& Label(Engine::GameObject& parent, const std::string& text, float size, Color color,
                          Engine::TextAlignment alignment = Engine::TextAlignment::Left) {
        auto& object = Child(parent, "Label", {0, 0}, {1, 1}, {-32, 0});
        auto& label = object.AddComponent<Engine::UIText>();
        label.SetText(text);
        label.EditSettings().size = size;
        label.EditSettings().alignment = alignment;
        label.color = color;
        return label;
    }
    // The border is a larger box behind the fill: a 560 by 600 panel gets a 562 by 602 border, and
    // the fill, 2 units smaller than that, is 560 by 600 again. The border is returned, so widgets
    // added by the caller become siblings that follow Fill.
    Engine::GameObject& Panel(const std::string& name, Vector2 centre, Vector2 size) {
        auto& border = Box(*canvas, name, centre, size + Vector2{2, 2}, Hex(0x2A3550));
        auto& fill = Child(border, "Fill", {0, 0}, {1, 1}, {-2, -2});
        fill.AddComponent<Engine::UIImage>().color = Hex(0x141B2D, 0.92f);
        return border;
    }
    // The position is counted from the parent's top left corner, where both anchors sit, so going
    // down takes a negative y. The text also serves as the object's name.
    GenericButton& Button(Engine::GameObject& parent, const std::string& text, Vector2 at,
                          bool interactable) {
        auto& object = Child(parent, text, {0, 1}, {0, 1}, {200, 48}, at);
        auto& image = object.AddComponent<Engine::UIImage>();
        image.color = interactable ? Hex(0x3DA5FF) : Hex(0x2A3550);
        auto& button = object.AddComponent<GenericButton>();
        button.interactable = interactable;
        // Without a transition the image keeps the colour chosen above, for the disabled button
        // too.
        button.transition = Engine::Selectable::Transition::None;
        Label(object, text, 18, interactable ? Hex(0x0B1020) : Hex(0x9AA6BF), Engine::TextAlignment::Center);
        return button;
    }

    void Build() {
        Box(*canvas, "Space", {640, 360}, {1280, 720}, Hex(0x0B1020));
        // Fixed multipliers and a wrap scatter the stars the same way in each run, which a picture
        // comparison needs. For i = 5, x is 1585 % 1280 = 305 and y is 1008 % 720 = 288; the alpha
        // goes through 0.4, 0.6 and 0.8.
        for (int i = 0; i < 24; ++i) {
            const float x = static_cast<float>((i * 317) % 1280);
            const float y = static_cast<float>((i * 191 + 53) % 720);
            Box(*canvas, "Star", {x, y}, {2, 2}, {1, 1, 1, 0.4f + 0.4f * static_cast<float>(i % 3) / 2.0f});
        }

        auto& orders = Panel("Orders", {336, 360}, {560, 600});
        orders.AddComponent<UIGroupManager>().InstantShow();
        auto& title = Child(orders, "Title", {0, 1}, {1, 1}, {0, 48}, {0, -40});
        Label(title, "Fleet orders", 32, Hex(0xE8ECF4));
        Button(orders, "Launch", {132, -112}, true);
        Button(orders, "Repair", {348, -112}, false);

        auto& toggleRow = Child(orders, "Autopilot", {0, 1}, {1, 1}, {0, 40}, {0, -176});
        auto& box = Child(toggleRow, "Box", {0, 0.5f}, {0, 0.5f}, {24, 24}, {44, 0});
        box.AddComponent<Engine::UIImage>().color = Hex(0x2A3550);
        auto& check = Child(box, "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 14});
        check.AddComponent<Engine::UIImage>().color = Hex(0x3DA5FF);
        auto& toggle = box.AddComponent<GenericToggle>();
        // The graphic is linked before the state is set, so SetIsOn already has the check mark to
        // work on.
        toggle.graphic = check.GetComponent<Engine::UIImage>();
        toggle.SetIsOn(true);
        auto& toggleText = Child(toggleRow, "Text", {0, 0}, {1, 1}, {-80, 0}, {40, 0});
        Label(toggleText, "Autopilot between jumps", 18, Hex(0xE8ECF4));

        auto& gaugeRow = Child(orders, "Hull", {0, 1}, {1, 1}, {-64, 16}, {0, -236});
        gaugeRow.AddComponent<Engine::UIImage>().color = Hex(0x2A3550);
        // The zero size difference lets the fill cover the whole gauge row; how much of it is
        // drawn is left to the Filled image type, not to the rectangle.
        auto& gaugeFill = Child(gaugeRow, "Fill", {0, 0}, {1, 1}, {});
        auto& fillImage = gaugeFill.AddComponent<Engine::UIImage>();
        fillImage.color = Hex(0x5BD18B);
        fillImage.type = Engine::UIImage::Type::Filled;
        auto& percent = Child(orders, "Percent", {0, 1}, {1, 1}, {-64, 24}, {0, -268});
        auto& percentText = Label(percent, "", 14, Hex(0x9AA6BF));
        auto& filler = gaugeRow.AddComponent<GaugeFiller>();
        filler.gaugeImage = &fillImage;
        filler.isFillPercent = true;
        filler.percentText = &percentText;
        filler.withPercentCharacter = true;
        // The value comes last, once the image, the text and both format flags are in place.
        filler.SetPercent(0.64f);

        auto& list = Child(orders, "Cargo", {0, 1}, {1, 1}, {-64, 168}, {0, -380});
        // The template hangs on the canvas and not in the list, so the loop over the list's
        // children further down does not meet it.
        auto& prototype = Child(*canvas, "EntryTemplate", {0, 1}, {1, 1}, {0, 48});
        prototype.AddComponent<Engine::UIImage>().color = Hex(0x1C2540);
        auto& entryLabel = Child(prototype, "Name", {0, 0}, {0.7f, 1}, {-16, 0}, {8, 0});
        auto& nameText = entryLabel.AddComponent<Engine::UIText>();
        nameText.EditSettings().size = 18;
        nameText.EditSettings().alignment = Engine::TextAlignment::Left;
        nameText.color = Hex(0xE8ECF4);
        auto& entryInfo = Child(prototype, "Amount", {0.7f, 0}, {1, 1}, {-16, 0}, {-8, 0});
        auto& infoText = entryInfo.AddComponent<Engine::UIText>();
        infoText.EditSettings().size = 18;
        infoText.EditSettings().alignment = Engine::TextAlignment::Right;
        infoText.color = Hex(0x9AA6BF);
        auto& button = prototype.AddComponent<ListItemButtonUI>();
        button.labelText = &nameText;
        button.infoText = &infoText;
        // The template itself must not show up in the picture; the loop below switches the entries
        // on one by one.
        prototype.SetActive(false);
        auto& view = list.AddComponent<GenericListItemSelectorView<Entry>>();
        view.itemContainer = &list;
        view.itemViewTemplate = &button;
        // The container and the template have to be set before the content, because the entries
        // are made from them.
        view.SetContent({std::make_shared<Entry>("Fuel", "1"), std::make_shared<Entry>("Scrap", "240"),
                         std::make_shared<Entry>("Commandos", "6")});
        // The rows are placed by hand: 48 units high and 56 apart, which leaves gaps of 8. Their
        // tops lie at 0, -56 and -112, so the third ends 160 units down, within the list's 168.
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            Engine::GameObject& entry = *list.GetChild(i);
            entry.SetActive(true);
            auto& rect = RectOf(entry);
            rect.SetAnchorMin({0, 1});
            rect.SetAnchorMax({1, 1});
            // With the pivot on the top edge, the offset below is the distance from the list's top
            // to the row's top.
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({0, 48});
            rect.SetAnchoredPosition({0, -56.0f * static_cast<float>(i)});
        }

        auto& alert = Child(orders, "Alert", {1, 1}, {1, 1}, {24, 24}, {-48, -40});
        // White to begin with, so a danger colour in the picture can only come from the widget's
        // state.
        alert.AddComponent<Engine::UIImage>().color = {1, 1, 1, 1};
        alert.AddComponent<IconWidget>().SetDangerState();

        // A floating gain rising from the scrap entry.
        auto& feedbackTemplate = Child(*canvas, "GaugeFeedback", {0, 0}, {0, 0}, {120, 28});
        auto& feedback = feedbackTemplate.AddComponent<GaugeFeedback>();
        auto& feedbackLabel = Child(feedbackTemplate, "Text", {0, 0}, {1, 1}, {});
        auto& feedbackText = feedbackLabel.AddComponent<Engine::UIText>();
        feedbackText.EditSettings().alignment = Engine::TextAlignment::Center;
        feedback.feedbackText = &feedbackText;
        feedbackTemplate.SetActive(false);
        // The template has to be registered before CreateFeedback is called. Only the first of the
        // two is given here.
        GaugeFeedback::SetTemplates(&feedbackTemplate, nullptr);
        GaugeFeedback::CreateFeedback("40", {600, 300}, FeedbackColorType::Auto, *canvas, nullptr, nullptr);

        // The tooltip of the launch button.
        auto& tooltipObject = Child(*canvas, "Tooltip", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
        auto& tooltip = tooltipObject.AddComponent<TooltipPanel>();
        tooltip.ForceStayActive = true;
        auto& tooltipBox = Child(tooltipObject, "Content", {0, 0}, {0, 0}, {236, 40});
        tooltipBox.AddComponent<Engine::UIImage>().color = Hex(0x2A3550);
        auto& tipText = Label(tooltipBox, "", 14, Hex(0xE8ECF4));
        tooltip.content = &tooltipBox;
        tooltip.infoText = &tipText;
        // Hidden first, so that the call below starts from a known state; both come after the
        // content and the text are linked.
        tooltip.InstantHide(false, false);
        tooltip.ShowTranslated("Launch the ready squadron", Positionning::BottomRight, 0.0f,
                               Vector2{112, 260});

        // The confirm dialog over everything.
        auto& dialog = Panel("ConfirmPanel", {960, 430}, {520, 260});
        auto& confirmPanel = dialog.AddComponent<ConfirmPanelUI>();
        // At 60 frames a second this is 9 frames, so the fade is over well before the test's 30
        // frames are.
        confirmPanel.fadeDuration = 0.15f;
        auto& dialogTitle = Child(dialog, "Title", {0, 1}, {1, 1}, {0, 48}, {0, -36});
        confirmPanel.titleText = &Label(dialogTitle, "", 32, Hex(0xE8ECF4));
        auto& dialogMessage = Child(dialog, "Message", {0, 1}, {1, 1}, {0, 80}, {0, -110});
        auto& message = Label(dialogMessage, "", 18, Hex(0x9AA6BF));
        confirmPanel.panelText = &message;
        GenericButton& jump = Button(dialog, "Jump", {132, -210}, true);
        GenericButton& stay = Button(dialog, "Stay", {388, -210}, true);
        RectOf(stay.gameObject()).SetAnchorMin({0, 1});
        RectOf(stay.gameObject()).SetAnchorMax({0, 1});
        confirmPanel.confirmButton = &jump;
        confirmPanel.dismissButton = &stay;
        // Button puts its label on a child object, so the text is looked up below the button and
        // the button must exist by now.
        confirmPanel.confirmButtonText = jump.gameObject().GetComponentInChildren<Engine::UIText>();
        confirmPanel.dismissButtonText = stay.gameObject().GetComponentInChildren<Engine::UIText>();
        dialog.SetActive(true);
        // The static call reaches the panel built above, so it is made only when the panel is
        // linked and active.
        ConfirmPanel::Display("Last jump", "This jump uses your last fuel. Jump anyway?", "Jump", "Stay", {});
    }

    // Used for writing and for reading, so both modes work on the same file.
    static std::filesystem::path Reference() {
        return std::filesystem::path(VELMORA_TEST_DATA_DIR) / "render" / "WidgetGallery.png";
    }

    // ColorPalette is given a pointer to this member, which therefore has to live from SetUp to
    // TearDown.
    ArtPalette palette;
    // Not owned here. SetUp fills it before calling Build, which uses it without a null check.
    Engine::GameObject* canvas = nullptr;
};

TEST_F(WidgetGalleryTest, TheGalleryMatchesItsReference) {
    Engine::SoftwareRenderBackend backend(kWidth, kHeight);
    Engine::RenderPass pass(backend);
    // Held in a named variable so that it lasts through the frames stepped below. As the last of
    // the three locals it is destroyed before the pass and the backend it depends on.
    const Engine::Subscription render = pass.Install(loop);
    StepFrames(30);
    // Stops here if the dialog is not up, so that a picture without it is neither compared nor
    // written as the reference.
    ASSERT_TRUE(ConfirmPanel::IsActive());
    // Runs ahead of the updating branch, so the legibility of a new reference is checked as well.
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "WidgetGallery");
    std::string error;
    if (Engine::Testing::UpdatingReferences()) {
        ASSERT_TRUE(backend.SaveScreenshot(Reference(), error)) << error;
        // Skipped rather than passed, since a picture just written proves nothing when compared
        // with itself.
        GTEST_SKIP() << "wrote " << Reference();
    }
    const auto reference = Engine::PngFile::Read(Reference(), error);
    ASSERT_TRUE(reference) << error;
    const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *reference, 8);
    const std::filesystem::path actual = Engine::Testing::ActualPictureOf("WidgetGallery");
    // Uses the same limits as the two expectations below, so a matching run writes no picture. A
    // share of 0.005 of the 640 by 360 frame is 1152 of its 230400 pixels.
    if (!d.sameSize || d.differingShare > 0.005) backend.SaveScreenshot(actual, error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.005) << "the frame drawn is in " << actual;
}

}  // namespace
}  // namespace Velmora::UI
