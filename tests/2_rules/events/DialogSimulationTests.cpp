/*
 * Walks small dialogs built in memory through the all-path simulation and checks which paths come
 * out, in what order, and with which counters and outcomes. A DialogGame is created before a
 * dialog is run, so that outcome ids such as "a" have a configuration behind them. Where the
 * handling of the live game matters, a FakeGameState is registered as well and records how it was
 * swapped out and restored. The last tests cover the text form of a step and the rule that a path
 * may be listed once.
 */
#include "2_rules/events/DialogTestSupport.h"

#include "2_rules/events/AllPathDialogSimulation.h"
#include "2_rules/events/SimulationGameState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmora::Dialogs {
namespace {

using namespace TestSupport;
using Type = DialogTriggerType;
using ChoiceType = DialogChoiceEntryType;

// A game state with a live profile and run, as the player has them: the simulation may only ever
// swap in a scratch run and must give the live one back, with nothing saved in between.
class FakeGameState : public ISimulationGameState {
public:
    struct Profile {
        std::string name;
        int fuel = 0;
    };
    // Both members share one object at the start, so a test can compare pointers to see that the
    // very same profile came back, not an equal copy. The live one must be declared first because
    // the next member is initialised from it.
    std::shared_ptr<Profile> liveProfile = std::make_shared<Profile>(Profile{"player", 12});
    std::shared_ptr<Profile> currentProfile = liveProfile;
    bool savingSuppressed = false;
    int saves = 0;
    int begins = 0;
    int ends = 0;
    int scratchSeed = 0;
    std::string scratchBattleship;

    // The registration holds the address of this object, so the destructor clears it; otherwise
    // later tests would reach a destroyed state.
    FakeGameState() { SimulationGameState::Set(this); }
    ~FakeGameState() override { SimulationGameState::Reset(); }

    void BeginScratchRun(int _seed, std::string_view _battleshipId) override {
        ++begins;
        savingSuppressed = true;
        scratchSeed = _seed;
        scratchBattleship = std::string(_battleshipId);
        currentProfile = std::make_shared<Profile>(Profile{"scratch", 0});
        // This runs after saving was suppressed above. With the order reversed, saves would become
        // 1 and the test would count a save of the scratch profile.
        ScheduleSave();  // starting a run saves the profile at once
    }
    void EndScratchRun() override {
        ++ends;
        // The live profile is put back before saving is allowed again, so the scratch one is never
        // current while saves count.
        currentProfile = liveProfile;
        savingSuppressed = false;
    }
    void ScheduleSave() {
        if (!savingSuppressed) ++saves;
    }
};

std::vector<std::string> StepTexts(const AllPathDialogSimulation& _simulation) {
    std::vector<std::string> texts;
    for (const auto& path : _simulation) texts.push_back(path->StepsText());
    return texts;
}

std::shared_ptr<DialogDefinition> RiskyOnlyDialog() {
    // The risky trigger names two bookmarks parted by a bar, the win target first. Winning leads
    // to DIALOG_0.1#1 with outcome "a", losing to DIALOG_0.2#1 with a fight, and both entries end
    // the dialog.
    return MakeDialog(
        "risky",
        {Entry("DIALOG_0#1", {"Dare?"}, {Trigger(Type::Waiting)},
               {Choice("Run it", ChoiceType::Risky, {Trigger(Type::WinFail, "DIALOG_0.1#1|DIALOG_0.2#1")})}),
         Entry("DIALOG_0.1#1", {"won"}, {Trigger(Type::Outcome, "a")}, {}, true),
         Entry("DIALOG_0.2#1", {"lost"}, {Trigger(Type::Fight, "faction=scrapper")}, {}, true)});
}

TEST(DialogSimulation, RiskyOnlyDialogWinsThenLosesInAScratchRun) {
    DialogGame game;
    FakeGameState gameState;
    const auto dialog = RiskyOnlyDialog();
    const AllPathDialogSimulation simulation = AllPathDialogSimulation::RunSimulation(*dialog, 42);

    // One risky choice yields two paths: index 0 won, then index 0 lost. The comparison covers the
    // order too, and the checks below rely on it.
    EXPECT_EQ(StepTexts(simulation), (std::vector<std::string>{"0+", "0-"}));
    EXPECT_EQ(simulation[0]->riskyWinChoiceCount, 1);
    EXPECT_EQ(simulation[1]->riskyloseChoiceCount, 1);
    EXPECT_EQ(simulation[0]->ToString(), "[0.1+] outcomes([a])");
    // A fight is listed among the outcomes under a fixed marker, not under its trigger data
    // "faction=scrapper".
    EXPECT_EQ(simulation[1]->PathOutcomes(), (std::vector<std::string>{"##fightOutcome##"}));
    EXPECT_TRUE(simulation.HasRisky());
    EXPECT_FALSE(simulation.HasPositive());

    // The live profile was put aside and given back; nothing was saved in the scratch run.
    EXPECT_EQ(gameState.begins, 1);
    EXPECT_EQ(gameState.ends, 1);
    EXPECT_EQ(gameState.currentProfile, gameState.liveProfile);
    EXPECT_EQ(gameState.liveProfile->fuel, 12);
    // BeginScratchRun itself asks for a save, so a count of zero shows that suppression was
    // already on at that moment.
    EXPECT_EQ(gameState.saves, 0);
    EXPECT_FALSE(gameState.savingSuppressed);
    EXPECT_EQ(gameState.scratchBattleship, "player-empire");
    EXPECT_FALSE(SimulationGameState::IsSimulationRunning());

    // The seed decides the scratch run and every path's draws.
    const int firstSeed = gameState.scratchSeed;
    // Each run overwrites scratchSeed, hence the copy above. The test compares runs with each
    // other and does not require the scratch seed to equal the 42 passed in.
    AllPathDialogSimulation::RunSimulation(*dialog, 42);
    EXPECT_EQ(gameState.scratchSeed, firstSeed);
    AllPathDialogSimulation::RunSimulation(*dialog, 43);
    EXPECT_NE(gameState.scratchSeed, firstSeed);
}

TEST(DialogSimulation, LiveStateComesBackWhenTheWalkFails) {
    DialogGame game;
    FakeGameState gameState;
    // The loop below runs out of choices; a failing assertion here stands for any error raised
    // while walking.
    const auto looping = MakeDialog(
        "loop", {Entry("DIALOG_0#1", {"again"}, {Trigger(Type::Waiting)},
                       {Choice("round", ChoiceType::Neutral, {Trigger(Type::GoToBookmark, "DIALOG_0#1")})})});
    LogCapture log;
    log.Expect("Missing asset \"LanguagePacksEvents/EN_TranslationPack\"");
    log.Expect("Unable to find translation pack EN in LanguagePacksEvents/");
    log.Expect("No translation pack found at \"LanguagePacksEvents/\" path");
    log.Expect("Simulation is stuck after trying all choices! ");
    log.Expect("------------------------------- Error during simulation |", 2);
    const Engine::Subscription failing =
        Engine::PlatformLog::OnMessage().Subscribe([](const Engine::LogMessage& _message) {
            // Throwing from the log handler raises the error in the middle of the walk, at the
            // point where the message is logged. The other expected messages pass through
            // untouched.
            if (_message.text.starts_with("Simulation is stuck")) throw std::runtime_error("stuck");
        });
    const AllPathDialogSimulation simulation = AllPathDialogSimulation::RunSimulation(*looping, 1);
    // The path being walked when the error came is dropped, while the same loop without an error
    // keeps its path, as LoopBackOnSpentChoicesEndsThePath checks.
    EXPECT_EQ(simulation.Count(), 0);
    EXPECT_EQ(gameState.ends, 1);
    EXPECT_EQ(gameState.currentProfile, gameState.liveProfile);
    EXPECT_FALSE(SimulationGameState::IsSimulationRunning());
    ASSERT_FALSE(log.asserts.empty());
    // The logged path shows how far the walk got: choice 0 had been taken and no outcome had been
    // met.
    EXPECT_EQ(log.asserts.back(),
              "------------------------------- Error during simulation | Path: [0] outcomes([])");
}

TEST(DialogSimulation, PathsOfPlainDialogs) {
    DialogGame game;
    // Without choices there is still one path, with no steps. "a&b" counts as two outcomes, and
    // since the first entry does not end the dialog, the fight of the second entry follows them.
    const auto silent =
        MakeDialog("silent", {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Outcome, "a&b")}),
                              Entry("DIALOG_0#2", {"b"}, {Trigger(Type::Fight, "x")}, {}, true)});
    const AllPathDialogSimulation one = AllPathDialogSimulation::RunSimulation(*silent, 5);
    ASSERT_EQ(one.Count(), 1);
    EXPECT_TRUE(one[0]->ChoiceIndexTakenByStep().empty());
    EXPECT_EQ(one[0]->PathOutcomes(), (std::vector<std::string>{"a", "b", "##fightOutcome##"}));

    const auto three = MakeDialog("three", {Entry("DIALOG_0#1", {"pick"}, {Trigger(Type::Waiting)},
                                                  {Choice("x", ChoiceType::Neutral, {}, {}, true),
                                                   Choice("y", ChoiceType::Positive, {}, {}, true),
                                                   Choice("z", ChoiceType::Neutral, {}, {}, true)})});
    const AllPathDialogSimulation simulation = AllPathDialogSimulation::RunSimulation(*three, 5);
    // Each choice ends the dialog, so there is one path per choice, in the order of the choices.
    EXPECT_EQ(StepTexts(simulation), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(simulation[1]->positiveChoiceCount, 1);
    AllPathDialogSimulation::Path best;
    EXPECT_FLOAT_EQ(simulation.GetNormalMaxEarningForSector(1, &best), 0.0f);
    EXPECT_EQ(best, simulation[0]);  // equal earnings: the first plain path
}

TEST(DialogSimulation, LoopBackOnSpentChoicesEndsThePath) {
    DialogGame game;
    const auto looping = MakeDialog(
        "loop", {Entry("DIALOG_0#1", {"again"}, {Trigger(Type::Waiting)},
                       {Choice("round", ChoiceType::Neutral, {Trigger(Type::GoToBookmark, "DIALOG_0#1")})})});
    LogCapture log;
    log.Expect("Missing asset \"LanguagePacksEvents/EN_TranslationPack\"");
    log.Expect("Unable to find translation pack EN in LanguagePacksEvents/");
    log.Expect("No translation pack found at \"LanguagePacksEvents/\" path");
    log.Expect("Simulation is stuck after trying all choices! ");
    // The choice leads back to its own entry, where it is already spent. The walk logs that it is
    // stuck, yet the path is kept with its single step "0".
    const AllPathDialogSimulation simulation = AllPathDialogSimulation::RunSimulation(*looping, 2);
    ASSERT_EQ(simulation.Count(), 1);
    EXPECT_EQ(simulation[0]->StepsText(), "0");
    EXPECT_NE(
        std::find(log.asserts.begin(), log.asserts.end(), "Simulation is stuck after trying all choices! "),
        log.asserts.end());
}

TEST(DialogSimulation, StepTextsConvertBothWays) {
    for (const StepChoice& step : {StepChoice(2), StepChoice(2, true), StepChoice(2, false)}) {
        EXPECT_EQ(StepChoice::FromString(step.ToString()), step) << step.ToString();
    }
    // The round trip above would accept any consistent notation, so the written form is pinned
    // here as well.
    EXPECT_EQ(StepChoice(2, true).ToString(), "2+");
    EXPECT_THROW(StepChoice::FromString("x+"), std::invalid_argument);
}

TEST(DialogSimulation, AddingTheSamePathTwiceIsAnError) {
    DialogGame game;
    const auto dialog = RiskyOnlyDialog();
    AllPathDialogSimulation simulation = AllPathDialogSimulation::RunSimulation(*dialog, 9);
    ASSERT_EQ(simulation.Count(), 2);
    const AllPathDialogSimulation::Path first = simulation[0];
    EXPECT_THROW(simulation.Add(first), std::invalid_argument);
    simulation.RemoveAt(0);
    // Adding works again once the path has been removed. Two paths less one leaves index 0 taken,
    // so the new one lands at index 1.
    simulation.Add(first);
    EXPECT_EQ(simulation.IndexOf(first), 1);
}

}  // namespace
}  // namespace Velmora::Dialogs
