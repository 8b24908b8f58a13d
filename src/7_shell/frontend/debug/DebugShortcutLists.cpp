/*
 * Builds one column of the debug panel from a run of shortcuts, either as two text blocks side by
 * side or as a stack of clickable buttons. The caller first asks how many shortcuts one list
 * takes, works out the number of columns from that, then builds one list per column. Both kinds
 * share the same column arithmetic, so their columns tile the panel evenly.
 */
#include "7_shell/frontend/debug/DebugShortcutLists.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <cmath>

namespace Velmora::Platform {

using Widgets::Palette;

namespace {

using B = Widgets::WidgetKit;

constexpr float kPanelWidth = 1240.0f;
constexpr float kPanelHeight = 680.0f;
constexpr float kButtonHeight = 24.0f;
constexpr float kButtonGap = 2.0f;

// A count of zero or less is treated as one column, which avoids dividing by zero.
float ColumnWidth(int _columns) {
    return kPanelWidth / static_cast<float>(_columns > 0 ? _columns : 1);
}
// Offset from the panel's middle. With two columns the centres are -620 + 620 * 0.5 = -310 and
// -620 + 620 * 1.5 = 310.
float ColumnCentre(int _column, int _columns) {
    return -kPanelWidth * 0.5f + ColumnWidth(_columns) * (static_cast<float>(_column) + 0.5f);
}

}  // namespace

// Rounds up so that two lists hold everything: 7 shortcuts give 4, then 3.
int DebugShortcutList::GetShortcutCountPerInstance(int _total) const {
    return static_cast<int>(std::ceil(static_cast<double>(_total) * 0.5));
}

std::string DebugShortcutList::ActionListText(std::span<const Shortcut* const> _shortcuts) {
    std::string text;
    for (const Shortcut* shortcut : _shortcuts) {
        text += shortcut->name;
        if (shortcut->category && !shortcut->category->empty()) text += " (" + *shortcut->category + ")";
        text += " :\r\n";
    }
    return text;
}

std::string DebugShortcutList::ShortcutListText(std::span<const Shortcut* const> _shortcuts) {
    std::string text;
    for (const Shortcut* shortcut : _shortcuts) text += shortcut->ShortCutKeyCodes() + "\r\n";
    return text;
}

void DebugShortcutList::InitShortcutList(IDebugShortcutsVisibilityHandler& /*_visibilityHandler*/,
                                         std::span<const Shortcut* const> _shortcuts,
                                         Engine::GameObject& _parent, int _column, int _columns) {
    const float width = ColumnWidth(_columns);
    const float x = ColumnCentre(_column, _columns);
    Engine::GameObject& list =
        B::Centred(_parent, "ShortcutList" + std::to_string(_column), {width, kPanelHeight}, {x, 0});
    // The names span -0.49 to 0.13 of the width and the keys 0.13 to 0.49, so they meet at one
    // seam. Rows line up only while both texts emit one line per shortcut.
    B::CentredText(list, "Actions", {width * 0.62f, kPanelHeight - 16}, {-width * 0.18f, 0}, B::SMALL_SIZE,
                   Palette::TEXT, Engine::TextAlignment::TopRight)
        .SetText(ActionListText(_shortcuts));
    B::CentredText(list, "Keys", {width * 0.36f, kPanelHeight - 16}, {width * 0.31f, 0}, B::SMALL_SIZE,
                   Palette::ACCENT, Engine::TextAlignment::TopLeft)
        .SetText(ShortcutListText(_shortcuts));
}

int ButtonDebugShortcutList::GetShortcutCountPerInstance(int _total) const {
    return static_cast<int>(std::ceil(static_cast<double>(_total) / 3.0));
}

void ButtonDebugShortcutList::InitShortcutList(IDebugShortcutsVisibilityHandler& _visibilityHandler,
                                               std::span<const Shortcut* const> _shortcuts,
                                               Engine::GameObject& _parent, int _column, int _columns) {
    const float width = ColumnWidth(_columns);
    const float x = ColumnCentre(_column, _columns);
    Engine::GameObject& list =
        B::Centred(_parent, "ButtonList" + std::to_string(_column), {width, kPanelHeight}, {x, 0});
    // Centre of the first button: 340 - 12 - 8 = 320. Each further one sits 26 lower.
    float y = kPanelHeight * 0.5f - kButtonHeight * 0.5f - 8.0f;
    for (const Shortcut* shortcut : _shortcuts) {
        UI::GenericButton& button = B::TextButton(list, shortcut->name, {width - 16.0f, kButtonHeight},
                                                  {0, y}, shortcut->name, B::SMALL_SIZE);
        IDebugShortcutsVisibilityHandler* handler = &_visibilityHandler;
        std::function<void()> action = shortcut->action;
        // The click owns a copy of the action but holds the handler by address, so the handler
        // must outlive the subscription.
        clicks.push_back(button.onClick.Subscribe([handler, action] {
            if (action) action();
            handler->HideShortcuts();
        }));
        y -= kButtonHeight + kButtonGap;
    }
}

}  // namespace Velmora::Platform
