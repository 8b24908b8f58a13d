/*
 * Creates the point's action card, the shop screen with its buy and sell tabs and its warning, and
 * the item-drop panel. Build runs three builders in turn on one layout; each makes its objects,
 * writes handles to them into the screen components and leaves its group hidden. The item rows do
 * not exist yet after that: the components are given functions that make a row under a holder when
 * called. Link then passes the layout's handles to the system view, so it has to follow Build. The
 * click subscriptions stay in the layout and are not passed on.
 */
#include "7_shell/commandcenter/ShopScreensLayout.h"

#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/HorizontalLayoutGroup.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/engine/UIIcon.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VerticalLayoutGroup.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/UINavSelector.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/exploration/view/ItemSelectionPanel.h"
#include "6_screens/exploration/view/ShopItemUI.h"
#include "6_screens/exploration/view/ShopUI.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <cmath>

namespace Velmora::CommandCenter {

using Widgets::Palette;

namespace {

using W = Widgets::WidgetKit;
using Tools::Internationalization::i18n;

// Three sell lists fill their 758 wide area exactly: 3 * 244 plus two gaps of 13. The buy columns
// use the same width with gaps of 12, so a change here has to be followed by the literal widths in
// BuildShop.
constexpr float COLUMN_WIDTH = 244.0f;
constexpr float BUTTON_HEIGHT = 44.0f;
// A sell row holds a name of two lines; the rows start under their list's title.
constexpr float SELL_CELL_HEIGHT = 32.0f;
// A row and its gap make a step of 33, which sets both the height of a sell list's viewport and
// how far the wheel moves it.
constexpr float SELL_CELL_GAP = 1.0f;
constexpr float SELL_ROWS_TOP = 26.0f;
// The shop's header (icon, title, tabs, close button) and the gap under it.
constexpr float SHOP_HEADER_HEIGHT = 88.0f;
// Below the shop's panel (500 high, 10 under the centre of a 720 high screen): the crew's feet.
constexpr float CREW_STRIP_HEIGHT = 100.0f;

// A child placed from its parent's top-left corner (x right, y down).
Engine::GameObject& At(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                       Engine::Vector2 _size) {
    // Anchor and pivot are both the top-left corner and y runs upwards in the engine, so y is
    // negated: {16, 14} ends up 16 to the right and 14 down.
    return W::Placed(_parent, _name, {0, 1}, {0, 1}, _size, {_position.x, -_position.y});
}

// Text in a box placed the way At places it. Wrapping is off unless asked for, so descriptions
// that need several lines pass true as the last argument.
Engine::UIText& Label(Engine::GameObject& _parent, const std::string& _name, Engine::Vector2 _position,
                      Engine::Vector2 _size, float _textSize, Engine::Color _color,
                      Engine::TextAlignment _alignment = Engine::TextAlignment::Left, bool _wrap = false) {
    return W::BoxText(At(_parent, _name, _position, _size), _textSize, _color, _alignment, _wrap);
}

// A framed button: the border is the raycast target, the inside the panel colour.
Engine::Button& FramedButton(Engine::GameObject& _object, Engine::UIImage** _border = nullptr) {
    // The border covers the whole object and the fill leaves one unit of it showing on each side,
    // since a size delta of -2 is shared by two edges. The fill is made opaque so that the accent
    // colour does not shine through. It becomes the first child and hides what lies under it, so
    // callers add captions, icons and highlights after this call.
    auto& border = _object.AddComponent<Engine::UIImage>();
    border.color = Palette::ACCENT;
    Engine::GameObject& inside = W::Fill(_object, "Inside");
    W::RectOf(inside).SetSizeDelta({-2, -2});
    auto& fill = inside.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::PANEL, 1.0f);
    fill.raycastTarget = false;
    if (_border != nullptr) *_border = &border;
    return _object.AddComponent<Engine::Button>();
}

// Places a framed button with a centred caption and returns its object, from which callers fetch
// the Button. `_text` is for callers that go on working with the caption, as the trade and drop
// buttons do; the warning's button leaves it null.
Engine::GameObject& CaptionedButton(Engine::GameObject& _parent, const std::string& _name,
                                    Engine::Vector2 _position, Engine::Vector2 _size,
                                    const std::string& _caption, Engine::UIText** _text = nullptr) {
    Engine::GameObject& object = At(_parent, _name, _position, _size);
    FramedButton(object);
    Engine::GameObject& caption = W::Fill(object, "Caption");
    Engine::UIText& text =
        W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false);
    text.SetText(_caption);
    if (_text != nullptr) *_text = &text;
    return object;
}

// Stacks children at full width and at the height each asks for; a ListTitle, for example, asks
// for 22. Forced height expansion is off, so spare room is not shared out and a short list does
// not have its lines pulled apart.
Engine::VerticalLayoutGroup& Vertical(Engine::GameObject& _object, float _spacing) {
    auto& layout = _object.AddComponent<Engine::VerticalLayoutGroup>();
    layout.spacing = _spacing;
    layout.childControlWidth = true;
    layout.childControlHeight = true;
    layout.childForceExpandWidth = true;
    layout.childForceExpandHeight = false;
    return layout;
}

// Adds a new LayoutElement at each call, so call it once per object.
void PreferredHeight(Engine::GameObject& _object, float _height) {
    _object.AddComponent<Engine::LayoutElement>().preferredHeight = _height;
}

// A title line in a list.
Engine::UIText& ListTitle(Engine::GameObject& _parent, const std::string& _name, const std::string& _text) {
    // The parent's layout group decides where the line stands, so the line gets no position here,
    // just a RectTransform and a height for the group to read.
    Engine::GameObject& object = _parent.CreateChild(_name);
    object.UseTransform<Engine::RectTransform>();
    PreferredHeight(object, 22);
    Engine::UIText& text =
        W::BoxText(object, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::Left, false);
    text.SetText(i18n::UpperCaseFirst(_text));
    return text;
}

// A stack inside a column. Its lines stand 4 apart, against 10 between the blocks of a column,
// which keeps a title close to its own items.
Engine::GameObject& Block(Engine::GameObject& _parent, const std::string& _name) {
    Engine::GameObject& object = _parent.CreateChild(_name);
    object.UseTransform<Engine::RectTransform>();
    Vertical(object, 4);
    return object;
}

// The kind icons of the shop's header: a depot's crate, an outpost's chain link, a yard's gear.
Engine::GameObject& KindIcon(Engine::GameObject& _parent, const std::string& _name, int _kind) {
    // Shapes added later cover earlier ones, so holes are made by painting in the opaque panel
    // colour, and the order of the calls matters. For kind 1 a disc of radius 9 under one of
    // radius 5 leaves a ring 4 thick, and the second ring lies over the first where they overlap,
    // from x 12 to 20. A kind other than 0 or 1 draws the gear.
    Engine::GameObject& object = At(_parent, _name, {16, 14}, {32, 32});
    auto& shape = object.AddComponent<Dialogs::UIShape>();
    shape.raycastTarget = false;
    if (_kind == 0) {
        shape.AddRect({2, 4}, {28, 22}, Palette::ACCENT);
        shape.AddRect({5, 7}, {22, 16}, Palette::WithAlpha(Palette::PANEL, 1.0f));
        shape.AddRect({14, 4}, {4, 22}, Palette::ACCENT);
    } else if (_kind == 1) {
        shape.AddDisc({11, 16}, 9, Palette::ACCENT, 20);
        shape.AddDisc({11, 16}, 5, Palette::WithAlpha(Palette::PANEL, 1.0f), 20);
        shape.AddDisc({21, 16}, 9, Palette::ACCENT, 20);
        shape.AddDisc({21, 16}, 5, Palette::WithAlpha(Palette::PANEL, 1.0f), 20);
    } else {
        shape.AddDisc({16, 16}, 14, Palette::ACCENT, 8);
        shape.AddDisc({16, 16}, 9, Palette::WithAlpha(Palette::PANEL, 1.0f), 24);
        shape.AddDisc({16, 16}, 4, Palette::ACCENT, 16);
    }
    // The three icons of a card or header share one place, so they start inactive and the one that
    // fits the shop has to be switched on.
    object.SetActive(false);
    return object;
}

// One item button of the shop, its parts where ShopItemUI expects them.
Exploration::ShopItemUI* MakeShopButton(Engine::GameObject& _holder, const std::string& _actionKey,
                                        bool _compact) {
    Engine::GameObject& root = _holder.CreateChild("ShopItem");
    auto& rect = root.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    // A compact row has to match the cells of the sell grid, so both take their height from
    // SELL_CELL_HEIGHT.
    const float height = _compact ? SELL_CELL_HEIGHT : BUTTON_HEIGHT;
    rect.SetSizeDelta({COLUMN_WIDTH, height});
    Engine::UIImage* border = nullptr;
    FramedButton(root, &border);
    auto& button = root.AddComponent<Exploration::ShopItemUI>();
    // The row keeps a handle to the border, so its frame can be changed apart from the fill inside
    // it.
    button.frame = Engine::ObjectHandle<Engine::Graphic>(*border);
    button.actionKey = _actionKey;

    // The selection tint and the flash are full-size layers added after the frame and before the
    // badge and the texts, so they colour the row's ground and leave what is written on it clear.
    // Neither takes the pointer, which has to reach the border behind them.
    Engine::GameObject& selected = W::Fill(root, "Selected");
    auto& selectedFill = selected.AddComponent<Engine::UIImage>();
    selectedFill.color = Palette::WithAlpha(Palette::ACCENT, 0.22f);
    selectedFill.raycastTarget = false;
    selected.SetActive(false);
    button.selectedImage = Engine::ObjectHandle<Engine::GameObject>(selected);

    Engine::GameObject& flash = W::Fill(root, "Flash");
    auto& flashImage = flash.AddComponent<Engine::UIImage>();
    // Unlike the selection tint, which is switched as an object, the flash stays active at alpha 0
    // and appears once its colour is given some alpha.
    flashImage.color = Palette::WithAlpha(Palette::ACCENT, 0.0f);
    flashImage.raycastTarget = false;
    button.visualFeedback = Engine::ObjectHandle<Engine::UIImage>(flashImage);

    // The badge: the entry's icon (or its kind's letter) in a small frame, or the officer's
    // silhouette.
    const float badge = _compact ? height - 8 : height - 12;
    // The badge is 24 square in a row 32 high and 32 square in a row 44 high, centred in height
    // and 6 from the left edge. The officer's holder below has the same place and size, so one of
    // the two has to be hidden while the other shows; the holder starts inactive.
    Engine::GameObject& glyphFrame = W::Placed(root, "Badge", {0, 0.5f}, {0, 0.5f}, {badge, badge}, {6, 0});
    auto& glyphBack = glyphFrame.AddComponent<Engine::UIImage>();
    glyphBack.color = Palette::WithAlpha(Palette::BORDER, 1.0f);
    glyphBack.raycastTarget = false;
    Engine::UIImage& picture = Widgets::IconImage::On(W::Fill(glyphFrame, "Icon", 3.0f), "", Palette::TEXT);
    button.iconImage = Engine::ObjectHandle<Engine::UIImage>(picture);
    Engine::GameObject& glyph = W::Fill(glyphFrame, "Glyph");
    button.iconGlyph =
        Engine::ObjectHandle<Engine::UIText>(W::BoxText(glyph, _compact ? W::SMALL_SIZE : W::SMALL_SIZE,
                                                        Palette::TEXT, Engine::TextAlignment::Center, false));
    // The officer's portrait stands in the holder, clipped to it; the silhouette waits for a
    // figure that has none.
    Engine::GameObject& holder =
        W::Placed(root, "OfficerHolder", {0, 0.5f}, {0, 0.5f}, {badge, badge}, {6, 0});
    auto& holderBack = holder.AddComponent<Engine::UIImage>();
    holderBack.color = Palette::WithAlpha(Palette::BORDER, 1.0f);
    holderBack.raycastTarget = false;
    holder.AddComponent<Engine::RectMask2D>();
    Engine::GameObject& placeholder = W::Fill(holder, "Silhouette");
    button.officerPlaceholder = Engine::ObjectHandle<Engine::GameObject>(placeholder);
    auto& silhouette = placeholder.AddComponent<Dialogs::UIShape>();
    // The figure is given in fractions of the badge so that it fits both row sizes. In a badge of
    // 32 the head is a disc of radius 6.4 around (16, 19.84), and the shoulders narrow from 20.48
    // wide at y 2 to 12.8 wide at y 12.16, which leaves a gap of about 1.3 under the head.
    silhouette.AddDisc({badge / 2, badge * 0.62f}, badge * 0.2f, Palette::SECONDARY, 20);
    silhouette.AddPolygon({{badge * 0.18f, 2},
                           {badge * 0.82f, 2},
                           {badge * 0.7f, badge * 0.38f},
                           {badge * 0.3f, badge * 0.38f}},
                          Palette::SECONDARY);
    silhouette.raycastTarget = false;
    holder.SetActive(false);
    button.officerHolder = Engine::ObjectHandle<Engine::GameObject>(holder);
    // The mark is a child of the holder, so it shows and hides with it. It is created after the
    // silhouette and therefore lies over it.
    Engine::GameObject& special = W::Placed(holder, "Special", {1, 1}, {1, 1}, {10, 10});
    auto& star = special.AddComponent<Dialogs::UIShape>();
    star.AddDisc({5, 5}, 5, Palette::WARNING, 5);
    star.raycastTarget = false;
    button.specialOfficerImage = Engine::ObjectHandle<Engine::GameObject>(special);

    // The name beside the badge, and the price with its scrap mark at the right; a stock stands
    // over the price, which then sits lower in the row (ShopItemUI centres it again without one).
    const float priceY = _compact ? 0.0f : Exploration::ShopItemUI::PRICE_BELOW_STOCK_Y;
    // Stock and price both end 22 from the right edge, and the scrap mark covers 18 to 6 from it,
    // which leaves 4 between a price and its mark. In a full row the stock is raised by 10, so its
    // box of 20 reaches from the middle of the row to 2 below the top edge.
    Engine::GameObject& stockBox =
        W::Placed(root, "Stock", {1, 0.5f}, {1, 0.5f}, {44, 20}, {-22, _compact ? 0.0f : 10.0f});
    button.subText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(stockBox, W::SMALL_SIZE, Palette::SECONDARY, Engine::TextAlignment::Right, false));
    // A compact row's two lines take a little more than the row: their ink stays inside it.
    Engine::GameObject& label =
        W::Placed(root, "Label", {0, 0.5f}, {0, 0.5f},
                  {Exploration::ShopItemUI::LABEL_WIDTH, _compact ? height + 4 : height},
                  {Exploration::ShopItemUI::LABEL_INSET, 0});
    // A long name wraps to a second line rather than losing its end; only a name longer than two
    // lines is cut.
    Engine::UIText& labelText = W::BoxText(label, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Left);
    labelText.EditSettings().overflow = Engine::TextOverflow::Ellipsis;
    button.labelText = Engine::ObjectHandle<Engine::UIText>(labelText);
    Engine::GameObject& price =
        W::Placed(root, "Price", {1, 0.5f}, {1, 0.5f}, {44, _compact ? height : 20.0f}, {-22, priceY});
    button.infoText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(price, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Right, false));
    Engine::GameObject& scrap = W::Placed(root, "Scrap", {1, 0.5f}, {1, 0.5f}, {12, 12}, {-6, priceY});
    auto& scrapShape = scrap.AddComponent<Dialogs::UIShape>();
    scrapShape.AddPolygon({{6, 0}, {12, 6}, {6, 12}, {0, 6}}, Palette::WARNING);
    scrapShape.raycastTarget = false;
    button.scrap = Engine::ObjectHandle<Engine::GameObject>(scrap);

    // Why a system cannot be bought twice.
    Engine::GameObject& tip = W::Placed(root, "Tooltip", {0, 0}, {0, 0}, {COLUMN_WIDTH - 48, 14}, {42, 1});
    // The line runs along the bottom edge of the row, from 42 to 238 of its 244 units, in smaller
    // text than the name. It starts inactive, so the row looks normal until there is a reason to
    // give.
    button.tooltipText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(tip, 11.0f, Palette::WARNING, Engine::TextAlignment::Left, false));
    tip.SetActive(false);
    button.tooltip = Engine::ObjectHandle<Engine::GameObject>(tip);
    // The component belongs to the row's object, so the caller gets a pointer to use and not to
    // delete; it is gone when the row is destroyed.
    return &button;
}

// Makes one row of the drop panel each time the panel calls its listButtonPrefab. It has the
// frame, tint and label of a shop row but no badge, stock or price. The label is 24 narrower than
// the row, which leaves 12 free on each side.
Exploration::DropItemButtonUI* MakeDropButton(Engine::GameObject& _parent) {
    Engine::GameObject& root = _parent.CreateChild("DropItem");
    auto& rect = root.UseTransform<Engine::RectTransform>();
    rect.SetSizeDelta({0, 36});
    FramedButton(root);
    auto& button = root.AddComponent<Exploration::DropItemButtonUI>();
    Engine::GameObject& selected = W::Fill(root, "Selected");
    auto& fill = selected.AddComponent<Engine::UIImage>();
    fill.color = Palette::WithAlpha(Palette::ACCENT, 0.22f);
    fill.raycastTarget = false;
    selected.SetActive(false);
    button.selectedImage = Engine::ObjectHandle<Engine::GameObject>(selected);
    Engine::GameObject& label = W::Fill(root, "Label");
    W::RectOf(label).SetSizeDelta({-24, 0});
    button.labelText = Engine::ObjectHandle<Engine::UIText>(
        W::BoxText(label, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Left, false));
    return &button;
}

// A block of the shop screen the pad and the keys move between: it stands for the lists under it.
Engine::ObjectHandle<Engine::Selectable> NavBlock(Engine::GameObject& _block) {
    // The selector is returned as its base type, which is what the ShopUI fields hold. Each call
    // adds another selector, so a block is passed here once.
    return Engine::ObjectHandle<Engine::Selectable>(_block.AddComponent<UI::UINavSelector>());
}

// Opens the point's shop from the keyboard (F) or the pad (X) while its card shows.
class PoiActionsInput : public Engine::Component {
public:
    PoiActionsInput() = default;
    // There is nothing to copy beyond the base: the component keeps no state and looks the system
    // view up at each press.
    PoiActionsInput(const PoiActionsInput& _other) : Component(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<PoiActionsInput>(*this);
    }

protected:
    void Update() override {
        // A press is ignored while inputs are switched off or the menu is open, so that a key
        // pressed in the menu does not open a shop behind it. The view is asked for after the
        // press and may be null, in which case nothing happens.
        if (!UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        if (!UI::InputManager::Pressed("Action1")) return;
        if (Exploration::SystemViewController* view = Exploration::SystemViewController::Instance())
            view->OpenShopFromInput();
    }
};

// Builds the card in the lower right corner of the system view, with a shop preview and a forge
// preview that both fill it. Both start inactive inside a hidden group, so showing one takes two
// steps: activating its object and fading the group in.
void BuildActions(ShopScreensLayout& _layout, Engine::GameObject& _systemUI) {
    Engine::GameObject& card =
        W::Placed(_systemUI, "POIActions", {1, 0}, {1, 0}, {CommandCenterView::POI_ACTIONS_WIDTH, 120},
                  {-20, CommandCenterView::BOTTOM_CONTROLS_Y});
    _layout.actions = Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(card, 0.25f));
    // The key handler sits on the card itself and not on the shop preview, so switching the
    // previews on and off does not switch the handler.
    card.AddComponent<PoiActionsInput>();
    Engine::GameObject& shopCard = W::Fill(card, "ShopPreview");
    // The parts go into the object that PanelOn returns, so their positions count from the corner
    // of that inner object and not from the card's.
    Engine::GameObject& inside = W::PanelOn(shopCard);
    auto& preview = shopCard.AddComponent<Exploration::ShopPreviewUI>();
    preview.shopArmyIcon = Engine::ObjectHandle<Engine::GameObject>(KindIcon(inside, "Army", 0));
    preview.shopMercenaryIcon = Engine::ObjectHandle<Engine::GameObject>(KindIcon(inside, "Mercenary", 1));
    preview.shopShipyardIcon = Engine::ObjectHandle<Engine::GameObject>(KindIcon(inside, "Shipyard", 2));
    preview.shopTitle = Engine::ObjectHandle<Engine::UIText>(
        Label(inside, "Title", {58, 10}, {300, 26}, W::BODY_SIZE, Palette::TEXT));
    preview.shopDescription =
        Engine::ObjectHandle<Engine::UIText>(Label(inside, "Description", {58, 38}, {306, 36}, W::SMALL_SIZE,
                                                   Palette::SECONDARY, Engine::TextAlignment::TopLeft, true));
    Engine::GameObject& suspicious = At(inside, "Suspicious", {16, 96}, {200, 18});
    W::BoxText(suspicious, W::SMALL_SIZE, Palette::WARNING).SetText(i18n::t("velx.shop.suspicious"));
    preview.suspiciousWarning = Engine::ObjectHandle<Engine::GameObject>(suspicious);
    Engine::UIText* tradeCaption = nullptr;
    Engine::GameObject& trade = CaptionedButton(inside, "Trade", {226, 80}, {140, 32}, "", &tradeCaption);
    Widgets::ActionCaption::Attach(*tradeCaption, i18n::t("velx.shop.open"), "Action1");
    // The click ends in the same call as the key in PoiActionsInput, so the two behave alike. The
    // view is looked up at the click and not captured, so a view that comes or goes later is no
    // concern of this handler.
    _layout.subscriptions.push_back(trade.GetComponent<Engine::Button>()->onClick.Subscribe([] {
        if (Exploration::SystemViewController* view = Exploration::SystemViewController::Instance())
            view->OpenShopFromInput();
    }));
    shopCard.SetActive(false);
    _layout.preview = Engine::ObjectHandle<Exploration::ShopPreviewUI>(preview);
    // The forge's button arrives with the forge screen.
    Engine::GameObject& forge = W::Fill(card, "OmniForgePreview");
    forge.SetActive(false);
    _layout.forgePreview = Engine::ObjectHandle<Engine::GameObject>(forge);
}

// Builds the shop and fills in ShopUI's handles, working from back to front: backdrop, pointer
// shield, container with header, tabs and footer, then the warning. Siblings made later lie above
// earlier ones, so moving a part in this function also changes what covers it. `_resources` and
// `_popup` may be null; their handles are then not set.
void BuildShop(ShopScreensLayout& _layout, Engine::GameObject& _hud, Fight::ResourcesUI* _resources,
               InfoPanels::UnitInfoPopupUI* _popup) {
    Engine::GameObject& root = W::Fill(_hud, "ShopUI");
    auto& group = W::HiddenGroup(root, 0.25f);
    group.blocksRaycasts = true;
    W::Image(W::Fill(root, "Backdrop"), Palette::WithAlpha(Palette::SPACE, 0.55f));
    // The bridge under the shop takes no pointer, except the strip of the crew's feet below the
    // shop's panel: the pointer on an officer there shows that officer's card.
    Engine::GameObject& shield = W::Fill(root, "PointerShield");
    W::Image(shield, Palette::WithAlpha(Palette::SPACE, 0.0f), true);
    Engine::RectTransform& shieldRect = W::RectOf(shield);
    // With the pivot on the top edge, the smaller size comes off the bottom alone; a centred pivot
    // would take 50 from each end. On a screen 720 high the shield covers 0 to 620 from the top.
    // The panel, 500 high with its centre at 370, covers 120 to 620, so the two end together and
    // the last 100 stay open to the pointer.
    shieldRect.SetPivot({0.5f, 1.0f});
    shieldRect.SetSizeDelta({0.0f, -CREW_STRIP_HEIGHT});
    auto& shop = root.AddComponent<Exploration::ShopUI>();
    shop.group = Engine::ObjectHandle<UI::UIGroupManager>(group);
    if (_resources != nullptr) shop.resourcesUI = Engine::ObjectHandle<Fight::ResourcesUI>(*_resources);
    if (_popup != nullptr) shop.itemInfoUi = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(*_popup);

    Engine::GameObject& container =
        W::Centred(root, "ShopContainer", {Exploration::ShopUI::THREE_COL_WIDTH, 500}, {0, -10});
    shop.shopContainer = Engine::ObjectHandle<Engine::GameObject>(container);
    Engine::GameObject& panel = W::Fill(container, "Panel");
    W::PanelOn(panel);
    Engine::GameObject& body = W::Fill(container, "Body");
    // Making the body 88 shorter takes 44 from its top and 44 from its bottom; moving it down by
    // 44 puts the whole cut at the top. In the container of 500 it then reaches from 88 to 500.
    W::RectOf(body).SetSizeDelta({0, -SHOP_HEADER_HEIGHT});
    W::RectOf(body).SetAnchoredPosition({0, -SHOP_HEADER_HEIGHT / 2});
    shop.shopBody = Engine::ObjectHandle<Engine::GameObject>(body);

    // The header: the kind's icon, title and description, the tabs and the close button.
    Engine::GameObject& header = W::Placed(container, "Header", {0, 1}, {0, 1}, {0, 80});
    // Stretching the anchors makes the header follow the container's width. Its own width of 0 now
    // counts as a difference, so the header is exactly as wide as the container.
    W::RectOf(header).SetAnchorMax({1, 1});
    // The header uses the same preview component as the action card, but here it is given just the
    // title and the description. The kind icons and the suspicious notice go into ShopUI's own
    // fields instead.
    auto& preview = header.AddComponent<Exploration::ShopPreviewUI>();
    shop.shopPreview = Engine::ObjectHandle<Exploration::ShopPreviewUI>(preview);
    shop.shopArmyIcon = Engine::ObjectHandle<Engine::GameObject>(KindIcon(header, "Army", 0));
    shop.shopMercenaryIcon = Engine::ObjectHandle<Engine::GameObject>(KindIcon(header, "Mercenary", 1));
    shop.shopShipyardIcon = Engine::ObjectHandle<Engine::GameObject>(KindIcon(header, "Shipyard", 2));
    preview.shopTitle = Engine::ObjectHandle<Engine::UIText>(
        Label(header, "Title", {58, 10}, {240, 30}, 22.0f, Palette::TEXT));
    preview.shopDescription =
        Engine::ObjectHandle<Engine::UIText>(Label(header, "Description", {58, 42}, {250, 34}, W::SMALL_SIZE,
                                                   Palette::SECONDARY, Engine::TextAlignment::TopLeft, true));
    Engine::GameObject& suspicious = W::Placed(header, "Suspicious", {1, 1}, {1, 1}, {200, 16}, {-16, -60});
    W::BoxText(suspicious, W::SMALL_SIZE, Palette::WARNING, Engine::TextAlignment::Right)
        .SetText(i18n::t("velx.shop.suspicious"));
    shop.suspiciousWarning = Engine::ObjectHandle<Engine::GameObject>(suspicious);
    // Makes a tab and writes its button and highlight into the ShopUI fields passed by reference.
    // Positions count from the header's right edge: the buy tab covers 276 to 172 from it, the
    // sell tab 164 to 60 and the close button 48 to 16. The highlight is made between the frame
    // and the caption, so it tints the tab without covering its text. It is left active, so the
    // shop has to switch it off on the tab that is not open.
    auto tab = [&](const std::string& _name, float _x, const std::string& _caption,
                   Engine::ObjectHandle<Engine::Button>& _button,
                   Engine::ObjectHandle<Engine::GameObject>& _on) {
        Engine::GameObject& object = W::Placed(header, _name, {1, 1}, {1, 1}, {104, 32}, {_x, -14});
        _button = Engine::ObjectHandle<Engine::Button>(FramedButton(object));
        Engine::GameObject& on = W::Fill(object, "On");
        on.AddComponent<Engine::UIImage>().color = Palette::WithAlpha(Palette::ACCENT, 0.35f);
        on.GetComponent<Engine::UIImage>()->raycastTarget = false;
        _on = Engine::ObjectHandle<Engine::GameObject>(on);
        Engine::GameObject& caption = W::Fill(object, "Caption");
        W::BoxText(caption, W::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false)
            .SetText(_caption);
    };
    tab("BuyTab", -172, i18n::t("velx.shop.tab.buy") + " (Q)", shop.buyButton, shop.buyButtonOn);
    tab("SellTab", -60, i18n::t("velx.shop.tab.sell") + " (E)", shop.sellButton, shop.sellButtonOn);
    Engine::GameObject& close = W::Placed(header, "Close", {1, 1}, {1, 1}, {32, 32}, {-16, -14});
    shop.closeShopButton = Engine::ObjectHandle<Engine::Button>(FramedButton(close));
    Engine::GameObject& cross = W::Fill(close, "Cross");
    auto& crossShape = cross.AddComponent<Dialogs::UIShape>();
    // Two thin diagonal bands make the cross; both keep between 8 and 24 on each axis, in the
    // middle of the 32 square button.
    crossShape.AddPolygon({{8, 10}, {10, 8}, {24, 22}, {22, 24}}, Palette::TEXT);
    crossShape.AddPolygon({{22, 8}, {24, 10}, {10, 24}, {8, 22}}, Palette::TEXT);
    crossShape.raycastTarget = false;

    // The buy tab: four columns laid out side by side, the hidden ones leaving no gap. The row is
    // as wide as the container inside its margins, which follows the shop's columns: a row wider
    // than its columns would share the spare width out between them.
    Engine::GameObject& columns = W::Placed(container, "BuyColumns", {0, 1}, {0, 1}, {758, 340}, {16, -88});
    W::RectOf(columns).SetAnchorMax({1, 1});
    // With stretched anchors the width is a difference from the container's: 32 less, which is 16
    // on each side as the row starts at 16. This replaces the width of 758 given when the row was
    // placed.
    W::RectOf(columns).SetSizeDelta({-32, 340});
    auto& row = columns.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = 12;
    // The group places the columns but leaves their sizes alone, so each keeps the 244 by 340 it
    // is given below. Three columns and their gaps need 756, four need 1012.
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    // Makes one buy column with a hidden group of its own and adds that group to buyElements. The
    // order of the calls is therefore both the order on the screen and the order in that vector:
    // resources, units, repair, heal. A new column put between them shifts the index of those
    // after it.
    auto column = [&](const std::string& _name) -> Engine::GameObject& {
        Engine::GameObject& object = columns.CreateChild(_name);
        auto& rect = object.UseTransform<Engine::RectTransform>();
        rect.SetSizeDelta({COLUMN_WIDTH, 340});
        Vertical(object, 10);
        shop.buyElements.push_back(Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(object, 0.15f)));
        return object;
    };
    Engine::GameObject& resourcesColumn = column("ResourcesColumn");
    // Resources and hull share one focus block as they share a column, while the units column gets
    // one for each of its four blocks.
    shop.selectableBlockResources = NavBlock(resourcesColumn);
    Engine::GameObject& resources = Block(resourcesColumn, "Resources");
    ListTitle(resources, "Title", i18n::t("velx.shop.section.resources"));
    shop.ressourcesItemHolder = Engine::ObjectHandle<Engine::GameObject>(resources);
    Engine::GameObject& hull = Block(resourcesColumn, "Hull");
    ListTitle(hull, "Title", i18n::t("battleship.room.hull"));
    shop.hullItemHolder = Engine::ObjectHandle<Engine::GameObject>(hull);

    Engine::GameObject& units = column("UnitsColumn");
    shop.buyableHolder = Engine::ObjectHandle<Engine::GameObject>(units);
    // Makes a titled block that is at once the holder of its items and a focus target, and stores
    // it in the two fields passed by reference. The title is a child of the holder too, so code
    // that clears the items has to leave it standing. The blocks stack in the order of the calls.
    auto unitBlock = [&](const std::string& _name, const std::string& _title,
                         Engine::ObjectHandle<Engine::GameObject>& _handle,
                         Engine::ObjectHandle<Engine::Selectable>& _block) {
        Engine::GameObject& block = Block(units, _name);
        ListTitle(block, "Title", _title);
        _handle = Engine::ObjectHandle<Engine::GameObject>(block);
        _block = NavBlock(block);
    };
    unitBlock("AuxSystems", i18n::t("velx.exploration.selectablesPanel.Systems"), shop.auxSystemsItemHolder,
              shop.selectableBlockAuxSys);
    unitBlock("Officers", i18n::t("velx.exploration.selectablesPanel.Officers"), shop.officerItemHolder,
              shop.selectableBlockOfficers);
    unitBlock("Squadrons", i18n::t("velx.exploration.selectablesPanel.Squadrons"), shop.squadronItemHolder,
              shop.selectableBlockSquadrons);
    unitBlock("Weapons", i18n::t("velx.exploration.selectablesPanel.Weapons"), shop.weaponsItemHolder,
              shop.selectableBlockWeapons);

    // The repair and heal columns are their holders: a shop without them drops the whole column.
    Engine::GameObject& repair = column("RepairColumn");
    shop.selectableBlockRepair = NavBlock(repair);
    ListTitle(repair, "Title", i18n::t("velx.shop.actions.squadronrepair"));
    shop.repairItemHolder = Engine::ObjectHandle<Engine::GameObject>(repair);
    // The count, the empty notice and the not-allowed notice stand between the title and the rows,
    // the last of them switched off at first. The rows get a block of their own, so they can be
    // rebuilt without touching these lines.
    shop.repairCount = Engine::ObjectHandle<Engine::UIText>(ListTitle(repair, "Count", ""));
    Engine::UIText& repairEmpty = ListTitle(repair, "Empty", i18n::t("velx.shop.repair.empty"));
    shop.repairItemHolderEmpty = Engine::ObjectHandle<Engine::GameObject>(repairEmpty.gameObject());
    Engine::UIText& notAllowed = ListTitle(repair, "NotAllowed", i18n::t("velx.shop.repair.notallowed"));
    notAllowed.color = Palette::WARNING;
    notAllowed.gameObject().SetActive(false);
    shop.repairItemHolderNotAlowed = Engine::ObjectHandle<Engine::GameObject>(notAllowed.gameObject());
    Engine::GameObject& repairList = Block(repair, "List");
    shop.repairItemHolderList = Engine::ObjectHandle<Engine::GameObject>(repairList);

    Engine::GameObject& heal = column("HealColumn");
    shop.selectableBlockHeal = NavBlock(heal);
    ListTitle(heal, "Title", i18n::t("velx.shop.actions.officerheal"));
    // There is no inner list here as in the repair column: the holder is the column itself, so the
    // title, the count and the empty notice are its children next to any rows added to it.
    shop.healItemHolder = Engine::ObjectHandle<Engine::GameObject>(heal);
    shop.healCount = Engine::ObjectHandle<Engine::UIText>(ListTitle(heal, "Count", ""));
    Engine::UIText& healEmpty = ListTitle(heal, "Empty", i18n::t("velx.shop.heal.empty"));
    shop.healItemHolderEmpty = Engine::ObjectHandle<Engine::GameObject>(healEmpty.gameObject());

    // The sell tab: the player's squadrons, weapons, then officers over auxiliary systems.
    Engine::GameObject& sell = W::Placed(container, "SellLists", {0, 1}, {0, 1}, {758, 352}, {16, -88});
    // The four sell lists share one group and fade as a whole, where the buy tab has a group for
    // each column.
    shop.sellElements.push_back(Engine::ObjectHandle<UI::UIGroupManager>(W::HiddenGroup(sell, 0.15f)));
    // Makes one sell list: a title bar, a clipped viewport under it and the holder of the rows
    // inside that. `_height` covers the title bar as well as the rows. The last three arguments
    // are ShopUI fields that are filled in here.
    auto sellList = [&](const std::string& _name, const std::string& _title, Engine::Vector2 _at,
                        float _height, Engine::ObjectHandle<Engine::GameObject>& _holder,
                        Engine::ObjectHandle<Engine::UIImage>& _background,
                        Engine::ObjectHandle<Engine::Selectable>& _block) {
        Engine::GameObject& list = At(sell, _name, _at, {COLUMN_WIDTH, _height});
        _block = NavBlock(list);
        Engine::GameObject& title = At(list, "TitleBackground", {0, 0}, {COLUMN_WIDTH, 24});
        auto& background = title.AddComponent<Engine::UIImage>();
        background.color = Palette::WithAlpha(Palette::NEUTRAL, 0.3f);
        background.raycastTarget = false;
        // The warning triangle at the right end of the title bar starts inactive. No field
        // receives it, so it has to be reached through the title bar, whose image is handed over;
        // keep its name and its place under that bar.
        Engine::GameObject& marker = W::Placed(title, "Overflow", {1, 0.5f}, {1, 0.5f}, {18, 18}, {-4, 0});
        auto& mark = marker.AddComponent<Dialogs::UIShape>();
        mark.AddPolygon({{9, 18}, {18, 0}, {0, 0}}, Palette::WARNING);
        mark.AddRect({8, 5}, {2, 8}, Palette::SPACE);
        mark.raycastTarget = false;
        marker.SetActive(false);
        Label(title, "Title", {8, 2}, {200, 20}, W::SMALL_SIZE, Palette::TEXT)
            .SetText(i18n::UpperCaseFirst(_title));
        _background = Engine::ObjectHandle<Engine::UIImage>(background);
        // The rows scroll in a viewport of whole rows (by the wheel, and to the row the keys or the
        // pad reach); the shop sizes the rows' holder to what it lists.
        const float step = SELL_CELL_HEIGHT + SELL_CELL_GAP;
        // Rows need n * 33 - 1, as no gap follows the last one, so one gap is added before the
        // division and taken off at the end. For a height of 352 that is (352 - 26 + 1) / 33 =
        // 9.9, so 9 rows in 296. Heights of 196 and 148 give 5 rows in 164 and 3 rows in 98. Below
        // 58 not even one row fits and the result is -1, so a list has to be at least that high.
        const float viewHeight =
            std::floor((_height - SELL_ROWS_TOP + SELL_CELL_GAP) / step) * step - SELL_CELL_GAP;
        Engine::GameObject& viewport = At(list, "Viewport", {0, SELL_ROWS_TOP}, {COLUMN_WIDTH, viewHeight});
        viewport.AddComponent<Engine::RectMask2D>();
        Engine::GameObject& holder = At(viewport, "Items", {0, 0}, {COLUMN_WIDTH, viewHeight});
        // The cell is as wide as the viewport, so the grid has room for one column and the items
        // run straight down.
        auto& grid = holder.AddComponent<Engine::GridLayoutGroup>();
        grid.cellSize = {COLUMN_WIDTH, SELL_CELL_HEIGHT};
        grid.spacing = {0, SELL_CELL_GAP};
        auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
        scroll.content = Engine::ObjectHandle<Engine::GameObject>(holder);
        scroll.viewport = Engine::ObjectHandle<Engine::GameObject>(viewport);
        scroll.horizontal = false;
        // One unit of wheel movement moves the list by a row and its gap, so that it comes to rest
        // on a whole row.
        scroll.scrollSensitivity = step;
        _holder = Engine::ObjectHandle<Engine::GameObject>(holder);
    };
    // The lists stand in three columns 257 apart, at 0, 257 and 514. The third is shared: the
    // officers take 196, 8 stay free, and the systems start at 204 with a height of 148, so it
    // ends at 352 like the other two.
    sellList("SellSquadrons", i18n::t("velx.exploration.selectablesPanel.Squadrons"), {0, 0}, 352,
             shop.squadronSellItemHolder, shop.squadronSellItemHolderTitleBackground,
             shop.selectableBlockSellSquadrons);
    sellList("SellWeapons", i18n::t("velx.exploration.selectablesPanel.Weapons"), {COLUMN_WIDTH + 13, 0}, 352,
             shop.weaponsSellItemHolder, shop.weaponsSellItemHolderTitleBackground,
             shop.selectableBlockSellWeapons);
    sellList("SellOfficers", i18n::t("velx.exploration.selectablesPanel.Officers"),
             {2 * (COLUMN_WIDTH + 13), 0}, 196, shop.officerSellItemHolder,
             shop.officerSellItemHolderTitleBackground, shop.selectableBlockSellOfficers);
    sellList("SellAuxSystems", i18n::t("velx.exploration.selectablesPanel.Systems"),
             {2 * (COLUMN_WIDTH + 13), 204}, 148, shop.auxSystemsSellItemHolder,
             shop.auxSystemsSellItemHolderBackground, shop.selectableBlockSellAuxSys);

    // The footer: the forced-sale notice, the keys and the action button.
    Engine::GameObject& forced = W::Placed(container, "ForceSell", {0, 0}, {0, 0}, {560, 40}, {16, 14});
    auto& forcedBack = forced.AddComponent<Engine::UIImage>();
    forcedBack.color = Palette::WithAlpha(Palette::WARNING, 0.15f);
    forcedBack.raycastTarget = false;
    Engine::GameObject& forcedText = W::Fill(forced, "Text");
    W::RectOf(forcedText).SetSizeDelta({-16, 0});
    shop.forceSellPanelText =
        Engine::ObjectHandle<Engine::UIText>(W::BoxText(forcedText, W::SMALL_SIZE, Palette::WARNING));
    forced.SetActive(false);
    shop.forceSellPanel = Engine::ObjectHandle<Engine::GameObject>(forced);
    // The notice and the action button cover 14 to 54 from the bottom, so the keys start at 55,
    // just above them. Seen from the top of the container the keys begin at 421, and the sell rows
    // end at 410, or 416 in the third column, so rows and keys do not meet. Each hint pairs an
    // input action with a text key.
    Widgets::ButtonHints::Create(container, "Keys", {0, 0}, {0, 0}, {500, 24}, {16, 55})
        .SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                   {"Validate", "velx.hints.trade"},
                   {"LeftShoulder1", "velx.hints.buy"},
                   {"RightShoulder1", "velx.hints.sell"},
                   {"Back", "velx.hints.close"}});
    Engine::UIText* actionCaption = nullptr;
    Engine::GameObject& action = W::Placed(container, "Action", {1, 0}, {1, 0}, {180, 40}, {-16, 14});
    shop.buyItemButton = Engine::ObjectHandle<Engine::Button>(FramedButton(action));
    Engine::GameObject& actionText = W::Fill(action, "Caption");
    actionCaption =
        &W::BoxText(actionText, W::BODY_SIZE, Palette::TEXT, Engine::TextAlignment::Center, false);
    shop.buyItemButtonText = Engine::ObjectHandle<Engine::UIText>(*actionCaption);
    // Nothing has been chosen when the shop is built, so the button starts locked and has to be
    // unlocked once an item can be traded. The handle was filled a few steps above, so Get returns
    // the button.
    shop.buyItemButton.Get()->interactable = false;

    // The hangar-full warning: a modal over the shop, on a veil of its own that dims the lists and
    // keeps the pointer from them until it is answered.
    Engine::GameObject& warningModal = W::Fill(root, "WarningModal");
    // The warning's group is separate from the shop's, so fading the shop in does not bring up the
    // warning. Being made after the container, the modal lies above it.
    auto& warningGroup = W::HiddenGroup(warningModal, 0.25f);
    warningGroup.blocksRaycasts = true;
    W::FillWith(warningModal, "Veil", Palette::WithAlpha(Palette::SPACE, 0.55f));
    Engine::GameObject& warning = W::Centred(warningModal, "Warning", {440, 132}, {0, -10});
    Engine::GameObject& warningInside = W::PanelOn(warning, Palette::WARNING);
    shop.warningMessageText =
        Engine::ObjectHandle<Engine::UIText>(Label(warningInside, "Text", {16, 14}, {408, 60}, W::BODY_SIZE,
                                                   Palette::TEXT, Engine::TextAlignment::TopLeft, true));
    // The button ends at 424 from the left, the same as the text box above it, which runs from 16
    // to 424, so their right edges line up.
    Engine::GameObject& ok =
        CaptionedButton(warningInside, "Ok", {300, 84}, {124, 34}, i18n::t("velx.ui.ok"));
    // The click holds a handle and not a reference, so a click that comes after the shop is
    // destroyed gets null and does nothing.
    Engine::ObjectHandle<Exploration::ShopUI> shopHandle(shop);
    _layout.subscriptions.push_back(ok.GetComponent<Engine::Button>()->onClick.Subscribe([shopHandle] {
        if (Exploration::ShopUI* screen = shopHandle.Get()) screen->HideWarningMessage();
    }));
    shop.warningMessage = Engine::ObjectHandle<UI::UIGroupManager>(warningGroup);

    // The three row makers capture nothing, so the shop can call them long after this function has
    // returned. They differ in text key and size: buying and repairing use the full rows, selling
    // the compact ones that fit the sell grid. Repairs and heals share one maker and with it one
    // label key.
    shop.shopItemPrefab = [](Engine::GameObject& _holder) {
        return MakeShopButton(_holder, "velx.shop.buttons.buy.label", false);
    };
    shop.repairHealShopItemPrefab = [](Engine::GameObject& _holder) {
        return MakeShopButton(_holder, "velx.shop.buttons.repair.label", false);
    };
    shop.sellShopItemPrefab = [](Engine::GameObject& _holder) {
        return MakeShopButton(_holder, "velx.shop.buttons.sell.label", true);
    };
    _layout.shop = shopHandle;
}

// Builds the panel in which an item is chosen to be dropped, again from back to front: backdrop,
// box, then the box's contents. A null `_popup` is allowed and leaves the panel's popup handle as
// it was.
void BuildDrop(ShopScreensLayout& _layout, Engine::GameObject& _hud, InfoPanels::UnitInfoPopupUI* _popup) {
    Engine::GameObject& root = W::Fill(_hud, "ItemSelectionPanel");
    auto& group = W::HiddenGroup(root, 0.25f);
    group.blocksRaycasts = true;
    W::FillWith(root, "Backdrop", Palette::WithAlpha(Palette::SPACE, 0.55f));
    auto& panel = root.AddComponent<Exploration::ItemSelectionPanel>();
    panel.uiGroupPanel = Engine::ObjectHandle<UI::UIGroupManager>(group);
    if (_popup != nullptr) panel.infoPopup = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(*_popup);
    Engine::GameObject& box = W::Centred(root, "Box", {520, 520}, {0, -10});
    panel.box = Engine::ObjectHandle<Engine::GameObject>(box);
    Engine::GameObject& inside = W::PanelOn(box);
    panel.titleText = Engine::ObjectHandle<Engine::UIText>(
        Label(inside, "Title", {20, 14}, {440, 36}, 26.0f, Palette::TEXT));
    panel.infoText =
        Engine::ObjectHandle<Engine::UIText>(Label(inside, "Info", {20, 54}, {480, 44}, W::SMALL_SIZE,
                                                   Palette::SECONDARY, Engine::TextAlignment::TopLeft, true));
    panel.warningMessage =
        Engine::ObjectHandle<Engine::UIText>(Label(inside, "Warning", {20, 100}, {480, 40}, W::SMALL_SIZE,
                                                   Palette::WARNING, Engine::TextAlignment::TopLeft, true));
    // The list covers 146 to 446 from the top, under the title, the info and the warning, which
    // end at 140. The bottom strip is shared: the keys end at 320 from the left and the drop
    // button starts at 340, so a longer row of hints would run into the button.
    Engine::GameObject& list = At(inside, "Selectables", {20, 146}, {480, 300});
    Vertical(list, 6);
    panel.selectables = Engine::ObjectHandle<Engine::GameObject>(list);
    Engine::GameObject& keys = At(inside, "Keys", {20, 477}, {300, 24});
    keys.AddComponent<Widgets::ButtonHints>().SetHints(
        {{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"}, {"Validate", "velx.hints.drop"}});
    Engine::UIText* caption = nullptr;
    Engine::GameObject& drop = CaptionedButton(inside, "Drop", {340, 466}, {160, 38}, "", &caption);
    // CaptionedButton returns the object and not the Button, so it is fetched again here;
    // FramedButton has just added one, so the result can be dereferenced.
    panel.dropItemButton = Engine::ObjectHandle<Engine::Button>(*drop.GetComponent<Engine::Button>());
    panel.dropItemButtonText = Engine::ObjectHandle<Engine::UIText>(*caption);
    // Placed from the right corner, the button covers about 476 to 508 of a box 520 wide, beyond
    // the title's box, which ends at 460.
    Engine::GameObject& close = W::Placed(inside, "Close", {1, 1}, {1, 1}, {32, 32}, {-12, -12});
    panel.closeButton = Engine::ObjectHandle<Engine::Button>(FramedButton(close));
    Engine::GameObject& cross = W::Fill(close, "Cross");
    auto& crossShape = cross.AddComponent<Dialogs::UIShape>();
    crossShape.AddPolygon({{8, 10}, {10, 8}, {24, 22}, {22, 24}}, Palette::TEXT);
    crossShape.AddPolygon({{22, 8}, {24, 10}, {10, 24}, {8, 22}}, Palette::TEXT);
    crossShape.raycastTarget = false;
    // Like the shop's row makers this captures nothing, so the panel may call it at any later
    // time, once for each row it lists.
    panel.listButtonPrefab = [](Engine::GameObject& _parent) { return MakeDropButton(_parent); };
    _layout.drop = Engine::ObjectHandle<Exploration::ItemSelectionPanel>(panel);
}

}  // namespace

// Builds the parts in a fixed order: the drop panel comes after the shop under the same canvas, so
// it lies above the shop when both show. `_resources` goes to the shop alone and `_popup` to both
// screens. The layout is returned whole with its subscriptions, and no click handler refers to the
// layout itself, so it may be moved.
ShopScreensLayout ShopScreensLayout::Build(Engine::GameObject& _systemUI, Engine::GameObject& _hud,
                                           Fight::ResourcesUI* _resources,
                                           InfoPanels::UnitInfoPopupUI* _popup) {
    ShopScreensLayout layout;
    BuildActions(layout, _systemUI);
    BuildShop(layout, _hud, _resources, _popup);
    BuildDrop(layout, _hud, _popup);
    return layout;
}

// Copies the handles into the system view, which then reaches the same objects as the layout. Mind
// the names: `shopPanel` receives the card's small preview, while `shopUI` receives the shop
// screen itself.
void ShopScreensLayout::Link(Exploration::SystemViewController& _systemView) const {
    _systemView.poiActionbuttons = actions;
    // The canvas group is reached through the action card's group, so it is set only if that group
    // exists; otherwise the view's field keeps its value.
    if (UI::UIGroupManager* group = actions.Get())
        _systemView.systemActionsCanvasGroup =
            Engine::ObjectHandle<Engine::CanvasGroup>(group->CanvasGroup());
    _systemView.shopPanel = preview;
    _systemView.omniForgePreview = forgePreview;
    _systemView.shopUI = shop;
    _systemView.itemSelectionPanel = drop;
}

}  // namespace Velmora::CommandCenter
