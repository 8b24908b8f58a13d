#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"

#include <string_view>

namespace Velmora::Root {

// The code side of the root state machine, on the root scene's object. Entering "Start" runs the
// start-up sequence (fonts, data-processing consent, beta saves, then "goToMenu", one step after
// the other so at most one question is on screen); the top-level states switch the in-game menu
// on and off and keep the game state's main screen.
class RootSceneFsmListener : public Engine::ComponentOf<RootSceneFsmListener, Core::FsmListenerBehaviour> {
public:
    static constexpr const char* DATA_PROCESSING_SETTING = "dataProcessingOn";

    std::string ListenerTypeName() const override { return "RootSceneFsmListener"; }
    static void Register();

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;

private:
    void OnEnterStart(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnEnterMenu(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnEnterRun(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnEnterCutscene(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnExplorationEnter(Core::FsmListenerPhase, std::string_view, std::string_view);
    void OnEnterFightToNavigation(Core::FsmListenerPhase, std::string_view, std::string_view);

    // The start-up steps; each goes on to the next once it is done.
    void LoadFonts();
    void AskForDataProcessing();
    void CheckBetaSaves();
    void GoToMenu();
};

}  // namespace Velmora::Root
