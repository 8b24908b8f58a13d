#pragma once

#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::Dialogs {
class IDialogFadeEffect;
}

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

// What the expedition screen asks of the command centre that hosts it: switching its modes, the
// officers' figures on the bridge (their selection, hiding the leader while it is away), the glass,
// the fade, the briefing dialog, the outcome panel and the flags it leaves for the next move. The
// command centre implements it and registers itself (ExpeditionHost).
class IExpeditionHost {
public:
    using Callback = std::function<void()>;
    // The officer of the figure the player selected, or none when the selection ended, and the
    // figure's position among the bridge's figures (-1 without one).
    using OfficerSelectedCallback = std::function<void(std::shared_ptr<PlayerStatus::OfficerState>, int)>;

    virtual ~IExpeditionHost() = default;

    // --- Modes
    virtual void SetExpeditionMode(Callback _callback) = 0;
    virtual void SetSystemViewModeFromExpedition() = 0;

    // --- Officers' figures
    virtual void EnableOfficerSelection(bool _showSelector, bool _isClickable) = 0;
    virtual void DisableOfficerSelection() = 0;
    virtual Engine::Subscription ListenToOfficerSelected(OfficerSelectedCallback _callback) = 0;
    // The officer of the figure the pointer is over, or none when it leaves the figures.
    using OfficerHoveredCallback = std::function<void(std::shared_ptr<PlayerStatus::OfficerState>)>;
    virtual Engine::Subscription ListenToOfficerHovered(OfficerHoveredCallback) { return {}; }
    // The figure's position of the officer among the bridge's figures, -1 without one.
    virtual int FigureIndexOf(const PlayerStatus::OfficerState* _officer) const = 0;
    virtual int FigureCount() const = 0;
    // Selects the figure at that position, as a click on it does.
    virtual void SelectOfficerFigure(int _index) = 0;
    virtual void ShowOfficer(const PlayerStatus::OfficerState* _officer) = 0;
    virtual void HideOfficer(const PlayerStatus::OfficerState* _officer) = 0;
    virtual void ActivateOfficerHoverPanel(bool _active) = 0;

    // --- Glass and fade
    virtual void DarkenCommandCenter(Callback _onDone) = 0;
    virtual void LightenCommandCenter(Callback _onDone) = 0;
    // The fade over the whole screen, or null without one.
    virtual Dialogs::IDialogFadeEffect* FadeEffect() = 0;

    // --- Dialog and outcome
    // Plays the dialog with the officer as its leader; false (and nothing called) when it cannot.
    virtual bool PlayBriefDialog(const std::string& _dialogId, const PlayerStatus::OfficerState* _leader,
                                 Callback _onCompleted) = 0;
    virtual void ShowExpeditionOutcome(const Outcomes::OutcomeResult& _toApply,
                                       const Outcomes::OutcomeResult* _displayed, Callback _acknowledged) = 0;
    // The next move between points keeps the expedition's music once, then restores the normal one.
    virtual void SetDirectFromExpedition() = 0;
};

// Where the expedition screen finds its host: the registered one, or none.
class ExpeditionHost {
public:
    static IExpeditionHost* Get();
    static void Set(IExpeditionHost* _host);
    static void Reset() { Set(nullptr); }
};

}  // namespace Velmora::Expedition
