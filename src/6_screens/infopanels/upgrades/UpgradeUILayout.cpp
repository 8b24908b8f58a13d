// The upgrade screen's layout, drawn in the game's vector style: a panel over the bridge with its
// title and close control, four columns of widgets under their headings, and the information
// panel below them.

#include "6_screens/infopanels/upgrades/UpgradeUI.h"

#include "6_screens/infopanels/upgrades/UpgradeItemUI.h"

#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "5_kit/widgets/ActionCaption.h"

#include <string>

namespace Velmora::InfoPanels {

using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// The margins leave 1056 - 2 * 32 = 992 units across. Four columns and three gaps of 16 fill that
// exactly when a widget is 236 wide, so a wider UpgradeItemUI::WIDTH needs a wider panel or
// smaller gaps.
constexpr float PANEL_WIDTH = 1056.0f;
constexpr float PANEL_HEIGHT = 560.0f;
constexpr float MARGIN = 32.0f;
constexpr float COLUMN_GAP = 16.0f;
// The vertical bands are fixed by hand: columns start at 72 and are 312 high, so they end at 384,
// 8 units above the information panel, which itself ends at 392 + 144 = 536 of the panel's 560.
constexpr float COLUMNS_TOP = 72.0f;
constexpr float INFO_TOP = 392.0f;
constexpr float INFO_HEIGHT = 144.0f;

// Column 0 starts at x = 32 and each further index moves right by one widget width plus the gap.
// The heading becomes the column's first child and takes the top 24 units, which leaves 8 before
// UpgradeUI::FIRST_WIDGET_Y.
Engine::GameObject& Column(Engine::GameObject& _panel, int _index, const char* _name,
                           const char* _headingKey) {
    const float x = MARGIN + static_cast<float>(_index) * (UpgradeItemUI::WIDTH + COLUMN_GAP);
    Engine::GameObject& column =
        WidgetKit::TopLeft(_panel, _name, {x, COLUMNS_TOP}, {UpgradeItemUI::WIDTH, 312});
    WidgetKit::Label(column, "Heading", {0, 0}, {UpgradeItemUI::WIDTH, 24}, 18.0f, Palette::SECONDARY,
                     Engine::TextAlignment::Left)
        .SetText(i18n::t(_headingKey));
    return column;
}

// A framed button with a caption, from the panel's top-left corner.
Engine::Button& CaptionedButton(Engine::GameObject& _parent, const char* _name, Engine::Vector2 _position,
                                Engine::Vector2 _size, const std::string& _caption) {
    // The frame is made by layering: the accent image covers the whole object and the opaque
    // "Inside", inset by 1, leaves a one-unit rim of it visible. The Button goes on the outer
    // object, so callers reach the caption through its children.
    Engine::GameObject& object = WidgetKit::TopLeft(_parent, _name, _position, _size);
    WidgetKit::Image(object, Palette::ACCENT, true);
    WidgetKit::Image(WidgetKit::Fill(object, "Inside", 1.0f), Palette::WithAlpha(Palette::PANEL, 1.0f));
    WidgetKit::Text(WidgetKit::Fill(object, "Caption", 4.0f), _caption, 14.0f, Palette::TEXT,
                    Engine::TextAlignment::Center);
    return object.AddComponent<Engine::Button>();
}

}  // namespace

// Builds the whole object tree once and stores pointers to the parts that change later; fixed
// parts such as headings and rules are not kept. No model is attached here, so the level, price
// and description texts get no content until other methods fill them. The returned component
// belongs to the new "UpgradeUI" object under the parent.
UpgradeUI& UpgradeUI::Create(Engine::GameObject& _parent) {
    Engine::GameObject& root = WidgetKit::Fill(_parent, "UpgradeUI");
    auto& screenGroup = root.AddComponent<UI::UIGroupManager>();
    screenGroup.fadeDuration = 0.25f;
    auto& screen = root.AddComponent<UpgradeUI>();
    screen.group = &screenGroup;
    // Dims the bridge and keeps the pointer off it while the screen is open.
    WidgetKit::Image(WidgetKit::Fill(root, "Backdrop"), Palette::WithAlpha(Palette::SPACE, 0.6f), true);

    Engine::GameObject& panel =
        WidgetKit::Rect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {PANEL_WIDTH, PANEL_HEIGHT}, {0, -24});
    WidgetKit::Image(panel, Palette::BORDER, true);
    WidgetKit::Image(WidgetKit::Fill(panel, "Inside", 1.0f), Palette::PANEL);
    WidgetKit::Label(panel, "Title", {MARGIN, 16}, {520, 40}, 32.0f, Palette::TEXT,
                     Engine::TextAlignment::Left)
        .SetText(i18n::t("velx.upgrade.screen.title"));
    Widgets::ButtonHints::Create(panel, "Hint", {0, 1}, {0, 1}, {280, 24}, {576, -26})
        .SetHints(
            {{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"}, {"Validate", "velx.hints.buy"}});
    // x is 1056 - 32 - 160 = 864, so the right edge falls on the margin at 1024. The caption is
    // created empty because ActionCaption is attached to that text just below.
    screen.closeButton = &CaptionedButton(panel, "Close", {PANEL_WIDTH - MARGIN - 160, 20}, {160, 32}, "");
    if (Engine::UIText* caption = screen.closeButton->gameObject().GetComponentInChildren<Engine::UIText>())
        Widgets::ActionCaption::Attach(*caption, i18n::t("velx.ui.back"), "Back");
    // The lambda captures the component itself, not a local copy, so it stays usable after Create
    // returns but only while the component lives. The subscription is therefore kept in the same
    // component.
    screen.closeClicked = screen.closeButton->onClick.Subscribe([&screen] { screen.RequestClose(); });

    screen.upgradeItemHolder = &WidgetKit::TopLeft(panel, "UpgradeItemHolder", {MARGIN, COLUMNS_TOP}, {0, 0});
    screen.squadronItemHolder = &Column(panel, 0, "SquadronItemHolder", "velx.upgrade.column.squadrons");
    screen.weaponsItemHolder = &Column(panel, 1, "WeaponsItemHolder", "velx.upgrade.column.weapons");
    screen.hullItemHolder = &Column(panel, 2, "HullItemHolder", "velx.upgrade.column.hull");
    // This column has two fixed children, heading and rule, where the others have one. Code that
    // counts or clears a column's children has to allow for that. The rule at y = 26 fits between
    // the heading's end at 24 and the first widget at 32.
    screen.subsystemsItemHolder = &Column(panel, 3, "SubsystemsItemHolder", "velx.upgrade.column.systems");
    // The systems column's second fixed child: the line under its heading.
    WidgetKit::Image(
        WidgetKit::TopLeft(*screen.subsystemsItemHolder, "Rule", {0, 26}, {UpgradeItemUI::WIDTH, 1}),
        Palette::BORDER);

    // The information panel: the description and current level on the left, the next level on
    // the right with its price and the scrap notice.
    Engine::GameObject& info =
        WidgetKit::TopLeft(panel, "UpgradeInfo", {MARGIN, INFO_TOP}, {PANEL_WIDTH - 2 * MARGIN, INFO_HEIGHT});
    // A second group, separate from the screen's, lets the information panel fade on its own while
    // the columns stay visible.
    auto& infoGroup = info.AddComponent<UI::UIGroupManager>();
    infoGroup.fadeDuration = 0.15f;
    screen.upgradeInfo = &infoGroup;
    WidgetKit::Image(WidgetKit::TopLeft(info, "Rule", {0, 0}, {PANEL_WIDTH - 2 * MARGIN, 1}),
                     Palette::BORDER);
    // The rows have fixed heights: the description ends at 52, the level title starts at 60 and
    // the level text at 88. Truncating keeps a long translation from running into the row below.
    screen.upgradeInfoText = &WidgetKit::Label(info, "Description", {0, 12}, {480, 40}, 14.0f, Palette::TEXT);
    screen.upgradeInfoText->EditSettings().overflow = Engine::TextOverflow::Truncate;
    screen.upgradeInfoCurrentLevelTitleText =
        &WidgetKit::Label(info, "CurrentLevelTitle", {0, 60}, {480, 24}, 18.0f, Palette::TEXT);
    screen.upgradeInfoCurrentLevelText =
        &WidgetKit::Label(info, "CurrentLevel", {0, 88}, {480, 48}, 14.0f, Palette::SECONDARY);
    screen.upgradeInfoCurrentLevelText->EditSettings().overflow = Engine::TextOverflow::Truncate;

    // Starts at 496 and is 496 wide, so it ends at the inner width of 992. Its own CanvasGroup
    // covers the border, texts, price, notice and button together, so the block can be changed
    // apart from the left half.
    Engine::GameObject& next = WidgetKit::TopLeft(info, "NextLevel", {496, 8}, {496, 132});
    screen.upgradeInfoNextLevel = &next.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& nextBorder = WidgetKit::Fill(next, "Border");
    WidgetKit::Image(nextBorder, Palette::Colors().PrimaryColor());
    WidgetKit::Image(WidgetKit::Fill(nextBorder, "Inside", 1.0f), Palette::WithAlpha(Palette::PANEL, 1.0f));
    screen.upgradeInfoNextLevelBorder = &nextBorder;
    screen.upgradeInfoNextLevelTitleText =
        &WidgetKit::Label(next, "Title", {12, 8}, {360, 24}, 18.0f, Palette::TEXT);
    // Label and value share one holder: the value starts at 68, after the 64-wide label, and ends
    // at 120, the holder's width.
    Engine::GameObject& price = WidgetKit::TopLeft(next, "Price", {372, 8}, {120, 24});
    WidgetKit::Label(price, "Scrap", {0, 2}, {64, 20}, 14.0f, Palette::SECONDARY,
                     Engine::TextAlignment::Right)
        .SetText(i18n::t("velx.upgrade.price"));
    screen.upgradeInfoNextLevelPriceText = &WidgetKit::Label(price, "Value", {68, 0}, {52, 24}, 18.0f,
                                                             Palette::TEXT, Engine::TextAlignment::Right);
    screen.upgradeInfoNextLevelText =
        &WidgetKit::Label(next, "Text", {12, 38}, {480, 56}, 14.0f, Palette::TEXT);
    screen.upgradeInfoNextLevelText->EditSettings().overflow = Engine::TextOverflow::Truncate;
    // Ends at x = 312, clear of the buy button that starts at 344, so both can be shown at once.
    Engine::GameObject& notEnough = WidgetKit::TopLeft(next, "NotEnoughScrap", {12, 102}, {300, 20});
    WidgetKit::Text(notEnough, i18n::t("velx.upgrade.notenoughscrap"), 14.0f,
                    Palette::Colors().WarningColor(), Engine::TextAlignment::Left);
    screen.notEnoughScrap = &notEnough;
    // The buy button of phones and consoles.
    screen.upgradeButton =
        &CaptionedButton(next, "UpgradeButton", {344, 96}, {148, 30}, i18n::t("velx.upgrade.buy"));
    screen.buyClicked =
        screen.upgradeButton->onClick.Subscribe([&screen] { screen.OnUpgradeButtonClicked(); });
    // Inactive from the start; the click handler is already connected, so showing the button is
    // enough to make it work.
    screen.upgradeButton->gameObject().SetActive(false);

    // Hiding comes last, once both groups have all their children, and the inner group is hidden
    // separately so that showing the screen does not by itself mean showing the information panel.
    infoGroup.InstantHide(false, false);
    screenGroup.InstantHide(false, false);
    return screen;
}

}  // namespace Velmora::InfoPanels
