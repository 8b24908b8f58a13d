#include "6_screens/fight/screen/FightPadHints.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"

namespace Velmora::App {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

constexpr float LABEL_SIZE = 14.0f;
constexpr float GLYPH_GAP = 6.0f;
constexpr float HINT_GAP = 16.0f;
constexpr float PADDING = 10.0f;

// The face buttons in the colours pads print them in; the rest in the neutral grey.
Engine::Color FaceColour(FightPadHints::Button _button) {
    using B = FightPadHints::Button;
    switch (_button) {
        case B::A:
            return Palette::ALLIED;
        case B::B:
            return Palette::ENEMY;
        case B::X:
            return Palette::ACCENT;
        case B::Y:
            return Palette::WARNING;
        default:
            return Palette::NEUTRAL;
    }
}

// A letter printed on the glyph, dark on the light faces.
void Print(Engine::GameObject& _glyph, std::string_view _text, float _size) {
    Engine::GameObject& label = WidgetKit::Fill(_glyph, "Letter");
    WidgetKit::Text(label, _text, _size, Palette::SPACE);
}

// A rounded block: a rectangle with its corners cut by discs.
void Block(Dialogs::UIShape& _shape, Engine::Vector2 _min, Engine::Vector2 _size, float _radius,
           Engine::Color _colour) {
    _shape.AddRect({_min.x + _radius, _min.y}, {_size.x - 2 * _radius, _size.y}, _colour);
    _shape.AddRect({_min.x, _min.y + _radius}, {_size.x, _size.y - 2 * _radius}, _colour);
    for (const Engine::Vector2 corner :
         {Engine::Vector2{_min.x + _radius, _min.y + _radius},
          Engine::Vector2{_min.x + _size.x - _radius, _min.y + _radius},
          Engine::Vector2{_min.x + _radius, _min.y + _size.y - _radius},
          Engine::Vector2{_min.x + _size.x - _radius, _min.y + _size.y - _radius}}) {
        _shape.AddDisc(corner, _radius, _colour, 12);
    }
}

}  // namespace

std::string_view FightPadHints::Label(Button _button) {
    switch (_button) {
        case Button::A:
            return "A";
        case Button::B:
            return "B";
        case Button::X:
            return "X";
        case Button::Y:
            return "Y";
        case Button::LB:
            return "LB";
        case Button::RB:
            return "RB";
        case Button::LBRB:
            return "LB RB";
        case Button::LT:
            return "LT";
        case Button::RT:
            return "RT";
        case Button::DPad:
            return "D-pad";
        case Button::RStick:
            return "RS";
        case Button::View:
            return "View";
    }
    return "";
}

Engine::GameObject& FightPadHints::Glyph(Engine::GameObject& _parent, Button _button, float _size, float _x) {
    const bool pair = _button == Button::LBRB;
    const bool shoulder = pair || _button == Button::LB || _button == Button::RB || _button == Button::LT ||
                          _button == Button::RT;
    const float width = pair ? _size * 2.6f : shoulder ? _size * 1.5f : _size;
    Engine::GameObject& glyph = WidgetKit::Rect(_parent, "PadGlyph " + std::string(Label(_button)), {0, 0.5f},
                                                {0, 0.5f}, {width, _size}, {_x, 0}, {0, 0.5f});
    auto& shape = glyph.AddComponent<Dialogs::UIShape>();
    shape.raycastTarget = false;
    const Engine::Color colour = FaceColour(_button);
    const float half = _size * 0.5f;
    switch (_button) {
        case Button::A:
        case Button::B:
        case Button::X:
        case Button::Y:
            // A round face button with its letter.
            shape.AddDisc({half, half}, half, colour, 24);
            Print(glyph, Label(_button), _size * 0.62f);
            break;
        case Button::LB:
        case Button::RB:
            // A shoulder: a flat bar, its name on it.
            Block(shape, {0, _size * 0.12f}, {width, _size * 0.76f}, _size * 0.2f, colour);
            Print(glyph, Label(_button), _size * 0.5f);
            break;
        case Button::LBRB:
            Block(shape, {0, _size * 0.12f}, {width * 0.47f, _size * 0.76f}, _size * 0.2f, colour);
            Block(shape, {width * 0.53f, _size * 0.12f}, {width * 0.47f, _size * 0.76f}, _size * 0.2f,
                  colour);
            Print(glyph, "LB    RB", _size * 0.5f);
            break;
        case Button::LT:
        case Button::RT:
            // A trigger: taller and rounded on top.
            Block(shape, {0, 0}, {width, _size}, _size * 0.35f, colour);
            shape.AddRect({0, 0}, {width, _size * 0.4f}, colour);
            Print(glyph, Label(_button), _size * 0.5f);
            break;
        case Button::DPad: {
            // The cross of the directional pad, its four arms lit.
            const float arm = _size * 0.34f;
            shape.AddRect({half - arm * 0.5f, 0}, {arm, _size}, colour);
            shape.AddRect({0, half - arm * 0.5f}, {_size, arm}, colour);
            const float tip = arm * 0.32f;
            const Engine::Color dark = Palette::SPACE;
            shape.AddPolygon(
                {{half, _size - tip * 0.6f}, {half - tip, _size - tip * 2}, {half + tip, _size - tip * 2}},
                dark);
            shape.AddPolygon({{half, tip * 0.6f}, {half + tip, tip * 2}, {half - tip, tip * 2}}, dark);
            shape.AddPolygon({{tip * 0.6f, half}, {tip * 2, half + tip}, {tip * 2, half - tip}}, dark);
            shape.AddPolygon(
                {{_size - tip * 0.6f, half}, {_size - tip * 2, half - tip}, {_size - tip * 2, half + tip}},
                dark);
            break;
        }
        case Button::RStick:
            // A thumb stick seen from above: the ring and its cap, the R on it.
            shape.AddDisc({half, half}, half, colour, 24);
            shape.AddDisc({half, half}, half * 0.72f, Palette::Scaled(colour, 0.7f, 1.0f), 24);
            Print(glyph, "R", _size * 0.55f);
            break;
        case Button::View: {
            // The small View button: two overlapping windows on a round face.
            shape.AddDisc({half, half}, half, colour, 24);
            const float box = _size * 0.34f;
            const Engine::Color dark = Palette::SPACE;
            shape.AddPolyline({{half - box * 0.9f, half - box * 0.2f},
                               {half - box * 0.9f, half + box * 0.8f},
                               {half + box * 0.3f, half + box * 0.8f},
                               {half + box * 0.3f, half - box * 0.2f},
                               {half - box * 0.9f, half - box * 0.2f}},
                              1.5f, dark);
            shape.AddRect({half - box * 0.3f, half - box * 0.8f}, {box * 1.2f, box}, dark);
            break;
        }
    }
    return glyph;
}

FightPadHints& FightPadHints::Build(Engine::GameObject& _parent, float _width, float _bottom,
                                    float _centreX) {
    Engine::GameObject& root = WidgetKit::Rect(_parent, "FightPadHints", {0.5f, 0}, {0.5f, 0},
                                               {_width, HEIGHT}, {_centreX, _bottom}, {0.5f, 0});
    auto& hints = root.AddComponent<FightPadHints>();
    hints.width = _width;
    root.SetActive(false);
    return hints;
}

void FightPadHints::Set(const std::vector<Hint>& _hints) {
    if (_hints.empty()) {
        if (gameObject().ActiveSelf()) gameObject().SetActive(false);
        return;
    }
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    if (_hints == shown && row.Get() != nullptr) return;
    shown = _hints;
    if (shown.size() > static_cast<std::size_t>(MAX_HINTS)) shown.resize(static_cast<std::size_t>(MAX_HINTS));
    Layout();
}

void FightPadHints::Layout() {
    if (Engine::GameObject* old = row.Get()) Engine::EngineObject::Destroy(*old);
    Engine::GameObject& panel = WidgetKit::Fill(gameObject(), "Row");
    row = Engine::ObjectHandle<Engine::GameObject>(&panel);
    WidgetKit::PanelOn(panel);
    // Measured first, so the row is laid out from the middle.
    std::vector<std::string> labels;
    std::vector<float> glyphWidths;
    float total = 0.0f;
    Engine::TextSettings settings;
    settings.size = LABEL_SIZE;
    for (const Hint& hint : shown) {
        labels.push_back(Tools::Internationalization::i18n::t(hint.textKey));
        const bool pair = hint.button == Button::LBRB;
        const bool shoulder = pair || hint.button == Button::LB || hint.button == Button::RB ||
                              hint.button == Button::LT || hint.button == Button::RT;
        glyphWidths.push_back(pair ? GLYPH_SIZE * 2.6f : shoulder ? GLYPH_SIZE * 1.5f : GLYPH_SIZE);
        total += glyphWidths.back() + GLYPH_GAP + Engine::TextEngine::Measure(labels.back(), settings).x;
    }
    total += HINT_GAP * static_cast<float>(shown.size() - 1);
    float x = std::max(PADDING, (width - total) * 0.5f);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Glyph(panel, shown[i].button, GLYPH_SIZE, x);
        x += glyphWidths[i] + GLYPH_GAP;
        const float labelWidth = Engine::TextEngine::Measure(labels[i], settings).x + 2.0f;
        Engine::GameObject& label = WidgetKit::Rect(panel, "Hint " + shown[i].textKey, {0, 0.5f}, {0, 0.5f},
                                                    {labelWidth, HEIGHT}, {x, 0}, {0, 0.5f});
        WidgetKit::Text(label, labels[i], LABEL_SIZE, Palette::TEXT, Engine::TextAlignment::Left);
        x += labelWidth + HINT_GAP;
    }
}

}  // namespace Velmora::App
