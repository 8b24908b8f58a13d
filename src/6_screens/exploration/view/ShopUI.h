#pragma once

#include "6_screens/exploration/view/ShopItemUI.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Shop;
class ShopItem;
}  // namespace Velmora

namespace Velmora::Engine {
class Button;
class Selectable;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Fight {
class ResourcesUI;
}

namespace Velmora::InfoPanels {
class UnitInfoPopupUI;
}

namespace Velmora::PlayerStatus {
class OfficerState;
class SquadronState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::Exploration {

class SystemViewController;

// The shop screen: the buy tab with the lists of the shop's kind (resources, hull, units, repairs
// and heals) and the sell tab with the player's units, the forced-sale panel while a hold
// overflows, the hangar-full warning and the info popup of the selected button. The system view
// opens it with Init and Toggle; the player closes it with Toggle (close button, back). The trades
// go through the shop's entries and each one schedules the save.
class ShopUI : public Engine::Component, public UI::IAndroidBackButtonListener {
public:
    static constexpr float TWO_COL_WIDTH = 532.0f;
    static constexpr float THREE_COL_WIDTH = 790.0f;
    static constexpr float TAB_STEP = 0.15f;
    static constexpr float WARNING_FADE = 0.25f;
    static constexpr float REMOVE_STEP = 0.25f;
    static constexpr float PURCHASE_REMOVE_DELAY = 0.25f;

    // Makes one item button under a holder (the layout's button template); none leaves the slot empty.
    using ButtonTemplate = std::function<ShopItemUI*(Engine::GameObject& _holder)>;

    ShopUI() = default;
    // A copy has no layout and no shop.
    ShopUI(const ShopUI& _other) : Component(_other) {}
    ~ShopUI() override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ShopUI>(*this); }

    // --- The layout's parts (a missing one skips its step).
    ButtonTemplate shopItemPrefab;
    ButtonTemplate repairHealShopItemPrefab;
    ButtonTemplate sellShopItemPrefab;
    Engine::ObjectHandle<UI::UIGroupManager> group;
    Engine::ObjectHandle<UI::UIGroupManager> warningMessage;
    Engine::ObjectHandle<Engine::UIText> warningMessageText;
    Engine::ObjectHandle<Engine::Button> closeShopButton;
    Engine::ObjectHandle<Engine::GameObject> forceSellPanel;
    Engine::ObjectHandle<Engine::UIText> forceSellPanelText;
    std::vector<Engine::ObjectHandle<UI::UIGroupManager>> buyElements;
    std::vector<Engine::ObjectHandle<UI::UIGroupManager>> sellElements;
    Engine::ObjectHandle<Engine::GameObject> shopContainer;
    // The shop's panel under its header: a bridge officer's card lies level with its top, so where
    // the card must lie over the panel it leaves the tabs and the close button free.
    Engine::ObjectHandle<Engine::GameObject> shopBody;
    Engine::ObjectHandle<Engine::GameObject> auxOnlyOneMessage;
    Engine::ObjectHandle<Engine::Button> buyButton;
    Engine::ObjectHandle<Engine::Button> sellButton;
    // The tab toggles' "on" look.
    Engine::ObjectHandle<Engine::GameObject> buyButtonOn;
    Engine::ObjectHandle<Engine::GameObject> sellButtonOn;
    Engine::ObjectHandle<Engine::GameObject> buyableHolder;
    Engine::ObjectHandle<Engine::GameObject> ressourcesItemHolder;
    Engine::ObjectHandle<Engine::GameObject> squadronItemHolder;
    Engine::ObjectHandle<Engine::GameObject> weaponsItemHolder;
    Engine::ObjectHandle<Engine::GameObject> officerItemHolder;
    Engine::ObjectHandle<Engine::GameObject> repairItemHolder;
    Engine::ObjectHandle<Engine::GameObject> repairItemHolderEmpty;
    Engine::ObjectHandle<Engine::GameObject> repairItemHolderNotAlowed;
    Engine::ObjectHandle<Engine::GameObject> repairItemHolderList;
    Engine::ObjectHandle<Engine::GameObject> healItemHolder;
    Engine::ObjectHandle<Engine::GameObject> healItemHolderEmpty;
    Engine::ObjectHandle<Engine::GameObject> auxSystemsItemHolder;
    Engine::ObjectHandle<Engine::GameObject> hullItemHolder;
    Engine::ObjectHandle<Engine::GameObject> squadronSellItemHolder;
    Engine::ObjectHandle<Engine::UIImage> squadronSellItemHolderTitleBackground;
    Engine::ObjectHandle<Engine::GameObject> weaponsSellItemHolder;
    Engine::ObjectHandle<Engine::UIImage> weaponsSellItemHolderTitleBackground;
    Engine::ObjectHandle<Engine::GameObject> officerSellItemHolder;
    Engine::ObjectHandle<Engine::UIImage> officerSellItemHolderTitleBackground;
    Engine::ObjectHandle<Engine::GameObject> auxSystemsSellItemHolder;
    Engine::ObjectHandle<Engine::UIImage> auxSystemsSellItemHolderBackground;
    Engine::ObjectHandle<Engine::UIText> repairCount;
    Engine::ObjectHandle<Engine::UIText> healCount;
    Engine::ObjectHandle<ShopPreviewUI> shopPreview;
    Engine::ObjectHandle<Engine::GameObject> shopArmyIcon;
    Engine::ObjectHandle<Engine::GameObject> shopMercenaryIcon;
    Engine::ObjectHandle<Engine::GameObject> shopShipyardIcon;
    Engine::ObjectHandle<Engine::GameObject> suspiciousWarning;
    Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI> itemInfoUi;
    Engine::ObjectHandle<Engine::Button> buyItemButton;
    Engine::ObjectHandle<Engine::UIText> buyItemButtonText;
    // The command centre's resources, whose scrap glows when a price is out of reach.
    Engine::ObjectHandle<Fight::ResourcesUI> resourcesUI;
    // The blocks the pad and the keys move between (ShopUINavigation.cpp), each around one list
    // (the resources block around the resources and the hull).
    Engine::ObjectHandle<Engine::Selectable> selectableBlockResources;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockSquadrons;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockWeapons;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockAuxSys;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockOfficers;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockRepair;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockHeal;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockSellOfficers;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockSellSquadrons;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockSellWeapons;
    Engine::ObjectHandle<Engine::Selectable> selectableBlockSellAuxSys;

    // --- Called by the system view.
    void Init(std::shared_ptr<Shop> _shopDefinition, SystemViewController* _systemViewController,
              bool _forceSell = false);
    void Toggle(std::function<void()> _callback);
    // The close control and the back: Toggle without callback.
    void Toggle();
    void Hide();
    void OpenSellingPanel(bool _isShown);
    void OpenBuyingPanel(bool _isShown);
    void OpenBuyingPanelFromInput();
    void OpenSellingPanelFromInput();
    void RefreshOfficerInteraction();
    void BackFromInput();
    void OnActionButtonClickedCb();
    void HideWarningMessage();
    void Reset();

    // --- State
    const std::shared_ptr<Shop>& CurrentShop() const { return shop; }
    SystemViewController* SystemView() const { return systemViewController; }
    bool IsInSellingState() const { return isInSellingState; }
    bool IsShown() const;
    float CurrentSize() const;
    Engine::Vector2 CurrentSizeDelta();
    ShopItemUI* SelectedItem() const { return selectedItem.Get(); }
    ShopItem* RepairItem() const { return repairItem.get(); }
    ShopItem* HealItem() const { return healItem.get(); }
    // The item buttons under a holder, in order (those being removed included).
    static std::vector<ShopItemUI*> ButtonsUnder(Engine::GameObject* _holder);
    // The buttons of the current tab the keyboard and the pad move through, in screen order.
    std::vector<ShopItemUI*> NavigableButtons() const;

    // --- Selection and warnings
    void RefreshForceSell();
    void ShowWarningMessage(const ShopItem& _shopItem);
    void OnShopButtonSelectedCb(ShopItemUI* _button);
    // The pointer on an item (outside handhelds): its info, the choice unchanged.
    void OnShopButtonHoveredCb(ShopItemUI* _button);
    void ShowInfoOf(ShopItemUI& _button);
    void OnShopButtonExitedCb(ShopItemUI* _button);
    void RefreshSelectedItemUINavigation();
    // A bridge officer hovered (tapped on touch devices, selected with the pad) while the shop
    // shows: the officer's card in the item info panel, the action button hidden; none: the
    // current choice comes back.
    void OnOfficerHoveredCb(const std::shared_ptr<PlayerStatus::OfficerState>& _officer,
                            const Engine::RectTransform* _figure);

    // --- Moving between blocks (ShopUINavigation.cpp)
    // Links the blocks of the current tab and kind, then selects the first one.
    void RefreshUiNavOfBlocks();
    void OnBlockUpFromInput();
    void OnBlockDownFromInput();
    void OnBlockRightFromInput();
    void OnBlockLeftFromInput();
    // The block that holds the selection (the UI selection on consoles, the shop's own elsewhere).
    Engine::Selectable* CurrentBlock() const;

    // --- Lists and trades
    void ClearBuyContainers();
    void RefreshItemList();
    void GenerateSquadronRepairButtons(const std::shared_ptr<ShopItem>& _squadronRepairItem);
    void GenerateOfficerHealButtons(const std::shared_ptr<ShopItem>& _officerHealItem);
    void RefreshResellingContainers();
    void OnItemBuyValidated(ShopItemUI& _button);
    void TryBuy(ShopItem& _buyable);
    void OnItemSellValidated(ShopItemUI& _button);
    bool TrySellItem(ShopItem& _item);
    void OnItemRepairValidated(ShopItemUI& _button);
    bool TryBuySquadronRepair(PlayerStatus::SquadronState& _squadron, ShopItem& _squadronButton,
                              ShopItem& _squadronRepair);
    bool TryHealOfficer(PlayerStatus::OfficerState& _officer, ShopItem& _officerHeal);
    int UpdateHealAndRepairButtons(Engine::GameObject* _holder, const ShopItem& _shopItem,
                                   Engine::UIText* _stockText);
    void OnShopButtonClickedCb(ShopItemUI& _button);
    void UnregisterShopItemUI(ShopItemUI& _button);
    void RemoveButton(ShopItemUI& _button, float _delay = PURCHASE_REMOVE_DELAY);
    void RefreshAllButtonAppearances();
    void RefreshChildButtonAppearances(Engine::GameObject* _holder);

    // IAndroidBackButtonListener
    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override { Toggle(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Wiring { Buy, RepairHeal, Resale };
    struct Wired {
        Engine::ObjectHandle<ShopItemUI> button;
        std::vector<Engine::Subscription> subscriptions;
    };

    void RefreshSpecificShop();
    ShopItemUI* MakeButton(const ButtonTemplate& _template, Engine::GameObject* _holder,
                           std::shared_ptr<ShopItem> _item, Wiring _wiring, bool _forResale = false);
    void Wire(ShopItemUI& _button, Wiring _wiring);
    void CleanButtonsSequence();
    void CleanToggleSequence();
    // Draws the item card over the shop's panel (an officer's card, which may overlap it), or
    // puts it back in its place.
    void RaiseCardOverShop(bool _raised);
    // Stops following the bridge's officers and puts a lent card back.
    void StopOfficerInteraction();
    void SetToggles(bool _buying);
    void RebuildLayout();
    void MoveSelection(int _step);
    // Links the blocks as the tab and the kind want them; gives the block to select first.
    Engine::Selectable* LinkBlocks();
    void MoveBlock(int _direction);
    void SelectBlock(Engine::Selectable& _block);
    void PlayTabSwitch(const std::vector<Engine::ObjectHandle<UI::UIGroupManager>>& _out,
                       const std::vector<bool>* _outFilter,
                       const std::vector<Engine::ObjectHandle<UI::UIGroupManager>>& _in,
                       const std::vector<bool>* _inFilter);

    std::shared_ptr<Shop> shop;
    SystemViewController* systemViewController = nullptr;
    bool isInSellingState = false;
    Engine::Vector2 initialSizeDelta;
    bool initialSizeDeltaInitialized = false;
    Engine::ObjectHandle<ShopItemUI> selectedItem;
    Engine::ObjectHandle<ShopItemUI> previouslyNotNullSelectedItem;
    std::shared_ptr<ShopItem> repairItem;
    std::shared_ptr<ShopItem> healItem;
    // The wrecked stand-in the popup shows for a squadron that would arrive wrecked.
    std::shared_ptr<const void> shownProxy;
    Engine::SequenceHandle toggleSequence;
    std::vector<Engine::SequenceHandle> buttonDisappearanceSequence;
    std::vector<bool> shouldBuyElementsBeActive;
    std::vector<Wired> wired;
    std::vector<Engine::Subscription> controls;
    Engine::Subscription groupHidden;
    // The bridge's officer figures while the shop shows: the hovered (or tapped) officer's card.
    Engine::Subscription officerFigures;
    // The item card's own place while it stands over the shop for an officer.
    Engine::ObjectHandle<Engine::GameObject> raisedCardParent;
    std::size_t raisedCardIndex = 0;
    bool backRegistered = false;
    // Opened by the keys or the pad: the first block's first row takes the focus once the lists
    // show.
    bool focusOnOpen = false;
    bool controlsBound = false;
};

}  // namespace Velmora::Exploration
