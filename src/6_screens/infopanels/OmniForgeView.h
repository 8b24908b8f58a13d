#pragma once

#include "2_rules/exploration/OmniForge.h"
#include "2_rules/exploration/OmniForgeItem.h"
#include "6_screens/infopanels/OmniForgeSquadronListItemView.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/ui/AbstractAttachable.h"
#include "1_foundation/ui/GenericListItemSelectorView.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Selectable;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora {
class ProxyISquadron;
}

namespace Velmora::InfoPanels {

class OmniForgeLoading;
class UnitInfoPopupUI;

using OmniForgeListView = UI::GenericListItemSelectorView<Exploration::OmniForgeItem>;

// The forge screen of a point of interest: the player's squadrons, each with the fuel its forging
// costs; hovering one shows it now and after forging in two popups, or the warning that says why
// it cannot be forged; choosing one (after the last-fuel question when it takes the last fuel)
// plays the forging animation, half-way through which the forge raises the squadron one mark.
// One screen serves every forge: the system view attaches it to the point's forge, fills the list
// and shows it, and hides it when the player leaves. The first opening of a stocked forge waits
// 3 s for the forge to open; later ones show the panel at once.
class OmniForgeView : public UI::AbstractAttachable<Exploration::OmniForge>,
                      public UI::IAndroidBackButtonListener {
public:
    static constexpr float OPENING_DELAY = 3.0f;
    static constexpr float CURSOR_FADE = 0.15f;

    OmniForgeView() = default;
    // A copy has no layout and no forge.
    OmniForgeView(const OmniForgeView& _other) : AbstractAttachable(_other) {}
    ~OmniForgeView() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<OmniForgeView>(*this);
    }

    // The back (key, pad, close button): the system view closes the screen.
    Engine::Event<> OnCloseRequested;

    // --- The layout's parts (a missing one skips its step).
    Engine::ObjectHandle<UI::UIGroupManager> forgePanel;
    Engine::ObjectHandle<OmniForgeListView> selector;
    Engine::ObjectHandle<UnitInfoPopupUI> unitInfoPopupUIBefore;
    Engine::ObjectHandle<UnitInfoPopupUI> unitInfoPopupUIAfter;
    Engine::ObjectHandle<UI::UIGroupManager> warningUnitAlreadyAtMax;
    Engine::ObjectHandle<UI::UIGroupManager> warningUnitAlreadyForgedHere;
    Engine::ObjectHandle<UI::UIGroupManager> warningNoFuel;
    Engine::ObjectHandle<UI::UIGroupManager> warningNoStock;
    Engine::ObjectHandle<Engine::UIText> stockText;
    Engine::ObjectHandle<OmniForgeLoading> forgeLoading;
    Engine::ObjectHandle<Engine::CanvasGroup> hoverCursor;
    Engine::ObjectHandle<Engine::Selectable> upgradeButton;
    Engine::ObjectHandle<Engine::CanvasGroup> showInfoCommand;
    // Whether the in-game menu is open (then the screen takes no input); none: never.
    std::function<bool()> gameMenuOpen;
    // Where the two popups stand (anchored positions in their parent).
    Engine::Vector2 beforePopupPosition;
    Engine::Vector2 afterPopupPosition;

    // --- Called by the system view: attach, InitList, Show; Hide when it closes.
    void InitList();
    void Show();
    void Hide();
    void ShowForgePanel();
    void RefreshStock();
    void RefreshList();
    void OnUpgradeButtonClicked();
    void HideCursor();

    // The list's item events.
    void OnSquadronHoveredOnCb(const std::shared_ptr<Exploration::OmniForgeItem>& _item,
                               OmniForgeSquadronListItemView* _itemView);
    void OnItemSelectedCb(const std::shared_ptr<Exploration::OmniForgeItem>& _item);

    // --- State
    Exploration::OmniForge* Forge() const { return AttachedObject().get(); }
    OmniForgeSquadronListItemView* SelectedItem() const { return selectedItem.Get(); }
    bool IsShown() const { return shown; }
    // The entries of the list, in order.
    std::vector<OmniForgeSquadronListItemView*> Items() const;
    // The squadron the after-popup shows or showed last (the next-mark stand-in), or none.
    const ProxyISquadron* ShownProxy() const { return shownProxy.get(); }

    // IAndroidBackButtonListener
    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override { OnCloseRequested.Raise(); }

protected:
    void _Init() override;
    void _Refresh() override {}
    void _Reset() override;
    void Update() override;

private:
    void HideWarnings();
    void ShowAfter(const std::shared_ptr<ProxyISquadron>& _proxy);
    void HideAfter(float _duration);
    void MoveSelection(int _step);
    void OnForgeLoadingCompleteCb();
    void RunForging(const std::shared_ptr<Exploration::OmniForgeItem>& _item);
    Engine::Routine SelectAtEndOfFrame(Engine::ObjectHandle<OmniForgeSquadronListItemView> _item);

    Engine::ObjectHandle<OmniForgeSquadronListItemView> selectedItem;
    Engine::SequenceHandle cursorSequence;
    Engine::TweenHandle openingCall;
    std::shared_ptr<ProxyISquadron> shownProxy;
    std::vector<Engine::Subscription> subscriptions;
    bool shown = false;
    bool backRegistered = false;
};

}  // namespace Velmora::InfoPanels
