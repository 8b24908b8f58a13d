/*
 * Plays a dialog model without a screen. The constructor's callbacks put what the model reports
 * into flags and the record, applying outcomes on the spot, and the loop in PlayOn turns those
 * flags into one move per pass. A fight ends the loop; ResumeAfterFight picks the place to go on
 * from and enters the same loop again. Record, journal and frame budget carry over between these
 * calls.
 */
#include "4_game/bot/BotDialog.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/events/DialogModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <vector>

namespace Velmora::Bot {

using Dialogs::DialogChoiceEntry;
using Dialogs::DialogWaitingType;

BotDialogSession::BotDialogSession(const Dialogs::DialogDefinition& _dialog,
                                   Tools::SeededRandomizer& _choices,
                                   std::shared_ptr<Tools::SeededRandomizer> _dialogRandomizer, int _maxFrames)
    : model(std::make_unique<Dialogs::DialogModel>(_dialog, std::move(_dialogRandomizer))),
      choices(_choices),
      framesLeft(_maxFrames) {
    subscriptions.push_back(model->OnEntryCompleted.Subscribe(
        [this](Dialogs::DialogEntry&, DialogWaitingType _type) { waiting = static_cast<int>(_type); }));
    subscriptions.push_back(model->OnOutcomeTrigger.Subscribe([this](const Outcomes::OutcomeResult& _result) {
        // The count and the journal line go up even when there is no run to take the outcome.
        if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_result);
        ++record.outcomesApplied;
        record.journal += "outcome\n";
        // Leaves the advance to the next pass of PlayOn instead of making it from inside the
        // model's own notification.
        deferred = true;
    }));
    subscriptions.push_back(model->OnFightTrigger.Subscribe([this](const std::string& _data) {
        record.fight = _data;
        record.journal += "fight " + _data + "\n";
        // The bridge keeps the entry's return bookmark for the fight's end.
        fightBookmark = model->CurrentEntryBookmark() + "_return";
        // Ends PlayOn's loop at its next check. This callback does not set deferred, so the way on
        // is left to ResumeAfterFight.
        stopped = true;
    }));
    subscriptions.push_back(model->OnCustomTrigger.Subscribe([this](const std::string& _data) {
        record.journal += "custom " + _data + "\n";
        deferred = true;
    }));
    // Sets neither deferred nor stopped: the dialog plays on, and a later trigger replaces the id
    // kept here.
    subscriptions.push_back(model->OnDialogTrigger.Subscribe([this](const std::string& _next) {
        record.nextDialogId = _next;
        record.journal += "next dialog " + _next + "\n";
    }));
}

// Defined here because unique_ptr needs the complete DialogModel to delete it, and the header only
// declares that type.
BotDialogSession::~BotDialogSession() = default;

const BotDialogRecord& BotDialogSession::PlayOn() {
    const Configuration* configuration = GameConfig::Configuration();
    const float riskyChance =
        configuration != nullptr ? configuration->EventsConfiguration().RiskySuccessChance() : 0.5f;
    const Dialogs::IDialogRunState* runState = GameState::CurrentRunState();
    std::vector<DialogChoiceEntry*> offered;
    // Each full pass costs one frame, though only the Update branch lets time pass: 20000 frames
    // are at most about 667 s of dialog.
    for (; framesLeft > 0 && !model->DialogIsComplete() && !stopped; --framesLeft) {
        const auto waitingType = static_cast<DialogWaitingType>(waiting);
        if (deferred) {
            // Lowered before the advance: a trigger raised during the call sets it again, and
            // clearing it afterwards would lose that.
            deferred = false;
            model->AdvanceToNextEntry(true);
        } else if (waitingType == DialogWaitingType::UserAcknowledgement) {
            waiting = static_cast<int>(DialogWaitingType::None);
            model->AdvanceToNextEntry(false);
        } else if (waitingType == DialogWaitingType::DeferredAction) {
            waiting = static_cast<int>(DialogWaitingType::None);
            offered.clear();
            if (model->CurrentEntry() != nullptr) {
                for (DialogChoiceEntry& choice : model->CurrentEntry()->ChoiceEntries())
                    if (model->Offer(choice, runState).active) offered.push_back(&choice);
            }
            // Also reached when the model has no current entry. The break leaves completed to the
            // model's own answer below.
            if (offered.empty()) {
                record.noChoiceAt = model->CurrentEntryBookmark();
                record.journal += "no choice at " + record.noChoiceAt + "\n";
                break;
            }
            DialogChoiceEntry& chosen =
                *offered[static_cast<std::size_t>(choices.Range(0, static_cast<int>(offered.size())))];
            // Only a risky choice draws from the model's randomizer, so plain choices leave its
            // sequence alone. At a chance of 0.5 a draw of 0.49 wins and 0.5 loses.
            const bool success = chosen.EntryType() != Dialogs::DialogChoiceEntryType::Risky ||
                                 model->Randomizer().Value() < riskyChance;
            ++record.choicesTaken;
            record.journal += "choice " + chosen.OriginaEnText() + (success ? "" : " (lost)") + "\n";
            model->SelectChoiceEntry(chosen, success);
        } else {
            model->Update(1.0f / 30.0f);
        }
    }
    record.completed = model->DialogIsComplete();
    return record;
}

const BotDialogRecord& BotDialogSession::ResumeAfterFight() {
    if (!stopped) return record;
    stopped = false;
    // Emptied so that a caller looping while a fight is recorded goes round again only if a new
    // one stops the dialog.
    record.fight.reset();
    if (model->CurrentClonedDefinition().BookmarkExists(fightBookmark)) {
        record.journal += "back at " + fightBookmark + "\n";
        // A wait left over from before the fight would make the next pass advance past the entry
        // jumped to.
        waiting = static_cast<int>(DialogWaitingType::None);
        model->JumpToBookmarkedEntry(fightBookmark, true);
    } else {
        // With no such bookmark, the first pass of PlayOn advances from the entry the fight
        // stopped at.
        deferred = true;
    }
    // Cleared before playing on, since PlayOn may meet another fight that sets its own bookmark.
    fightBookmark.clear();
    return PlayOn();
}

BotDialogRecord BotDialog::Play(const Dialogs::DialogDefinition& _dialog, Tools::SeededRandomizer& _choices,
                                std::shared_ptr<Tools::SeededRandomizer> _dialogRandomizer, int _maxFrames) {
    // The session ends with this call, so the record is returned as a copy and a fight met here
    // cannot be resumed.
    BotDialogSession session(_dialog, _choices, std::move(_dialogRandomizer), _maxFrames);
    return session.PlayOn();
}

}  // namespace Velmora::Bot
