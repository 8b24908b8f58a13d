#pragma once

#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <string>

namespace Velmora::Dialogs {
class DialogDefinition;
}

namespace Velmora::CommandCenter {

class CommandCenterController;

// The bridge's music moods: the mood a bridge dialog starts and ends on (a boss before or after
// its fight, a story dialog by its "music" tag, else the system's alert), and the normal music
// back after a move between points or a jump's exit when a mood asked for it. Owned by the hub
// (CommandCenterController::Music()); its links play on the hub's object.
class CommandCenterMusic {
public:
    using Link = Tools::Audio::WwiseEventLinkNames;

    explicit CommandCenterMusic(CommandCenterController& _hub) : hub(_hub) {}
    CommandCenterMusic(const CommandCenterMusic&) = delete;
    CommandCenterMusic& operator=(const CommandCenterMusic&) = delete;

    // What the moods below choose from, as plain facts, so the choice can be read as a table.
    struct MusicFacts {
        bool boss = false;
        bool fightWasGenerated = false;
        bool finalSector = false;
        bool story = false;
        bool hostileSystem = false;
        std::string musicTag;  // the value of the dialog's first "music" tag, empty without one
    };
    static Link MusicMoodAtStart(const MusicFacts& _facts);
    static Link StoryMusicFromTag(const std::string& _value);
    static Link MusicFromAlertLevel(bool _hostileSystem);
    Link SelectAppropriateMusicMoodAtStart(const Dialogs::DialogDefinition& _dialog);
    Link SelectAppropriateMusicMoodAtEnd(const Dialogs::DialogDefinition& _dialog);
    Link GetStoryMusicFromTag(const Dialogs::DialogDefinition& _dialog) const;
    Link GetMusicFromAlertLevel();
    void ResetEventsSpecificsMusic();
    void PlayMusic(Link _link);

    bool ShouldResetMusicAtMove() const { return shouldResetMusicAtMove; }
    // The end of a move between points resets the music when a reset was asked for.
    void TryResetMusicAtMove();
    // The next move between points keeps the expedition's music once, then restores the normal one.
    void SetDirectFromExpedition() {
        directFromExpedition = true;
        shouldResetMusicAtMove = true;
    }
    // The end of a jump's exit resets the music when a reset was asked for (the stellar scene's
    // callback, set while the hub lives).
    void JoinStellarSystem();

private:
    MusicFacts MusicFactsOf(const Dialogs::DialogDefinition& _dialog) const;

    CommandCenterController& hub;
    bool shouldResetMusicAtMove = false;
    bool directFromExpedition = false;
};

}  // namespace Velmora::CommandCenter
