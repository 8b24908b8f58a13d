#pragma once

#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
class DialogDefinition;
class DialogModel;
}  // namespace Velmora::Dialogs

namespace Velmora::Engine {
class Subscription;
}

namespace Velmora::Bot {

// What one headless dialog left.
struct BotDialogRecord {
    bool completed = false;            // the dialog reached its end
    std::optional<std::string> fight;  // the fight data of the fight that stopped it
    std::string nextDialogId;          // the dialog it queued to follow it, if any
    std::string noChoiceAt;            // the entry that offered no choice to take, if any
    int choicesTaken = 0;
    int outcomesApplied = 0;
    std::string journal;  // every choice taken, outcome and fight, in order
};

// Plays one dialog headless as a player would: acknowledges every entry, chooses by a seeded draw
// among the choices the dialog offers (DialogModel::Offer), rolls a risky choice on the dialog's
// own randomizer as the dialog screen does, applies every outcome to the run at once and stops at a
// fight, as the hub leaves the dialog for the fight. Once that fight is won it goes on as the bridge
// resumes it: at the entry's "_return" bookmark when the dialog has one, else past the fight.
class BotDialogSession {
public:
    BotDialogSession(const Dialogs::DialogDefinition& _dialog, Tools::SeededRandomizer& _choices,
                     std::shared_ptr<Tools::SeededRandomizer> _dialogRandomizer, int _maxFrames = 20000);
    ~BotDialogSession();
    BotDialogSession(const BotDialogSession&) = delete;
    BotDialogSession& operator=(const BotDialogSession&) = delete;

    // Plays on until the dialog completes, stops at a fight or offers nothing to take (at most
    // the frames given, of 1/30 s).
    const BotDialogRecord& PlayOn();
    // Goes on after the fight that stopped it was won.
    const BotDialogRecord& ResumeAfterFight();
    const BotDialogRecord& Record() const { return record; }

private:
    std::unique_ptr<Dialogs::DialogModel> model;
    std::vector<Engine::Subscription> subscriptions;
    Tools::SeededRandomizer& choices;
    BotDialogRecord record;
    std::string fightBookmark;
    int framesLeft = 0;
    int waiting = 0;  // the DialogWaitingType the last entry left
    bool deferred = false;
    bool stopped = false;
};

// One dialog played by a BotDialogSession up to its end or its first fight.
class BotDialog {
public:
    static BotDialogRecord Play(const Dialogs::DialogDefinition& _dialog, Tools::SeededRandomizer& _choices,
                                std::shared_ptr<Tools::SeededRandomizer> _dialogRandomizer,
                                int _maxFrames = 20000);
};

}  // namespace Velmora::Bot
