/*
 * Builds the forge's screen in code, placing each widget and giving the views handles to the ones
 * they change at run time. Build adds the card's content if there is a card, then the hidden panel
 * with its header, squadron list, two popups, warnings and forge button, and last the loading
 * overlay that lies above them. Click subscriptions are collected in the returned layout, and
 * their handlers reach the views through handles or the system view's instance. Link is a separate
 * step after Build, which gives the finished forge view to the system view.
 */
#include "7_shell/commandcenter/ForgeScreenLayout.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VerticalLayoutGroup.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/infopanels/OmniForgeLoading.h"
#include "6_screens/infopanels/OmniForgeSquadronListItemView.h"
#include "6_screens/infopanels/OmniForgeView.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// The offsets in Build are written against this size: the list takes x 20 to 360, the popups start
// at 380 and 690, and the rows under the list start at 384 and 424. Changing it means going
// through those numbers again.
constexpr Engine::Vector2 SCREEN_SIZE{1000, 470};
constexpr float LIST_WIDTH = 340.0f;
// With the list's height of 310 and its spacing of 6, six entries fit at full height: 6 * 44 + 5 *
// 6 = 294, while a seventh would need 344.
constexpr float ITEM_HEIGHT = 44.0f;

// A child placed from its parent's top-left corner (x right, y down).
Engine::GameObject& At(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                       Engine::Vector2 _size) {
    // The rect's y grows upwards, so a distance down from the top turns negative: {20, 60} is
    // placed at {20, -60}. Calls that go straight to W::Placed, such as the close button's, give
    // the negative value themselves.
    return W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
}

Engine::UIText& Label(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                      Engine::Vector2 _size, float _textSize, Engine::Color _color,
                      Engine::TextAlignment _alignment = Engine::TextAlignment::Left) {
    return W::BoxText(At(_parent, _name, _position, _size), _textSize, _color, _alignment, false);
}

// A framed button: the border is the raycast target, the inside the panel colour.
Engine::Button& Framed(Engine::GameObject& _object) {
    _object.AddComponent<Engine::UIImage>().color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(_object, "Inside");
    // Two units smaller each way than the object it fills, so a 32 by 32 button has a 30 by 30
    // inside and the accent colour shows round it.
    W::RectOf(inside).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    // Fully opaque, because the accent image lies under the whole button and would otherwise tint
    // the inside as well as the border.
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    return _object.AddComponent<Engine::Button>();
}

// A framed button with its caption; with an action, the caption is followed by its key or pad button
// for the device in use.
Engine::Button& Captioned(Engine::GameObject& _object, const std::string& _caption,
                          float _size = W::SMALL_SIZE, std::string _action = {}) {
    Engine::Button& button = Framed(_object);
    Engine::GameObject& caption = W::Fill(_object, "Caption");
    Engine::UIText& text = W::BoxText(caption, _size, Palette::TEXT, Engine::TextAlignment::Center, false);
    if (_action.empty()) {
        text.SetText(_caption);
    } else {
        Widgets::ActionCaption::Attach(text, _caption, std::move(_action));
    }
    return button;
}

// Two diagonal strokes, each a thin four-cornered polygon. The coordinates run from 8 to 24, which
// leaves a margin of 8 on every side of a 32 by 32 button; a button of another size would need
// other numbers.
void Cross(Engine::GameObject& _close) {
    Engine::GameObject& cross = W::Fill(_close, "Cross");
    auto& shape = cross.AddComponent<Dialogs::UIShape>();
    shape.AddPolygon({{8, 10}, {10, 8}, {24, 22}, {22, 24}}, Palette::TEXT);
    shape.AddPolygon({{22, 8}, {24, 10}, {10, 24}, {8, 22}}, Palette::TEXT);
    shape.raycastTarget = false;
}

// The fuel drop beside a cost.
void FuelMark(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _anchor,
              Engine::Vector2 _position) {
    // The same point is passed twice, as anchor and as pivot, so {1, 0.5} puts the mark's right
    // edge on the parent's right edge.
    Engine::GameObject& mark = W::Placed(_parent, _name, _anchor, _anchor, {12, 14}, _position);
    auto& shape = mark.AddComponent<Dialogs::UIShape>();
    // The disc covers y 0 to 10 and the triangle narrows from y 7 to its tip at 14. At y 7 the
    // disc reaches about 4.6 to either side of its centre and the triangle 4.5, so the two
    // outlines join without a step.
    shape.AddDisc({6, 5}, 5, Palette::ALLIED, 16);
    shape.AddPolygon({{1.5f, 7}, {10.5f, 7}, {6, 14}}, Palette::ALLIED);
    shape.raycastTarget = false;
}

// The forge's emblem: an anvil under a spark.
void Anvil(Engine::GameObject& _parent, Engine::Vector2 _position) {
    // Drawn in a 32 by 32 box with y growing upwards: the foot at 2 to 5, the waist from 4 to 12,
    // overlapping the foot, the top from 12 to 18, and the spark from 22 to 30.
    Engine::GameObject& object = At(_parent, "Anvil", _position, {32, 32});
    auto& shape = object.AddComponent<Dialogs::UIShape>();
    shape.AddPolygon({{2, 18}, {30, 18}, {24, 12}, {8, 12}}, Palette::ACCENT);
    shape.AddRect({12, 4}, {8, 8}, Palette::ACCENT);
    shape.AddRect({6, 2}, {20, 3}, Palette::ACCENT);
    shape.AddPolygon({{16, 22}, {19, 26}, {16, 30}, {13, 26}}, Palette::WARNING);
    shape.raycastTarget = false;
}

// The entry template: the squadron's name, its cost or "max", a wrecked note and the selection.
InfoPanels::OmniForgeSquadronListItemView& ItemTemplate(Engine::GameObject& _parent) {
    Engine::GameObject& root = _parent.CreateChild("ForgeItem");
    auto& rect = root.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({LIST_WIDTH, ITEM_HEIGHT});
    // The list's layout group controls its children's heights, so an entry's height in the list
    // comes from this value, not from the size set on the rect above.
    root.AddComponent<Engine::LayoutElement>().preferredHeight = ITEM_HEIGHT;
    // Comes before the other children, so that its opaque inside lies beneath the selection and
    // the texts instead of covering them.
    Framed(root);
    auto& item = root.AddComponent<InfoPanels::OmniForgeSquadronListItemView>();
    Engine::GameObject& selected = W::Fill(root, "Selected");
    auto& selectedFill = selected.AddComponent<Engine::UIImage>();
    // Faint, so the frame's inside still shows through it. It is added before the label and the
    // costs, which are therefore drawn over the tint.
    selectedFill.color = Palette::WithAlpha(Palette::ACCENT, 0.22f);
    selectedFill.raycastTarget = false;
    selected.SetActive(false);
    item.selectedImage = Engine::ObjectHandle<Engine::GameObject>(selected);
    Engine::GameObject& label = W::Placed(root, "Label", {0, 0.5f}, {0, 0.5f}, {200, ITEM_HEIGHT}, {12, 0});
    item.labelText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(label, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Left, false));
    Engine::GameObject& wrecked = W::Placed(root, "Wrecked", {0, 0}, {0, 0}, {120, 16}, {12, 1});
    W::BoxText(wrecked, W::SMALL_SIZE, Palette::ENEMY, Engine::TextAlignment::Left, false)
        .SetText(i18n::t("velx.unit.info.wrecked"));
    wrecked.SetActive(false);
    item.wreckedSection = Engine::ObjectHandle<Engine::GameObject>(wrecked);
    Engine::GameObject& pay = W::Placed(root, "Pay", {1, 0.5f}, {1, 0.5f}, {90, ITEM_HEIGHT}, {-8, 0});
    // Set 18 in from the right edge: the fuel mark takes the last 12 units, which leaves a gap of
    // 6 between the number and the drop.
    Engine::GameObject& cost = W::Placed(pay, "Cost", {1, 0.5f}, {1, 0.5f}, {60, ITEM_HEIGHT}, {-18, 0});
    item.infoText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(cost, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Right, false));
    FuelMark(pay, "Fuel", {1, 0.5f}, {0, 0});
    item.paySection = Engine::ObjectHandle<Engine::GameObject>(pay);
    // Lies over the same right-hand side as the pay section, so only one of the two should be
    // active; this one starts hidden. In an entry 340 wide it runs from x 222 to 332, clear of the
    // label, which ends at 212.
    Engine::GameObject& max =
        W::Placed(root, "MaxReached", {1, 0.5f}, {1, 0.5f}, {110, ITEM_HEIGHT}, {-8, 0});
    W::BoxText(max, W::SMALL_SIZE, Palette::WARNING, Engine::TextAlignment::Right, false)
        .SetText(i18n::t("velx.omniforge.maxreached"));
    max.SetActive(false);
    item.maxReachedSection = Engine::ObjectHandle<Engine::GameObject>(max);
    return item;
}

// Each warning gets the same box and a text fixed here, and starts hidden. The view therefore only
// has to show or hide groups, and two shown together would overlap.
UI::UIGroupManager& Warning(Engine::GameObject& _parent, const std::string& _name, const std::string& _key) {
    Engine::GameObject& object = At(_parent, _name, {20, 384}, {640, 26});
    UI::UIGroupManager& group = W::HiddenGroup(object, 0.0f);
    W::BoxText(object, W::SMALL_SIZE, Palette::WARNING, Engine::TextAlignment::Left, false)
        .SetText(i18n::t(_key));
    return group;
}

// The forging panel over the screen: the squadron sliding from one mark to the next, the bar and
// the message.
InfoPanels::OmniForgeLoading& Loading(Engine::GameObject& _container) {
    Engine::GameObject& overlay = W::Fill(_container, "ForgeLoading");
    auto& loading = overlay.AddComponent<InfoPanels::OmniForgeLoading>();
    auto& blocker = overlay.AddComponent<Engine::UIImage>();
    // Invisible, but unlike the other images here it stays a raycast target: while the overlay is
    // active, it takes the clicks meant for the screen beneath.
    blocker.color = Palette::WithAlpha(Palette::SPACE, 0.0f);
    loading.overlay = Engine::ObjectHandle<Engine::GameObject>(overlay);
    Engine::GameObject& panelObject = W::Centred(overlay, "Panel", {440, 240});
    auto& group = panelObject.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    // The panel starts transparent and does not block clicks itself; the overlay's image around it
    // does that.
    group.blocksRaycasts = false;
    loading.panel = Engine::ObjectHandle<Engine::CanvasGroup>(group);
    Engine::GameObject& inside =
        W::PanelOn(panelObject, Palette::ACCENT, Palette::WithAlpha(Palette::SPACE, 0.97f));
    // The squadron: its current picture and, clipped above it, the next one sliding down over it
    // while a spark line rises through.
    Engine::GameObject& pictures = W::Placed(inside, "Pictures", {0.5f, 1}, {0.5f, 1}, {144, 90}, {0, -16});
    pictures.AddComponent<Engine::RectMask2D>();
    // Gives back the square behind the ship, with the ship as its child, so that whatever moves
    // the returned image moves both.
    auto picture = [&pictures](const std::string& _name, Engine::Color _back,
                               Engine::Color _ship) -> Engine::UIImage& {
        Engine::GameObject& object = W::Centred(pictures, _name, {64, 64});
        auto& image = object.AddComponent<Engine::UIImage>();
        image.color = _back;
        image.raycastTarget = false;
        Engine::GameObject& ship = W::Fill(object, "Ship");
        auto& shape = ship.AddComponent<Dialogs::UIShape>();
        shape.AddPolygon({{32, 56}, {52, 12}, {32, 22}, {12, 12}}, _ship);
        shape.raycastTarget = false;
        return image;
    };
    loading.squadronImageCurrent = Engine::ObjectHandle<Engine::UIImage>(
        picture("Current", Palette::WithAlpha(Palette::BORDER, 1.0f), Palette::SECONDARY));
    // Both pictures start centred on the same spot. This one is created second and so lies over
    // the current one.
    loading.squadronImageNext = Engine::ObjectHandle<Engine::UIImage>(
        picture("Next", Palette::WithAlpha(Palette::PANEL, 1.0f), Palette::ACCENT));
    // Added after both pictures, so that the line is drawn over them, and inside the same mask, so
    // that it is cut off at the window's edges.
    Engine::GameObject& mask = W::Placed(pictures, "Spark", {0.5f, 0.5f}, {0, 0.5f}, {144, 3});
    auto& maskImage = mask.AddComponent<Engine::UIImage>();
    maskImage.color = Palette::WARNING;
    maskImage.raycastTarget = false;
    loading.squadronImageMask = Engine::ObjectHandle<Engine::UIImage>(maskImage);
    // The two marks' names, the current one sliding out as the next comes in.
    Engine::GameObject& marks = W::Placed(inside, "Marks", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 50});
    loading.marks = Engine::ObjectHandle<Engine::GameObject>(marks);
    Engine::GameObject& currentMark = W::Placed(marks, "CurrentMark", {0.5f, 1}, {0.5f, 1}, {400, 24});
    loading.currentMark = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(currentMark, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::Center, false));
    Engine::GameObject& nextMark = W::Placed(marks, "NextMark", {0.5f, 0}, {0.5f, 0}, {400, 24});
    loading.nextMark = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(nextMark, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false));
    // Centred on the same spot as the marks' names. Its two images are fully transparent as built,
    // so they do not cover the text.
    Engine::GameObject& marksIcon =
        W::Placed(inside, "MarksIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0});
    loading.marksIcon = Engine::ObjectHandle<Engine::GameObject>(marksIcon);
    Engine::GameObject& currentIcon = W::Placed(marksIcon, "CurrentMarkIcon", {0, 0.5f}, {0, 0.5f}, {18, 18});
    auto& currentIconImage = currentIcon.AddComponent<Engine::UIImage>();
    currentIconImage.color = Palette::WithAlpha(Palette::ACCENT, 0.0f);
    currentIconImage.raycastTarget = false;
    loading.currentMarkIcon = Engine::ObjectHandle<Engine::UIImage>(currentIconImage);
    Engine::GameObject& nextIcon = W::Placed(marksIcon, "NextMarkIcon", {1, 0.5f}, {1, 0.5f}, {18, 18});
    auto& nextIconImage = nextIcon.AddComponent<Engine::UIImage>();
    nextIconImage.color = Palette::WithAlpha(Palette::ACCENT, 0.0f);
    nextIconImage.raycastTarget = false;
    loading.nextMarkIcon = Engine::ObjectHandle<Engine::UIImage>(nextIconImage);
    // The bar and the message.
    Engine::GameObject& track = W::Placed(inside, "Track", {0.5f, 0}, {0.5f, 0}, {380, 10}, {0, 44});
    auto& trackImage = track.AddComponent<Engine::UIImage>();
    trackImage.color = Palette::BORDER;
    trackImage.raycastTarget = false;
    Engine::GameObject& bar = W::Fill(track, "Fill");
    auto& barImage = bar.AddComponent<Engine::UIImage>();
    barImage.color = Palette::ACCENT;
    barImage.raycastTarget = false;
    // In this mode fillAmount decides how much of the image is drawn while the rect keeps its
    // size: 0.5 would draw 190 of the track's 380 units.
    barImage.type = Engine::UIImage::Type::Filled;
    barImage.fillAmount = 0.0f;
    loading.progressBar = Engine::ObjectHandle<Engine::UIImage>(barImage);
    Engine::GameObject& message = W::Placed(inside, "Message", {0.5f, 0}, {0.5f, 0}, {380, 24}, {0, 12});
    Engine::UIText& messageText =
        W::BoxText(message, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false);
    messageText.SetText(i18n::t("velx.omniforge.forging"));
    loading.message = Engine::ObjectHandle<Engine::UIText>(messageText);
    // Switched off once everything under it is built and linked. While it is inactive, its
    // invisible image does not stand in the way of the screen's clicks.
    overlay.SetActive(false);
    return loading;
}

// Opens the point's forge from the keyboard (F) or the pad (X) while its card shows.
class ForgeActionsInput : public Engine::Component {
public:
    ForgeActionsInput() = default;
    ForgeActionsInput(const ForgeActionsInput& _other) : Component(_other) {}
    // The class holds nothing of its own, so a clone needs only the base's copy and polls for
    // itself.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ForgeActionsInput>(*this);
    }

protected:
    void Update() override {
        // A press made while input is off or the menu is open is dropped, not kept for later: the
        // action is only looked at in the frame in which it is pressed.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        if (!UI::InputManager::Pressed("Action1")) return;
        if (Exploration::SystemViewController* view = Exploration::SystemViewController::Instance())
            view->OpenForgeFromInput();
    }
};

void BuildCard(ForgeScreenLayout& _layout, Engine::GameObject& _card) {
    _card.AddComponent<ForgeActionsInput>();
    Engine::GameObject& inside = W::PanelOn(_card);
    Anvil(inside, {16, 14});
    Label(inside, "Title", {58, 10}, {300, 26}, W::BODY_SIZE, Palette::TEXT)
        .SetText(i18n::t("velx.omniforge.title"));
    Engine::GameObject& description = At(inside, "Description", {58, 38}, {306, 36});
    W::BoxText(description, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::TopLeft, true)
        .SetText(i18n::t("velx.omniforge.description"));
    Engine::GameObject& open = At(inside, "Open", {226, 80}, {140, 32});
    // The caption's action must stay the one ForgeActionsInput polls, or the button would show a
    // key that does not open the forge. Click and key both end in OpenForgeFromInput.
    _layout.subscriptions.push_back(
        Captioned(open, i18n::t("velx.omniforge.open"), W::SMALL_SIZE, "Action1").onClick.Subscribe([] {
            if (Exploration::SystemViewController* view = Exploration::SystemViewController::Instance())
                view->OpenForgeFromInput();
        }));
}

}  // namespace

ForgeScreenLayout ForgeScreenLayout::Build(Engine::GameObject* _forgeCard, Engine::GameObject& _hud) {
    ForgeScreenLayout layout;
    if (_forgeCard != nullptr) BuildCard(layout, *_forgeCard);

    Engine::GameObject& root = W::Fill(_hud, "OmniForgeUI");
    auto& view = root.AddComponent<InfoPanels::OmniForgeView>();
    // Passed as a question, not as a value, because the menu opens and closes during the screen's
    // life.
    view.gameMenuOpen = [] { return Root::RootScene::MenuIsOpen(); };
    Engine::GameObject& panelObject = W::Fill(root, "ForgePanel");
    auto& group = W::HiddenGroup(panelObject, 0.25f);
    group.blocksRaycasts = true;
    view.forgePanel = Engine::ObjectHandle<UI::UIGroupManager>(group);
    // Created before the container, so that it dims what lies behind the screen and not the screen
    // itself.
    W::FillWith(panelObject, "Backdrop", Palette::WithAlpha(Palette::SPACE, 0.55f));
    Engine::GameObject& container = W::Centred(panelObject, "Container", SCREEN_SIZE, {0, -10});
    Engine::GameObject& inside = W::PanelOn(container);

    // The header: the emblem and title, the forgings left and the close button.
    Anvil(inside, {16, 14});
    Label(inside, "Title", {58, 12}, {400, 30}, 22.0f, Palette::TEXT)
        .SetText(i18n::t("velx.omniforge.title"));
    // Right-aligned and ending at x 860, so that the label's text ends 10 units before the number,
    // which starts at 870 however long the translation is.
    Label(inside, "StockLabel", {560, 18}, {300, 22}, W::SMALL_SIZE, Palette::SECONDARY,
          Engine::TextAlignment::Right)
        .SetText(i18n::t("velx.omniforge.stock"));
    view.stockText = Engine::ObjectHandle<Engine::UIText>(
        Label(inside, "Stock", {870, 12}, {60, 30}, 22.0f, Palette::WARNING, Engine::TextAlignment::Left));
    Engine::GameObject& close = W::Placed(inside, "Close", {1, 1}, {1, 1}, {32, 32}, {-14, -14});
    Framed(close);
    Cross(close);
    // Shared by the close and forge buttons' handlers and returned in the layout. A click that
    // comes after the view has gone finds null and does nothing.
    Engine::ObjectHandle<InfoPanels::OmniForgeView> handle(view);
    // The button is there to be fetched because Framed has just added it. Closing by click goes
    // through the same reaction as the back button.
    layout.subscriptions.push_back(close.GetComponent<Engine::Button>()->onClick.Subscribe([handle] {
        if (InfoPanels::OmniForgeView* screen = handle.Get()) screen->TriggerAndroidBackButtonReaction();
    }));

    // The squadrons' list, its template kept aside and hidden.
    Engine::GameObject& listObject = At(inside, "Squadrons", {20, 60}, {LIST_WIDTH, 310});
    auto& list = listObject.AddComponent<Engine::VerticalLayoutGroup>();
    list.spacing = 6;
    list.childControlWidth = true;
    list.childControlHeight = true;
    list.childForceExpandWidth = true;
    // With expansion on, two entries would stretch to share the 310 units between them; off, each
    // keeps its 44 and the rest of the column stays empty.
    list.childForceExpandHeight = false;
    auto& selector = root.AddComponent<InfoPanels::OmniForgeListView>();
    selector.itemContainer = Engine::ObjectHandle<Engine::GameObject>(listObject);
    // A parent of its own under the root, so that the list's container holds nothing but the
    // list's entries and the layout group never has the template to arrange.
    Engine::GameObject& templates = root.CreateChild("Templates");
    templates.UseTransform<Engine::RectTransform>();
    InfoPanels::OmniForgeSquadronListItemView& itemTemplate = ItemTemplate(templates);
    itemTemplate.gameObject().SetActive(false);
    selector.itemViewTemplate = Engine::ObjectHandle<UI::ListItemButtonUI>(itemTemplate);
    view.selector = Engine::ObjectHandle<InfoPanels::OmniForgeListView>(selector);

    // The squadron now and after forging, an arrow between them.
    view.unitInfoPopupUIBefore = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(
        InfoPanels::UnitInfoPopupUI::Create(inside, "PopupBefore", false, {380, -60}));
    view.unitInfoPopupUIAfter = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(
        InfoPanels::UnitInfoPopupUI::Create(inside, "PopupAfter", false, {690, -60}));
    // Each in a channel of its own, so that one showing does not hide the other. They wake with the
    // screen, on their first showing: hidden from the start rather than when they wake.
    for (auto* popup : {view.unitInfoPopupUIBefore.Get(), view.unitInfoPopupUIAfter.Get()}) {
        popup->instantHideAtAwake = false;
        popup->InstantHide();
    }
    view.unitInfoPopupUIBefore.Get()->displayChannel = "forge-before";
    view.unitInfoPopupUIAfter.Get()->displayChannel = "forge-after";
    // The same numbers as those given to Create above. The view keeps its own copy, so a popup
    // that is moved has to be changed in both places.
    view.beforePopupPosition = {380, -60};
    view.afterPopupPosition = {690, -60};
    // Takes x 672 to 688, just short of the second popup at 690. The triangle is symmetrical about
    // its middle and points right, from the squadron as it is to the forged one.
    Engine::GameObject& arrow = At(inside, "Arrow", {672, 170}, {16, 24});
    auto& arrowShape = arrow.AddComponent<Dialogs::UIShape>();
    arrowShape.AddPolygon({{2, 0}, {14, 12}, {2, 24}}, Palette::ACCENT);
    arrowShape.raycastTarget = false;

    // The warnings, one at a time, under the lists.
    view.warningUnitAlreadyAtMax = Engine::ObjectHandle<UI::UIGroupManager>(
        Warning(inside, "WarningAtMax", "velx.omniforge.warning.atmax"));
    view.warningUnitAlreadyForgedHere = Engine::ObjectHandle<UI::UIGroupManager>(
        Warning(inside, "WarningForgedHere", "velx.omniforge.warning.forgedhere"));
    view.warningNoFuel = Engine::ObjectHandle<UI::UIGroupManager>(
        Warning(inside, "WarningNoFuel", "velx.omniforge.warning.nofuel"));
    view.warningNoStock = Engine::ObjectHandle<UI::UIGroupManager>(
        Warning(inside, "WarningNoStock", "velx.omniforge.warning.nostock"));

    // The keys and the forge button.
    Widgets::ButtonHints::Create(inside, "Keys", {0, 1}, {0, 1}, {440, 24}, {20, -424})
        .SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                   {"Validate", "velx.hints.forge"},
                   {"Back", "velx.hints.leave"}});
    Engine::GameObject& forgeButton = W::Placed(inside, "Forge", {1, 0}, {1, 0}, {200, 40}, {-16, 14});
    Engine::Button& upgrade = Captioned(forgeButton, i18n::t("velx.omniforge.open"), W::BODY_SIZE);
    // Starts disabled, and the view receives it as a plain Selectable to switch on when forging is
    // possible. The click does not pass through that handle but through the subscription below.
    upgrade.interactable = false;
    view.upgradeButton = Engine::ObjectHandle<Engine::Selectable>(upgrade);
    layout.subscriptions.push_back(upgrade.onClick.Subscribe([handle] {
        if (InfoPanels::OmniForgeView* screen = handle.Get()) screen->OnUpgradeButtonClicked();
    }));

    // Built last and under the container, not the panel's inside, so that the overlay lies above
    // every widget of the screen, buttons and warnings included.
    view.forgeLoading = Engine::ObjectHandle<InfoPanels::OmniForgeLoading>(Loading(container));
    layout.forge = handle;
    return layout;
}

// Call it on a layout that came from Build, since that is where the handle is set. The system view
// receives a copy of the handle, and the view itself stays under the HUD.
void ForgeScreenLayout::Link(Exploration::SystemViewController& _systemView) const {
    _systemView.omniForgeView = forge;
}

}  // namespace Velmora::CommandCenter
