/*
 * Builds the pointer's text label and long-press ring as child objects in Awake, then passes them
 * to a UI::MouseFeedback component added to the same object. That component and this view share
 * one label: the component drives it, while LateUpdate here only reads its active flag and its
 * text. From these, LateUpdate switches the panel behind the label and calls FitTextPanel when the
 * text has changed. The panel and the label are both stretched over the placement object, so
 * resizing that one object resizes them together.
 */
#include "5_kit/rootview/MouseFeedbackView.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/MouseFeedback.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Velmora::RootView {

using Widgets::Palette;

namespace {

using B = Widgets::WidgetKit;

// The space kept between the pointer and the text's panel, and inside the panel around the text.
constexpr float kGap = 12.0f;
// Applied inside kGap, so the label sits 12 + 6 = 18 from each edge of the placement; FitTextPanel
// has to add back the same sum.
constexpr float kPadding = 6.0f;

// The cast is unchecked, so it may only be used on objects whose transform is a RectTransform, as
// with the ones built here.
Engine::RectTransform& Rect(Engine::GameObject& _object) {
    return static_cast<Engine::RectTransform&>(_object.transform());
}

// A white ring, `_thickness` of its `_side` pixels wide, with soft one-pixel edges: images take
// their colour over it.
std::shared_ptr<const Engine::Sprite> RingSprite(const char* _name, int _side, float _thickness) {
    Engine::Image image(_side, _side);
    const float outer = static_cast<float>(_side) / 2.0f;
    // With a side of 144 and a thickness of 4, outer is 72 and inner is 68, both measured from the
    // centre of the image.
    const float inner = outer - _thickness;
    for (int y = 0; y < _side; ++y) {
        for (int x = 0; x < _side; ++x) {
            // The added 0.5 measures from the middle of the pixel, which keeps the ring
            // symmetrical about the centre of an even-sided image.
            const float dx = static_cast<float>(x) + 0.5f - outer;
            const float dy = static_cast<float>(y) + 0.5f - outer;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Coverage is the distance to the nearer edge of the band, cut to 0..1. For radii 68
            // and 72, a pixel at 70 gets min(2, 2), cut to 1 and so opaque; one at 71.5 gets 0.5,
            // an alpha of 128; one at 73 gets a negative value, cut to 0.
            const float coverage = std::clamp(std::min(outer - distance, distance - inner), 0.0f, 1.0f);
            std::uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return Engine::Sprite::FromImage(_name, std::move(image), 100.0f);
}

Engine::UIImage& Ring(Engine::GameObject& _parent, const std::string& _name, float _size,
                      const std::shared_ptr<const Engine::Sprite>& _sprite) {
    auto& image = B::Centred(_parent, _name, {_size, _size}).AddComponent<Engine::UIImage>();
    image.SetSprite(_sprite);
    image.color = Palette::TEXT;
    image.raycastTarget = false;
    return image;
}

// A panel of the art direction's colours stretched over `_parent` less `_inset` on each side.
Engine::GameObject& InsetPanel(Engine::GameObject& _parent, float _inset) {
    Engine::GameObject& border = B::Fill(_parent, "Panel");
    // The rectangle is stretched, so its size delta is relative to the parent: minus twice the
    // inset takes the inset off both sides.
    Rect(border).SetSizeDelta({-2.0f * _inset, -2.0f * _inset});
    border.AddComponent<Engine::UIImage>().color = Palette::BORDER;
    border.GetComponent<Engine::UIImage>()->raycastTarget = false;
    Engine::GameObject& inside = B::Fill(border, "Inside");
    // Two less in each direction leaves one unit of the border colour visible all round the fill.
    Rect(inside).SetSizeDelta({-2.0f, -2.0f});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::PANEL;
    fill.raycastTarget = false;
    return border;
}

Engine::UIText& InsetText(Engine::GameObject& _parent, float _inset) {
    Engine::GameObject& object = B::Fill(_parent, "Text");
    Rect(object).SetSizeDelta({-2.0f * _inset, -2.0f * _inset});
    auto& text = object.AddComponent<Engine::UIText>();
    Engine::TextSettings& settings = text.EditSettings();
    settings.size = B::SMALL_SIZE;
    settings.color = Palette::TEXT;
    settings.alignment = Engine::TextAlignment::Center;
    settings.wrap = true;
    return text;
}

}  // namespace

// The handles kept here are what LateUpdate and FitTextPanel work through later.
void MouseFeedbackView::Awake() {
    Engine::GameObject& root = gameObject();
    // The text beside the cursor: the feedback turns its placement about the pointer, towards the
    // screen's centre or where the caller asks, and shows or hides the text itself.
    Engine::GameObject& placement = B::Centred(root, "TextPlacement", {0, 0});
    textPlacement = &placement;
    Engine::GameObject& panel = InsetPanel(placement, kGap);
    // Panel and label both start inactive, which matches what LateUpdate works out for a hidden
    // label.
    panel.SetActive(false);
    textPanel = &panel;
    Engine::UIText& label = InsetText(placement, kGap + kPadding);
    label.gameObject().SetActive(false);
    text = &label;

    // The long-press ring, centred on the pointer, with the action's name under it.
    Engine::GameObject& ring = B::Centred(root, "LongPress", {96, 96});
    auto& group = ring.AddComponent<Engine::CanvasGroup>();
    // The group covers the whole ring, including the action's panel and text, so none of them
    // takes input.
    group.interactable = false;
    group.blocksRaycasts = false;
    // Function-local statics: the pixels are drawn at the first Awake and the sprites are then
    // shared by every later instance. Each is drawn at twice its displayed size, 144 pixels for 72
    // units and 104 for 52.
    static const std::shared_ptr<const Engine::Sprite> outerSprite =
        RingSprite("long-press-outer-ring", 144, 4.0f);
    static const std::shared_ptr<const Engine::Sprite> innerSprite =
        RingSprite("long-press-inner-ring", 104, 3.0f);
    Engine::UIImage& outer = Ring(ring, "OuterRing", 72.0f, outerSprite);
    Engine::UIImage& inner = Ring(ring, "InnerRing", 52.0f, innerSprite);
    Engine::UIImage& disc = B::Disc(ring, "Disc", 28.0f, {0, 0}, Palette::TEXT);
    disc.raycastTarget = false;
    Engine::GameObject& action = B::Centred(ring, "Action", {240, 32}, {0, -64});
    InsetPanel(action, 0.0f);
    Engine::UIText& actionText = InsetText(action, kPadding);

    // The fields are filled after AddComponent has returned, so nothing the component runs while
    // being added can count on them.
    auto& feedback = root.AddComponent<UI::MouseFeedback>();
    feedback.additionalText = &label;
    feedback.longPressIndicatorContainer = &group;
    feedback.longPressIndicator = &disc;
    feedback.longPressIndicatorInnerrRing = &inner;
    feedback.longPressIndicatorOutterRing = &outer;
    feedback.longPressActionInfo = &actionText;
}

void MouseFeedbackView::LateUpdate() {
    Engine::UIText* label = text.Get();
    Engine::GameObject* panel = textPanel.Get();
    if (label == nullptr || panel == nullptr) return;
    // An active label with an empty text counts as hidden, otherwise a bare panel would stand
    // beside the pointer.
    const bool shown = label->gameObject().ActiveSelf() && !label->Text().empty();
    if (panel->ActiveSelf() != shown) panel->SetActive(shown);
    // Measuring happens only when the text differs from the last one fitted. The placement keeps
    // its size while hidden, so the same text can come back without a new fit.
    if (shown && label->Text() != fittedText) FitTextPanel();
}

void MouseFeedbackView::FitTextPanel() {
    Engine::UIText* label = text.Get();
    Engine::GameObject* placement = textPlacement.Get();
    // Returning before fittedText is recorded leaves the text marked as not fitted, so a later
    // frame tries again.
    if (label == nullptr || placement == nullptr) return;
    fittedText = label->Text();
    const Engine::Vector2 size =
        Engine::TextEngine::MeasureFitted(fittedText, label->Settings(), TEXT_MAX_WIDTH);
    // Undoes the insets made in Awake. A text measured at 200 by 20 gives a placement of 236 by
    // 56; the panel, 12 in on each side, is then 212 by 32, and the label, 18 in, gets exactly 200
    // by 20.
    const float margin = 2.0f * (kGap + kPadding);
    Rect(*placement).SetSizeDelta({size.x + margin, size.y + margin});
}

void MouseFeedbackView::Register() {
    Engine::ComponentRegistry::Register<MouseFeedbackView>("MouseFeedbackView");
}

}  // namespace Velmora::RootView
