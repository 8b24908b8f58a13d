/*
 * Lays out a centred row of pad button pictures with translated labels from a list of hints. Build
 * creates the hidden root, and Set compares the new list with the one shown, then calls Layout
 * only when something changed or the row object is gone. Layout replaces the whole row in two
 * passes: the first measures pictures and labels to find the total width, the second places them
 * from left to right. Controls turns a button into its pictures for both passes, so the measured
 * and the drawn pictures agree.
 */
#include "6_screens/fight/screen/FightPadHints.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/PadIcon.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>

namespace Velmora::FightScreen {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

constexpr float LABEL_SIZE = 14.0f;
constexpr float GLYPH_GAP = 6.0f;
constexpr float HINT_GAP = 16.0f;
constexpr float PADDING = 10.0f;
constexpr float PAIR_GAP = 2.0f;
// The least a disabled command's button picture fades to.
constexpr float DISABLED_GLYPH_ALPHA = 0.6f;

// The width of a button's pictures at `_size`, side by side.
float ControlsWidth(const std::vector<UI::ControlType>& _controls, float _size) {
    // Two pictures have one gap between them, so widths of 22 and 22 give 22 + 22 + 2 = 46. The
    // empty test matters because size() is unsigned and size() - 1 would wrap to a huge number.
    float total = 0.0f;
    for (const UI::ControlType control : _controls) total += Widgets::PadIcon::Width(control, _size);
    if (!_controls.empty()) total += PAIR_GAP * static_cast<float>(_controls.size() - 1);
    return total;
}

}  // namespace

std::vector<UI::ControlType> FightPadHints::Controls(Button _button) {
    using UI::ControlType;
    switch (_button) {
        case Button::A:
            return {ControlType::Validate};
        case Button::B:
            return {ControlType::Cancel};
        case Button::X:
            return {ControlType::Action1};
        case Button::Y:
            return {ControlType::Action2};
        case Button::LB:
            return {ControlType::LeftShoulder1};
        case Button::RB:
            return {ControlType::RightShoulder1};
        case Button::LBRB:
            return {ControlType::LeftShoulder1, ControlType::RightShoulder1};
        case Button::LT:
            return {ControlType::LeftShoulder2};
        case Button::RT:
            return {ControlType::RightShoulder2};
        case Button::DPad:
            return {ControlType::DPad};
        case Button::RStick:
            return {ControlType::RStick};
        case Button::View:
            return {ControlType::Select};
        case Button::LStickPress:
            return {ControlType::LStickPress};
        case Button::RStickPress:
            return {ControlType::RStickPress};
    }
    // Reached only by a value outside the enumeration; the empty list measures as zero width and
    // draws no picture.
    return {};
}

FightPadHints& FightPadHints::Build(Engine::GameObject& _parent, float _width, float _bottom,
                                    float _centreX) {
    Engine::GameObject& root = WidgetKit::Rect(_parent, "FightPadHints", {0.5f, 0}, {0.5f, 0},
                                               {_width, HEIGHT}, {_centreX, _bottom}, {0.5f, 0});
    auto& hints = root.AddComponent<FightPadHints>();
    hints.width = _width;
    // Hidden until Set receives a list with at least one hint.
    root.SetActive(false);
    return hints;
}

void FightPadHints::Set(const std::vector<Hint>& _hints) {
    if (_hints.empty()) {
        if (gameObject().ActiveSelf()) gameObject().SetActive(false);
        return;
    }
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    // Callers can pass the list every frame: equal hints, alpha included, leave the row untouched.
    // The handle test forces a new layout if the row was destroyed from outside.
    if (_hints == shown && row.Get() != nullptr) return;
    shown = _hints;
    // Hints past the eighth are dropped from the end, so the order of the caller's list decides
    // which ones survive.
    if (shown.size() > static_cast<std::size_t>(MAX_HINTS)) shown.resize(static_cast<std::size_t>(MAX_HINTS));
    Layout();
}

void FightPadHints::Layout() {
    // Nothing is reused between layouts: the old row goes with its pictures and labels, and a new
    // one is filled.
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
        glyphWidths.push_back(ControlsWidth(Controls(hint.button), GLYPH_SIZE));
        total += glyphWidths.back() + GLYPH_GAP + Engine::TextEngine::Measure(labels.back(), settings).x;
    }
    // Three hints have two gaps, which adds 32. Set returns early on an empty list, so size() is
    // at least 1 here and the subtraction cannot wrap.
    total += HINT_GAP * static_cast<float>(shown.size() - 1);
    // A list longer than the row widens it about its centre, so every hint stays on its plate.
    const float rowWidth = std::max(width, total + 2.0f * PADDING);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&gameObject().transform()))
        rect->SetSizeDelta({rowWidth, HEIGHT});
    // With a width of 624 and a total of 500 the row stays 624 wide and starts at (624 - 500) / 2
    // = 62. With a total of 640 it grows to 660 and starts at the padding, 10.
    float x = std::max(PADDING, (rowWidth - total) * 0.5f);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The button's pictures in a holder of their width, vertically centred.
        const std::vector<UI::ControlType> controls = Controls(shown[i].button);
        Engine::GameObject& holder = WidgetKit::Rect(panel, "PadButtons", {0, 0.5f}, {0, 0.5f},
                                                     {glyphWidths[i], GLYPH_SIZE}, {x, 0}, {0, 0.5f});
        // A command that does nothing now reads as disabled, still at the text contrast: its
        // button's picture dimmed no further than its marks stay legible, its label in the
        // secondary colour.
        const bool disabled = shown[i].alpha < 1.0f;
        // An alpha of 0.3 is raised to 0.6, while 0.8 stays 0.8. The group sits on the holder, so
        // it dims the pictures and not the label.
        if (disabled)
            holder.AddComponent<Engine::CanvasGroup>().alpha = std::max(shown[i].alpha, DISABLED_GLYPH_ALPHA);
        // Pictures are placed by their centres from the middle of the holder. Two 22 wide pictures
        // fill 46: left starts at -23, the first centre is -12, left moves on to 1, and the second
        // centre is 12.
        float left = -glyphWidths[i] * 0.5f;
        for (const UI::ControlType control : controls) {
            const float iconWidth = Widgets::PadIcon::Width(control, GLYPH_SIZE);
            Widgets::PadIcon::Create(holder, "PadIcon", control, GLYPH_SIZE, {left + iconWidth * 0.5f, 0});
            left += iconWidth + PAIR_GAP;
        }
        x += glyphWidths[i] + GLYPH_GAP;
        const float labelWidth = Engine::TextEngine::Measure(labels[i], settings).x + 2.0f;
        Engine::GameObject& label = WidgetKit::Rect(panel, "Hint " + shown[i].textKey, {0, 0.5f}, {0, 0.5f},
                                                    {labelWidth, HEIGHT}, {x, 0}, {0, 0.5f});
        WidgetKit::Text(label, labels[i], LABEL_SIZE, disabled ? Palette::SECONDARY : Palette::TEXT,
                        Engine::TextAlignment::Left);
        x += labelWidth + HINT_GAP;
    }
}

}  // namespace Velmora::FightScreen
