/*
 * Builds the picture of a pad button as a small tree of tinted discs, rings, bars and texts under
 * one centred object. Create makes that object with the width Width gives, then passes it to the
 * helper for the button's family: face, cross, tab, stick or centre button. The helpers add their
 * parts from back to front, the dark body first and the marks last, so the order of their calls
 * matters. Rings share one white sprite, which each image tints.
 */
#include "5_kit/widgets/PadIcon.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Velmora::Widgets {

namespace {

using UI::ControlType;

// The face buttons' colours, as the pads print them.
constexpr Engine::Color kFaceA = HexColor(0x5BD18B);
constexpr Engine::Color kFaceB = HexColor(0xFF5A4E);
constexpr Engine::Color kFaceX = HexColor(0x3DA5FF);
constexpr Engine::Color kFaceY = HexColor(0xFFB020);
// The body of every icon: darker than a panel, so the marks stand out on any of them.
constexpr Engine::Color kBody = HexColor(0x0E1422);

// A white ring `_thickness` of `_side` px wide with soft one-pixel edges: images tint it.
std::shared_ptr<const Engine::Sprite> RingSprite() {
    // The lambda runs on the first call only; later rings reuse the sprite, so a ring's colour has
    // to come from its image and not from the pixels.
    static const std::shared_ptr<const Engine::Sprite> sprite = [] {
        constexpr int kSide = 64;
        constexpr float kThickness = 7.0f;
        Engine::Image image(kSide, kSide);
        const float outer = static_cast<float>(kSide) / 2.0f;
        const float inner = outer - kThickness;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The half pixel measures from the middle of the pixel, which keeps the ring
                // symmetrical: columns 0 and 63 lie at -31.5 and +31.5.
                const float dx = static_cast<float>(x) + 0.5f - outer;
                const float dy = static_cast<float>(y) + 0.5f - outer;
                const float distance = std::sqrt(dx * dx + dy * dy);
                // Coverage is the distance in pixels to the nearer edge of the ring, cut to 0..1.
                // With `outer` 32 and `inner` 25, a pixel 28 from the centre gets 1, one at 31.5
                // gets 0.5 and one at 20 gets 0.
                const float coverage = std::clamp(std::min(outer - distance, distance - inner), 0.0f, 1.0f);
                std::uint8_t* pixel = image.Pixel(x, y);
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
            }
        }
        return Engine::Sprite::FromImage("pad-ring", std::move(image), 100.0f);
    }();
    return sprite;
}

Engine::UIImage& Ring(Engine::GameObject& _parent, float _size, Engine::Color _color) {
    Engine::UIImage& ring = WidgetKit::Image(WidgetKit::Centred(_parent, "Ring", {_size, _size}), _color);
    // The ring's thickness scales with the icon, 7 parts in 64: about 2.2 px on an icon of 20 px.
    ring.SetSprite(RingSprite());
    return ring;
}

// A mark's text: never under the smallest size a player reads.
void Mark(Engine::GameObject& _parent, std::string_view _text, float _size, Engine::Color _color) {
    // With wrapping off, a mark raised to the smallest size stays on one line even where it is
    // wider than its icon.
    WidgetKit::Text(WidgetKit::Fill(_parent, "Mark"), _text, std::max(_size, WidgetKit::SMALL_SIZE), _color)
        .EditSettings()
        .wrap = false;
}

void Bar(Engine::GameObject& _parent, const char* _name, Engine::Vector2 _size, Engine::Vector2 _position,
         Engine::Color _color) {
    WidgetKit::Image(WidgetKit::Centred(_parent, _name, _size, _position), _color);
}

void Face(Engine::GameObject& _icon, float _size, std::string_view _letter, Engine::Color _color) {
    WidgetKit::Disc(_icon, "Body", _size, {}, kBody);
    Ring(_icon, _size, _color);
    Mark(_icon, _letter, std::round(_size * 0.6f), _color);
}

// The D-pad: a cross, one arm lit (or all four for "any direction").
void Cross(Engine::GameObject& _icon, float _size, ControlType _lit) {
    // Rounding keeps the arms a whole number of pixels wide: 7 px for an icon of 20.
    const float arm = std::round(_size * 0.36f);
    const float length = _size;
    Bar(_icon, "Across", {length, arm}, {}, Palette::SECONDARY);
    Bar(_icon, "Down", {arm, length}, {}, Palette::SECONDARY);
    // The distance from the centre to the middle of an arm: half the centre square plus half the
    // arm's free length. At size 20 that is 3.5 + 3.25 = 6.75.
    const float half = (length - arm) / 4.0f + arm / 2.0f;
    // The lit part is smaller than its arm, so a grey rim stays around it: at size 20 it is 5 by
    // 5.5 px on an arm of 7 by 6.5.
    const Engine::Vector2 armSize{arm - 2.0f, (length - arm) / 2.0f - 1.0f};
    const Engine::Vector2 sideSize{armSize.y, armSize.x};
    // DPad itself lights all four arms; a single direction lights its own arm only.
    const auto lit = [&](ControlType _arm) { return _lit == ControlType::DPad || _lit == _arm; };
    if (lit(ControlType::DPadUp)) Bar(_icon, "Up", armSize, {0, half}, Palette::ACCENT);
    if (lit(ControlType::DPadDown)) Bar(_icon, "DownArm", armSize, {0, -half}, Palette::ACCENT);
    if (lit(ControlType::DPadLeft)) Bar(_icon, "Left", sideSize, {-half, 0}, Palette::ACCENT);
    if (lit(ControlType::DPadRight)) Bar(_icon, "Right", sideSize, {half, 0}, Palette::ACCENT);
}

// A shoulder or a trigger: a bordered tab with its short name.
void Tab(Engine::GameObject& _icon, std::string_view _name, bool _trigger) {
    Engine::GameObject& border = WidgetKit::Fill(_icon, "Tab");
    // The border is a full rectangle that the inside covers except for its rim, which is 1.5 px in
    // the accent colour for a trigger and 1 px for a shoulder.
    WidgetKit::Image(border, _trigger ? Palette::ACCENT : Palette::SECONDARY);
    WidgetKit::Image(WidgetKit::Fill(border, "Inside", _trigger ? 1.5f : 1.0f), kBody);
    // The size delta is the real height only because Create anchors the icon to a single point; on
    // a stretched object it would be a difference from the parent's height.
    const float height = WidgetKit::RectOf(_icon).SizeDelta().y;
    Mark(_icon, _name, std::round(height * 0.55f), Palette::TEXT);
}

// A stick: its cap in a ring, with its side's letter; a press adds a dot, a direction two bars.
void Stick(Engine::GameObject& _icon, float _size, bool _right, ControlType _type) {
    WidgetKit::Disc(_icon, "Body", _size, {}, kBody);
    Ring(_icon, _size, Palette::SECONDARY);
    WidgetKit::Disc(_icon, "Cap", _size * 0.56f, {}, Palette::BORDER);
    Mark(_icon, _right ? "R" : "L", std::round(_size * 0.45f), Palette::TEXT);
    const bool horizontal = _type == ControlType::LStickHorizontal || _type == ControlType::RStickHorizontal;
    const bool vertical = _type == ControlType::LStickVertical || _type == ControlType::RStickVertical;
    // The bars are 2 px thick and centred here, so they end 1 px inside the rim: at size 20 they
    // cover 7 to 9 px from the centre.
    const float edge = _size * 0.5f - 2.0f;
    if (horizontal) {
        Bar(_icon, "West", {2, _size * 0.3f}, {-edge, 0}, Palette::ACCENT);
        Bar(_icon, "East", {2, _size * 0.3f}, {edge, 0}, Palette::ACCENT);
    }
    if (vertical) {
        Bar(_icon, "North", {_size * 0.3f, 2}, {0, edge}, Palette::ACCENT);
        Bar(_icon, "South", {_size * 0.3f, 2}, {0, -edge}, Palette::ACCENT);
    }
}

// The small centre buttons: Start by its three lines, the view button by two squares.
void Centre(Engine::GameObject& _icon, float _size, bool _start) {
    WidgetKit::Disc(_icon, "Body", _size, {}, kBody);
    Ring(_icon, _size, Palette::SECONDARY);
    const float width = std::round(_size * 0.4f);
    if (_start) {
        for (int i = -1; i <= 1; ++i)
            Bar(_icon, "Line", {width, 2}, {0, static_cast<float>(i) * std::round(_size * 0.14f)},
                Palette::TEXT);
        return;
    }
    const float square = std::round(_size * 0.26f);
    // The back square is hollow, a light square with a dark one inside it, and the solid front
    // square is added after it so that it covers the corner where they meet.
    Engine::GameObject& back = WidgetKit::Centred(_icon, "Back", {square, square}, {-2, 2});
    WidgetKit::Image(back, Palette::TEXT);
    WidgetKit::Image(WidgetKit::Fill(back, "Inside", 1.0f), kBody);
    Bar(_icon, "Front", {square, square}, {2, -2}, Palette::TEXT);
}

}  // namespace

// Create sizes its object with this same function, so a caller can reserve the room before the
// icon exists. A shoulder or a trigger of size 20 takes 30 px.
float PadIcon::Width(ControlType _type, float _size) {
    switch (_type) {
        case ControlType::LeftShoulder1:
        case ControlType::RightShoulder1:
        case ControlType::LeftShoulder2:
        case ControlType::RightShoulder2:
            return std::round(_size * 1.5f);
        // None lands here too: it draws nothing but still takes a width of `_size`.
        default:
            return _size;
    }
}

Engine::GameObject& PadIcon::Create(Engine::GameObject& _parent, std::string _name, ControlType _type,
                                    float _size, Engine::Vector2 _position) {
    Engine::GameObject& icon =
        WidgetKit::Centred(_parent, std::move(_name), {Width(_type, _size), _size}, _position);
    // There is no default case: a type without a case of its own would leave the object empty, as
    // None does.
    switch (_type) {
        case ControlType::Validate:
            Face(icon, _size, "A", kFaceA);
            break;
        case ControlType::Cancel:
            Face(icon, _size, "B", kFaceB);
            break;
        case ControlType::Action1:
            Face(icon, _size, "X", kFaceX);
            break;
        case ControlType::Action2:
            Face(icon, _size, "Y", kFaceY);
            break;
        case ControlType::Select:
            Centre(icon, _size, false);
            break;
        case ControlType::Start:
            Centre(icon, _size, true);
            break;
        case ControlType::DPad:
        case ControlType::DPadDown:
        case ControlType::DPadLeft:
        case ControlType::DPadRight:
        case ControlType::DPadUp:
            Cross(icon, _size, _type);
            break;
        case ControlType::LStick:
        case ControlType::LStickPress:
        case ControlType::LStickHorizontal:
        case ControlType::LStickVertical:
            Stick(icon, _size, false, _type);
            break;
        case ControlType::RStick:
        case ControlType::RStickPress:
        case ControlType::RStickHorizontal:
        case ControlType::RStickVertical:
            Stick(icon, _size, true, _type);
            break;
        case ControlType::LeftShoulder1:
            Tab(icon, "LB", false);
            break;
        case ControlType::RightShoulder1:
            Tab(icon, "RB", false);
            break;
        case ControlType::LeftShoulder2:
            Tab(icon, "LT", true);
            break;
        case ControlType::RightShoulder2:
            Tab(icon, "RT", true);
            break;
        case ControlType::None:
            break;
    }
    return icon;
}

}  // namespace Velmora::Widgets
