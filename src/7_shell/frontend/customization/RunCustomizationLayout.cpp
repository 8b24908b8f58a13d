// The run customization screen's objects: the ship window, the officer window, the start panel and
// the input contexts, laid out on a 1280 x 720 canvas.
#include "7_shell/frontend/customization/RunCustomizationController.h"

#include "7_shell/frontend/customization/AbilityLegend.h"
#include "7_shell/frontend/customization/AuxliliarySystemHoverProxy.h"
#include "7_shell/frontend/customization/BattleshipButtonUI.h"
#include "7_shell/frontend/customization/DifficultyController.h"
#include "7_shell/frontend/customization/OfficerLockableUI.h"
#include "7_shell/frontend/customization/RunCustomizationPopupUnderlay.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/tools/OverridablePropertyLayout.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputActionName.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/UpgradeListUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::Customization {

namespace {

using B = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
using Widgets::Palette;
using Widgets::WidgetKit;

// The screen's columns add up from these: a window 860 wide ends at 24 + 860 = 884, 20 px before
// RIGHT_X, and the right column ends at 904 + 352 = 1256, which leaves the same 24 px margin on a
// canvas 1280 wide. Change one and the 860 written out in the builders has to follow.
constexpr float WINDOW_X = 24.0f;
constexpr float WINDOW_Y = 72.0f;
constexpr float RIGHT_X = 904.0f;
constexpr float RIGHT_WIDTH = 352.0f;
// Where the legends' tabs start, past their titles: the rooms' always, the skills' when they fit.
constexpr float LEGEND_TABS_X = 160.0f;

// Makes a panel that can fade as a whole: a CanvasGroup first, then the UIGroupManager, with a
// quarter-second fade. The manager goes out through _group, a reference to one of the controller's
// handles, while the object itself is returned for the caller to fill.
Engine::GameObject& Window(Engine::GameObject& _canvas, const std::string& _name, Engine::Vector2 _position,
                           Engine::Vector2 _size, Engine::ObjectHandle<UI::UIGroupManager>& _group) {
    Engine::GameObject& window = WidgetKit::TopLeft(_canvas, _name, _position, _size);
    window.AddComponent<Engine::CanvasGroup>();
    UI::UIGroupManager& group = window.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = 0.25f;
    _group = &group;
    return window;
}

// The key is looked up once, when the heading is built, and the label keeps the resulting text.
Engine::UIText& Heading(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                        float _width, std::string_view _key) {
    Engine::UIText& text = WidgetKit::Label(_parent, _name, _position, {_width, 22}, 18.0f, Palette::TEXT);
    text.SetText(i18n::t(_key));
    return text;
}

// Returns the label without text. Callers either set it at once or keep a handle for a message
// that is filled in later. Wrapping is on, so _size must leave room for each line the text may
// take.
Engine::UIText& Small(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                      Engine::Vector2 _size, Engine::Color _color = Palette::SECONDARY) {
    Engine::UIText& text = WidgetKit::Label(_parent, _name, _position, _size, 14.0f, _color);
    text.EditSettings().wrap = true;
    return text;
}

// The button sits at the origin of a slot of its own size, and the slot carries the position.
// BuildShipWindow relies on this extra parent when it keeps the slot of the change button instead
// of the button itself.
UI::GenericButton& Button(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                          Engine::Vector2 _size, std::string_view _key) {
    Engine::GameObject& slot = WidgetKit::TopLeft(_parent, _name + "Slot", _position, _size);
    return B::TextButton(slot, _name, _size, {0, 0}, i18n::t(_key), B::BODY_SIZE);
}

// Binds one action to one handler. The handler runs for as long as its subscription lives, so
// _keep has to be a list that lasts as long as the context is used; the callers here pass the
// controller's buildSubscriptions.
void React(UI::InputContext& _context, UI::InputActionName _action, std::function<void()> _do,
           std::vector<Engine::Subscription>& _keep) {
    UI::InputReaction reaction;
    reaction.actionName = _action;
    reaction.reactionEvent = std::make_shared<Engine::Event<>>();
    _keep.push_back(reaction.reactionEvent->Subscribe(std::move(_do)));
    // The list receives a copy of the reaction, but the event is held by a shared pointer, so the
    // copy fires the same event that was subscribed to above. The refresh comes after the push, so
    // that the context takes in the new entry.
    _context.baseInputReactions.push_back(reaction);
    _context.RefreshReactionsList();
}

Engine::Toggle& DifficultyToggle(Engine::GameObject& _parent, const std::string& _name, float _x,
                                 std::string_view _key) {
    // Three side by side, 8 px apart, across the panel's inner width.
    Engine::GameObject& root = WidgetKit::TopLeft(_parent, _name, {_x, 24}, {96, 36});
    // The border fills the whole root and the panel colour lies 1 px inside it, which leaves a
    // thin frame visible. The children follow in drawing order: panel, then the translucent mark,
    // then the label on top.
    Engine::UIImage& border = WidgetKit::Image(root, Palette::BORDER, true);
    WidgetKit::Image(WidgetKit::Fill(root, "Inner", 1.0f), Palette::PANEL);
    Engine::GameObject& on = WidgetKit::Fill(root, "On", 1.0f);
    Engine::UIImage& mark = WidgetKit::Image(on, Palette::WithAlpha(Palette::ACCENT, 0.35f));
    WidgetKit::Text(WidgetKit::Fill(root, "Label"), i18n::t(_key), 14.0f, Palette::TEXT);
    Engine::Toggle& toggle = root.AddComponent<Engine::Toggle>();
    // The border is the graphic that takes the state colours, while the mark is the one tied to
    // the toggle being on. Highlighted and selected share a colour, so pad focus and mouse hover
    // look alike.
    toggle.targetGraphic = Engine::ObjectHandle<Engine::Graphic>(&border);
    toggle.graphic = Engine::ObjectHandle<Engine::Graphic>(&mark);
    toggle.colors.selectedColor = Palette::Colors().PrimaryColor();
    toggle.colors.highlightedColor = Palette::Colors().PrimaryColor();
    return toggle;
}

}  // namespace

// Creates the whole screen once; a second call returns at the guard, so neither objects nor
// subscriptions are doubled. The ids, the badge setting and the DNA entry count are used while
// building, so Read has to run before this. The order of the calls is also the stacking order on
// the canvas, and later steps use handles that earlier ones filled.
void RunCustomizationController::Build() {
    if (canvasObject.Get() != nullptr) return;
    Engine::GameObject& canvas = B::SpaceCanvas(gameObject(), 70);
    canvasObject = &canvas;
    // Under everything: while a tooltip shows, a click on the bare screen closes it.
    Engine::GameObject& underlay = WidgetKit::Fill(canvas, "PopupUnderlay");
    // Alpha 0 keeps the image unseen; it is there to catch the pointer across the whole canvas.
    WidgetKit::Image(underlay, {0.0f, 0.0f, 0.0f, 0.0f}, true);
    RunCustomizationPopupUnderlay& popupUnderlay = underlay.AddComponent<RunCustomizationPopupUnderlay>();
    // The filter captures nothing, as IsInspectableElement needs no controller instance. The click
    // handler below does capture this, so its subscription is kept in the controller's own list.
    popupUnderlay.isInspectableElement = [](Engine::GameObject& _object) {
        return IsInspectableElement(_object);
    };
    buildSubscriptions.push_back(popupUnderlay.onClick.Subscribe([this] { UnselectInspectableElement(); }));
    hoverUnderlay = &underlay;
    BuildShipWindow(canvas);
    BuildOfficerWindow(canvas);
    BuildStartPanel(canvas);
    // Between the officers' panel and the start panel: the buttons of the window shown.
    buttonHints = &Widgets::ButtonHints::Create(canvas, "ButtonHints", {0, 1}, {0, 1}, {RIGHT_WIDTH, 104},
                                                {RIGHT_X, -288});
    ShowWindowHints(false);
    // The info popup above everything else of the screen.
    unitInfoPopupUI = &InfoPanels::UnitInfoPopupUI::Create(canvas, "UnitInfoPopup", false, {0, 0});
    // The mutator badge was made in BuildShipWindow, before the popup existed, so the two can be
    // joined no earlier than here.
    if (InfoPanels::MutatorUI* mutator = mutatorUi.Get()) mutator->SetInfoPopup(unitInfoPopupUI.Get());
    // This has to come last: the contexts are attached to the objects behind the window handles
    // and the upgrade list, which the calls above fill.
    BuildInputContexts(canvas);
}

// Builds the ship window and also the two panels that accompany the windows in the right column:
// the officers' toggle and the battleship preview. Those two hang from the canvas, not from the
// window, and have groups of their own, so each can fade independently of it.
void RunCustomizationController::BuildShipWindow(Engine::GameObject& _canvas) {
    Engine::GameObject& title = WidgetKit::TopLeft(_canvas, "ShipTitle", {WINDOW_X, 16}, {860, 44});
    shipSelectionTitleContainer = &title;
    shipSelectionTitleText =
        &WidgetKit::Label(title, "Text", {0, 0}, {860, 44}, B::TITLE_SIZE, Palette::TEXT);
    Engine::GameObject& window =
        Window(_canvas, "ShipWindow", {WINDOW_X, WINDOW_Y}, {860, 632}, shipSelectionWindow);
    WidgetKit::Image(window, Palette::WithAlpha(Palette::PANEL, 0.6f));
    // The battleship list.
    Heading(window, "BattleshipsTitle", {8, 8}, 160, "velx.ui.custo.battleships");
    battleshipCounter =
        &WidgetKit::Label(window, "BattleshipCounter", {170, 10}, {80, 20}, 14.0f, Palette::SECONDARY);
    Engine::GameObject& newBattleship =
        WidgetKit::Badge(window, "NewBattleship", {8, 600}, {240, 24}, i18n::t("velx.ui.custo.newBattleship"),
                         Palette::Colors().DefaultWarning());
    // The badge starts hidden, and its handle is kept so that it can be shown later.
    newBattleship.SetActive(false);
    newBattleshipAvailableContainer = &newBattleship;
    // The cards scroll in a viewport two cards high: by the wheel, and to the card the keys or the
    // pad move to.
    constexpr float cardStep = BattleshipButtonUI::HEIGHT_WITH_BADGES + 8.0f;
    // A step is a card plus its 8 px gap, so two steps less one gap is exactly two cards with the
    // gap between them. The mask cuts off the cards beyond that.
    Engine::GameObject& viewport =
        WidgetKit::TopLeft(window, "BattleshipViewport", {8, 36}, {248, 2.0f * cardStep - 8.0f});
    viewport.AddComponent<Engine::RectMask2D>();
    // The content is as high as its cards: three cards give three steps less the last gap. With no
    // ids the formula would give -8, so the height is held to at least 1.
    Engine::GameObject& list =
        WidgetKit::TopLeft(viewport, "BattleshipList", {0, 0},
                           {248, std::max(1.0f, cardStep * static_cast<float>(battleshipIds.size()) - 8.0f)});
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.content = Engine::ObjectHandle<Engine::GameObject>(list);
    scroll.viewport = Engine::ObjectHandle<Engine::GameObject>(viewport);
    scroll.horizontal = false;
    // One unit of scrolling moves the list by half a card step, so two units bring the next card
    // to where the previous one stood.
    scroll.scrollSensitivity = cardStep / 2.0f;
    battleshipList = &list;
    battleshipsList.clear();
    // Cards are created in the order of battleshipIds, and battleshipsList keeps that order, so
    // the index handed to each card is also its place in both lists. Anything that reorders one
    // must reorder the other.
    for (std::size_t i = 0; i < battleshipIds.size(); ++i) {
        const float y = (BattleshipButtonUI::HEIGHT_WITH_BADGES + 8.0f) * static_cast<float>(i);
        BattleshipButtonUI& button =
            BattleshipButtonUI::Create(list, battleshipIds[i], {0, y}, static_cast<int>(i));
        button.showBattleshipBadges = showBattleshipBadges;
        battleshipsList.emplace_back(&button);
    }
    // The details: units on the left, systems and resources on the right, upgrades below.
    Engine::GameObject& details = WidgetKit::TopLeft(window, "Details", {272, 8}, {580, 616});
    Heading(details, "SquadronsTitle", {0, 0}, 200, "velx.ui.custo.squadrons");
    squadronsCountText =
        &WidgetKit::Label(details, "SquadronsCount", {240, 2}, {40, 20}, 14.0f, Palette::SECONDARY);
    // Heights inside this block: squadrons 0 to 104, weapons 138 to 242, officers 276 to 330, each
    // with its heading in the gap above. The holders are left empty here and the count labels have
    // no text yet.
    Engine::GameObject& units = WidgetKit::TopLeft(details, "Units", {0, 26}, {280, 330});
    squadronsHolder = &WidgetKit::TopLeft(units, "Squadrons", {0, 0}, {280, 104});
    Heading(units, "WeaponsTitle", {0, 112}, 200, "velx.ui.custo.weapons");
    weaponsCountText =
        &WidgetKit::Label(units, "WeaponsCount", {240, 114}, {40, 20}, 14.0f, Palette::SECONDARY);
    weaponsHolder = &WidgetKit::TopLeft(units, "Weapons", {0, 138}, {280, 104});
    Heading(units, "OfficersTitle", {0, 250}, 200, "velx.ui.custo.officers");
    officersCountText =
        &WidgetKit::Label(units, "OfficersCount", {240, 252}, {40, 20}, 14.0f, Palette::SECONDARY);
    officerHolder = &WidgetKit::TopLeft(units, "Officers", {0, 276}, {280, 54});
    Engine::GameObject& prototype = WidgetKit::TopLeft(details, "PrototypeLegend", {296, 300}, {280, 40});
    Small(prototype, "Text", {0, 0}, {280, 40}, Palette::Colors().DefaultWarning())
        .SetText(i18n::t("velx.ui.custo.prototype"));
    prototype.SetActive(false);
    prototypeLegend = &prototype;
    // The badge hangs from its parent's top-right corner, as on the bridge; here it heads the
    // details' right column, above the systems.
    mutatorUi = &InfoPanels::MutatorUI::Create(details, "Mutator", {0, 0}, false);
    // The anchors and the pivot all move to the parent's top-left corner before the position is
    // set, since the position is measured from them. {296, 0} then puts the badge's own corner 296
    // px in, level with the top and in line with the systems and resources.
    Engine::RectTransform& mutatorRect = WidgetKit::RectOf(mutatorUi.Get()->gameObject());
    mutatorRect.SetAnchorMin({0, 1});
    mutatorRect.SetAnchorMax({0, 1});
    mutatorRect.SetPivot({0, 1});
    mutatorRect.SetAnchoredPosition({296, 0});
    Engine::GameObject& systems = WidgetKit::TopLeft(details, "Systems", {296, 120}, {280, 40});
    // Under the slots: a click beside them opens the first system's tooltip.
    Engine::GameObject& systemsArea = WidgetKit::Fill(systems, "ClickArea");
    WidgetKit::Image(systemsArea, {0.0f, 0.0f, 0.0f, 0.0f}, true);
    auxiliarySystemHoverProxy = &systemsArea.AddComponent<AuxliliarySystemHoverProxy>();
    auxiliarySystemsListUI = &InfoPanels::AuxiliarySystemsListUI::Create(systems, "AuxiliarySystems", 4);
    // The proxy exists before the list does, so its handle to the list is filled afterwards.
    auxiliarySystemHoverProxy.Get()->auxSystemsListUI = auxiliarySystemsListUI;
    Engine::GameObject& resources = WidgetKit::TopLeft(details, "Resources", {296, 180}, {280, 110});
    resources.AddComponent<Engine::CanvasGroup>();
    resourcesContainer = &resources.AddComponent<UI::UIGroupManager>();
    Heading(resources, "ResourcesTitle", {0, 0}, 280, "velx.ui.custo.resources");
    // The two arrays go together by index: fuel to neoNInfo, commandos to commandoInfo, scrap to
    // scrapInfo. The second holds pointers to the controller's handles, so the assignment in the
    // loop fills the members themselves. The rows land at 28, 52 and 76.
    const char* names[] = {"velx.ui.custo.fuel", "velx.ui.custo.commandos", "velx.ui.custo.scrap"};
    Engine::ObjectHandle<Engine::UIText>* values[] = {&neoNInfo, &commandoInfo, &scrapInfo};
    for (int i = 0; i < 3; ++i) {
        WidgetKit::Label(resources, "Name", {0, 28.0f + 24.0f * i}, {180, 20}, 14.0f, Palette::SECONDARY)
            .SetText(i18n::t(names[i]));
        *values[i] = &WidgetKit::Label(resources, "Value", {200, 28.0f + 24.0f * i}, {80, 20}, 14.0f,
                                       Palette::TEXT, Engine::TextAlignment::Right);
    }
    // The upgrades under the officers, high enough for their columns of two-line titles and the
    // description panel below them.
    Heading(details, "UpgradesTitle", {0, 338}, 200, "velx.ui.custo.upgrades");
    InfoPanels::UpgradeListUI& upgrades = InfoPanels::UpgradeListUI::Create(details, {0, 364}, 136.0f);
    upgradeListUI = &upgrades;
    // This group belongs to the list widget; the controller keeps a second handle to it so that it
    // can reach the description without going through the list.
    upgradeDescriptionGroup = upgrades.descriptionGroup;
    // The panel that opens the officer window.
    Engine::GameObject& toggle = Window(_canvas, "OfficersToggle", {RIGHT_X, WINDOW_Y}, {RIGHT_WIDTH, 200},
                                        officersSelectionToggleWindow);
    // The tint covers the whole panel, and the inner fill on top of it stops 1 px short of each
    // edge, so the tint stands alone along the rim.
    selectedOfficersBackground = &WidgetKit::Image(toggle, Palette::WithAlpha(Palette::WARNING, 0.18f));
    WidgetKit::Image(WidgetKit::Fill(toggle, "Inner", 1.0f), Palette::PANEL);
    Heading(toggle, "Title", {16, 12}, RIGHT_WIDTH - 32, "velx.ui.custo.officers");
    unselectedOfficersMessage = &Small(toggle, "Message", {16, 44}, {RIGHT_WIDTH - 32, 44}, Palette::TEXT);
    // The choose and change buttons lie on the same spot, at {16, 120}, and open the same window.
    // Both are active after building, so the code that updates the panel has to show one and hide
    // the other.
    Engine::GameObject& choose = WidgetKit::TopLeft(toggle, "Choose", {16, 120}, {RIGHT_WIDTH - 32, 48});
    chooseOfficerButtonContainer = &choose;
    chooseOfficerButton =
        &Button(choose, "ChooseOfficers", {0, 0}, {RIGHT_WIDTH - 32, 44}, "velx.ui.custo.chooseOfficers");
    buildSubscriptions.push_back(
        chooseOfficerButton.Get()->onClick.Subscribe([this] { ShowOfficerSelectionWindow(); }));
    UI::GenericButton& change =
        Button(toggle, "ChangeOfficers", {16, 120}, {RIGHT_WIDTH - 32, 44}, "velx.ui.custo.changeOfficers");
    // The handle takes the slot that Button wrapped around the button, so switching it off removes
    // the slot and the button together. If Button stopped making that slot, this would point at
    // the whole toggle panel.
    changeOfficerButton = &change.gameObject().Parent()->transform().gameObject();
    buildSubscriptions.push_back(change.onClick.Subscribe([this] { ShowOfficerSelectionWindow(); }));
    // The preview of the chosen battleship, on the officer window.
    Engine::GameObject& preview =
        Window(_canvas, "BattleshipPreview", {RIGHT_X + 52, WINDOW_Y}, {248, 200}, battleshipPreview);
    battleshipPreviewHolder = &WidgetKit::TopLeft(preview, "Holder", {0, 0}, {248, 140});
}

// Title and window take exactly the same rectangles as those of the ship window, so the two
// windows have to take turns. Their separate groups let one fade out while the other fades in.
void RunCustomizationController::BuildOfficerWindow(Engine::GameObject& _canvas) {
    Engine::GameObject& title = WidgetKit::TopLeft(_canvas, "OfficerTitle", {WINDOW_X, 16}, {860, 44});
    officerSelectionTitleContainer = &title;
    officerSelectionTitleText =
        &WidgetKit::Label(title, "Text", {0, 0}, {860, 44}, B::TITLE_SIZE, Palette::TEXT);
    Engine::GameObject& window =
        Window(_canvas, "OfficerWindow", {WINDOW_X, WINDOW_Y}, {860, 632}, officerSelectionWindow);
    WidgetKit::Image(window, Palette::WithAlpha(Palette::PANEL, 0.6f));
    Heading(window, "RosterTitle", {8, 8}, 400, "velx.ui.custo.roster");
    Engine::GameObject& roster = WidgetKit::TopLeft(window, "Roster", {8, 32}, {672, 260});
    officerButtonContainer = &roster;
    // Four cards at a step of 168 fill the roster's 672 px exactly. Another card needs a wider
    // roster or a smaller step. The controller keeps the container, not the single cards.
    for (int i = 0; i < 4; ++i)
        OfficerSelectionButton::Create(roster, "Officer" + std::to_string(i), {168.0f * i, 0});
    Heading(window, "SpecialTitle", {688, 8}, 160, "velx.ui.custo.special");
    Engine::GameObject& special = WidgetKit::TopLeft(window, "Special", {688, 32}, {164, 260});
    WidgetKit::Image(special, Palette::WithAlpha(Palette::PANEL, 0.8f));
    specialOfficerButtonContainer = &WidgetKit::TopLeft(special, "Cards", {0, 0}, {164, 260});
    // The three messages of this panel share one rectangle, and all are active after building, so
    // whatever updates the panel has to pick the one that applies.
    Engine::UIText& click = Small(special, "Click", {8, 100}, {148, 80}, Palette::TEXT);
    click.SetText(i18n::t("velx.ui.custo.special.click"));
    specialOfficerClick = &click.gameObject();
    Engine::UIText& none = Small(special, "None", {8, 100}, {148, 80}, Palette::TEXT);
    none.SetText(i18n::t("velx.ui.custo.special.none"));
    specialOfficerNone = &none.gameObject();
    // Order matters here: the mask is created after the cards and the first two messages, so it
    // dims them, and before the last message, which therefore stays readable on top of it.
    Engine::GameObject& mask = WidgetKit::Fill(special, "NoneUnlockMask");
    WidgetKit::Image(mask, Palette::WithAlpha(Palette::SPACE, 0.6f));
    specialOfficerNoneUnlockMask = &mask;
    Engine::UIText& noneUnlock = Small(special, "NoneUnlock", {8, 100}, {148, 80}, Palette::TEXT);
    noneUnlock.SetText(i18n::t("velx.ui.custo.special.noneUnlock"));
    specialOfficerNoneUnlock = &noneUnlock.gameObject();
    warningOfficerSelection =
        &Small(window, "Warning", {8, 298}, {500, 20}, Palette::Colors().DefaultWarning());
    // The legends: rooms boosted, then skills.
    Engine::GameObject& abilities = WidgetKit::TopLeft(window, "AbilityLegend", {8, 322}, {844, 24});
    WidgetKit::Label(abilities, "Title", {0, 2}, {150, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.ui.custo.legend.abilities"));
    abilityLegend = &abilities.AddComponent<AbilityLegend>();
    // Each room is paired with its label's key. The loop below runs over exactly four entries, so
    // a new room needs a new bound as well. The tabs start at 160, 272, 384 and 496, and the last
    // one ends at 600, which leaves room for the overlap mark at 614.
    const std::pair<PlayerStatus::BattleshipRoom, const char*> rooms[] = {
        {PlayerStatus::BattleshipRoom::Hull, "velx.ui.custo.legend.hull"},
        {PlayerStatus::BattleshipRoom::Squadrons, "velx.ui.custo.legend.squadrons"},
        {PlayerStatus::BattleshipRoom::Weapons, "velx.ui.custo.legend.weapons"},
        {PlayerStatus::BattleshipRoom::All, "velx.ui.custo.legend.all"}};
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject& tabObject =
            WidgetKit::TopLeft(abilities, "Tab", {LEGEND_TABS_X + 112.0f * i, 0}, {104, 24});
        AbilityTab& tab = tabObject.AddComponent<AbilityTab>();
        tab.room = rooms[i].first;
        tab.initialColor = Palette::WithAlpha(Palette::PANEL, 1.0f);
        tab.multipleOfficersColor = {0.55f, 0.36f, 0.0f, 1.0f};
        tab.singleOfficerColor = {0.1f, 0.32f, 0.55f, 1.0f};
        // The image takes its colour from initialColor, so the tab's colours have to be set before
        // this line.
        tab.image = &WidgetKit::Image(tabObject, tab.initialColor);
        WidgetKit::Text(WidgetKit::Fill(tabObject, "Label"), i18n::t(rooms[i].second), 14.0f, Palette::TEXT);
    }
    Engine::UIImage& warningMark = WidgetKit::Image(
        WidgetKit::TopLeft(abilities, "Overlap", {614, 4}, {16, 16}), Palette::Colors().DefaultWarning());
    warningMark.gameObject().SetActive(false);
    abilitySkillButtonWarning = &warningMark;
    // The legend collects its tabs after the loop, once all of them are in place; a tab added
    // later would need another call.
    abilities.GetComponent<AbilityLegend>()->CollectTabs();
    Engine::GameObject& skills = WidgetKit::TopLeft(window, "SkillLegend", {8, 352}, {844, 24});
    Engine::UIText& skillsTitle =
        WidgetKit::Label(skills, "Title", {0, 2}, {150, 20}, 14.0f, Palette::SECONDARY);
    skillsTitle.SetText(i18n::t("velx.ui.custo.legend.skills"));
    skillLegend = &skills.AddComponent<SkillLegend>();
    // Each skill's tab is as wide as its name, the row spread over the legend's width: from the
    // rooms' tabs' edge when the names fit there with room around them, else from just past the
    // legend's own title, closer around the names.
    const auto& allSkills = Expedition::SkillsAndJobs::allSkills;
    constexpr float legendWidth = 844.0f;
    constexpr float tabGap = 4.0f;
    constexpr float roomyPadding = 12.0f;
    std::vector<Engine::UIText*> skillLabels;
    std::vector<float> nameWidths;
    float namesWidth = 0.0f;
    for (std::size_t i = 0; i < allSkills.size(); ++i) {
        // Position and width are placeholders. The final values depend on the total width of all
        // names, so they are set in a second pass further down.
        Engine::GameObject& tabObject = WidgetKit::TopLeft(skills, "Tab", {0, 0}, {72, 24});
        SkillTab& tab = tabObject.AddComponent<SkillTab>();
        tab.skill = allSkills[i];
        tab.initialColor = Palette::WithAlpha(Palette::PANEL, 1.0f);
        tab.multipleOfficersColor = {0.55f, 0.36f, 0.0f, 1.0f};
        tab.singleOfficerColor = {0.1f, 0.32f, 0.55f, 1.0f};
        tab.image = &WidgetKit::Image(tabObject, tab.initialColor);
        Engine::UIText& label =
            WidgetKit::Text(WidgetKit::Fill(tabObject, "Label"),
                            Expedition::SkillsAndJobs::GetI18nName(allSkills[i]), 14.0f, Palette::TEXT);
        skillLabels.push_back(&label);
        // Measured with the label's own text settings, so the width matches the font size the name
        // is drawn in. The labels and the widths are filled side by side, and the second loop
        // matches them by index.
        nameWidths.push_back(Engine::TextEngine::LineWidth(label.Text(), label.Settings()));
        namesWidth += nameWidths.back();
    }
    // At least 1, so that an empty skill list gives no gaps and no division by zero below.
    const float tabCount = static_cast<float>(std::max<std::size_t>(1, allSkills.size()));
    const float gaps = tabGap * (tabCount - 1.0f);
    const float ownTitleEnd =
        Engine::TextEngine::LineWidth(skillsTitle.Text(), skillsTitle.Settings()) + tabGap * 2.0f;
    // Ten names 400 px wide in total need 400 + 36 + 120 = 556, which fits in 844 - 160 = 684, so
    // the row starts at 160. Names of 600 px need 756 and do not fit, so the row starts just after
    // the title: at 58 for a title 50 px wide.
    const float start = namesWidth + gaps + roomyPadding * tabCount <= legendWidth - LEGEND_TABS_X
                            ? LEGEND_TABS_X
                            : ownTitleEnd;
    // The title's box ends one gap before the first tab, so the two never share space, whichever
    // start was chosen.
    WidgetKit::RectOf(skillsTitle.gameObject()).SetSizeDelta({start - tabGap, 20});
    // What is left over is shared equally, so the row ends at the legend's right edge. In the
    // examples above: (844 - 160 - 400 - 36) / 10 = 24.8 px for each tab, or (844 - 58 - 600 - 36)
    // / 10 = 15.
    const float padding = (legendWidth - start - namesWidth - gaps) / tabCount;
    float x = start;
    for (std::size_t i = 0; i < skillLabels.size(); ++i) {
        // The label sits on a child that fills its tab, so the label's parent is the tab to be
        // moved and sized.
        Engine::RectTransform& tabRect = WidgetKit::RectOf(*skillLabels[i]->gameObject().Parent());
        tabRect.SetAnchoredPosition({x, 0.0f});
        tabRect.SetSizeDelta({nameWidths[i] + padding, 24.0f});
        x += nameWidths[i] + padding + tabGap;
    }
    skills.GetComponent<SkillLegend>()->CollectTabs();
    // The DNA list.
    unlockableCloneTitle = &Heading(window, "DnaTitle", {8, 384}, 140, "velx.ui.custo.dna.title");
    unlockableCloneCounter =
        &WidgetKit::Label(window, "DnaCounter", {150, 386}, {80, 20}, 14.0f, Palette::SECONDARY);
    unlockableOfficersMessage =
        &WidgetKit::Label(window, "DnaMessage", {240, 386}, {612, 20}, 14.0f, Palette::TEXT);
    // The message starts fully transparent while its object stays active, so it can be brought in
    // by raising the alpha alone.
    unlockableOfficersMessage.Get()->color.a = 0.0f;
    Engine::GameObject& dna = WidgetKit::TopLeft(window, "Dna", {8, 410}, {846, 236});
    unlockableOfficersContainer = &dna;
    // Nine entries to a row, filled left to right: entry 10 has 10 % 9 = 1 and 10 / 9 = 1, so it
    // goes to {94, 112}. Nine steps of 94 are the container's 846 px, and its height holds two
    // rows, or 18 entries. A count of zero creates none.
    for (int i = 0; i < dnaEntryCount; ++i)
        OfficerLockableUI::Create(dna,
                                  {static_cast<float>(i % 9) * 94.0f, static_cast<float>(i / 9) * 112.0f});
}

// The panel hangs from the canvas and belongs to neither window, so it can stay in place while
// they change. Its bottom edge, 400 + 304 = 704, is level with theirs, 72 + 632.
void RunCustomizationController::BuildStartPanel(Engine::GameObject& _canvas) {
    Engine::GameObject& panel = WidgetKit::TopLeft(_canvas, "StartPanel", {RIGHT_X, 400}, {RIGHT_WIDTH, 304});
    panel.AddComponent<Engine::CanvasGroup>();
    startPanel = &panel.AddComponent<UI::UIGroupManager>();
    WidgetKit::Image(panel, Palette::BORDER);
    WidgetKit::Image(WidgetKit::Fill(panel, "Inner", 1.0f), Palette::PANEL);
    Engine::GameObject& difficulty = WidgetKit::TopLeft(panel, "Difficulty", {0, 8}, {RIGHT_WIDTH, 64});
    // The difficulty block has a CanvasGroup of its own inside the panel's, so it can be dimmed or
    // blocked without touching the buttons below.
    difficulty.AddComponent<Engine::CanvasGroup>();
    WidgetKit::Label(difficulty, "Title", {16, 0}, {RIGHT_WIDTH - 32, 20}, 14.0f, Palette::SECONDARY)
        .SetText(i18n::t("velx.difficulty"));
    DifficultyController& controller = difficulty.AddComponent<DifficultyController>();
    // The positions follow from the toggle's width of 96 and the gap of 8: 16, 120 and 224. The
    // controller gets its three toggles here, after it has been added.
    controller.easyToggle = &DifficultyToggle(difficulty, "Easy", 16, "velx.difficulty.easy");
    controller.normalToggle = &DifficultyToggle(difficulty, "Normal", 120, "velx.difficulty.normal");
    controller.hardToggle = &DifficultyToggle(difficulty, "Hard", 224, "velx.difficulty.hard");
    difficultyController = &controller;
    Engine::UIText& warning = Small(panel, "GlobalWarning", {16, 88}, {RIGHT_WIDTH - 32, 40}, Palette::TEXT);
    globalWarningMessage = &warning;
    UI::GenericButton& start =
        Button(panel, "Start", {16, 136}, {RIGHT_WIDTH - 32, 48}, "velx.ui.custo.start");
    startGameButton = &start;
    // The buttons call the same methods as the input contexts do, so a launch by mouse and one by
    // pad or key take the same path. A change to one of these methods affects both.
    buildSubscriptions.push_back(start.onClick.Subscribe([this] { ButtonClickLaunchRun(); }));
    UI::GenericButton& back =
        Button(panel, "BackToShips", {16, 192}, {RIGHT_WIDTH - 32, 40}, "velx.ui.custo.back");
    backToShipsButton = &back;
    buildSubscriptions.push_back(back.onClick.Subscribe([this] { ShowShipSelectionWindow(); }));
    UI::GenericButton& menu =
        Button(panel, "MainMenu", {16, 244}, {RIGHT_WIDTH - 32, 40}, "velx.ui.custo.menu");
    mainMenuButton = &menu;
    buildSubscriptions.push_back(menu.onClick.Subscribe([this] { ReturnToMainMenu(); }));
}

// Gives each window its own set of reactions, so the same action can mean different things: Back
// leaves for the main menu from the ships but returns to the ships from the officers. Launching
// and changing the difficulty are bound alike in both.
void RunCustomizationController::BuildInputContexts(Engine::GameObject& _canvas) {
    (void)_canvas;
    // The owner is used without a null check, so the windows must already be built. Each context
    // starts disabled; otherwise both windows would answer the same key from the moment the screen
    // is built. Showing a window has to enable its context.
    const auto contextOn = [](Engine::Component* _owner) -> UI::InputContext& {
        UI::InputContext& context = _owner->gameObject().AddComponent<UI::InputContext>();
        context.SetEnabled(false);
        return context;
    };
    UI::InputContext& ships = contextOn(shipSelectionWindow.Get());
    battleshipSelectionInputContext = &ships;
    React(
        ships, UI::InputActionName::Back, [this] { ReturnToMainMenu(); }, buildSubscriptions);
    React(
        ships, UI::InputActionName::Action1, [this] { ShowOfficerSelectionWindow(); }, buildSubscriptions);
    React(
        ships, UI::InputActionName::Action2, [this] { ButtonClickLaunchRun(); }, buildSubscriptions);
    React(
        ships, UI::InputActionName::RightShoulder1, [this] { NextDifficultyFromPad(); }, buildSubscriptions);
    React(
        ships, UI::InputActionName::LeftShoulder1, [this] { PrevDifficultyFromPad(); }, buildSubscriptions);
    // This leads from the cards into the details, where the browse context made below takes over
    // until Back.
    React(
        ships, UI::InputActionName::DPadRight, [this] { OnBrowseBattleshipDetailsFromInput(); },
        buildSubscriptions);
    UI::InputContext& officers = contextOn(officerSelectionWindow.Get());
    officerSelectionInputContext = &officers;
    React(
        officers, UI::InputActionName::Back, [this] { ShowShipSelectionWindow(); }, buildSubscriptions);
    React(
        officers, UI::InputActionName::Action1, [this] { ToggleCurrentOfficerInfo(); }, buildSubscriptions);
    React(
        officers, UI::InputActionName::Action2, [this] { ButtonClickLaunchRun(); }, buildSubscriptions);
    React(
        officers, UI::InputActionName::RightShoulder1, [this] { NextDifficultyFromPad(); },
        buildSubscriptions);
    React(
        officers, UI::InputActionName::LeftShoulder1, [this] { PrevDifficultyFromPad(); },
        buildSubscriptions);
    // The argument is a direction: -1 scrolls up and 1 scrolls down.
    React(
        officers, UI::InputActionName::RStickUp, [this] { OnScrollCurrentOfficerInfoFromInput(-1); },
        buildSubscriptions);
    React(
        officers, UI::InputActionName::RStickDown, [this] { OnScrollCurrentOfficerInfoFromInput(1); },
        buildSubscriptions);
    // No handle to the details panel is kept, so it is found as the parent of the upgrade list.
    // Moving the list under another object would move the browse context with it. Without a list,
    // no browse context is made and battleshipDetailInputContext is left as it was.
    Engine::GameObject* details =
        upgradeListUI.Get() != nullptr ? upgradeListUI.Get()->gameObject().Parent() : nullptr;
    if (details != nullptr) {
        UI::InputContext& browse = details->AddComponent<UI::InputContext>();
        browse.SetEnabled(false);
        // This is the one context here given a priority. It shares Back and Action2 with the ship
        // window's context, and its Back must lead to the cards, not out to the main menu.
        browse.priority = 1;
        battleshipDetailInputContext = &browse;
        React(
            browse, UI::InputActionName::Back, [this] { OnBackToBattleshipSelectionFromInput(); },
            buildSubscriptions);
        React(
            browse, UI::InputActionName::Action2, [this] { ButtonClickLaunchRun(); }, buildSubscriptions);
    }
}

// Loads the settings that Build uses, after those of the base class.
void RunCustomizationController::Read(Engine::FieldReader& _fields) {
    FsmListenerBehaviour::Read(_fields);
    _fields.Read("numberOfOfficersNeeded", numberOfOfficersNeeded);
    _fields.Read("normalizedScrollPosition", normalizedScrollPosition);
    // Without the field the present list stays, and a value that is not an array is reported and
    // also leaves it alone. An array replaces the whole list: ["a", 3, "b"] gives the two ids a
    // and b and one report. An empty array empties the list, and repeated ids are kept, each with
    // a card of its own.
    if (const Engine::Json* ids = _fields.Raw("battleshipIds")) {
        if (!ids->is_array()) {
            _fields.Report("battleshipIds: a list of battleship ids is expected");
        } else {
            battleshipIds.clear();
            for (const Engine::Json& id : *ids) {
                if (id.is_string())
                    battleshipIds.push_back(id.get<std::string>());
                else
                    _fields.Report("battleshipIds: every entry must be an id");
            }
        }
    }
    _fields.Read("dnaEntryCount", dnaEntryCount);
    Tools::ReadOverridableProperty(_fields, "showBattleshipBadges", showBattleshipBadges);
}

}  // namespace Velmora::Customization
