/*
 * Builds the parts that overlay screens are made of, as child objects with their transforms and
 * graphics already set. Stretched and Centred place an object; the other builders add images, text
 * or a button on top of these two. SpaceCanvas puts a scaled canvas, a background and a star field
 * together. The parent owns the tree, and callers get a reference to the piece they are likely to
 * change.
 */
#include "core/view/OverlayBuilder.h"

#include "ui/GenericButton.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Velmora::RootView {

// Anchors at the parent's corners with a zero size delta give the parent's full size and follow
// its changes; a negative delta insets the object.
Engine::GameObject& OverlayBuilder::Stretched(Engine::GameObject& _parent, const std::string& _name) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return object;
}

// The position is an offset from the parent's centre, with y pointing up, and the size does not
// follow the parent.
Engine::GameObject& OverlayBuilder::Centred(Engine::GameObject& _parent, const std::string& _name,
                                            Engine::Vector2 _size, Engine::Vector2 _position) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(_size);
    rect.SetAnchoredPosition(_position);
    return object;
}

Engine::GameObject& OverlayBuilder::Fill(Engine::GameObject& _parent, const std::string& _name, Engine::Color _color) {
    Engine::GameObject& object = Stretched(_parent, _name);
    object.AddComponent<Engine::UIImage>().color = _color;
    return object;
}

Engine::GameObject& OverlayBuilder::Panel(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                          Engine::Vector2 _position) {
    Engine::GameObject& border = Centred(_parent, _name, _size, _position);
    border.AddComponent<Engine::UIImage>().color = BORDER;
    Engine::GameObject& inside = Stretched(border, "Inside");
    // The inside is 2 units smaller than the border in both directions, which leaves a line of 1
    // unit on each side: a 720 by 320 panel has a 718 by 318 inside.
    static_cast<Engine::RectTransform&>(inside.transform()).SetSizeDelta({-2, -2});
    inside.AddComponent<Engine::UIImage>().color = PANEL;
    return border;
}

Engine::UIText& OverlayBuilder::Text(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                     Engine::Vector2 _position, float _fontSize, Engine::Color _color,
                                     Engine::TextAlignment _alignment) {
    Engine::GameObject& object = Centred(_parent, _name, _size, _position);
    auto& text = object.AddComponent<Engine::UIText>();
    Engine::TextSettings& settings = text.EditSettings();
    settings.size = _fontSize;
    settings.color = _color;
    settings.alignment = _alignment;
    settings.wrap = true;
    return text;
}

// The outer object carries the accent frame and the button itself; a smaller fill inside leaves
// the frame visible as a thin line.
UI::GenericButton& OverlayBuilder::TextButton(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _size,
                                           Engine::Vector2 _position, std::string_view _label, float _fontSize) {
    Engine::GameObject& object = Centred(_parent, _name, _size, _position);
    auto& frame = object.AddComponent<Engine::UIImage>();
    frame.color = ACCENT;
    Engine::GameObject& inside = Stretched(object, "Inside");
    static_cast<Engine::RectTransform&>(inside.transform()).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    // The alpha is set to 1 instead of PANEL's own, so the accent frame behind cannot shine
    // through the fill.
    fill.color = {PANEL.r, PANEL.g, PANEL.b, 1.0f};
    // The fill and the label let the pointer through, so hits land on the frame, which sits on the
    // same object as the button.
    fill.raycastTarget = false;
    auto& button = object.AddComponent<UI::GenericButton>();
    button.targetGraphic = &fill;
    // The fill lightens under the pointer and takes the accent's dark shade when selected.
    Engine::ColorBlock colors;
    // These are factors on the fill's colour, hence the values above 1: equal factors lighten it
    // evenly, while the rising ones for selected and pressed shift it towards blue.
    colors.highlightedColor = {1.6f, 1.6f, 1.6f, 1.0f};
    colors.selectedColor = {1.6f, 2.2f, 3.2f, 1.0f};
    colors.pressedColor = {2.0f, 3.0f, 4.5f, 1.0f};
    colors.disabledColor = {0.55f, 0.55f, 0.55f, 1.0f};
    button.colors = colors;
    // The label is 16 units narrower than the button, 8 on each side: a width of 200 leaves 184
    // for the text.
    Engine::UIText& text = Text(object, "Label", {_size.x - 16.0f, _size.y}, {0, 0}, _fontSize, TEXT);
    text.raycastTarget = false;
    text.SetText(_label);
    // A button that cannot be used dims whole: its frame and label with its fill.
    button.dimmedWhenDisabled = {Engine::ObjectHandle<Engine::Graphic>(&frame), Engine::ObjectHandle<Engine::Graphic>(&text)};
    return button;
}

Engine::GameObject& OverlayBuilder::SpaceCanvas(Engine::GameObject& _owner, int _stars) {
    Engine::GameObject& canvas = _owner.CreateChild("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    canvas.AddComponent<Engine::GraphicRaycaster>();
    Fill(canvas, "Background", SPACE).GetComponent<Engine::UIImage>()->raycastTarget = false;
    // Created after the background, so the stars draw over it. They spread over the reference
    // resolution, not over the real screen size.
    StarField(Stretched(canvas, "Stars"), {1280, 720}, _stars);
    return canvas;
}

void OverlayBuilder::StarField(Engine::GameObject& _parent, Engine::Vector2 _area, int _count) {
    // Spread by the two steps of the plastic number: even without clumps or rows whatever the
    // count, and fixed so screenshots compare.
    constexpr float kStepX = 0.7548776662f;
    constexpr float kStepY = 0.5698402910f;
    for (int i = 0; i < _count; ++i) {
        // Star 0 sits in the centre with size 2 and alpha 0.4. Star 1 has u 0.255 and v 0.070,
        // which in a 1280 by 720 area is about (-314, -310), with size 1 and alpha 0.548. The
        // alpha stays from 0.4 to below 0.8, and a count of zero or less makes no stars.
        const float u = std::fmod(0.5f + static_cast<float>(i) * kStepX, 1.0f);
        const float v = std::fmod(0.5f + static_cast<float>(i) * kStepY, 1.0f);
        const float size = (i % 3 == 0) ? 2.0f : 1.0f;
        const float alpha = 0.4f + 0.4f * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        Engine::GameObject& star = Centred(_parent, "Star", {size, size},
                                           {(u - 0.5f) * _area.x, (v - 0.5f) * _area.y});
        star.AddComponent<Engine::UIImage>().color = {TEXT.r, TEXT.g, TEXT.b, alpha};
    }
}

namespace {

// A white disc with a one-pixel soft edge, made once: images take their colour over it.
std::shared_ptr<const Engine::Sprite> DiscSprite() {
    // A static local: the pixels are computed on the first call and the discs share one sprite.
    static const std::shared_ptr<const Engine::Sprite> sprite = [] {
        constexpr int kSide = 256;
        Engine::Image image(kSide, kSide);
        const float centre = static_cast<float>(kSide) / 2.0f;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - centre;
                const float dy = static_cast<float>(y) + 0.5f - centre;
                // Measured from the pixel's middle, hence the 0.5 above. Pixel (128, 128) is 0.7
                // from the centre and clamps to 1; (255, 128) is 127.5 away, giving 0.499 and
                // alpha 127; the corner (0, 0) is about 180 away and clamps to 0.
                const float coverage = std::clamp(centre - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                std::uint8_t* pixel = image.Pixel(x, y);
                // Transparent pixels are white too, so smoothing at the edge does not blend in a
                // dark rim.
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            }
        }
        return Engine::Sprite::FromImage("disc", std::move(image), 100.0f);
    }();
    return sprite;
}

}  // namespace

// _size is the diameter, as the disc reaches the edges of its square image. The soft edge scales
// along with it.
Engine::UIImage& OverlayBuilder::Disc(Engine::GameObject& _parent, const std::string& _name, float _size,
                                      Engine::Vector2 _position, Engine::Color _color) {
    auto& image = Centred(_parent, _name, {_size, _size}, _position).AddComponent<Engine::UIImage>();
    image.SetSprite(DiscSprite());
    image.color = _color;
    return image;
}

}  // namespace Velmora::RootView
