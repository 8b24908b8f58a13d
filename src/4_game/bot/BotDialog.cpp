#include "4_game/bot/BotDialog.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/events/DialogModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <sstream>
#include <vector>

namespace Velmora::Bot {

using Dialogs::DialogChoiceEntry;
using Dialogs::DialogWaitingType;

BotDialogRecord BotDialog::Play(const Dialogs::DialogDefinition& _dialog, Tools::SeededRandomizer& _choices,
                                std::shared_ptr<Tools::SeededRandomizer> _dialogRandomizer, int _maxFrames) {
    BotDialogRecord record;
    std::ostringstream journal;
    Dialogs::DialogModel model(_dialog, std::move(_dialogRandomizer));
    DialogWaitingType waiting = DialogWaitingType::None;
    bool deferred = false;
    bool stopped = false;
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(model.OnEntryCompleted.Subscribe(
        [&waiting](Dialogs::DialogEntry&, DialogWaitingType _type) { waiting = _type; }));
    subscriptions.push_back(model.OnOutcomeTrigger.Subscribe([&](const Outcomes::OutcomeResult& _result) {
        if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_result);
        ++record.outcomesApplied;
        journal << "outcome\n";
        deferred = true;
    }));
    subscriptions.push_back(model.OnFightTrigger.Subscribe([&](const std::string& _data) {
        record.fight = _data;
        journal << "fight " << _data << "\n";
        stopped = true;
    }));
    subscriptions.push_back(model.OnCustomTrigger.Subscribe([&](const std::string& _data) {
        journal << "custom " << _data << "\n";
        deferred = true;
    }));
    const Configuration* configuration = GameConfig::Configuration();
    const float riskyChance =
        configuration != nullptr ? configuration->EventsConfiguration().RiskySuccessChance() : 0.5f;
    const Dialogs::IDialogRunState* runState = GameState::CurrentRunState();
    std::vector<DialogChoiceEntry*> offered;
    for (int frame = 0; frame < _maxFrames && !model.DialogIsComplete() && !stopped; ++frame) {
        if (deferred) {
            deferred = false;
            model.AdvanceToNextEntry(true);
        } else if (waiting == DialogWaitingType::UserAcknowledgement) {
            waiting = DialogWaitingType::None;
            model.AdvanceToNextEntry(false);
        } else if (waiting == DialogWaitingType::DeferredAction) {
            waiting = DialogWaitingType::None;
            offered.clear();
            if (model.CurrentEntry() != nullptr) {
                for (DialogChoiceEntry& choice : model.CurrentEntry()->ChoiceEntries())
                    if (model.Offer(choice, runState).active) offered.push_back(&choice);
            }
            if (offered.empty()) {
                record.noChoiceAt = model.CurrentEntryBookmark();
                journal << "no choice at " << record.noChoiceAt << "\n";
                break;
            }
            DialogChoiceEntry& chosen =
                *offered[static_cast<std::size_t>(_choices.Range(0, static_cast<int>(offered.size())))];
            const bool success = chosen.EntryType() != Dialogs::DialogChoiceEntryType::Risky ||
                                 model.Randomizer().Value() < riskyChance;
            ++record.choicesTaken;
            journal << "choice " << chosen.OriginaEnText() << (success ? "" : " (lost)") << "\n";
            model.SelectChoiceEntry(chosen, success);
        } else {
            model.Update(1.0f / 30.0f);
        }
    }
    record.completed = model.DialogIsComplete();
    record.journal = journal.str();
    return record;
}

}  // namespace Velmora::Bot
