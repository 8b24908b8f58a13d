#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Fight {
class OfficerDefinition;
}

namespace Velmora::Dialogs {

class DialogChoiceCondition;
class DialogView;

// What the dialogs need of the officers' figures on the command centre's bridge: the view of the
// player's hero for the speakers "HERO" and "HEROAWAY", and the officer effects that send the hero
// away and bring officers back behind a fade. The command centre registers one; without one the
// hero speaks in the default view and the effects are reported and skipped.
class IOfficerFigureHost {
public:
    virtual ~IOfficerFigureHost() = default;
    // The figure's view of the selected hero, now selected for the dialog; none without a figure.
    // `_heroIsAway` is set when the hero is the officer away from the bridge.
    virtual DialogView* SelectHeroForDialog(bool& _heroIsAway) = 0;
    // The definition of the officer the hero's figure shows, or none.
    virtual const Fight::OfficerDefinition* HeroDefinition() const = 0;
    // Plays "hero-away", "hero-back" or "hero-back-all"; `_done` runs once when the fade back has
    // ended. False (and `_done` never runs) when the effect cannot play.
    virtual bool PlayOfficerEffect(std::string_view _effect, std::function<void()> _done) = 0;
    // At the end of a dialog: an officer still away comes back (nothing when none is).
    virtual void ForceOfficerReturn() = 0;
    // A validated choice asked for a skill: the officer it designates in the run becomes the hero
    // of the dialog, and its figure the view "HERO" speaks in.
    virtual void SelectOfficerFromCondition(const DialogChoiceCondition& _condition) = 0;
};

// The registered host, or none.
class OfficerFigureHost {
public:
    static IOfficerFigureHost* Get() { return host; }
    static void Set(IOfficerFigureHost* _host) { host = _host; }
    static void Reset() { host = nullptr; }

private:
    static inline IOfficerFigureHost* host = nullptr;
};

}  // namespace Velmora::Dialogs
