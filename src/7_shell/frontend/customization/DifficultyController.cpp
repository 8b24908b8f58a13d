/*
 * Keeps three toggles and the current run's difficulty in step, in both directions. A toggle's
 * change goes through its handler to ChangeDifficulty, which writes the profile and the run, then
 * redraws the toggles and raises the event. RefreshDifficulty goes the other way, from the run to
 * the toggles, and may set off a handler again; the equality test in ChangeDifficulty ends that
 * circle. Without a current run nothing is written.
 */
#include "7_shell/frontend/customization/DifficultyController.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <string>

namespace Velmora::Customization {

namespace {

std::string DifficultyName(Difficulty _difficulty) {
    switch (_difficulty) {
        case Difficulty::None:
            return "None";
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
    }
    // Reached by a value outside the four enumerators, which is then named by its number.
    return std::to_string(static_cast<int>(_difficulty));
}

}  // namespace

void DifficultyController::BindToggles() {
    // A filled list means the toggles are bound. If no toggle was set at the first call, the list
    // stays empty and a later call can still bind.
    if (!toggleSubscriptions.empty()) return;
    if (Engine::Toggle* toggle = easyToggle.Get())
        toggleSubscriptions.push_back(
            toggle->onValueChanged.Subscribe([this](bool) { OnEasyToggleChanged(); }));
    if (Engine::Toggle* toggle = normalToggle.Get())
        toggleSubscriptions.push_back(
            toggle->onValueChanged.Subscribe([this](bool) { OnNormalToggleChanged(); }));
    if (Engine::Toggle* toggle = hardToggle.Get())
        toggleSubscriptions.push_back(
            toggle->onValueChanged.Subscribe([this](bool) { OnHardToggleChanged(); }));
}

void DifficultyController::OnToggleChanged(Engine::Toggle* _toggle, Difficulty _difficulty) {
    if (_toggle == nullptr) return;
    if (_toggle->IsOn()) {
        ChangeDifficulty(_difficulty);
        return;
    }
    // The toggles act as one group: the run's difficulty cannot be switched off, only replaced.
    const RunState* run = GameState::CurrentRunState();
    if (run != nullptr && run->RunDifficulty() == _difficulty) _toggle->SetIsOn(true, false);
}

void DifficultyController::OnEasyToggleChanged() {
    OnToggleChanged(easyToggle.Get(), Difficulty::Easy);
}

void DifficultyController::OnNormalToggleChanged() {
    OnToggleChanged(normalToggle.Get(), Difficulty::Normal);
}

void DifficultyController::OnHardToggleChanged() {
    OnToggleChanged(hardToggle.Get(), Difficulty::Hard);
}

void DifficultyController::ChangeDifficulty(Difficulty _difficulty) {
    RunState* run = GameState::CurrentRunState();
    // Stops the handler that RefreshDifficulty sets off: by then the run already holds the new
    // value.
    if (run == nullptr || run->RunDifficulty() == _difficulty) return;
    if (SaveState* profile = GameState::CurrentSaveState()) profile->SetDifficulty(_difficulty);
    // Must come before the refresh, which reads the difficulty back from the run.
    run->SetDifficulty(_difficulty);
    RefreshDifficulty();
    OnDifficultyChanged.Raise();
}

void DifficultyController::RefreshDifficulty() {
    const RunState* run = GameState::CurrentRunState();
    const Difficulty difficulty = run != nullptr ? run->RunDifficulty() : Difficulty::None;
    Engine::Toggle* toggles[] = {easyToggle.Get(), normalToggle.Get(), hardToggle.Get()};
    const int on = difficulty == Difficulty::Easy     ? 0
                   : difficulty == Difficulty::Normal ? 1
                   : difficulty == Difficulty::Hard   ? 2
                                                      : -1;
    // The others go off silently, so their handlers do not answer. With `on` at -1 all three go
    // off.
    for (int i = 0; i < 3; ++i) {
        if (toggles[i] != nullptr && i != on) toggles[i]->SetIsOn(false, false);
    }
    if (on < 0) {
        Engine::PlatformLog::Assert("Cannot RefreshDifficulty from " + DifficultyName(difficulty));
        return;
    }
    // Turning it on runs its handler, which finds the difficulty already the run's.
    if (toggles[on] != nullptr) toggles[on]->SetIsOn(true, true);
}

}  // namespace Velmora::Customization
