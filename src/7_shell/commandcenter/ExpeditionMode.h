#pragma once

#include "6_screens/expedition/view/IExpeditionHost.h"
#include "7_shell/commandcenter/IHubMode.h"

#include <functional>
#include <string>

namespace Velmora::CommandCenter {

class CommandCenterController;

// The hub's expedition mode: the system view hides, the glass darkens and the expedition screen's
// graph is entered (the screen shows itself). It is the host the expedition screen asks
// (registered with ExpeditionHost while the hub lives): the officers' figures it lends to the
// officer choice, the glass, the fade, the briefing dialog, the outcome panel and the way back.
class ExpeditionMode final : public IHubMode, public Expedition::IExpeditionHost {
public:
    using Callback = std::function<void()>;

    explicit ExpeditionMode(CommandCenterController& _hub) : hub(_hub) {}
    ExpeditionMode(const ExpeditionMode&) = delete;
    ExpeditionMode& operator=(const ExpeditionMode&) = delete;

    // The expedition screen's components.
    static void Register();

    // --- Mode: leaving it gives the anomaly indicator back; the expedition screen hides itself.
    void Enter(Callback _onShown) override;
    void Hide(Callback _continuation) override;

    // --- Expedition host
    void SetExpeditionMode(Callback _callback) override;
    void SetSystemViewModeFromExpedition() override;
    void EnableOfficerSelection(bool _showSelector, bool _isClickable) override;
    void DisableOfficerSelection() override;
    Engine::Subscription ListenToOfficerSelected(OfficerSelectedCallback _callback) override;
    Engine::Subscription ListenToOfficerHovered(OfficerHoveredCallback _callback) override;
    int FigureIndexOf(const PlayerStatus::OfficerState* _officer) const override;
    int FigureCount() const override;
    void SelectOfficerFigure(int _index) override;
    void ShowOfficer(const PlayerStatus::OfficerState* _officer) override;
    void HideOfficer(const PlayerStatus::OfficerState* _officer) override;
    void ActivateOfficerHoverPanel(bool _active) override;
    void DarkenCommandCenter(Callback _onDone) override;
    void LightenCommandCenter(Callback _onDone) override;
    Dialogs::IDialogFadeEffect* FadeEffect() override;
    bool PlayBriefDialog(const std::string& _dialogId, const PlayerStatus::OfficerState* _leader,
                         Callback _onCompleted) override;
    void ShowExpeditionOutcome(const Outcomes::OutcomeResult& _toApply,
                               const Outcomes::OutcomeResult* _displayed, Callback _acknowledged) override;
    void SetDirectFromExpedition() override;

private:
    CommandCenterController& hub;
};

}  // namespace Velmora::CommandCenter
