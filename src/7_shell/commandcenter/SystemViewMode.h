#pragma once

#include "6_screens/exploration/view/ISystemViewHost.h"
#include "7_shell/commandcenter/IHubMode.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::CommandCenter {

class CommandCenterController;

// The hub's system-view mode: the star system behind the clear glass with the system view's
// panels, and the host the system view asks (registered with SystemViewHost while the hub lives):
// the mode switches, the HUD and star-map button, the officers' hover panel, the glass, the music
// after a move, the anomaly indicator, the refuelling hints, the event dialogs of its points and
// the upgrade screen.
class SystemViewMode final : public IHubMode, public Exploration::ISystemViewHost {
public:
    using Callback = std::function<void()>;

    explicit SystemViewMode(CommandCenterController& _hub) : hub(_hub) {}
    SystemViewMode(const SystemViewMode&) = delete;
    SystemViewMode& operator=(const SystemViewMode&) = delete;

    // --- Mode: the glass clears and the system view's panels show (at once, unless coming back
    // from a fight); leaving it hides the panels and, unless an expedition comes next, the view's
    // flow goes back to waiting for the map.
    void Enter(Callback _onShown) override;
    void Hide(Callback _continuation) override;

    // --- System-view host
    void SetSystemViewMode(Callback _onShown) override;
    void SetNavigationMode() override;
    void SetExpeditionMode(Callback _callback) override;
    void RefreshPlayerBattleshipStateUIAndResources() override;
    void RefreshToggleStarMap() override;
    bool IsToggleStarMapButtonActive() const override;
    void ActivateOfficerHoverPanel() override;
    void RefreshOfficerHoverActivation() override;
    void DarkenCommandCenter() override;
    void LightenCommandCenter() override;
    void TryResetMusicAtMove() override;
    Exploration::AnomalyIndicator* Anomaly() override;
    void RefreshAnomalyIndicator(bool _shown) override;
    void OnTransitingBetweenPOI() override;
    void TryShowRefuellingElements() override;
    void HideRefuellingElements() override;
    void StopStarMapGlowing() override;
    void PlayEventDialog(const std::string& _eventId,
                         std::shared_ptr<Tools::SeededRandomizer> _randomizer) override;
    void ToggleUpgradeView(Callback _onClosed) override;
    void HideUpgradeView() override;
    bool IsAuxiliarySystemsListOpen() const override;
    bool IsOutcomeAwaited() const override;

private:
    void Show(Callback _callback);

    CommandCenterController& hub;
};

}  // namespace Velmora::CommandCenter
