/*
 * Loads the command centre's layout for a test in one call. The component types are registered
 * first, because the layout can only be built from types known when LoadScene reads it. A type
 * newly used by the layout therefore needs its own Register call ahead of the load.
 */
#pragma once

#include "commandcenter/BridgeCrew.h"
#include "commandcenter/CommandCenterController.h"
#include "engine/AnimationComponents.h"
#include "engine/RenderComponents.h"
#include "engine/SceneManager.h"
#include "engine/StateMachineComponent.h"
#include "engine/UIComponents.h"
#include "events/view/EventsViewComponents.h"
#include "navigation/view/StarMapScreen.h"
#include "tools/ToolsComponents.h"
#include "ui/InputToolkitComponents.h"
#include "ui/UIToolkitComponents.h"

namespace Velmora::CommandCenter::Testing {

// Registers every component the command centre's shipped layout uses, then loads the layout.
inline Engine::SceneLoadResult LoadShippedCommandCenter() {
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
    // The result is handed back unchecked, so the caller must look at it before using the scene.
    return Engine::SceneManager::LoadScene("scenes/CommandCenter");
}

}  // namespace Velmora::CommandCenter::Testing
