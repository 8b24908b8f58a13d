#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <vector>

namespace Velmora::FrontEnd {

// The disclaimer the root shows first in beta builds: its text uncovers from black (its buttons
// locked meanwhile), and its continue button covers it again and answers the root with
// "startDisclaimerAcknowledged". Any other build acknowledges at once, showing nothing.
class StartDisclaimerController : public Engine::ComponentOf<StartDisclaimerController> {
public:
    StartDisclaimerController() = default;
    StartDisclaimerController(const StartDisclaimerController& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<UI::UIGroupManager> blackScreen;
    Engine::ObjectHandle<Engine::UIText> disclaimerText;

    void OnContinueButtonClick();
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
