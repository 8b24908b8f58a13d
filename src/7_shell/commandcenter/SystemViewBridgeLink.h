#pragma once

#include "6_screens/exploration/view/ISystemViewBridge.h"

#include <functional>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::CommandCenter {

// The bridge as the system view's pad and keyboard inputs see it: the crew's figures (through
// BridgeCrew) and the command centre's heads-up parts and info popup (through CommandCenterView),
// read when asked, so it holds nothing of its own.
class SystemViewBridgeLink : public Exploration::ISystemViewBridge {
public:
    // Registers the link with the system view and puts the inputs' reader on the system view's
    // object `_systemUI` (once).
    static void Install(Engine::GameObject& _systemUI);
    // The inputs' reader lets the buttons be, and hides its row of hints, while this holds
    // (something over the bridge that takes the buttons: the unlock popup); none clears it.
    static void HoldInputsWhile(std::function<bool()> _query);

    std::size_t OfficerCount() const override;
    Engine::GameObject* OfficerObject(std::size_t _index) const override;
    void EnableOfficerSelection(bool _showSelector, bool _isClickable) override;
    void DisableOfficerSelection() override;
    void SelectOfficer(std::size_t _index) override;
    Engine::Subscription WatchOfficerFigures(OfficerFigureCallback _figure) override;
    Engine::GameObject* MutatorPanel() const override;
    Fight::InhibitedFightUI* InhibitedFight() const override;
    InfoPanels::AuxiliarySystemsListUI* AuxiliarySystems() const override;
    InfoPanels::UnitInfoPopupUI* InfoPopup() const override;
};

}  // namespace Velmora::CommandCenter
