#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"

#include <memory>
#include <vector>

namespace Velmora::Dialogs {
class DialogChoiceController;
class StoryDialogStarter;
}  // namespace Velmora::Dialogs

namespace Velmora::Navigation {
class POI;
class ExpeditionInfo;
}  // namespace Velmora::Navigation

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class CinemaMode;
class UIGroupManager;
}  // namespace Velmora::UI

namespace Velmora::InfoPanels {
class OmniForgeView;
}

namespace Velmora::Exploration {

class DebugEventSelector;
class RefuellingPanel;
class ItemSelectionPanel;
class ShopPreviewUI;
class ShopUI;
class SystemPOIVis;
class SystemViewFsmListener;
class SystemViz;

// The system view of the command centre: the player inside a star system, at a point of
// interest with its name card, its action buttons and the battleship state, and the event of the
// point played as a dialog. It keeps a handful of flags and one refresh derives from them which
// panel is visible; the flow through the system (SystemViewFsmListener) calls it. The panels are
// references the scene hands over; a missing one skips its step. Reached through Instance().
class SystemViewController : public Engine::ComponentOf<SystemViewController> {
public:
    Engine::Event<> OnSystemViewShown;
    Engine::Event<> OnSystemViewHidden;

    Engine::ObjectHandle<UI::UIGroupManager> allUIGroup;
    Engine::ObjectHandle<SystemPOIVis> systemPOIViz;
    Engine::ObjectHandle<UI::UIGroupManager> poiActionbuttons;
    Engine::ObjectHandle<UI::UIGroupManager> poiNavigationPanel;
    Engine::ObjectHandle<UI::UIGroupManager> upgradeButton;
    // --- The system map and the sun's refuel panel (SystemViewControllerMap.cpp).
    Engine::ObjectHandle<SystemViz> systemNavigationViz;
    Engine::ObjectHandle<UI::UIGroupManager> poiNavigationButtonsHolder;
    Engine::ObjectHandle<Engine::UIText> sectorName;
    Engine::ObjectHandle<Engine::UIText> systemName;
    Engine::ObjectHandle<RefuellingPanel> RefuelPanel;
    // The pad's hint for opening the star map (the point's card names the button).
    Engine::ObjectHandle<Engine::CanvasGroup> showOpenStarmapControlInfo;

    SystemViewController();
    // A copy has no flow and no flags.
    SystemViewController(const SystemViewController& _other);
    ~SystemViewController() override;

    static SystemViewController* Instance();
    static void ResetInstance();

    bool AllowHoverOnHero() const { return allowHoverOnHero; }
    void SetAllowHoverOnHero(bool _allow);
    bool UserCanAct() const { return userCanAct; }
    void SetUserCanAct(bool _value);
    bool NavigationPoiButtonsDisplayed() const { return navigationPoiButtonsDisplayed; }
    void SetNavigationPoiButtonsDisplayed(bool _value);
    bool SelectingDropable() const { return selectingDropable; }
    void SetSelectingDropable(bool _value);
    bool UpgradeIsShown() const { return upgradeIsShown; }
    bool ShopIsShown() const { return shopIsShown; }
    bool ShopOrDropLock() const;
    bool EventInProgress = false;

    Dialogs::DialogChoiceController* DialogController();
    UI::CinemaMode* CinemaModeController();
    SystemViewFsmListener* Flow() const { return explorationControllerBehaviour.Get(); }

    // Called once by the flow's start state.
    void Init(SystemViewFsmListener& _explorationController);
    // Recomputes every panel from the flags.
    void RefreshSystemView();
    void ShowSystemUI();
    void HideSystemUI(bool _instant);
    void ReturnToNavigationFSM();
    bool CanNavigateBetweenPOI() const;
    // What the point's card opens on its action button (F, the pad's X) while the card shows: the
    // action then goes to the card, not to the system map.
    enum class CardAction { None, Shop, Forge, Expedition };
    CardAction PoiCardAction() const;
    void SetupViewFromCurrentPoi();

    // How long a dialog handed back by a fight holds the player's input: the fight's last click,
    // key or button, and the ones the player sends before seeing the screen change, stay the fight's.
    static constexpr float AFTER_FIGHT_INPUT_HOLD = 0.8f;
    // The flow's word that the fleet is back from a fight; the next resume of the event's dialog
    // holds the player's input (AFTER_FIGHT_INPUT_HOLD).
    void MarkBackFromFight() { backFromFight = true; }
    void StartOrResumeEventDialog();
    void OnDialogCompletedCb();
    void FinalizeDialog();
    void ForceDialogEnd();
    void EndEventDialog();

    // The system map: opened by its button, closed by its exit control or the back key, or by
    // choosing a destination, which moves there for one fuel (asking before the last unit).
    void ShowSystemNavigation();
    void NavigatePOIClickedCb() { ShowSystemNavigation(); }
    void CancelPOINavigationClickedCb();
    void OnSystemNavigationPoiClickedCb(Navigation::POI* _poi);

    // How many refreshes ran (for the benchmark and tests).
    int RefreshCount() const { return refreshCount; }

    Engine::CanvasGroup* ShowOpenStarmapControlInfo() const { return showOpenStarmapControlInfo.Get(); }

    // The developer's event selector of the scene, none when it has none (SystemViewDebugEvents.cpp).
    Exploration::DebugEventSelector* DebugEventSelector();
    // Shows the selector exactly when the configuration's debug switch is on.
    void RefreshDebugEventSelector();
    void HideDebugEventSelector();

    // --- The point's screens: shop, forge and upgrade, and the drop of what overflows
    // (SystemViewShops.cpp).
    Engine::ObjectHandle<ShopUI> shopUI;
    Engine::ObjectHandle<ShopPreviewUI> shopPanel;
    Engine::ObjectHandle<Engine::GameObject> expeditionPanel;
    Engine::ObjectHandle<Navigation::ExpeditionInfo> expeditionInfo;
    Engine::ObjectHandle<Engine::GameObject> omniForgePreview;
    Engine::ObjectHandle<ItemSelectionPanel> itemSelectionPanel;

    void RebuildPOIActionsButtons();
    // The expedition button: the hub switches to its expedition mode, then the flow hears
    // "ExpeditionStarted".
    void StartOfficerSelectionClickCb();
    void OpenShopUI();
    void CloseShopUI();
    void ToggleShopStatus();
    void ToggleUpgradeStatus();
    void CheckForOverflowingBattleshipProps();
    void OnItemSelectionPanelClosedCb();
    // Opens the shop when the point has one and nothing else is open (the shop card's button).
    void OpenShopFromInput();
    // The upgrade button: toggles the upgrade screen, which calls ToggleUpgradeStatus when it
    // closes (SystemViewUpgrades.cpp). From the keys or the pad only while the button shows.
    void OnUpgradeButtonClick();
    void OnUpgradeButtonFromInput();
    // Shows or hides the upgrade button from the view's state (also asked by the bridge's
    // auxiliary systems list when it opens or closes).
    void RefreshUpgradeButton();

    // --- The forge screen (SystemViewForge.cpp): it shares the shop's flag.
    Engine::ObjectHandle<InfoPanels::OmniForgeView> omniForgeView;
    void OpenForgeUIFromButton();
    void CloseForgeUIFromButton();
    void CloseForgeUI();
    // Opens the forge when the point has one and nothing else is open (the forge card's button).
    void OpenForgeFromInput();

    // --- Pad and keyboard inputs of the system view (SystemViewInput.cpp): cycling the bridge's
    // officers, stepping through the heads-up parts, opening a room of the battleship and
    // clearing the selection. The bridge is reached through SystemViewBridge.
    // Whether the view takes these inputs now: waiting at a point with no screen, map or drop open.
    bool AcceptsSystemInputs() const;
    void OnNextOfficerInfoInput();
    void OnPrevOfficerInfoInput();
    void RefreshOfficerInfoInput();
    void OnUISelectionChangedForOfficerSelectionCb();
    void OnClearSelectionFromInput();
    void RefreshUiHudNavigationList();
    void OnSelectNextUINavigationElementFromInput();
    void OnSelectPreviousUINavigationElementFromInput();
    void OpenHullRoomFromInput();
    void OpenSquadronRoomFromInput();
    void OpenWeaponRoomFromInput();
    bool SelectedItemIsOfficer() const;
    bool SelectedItemIsInUINavigationList() const;
    // On a console the point's actions take input only while the system view's inputs are the
    // ones listening (nothing over the bridge holds the buttons).
    Engine::ObjectHandle<Engine::CanvasGroup> systemActionsCanvasGroup;
    void SetAllowSystemViewActions(bool _allow);
    // The heads-up parts as the last rebuild listed them.
    const std::vector<Engine::ObjectHandle<Engine::GameObject>>& UiHudNavigationList() const {
        return uiHudNavigationList;
    }

private:
    bool ActionsPanelShown() const;
    void SubscribeToDropPanel();

public:
protected:
    void OnDestroy() override;

private:
    void RefreshBasicInfoState();
    void RefreshActionsPanelState();
    void RefreshPOINavigationPanelState();
    void RefreshBattleshipStateUi();
    void RefreshAnomalyIndicator();
    void RefreshRefuelPanelState();
    void RefreshPOINavigationButtonsState();
    void InitSystemMap();
    void SetupMapAndRefuelFromPoi(Navigation::POI* _poi);
    void LockRefuelDuringEvent();
    bool UIHidden() const;
    bool DialogActive();
    Engine::Routine FinalizeAtEndOfFrame();

    std::unique_ptr<Dialogs::StoryDialogStarter> storyStarter;
    bool backFromFight = false;
    Engine::ObjectHandle<SystemViewFsmListener> explorationControllerBehaviour;
    Engine::ObjectHandle<Dialogs::DialogChoiceController> dialogController;
    Engine::ObjectHandle<UI::CinemaMode> cinemaModeController;
    Engine::ObjectHandle<Exploration::DebugEventSelector> debugEventSelector;
    Engine::Subscription uiShown;
    Engine::Subscription uiHidden;
    Engine::Subscription dialogCompleted;
    Engine::Subscription cinemaDeactivated;
    Engine::Subscription mapPoiClicked;
    Engine::Subscription dropPanelClosed;
    Engine::Subscription dropPanelShown;
    Engine::Subscription expeditionStartClicked;
    Engine::Subscription dropPanelHidden;
    Engine::Subscription forgeCloseRequested;
    Engine::Subscription officerSelectionFollowed;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> uiHudNavigationList;
    bool allowHoverOnHero = false;
    bool userCanAct = false;
    bool navigationPoiButtonsDisplayed = false;
    bool selectingDropable = false;
    bool upgradeIsShown = false;
    bool shopIsShown = false;
    bool localNavigationCloseWithExitButton = false;
    int refreshCount = 0;
};

}  // namespace Velmora::Exploration
