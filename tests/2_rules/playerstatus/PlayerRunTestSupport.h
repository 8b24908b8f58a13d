/*
 * Lets player state tests run without a real run or battleship. Both fakes answer from public
 * fields that a test sets beforehand, and the run also records what it was asked so that a test
 * can check it afterwards. The run registers itself as the current one while it lives, and the
 * fixture creates it after the configuration has been read. A test must point the run at its
 * player state before resource outcomes can change anything.
 */
#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerBattleship.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/OfficerState.h"

#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/TagFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus::TestSupport {

// The player's battleship as its tests set it: counts and bounds are plain fields.
class FakePlayerBattleship : public IPlayerBattleship {
public:
    std::shared_ptr<BattleshipState> state = std::make_shared<BattleshipState>();
    std::vector<std::shared_ptr<OfficerState>> officers;
    // The counts are not derived from the officers list or the battleship state: adding an officer
    // leaves them unchanged, so a test that needs them to agree sets both.
    int unwreckedSquadrons = 3;
    int uninjuredOfficers = 3;
    int unbrokenHullParts = 3;
    int refuelLevel = 0;
    int minPossibleRefuel = 0;
    int maxPossibleBaseRefuel = 3;
    int maxPossibleAdditionalRefuel = 0;
    bool hasUpgradedFuel = false;
    std::vector<AuxiliarySystemType> systems;

    std::shared_ptr<BattleshipState> State() const override { return state; }
    // The span looks straight into the vector, so adding or removing officers while holding it can
    // leave it dangling.
    std::span<const std::shared_ptr<OfficerState>> Officers() const override { return officers; }
    int UnwreckedSquadronCount() const override { return unwreckedSquadrons; }
    int UninjuredOfficerCount() const override { return uninjuredOfficers; }
    int UnbrokenHullPartCount() const override { return unbrokenHullParts; }
    int RefuelLevel() const override { return refuelLevel; }
    int MinPossibleRefuel() const override { return minPossibleRefuel; }
    int MaxPossibleBaseRefuel() const override { return maxPossibleBaseRefuel; }
    int MaxPossibleAdditionalRefuel() const override { return maxPossibleAdditionalRefuel; }
    bool HasUpgradedFuel() const override { return hasUpgradedFuel; }
    // With no systems listed the answer is false for every type.
    bool HasAuxiliarySystemType(AuxiliarySystemType _type) const override {
        return std::find(systems.begin(), systems.end(), _type) != systems.end();
    }
};

// The run in progress as the player state sees it: records what is asked, applies single-item
// resource outcomes to its player state and answers picks from plain fields.
class FakePlayerRun : public IPlayerRun {
public:
    // One requested outcome, kept whether or not it changed the player state.
    struct AppliedOutcome {
        Outcomes::OutcomeContext context;
        Outcomes::OutcomeItemType type;
        int amount;
    };
    struct FightPick {
        std::string filter;
        int difficultyModifier;
    };

    // Registration holds a bare pointer to this object and the destructor clears it without
    // checking whose it is, so keep only one fake run alive at a time.
    FakePlayerRun() { IPlayerRun::Set(this); }
    ~FakePlayerRun() override { IPlayerRun::Reset(); }
    // A copy would not register itself, yet its destructor would still unregister the original.
    FakePlayerRun(const FakePlayerRun&) = delete;
    FakePlayerRun& operator=(const FakePlayerRun&) = delete;

    // Not owned. While null, outcomes are recorded but change nothing.
    PlayerState* player = nullptr;
    std::vector<AppliedOutcome> applied;
    int saves = 0;
    bool inStoryPremises = false;
    // Answers of the fight pick, one per call; null once they run out.
    std::vector<const Fight::FightDefinition*> fightAnswers;
    std::vector<FightPick> fightPicks;
    const BattlegroundDefinition* battleground = nullptr;
    std::vector<std::string> battlegroundPicks;
    bool hostileNotExit = false;
    std::optional<std::string> foregroundBattleshipId;
    Outcomes::OutcomeResult fightOutcome{Outcomes::OutcomeContext::FightVictory, std::string("fight-reward")};
    // Empty until a panel has been shown; calling it before that throws std::bad_function_call.
    std::function<void(bool)> pendingAnswer;
    std::vector<std::string> panels;

    PlayerState* CurrentPlayerState() override { return player; }
    void CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext _context, Outcomes::OutcomeItemType _type,
                                     int _amount) override {
        // Recorded before the null check, so requests are visible even without a player. Only
        // scrap and fuel are carried out: Fuel with 5 calls ChangeFuel(5), while other types are
        // just listed.
        applied.push_back({_context, _type, _amount});
        if (player == nullptr) return;
        if (_type == Outcomes::OutcomeItemType::Scrap) player->ChangeScrap(_amount);
        if (_type == Outcomes::OutcomeItemType::Fuel) player->ChangeFuel(_amount);
    }
    void ScheduleSave() override { ++saves; }
    bool IsInStoryPremises() const override { return inStoryPremises; }
    const Fight::FightDefinition* GetFightDefinitionFromFilter(Tools::TagFilter* _filter,
                                                               Tools::SeededRandomizer&,
                                                               int _difficultyModifier) override {
        // The pick is stored first, so the list's size is the number of this call. A missing
        // filter is written as "<null>" to keep it apart from one that prints as empty text.
        fightPicks.push_back(
            {_filter == nullptr ? std::string("<null>") : _filter->ToString(), _difficultyModifier});
        // With one answer set, the first call compares 1 > 1 and returns entry 0; the second
        // compares 2 > 1 and returns null. Clearing the recorded picks starts the answers over.
        if (fightPicks.size() > fightAnswers.size()) return nullptr;
        return fightAnswers[fightPicks.size() - 1];
    }
    const BattlegroundDefinition* GetBattlegroundDefinitionFromFilterId(std::string_view _filterId,
                                                                        Tools::SeededRandomizer&) override {
        // Unlike fight picks, each call gets the same battleground, null unless a test sets one.
        // The randomizer is left untouched, so picking here does not shift later draws.
        battlegroundPicks.emplace_back(_filterId);
        return battleground;
    }
    Outcomes::OutcomeResult GetFightOutcomeResult(Tools::SeededRandomizer&) override { return fightOutcome; }
    Outcomes::OutcomeResult GetSurrenderOutcomeResult(Tools::SeededRandomizer&) override {
        // Shares the victory context with the default fight outcome; only the text "surrender"
        // tells the two apart.
        return Outcomes::OutcomeResult(Outcomes::OutcomeContext::FightVictory, std::string("surrender"));
    }
    bool CurrentSystemIsHostileAndNotExit() const override { return hostileNotExit; }
    std::optional<std::string> CurrentPoiForegroundBattleshipId() const override {
        return foregroundBattleshipId;
    }
    std::shared_ptr<IPlayerBattleship> CreateInitialPlayerBattleship(const Fight::BattleshipDefinition&,
                                                                     Tools::SeededRandomizer&) override {
        // Ignores the definition and returns a new fake with default values, so a test that needs
        // other values changes them on the returned object.
        return std::make_shared<FakePlayerBattleship>();
    }
    std::shared_ptr<IPlayerBattleship> CreateSavedPlayerBattleship(const Fight::BattleshipDefinition&,
                                                                   int) override {
        return std::make_shared<FakePlayerBattleship>();
    }
    void ShowConfirmPanel(std::string_view _titleKey, std::string_view _messageKey,
                          std::string_view _confirmKey, std::string_view _dismissKey,
                          std::function<void(bool)> _answerCb) override {
        // The four keys are joined with "|" in the order title, message, confirm, dismiss, so one
        // string comparison checks a whole panel.
        panels.push_back(std::string(_titleKey) + "|" + std::string(_messageKey) + "|" +
                         std::string(_confirmKey) + "|" + std::string(_dismissKey));
        // The answer is not given here: the test calls the stored callback with true or false when
        // it wants the player to choose. A second panel replaces the first one's callback.
        pendingAnswer = std::move(_answerCb);
    }
};

// A game with a configuration read from JSON, a run registered, and everything reset after.
class PlayerRunTest : public ::testing::Test {
protected:
    // Reading is a static method because it runs while the first member is still being built,
    // before the rest of the fixture exists.
    explicit PlayerRunTest(std::string_view _configurationJson = "{}")
        : game(ReadConfiguration(_configurationJson)) {}
    // This body runs before the members are destroyed, so the current run is reset while the fake
    // run and the configuration still exist.
    ~PlayerRunTest() override { CurrentRun::Reset(); }

    static std::shared_ptr<Configuration> ReadConfiguration(std::string_view _json) {
        auto configuration = std::make_shared<Configuration>();
        std::string error;
        const auto json = Engine::ParseJson(_json, "inline", &error);
        EXPECT_TRUE(json.has_value()) << error;
        // Text that does not parse fails the test but still yields a default configuration, so the
        // pointer handed on is not null.
        if (json) {
            std::vector<std::string> errors;
            EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *configuration, &errors))
                << ::testing::PrintToString(errors);
        }
        return configuration;
    }

    // Declared before the run, so the configuration is in place when the run registers and goes
    // away only after it has unregistered.
    Velmora::TestSupport::ConfiguredGame game;
    FakePlayerRun run;
};

}  // namespace Velmora::PlayerStatus::TestSupport
