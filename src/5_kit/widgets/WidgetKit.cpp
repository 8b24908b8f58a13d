/*
 * Assembles interface pieces in code, from bare rectangles to panels, badges, buttons and a
 * star-filled canvas. The placing helpers all end in Rect, which creates the child and sets its
 * anchors, pivot, size and position; the painting helpers then add an image or a text to an object
 * they are given. Larger pieces chain the two, back parts first, so that later parts cover earlier
 * ones. The objects belong to the tree they are created in, and the only state kept between calls
 * is the disc sprite.
 */
#include "5_kit/widgets/WidgetKit.h"

#include "5_kit/widgets/Palette.h"

#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Velmora::Widgets {

Engine::GameObject& WidgetKit::Rect(Engine::GameObject& _parent, std::string _name,
                                    Engine::Vector2 _anchorMin, Engine::Vector2 _anchorMax,
                                    Engine::Vector2 _size, Engine::Vector2 _position,
                                    Engine::Vector2 _pivot) {
    Engine::GameObject& object = _parent.CreateChild(std::move(_name));
    // The child needs a RectTransform before it can take anchors and a size, and RectOf relies on
    // finding one later.
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin(_anchorMin);
    rect.SetAnchorMax(_anchorMax);
    rect.SetPivot(_pivot);
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_position);
    return object;
}

Engine::GameObject& WidgetKit::Fill(Engine::GameObject& _parent, std::string _name, float _inset) {
    // With the anchors at the parent's corners, the size is a difference from the parent's: an
    // inset of 1 gives -2, one pixel less on each side. A negative inset makes the child larger
    // than its parent.
    return Rect(_parent, std::move(_name), {0, 0}, {1, 1}, {-2.0f * _inset, -2.0f * _inset});
}

Engine::GameObject& WidgetKit::Placed(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchor,
                                      Engine::Vector2 _pivot, Engine::Vector2 _size,
                                      Engine::Vector2 _position) {
    // Both anchors share one point, so `_size` is the real size whatever the parent's is.
    return Rect(_parent, std::move(_name), _anchor, _anchor, _size, _position, _pivot);
}

Engine::GameObject& WidgetKit::Centred(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _size,
                                       Engine::Vector2 _position) {
    return Rect(_parent, std::move(_name), {0.5f, 0.5f}, {0.5f, 0.5f}, _size, _position);
}

Engine::RectTransform& WidgetKit::RectOf(Engine::GameObject& _object) {
    // The cast to a reference throws std::bad_cast when the object has another kind of transform,
    // so pass only objects that were given a RectTransform.
    return dynamic_cast<Engine::RectTransform&>(_object.transform());
}

Engine::GameObject& WidgetKit::TopLeft(Engine::GameObject& _parent, std::string _name,
                                       Engine::Vector2 _position, Engine::Vector2 _size) {
    // `_position` counts downwards from the parent's top left corner while anchored positions grow
    // upwards, hence the sign: {10, 20} becomes {10, -20}.
    return Rect(_parent, std::move(_name), {0, 1}, {0, 1}, _size, {_position.x, -_position.y}, {0, 1});
}

Engine::UIImage& WidgetKit::Image(Engine::GameObject& _object, Engine::Color _color, bool _raycast) {
    auto& image = _object.AddComponent<Engine::UIImage>();
    image.color = _color;
    image.raycastTarget = _raycast;
    return image;
}

Engine::GameObject& WidgetKit::FillWith(Engine::GameObject& _parent, std::string _name,
                                        Engine::Color _color) {
    Engine::GameObject& object = Fill(_parent, std::move(_name));
    Image(object, _color, true);
    return object;
}

Engine::GameObject& WidgetKit::PanelOn(Engine::GameObject& _object, Engine::Color _border,
                                       Engine::Color _inside) {
    // The border colour fills the whole object and the inside covers all but a 1 px rim. Where the
    // inside is translucent, a little of the border colour shows through it.
    Image(_object, _border, true);
    Engine::GameObject& inside = Fill(_object, "Inside", 1.0f);
    Image(inside, _inside, true);
    return inside;
}

Engine::GameObject& WidgetKit::Panel(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _size,
                                     Engine::Vector2 _position) {
    Engine::GameObject& border = Centred(_parent, std::move(_name), _size, _position);
    PanelOn(border);
    return border;
}

void WidgetKit::PopupFrame(Engine::GameObject& _object, Engine::UIImage*& _background,
                           Engine::UIImage*& _border) {
    // Border and background are siblings here, so the border has to be added first for the
    // background to cover its middle. Both images are handed back through the reference parameters
    // and still belong to the object.
    _border = &Image(Fill(_object, "Border"), Palette::BORDER, true);
    _background = &Image(Fill(_object, "Background", 1.0f), Palette::PANEL);
}

Engine::UIText& WidgetKit::Text(Engine::GameObject& _object, std::string_view _text, float _size,
                                Engine::Color _color, Engine::TextAlignment _alignment) {
    auto& text = _object.AddComponent<Engine::UIText>();
    text.SetText(_text);
    text.EditSettings().size = _size;
    text.EditSettings().alignment = _alignment;
    text.color = _color;
    // A text laid over a button must not catch the pointer meant for the button.
    text.raycastTarget = false;
    return text;
}

Engine::UIText& WidgetKit::TextOn(Engine::GameObject& _object, float _fontSize, Engine::Color _color,
                                  Engine::TextAlignment _alignment) {
    auto& text = _object.AddComponent<Engine::UIText>();
    Engine::TextSettings& settings = text.EditSettings();
    settings.size = _fontSize;
    // The colour goes into the text settings here, whereas Text sets it on the component. Code
    // that recolours a text later has to know which of the two made it.
    settings.color = _color;
    settings.alignment = _alignment;
    settings.wrap = true;
    return text;
}

Engine::UIText& WidgetKit::CentredText(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _size,
                                       Engine::Vector2 _position, float _fontSize, Engine::Color _color,
                                       Engine::TextAlignment _alignment) {
    return TextOn(Centred(_parent, std::move(_name), _size, _position), _fontSize, _color, _alignment);
}

Engine::UIText& WidgetKit::BoxText(Engine::GameObject& _object, float _size, Engine::Color _color,
                                   Engine::TextAlignment _alignment, bool _wrap) {
    // White goes into the settings and the colour onto the component, so the component's colour
    // alone decides how the text looks.
    Engine::UIText& text = TextOn(_object, _size, {1, 1, 1, 1}, _alignment);
    text.color = _color;
    text.raycastTarget = false;
    // This has to follow TextOn, which turns wrapping on. A single line too long for its box ends
    // in an ellipsis.
    text.EditSettings().wrap = _wrap;
    if (!_wrap) text.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    return text;
}

Engine::UIText& WidgetKit::Label(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                 Engine::Vector2 _size, float _textSize, Engine::Color _color,
                                 Engine::TextAlignment _alignment) {
    // The label starts empty, for the caller to fill in; words that do not fit end in an ellipsis.
    Engine::UIText& text =
        Text(TopLeft(_parent, std::move(_name), _position, _size), "", _textSize, _color, _alignment);
    text.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    return text;
}

namespace {

// The badge's 1 px frame, inside which its word is laid out.
constexpr float BADGE_FRAME = 1.0f;

// A badge's frame, fill and word; the word's label is returned.
Engine::UIText& BuildBadge(Engine::GameObject& _badge, std::string_view _text, Engine::Color _color) {
    // The whole badge is painted in the word's colour, then the inner panel covers all but the
    // rim, which remains as the frame.
    WidgetKit::Image(_badge, _color);
    WidgetKit::Image(WidgetKit::Fill(_badge, "Inner", BADGE_FRAME), Palette::PANEL);
    return WidgetKit::Text(WidgetKit::Fill(_badge, "Text", BADGE_FRAME), _text, WidgetKit::BADGE_TEXT_SIZE,
                           _color, Engine::TextAlignment::Center);
}

}  // namespace

Engine::GameObject& WidgetKit::Badge(Engine::GameObject& _parent, std::string _name,
                                     Engine::Vector2 _position, Engine::Vector2 _size, std::string_view _text,
                                     Engine::Color _color) {
    Engine::GameObject& badge = TopLeft(_parent, std::move(_name), _position, _size);
    BuildBadge(badge, _text, _color);
    return badge;
}

float WidgetKit::FittedBadgeWidth(std::string_view _text) {
    // Measured with the size BuildBadge draws the word in and the other settings at their
    // defaults; a change to the badge's font settings there has to be made here too.
    Engine::TextSettings settings;
    settings.size = BADGE_TEXT_SIZE;
    const float word = Engine::TextEngine::LineWidth(_text, settings);
    // Padding and frame count on both sides: a word 40 px wide needs 42 px plus twice
    // BADGE_PADDING.
    return word + 2.0f * (BADGE_PADDING + BADGE_FRAME);
}

Engine::GameObject& WidgetKit::FittedBadge(Engine::GameObject& _parent, std::string _name,
                                           Engine::Vector2 _position, float _height, std::string_view _text,
                                           Engine::Color _color) {
    Engine::GameObject& badge =
        TopLeft(_parent, std::move(_name), _position, {FittedBadgeWidth(_text), _height});
    // The word stays on one line: a scaled window's slightly different glyph widths spill into
    // the padding instead of wrapping it.
    BuildBadge(badge, _text, _color).EditSettings().wrap = false;
    return badge;
}

UI::GenericButton& WidgetKit::TextButton(Engine::GameObject& _parent, std::string _name,
                                         Engine::Vector2 _size, Engine::Vector2 _position,
                                         std::string_view _label, float _fontSize) {
    Engine::GameObject& object = Centred(_parent, std::move(_name), _size, _position);
    Engine::UIImage& frame = Image(object, Palette::ACCENT, true);
    Engine::UIImage& fill = Image(Fill(object, "Inside", 1.0f), Palette::WithAlpha(Palette::PANEL, 1.0f));
    auto& button = object.AddComponent<UI::GenericButton>();
    // The state colours act on the fill alone, so the accent frame around it keeps its colour
    // while the button is usable.
    button.targetGraphic = &fill;
    // The fill lightens under the pointer and takes the accent's dark shade when selected.
    Engine::ColorBlock colors;
    // These colours multiply the fill's, and factors above 1 brighten it: the panel's (20, 27, 45)
    // becomes about (32, 59, 144) when selected.
    colors.highlightedColor = {1.6f, 1.6f, 1.6f, 1.0f};
    colors.selectedColor = {1.6f, 2.2f, 3.2f, 1.0f};
    colors.pressedColor = {2.0f, 3.0f, 4.5f, 1.0f};
    colors.disabledColor = {0.55f, 0.55f, 0.55f, 1.0f};
    button.colors = colors;
    // The label is 16 px narrower than the button, which keeps 8 px clear on each side.
    // CentredText turns wrapping on, so a long label breaks onto another line.
    Engine::UIText& text =
        CentredText(object, "Label", {_size.x - 16.0f, _size.y}, {0, 0}, _fontSize, Palette::TEXT);
    text.raycastTarget = false;
    text.SetText(_label);
    // A button that cannot be used dims whole: its frame and label with its fill.
    button.dimmedWhenDisabled = {Engine::ObjectHandle<Engine::Graphic>(&frame),
                                 Engine::ObjectHandle<Engine::Graphic>(&text)};
    return button;
}

namespace {

// A white disc with a one-pixel soft edge, made once: images take their colour over it.
std::shared_ptr<const Engine::Sprite> DiscSprite() {
    static const std::shared_ptr<const Engine::Sprite> sprite = [] {
        constexpr int kSide = 256;
        Engine::Image image(kSide, kSide);
        const float centre = static_cast<float>(kSide) / 2.0f;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - centre;
                const float dy = static_cast<float>(y) + 0.5f - centre;
                // Coverage is how far the pixel's middle lies inside the rim, cut to 0..1: with
                // the centre at 128, a pixel 127 or less away is opaque, one at 127.5 gets 0.5 and
                // one beyond 128 gets 0.
                const float coverage = std::clamp(centre - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                std::uint8_t* pixel = image.Pixel(x, y);
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            }
        }
        return Engine::Sprite::FromImage("disc", std::move(image), 100.0f);
    }();
    return sprite;
}

// Where star `_i` of `_count` sits, as a share of the field's width and height (0..1).
Engine::Vector2 StarPlace(StarSpread _spread, int _i, int _count) {
    const float i = static_cast<float>(_i);
    if (_spread == StarSpread::GoldenBands) {
        constexpr float kGolden = 0.6180339887f;
        const float v = (i + 0.5f) / static_cast<float>(_count);
        // Across, each star moves on by a fixed fraction and wraps at 1; upwards, the whole set
        // crosses the field seven times. With 70 stars each crossing has ten, so stars 0 and 10
        // both sit at height 0.05.
        return {std::fmod(0.5f + i * kGolden, 1.0f), std::fmod(v * 7.0f, 1.0f)};
    }
    constexpr float kStepX = 0.7548776662f;
    constexpr float kStepY = 0.5698402910f;
    // Each axis has its own step and wraps at 1, so star 1 sits at about (0.255, 0.070). `_count`
    // plays no part: adding stars leaves the earlier ones in place, unlike in the golden bands.
    return {std::fmod(0.5f + i * kStepX, 1.0f), std::fmod(0.5f + i * kStepY, 1.0f)};
}

}  // namespace

Engine::UIImage& WidgetKit::Disc(Engine::GameObject& _parent, std::string _name, float _size,
                                 Engine::Vector2 _position, Engine::Color _color) {
    auto& image =
        Centred(_parent, std::move(_name), {_size, _size}, _position).AddComponent<Engine::UIImage>();
    image.SetSprite(DiscSprite());
    image.color = _color;
    return image;
}

void WidgetKit::StarField(Engine::GameObject& _parent, Engine::Vector2 _area, int _count,
                          StarSpread _spread) {
    // Fixed patterns (no random draw), so screenshots compare.
    for (int i = 0; i < _count; ++i) {
        const Engine::Vector2 place = StarPlace(_spread, i, _count);
        // Stars 0, 3, 6 and so on are 2 px wide, the others 1 px.
        const float size = (i % 3 == 0) ? 2.0f : 1.0f;
        // The brightness runs from 0.4 to just under 0.8 and follows from the index: star 1 gets
        // 0.548, star 3 gets 0.444.
        const float alpha = 0.4f + 0.4f * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        // Shares of 0..1 become offsets from the parent's centre: 0.25 of a width of 1280 is -320.
        Engine::GameObject& star =
            Centred(_parent, "Star", {size, size}, {(place.x - 0.5f) * _area.x, (place.y - 0.5f) * _area.y});
        star.AddComponent<Engine::UIImage>().color = Palette::WithAlpha(Palette::TEXT, alpha);
    }
}

Engine::GameObject& WidgetKit::SpaceCanvas(Engine::GameObject& _owner, int _stars) {
    Engine::GameObject& canvas = _owner.CreateChild("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    canvas.AddComponent<Engine::GraphicRaycaster>();
    // The background is added before the stars, which would otherwise be hidden behind it.
    Image(Fill(canvas, "Background"), Palette::SPACE);
    // The area repeats the scaler's reference resolution, so the two have to change together for
    // the stars to fill the screen.
    StarField(Fill(canvas, "Stars"), {1280, 720}, _stars);
    return canvas;
}

UI::UIGroupManager& WidgetKit::HiddenGroup(Engine::GameObject& _object, float _fade) {
    auto& group = _object.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = _fade;
    // The group is hidden at once, without playing the fade just set.
    group.InstantHide(false, false);
    return group;
}

Engine::CanvasGroup& WidgetKit::SelectedFeedback(Engine::GameObject& _parent) {
    // The negative inset lets the overlay stand 2 px outside its parent on each side.
    Engine::GameObject& selected = Fill(_parent, "SelectedFeedback", -2.0f);
    Image(selected, {1.0f, 1.0f, 1.0f, 0.25f});
    auto& group = selected.AddComponent<Engine::CanvasGroup>();
    // The overlay starts invisible and the caller shows it by raising this alpha; at 1 it is still
    // only a quarter-strength white, from the image's own alpha.
    group.alpha = 0.0f;
    return group;
}

}  // namespace Velmora::Widgets
