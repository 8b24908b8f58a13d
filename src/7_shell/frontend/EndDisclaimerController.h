#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <vector>

namespace Velmora::FrontEnd {

// The end of a demo or beta game: after a second its text uncovers from black (buttons locked
// meanwhile); "return to menu" covers it over 2 s, closes the run as a victory and returns to
// the main menu.
class EndDisclaimerController : public Engine::ComponentOf<EndDisclaimerController> {
public:
    EndDisclaimerController() = default;
    EndDisclaimerController(const EndDisclaimerController& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<UI::UIGroupManager> blackScreen;
    Engine::ObjectHandle<Engine::GameObject> betaVersion;
    Engine::ObjectHandle<Engine::GameObject> demoVersion;
    Engine::ObjectHandle<UI::InputContext> inputContext;

    void OnReturnToMenuClick();
    void Deactivatebuttons();

    static void Register();

protected:
    void Awake() override;
    void Start() override;

private:
    void Build();
    Engine::Routine Uncover();

    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Velmora::FrontEnd
