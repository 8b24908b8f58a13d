/*
 * Runs the shop screen: a buying tab and a selling tab whose rows are built from the shop's
 * entries, with one action button that trades the chosen row. Init clears the old state, shows the
 * blocks the shop's type has, then builds the rows; RefreshItemList and RefreshResellingContainers
 * fill the two tabs. Input from the pointer, the keys or the pad ends in OnShopButtonSelectedCb
 * for choosing and in the OnItem...Validated methods for trading. A traded row loses its
 * subscriptions first, then fades and shrinks in a tween sequence, and is destroyed at its end.
 * Those sequences capture the screen, so OnDestroy completes them before anything else is
 * released.
 */
#include "6_screens/exploration/view/ShopUI.h"

#include "6_screens/exploration/view/ISystemViewBridge.h"
#include "6_screens/exploration/view/SystemViewController.h"

#include "2_rules/exploration/ProxyISquadron.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IAuxiliarySystem.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/StringExtension.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BufferedListType.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/infopanels/InfoSubject.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <algorithm>

namespace Velmora::Exploration {

namespace {

using PlayerStatus::BufferedListType;
using Tools::PlatformOverride;
using Tools::Internationalization::i18n;

// Null while the game state has no player, so callers test the result before they use it.
PlayerStatus::PlayerState* Player() {
    return GameState::PlayerState();
}

// Gives a borrowed pointer, or null without a player or a battleship. Callers fetch it anew on
// each call instead of storing it.
PlayerStatus::BattleshipState* Ship() {
    PlayerStatus::PlayerState* player = Player();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

// Null when no configuration is loaded; callers then fall back on literal colours of their own.
const ColorsConfiguration* Colors() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? &configuration->ColorsConfiguration() : nullptr;
}

// Names the same four types as the branches of RefreshSpecificShop. CurrentSize uses it to assert
// on a type it has no width for, so a new type has to be added in both places.
bool KnownShop(const std::string& _type) {
    return _type == "ArmyDepot" || _type == "SlavePost" || _type == "Mecano" || _type == "SectorEntranceShop";
}

// An unset or dead handle is ignored, so a layout may leave out a part without the callers testing
// for it.
void SetShown(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _shown) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_shown);
}

// Null in gives null out, and an object whose transform is not a RectTransform gives null as well,
// so one test at the caller covers both cases.
Engine::RectTransform* RectOf(Engine::GameObject* _object) {
    return _object != nullptr ? dynamic_cast<Engine::RectTransform*>(&_object->transform()) : nullptr;
}

// No kind gives an empty name. The switch has no default, so the last return serves a value
// outside the four enumerators.
std::string OverflowName(std::optional<BufferedListType> _type) {
    if (!_type) return {};
    switch (*_type) {
        case BufferedListType::Officers:
            return i18n::t("velx.exploration.selectablesPanel.Officers");
        case BufferedListType::Weapons:
            return i18n::t("velx.exploration.selectablesPanel.Weapons");
        case BufferedListType::Squadrons:
            return i18n::t("velx.exploration.selectablesPanel.Squadrons");
        case BufferedListType::Systems:
            return i18n::t("velx.exploration.selectablesPanel.Systems");
    }
    return {};
}

// Maps an entry to the ship's list it would be added to. Fuel, commandos, repairs and heals fill
// no list and give no kind, which makes TryBuy skip its overflow check for them.
std::optional<BufferedListType> ListKindOf(ShopItemType _type) {
    switch (_type) {
        case ShopItemType::Officer:
            return BufferedListType::Officers;
        case ShopItemType::Squadron:
            return BufferedListType::Squadrons;
        case ShopItemType::BattleshipWeapon:
            return BufferedListType::Weapons;
        case ShopItemType::AuxiliarySystem:
            return BufferedListType::Systems;
        default:
            return std::nullopt;
    }
}

// Destroys the item buttons under a holder; its other children (titles, notices) stay.
void DestroyButtons(Engine::GameObject* _holder) {
    // ButtonsUnder returns a separate vector, so destroying objects here does not disturb the
    // loop. The DestroyCalled mark takes the button out of later ButtonsUnder results at once, and
    // switching the object off takes it out of the row count in FitScrolledRows, whenever the
    // engine really removes it.
    for (ShopItemUI* button : ShopUI::ButtonsUnder(_holder)) {
        button->DestroyCalled();
        button->gameObject().SetActive(false);
        Engine::EngineObject::Destroy(button->gameObject());
    }
}

// A list of rows scrolled in a viewport: its content grows to hold every row left (at least the
// viewport's height) and the view goes back to its top.
void FitScrolledRows(Engine::GameObject* _holder) {
    // Expects the holder to carry the grid and its direct parent to carry the ScrollRect. If
    // either is absent the list is not a scrolled one and keeps its size.
    Engine::GameObject* viewport = _holder != nullptr ? _holder->Parent() : nullptr;
    auto* scroll = viewport != nullptr ? viewport->GetComponent<Engine::ScrollRect>() : nullptr;
    auto* grid = _holder != nullptr ? _holder->GetComponent<Engine::GridLayoutGroup>() : nullptr;
    Engine::RectTransform* rect = RectOf(_holder);
    const Engine::RectTransform* view = RectOf(viewport);
    if (scroll == nullptr || grid == nullptr || rect == nullptr || view == nullptr) return;
    // Counts each active child as one row, whether or not it is a ShopItemUI, so the sum below
    // holds for a grid of one column.
    int rows = 0;
    for (std::size_t i = 0; i < _holder->ChildCount(); ++i)
        if (const Engine::GameObject* child = _holder->GetChild(i); child != nullptr && child->ActiveSelf())
            ++rows;
    const float step = grid->cellSize.y + grid->spacing.y;
    // The last row has no gap after it, hence the one spacing taken off. With cells of 40 and a
    // spacing of 4, five rows need 5 * 44 - 4 = 216; in a viewport of 300 the content stays at
    // 300. With no rows the sum is at most the negative spacing, and the viewport's height wins.
    const float height = std::max(view->GetRect().height, static_cast<float>(rows) * step - grid->spacing.y);
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace

ShopUI::~ShopUI() = default;

// A screen on its way out already counts as not shown, so Update stops reading input as soon as
// hiding begins. A missing group counts as not shown too.
bool ShopUI::IsShown() const {
    const UI::UIGroupManager* screen = group.Get();
    return screen != nullptr && !screen->IsHiddenOrHidding();
}

// Looks at direct children only and keeps their sibling order, which becomes the order of keyboard
// and pad movement. Buttons marked with DestroyCalled are left out although their objects may
// still be children; a button that is still fading away has no mark yet and is included.
std::vector<ShopItemUI*> ShopUI::ButtonsUnder(Engine::GameObject* _holder) {
    std::vector<ShopItemUI*> buttons;
    if (_holder == nullptr) return buttons;
    for (std::size_t i = 0; i < _holder->ChildCount(); ++i) {
        Engine::GameObject* child = _holder->GetChild(i);
        if (child == nullptr) continue;
        auto* button = child->GetComponent<ShopItemUI>();
        if (button != nullptr && !button->WasDestroyCalled()) buttons.push_back(button);
    }
    return buttons;
}

// --- Opening and closing

void ShopUI::Init(std::shared_ptr<Shop> _shopDefinition, SystemViewController* _systemViewController,
                  bool _forceSell) {
    // The preview has to be given the shop before the next statement moves the pointer away.
    if (ShopPreviewUI* preview = shopPreview.Get()) preview->Init(_shopDefinition);
    shop = std::move(_shopDefinition);
    systemViewController = _systemViewController;
    shouldBuyElementsBeActive.assign(buyElements.size(), false);
    bool suspicious = false;
    if (Navigation::NavigationContext::HasContext()) {
        if (const Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem())
            suspicious = system->AlertLevel() == Navigation::NavigationAlertLevel::Suspicious;
    }
    SetShown(suspiciousWarning, suspicious);
    // Reset hides the blocks that depend on the shop's type and clears the selling state, so it
    // must come before both are set below. The forced selling state is then set ahead of
    // RefreshSpecificShop, which reads it for the panel's width: an "ArmyDepot" forced to sell is
    // sized at once for three columns, not two.
    Reset();
    if (_forceSell) isInSellingState = true;
    RefreshSpecificShop();
    RefreshItemList();
    RebuildLayout();
    // OpenSellingPanel plays the switch from the buying blocks to the selling ones, so it needs
    // the filter that RefreshSpecificShop has just recorded and the resale rows it builds itself.
    if (_forceSell) {
        SetToggles(false);
        RefreshForceSell();
        OpenSellingPanel(true);
    } else {
        RefreshForceSell();
    }
    // Init can run again for another shop while the four controls stay the same. Without this flag
    // each run would add a subscription, and after two runs one click on the close button would
    // call Toggle twice.
    if (!controlsBound) {
        controlsBound = true;
        if (Engine::Button* close = closeShopButton.Get())
            controls.push_back(close->onClick.Subscribe([this] { Toggle(); }));
        if (Engine::Button* buy = buyButton.Get())
            controls.push_back(buy->onClick.Subscribe([this] { OpenBuyingPanelFromInput(); }));
        if (Engine::Button* sell = sellButton.Get())
            controls.push_back(sell->onClick.Subscribe([this] { OpenSellingPanelFromInput(); }));
        if (Engine::Button* action = buyItemButton.Get())
            controls.push_back(action->onClick.Subscribe([this] { OnActionButtonClickedCb(); }));
    }
}

// Returns the screen to an empty buying tab without animation: selling lists and warning hidden,
// buy rows destroyed, and the blocks that not every shop has switched off. Init relies on this
// state; RefreshSpecificShop afterwards only switches on what the type needs.
void ShopUI::Reset() {
    StopOfficerInteraction();
    isInSellingState = false;
    SetToggles(true);
    // A tab switch leaves the buying blocks faded to 0 and hidden, so they are made active and
    // opaque again here. This comes before the holders below are switched off, since it activates
    // the buy elements without regard to the shop's type.
    for (const auto& element : buyElements) {
        if (UI::UIGroupManager* manager = element.Get()) {
            manager->gameObject().SetActive(true);
            manager->Fade(1.0f, 0.0f, 0.0f);
            manager->InstantShow();
        }
    }
    SetShown(ressourcesItemHolder, true);
    SetShown(buyableHolder, true);
    for (const auto* holder : {&squadronItemHolder, &weaponsItemHolder, &officerItemHolder, &repairItemHolder,
                               &healItemHolder, &auxSystemsItemHolder, &hullItemHolder})
        SetShown(*holder, false);
    ClearBuyContainers();
    for (const auto& element : sellElements) {
        if (UI::UIGroupManager* manager = element.Get()) manager->InstantHide(false, false);
    }
    if (UI::UIGroupManager* warning = warningMessage.Get()) warning->InstantHide(false, false);
    CleanButtonsSequence();
    CleanToggleSequence();
}

// Before the first Init there is no shop and nothing to put back, so the screen is left as the
// layout made it.
void ShopUI::OnDisable() {
    if (shop != nullptr) Reset();
}

// The removal sequences call back into this screen, so they are completed while it is still whole.
// The wired rows and the controls hold callbacks that capture this pointer as well, and clearing
// them disconnects those.
void ShopUI::OnDestroy() {
    CleanButtonsSequence();
    CleanToggleSequence();
    wired.clear();
    controls.clear();
    groupHidden.Reset();
    StopOfficerInteraction();
    if (backRegistered) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    backRegistered = false;
}

void ShopUI::SetToggles(bool _buying) {
    SetShown(buyButtonOn, _buying);
    SetShown(sellButtonOn, !_buying);
}

// Lays the panel out at once instead of on the engine's next pass, so code that runs right after
// it sees the new positions and sizes.
void ShopUI::RebuildLayout() {
    if (Engine::RectTransform* rect = RectOf(shopContainer.Get()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Switches on the icon and the blocks of the shop's type. It relies on Reset having hidden the
// type's blocks before; called twice for different types without it, the blocks of both would stay
// on. An unknown type, or no shop, asserts and gets no icon.
void ShopUI::RefreshSpecificShop() {
    SetShown(shopArmyIcon, false);
    SetShown(shopMercenaryIcon, false);
    SetShown(shopShipyardIcon, false);
    const std::string type = shop != nullptr ? shop->Type() : std::string();
    const PlayerStatus::BattleshipState* ship = Ship();
    // A ship with this system may not repair squadrons. The notice over the repair list tells the
    // player so, and TryBuySquadronRepair refuses the trade on the same test; the two must stay in
    // step.
    const bool scrapper =
        ship != nullptr && ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorScrapper);
    if (type == "ArmyDepot") {
        SetShown(shopArmyIcon, true);
        SetShown(squadronItemHolder, true);
        SetShown(weaponsItemHolder, true);
    } else if (type == "SlavePost") {
        SetShown(shopMercenaryIcon, true);
        SetShown(officerItemHolder, true);
        SetShown(weaponsItemHolder, true);
        SetShown(healItemHolder, true);
    } else if (type == "Mecano") {
        SetShown(shopShipyardIcon, true);
        SetShown(auxSystemsItemHolder, true);
        SetShown(squadronItemHolder, true);
        SetShown(hullItemHolder, true);
        SetShown(repairItemHolder, true);
        SetShown(repairItemHolderNotAlowed, scrapper);
    } else if (type == "SectorEntranceShop") {
        SetShown(shopShipyardIcon, true);
        SetShown(hullItemHolder, true);
        SetShown(repairItemHolder, true);
        SetShown(healItemHolder, true);
        SetShown(repairItemHolderNotAlowed, scrapper);
        SetShown(buyableHolder, false);
    } else {
        Engine::PlatformLog::Assert("Don't know this shop " + type);
    }
    // Records which buying blocks this type leaves switched on. It has to be taken after the
    // branches above. PlayTabSwitch uses it as a filter in both directions, so a block recorded as
    // false is neither faded out on leaving the buying tab nor shown on coming back.
    shouldBuyElementsBeActive.assign(buyElements.size(), false);
    for (std::size_t i = 0; i < buyElements.size(); ++i) {
        const UI::UIGroupManager* element = buyElements[i].Get();
        shouldBuyElementsBeActive[i] = element != nullptr && element->gameObject().ActiveSelf();
    }
    if (Engine::RectTransform* rect = RectOf(shopContainer.Get())) rect->SetSizeDelta(CurrentSizeDelta());
}

// Only "ArmyDepot" changes its width with the tab: two columns for buying, three for selling. The
// other types take three in both tabs, and an unknown type asserts and then takes three as well.
// The answer depends on isInSellingState, so callers set that first.
float ShopUI::CurrentSize() const {
    const std::string type = shop != nullptr ? shop->Type() : std::string();
    if (type == "ArmyDepot") return isInSellingState ? THREE_COL_WIDTH : TWO_COL_WIDTH;
    if (!KnownShop(type)) Engine::PlatformLog::Assert("Don't know this shop " + type);
    return THREE_COL_WIDTH;
}

// Remembers the panel's size from the layout on the first call and uses only its height
// afterwards; the width comes from CurrentSize. Resizing the panel with this result therefore
// changes its width and leaves the height alone.
Engine::Vector2 ShopUI::CurrentSizeDelta() {
    if (!initialSizeDeltaInitialized) {
        if (const Engine::RectTransform* rect = RectOf(shopContainer.Get()))
            initialSizeDelta = rect->SizeDelta();
        initialSizeDeltaInitialized = true;
    }
    return {CurrentSize(), initialSizeDelta.y};
}

// Opens or closes according to the screen's alpha: exactly 0 opens it, anything above closes it. A
// call in the middle of a fade-out, at an alpha of 0.4 say, therefore hides again instead of
// reopening. The callback waits for the group to report that it has hidden, so one passed while
// opening runs when the shop is later closed. There is one place for it, and a newer callback
// replaces a waiting one.
void ShopUI::Toggle(std::function<void()> _callback) {
    UI::UIGroupManager* screen = group.Get();
    if (_callback && screen != nullptr) {
        groupHidden =
            screen->OnGroupHidden.Subscribe([this, callback = std::move(_callback)](UI::UIGroupManager&) {
                groupHidden.Reset();
                callback();
            });
    }
    // The object may have been switched off, and the alpha test and the fade below need it active.
    // The selection is cleared in both directions, so neither opening nor closing leaves a row
    // chosen.
    gameObject().SetActive(true);
    OnShopButtonSelectedCb(nullptr);
    if (Engine::RectTransform* rect = RectOf(shopContainer.Get())) {
        rect->SetSizeDelta(CurrentSizeDelta());
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    if (screen == nullptr) return;
    const bool opening = screen->Alpha() <= 0.0f;
    // The back listener is registered for exactly as long as the shop is open. backRegistered
    // records it, so that Hide, OnDestroy and a closing Toggle do not unregister a listener that
    // is not there.
    if (opening) {
        Root::RootScene::RegisterAndroidBackButtonListener(*this);
        backRegistered = true;
        screen->Show(-1.0f);
    } else {
        StopOfficerInteraction();
        if (backRegistered) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
        backRegistered = false;
        screen->Hide(0.0f);
    }
    if (PlatformOverride::IsConsole()) RefreshUiNavOfBlocks();
    // Elsewhere the keys and the pad find the focus on the first block's first row as the shop
    // opens (Update gives it once the lists show); the pointer finds nothing chosen, so a stray
    // click on the action button buys nothing.
    focusOnOpen = opening && !PlatformOverride::IsConsole() && UI::ActiveInputDevice::Navigating();
}

void ShopUI::Toggle() {
    Toggle(nullptr);
}

// Closes whatever state the fade is in, where Toggle might open. It also drops the callback given
// to Toggle and every other subscriber of OnGroupHidden before hiding starts, so none of them
// hears of this closing. Rows still fading away are finished first.
void ShopUI::Hide() {
    focusOnOpen = false;
    StopOfficerInteraction();
    if (backRegistered) Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    backRegistered = false;
    CleanButtonsSequence();
    groupHidden.Reset();
    if (UI::UIGroupManager* screen = group.Get()) {
        screen->OnGroupHidden.Clear();
        screen->Hide(0.0f);
    }
}

// The info card gets the back key before the shop does. GoBack is called once, if the card is
// shown; the shop closes only if GoBack returned true and the card is then no longer shown, or if
// no card was shown at all.
void ShopUI::BackFromInput() {
    InfoPanels::UnitInfoPopupUI* popup = itemInfoUi.Get();
    if (popup != nullptr && popup->Shown() && !popup->GoBack()) return;
    if (popup != nullptr && popup->Shown()) return;
    Toggle();
}

// Sets up the watch over the crew's figures, and is run again after an officer is bought or sold,
// as the crew has changed. Assigning the new watch replaces the old one. Without a bridge nothing
// changes.
void ShopUI::RefreshOfficerInteraction() {
    ISystemViewBridge* bridge = SystemViewBridge::Get();
    if (bridge == nullptr) return;
    // The pad moves through the shop's own blocks; the pointer and the finger reach the crew.
    if (PlatformOverride::IsConsole()) {
        bridge->DisableOfficerSelection();
        officerFigures.Reset();
        return;
    }
    bridge->EnableOfficerSelection(false, PlatformOverride::IsMobile());
    officerFigures = bridge->WatchOfficerFigures(
        [this](const std::shared_ptr<PlayerStatus::OfficerState>& _officer,
               const Engine::RectTransform* _figure) { OnOfficerHoveredCb(_officer, _figure); });
}

// The watch ends before the card is handed back, so no further hover can lift the card onto the
// shop again.
void ShopUI::StopOfficerInteraction() {
    officerFigures.Reset();
    RaiseCardOverShop(false);
}

// The remembered parent doubles as the state: while it is set, the card is lent to the shop.
// Asking for the state the card is already in does nothing, so two raises in a row do not record
// the shop itself as the parent to return to.
void ShopUI::RaiseCardOverShop(bool _raised) {
    InfoPanels::UnitInfoPopupUI* popup = itemInfoUi.Get();
    if (popup == nullptr || _raised == (raisedCardParent.Get() != nullptr)) return;
    Engine::GameObject& card = popup->gameObject();
    if (_raised) {
        // Lent to the shop, last over its panel; both fill the same heads-up canvas.
        if (card.Parent() == nullptr) return;
        raisedCardParent = Engine::ObjectHandle<Engine::GameObject>(*card.Parent());
        raisedCardIndex = card.SiblingIndex();
        card.SetParent(&gameObject(), false);
    } else {
        // The index is set after the parent, because it counts among the children of the parent
        // the card has at that moment. Both together put the card back in its old drawing order.
        card.SetParent(raisedCardParent.Get(), false);
        card.SetSiblingIndex(raisedCardIndex);
        raisedCardParent = {};
    }
}

// A null officer means the pointer or finger has left the figure; anything else opens that
// officer's card. While an officer is shown the action button is hidden, so that it cannot trade
// the chosen row under another unit's card.
void ShopUI::OnOfficerHoveredCb(const std::shared_ptr<PlayerStatus::OfficerState>& _officer,
                                const Engine::RectTransform* _figure) {
    InfoPanels::UnitInfoPopupUI* popup = itemInfoUi.Get();
    Engine::Button* action = buyItemButton.Get();
    if (_officer == nullptr) {
        RaiseCardOverShop(false);
        // Handing over the row that is already selected takes the last branch of
        // OnShopButtonSelectedCb, which opens the row's card and brings back the action button
        // without changing the selection.
        if (PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) {
            OnShopButtonSelectedCb(selectedItem.Get());
            return;
        }
        if (popup != nullptr) popup->Hide(-1.0f);
        // Only a chosen row brings the button back; with nothing selected it has nothing to trade.
        if (action != nullptr && selectedItem.Get() != nullptr) action->gameObject().SetActive(true);
        return;
    }
    // Beside the shop's panel, level with the top of its lists (the figure stands under the panel),
    // and over the lists, clear of the header's close button, where the screen has no room beside it.
    const Engine::RectTransform* panel = RectOf(shopBody.Get());
    if (panel == nullptr) panel = RectOf(shopContainer.Get());
    if (popup != nullptr && (panel != nullptr || _figure != nullptr)) {
        RaiseCardOverShop(true);
        popup->ShowBesideWidget(InfoPanels::InfoSubject::Of(_officer), panel != nullptr ? *panel : *_figure);
    }
    if (action != nullptr) action->gameObject().SetActive(false);
    if (PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) SetShown(auxOnlyOneMessage, false);
}

// --- Tabs

void ShopUI::CleanToggleSequence() {
    if (toggleSequence.IsActive()) toggleSequence.Complete();
    toggleSequence = {};
}

void ShopUI::CleanButtonsSequence() {
    // The list is swapped into a local before any sequence is completed. Completing one runs its
    // final callback, which destroys the row and may change the selection, and nothing it does to
    // the member list can then upset this loop.
    std::vector<Engine::SequenceHandle> running;
    running.swap(buttonDisappearanceSequence);
    for (Engine::SequenceHandle& sequence : running) {
        if (sequence.IsActive()) sequence.Complete();
    }
}

// Plays the change of tabs on one timeline. From 0 to TAB_STEP the old blocks fade; at TAB_STEP
// they are hidden, the new ones start to show and the panel starts towards its new width, which it
// reaches at twice TAB_STEP. The target width is worked out now and not when the tween starts, so
// isInSellingState must already name the new tab. A null filter lets all elements through.
void ShopUI::PlayTabSwitch(const std::vector<Engine::ObjectHandle<UI::UIGroupManager>>& _out,
                           const std::vector<bool>* _outFilter,
                           const std::vector<Engine::ObjectHandle<UI::UIGroupManager>>& _in,
                           const std::vector<bool>* _inFilter) {
    CleanToggleSequence();
    toggleSequence = Engine::Tweens::Sequence();
    for (std::size_t i = 0; i < _out.size(); ++i) {
        // An element beyond the end of the filter counts as false and is skipped, so a filter
        // shorter than the list is not read past its end.
        if (_outFilter != nullptr && (i >= _outFilter->size() || !(*_outFilter)[i])) continue;
        // The callbacks run later and hold a copied handle, not a pointer, so an element destroyed
        // in the meantime is skipped.
        Engine::ObjectHandle<UI::UIGroupManager> element = _out[i];
        toggleSequence.InsertCallback(0.0f, [element] {
            if (UI::UIGroupManager* manager = element.Get()) manager->Fade(0.0f, 0.0f, TAB_STEP);
        });
        toggleSequence.InsertCallback(TAB_STEP, [element] {
            if (UI::UIGroupManager* manager = element.Get()) manager->InstantHide(false, false);
        });
    }
    if (Engine::RectTransform* rect = RectOf(shopContainer.Get())) {
        Engine::ObjectHandle<Engine::GameObject> container = shopContainer;
        auto get = [container] {
            Engine::RectTransform* r = RectOf(container.Get());
            return r != nullptr ? r->SizeDelta() : Engine::Vector2{};
        };
        auto set = [container](Engine::Vector2 _size) {
            if (Engine::RectTransform* r = RectOf(container.Get())) r->SetSizeDelta(_size);
        };
        (void)rect;
        toggleSequence.Insert(TAB_STEP, Engine::Tweens::To(get, set, CurrentSizeDelta(), TAB_STEP));
    }
    for (std::size_t i = 0; i < _in.size(); ++i) {
        if (_inFilter != nullptr && (i >= _inFilter->size() || !(*_inFilter)[i])) continue;
        Engine::ObjectHandle<UI::UIGroupManager> element = _in[i];
        toggleSequence.InsertCallback(TAB_STEP, [element] {
            if (UI::UIGroupManager* manager = element.Get()) manager->Show(0.0f, TAB_STEP);
        });
    }
    toggleSequence.AppendInterval(0.0f);
    // The keys and the pad keep a focus across the switch: the new tab's first row takes it once
    // its lists show (the pointer, as on opening, finds nothing chosen).
    if (PlatformOverride::IsConsole() || UI::ActiveInputDevice::Navigating()) {
        Engine::ObjectHandle<ShopUI> self(*this);
        toggleSequence.AppendCallback([self] {
            if (ShopUI* screen = self.Get()) screen->RefreshUiNavOfBlocks();
        });
    }
}

// Called with false it only clears the selection. Otherwise it rebuilds the resale rows on each
// opening, so what was bought on the other tab shows up for sale. The state is set before
// PlayTabSwitch, which takes the width from it.
void ShopUI::OpenSellingPanel(bool _isShown) {
    OnShopButtonSelectedCb(nullptr);
    if (!_isShown) return;
    isInSellingState = true;
    SetToggles(false);
    if (shop != nullptr) shop->RefreshResellingList();
    RefreshResellingContainers();
    PlayTabSwitch(buyElements, &shouldBuyElementsBeActive, sellElements, nullptr);
}

// Builds no rows, unlike its selling counterpart: the buying rows are kept while the selling tab
// is open, and OnItemSellValidated rebuilds them after each sale.
void ShopUI::OpenBuyingPanel(bool _isShown) {
    OnShopButtonSelectedCb(nullptr);
    if (!_isShown) return;
    isInSellingState = false;
    SetToggles(true);
    PlayTabSwitch(sellElements, nullptr, buyElements, &shouldBuyElementsBeActive);
}

// Asking for the tab that is already open does nothing; it would otherwise drop the selection and
// replay the fades. OpenSellingPanelFromInput holds to the same rule.
void ShopUI::OpenBuyingPanelFromInput() {
    if (isInSellingState) OpenBuyingPanel(true);
}

void ShopUI::OpenSellingPanelFromInput() {
    if (!isInSellingState) OpenSellingPanel(true);
}

// --- Forced sale and warning

void ShopUI::RefreshForceSell() {
    const std::array<Engine::UIImage*, 4> titles{
        officerSellItemHolderTitleBackground.Get(), weaponsSellItemHolderTitleBackground.Get(),
        squadronSellItemHolderTitleBackground.Get(), auxSystemsSellItemHolderBackground.Get()};
    // The marker is the first child of each title's background. All four are switched off first,
    // so that at most one is lit afterwards.
    for (Engine::UIImage* title : titles) {
        if (title == nullptr) continue;
        if (Engine::GameObject* marker = title->gameObject().GetChild(0)) marker->SetActive(false);
    }
    const ColorsConfiguration* colors = Colors();
    const PlayerStatus::BattleshipState* ship = Ship();
    const bool overflowing = ship != nullptr && ship->HasOverflowingProp();
    if (overflowing) {
        // Only the first overflowing kind is named, even if several lists are too full; after a
        // sale that settles it, the next run names the next one. The kind's value is the index
        // into titles, so a new BufferedListType needs its title at the same position.
        const std::optional<BufferedListType> kind = ship->GetFirstOverflowingPropType();
        if (kind) {
            // The titles are in the kinds' order: officers, weapons, squadrons, systems.
            if (Engine::UIImage* title = titles[static_cast<std::size_t>(*kind)]) {
                Engine::Color warning =
                    colors != nullptr ? colors->DefaultWarning() : Engine::Color{1, 0.69f, 0.125f, 1};
                warning.a = 0.3f;  // light enough under the title for its 4.5:1
                title->color = warning;
                if (Engine::GameObject* marker = title->gameObject().GetChild(0)) marker->SetActive(true);
            }
        }
        if (Engine::UIText* text = forceSellPanelText.Get())
            text->SetText(i18n::t("velx.shop.forceSell.message", {"ITEMS", OverflowName(kind)}));
        SetShown(forceSellPanel, true);
    } else {
        Engine::Color neutral =
            colors != nullptr ? colors->DefaultNeutral() : Engine::Color{0.54f, 0.58f, 0.65f, 1};
        neutral.a = 0.3f;
        for (Engine::UIImage* title : titles) {
            if (title != nullptr) title->color = neutral;
        }
        SetShown(forceSellPanel, false);
    }
    // Update reads the same flag before it passes on the Back input, so the button and the key are
    // locked together.
    if (Engine::Button* close = closeShopButton.Get()) close->interactable = !overflowing;
}

// Tells the player there is no room for this kind of unit. TryBuy calls it only for the four kinds
// that fill a list, so the default case with its empty name is not reached from there. A running
// tab switch is completed first.
void ShopUI::ShowWarningMessage(const ShopItem& _shopItem) {
    CleanToggleSequence();
    std::string kind;
    switch (_shopItem.Type()) {
        case ShopItemType::Officer:
            kind = i18n::t("velx.outcome.type.Officer");
            break;
        case ShopItemType::Squadron:
            kind = i18n::t("velx.outcome.type.Squadron");
            break;
        case ShopItemType::BattleshipWeapon:
            kind = i18n::t("velx.outcome.type.BattleshipWeapon");
            break;
        case ShopItemType::AuxiliarySystem:
            kind = i18n::t("global.auxiliary.name");
            break;
        default:
            break;
    }
    // The translation may come in any case, so it is lowered before ECapitalize sets the capitals.
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which plain char can give for bytes above 127.
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    kind = Tools::StringExtension::ECapitalize(kind, true);
    UI::UIGroupManager* warning = warningMessage.Get();
    if (Engine::UIText* text = warningMessageText.Get())
        text->SetText(i18n::t("velx.shop.warningmessage", {"ITEM", kind}));
    if (warning == nullptr) return;
    // The group's object may be inactive, and it has to be active for the fade to run. While the
    // warning is up, Update gives it the confirm and back inputs before the shop.
    warning->gameObject().SetActive(true);
    warning->Show(0.0f, WARNING_FADE);
}

// Closing the warning may leave a console without a valid selection, so that is checked once more
// after it.
void ShopUI::HideWarningMessage() {
    CleanToggleSequence();
    if (UI::UIGroupManager* warning = warningMessage.Get()) warning->Hide(0.0f, WARNING_FADE);
    RefreshSelectedItemUINavigation();
}

// --- Selection

void ShopUI::ShowInfoOf(ShopItemUI& _button) {
    InfoPanels::UnitInfoPopupUI* popup = itemInfoUi.Get();
    InfoPanels::InfoSubject subject = _button.InfoObject();
    const ShopItem* item = _button.Item();
    // The proxy lives in a member so that it outlasts this call while the card may show it. The
    // one from the previous row is released first.
    shownProxy.reset();
    // A wrecked squadron is shown through a proxy built from its definition, which replaces the
    // subject the button itself would give.
    if (item != nullptr && item->Type() == ShopItemType::Squadron && _button.IsWreckedOrDamaged()) {
        if (const auto* squadron = dynamic_cast<const ISquadron*>(item->Item())) {
            auto proxy = std::make_shared<ProxyISquadron>(squadron->GetDefinition(), true);
            subject = InfoPanels::InfoSubject::Of(proxy);
            shownProxy = proxy;
        }
    }
    // Beside the row it describes, clear of the shop's panel where the screen has room for it.
    const Engine::RectTransform* from = RectOf(&_button.gameObject());
    if (popup != nullptr && !subject.IsNull() && from != nullptr) {
        popup->ShowBesideWidget(subject, *from, RectOf(shopContainer.Get()));
    }
}

void ShopUI::OnShopButtonHoveredCb(ShopItemUI* _button) {
    if (_button != nullptr) ShowInfoOf(*_button);
}

// Handles three cases: a different row is chosen, the choice is cleared with null, or the chosen
// row is chosen again. The first two update the selection, the action button and its caption; the
// third only reopens the card and brings back the action button, which hovering over an officer
// may have hidden. Calling it with null when nothing is chosen does nothing.
void ShopUI::OnShopButtonSelectedCb(ShopItemUI* _button) {
    InfoPanels::UnitInfoPopupUI* popup = itemInfoUi.Get();
    if (_button != selectedItem.Get()) {
        if (ShopItemUI* previous = selectedItem.Get()) {
            previous->SetSelected(false);
            // Kept for RefreshSelectedItemUINavigation: on consoles a traded row is deselected
            // before it is destroyed, and this handle is then the only link to it.
            previouslyNotNullSelectedItem = selectedItem;
        }
        selectedItem = _button != nullptr ? Engine::ObjectHandle<ShopItemUI>(*_button)
                                          : Engine::ObjectHandle<ShopItemUI>();
        if (_button != nullptr) {
            _button->SetSelected(true);
            ShopItem* item = _button->Item();
            ShowInfoOf(*_button);
            if (Engine::Button* action = buyItemButton.Get()) {
                action->gameObject().SetActive(true);
                action->interactable = _button->IsActive();
                if (Engine::UIText* caption = buyItemButtonText.Get())
                    caption->SetText(_button->ActionText());
            }
            // Handheld screens say beside the action button why a system cannot be bought. The
            // message needs both conditions: the type does not stack and the ship already has one.
            // A stacking type that the ship owns, or a type that does not stack and is not yet
            // owned, shows none.
            if (PlatformOverride::IsMobile() || PlatformOverride::IsConsole()) {
                const PlayerStatus::BattleshipState* ship = Ship();
                bool onlyOne = false;
                if (item != nullptr && item->Type() == ShopItemType::AuxiliarySystem && ship != nullptr) {
                    if (const auto* system =
                            dynamic_cast<const PlayerStatus::IAuxiliarySystem*>(item->Item()))
                        onlyOne = !PlayerStatus::AuxiliarySystemTypeExtension::CanStack(system->Type()) &&
                                  ship->HasAuxiliarySystemType(system->Type());
                }
                SetShown(auxOnlyOneMessage, onlyOne);
            }
        } else {
            if (popup != nullptr) popup->Hide(-1.0f);
            // Nothing chosen: the action button stands blank and off, as the shop opens, rather
            // than keep the verb of a row of the other tab.
            if (Engine::Button* action = buyItemButton.Get()) action->interactable = false;
            if (Engine::UIText* caption = buyItemButtonText.Get()) caption->SetText(std::string());
        }
    } else if (_button != nullptr) {
        ShowInfoOf(*_button);
        if (Engine::Button* action = buyItemButton.Get()) action->gameObject().SetActive(true);
    }
}

// On consoles leaving a row also gives up the selection. Elsewhere only the card closes and the
// row stays chosen, so the pointer can travel from the row to the action button and still trade
// it.
void ShopUI::OnShopButtonExitedCb(ShopItemUI*) {
    if (PlatformOverride::IsConsole()) {
        OnShopButtonSelectedCb(nullptr);
        return;
    }
    if (InfoPanels::UnitInfoPopupUI* popup = itemInfoUi.Get()) popup->Hide(-1.0f);
}

void ShopUI::RefreshSelectedItemUINavigation() {
    // Outside consoles the pointer or the arrows pick the next button themselves.
    if (!PlatformOverride::IsConsole()) return;
    // Trading a row on a console clears the selection through OnShopButtonExitedCb, so the row
    // chosen before stands in for it here.
    ShopItemUI* candidate =
        selectedItem.Get() != nullptr ? selectedItem.Get() : previouslyNotNullSelectedItem.Get();
    // The selection moves only if the candidate row has been marked as destroyed. RemoveButton
    // therefore sets that mark before it calls this method.
    if (candidate == nullptr || !candidate->WasDestroyCalled()) return;
    // The removed button hands the selection to its neighbour in the same list.
    const std::vector<ShopItemUI*> buttons = NavigableButtons();
    // Takes the first button of the open tab, in the order NavigableButtons lists them; with none
    // left the selection is cleared.
    OnShopButtonSelectedCb(buttons.empty() ? nullptr : buttons.front());
}

// The order of the holders below, and of the rows within each, is the order in which MoveSelection
// steps. Holders switched off themselves or through a parent are passed over, so blocks the shop's
// type lacks cannot take the focus.
std::vector<ShopItemUI*> ShopUI::NavigableButtons() const {
    std::vector<ShopItemUI*> buttons;
    auto add = [&buttons](const Engine::ObjectHandle<Engine::GameObject>& _holder) {
        Engine::GameObject* holder = _holder.Get();
        if (holder == nullptr || !holder->ActiveInHierarchy()) return;
        for (ShopItemUI* button : ButtonsUnder(holder)) buttons.push_back(button);
    };
    if (isInSellingState) {
        for (const auto* holder : {&squadronSellItemHolder, &weaponsSellItemHolder, &officerSellItemHolder,
                                   &auxSystemsSellItemHolder})
            add(*holder);
    } else {
        for (const auto* holder :
             {&ressourcesItemHolder, &hullItemHolder, &squadronItemHolder, &weaponsItemHolder,
              &officerItemHolder, &auxSystemsItemHolder, &repairItemHolderList, &healItemHolder})
            add(*holder);
    }
    return buttons;
}

// Steps through the rows of the open tab as one ring that runs across its lists. With nothing
// chosen, a step forward starts at the first row and a step back at the last.
void ShopUI::MoveSelection(int _step) {
    const std::vector<ShopItemUI*> buttons = NavigableButtons();
    if (buttons.empty()) return;
    const auto at = std::find(buttons.begin(), buttons.end(), selectedItem.Get());
    std::size_t index = 0;
    if (at != buttons.end()) {
        const int count = static_cast<int>(buttons.size());
        // Adding the count before the modulo keeps the value from going negative. With five rows,
        // a step of -1 from row 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from row 4 gives (4 +
        // 1 + 5) % 5 = 0. This holds for steps back of up to one full round.
        index = static_cast<std::size_t>((static_cast<int>(at - buttons.begin()) + _step + count) % count);
    } else if (_step < 0) {
        index = buttons.size() - 1;
    }
    // A row of a scrolled list comes into view before its card opens beside it.
    buttons[index]->ScrollIntoView();
    OnShopButtonSelectedCb(buttons[index]);
}

// Settles the focus wanted on opening, then reads input. The input part is one chain of else
// branches, so a frame performs at most one action, and an earlier branch wins when several inputs
// arrive together.
void ShopUI::Update() {
    if (focusOnOpen && IsShown()) {
        if (selectedItem.Get() == nullptr) RefreshUiNavOfBlocks();
        // Tried until the screen has faded in: a shop with nothing to pick stays without focus.
        UI::UIGroupManager* screen = group.Get();
        if (selectedItem.Get() != nullptr || screen == nullptr || screen->Alpha() >= 1.0f)
            focusOnOpen = false;
    }
    // Keys are ignored while the shop is hidden or fading out, while input is disabled, and while
    // the menu is open.
    if (!IsShown() || !UI::InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
    using Engine::Input;
    using Engine::KeyCode;
    using UI::InputManager;
    // The hangar-full warning takes the confirm and the back first.
    if (const UI::UIGroupManager* warning = warningMessage.Get();
        warning != nullptr && !warning->IsHiddenOrHidding()) {
        // Either key only closes the warning. The return below keeps the same press from reaching
        // the shop, where it would buy the row again or close the screen.
        if (InputManager::Pressed("Validate") || InputManager::Pressed("Back")) HideWarningMessage();
        return;
    }
    if (Input::GetKeyDown(KeyCode::DownArrow) || InputManager::Pressed("DPadDown") ||
        InputManager::Pressed("LStickDown"))
        MoveSelection(1);
    else if (Input::GetKeyDown(KeyCode::UpArrow) || InputManager::Pressed("DPadUp") ||
             InputManager::Pressed("LStickUp"))
        MoveSelection(-1);
    else if (InputManager::Pressed("DPadRight") || InputManager::Pressed("LStickRight") ||
             InputManager::Pressed("RStickRight"))
        OnBlockRightFromInput();
    else if (InputManager::Pressed("DPadLeft") || InputManager::Pressed("LStickLeft") ||
             InputManager::Pressed("RStickLeft"))
        OnBlockLeftFromInput();
    else if (InputManager::Pressed("RStickUp"))
        OnBlockUpFromInput();
    else if (InputManager::Pressed("RStickDown"))
        OnBlockDownFromInput();
    else if (InputManager::Pressed("LeftShoulder1"))
        OpenBuyingPanelFromInput();
    else if (InputManager::Pressed("RightShoulder1"))
        OpenSellingPanelFromInput();
    else if (InputManager::Pressed("Validate"))
        OnActionButtonClickedCb();
    else if (InputManager::Pressed("Back")) {
        // The close button is not interactable during a forced sale, and Back is then ignored too.
        // A layout without a close button leaves Back working.
        if (const Engine::Button* close = closeShopButton.Get(); close == nullptr || close->interactable)
            BackFromInput();
    }
}

// Trades the chosen row: a resale row is sold, a heal or repair row goes to OnItemRepairValidated
// and any other is bought. With nothing chosen it does nothing.
void ShopUI::OnActionButtonClickedCb() {
    ShopItemUI* button = selectedItem.Get();
    if (button == nullptr) return;
    if (button->IsForResale()) {
        OnItemSellValidated(*button);
        return;
    }
    // Checks for missing scrap before the trade spends any. With 100 scrap and a price of 80 the
    // player can pay; asked afterwards, with 20 left, the check would light up the scrap counter
    // after a good purchase.
    OnShopButtonClickedCb(*button);
    const ShopItem* item = button->Item();
    if (item != nullptr &&
        (item->Type() == ShopItemType::OfficerHeal || item->Type() == ShopItemType::SquadronRepair))
        OnItemRepairValidated(*button);
    else
        OnItemBuyValidated(*button);
}

// --- Lists

void ShopUI::ClearBuyContainers() {
    for (const auto* holder :
         {&ressourcesItemHolder, &squadronItemHolder, &weaponsItemHolder, &officerItemHolder,
          &auxSystemsItemHolder, &repairItemHolderList, &healItemHolder, &hullItemHolder})
        DestroyButtons(holder->Get());
    // Runs after the rows are marked above, since the mark is what it looks for. Erasing an entry
    // also destroys its subscriptions. Entries of resale rows that are still in use stay.
    std::erase_if(wired, [](const Wired& _w) {
        const ShopItemUI* button = _w.button.Get();
        return button == nullptr || button->WasDestroyCalled();
    });
}

// Creates a row under the holder, gives it its item and connects its input. It returns null if the
// template is empty, the holder is missing or the template yields nothing; callers that count rows
// must test for that.
ShopItemUI* ShopUI::MakeButton(const ButtonTemplate& _template, Engine::GameObject* _holder,
                               std::shared_ptr<ShopItem> _item, Wiring _wiring, bool _forResale) {
    if (!_template || _holder == nullptr) return nullptr;
    ShopItemUI* button = _template(*_holder);
    if (button == nullptr) return nullptr;
    // Set before the item is attached, so the button already knows it is a resale row when it
    // receives its item.
    button->SetIsForResale(_forResale);
    button->AttachTo(std::move(_item), false);
    Wire(*button, _wiring);
    return button;
}

// Builds the rows of the buying tab from the shop's entries. It does not remove old rows, so
// ClearBuyContainers has to run first, as it does in Init through Reset and in
// OnItemSellValidated; otherwise the entries would appear twice.
void ShopUI::RefreshItemList() {
    // Both notices start switched on and the two generators below switch them off if they make a
    // row. A shop without a heal or repair entry runs no generator, and its notice stays.
    SetShown(repairItemHolderEmpty, true);
    SetShown(healItemHolderEmpty, true);
    repairItem.reset();
    healItem.reset();
    if (shop == nullptr) return;
    Engine::GameObject* holder = ressourcesItemHolder.Get();
    for (const std::shared_ptr<ShopItem>& item : shop->ShopItems()) {
        if (item == nullptr) continue;
        switch (item->Type()) {
            case ShopItemType::Fuel:
            case ShopItemType::Commandos:
                holder = ressourcesItemHolder.Get();
                break;
            case ShopItemType::BattleshipRepair:
                holder = hullItemHolder.Get();
                break;
            case ShopItemType::SquadronRepair:
                holder = repairItemHolderList.Get();
                break;
            case ShopItemType::OfficerHeal:
                holder = healItemHolder.Get();
                break;
            case ShopItemType::Officer:
                holder = officerItemHolder.Get();
                break;
            case ShopItemType::Squadron:
                holder = squadronItemHolder.Get();
                break;
            case ShopItemType::BattleshipWeapon:
                holder = weaponsItemHolder.Get();
                break;
            case ShopItemType::AuxiliarySystem:
                holder = auxSystemsItemHolder.Get();
                break;
            default:
                Engine::PlatformLog::Assert("Unknown shopItem type " + ShopItemTypes::Name(item->Type()));
                break;
        }
        // A sold-out unit gets no row, just as OnItemBuyValidated removes the row of one that
        // sells out. An entry that is not tied to a unit keeps its row at a stock of 0.
        if (item->IsUnitRelated() && item->Stock() <= 0) continue;
        // The shop has one entry for healing and one for repairs, each with a single stock for all
        // units. It gets no row itself: it is kept in a member as the common counter, and the
        // generator makes a row for each unit that needs the service.
        if (item->Type() == ShopItemType::OfficerHeal) {
            healItem = item;
            GenerateOfficerHealButtons(item);
        } else if (item->Type() == ShopItemType::SquadronRepair) {
            repairItem = item;
            GenerateSquadronRepairButtons(item);
        } else {
            MakeButton(shopItemPrefab, holder, item, Wiring::Buy);
        }
    }
    RebuildLayout();
}

// Makes one row per wrecked squadron, each with an item of its own so that it can show that unit
// and its price. The items all carry the common stock: with a stock of 2 and three wrecks there
// are three rows at 2, and once a repair leaves 1, UpdateHealAndRepairButtons writes 1 into the
// others.
void ShopUI::GenerateSquadronRepairButtons(const std::shared_ptr<ShopItem>& _squadronRepairItem) {
    if (_squadronRepairItem == nullptr) return;
    if (Engine::UIText* count = repairCount.Get()) count->SetText(_squadronRepairItem->SubInfo());
    DestroyButtons(repairItemHolderList.Get());
    const PlayerStatus::BattleshipState* ship = Ship();
    const PlayerStatus::PlayerState* player = Player();
    int made = 0;
    if (ship != nullptr) {
        for (const std::shared_ptr<PlayerStatus::SquadronState>& squadron : ship->Squadrons()) {
            if (squadron == nullptr || !squadron->Wrecked()) continue;
            auto item = std::make_shared<ShopItem>(squadron, ShopItemType::SquadronRepair, 1);
            item->SetOwningShop(_squadronRepairItem->OwningShop(), _squadronRepairItem->OwningShop());
            item->SetStock(_squadronRepairItem->Stock());
            ShopItemUI* button =
                MakeButton(repairHealShopItemPrefab, repairItemHolderList.Get(), item, Wiring::RepairHeal);
            if (button == nullptr) continue;
            ++made;
            // Without a player, with too little scrap or with no stock left the row is shown but
            // cannot be clicked. The price asked is that of the row's own item.
            if (auto* clickable = button->gameObject().GetComponent<Engine::Button>())
                clickable->interactable = player != nullptr && player->CanPayScrap(item->Price()) &&
                                          _squadronRepairItem->Stock() > 0;
        }
    }
    // Counts the rows really made, so the notice also shows if wrecks exist but the template or
    // the holder is missing.
    SetShown(repairItemHolderEmpty, made == 0);
}

// The counterpart of the repair rows for damaged officers. Here the price tested is that of the
// common entry, which is also the item TryHealOfficer buys from; a row's own item serves to show
// the officer and the stock.
void ShopUI::GenerateOfficerHealButtons(const std::shared_ptr<ShopItem>& _officerHealItem) {
    if (_officerHealItem == nullptr) return;
    if (Engine::UIText* count = healCount.Get()) count->SetText(_officerHealItem->SubInfo());
    DestroyButtons(healItemHolder.Get());
    const PlayerStatus::BattleshipState* ship = Ship();
    const PlayerStatus::PlayerState* player = Player();
    int made = 0;
    if (ship != nullptr) {
        for (const std::shared_ptr<PlayerStatus::OfficerState>& officer : ship->Officers()) {
            if (officer == nullptr || !officer->Damaged()) continue;
            auto item = std::make_shared<ShopItem>(officer, ShopItemType::OfficerHeal, 1);
            item->SetOwningShop(_officerHealItem->OwningShop(), _officerHealItem->OwningShop());
            item->SetStock(_officerHealItem->Stock());
            ShopItemUI* button =
                MakeButton(repairHealShopItemPrefab, healItemHolder.Get(), item, Wiring::RepairHeal);
            if (button == nullptr) continue;
            ++made;
            if (auto* clickable = button->gameObject().GetComponent<Engine::Button>())
                clickable->interactable = player != nullptr &&
                                          player->CanPayScrap(_officerHealItem->Price()) &&
                                          _officerHealItem->Stock() > 0;
        }
    }
    SetShown(healItemHolderEmpty, made == 0);
}

// Clears and rebuilds the selling lists from the shop's resale list, which OpenSellingPanel
// refreshes just before.
void ShopUI::RefreshResellingContainers() {
    for (const auto* holder :
         {&squadronSellItemHolder, &weaponsSellItemHolder, &officerSellItemHolder, &auxSystemsSellItemHolder})
        DestroyButtons(holder->Get());
    if (shop == nullptr) return;
    Engine::GameObject* holder = squadronSellItemHolder.Get();
    for (const std::shared_ptr<ShopItem>& item : shop->ResalableShopItems()) {
        if (item == nullptr) continue;
        switch (item->Type()) {
            case ShopItemType::Officer:
                holder = officerSellItemHolder.Get();
                break;
            case ShopItemType::Squadron:
                holder = squadronSellItemHolder.Get();
                break;
            case ShopItemType::BattleshipWeapon:
                holder = weaponsSellItemHolder.Get();
                break;
            case ShopItemType::AuxiliarySystem:
                holder = auxSystemsSellItemHolder.Get();
                break;
            default:
                Engine::PlatformLog::Assert("this can't be sell " + ShopItemTypes::Name(item->Type()));
                break;
        }
        item->SetOwningShop(shop.get(), item->OwningShop());
        MakeButton(sellShopItemPrefab, holder, item, Wiring::Resale, true);
    }
    // Has to follow both the clearing and the building: the height comes from the children that
    // are active now, with old rows already switched off and new ones in place.
    for (const auto* list :
         {&squadronSellItemHolder, &weaponsSellItemHolder, &officerSellItemHolder, &auxSystemsSellItemHolder})
        FitScrolledRows(list->Get());
    RebuildLayout();
}

// --- Input wiring

void ShopUI::Wire(ShopItemUI& _button, Wiring _wiring) {
    Wired entry;
    entry.button = Engine::ObjectHandle<ShopItemUI>(_button);
    ShopItemUI* button = &_button;
    const bool handheld = PlatformOverride::IsMobile() || PlatformOverride::IsConsole();
    auto select = [this](UI::ListItemButtonUI& _b) {
        OnShopButtonSelectedCb(dynamic_cast<ShopItemUI*>(&_b));
    };
    // One handler serves the three kinds of row, and the wiring given by the list's builder
    // decides which trade runs. Only the handheld branch below connects it.
    auto trade = [this, _wiring](UI::ListItemButtonUI& _b) {
        auto* shopButton = dynamic_cast<ShopItemUI*>(&_b);
        if (shopButton == nullptr) return;
        if (_wiring == Wiring::Buy) OnItemBuyValidated(*shopButton);
        if (_wiring == Wiring::RepairHeal) OnItemRepairValidated(*shopButton);
        if (_wiring == Wiring::Resale) OnItemSellValidated(*shopButton);
    };
    if (handheld) {
        entry.subscriptions.push_back(button->OnPointerClicked.Subscribe(select));
        entry.subscriptions.push_back(button->OnLongPressStarted.Subscribe(select));
        entry.subscriptions.push_back(button->OnLongPressEnded.Subscribe(trade));
    } else {
        // The pointer resting on an item shows what it is; only a click chooses it.
        entry.subscriptions.push_back(button->OnPointerEntered.Subscribe(
            [this](UI::ListItemButtonUI& _b) { OnShopButtonHoveredCb(dynamic_cast<ShopItemUI*>(&_b)); }));
        entry.subscriptions.push_back(button->OnPointerExited.Subscribe(
            [this](UI::ListItemButtonUI& _b) { OnShopButtonExitedCb(dynamic_cast<ShopItemUI*>(&_b)); }));
        // The click handler warns about missing scrap, which has no meaning for a resale row, as
        // selling costs nothing.
        if (_wiring != Wiring::Resale) {
            entry.subscriptions.push_back(
                button->OnPointerClicked.Subscribe([this](UI::ListItemButtonUI& _b) {
                    if (auto* shopButton = dynamic_cast<ShopItemUI*>(&_b)) OnShopButtonClickedCb(*shopButton);
                }));
        }
        // A click only chooses the item (a stray one spends nothing): the action button, or the
        // validate key, trades what is chosen.
        if (auto* clickable = button->gameObject().GetComponent<Engine::Button>()) {
            Engine::ObjectHandle<ShopItemUI> handle(_button);
            entry.subscriptions.push_back(clickable->onClick.Subscribe([handle, select] {
                if (ShopItemUI* b = handle.Get()) select(*b);
            }));
        }
    }
    // The entry owns the subscriptions. They last until UnregisterShopItemUI clears them or the
    // entry is erased from this list.
    wired.push_back(std::move(entry));
}

// Cuts a row off from input while it is still visible, so that it cannot be traded again while it
// fades. Only the subscriptions go; the entry stays until ClearBuyContainers finds its button gone
// or marked.
void ShopUI::UnregisterShopItemUI(ShopItemUI& _button) {
    for (Wired& entry : wired) {
        if (entry.button.Get() == &_button) entry.subscriptions.clear();
    }
}

// --- Trades

void ShopUI::OnShopButtonClickedCb(ShopItemUI& _button) {
    const ShopItem* item = _button.Item();
    const PlayerStatus::PlayerState* player = Player();
    if (item == nullptr || player == nullptr || player->CanPayScrap(item->Price())) return;
    if (Fight::ResourcesUI* resources = resourcesUI.Get()) {
        const ColorsConfiguration* colors = Colors();
        resources->GlowResource(Fight::ResourceType::Scrap, colors != nullptr
                                                                ? colors->WarningColor()
                                                                : Engine::Color{1, 0.69f, 0.125f, 1});
    }
}

// Asks first whether the unit's list has room; if not, the warning opens and no purchase is tried.
// The result of the purchase is not passed on, since OnItemBuyValidated reads the outcome from the
// item's stock.
void ShopUI::TryBuy(ShopItem& _buyable) {
    const PlayerStatus::BattleshipState* ship = Ship();
    if (const std::optional<BufferedListType> kind = ListKindOf(_buyable.Type());
        kind && ship != nullptr && ship->PropWillOverFLow(*kind)) {
        ShowWarningMessage(_buyable);
        return;
    }
    (void)_buyable.TryBuy();
}

void ShopUI::OnItemBuyValidated(ShopItemUI& _button) {
    // The shared pointer keeps the item alive to the end of this method, whatever happens to the
    // button that held it.
    std::shared_ptr<ShopItem> item = _button.ItemShared();
    if (item == nullptr) return;
    TryBuy(*item);
    _button.UpdateButtonAppearance();
    // Only a unit entry that has sold out loses its row. An entry with stock left, or one such as
    // fuel, stays, and the action button is set again because the purchase may have used up the
    // scrap or the stock it needs.
    if (item->IsDepleted() && item->IsUnitRelated()) {
        UnregisterShopItemUI(_button);
        OnShopButtonExitedCb(&_button);
        RemoveButton(_button, PURCHASE_REMOVE_DELAY);
        // Owning one more system can rule out other entries of a type that does not stack, so the
        // remaining rows are redrawn.
        if (item->Type() == ShopItemType::AuxiliarySystem) RefreshAllButtonAppearances();
        if (item->Type() == ShopItemType::Officer) RefreshOfficerInteraction();
    } else if (Engine::Button* action = buyItemButton.Get()) {
        action->interactable = _button.IsActive();
    }
    GameState::ScheduleSave();
}

// After a sale the ship has room or a system less, so the rows that depend on its systems and the
// forced-sale lock are brought up to date. A refused sale changes nothing and returns false.
bool ShopUI::TrySellItem(ShopItem& _item) {
    if (!_item.TrySell()) return false;
    if (_item.Type() == ShopItemType::AuxiliarySystem) RefreshAllButtonAppearances();
    RefreshForceSell();
    return true;
}

void ShopUI::OnItemSellValidated(ShopItemUI& _button) {
    std::shared_ptr<ShopItem> item = _button.ItemShared();
    if (item == nullptr || !TrySellItem(*item)) return;
    UnregisterShopItemUI(_button);
    OnShopButtonExitedCb(&_button);
    RemoveButton(_button, 0.0f);
    // The buying lists are rebuilt although the selling tab is open, because a sale can change
    // them: a wrecked squadron that has just been sold must no longer have a repair row.
    ClearBuyContainers();
    RefreshItemList();
    if (item->Type() == ShopItemType::Officer) RefreshOfficerInteraction();
    GameState::ScheduleSave();
}

// Finds the unit behind the row and lets the matching Try method do the trade. If that refuses,
// the method returns before the counter or the row is touched.
void ShopUI::OnItemRepairValidated(ShopItemUI& _button) {
    std::shared_ptr<ShopItem> item = _button.ItemShared();
    if (item == nullptr) return;
    Engine::UIText* counter = nullptr;
    if (item->Type() == ShopItemType::SquadronRepair) {
        // Item() gives a const view, but the repair changes the unit, hence the const_cast. The
        // dynamic_cast then gives null if the item does not hold a squadron of the player's, and
        // the trade is dropped.
        auto* squadron =
            dynamic_cast<PlayerStatus::SquadronState*>(const_cast<IBattleshipProp*>(item->Item()));
        if (squadron == nullptr || repairItem == nullptr ||
            !TryBuySquadronRepair(*squadron, *item, *repairItem))
            return;
        counter = repairCount.Get();
    } else if (item->Type() == ShopItemType::OfficerHeal) {
        auto* officer = dynamic_cast<PlayerStatus::OfficerState*>(const_cast<IBattleshipProp*>(item->Item()));
        if (officer == nullptr || healItem == nullptr || !TryHealOfficer(*officer, *healItem)) return;
        counter = healCount.Get();
    } else {
        return;
    }
    // One stock used: a "-1" rises from the counter.
    if (counter != nullptr)
        UI::GaugeFeedback::CreateGaugeFeedback("-1", counter->gameObject(), UI::FeedbackColorType::Neutral);
    UnregisterShopItemUI(_button);
    OnShopButtonExitedCb(&_button);
    RemoveButton(_button, 0.0f);
}

// Buys through the row's own item and copies the stock that is left to the common entry, so that
// rows built later start from the right number. A squadron that is no longer wrecked is refused
// before any scrap is spent.
bool ShopUI::TryBuySquadronRepair(PlayerStatus::SquadronState& _squadron, ShopItem& _squadronButton,
                                  ShopItem& _squadronRepair) {
    const PlayerStatus::BattleshipState* ship = Ship();
    if (ship != nullptr && ship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorScrapper))
        return false;
    if (!_squadron.Wrecked() || !_squadronButton.TryBuy(&_squadron)) return false;
    // Passes the new stock to the other rows and returns how many remain besides this one. It must
    // run before RemoveButton, as the count expects this row still to be listed.
    const int left =
        UpdateHealAndRepairButtons(repairItemHolderList.Get(), _squadronButton, repairCount.Get());
    _squadronRepair.SetStock(_squadronButton.Stock());
    SetShown(repairItemHolderEmpty, left == 0);
    GameState::ScheduleSave();
    return true;
}

// Buys from the common entry directly, so no stock has to be copied back, unlike a squadron
// repair. The rows then take over its stock.
bool ShopUI::TryHealOfficer(PlayerStatus::OfficerState& _officer, ShopItem& _officerHeal) {
    if (!_officerHeal.TryBuy(&_officer)) return false;
    const int left = UpdateHealAndRepairButtons(healItemHolder.Get(), _officerHeal, healCount.Get());
    SetShown(healItemHolderEmpty, left == 0);
    GameState::ScheduleSave();
    return true;
}

int ShopUI::UpdateHealAndRepairButtons(Engine::GameObject* _holder, const ShopItem& _shopItem,
                                       Engine::UIText* _stockText) {
    if (_stockText != nullptr) _stockText->SetText(_shopItem.SubInfo());
    const std::vector<ShopItemUI*> buttons = ButtonsUnder(_holder);
    for (ShopItemUI* button : buttons) {
        // The entry that was just bought from holds the right stock already and is skipped. For
        // heals it belongs to none of the rows, so each row's item is updated.
        if (ShopItem* item = button->Item(); item != nullptr && item != &_shopItem)
            item->SetStock(_shopItem.Stock());
        button->UpdateButtonAppearance();
    }
    // The traded row is still among the buttons, as it is marked as destroyed only when its fade
    // ends, so it is subtracted: three rows listed means 2 are left. At 0 the callers show the
    // notice for an empty list.
    return static_cast<int>(buttons.size()) - 1;
}

// Takes a row away in steps: a wait of the given delay, a fade to transparent, a shrink to no
// height so the rows below can move up, then destruction. Meanwhile the button stays a child of
// its list without the destroy mark. The tweens hold handles, since DestroyButtons may remove the
// row before they end.
void ShopUI::RemoveButton(ShopItemUI& _button, float _delay) {
    Engine::ObjectHandle<ShopItemUI> handle(_button);
    Engine::GameObject& object = _button.gameObject();
    // The alpha of a CanvasGroup covers the row with all its children; the group is added if the
    // template has none.
    auto* fade = object.GetComponent<Engine::CanvasGroup>();
    if (fade == nullptr) fade = &object.AddComponent<Engine::CanvasGroup>();
    Engine::ObjectHandle<Engine::CanvasGroup> fadeHandle(*fade);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.AppendInterval(_delay);
    sequence.Append(Engine::Tweens::To(
        [fadeHandle] { return fadeHandle.Get() != nullptr ? fadeHandle.Get()->alpha : 0.0f; },
        [fadeHandle](float _a) {
            if (Engine::CanvasGroup* g = fadeHandle.Get()) g->alpha = _a;
        },
        0.0f, REMOVE_STEP));
    sequence.Append(Engine::Tweens::To(
        [handle] {
            Engine::RectTransform* rect =
                handle.Get() != nullptr ? RectOf(&handle.Get()->gameObject()) : nullptr;
            return rect != nullptr ? rect->SizeDelta().y : 0.0f;
        },
        [this, handle](float _h) {
            Engine::RectTransform* rect =
                handle.Get() != nullptr ? RectOf(&handle.Get()->gameObject()) : nullptr;
            if (rect != nullptr) rect->SetSizeDelta({rect->SizeDelta().x, _h});
            RebuildLayout();
        },
        0.0f, REMOVE_STEP));
    // The order matters: the mark comes before the navigation call, which moves the selection only
    // off a marked row, and the object is switched off before the layout is rebuilt so that it no
    // longer takes up a cell. If the row is already gone, only the cursor is reset.
    sequence.AppendCallback([this, handle] {
        UI::CursorFeedback::ResetAll();
        ShopItemUI* button = handle.Get();
        if (button == nullptr) return;
        button->DestroyCalled();
        button->gameObject().SetActive(false);
        Engine::EngineObject::Destroy(button->gameObject());
        // The sell tab's grids place their cells whatever a row's height: the rows below close
        // up once the removed row is out of the layout.
        RebuildLayout();
        RefreshSelectedItemUINavigation();
    });
    // Kept so that CleanButtonsSequence can complete it when the shop closes or is destroyed.
    // Finished sequences also stay in the list until then, which is why that method tests whether
    // each is active.
    buttonDisappearanceSequence.push_back(sequence);
}

// Covers the same eight buying holders as ClearBuyContainers, so a new list has to be added to
// both. Resale rows are not redrawn here.
void ShopUI::RefreshAllButtonAppearances() {
    for (const auto* holder :
         {&ressourcesItemHolder, &squadronItemHolder, &weaponsItemHolder, &officerItemHolder,
          &auxSystemsItemHolder, &repairItemHolderList, &healItemHolder, &hullItemHolder})
        RefreshChildButtonAppearances(holder->Get());
}

void ShopUI::RefreshChildButtonAppearances(Engine::GameObject* _holder) {
    for (ShopItemUI* button : ButtonsUnder(_holder)) button->UpdateButtonAppearance();
}

}  // namespace Velmora::Exploration
