/*
 * Supplies what dialog tests need: dialogs written as content records, a configuration with a few
 * outcomes and a filter, a settable run state, and a driver that plays a dialog without views. The
 * record helpers produce JSON, which MakeDialog turns into text and DialogFromJson reads back, so
 * test dialogs take the parsing and linking steps that follow from text. The driver listens to the
 * model's events, notes what the model is waiting for, and answers on a later frame.
 */
#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/IDialogRunState.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/events/DialogModel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Dialogs::TestSupport {

using Velmora::TestSupport::LogCapture;

// A dialog read from JSON text as content writes it, linked as after a load.
inline std::shared_ptr<DialogDefinition> DialogFromJson(std::string_view _json) {
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(_json, "test-dialog.json", &error);
    EXPECT_TRUE(json.has_value()) << error;
    auto dialog = std::make_shared<DialogDefinition>();
    std::vector<std::string> errors;
    // Parse and record errors are reported as test failures without stopping here. The caller gets
    // a dialog object even then, so later checks may fail as a consequence of the first one.
    if (json) Engine::JsonRecord::FromJson(*json, *dialog, &errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    dialog->SetAssetName("test-dialog.json");
    dialog->OnAfterLoad();
    return dialog;
}

// Content records of a dialog, as the JSON of content writes them.
inline Engine::Json Trigger(DialogTriggerType _type, std::string _data = "") {
    // Enum values are written as their integers, in this helper and in those for conditions and
    // choices.
    return Engine::Json{{"triggerType", static_cast<int>(_type)}, {"triggerData", std::move(_data)}};
}
inline Engine::Json Condition(DialogChoiceConditionType _type, std::vector<std::string> _parameters) {
    return Engine::Json{{"conditionType", static_cast<int>(_type)}, {"parameters", std::move(_parameters)}};
}
// Conditions come before the end flag, so a choice that ends the dialog without conditions has to
// pass an empty list to reach the last argument.
inline Engine::Json Choice(std::string _text, DialogChoiceEntryType _type,
                           std::vector<Engine::Json> _triggers, std::vector<Engine::Json> _conditions = {},
                           bool _endsDialog = false) {
    return Engine::Json{{"text", std::move(_text)},
                        {"entryType", static_cast<int>(_type)},
                        {"endTriggers", std::move(_triggers)},
                        {"conditions", std::move(_conditions)},
                        {"endsDialog", _endsDialog}};
}
inline Engine::Json SubEntry(std::string _text, float _pauseAfter = 0.0f, float _speed = 1.0f) {
    return Engine::Json{{"text", std::move(_text)}, {"pauseAfter", _pauseAfter}, {"speedMultiplier", _speed}};
}
inline Engine::Json Entry(std::string _bookmark, std::vector<Engine::Json> _subEntries,
                          std::vector<Engine::Json> _triggers, std::vector<Engine::Json> _choices = {},
                          bool _endsDialog = false) {
    // Sub-entries may be given as plain strings or as full records. "Dare?" is replaced in place
    // by a record with that text, a pause of 0 and a speed of 1, while a record made by SubEntry
    // is left as it is.
    for (Engine::Json& subEntry : _subEntries) {
        if (subEntry.is_string()) subEntry = SubEntry(subEntry.get<std::string>());
    }
    return Engine::Json{{"speaker", "NARRATOR"},
                        {"bookmark", std::move(_bookmark)},
                        {"subEntries", std::move(_subEntries)},
                        {"endTriggers", std::move(_triggers)},
                        {"choiceEntries", std::move(_choices)},
                        {"endsDialog", _endsDialog}};
}
inline std::shared_ptr<DialogDefinition> MakeDialog(std::string _id, std::vector<Engine::Json> _entries,
                                                    std::vector<std::string> _tags = {}) {
    const Engine::Json json{
        {"id", std::move(_id)}, {"tags", std::move(_tags)}, {"locale", 1}, {"entries", std::move(_entries)}};
    // Dumping to text and parsing again makes the dialog pass through the JSON reader instead of
    // handing over the object built here.
    return DialogFromJson(json.dump());
}

// A game whose configuration holds outcomes "a", "b", "c", "cost" (tagged "cost") and
// "treasure-1", "treasure-2" (tagged "treasure"), and the named filter "treasure".
class DialogGame : public Velmora::TestSupport::ConfiguredGame {
public:
    DialogGame() {
        using Outcomes::OutcomeDefinition;
        using Velmora::TestSupport::MakeDatabase;
        using Velmora::TestSupport::MakeDefinition;
        Defs().SetDatabase(
            DatabaseType::Outcomes,
            MakeDatabase<Outcomes::OutcomeDatabase>(
                {MakeDefinition<OutcomeDefinition>("a"), MakeDefinition<OutcomeDefinition>("b"),
                 MakeDefinition<OutcomeDefinition>("c"), MakeDefinition<OutcomeDefinition>("cost", {"cost"}),
                 MakeDefinition<OutcomeDefinition>("treasure-1", {"treasure"}),
                 MakeDefinition<OutcomeDefinition>("treasure-2", {"treasure"})}));
        auto filter = std::make_shared<TagFilterDefinition>();
        // The filter shares its name with the tag it looks for, so by tags it fits "treasure-1"
        // and "treasure-2" and none of the other outcomes.
        filter->Init("treasure", Tools::TagFilter::FromString("treasure"));
        filter->SetAssetName("test.json");
        auto filters = std::make_shared<Tools::TagFilterDatabase>();
        filters->Init("filters", Tools::TagsList());
        filters->Entries().push_back(filter);
        Defs().SetDatabase(DatabaseType::TagFilters, filters);
    }
};

// The run as dialog conditions read it, with settable answers.
class FakeDialogRunState : public IDialogRunState {
public:
    bool canApply = true;
    std::vector<Expedition::OfficerSkill> skills;
    std::map<PlayerStatus::UpgradeType, int> upgrades;
    // Counts the questions put to CanWillinglyApplyOutcome. It is mutable because that method is
    // const.
    mutable int applyQueries = 0;

    bool CanWillinglyApplyOutcome(const Outcomes::OutcomeResult&, int, int) const override {
        ++applyQueries;
        return canApply;
    }
    // Answers null whatever the skills list holds; that list is read by HasOfficerWithSkill alone.
    std::shared_ptr<PlayerStatus::OfficerState> GetOfficerWithSkill(Expedition::OfficerSkill) const override {
        return nullptr;
    }
    bool HasOfficerWithSkill(Expedition::OfficerSkill _skill) const override {
        for (Expedition::OfficerSkill skill : skills) {
            if (skill == _skill) return true;
        }
        return false;
    }
    int GetUpgradeCurrentLevel(PlayerStatus::UpgradeType _type) const override {
        const auto found = upgrades.find(_type);
        // An upgrade that was not set counts as level 0, so tests list just the levels they care
        // about.
        return found == upgrades.end() ? 0 : found->second;
    }
};

// Plays a dialog model to its end as a player would, without views: steps the clock a frame at
// a time, acknowledges finished entries, takes the first choice whose conditions hold (or, in
// order, the choice indices it is given, which must be available), never a choice already
// taken, wins risky choices when told to, and finishes every
// deferred trigger on the next frame. Outcomes and fights are recorded.
class HeadlessDialogDriver {
public:
    // The randomizer is shared with the model, so Randomizer() shows the draws the model has made.
    // The handlers below capture this object's address, so a driver must stay where it was built
    // and not be copied or moved.
    HeadlessDialogDriver(const DialogDefinition& _dialog, int _seed, const IDialogRunState* _runState)
        : randomizer(std::make_shared<Tools::SeededRandomizer>(_seed)),
          model(_dialog, randomizer, DialogModel::DEFAULT_CHARS_PER_SECOND),
          runState(_runState) {
        // The handlers just record and set flags. Play acts on them in a later frame, so the model
        // is not advanced from inside its own event.
        subscriptions.push_back(model.OnEntryCompleted.Subscribe(
            [this](DialogEntry&, DialogWaitingType _type) { waiting = _type; }));
        subscriptions.push_back(
            model.OnOutcomeTrigger.Subscribe([this](const Outcomes::OutcomeResult& _result) {
                outcomes.push_back(_result);
                deferred = true;
            }));
        subscriptions.push_back(model.OnFightTrigger.Subscribe([this](const std::string& _data) {
            fights.push_back(_data);
            deferred = true;
        }));
        subscriptions.push_back(
            model.OnCustomTrigger.Subscribe([this](const std::string&) { deferred = true; }));
    }

    // Indices into the choices of the entry reached, used up one per choice stop. With {1}, the
    // second choice is taken at the first stop and the first available one at later stops.
    std::vector<int> scriptedChoices;
    bool winRisky = true;
    std::vector<std::string> choicesTaken;
    std::vector<Outcomes::OutcomeResult> outcomes;
    std::vector<std::string> fights;

    // Plays up to `_frames` frames of 1/30 s; whether the dialog completed.
    bool Play(int _frames = 2000) {
        // Each frame does one thing: finish a trigger, acknowledge, choose, or move the clock.
        // Since only the last of these moves time, the default 2000 frames give the model at most
        // about 67 seconds.
        for (int frame = 0; frame < _frames && !model.DialogIsComplete(); ++frame) {
            if (deferred) {
                // Cleared before advancing, because the advance may raise another trigger that
                // sets the flag again; clearing afterwards would lose it. The waiting state below
                // is reset first for the same reason.
                deferred = false;
                model.AdvanceToNextEntry(true);
            } else if (waiting == DialogWaitingType::UserAcknowledgement) {
                waiting = DialogWaitingType::None;
                model.AdvanceToNextEntry(false);
            } else if (waiting == DialogWaitingType::DeferredAction) {
                waiting = DialogWaitingType::None;
                TakeChoice();
            } else {
                model.Update(1.0f / 30.0f);
            }
        }
        // Asked again after the loop, so a dialog that completes in the very last frame still
        // counts. Flags and script position live in the object, so a further call to Play carries
        // on from here.
        return model.DialogIsComplete();
    }

    DialogModel& Model() { return model; }
    const Tools::SeededRandomizer& Randomizer() const { return *randomizer; }

private:
    // Returns void because the fatal assertions inside need that. A failed one leaves just this
    // function, and Play goes on with its remaining frames.
    void TakeChoice() {
        std::vector<DialogChoiceEntry>& choices = model.CurrentEntry()->ChoiceEntries();
        const auto available = [this](DialogChoiceEntry& _choice) {
            // Lore, Redoable and Back choices can be taken again, as the model allows.
            const DialogChoiceEntryType type = _choice.Type();
            const bool again = type == DialogChoiceEntryType::Lore ||
                               type == DialogChoiceEntryType::Redoable || type == DialogChoiceEntryType::Back;
            // The run state is consulted last, for a choice that is not spent and has conditions.
            return (again || !model.WasChoiceAlreadySelected(_choice)) &&
                   (!_choice.IsConditional() ||
                    _choice.AllConditionsAreFullfilled(runState, &model.SeenTriggers));
        };
        DialogChoiceEntry* chosen = nullptr;
        if (next < scriptedChoices.size()) {
            // An index outside the list throws std::out_of_range; a negative one does too, since
            // the cast makes it huge.
            chosen = &choices.at(static_cast<std::size_t>(scriptedChoices[next++]));
            ASSERT_TRUE(available(*chosen))
                << "the scripted choice '" << chosen->OriginaEnText() << "' is not available";
        } else {
            for (DialogChoiceEntry& choice : choices) {
                if (!available(choice)) continue;
                chosen = &choice;
                break;
            }
        }
        ASSERT_NE(chosen, nullptr) << "no choice available at " << model.CurrentEntryBookmark();
        choicesTaken.push_back(chosen->OriginaEnText());
        model.SelectChoiceEntry(*chosen, winRisky);
    }

    // Must stay declared before the model, which is constructed from it; members are initialised
    // in the order of declaration.
    std::shared_ptr<Tools::SeededRandomizer> randomizer;
    DialogModel model;
    const IDialogRunState* runState;
    // Declared after the model, so the subscriptions are destroyed before the model whose events
    // they belong to.
    std::vector<Engine::Subscription> subscriptions;
    DialogWaitingType waiting = DialogWaitingType::None;
    bool deferred = false;
    std::size_t next = 0;
};

}  // namespace Velmora::Dialogs::TestSupport
