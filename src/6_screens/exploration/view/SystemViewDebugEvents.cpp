/*
 * Finds the scene's active debug event selector on first use, keeps a handle to it, and shows or
 * hides it. The flow asks for the refresh when the wait for the player begins and for the hiding
 * when it ends.
 */
#include "6_screens/exploration/view/DebugEventSelector.h"
#include "6_screens/exploration/view/SystemViewController.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/SceneManager.h"

namespace Velmora::Exploration {

Exploration::DebugEventSelector* SystemViewController::DebugEventSelector() {
    // A failed search leaves the handle empty, so the next call searches again.
    if (!debugEventSelector) {
        if (auto* found = Engine::SceneManager::FindFirstActive<Exploration::DebugEventSelector>())
            debugEventSelector = Engine::ObjectHandle<Exploration::DebugEventSelector>(*found);
    }
    return debugEventSelector.Get();
}

void SystemViewController::RefreshDebugEventSelector() {
    // No configuration counts as not visible.
    const Configuration* configuration = GameConfig::Configuration();
    const bool visible = configuration != nullptr && configuration->DebugEventSelectionIsVisible();
    // Hidden, a selector never shown is not even built.
    if (Exploration::DebugEventSelector* selector = DebugEventSelector()) selector->SetShown(visible);
}

void SystemViewController::HideDebugEventSelector() {
    if (Exploration::DebugEventSelector* selector = DebugEventSelector()) selector->SetShown(false);
}

}  // namespace Velmora::Exploration
