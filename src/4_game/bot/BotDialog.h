#pragma once

#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Dialogs {
class DialogDefinition;
}

namespace Velmora::Bot {

// What one headless dialog left.
struct BotDialogRecord {
    bool completed = false;            // the dialog reached its end
    std::optional<std::string> fight;  // the fight data of the fight that stopped it
    std::string noChoiceAt;            // the entry that offered no choice to take, if any
    int choicesTaken = 0;
    int outcomesApplied = 0;
    std::string journal;  // every choice taken, outcome and fight, in order
};

// Plays one dialog headless as a player would: acknowledges every entry, chooses by a seeded draw
// among the choices the dialog offers (DialogModel::Offer), rolls a risky choice on the dialog's
// own randomizer as the dialog screen does, applies every outcome to the run at once and stops at a
// fight, as the hub leaves the dialog for the fight. At most `_maxFrames` frames of 1/30 s.
class BotDialog {
public:
    static BotDialogRecord Play(const Dialogs::DialogDefinition& _dialog, Tools::SeededRandomizer& _choices,
                                std::shared_ptr<Tools::SeededRandomizer> _dialogRandomizer,
                                int _maxFrames = 20000);
};

}  // namespace Velmora::Bot
