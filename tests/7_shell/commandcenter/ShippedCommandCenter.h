/*
 * Gives tests one call that loads the command centre layout and hands back the load result, which
 * the caller has to check. The function is inline so that several test files can include it
 * without clashing definitions.
 */
#pragma once

#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/ui/InputToolkitComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/navigation/view/StarMapScreen.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"

namespace Velmora::CommandCenter::Testing {

// Registers every component the command centre's shipped layout uses, then loads the layout.
inline Engine::SceneLoadResult LoadShippedCommandCenter() {
    // Registration comes before the load, so that the types are known when the layout's components
    // are created. A new component type in the layout needs its Register call added to this list.
    Tools::RegisterToolsComponents();
    Engine::RenderComponents::Register();
    Engine::UIComponents::Register();
    Engine::AnimationComponents::Register();
    UI::RegisterInputToolkitComponents();
    UI::RegisterUIToolkitComponents();
    Engine::StateMachineComponent::Register();
    Navigation::StarMapScreen::Register();
    CommandCenterController::Register();
    BridgeCrew::Register();
    Dialogs::EventsViewComponents::Register();
    return Engine::SceneManager::LoadScene("scenes/CommandCenter");
}

}  // namespace Velmora::CommandCenter::Testing
