#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <vector>

namespace Velmora::FrontEnd {

// The defeat screen the root loads after "defeat": it ends the run on entry (and grants the
// first-death achievement), then offers a plain restart (not on the player's first defeat, key R),
// a restart after the story recap, the main menu and quitting, each behind a 1 s black screen.
class DefeatController : public Engine::ComponentOf<DefeatController> {
public:
    DefeatController() = default;
    DefeatController(const DefeatController& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<UI::UIGroupManager> defeatPanel;
    Engine::ObjectHandle<Engine::UIText> defeatFeedbackText;
    Engine::ObjectHandle<Engine::GameObject> restartAfterDefeatButton;
    Engine::ObjectHandle<UI::GenericButton> awakeningAndRestartButton;
    Engine::ObjectHandle<Engine::GameObject> buttonPanel;
    Engine::ObjectHandle<Engine::GameObject> demoSpecificContent;
    Engine::ObjectHandle<Engine::GameObject> betaSpecificContent;

    void RestartButtonClick();
    void RestartAndRecapClicked();
    void MainMenuClicked();
    void OnQuitButtonClicked();

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Build();
    void Initialize();
    void RebuildButtons();

    std::vector<Engine::Subscription> clicks;
};

}  // namespace Velmora::FrontEnd
