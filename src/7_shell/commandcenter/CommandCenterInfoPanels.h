#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/IInfoPanelsHost.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <memory>

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::PlayerStatus {
class BattleshipState;
}
namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::CommandCenter {

class CommandCenterView;

// The bridge's info panels, on the hub's HUD: the fixed unit info popup (fixed at its anchor on
// phones, beside what is pointed at elsewhere), the movable one, the player's auxiliary-systems
// list (under the resources on the bridge, under the battleship's rooms during a fight), the
// mutator badge of the bridge (which spins) and the fight's, and the click-through overlay a phone
// closes them with. It is the command centre the info panels ask for what they move aside or
// read (IInfoPanelsHost), registered while it lives.
class CommandCenterInfoPanels : public Engine::ComponentOf<CommandCenterInfoPanels>,
                                public InfoPanels::IInfoPanelsHost {
public:
    static constexpr int AUXILIARY_SLOTS = 6;
    // The list's top-right corner on the bridge, right-aligned with the resources under them.
    static constexpr Engine::Vector2 LIST_BRIDGE_CORNER{-130.0f, -98.0f};
    // The list's top-right corner during a fight (from the screen's top-left), under the rooms.
    static constexpr Engine::Vector2 LIST_FIGHT_CORNER{262.0f, -504.0f};
    // The badges' top-right corners (from the screen's top-right): on the bridge at the right edge
    // above the system map's button, below a sun's refuel panel (which stands where the list's
    // column goes on), under the list's fight place during a fight.
    static constexpr Engine::Vector2 BADGE_BRIDGE_CORNER{-20.0f, -544.0f};
    static constexpr Engine::Vector2 BADGE_FIGHT_CORNER{-1044.0f, -558.0f};
    // Where the fixed popup stands on phones (its top-left corner, from the screen's top-left):
    // under the badge, clear of the anomaly indicator.
    static constexpr Engine::Vector2 FIXED_POPUP_ANCHOR{850.0f, -212.0f};

    CommandCenterInfoPanels() = default;
    CommandCenterInfoPanels(const CommandCenterInfoPanels& _other) : ComponentOf(_other) {}
    ~CommandCenterInfoPanels() override;

    // Builds the panels on the HUD canvas `_hud` around the view's fixed popup.
    static CommandCenterInfoPanels& Build(Engine::GameObject& _hud, InfoPanels::UnitInfoPopupUI& _fixedPopup);

    // The list and both badges follow this battleship (the badges only when it has a mutator).
    void InitForBattleship(const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship);

    InfoPanels::UnitInfoPopupUI* UnitInfoPopupMovable() const { return movablePopup.Get(); }
    InfoPanels::AuxiliarySystemsListUI* AuxiliarySystemsList() const { return list.Get(); }
    UI::UIGroupManager* AuxSystemsGroup() const;
    InfoPanels::MutatorUI* Mutator() const { return mutator.Get(); }
    InfoPanels::MutatorUI* MutatorFight() const { return mutatorFight.Get(); }

    void ShowAuxiliarySystems(float _delay);
    void HideAuxiliarySystems();
    void ShowMutator(float _delay);
    void HideMutator();
    void ShowCoreSystemFight(float _delay);
    void HideCoreSystemFight();
    // Hides both popups with their own fade, or at once.
    void HideCurrentPopups(bool _instant);
    // The list's places: docked under the resources (not shown), or in the fight's HUD (shown).
    void SetInCCmode();
    void SetInFightMode();

    // IInfoPanelsHost.
    InfoPanels::UnitInfoPopupUI* UnitInfoPopup() override { return fixedPopup.Get(); }
    UI::ClickThroughOverlay* ClickThroughOverlay() override { return overlay.Get(); }
    bool IsShopShown() const override;
    void RefreshAnomalyIndicator(bool _show) override;
    void RefreshUpgradeButton() override;
    void HideCoreSystem() override;
    void ShowCoreSystem(float _delay) override;
    void HideInhibitedFight() override;
    void ShowInhibitedFightIfPossible(float _delay) override;
    void MinifyRoomControlUI() override;

protected:
    void Awake() override;
    // The list's and the badge's fight places stay under the player's rooms as their critical
    // lines push them down.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    CommandCenterView* View() const;

    Engine::ObjectHandle<Engine::GameObject> fightCorner;
    float fightCornerShift = 0.0f;

    Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI> fixedPopup;
    Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI> movablePopup;
    Engine::ObjectHandle<InfoPanels::AuxiliarySystemsListUI> list;
    Engine::ObjectHandle<InfoPanels::MutatorUI> mutator;
    Engine::ObjectHandle<InfoPanels::MutatorUI> mutatorFight;
    Engine::ObjectHandle<UI::ClickThroughOverlay> overlay;
};

}  // namespace Velmora::CommandCenter
