// The system view's operations around the screens of a point of interest: the action buttons
// (forge, expedition or shop), the shop and its status, and the drop of what overflows.

#include "6_screens/exploration/view/SystemViewController.h"

#include "6_screens/exploration/view/ISystemViewHost.h"
#include "6_screens/exploration/view/ItemSelectionPanel.h"
#include "6_screens/exploration/view/ShopItemUI.h"
#include "6_screens/exploration/view/ShopUI.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"

#include "1_foundation/definitions/DroppableItem.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/AuxiliarySystemsList.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/BufferedListType.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/navigation/view/ExpeditionInfo.h"

namespace Velmora::Exploration {

namespace {

// Null covers both a missing navigation context and a context without a current point, so callers
// need one test.
Navigation::POI* PoiHere() {
    return Navigation::NavigationContext::HasContext() ? Navigation::NavigationContext::Get().CurrentPOI()
                                                       : nullptr;
}

// The pointer carries no ownership. It is meant for use within the calling function, not for
// keeping.
PlayerStatus::BattleshipState* PlayerShip() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

void SetActive(const Engine::ObjectHandle<Engine::GameObject>& _object, bool _active) {
    if (Engine::GameObject* object = _object.Get()) object->SetActive(_active);
}

enum class DropItemKind { Shop, Droppable };

// One entry per unit of the list, in order, each built from its unit alone.
template <class T>
std::vector<std::shared_ptr<UI::IListItem>> CreateItemList(const std::vector<std::shared_ptr<T>>& _props,
                                                           DropItemKind _kind) {
    std::vector<std::shared_ptr<UI::IListItem>> items;
    items.reserve(_props.size());
    for (const std::shared_ptr<T>& element : _props) {
        // The cast pointer shares ownership with the element, so the entry keeps its unit alive
        // while the list is on screen.
        std::shared_ptr<IBattleshipProp> prop = std::dynamic_pointer_cast<IBattleshipProp>(element);
        // A null element fails the cast as well. Either way the entry is reported and skipped, so
        // the result can be shorter than the list passed in.
        if (prop == nullptr) {
            Engine::PlatformLog::Assert("Must use a IBattleshipProp list !");
            continue;
        }
        if (_kind == DropItemKind::Shop)
            items.push_back(std::make_shared<ShopItem>(prop));
        else
            items.push_back(std::make_shared<DroppableItem>(prop));
    }
    return items;
}

}  // namespace

// Hides the three previews first and then shows one at most, so nothing of the previous point
// stays up. A forge wins over an expedition, and an expedition over a shop; PoiCardAction follows
// the same order.
void SystemViewController::RebuildPOIActionsButtons() {
    if (Engine::GameObject* preview = shopPanel.Get() != nullptr ? &shopPanel.Get()->gameObject() : nullptr)
        preview->SetActive(false);
    SetActive(expeditionPanel, false);
    SetActive(omniForgePreview, false);
    Navigation::POI* poi = PoiHere();
    if (poi == nullptr) return;
    if (poi->HasForge()) {
        SetActive(omniForgePreview, true);
    } else if (poi->HasExpedition()) {
        SetActive(expeditionPanel, true);
        if (Navigation::ExpeditionInfo* info = expeditionInfo.Get()) {
            // The panel is filled for this point before its start button is listened to. Assigning
            // the subscription replaces the one kept from an earlier point.
            info->Init(poi);
            expeditionStartClicked = info->OnStartOfficerSelection.Subscribe(
                [this](Navigation::POI*) { StartOfficerSelectionClickCb(); });
        }
    } else if (poi->HasShopFlag()) {
        if (ShopPreviewUI* preview = shopPanel.Get()) {
            preview->gameObject().SetActive(true);
            preview->Init(poi->GetSharedShop());
        }
    }
}

void SystemViewController::StartOfficerSelectionClickCb() {
    ISystemViewHost* host = SystemViewHost::Get();
    if (host == nullptr) return;
    Engine::ObjectHandle<SystemViewController> self(*this);
    // The exploration flow hears of the expedition only when the host runs this callback, not at
    // the click. The view may be gone by then, hence the handle.
    host->SetExpeditionMode([self] {
        SystemViewController* controller = self.Get();
        if (controller == nullptr) return;
        if (SystemViewFsmListener* flow = controller->explorationControllerBehaviour.Get())
            flow->SendEvent("ExpeditionStarted");
    });
}

// Init gives the screen its shop before Toggle brings it up. The status is flipped here at once,
// and the callback handed to Toggle flips it back when the screen runs it, so both calls are
// needed to keep shopIsShown in step.
void SystemViewController::OpenShopUI() {
    Navigation::POI* poi = PoiHere();
    ShopUI* screen = shopUI.Get();
    if (poi == nullptr || screen == nullptr) return;
    screen->Init(poi->GetSharedShop(), this, false);
    Engine::ObjectHandle<SystemViewController> self(*this);
    screen->Toggle([self] {
        if (SystemViewController* controller = self.Get()) controller->ToggleShopStatus();
    });
    ToggleShopStatus();
}

void SystemViewController::CloseShopUI() {
    // Taken before Hide so that the decision below rests on the state at entry. Hovering is given
    // back only if the shop had been open; setting the flag directly instead of toggling it lets
    // this run on a closed shop.
    const bool wasShown = shopIsShown;
    if (ShopUI* screen = shopUI.Get()) screen->Hide();
    shopIsShown = false;
    if (wasShown) SetAllowHoverOnHero(true);
    RefreshSystemView();
}

void SystemViewController::OpenShopFromInput() {
    if (shopIsShown || upgradeIsShown || !userCanAct || selectingDropable || navigationPoiButtonsDisplayed)
        return;
    const Navigation::POI* poi = PoiHere();
    // A forge or an expedition takes precedence over a shop at the same point, so the shop input
    // does nothing there, in line with the preview and the card.
    if (poi == nullptr || !poi->HasShopFlag() || poi->HasForge() || poi->HasExpedition()) return;
    const UI::UIGroupManager* actions = poiActionbuttons.Get();
    // The input follows the on-screen buttons: while their group is hidden or on its way out, the
    // shop cannot be opened by it. Without a group this check is passed over.
    if (actions != nullptr && actions->IsHiddenOrHidding()) return;
    OpenShopUI();
}

void SystemViewController::ToggleShopStatus() {
    const bool was = shopIsShown;
    shopIsShown = !shopIsShown;
    // The old value doubles as the permission: opening has was == false and stops the hover on
    // heroes, closing has was == true and allows it again.
    SetAllowHoverOnHero(was);
    ISystemViewHost* host = SystemViewHost::Get();
    if (shopIsShown) {
        if (ShopUI* screen = shopUI.Get()) screen->RefreshOfficerInteraction();
        if (host != nullptr) host->HideRefuellingElements();
    } else if (host != nullptr) {
        host->TryShowRefuellingElements();
    }
    RefreshSystemView();
    // This comes after the flag has changed and the view has been refreshed, so the star map's
    // toggle is worked out with the new state in place.
    if (host != nullptr) host->RefreshToggleStarMap();
}

// Same scheme as ToggleShopStatus for the upgrade screen: one call opens the state and the next
// closes it, so calls have to come in pairs.
void SystemViewController::ToggleUpgradeStatus() {
    const bool was = upgradeIsShown;
    upgradeIsShown = !upgradeIsShown;
    SetAllowHoverOnHero(was);
    if (ISystemViewHost* host = SystemViewHost::Get()) {
        if (upgradeIsShown)
            host->HideRefuellingElements();
        else
            host->TryShowRefuellingElements();
    }
    RefreshSystemView();
}

// Deals with one overflowing type per call, the first the ship reports. A point with a shop offers
// the surplus for sale; elsewhere the drop panel takes it.
void SystemViewController::CheckForOverflowingBattleshipProps() {
    PlayerStatus::BattleshipState* ship = PlayerShip();
    ISystemViewHost* host = SystemViewHost::Get();
    if (ship != nullptr && ship->HasOverflowingProp()) {
        Navigation::POI* poi = PoiHere();
        const bool withShop = poi != nullptr && poi->HasShopFlag();
        const DropItemKind kind = withShop ? DropItemKind::Shop : DropItemKind::Droppable;
        std::vector<std::shared_ptr<UI::IListItem>> items;
        if (const std::optional<PlayerStatus::BufferedListType> type = ship->GetFirstOverflowingPropType()) {
            switch (*type) {
                case PlayerStatus::BufferedListType::Officers:
                    items = CreateItemList(ship->Officers(), kind);
                    break;
                case PlayerStatus::BufferedListType::Weapons:
                    items = CreateItemList(ship->Weapons(), kind);
                    break;
                case PlayerStatus::BufferedListType::Squadrons:
                    items = CreateItemList(ship->Squadrons(), kind);
                    break;
                // The systems are not held in a plain vector, so their shared pointers are first
                // gathered by index to fit CreateItemList.
                case PlayerStatus::BufferedListType::Systems: {
                    const PlayerStatus::AuxiliarySystemsList& systems = ship->AuxiliarySystems();
                    std::vector<std::shared_ptr<PlayerStatus::AuxiliarySystem>> list;
                    for (int i = 0; i < systems.Count(); ++i) list.push_back(systems.GetAuxiliarySystemAt(i));
                    items = CreateItemList(list, kind);
                    break;
                }
            }
        }
        if (!withShop) {
            if (ItemSelectionPanel* panel = itemSelectionPanel.Get()) {
                // Subscribed before the panel opens, so its group's showing event already reaches
                // the handler that turns selectingDropable on. An active subscription is kept,
                // which avoids renewing it at each overflow.
                if (!dropPanelShown.Active()) SubscribeToDropPanel();
                panel->OpenDropPanel(items);
                dropPanelClosed = panel->OnClosed.Subscribe([this] { OnItemSelectionPanelClosedCb(); });
            }
        } else if (ShopUI* screen = shopUI.Get()) {
            // With the shop open, its selling panel is enough. Otherwise the shop is opened, with
            // true as the last argument of Init where OpenShopUI passes false.
            if (shopIsShown) {
                if (host != nullptr) host->HideRefuellingElements();
                screen->OpenSellingPanel(true);
            } else {
                screen->Init(poi->GetSharedShop(), this, true);
                Engine::ObjectHandle<SystemViewController> self(*this);
                // The status is flipped first, then the ship is checked again. If a prop still
                // overflows when this runs on an open shop, the flag is now false and the check
                // takes this same branch, opening the shop once more.
                screen->Toggle([self] {
                    if (SystemViewController* controller = self.Get()) {
                        controller->ToggleShopStatus();
                        controller->CheckForOverflowingBattleshipProps();
                    }
                });
                ToggleShopStatus();
            }
        }
    }
    // Runs whether or not anything overflowed, so the star map's toggle is brought up to date
    // after each check.
    if (host != nullptr) host->RefreshToggleStarMap();
}

// The refuelling elements are offered again only to a player with no fuel left. The subscription
// is dropped first, as OpenDropPanel's caller makes a new one for each opening.
void SystemViewController::OnItemSelectionPanelClosedCb() {
    dropPanelClosed.Reset();
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player != nullptr && !player->HasFuel()) {
        if (ISystemViewHost* host = SystemViewHost::Get()) host->TryShowRefuellingElements();
    }
}

// The buttons need a free view and a point that is not hostile and offers at least one of the
// three services.
bool SystemViewController::ActionsPanelShown() const {
    if (!userCanAct || UIHidden() || navigationPoiButtonsDisplayed || selectingDropable || upgradeIsShown ||
        shopIsShown)
        return false;
    const Navigation::POI* poi = PoiHere();
    if (poi == nullptr || poi->AlertLevel() == Navigation::NavigationAlertLevel::Hostile) return false;
    return poi->HasShopFlag() || poi->HasForge() || poi->HasExpedition();
}

// Names the one action that stands for the point. A point with both a forge and a shop gives
// Forge, matching the preview shown by RebuildPOIActionsButtons.
SystemViewController::CardAction SystemViewController::PoiCardAction() const {
    if (!ActionsPanelShown()) return CardAction::None;
    const Navigation::POI* poi = PoiHere();
    if (poi == nullptr) return CardAction::None;
    if (poi->HasForge()) return CardAction::Forge;
    if (poi->HasExpedition()) return CardAction::Expedition;
    return poi->HasShopFlag() ? CardAction::Shop : CardAction::None;
}

void SystemViewController::SubscribeToDropPanel() {
    // Both old subscriptions go first. If the panel or its group is missing, dropPanelShown stays
    // inactive, and the next overflow check tries to subscribe again.
    dropPanelShown.Reset();
    dropPanelHidden.Reset();
    ItemSelectionPanel* panel = itemSelectionPanel.Get();
    UI::UIGroupManager* group = panel != nullptr ? panel->uiGroupPanel.Get() : nullptr;
    if (group == nullptr) return;
    // The two handlers mirror each other: while the panel shows, heroes cannot be hovered and
    // other inputs are held off by selectingDropable; hiding undoes both.
    dropPanelShown = group->OnGroupShowing.Subscribe([this](UI::UIGroupManager&) {
        SetSelectingDropable(true);
        SetAllowHoverOnHero(false);
    });
    dropPanelHidden = group->OnGroupHiding.Subscribe([this](UI::UIGroupManager&) {
        SetSelectingDropable(false);
        SetAllowHoverOnHero(true);
    });
}

void SystemViewFsmListener::CheckForOverflowingBattleshipProps() {
    if (SystemViewController* controller = explorationControllerUI.Get())
        controller->CheckForOverflowingBattleshipProps();
}

}  // namespace Velmora::Exploration
